/*
 * Draws a progress ring whose setters store a value and schedule a repaint. The ring fits the
 * smaller of its diameter and the widget's sides, and stays centred in the widget.
 */
#include "platform/completion_ring.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace platform {

CompletionRing::CompletionRing(QWidget *parent)
    : QWidget(parent)
{ }

CompletionRing::~CompletionRing() = default;

void CompletionRing::setFraction(double fraction)
{
    // std::clamp would let NaN through, since its comparisons are all false; NaN and both
    // infinities become 0 here.
    _fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    update();
}

void CompletionRing::setColours(const QColor &arc, const QColor &track)
{
    _arc = arc;
    _track = track;
    update();
}

void CompletionRing::setDiameter(double diameter)
{
    _diameter = diameter;
    updateGeometry();
    update();
}

void CompletionRing::setStrokeWidth(double width)
{
    _strokeWidth = width;
    // The stroke lies inside the diameter, so the size hint stays the same and the layout need not
    // be asked again.
    update();
}

QSize CompletionRing::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(_diameter));
    return {side, side};
}

void CompletionRing::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double side = std::min({_diameter, static_cast<double>(width()), static_cast<double>(height())});
    // A pen is centred on its path, so half the stroke falls outside it: diameter 112 with stroke
    // 10 needs a path 102 wide to keep the outer edge at 112.
    const double inset = _strokeWidth / 2;
    QRectF ring(0, 0, side - 2 * inset, side - 2 * inset);
    ring.moveCenter(QRectF(rect()).center());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(_track, _strokeWidth));
    painter.drawEllipse(ring);
    if (_fraction <= 0)
        return;
    // A negative span runs clockwise: a fraction of 0.25 gives -1440, a quarter turn from the top.
    painter.setPen(QPen(_arc, _strokeWidth, Qt::SolidLine, Qt::RoundCap));
    // Qt angles are sixteenths of a degree, counter-clockwise from three o'clock.
    painter.drawArc(ring, 90 * 16, -static_cast<int>(std::lround(_fraction * 360 * 16)));
}

} // namespace platform

#include "moc_completion_ring.cpp"
