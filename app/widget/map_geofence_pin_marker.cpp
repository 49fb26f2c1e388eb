/*
 * Draws a location pin as vector shapes and offers it in two forms, a live widget and a
 * transparent pixmap. Both end in the paint() overload that takes a colour; the overloads without
 * one fill in the primary colour. The caller's painter leaves paint() in the state it came in.
 */
#include "widget/map_geofence_pin_marker.h"

#include "utils/app_colors.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

MapGeofencePinMarker::MapGeofencePinMarker(double size, QWidget *parent)
    : QWidget(parent)
    , _size(size)
{
    setObjectName(u"mapGeofencePinMarker"_s);
    // Rounded up so that a fractional size is not clipped: 30.5 gives a side of 31.
    const int side = int(std::ceil(size));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QPixmap MapGeofencePinMarker::pixmap(double size, double box, qreal devicePixelRatio)
{
    return pixmap(size, box, devicePixelRatio, AppColors::primary());
}

QPixmap MapGeofencePinMarker::pixmap(double size, double box, qreal devicePixelRatio, const QColor &colour)
{
    // The pixmap counts device pixels, the painter logical ones: box 48 at ratio 2 gives 96 by 96
    // pixels, and a size of 40 then an inset of 4.
    const int side = int(std::ceil(box * devicePixelRatio));
    QPixmap picture(side, side);
    picture.setDevicePixelRatio(devicePixelRatio);
    // A new pixmap holds undefined pixels, so it is cleared before drawing.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const double inset = (box - size) / 2;
    paint(painter, QRectF(inset, inset, size, size), colour);
    return picture;
}

void MapGeofencePinMarker::paint(QPainter &painter, const QRectF &square)
{
    paint(painter, square, AppColors::primary());
}

void MapGeofencePinMarker::paint(QPainter &painter, const QRectF &square, const QColor &colour)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(square.topLeft());
    const double unit = square.width() / 24.0;
    painter.scale(unit, unit);
    // The filled location pin on a 24-unit grid: a round head over a point at the bottom.
    QPainterPath pin;
    pin.moveTo(12, 2);
    pin.cubicTo(8.13, 2, 5, 5.13, 5, 9);
    pin.cubicTo(5, 14.25, 12, 22, 12, 22);
    pin.cubicTo(12, 22, 19, 14.25, 19, 9);
    pin.cubicTo(19, 5.13, 15.87, 2, 12, 2);
    pin.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(pin);
    painter.restore();

    // The restore above dropped the grid scale, so the dot keeps its diameter whatever the pin's
    // size.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = square.center();
    // The pen straddles the outline: radius 10 / 2 - 2 / 2 = 4, plus half the pen, reaches the
    // full 5.
    const double radius = kDotDiameter / 2 - kDotBorder / 2;
    painter.setPen(QPen(colour, kDotBorder));
    painter.setBrush(Qt::white);
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

void MapGeofencePinMarker::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, _size, _size));
}

} // namespace corvantile

#include "moc_map_geofence_pin_marker.cpp"
