/*
 * Builds icons from vector strokes instead of image files. mapGlyphIcon prepares a transparent
 * pixmap and a painter scaled to a 24-unit grid, then draw picks the strokes for the glyph, with
 * pinPath shared by the pin shapes. The coordinates in both helpers are therefore grid units,
 * independent of the requested size.
 */
#include "view/branches/map_glyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace corvantile {

namespace {

// The outline starts at the top (12, 2), runs down the left side to the point at (12, 22) and
// mirrors back up the right. The glyphs below place their dot, tick and plus around (12, 9),
// inside its head.
QPainterPath pinPath()
{
    QPainterPath pin;
    pin.moveTo(12, 2);
    pin.cubicTo(8.13, 2, 5, 5.13, 5, 9);
    pin.cubicTo(5, 14.25, 12, 22, 12, 22);
    pin.cubicTo(12, 22, 19, 14.25, 19, 9);
    pin.cubicTo(19, 5.13, 15.87, 2, 12, 2);
    pin.closeSubpath();
    return pin;
}

// Draws on a 24-unit grid.
void draw(QPainter &p, MapGlyph glyph, const QColor &color)
{
    // The width is in grid units too: at size 48 the line comes out 4.4 wide.
    QPen line(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    // There is no default: a new glyph without a case here would give an empty, transparent icon.
    switch (glyph) {
    case MapGlyph::Plus:
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        p.drawLine(QPointF(12, 5), QPointF(12, 19));
        break;
    case MapGlyph::Minus:
        p.drawLine(QPointF(5, 12), QPointF(19, 12));
        break;
    case MapGlyph::MyLocation:
        p.drawEllipse(QPointF(12, 12), 7, 7);
        p.setBrush(color);
        p.drawEllipse(QPointF(12, 12), 3, 3);
        // The four ticks end on the ring, whose left edge is at 12 - 7 = 5.
        p.drawLine(QPointF(12, 1.5), QPointF(12, 5));
        p.drawLine(QPointF(12, 19), QPointF(12, 22.5));
        p.drawLine(QPointF(1.5, 12), QPointF(5, 12));
        p.drawLine(QPointF(19, 12), QPointF(22.5, 12));
        break;
    case MapGlyph::Place:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(pinPath());
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(12, 9), 2.5, 2.5);
        break;
    case MapGlyph::PlaceCheck:
        p.setPen(Qt::NoPen);
        p.setBrush(color);
        p.drawPath(pinPath());
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(9, 9), QPointF(11.2, 11.2), QPointF(15, 7.2)}));
        break;
    case MapGlyph::AddLocation:
        p.drawPath(pinPath());
        p.drawLine(QPointF(9, 9), QPointF(15, 9));
        p.drawLine(QPointF(12, 6), QPointF(12, 12));
        break;
    case MapGlyph::Building:
        p.drawRect(QRectF(5, 4, 10, 16));
        p.drawRect(QRectF(15, 10, 4, 10));
        for (double y : {7.5, 11.5, 15.5})
            p.drawLine(QPointF(8, y), QPointF(12, y));
        break;
    case MapGlyph::ChevronLeft:
        p.drawPolyline(QPolygonF({QPointF(15, 5), QPointF(8, 12), QPointF(15, 19)}));
        break;
    case MapGlyph::ChevronRight:
        p.drawPolyline(QPolygonF({QPointF(9, 5), QPointF(16, 12), QPointF(9, 19)}));
        break;
    }
}

} // namespace

QIcon mapGlyphIcon(MapGlyph glyph, const QColor &color, int size)
{
    // Twice the pixels with a ratio of 2 keeps the icon sharp on dense screens. For size 20 the
    // pixmap is 40 by 40, the painter still sees 20 by 20, and the scale of 20 / 24 fits the grid
    // into it.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 24.0, size / 24.0);
    draw(painter, glyph, color);
    // Painting has to end before the icon takes its copy of the pixmap.
    painter.end();
    return QIcon(pixmap);
}

} // namespace corvantile
