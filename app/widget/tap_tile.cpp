#include "widget/tap_tile.h"

#include <QKeyEvent>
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

void TapTile::connectNotify(const QMetaMethod &signal)
{
    // Tab only: a click on a tile leaves the focus where it was.
    if (signal == QMetaMethod::fromSignal(&TapTile::tapped))
        setFocusPolicy(Qt::TabFocus);
    QWidget::connectNotify(signal);
}

bool TapTile::isTapKey(const QKeyEvent *event)
{
    const int key = event->key();
    return (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && !event->isAutoRepeat();
}

void TapTile::keyPressEvent(QKeyEvent *event)
{
    if (isTapKey(event)) {
        event->accept();
        Q_EMIT tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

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

#include "moc_tap_tile.cpp"
