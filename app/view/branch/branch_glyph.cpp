#include "view/branch/branch_glyph.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>

namespace corvantile {

BranchGlyph::BranchGlyph(Shape shape, double size, QColor color, QWidget *parent)
    : QWidget(parent)
    , _shape(shape)
    , _color(color)
{
    const int side = qMax(8, platform::px(size));
    setFixedSize(side, side);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

BranchGlyph::~BranchGlyph() = default;

void BranchGlyph::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = width();
    // Drawn on a 24-unit grid.
    p.scale(s / 24.0, s / 24.0);
    QPen pen(_color, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (_shape) {
    case Shape::House: {
        QPainterPath roof;
        roof.moveTo(3, 11);
        roof.lineTo(12, 3.5);
        roof.lineTo(21, 11);
        p.drawPath(roof);
        p.drawRoundedRect(QRectF(5.5, 10, 13, 10.5), 1.5, 1.5);
        p.drawLine(QPointF(10.5, 20.5), QPointF(10.5, 15));
        p.drawLine(QPointF(10.5, 15), QPointF(13.5, 15));
        p.drawLine(QPointF(13.5, 15), QPointF(13.5, 20.5));
        break;
    }
    case Shape::Users:
        p.drawEllipse(QPointF(9, 8), 3.5, 3.5);
        p.drawArc(QRectF(2.5, 13.5, 13, 11), 0, 180 * 16);
        p.drawEllipse(QPointF(17, 9), 2.6, 2.6);
        p.drawArc(QRectF(14, 14.5, 8, 8), 0, 180 * 16);
        break;
    case Shape::Clipboard:
        p.drawRoundedRect(QRectF(5, 4.5, 14, 16.5), 2, 2);
        p.drawRoundedRect(QRectF(9, 2.5, 6, 4), 1, 1);
        p.drawLine(QPointF(8.5, 11), QPointF(15.5, 11));
        p.drawLine(QPointF(8.5, 15), QPointF(15.5, 15));
        break;
    case Shape::Chart:
        p.drawRoundedRect(QRectF(3.5, 3.5, 17, 17), 3, 3);
        p.drawLine(QPointF(8, 16.5), QPointF(8, 12));
        p.drawLine(QPointF(12, 16.5), QPointF(12, 8));
        p.drawLine(QPointF(16, 16.5), QPointF(16, 10.5));
        break;
    case Shape::Ellipsis:
        p.setBrush(_color);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(5, 12), 2, 2);
        p.drawEllipse(QPointF(12, 12), 2, 2);
        p.drawEllipse(QPointF(19, 12), 2, 2);
        break;
    case Shape::Building:
        p.drawRoundedRect(QRectF(4.5, 3.5, 15, 17), 1.5, 1.5);
        for (double y : {7.5, 11.5}) {
            p.drawLine(QPointF(8.5, y), QPointF(9.5, y));
            p.drawLine(QPointF(14.5, y), QPointF(15.5, y));
        }
        p.drawRect(QRectF(10, 15.5, 4, 5));
        break;
    case Shape::Bell: {
        QPainterPath bell;
        bell.moveTo(6, 16.5);
        bell.cubicTo(6, 6, 8, 4.5, 12, 4.5);
        bell.cubicTo(16, 4.5, 18, 6, 18, 16.5);
        bell.lineTo(19.5, 18);
        bell.lineTo(4.5, 18);
        bell.closeSubpath();
        p.drawPath(bell);
        p.drawArc(QRectF(9.5, 17, 5, 4), 180 * 16, 180 * 16);
        break;
    }
    case Shape::Smartphone:
        p.drawRoundedRect(QRectF(6.5, 2.5, 11, 19), 2.5, 2.5);
        p.drawLine(QPointF(10.5, 18.5), QPointF(13.5, 18.5));
        break;
    case Shape::ChevronDown:
        p.drawLine(QPointF(6, 9.5), QPointF(12, 15.5));
        p.drawLine(QPointF(12, 15.5), QPointF(18, 9.5));
        break;
    }
}

} // namespace corvantile
