#include "widget/tap_tile.h"

#include <QMetaMethod>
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
    static const QMetaMethod tappedSignal = QMetaMethod::fromSignal(&TapTile::tapped);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())
        && isSignalConnected(tappedSignal)) {
        // Taken here, so that a tile holding this one does not take the same tap.
        event->accept();
        Q_EMIT tapped();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvantile
