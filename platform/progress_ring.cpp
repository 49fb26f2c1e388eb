/*
 * Draws a turning three-quarter ring, or a still arc for a given progress, with an optional disc
 * behind it. A timer advances the angle and asks for a repaint. It runs only while the ring is
 * visible and has no progress value, which is checked again whenever either changes.
 */
#include "platform/progress_ring.h"

#include "platform/timer.h"

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>
#include <chrono>

using namespace Qt::StringLiterals;

namespace platform {

ProgressRing::ProgressRing(QWidget *parent)
    : QWidget(parent)
    , _timer(new Timer(this))
{
    setObjectName(u"progressRing"_s);
    // Presses go through to the widget underneath, such as the button that holds the ring.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(_timer, &Timer::timeout, this, [this] {
        // Steps of 6 degrees every 16 ms make a full turn in 60 steps, about 0.96 s.
        _angle = (_angle + kTurnDegreesPerStep) % 360;
        update();
    });
}

ProgressRing::~ProgressRing() = default;

void ProgressRing::setColor(const QColor &color)
{
    _color = color;
    update();
}

void ProgressRing::setStrokeWidth(double width)
{
    _strokeWidth = std::max(0.5, width);
    update();
}

void ProgressRing::setProgress(std::optional<double> progress)
{
    if (progress)
        progress = std::clamp(*progress, 0.0, 1.0);
    _progress = progress;
    _updateTurning();
    update();
}

void ProgressRing::setDiscColor(const QColor &color)
{
    _disc = color;
    update();
}

bool ProgressRing::isTurning() const
{
    return _timer->isActive();
}

QSize ProgressRing::sizeHint() const
{
    return {24, 24};
}

ProgressRing *ProgressRing::turning(const QColor &color, int side, QWidget *parent)
{
    auto *ring = new ProgressRing(parent);
    ring->setColor(color);
    // A side of 24 gives a stroke of about 2.67; sides up to 18 get the least width, 2.
    ring->setStrokeWidth(std::max(2.0, side / 9.0));
    ring->setFixedSize(side, side);
    return ring;
}

ProgressRing *ProgressRing::centreIn(QWidget *button, const QColor &color, int side)
{
    ProgressRing *ring = turning(color, side, button);
    // The layout installs itself on the button, which must not have one already.
    auto *layout = new QHBoxLayout(button);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ring, 0, Qt::AlignCenter);
    return ring;
}

void ProgressRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pen straddles the arc's line, so half a stroke is left free on each side to avoid
    // clipping.
    double side = std::min(width(), height()) - _strokeWidth;
    if (_disc.alpha() > 0) {
        const double outer = std::min(width(), height()) - 2.0;
        painter.setPen(QPen(QColor(0, 0, 0, 30), 1.0));
        painter.setBrush(_disc);
        painter.drawEllipse(QRectF((width() - outer) / 2.0, (height() - outer) / 2.0, outer, outer));
        painter.setBrush(Qt::NoBrush);
        side = outer * 0.55;
    }
    const QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
    QPen pen(_color, _strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Qt counts angles anticlockwise from three o'clock in sixteenths of a degree.
    if (_progress) {
        // A negative span runs clockwise, here from twelve o'clock: progress 0.25 gives -1440, a
        // quarter circle.
        painter.drawArc(box, 90 * 16, -int(*_progress * 360 * 16));
        return;
    }
    // As the angle grows, the start moves clockwise; the span of 270 degrees leaves a quarter
    // open.
    painter.drawArc(box, (90 - _angle) * 16, -270 * 16);
}

void ProgressRing::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _updateTurning();
}

void ProgressRing::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _updateTurning();
}

void ProgressRing::_updateTurning()
{
    const bool turn = !_progress && isVisible();
    // A timer that already runs is left alone, since a restart would put off its next step.
    if (turn && !_timer->isActive())
        _timer->start(std::chrono::milliseconds(kTurnStepMs));
    else if (!turn)
        _timer->stop();
}

} // namespace platform

#include "moc_progress_ring.cpp"
