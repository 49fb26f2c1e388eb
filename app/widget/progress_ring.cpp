/*
 * Draws three quarters of a circle and moves it on by 30 degrees every 80 ms, a full turn in 12
 * steps or 960 ms. The timer starts in the constructor and belongs to the widget, so the ring
 * turns for as long as it exists.
 */
#include "widget/progress_ring.h"

#include "platform/timer.h"

#include <QHBoxLayout>
#include <QPainter>

namespace corvantile {

ProgressRing::ProgressRing(QColor color, int side, QWidget *parent)
    : QWidget(parent)
    , _turn(new platform::Timer(this))
    , _color(color)
{
    setObjectName(QStringLiteral("progressRing"));
    // Clicks on the ring reach the button underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFixedSize(side, side);
    connect(_turn, &platform::Timer::timeout, this, [this] {
        _angle = (_angle + 30) % 360;
        update();
    });
    _turn->start(std::chrono::milliseconds(80));
}

ProgressRing::~ProgressRing() = default;

bool ProgressRing::isTurning() const
{
    return _turn->isActive();
}

ProgressRing *ProgressRing::centreIn(QWidget *button, QColor color, int side)
{
    auto *ring = new ProgressRing(color, side, button);
    // The button must not have a layout yet, since a widget takes only one.
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ring, 0, Qt::AlignCenter);
    return ring;
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A side of 18 gives a pen of 2, a side of 36 a pen of 4.
    const double pen = qMax(2.0, width() / 9.0);
    painter.setPen(QPen(_color, pen, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = QRectF(rect()).adjusted(pen, pen, -pen, -pen);
    painter.drawArc(box, -_angle * 16, 270 * 16);
}

} // namespace corvantile
