#include "widget/tap_tile.h"

#include <QMouseEvent>

namespace corvantile {

TapTile::TapTile(QWidget *parent)
    : QWidget(parent)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_StyledBackground);
}

TapTile::~TapTile() = default;

void TapTile::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile
