/*
 * Draws the app's icons as vector shapes, so they take any colour and size without image files.
 * paint() does the work for both uses: the widget calls it from paintEvent(), and icon() calls it
 * on a pixmap to make a QIcon. It maps the grid onto the target box, so the glyph code deals in
 * grid coordinates only.
 */
#include "widget/app_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace corvantile {

namespace {

// Shapes are drawn on a 24 by 24 grid, like the icon sets they stand in for.
constexpr double kGrid = 24.0;

// Draws a bar from top to bottom and a dot centred at the given height, all on the grid's middle
// line x = 12. It leaves the painter without a pen and with a filled brush, so an outline has to
// be drawn before it.
void exclamation(QPainter &painter, const QColor &color, double top, double bottom, double dot)
{
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(12, top), QPointF(12, bottom));
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QPointF(12, dot), 1.3, 1.3);
}

// Strokes the tick in grid coordinates, clearing the brush first because the callers have just
// filled the shape beneath it and the open path would be filled too.
void check(QPainter &painter, const QColor &color)
{
    painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(7.5, 12.3);
    path.lineTo(10.6, 15.3);
    path.lineTo(16.6, 9.2);
    painter.drawPath(path);
}

} // namespace

AppIcon::AppIcon(Glyph glyph, double size, QColor color, QWidget *parent)
    : QWidget(parent)
    , _glyph(glyph)
    , _color(color)
{
    // At least one pixel, so a size that rounds to 0 still gives a valid widget.
    const int side = qMax(1, qRound(size));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TranslucentBackground);
}

void AppIcon::paint(QPainter &painter, const QRectF &box, Glyph glyph, const QColor &color)
{
    // Paired with restore() at the end, so the caller's transform, pen and brush come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(box.topLeft());
    // Pen widths scale as well: in a box of 48 by 48 the factor is 2, and the outline of 2.0
    // becomes 4 units wide. A box that is not square would stretch the glyph.
    painter.scale(box.width() / kGrid, box.height() / kGrid);
    const QPen outline(color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (glyph) {
    case Glyph::InfoOutline:
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(12, 12), 9, 9);
        painter.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QPointF(12, 11), QPointF(12, 16.5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(12, 7.8), 1.3, 1.3);
        break;
    case Glyph::WarningAmber: {
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        QPainterPath triangle;
        triangle.moveTo(12, 3.5);
        triangle.lineTo(21.5, 20);
        triangle.lineTo(2.5, 20);
        triangle.closeSubpath();
        painter.drawPath(triangle);
        exclamation(painter, color, 9.5, 13.8, 16.8);
        break;
    }
    case Glyph::Verified: {
        // A scalloped seal with a check.
        QPainterPath seal;
        constexpr int kPoints = 16;
        // Sixteen steps of 22.5 degrees alternate between the radii 10.2 and 8.6, which gives
        // eight bumps. The loop includes i = 16 to return to the first point, (22.2, 12), and so
        // close the outline.
        for (int i = 0; i <= kPoints; ++i) {
            const double angle = i * 3.14159265358979 * 2 / kPoints;
            const double radius = i % 2 ? 8.6 : 10.2;
            const QPointF point(12 + radius * std::cos(angle), 12 + radius * std::sin(angle));
            i == 0 ? seal.moveTo(point) : seal.lineTo(point);
        }
        painter.setPen(QPen(color, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(color);
        painter.drawPath(seal);
        check(painter, Qt::white);
        break;
    }
    case Glyph::ErrorOutline:
        painter.setPen(outline);
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(QPointF(12, 12), 9, 9);
        exclamation(painter, color, 7.2, 12.8, 16.3);
        break;
    case Glyph::CheckCircle:
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawEllipse(QPointF(12, 12), 10, 10);
        check(painter, Qt::white);
        break;
    case Glyph::BackChevron: {
        // Back points to the right in a right-to-left interface.
        painter.setPen(QPen(color, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        QPainterPath chevron;
        chevron.moveTo(8.5, 3.5);
        chevron.lineTo(17, 12);
        chevron.lineTo(8.5, 20.5);
        painter.drawPath(chevron);
        break;
    }
    }
    painter.restore();
}

QIcon AppIcon::icon(Glyph glyph, const QColor &color, int size)
{
    // Holds twice the pixels in each direction to stay sharp on dense screens. With the pixel
    // ratio of 2, a size of 20 gives 40 by 40 pixels, while the painter still works in 0 to 20.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2.0);
    // A new pixmap starts with undefined content, so it is cleared before the glyph is drawn.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    paint(painter, QRectF(0, 0, size, size), glyph, color);
    return QIcon(pixmap);
}

void AppIcon::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, QRectF(rect()), _glyph, _color);
}

} // namespace corvantile

#include "moc_app_icon.cpp"
