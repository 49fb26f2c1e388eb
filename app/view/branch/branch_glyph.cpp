#include "view/branch/branch_glyph.h"

#include "platform/design_size.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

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
    case Shape::ChevronLeft:
        p.drawLine(QPointF(14.5, 6), QPointF(8.5, 12));
        p.drawLine(QPointF(8.5, 12), QPointF(14.5, 18));
        break;
    case Shape::ChevronRight:
        p.drawLine(QPointF(9.5, 6), QPointF(15.5, 12));
        p.drawLine(QPointF(15.5, 12), QPointF(9.5, 18));
        break;
    case Shape::Calendar:
    case Shape::CalendarBusy:
        p.drawRoundedRect(QRectF(3.5, 5, 17, 15.5), 2, 2);
        p.drawLine(QPointF(3.5, 9.5), QPointF(20.5, 9.5));
        p.drawLine(QPointF(8, 3), QPointF(8, 6.5));
        p.drawLine(QPointF(16, 3), QPointF(16, 6.5));
        if (_shape == Shape::CalendarBusy) {
            p.drawLine(QPointF(9, 13), QPointF(15, 18));
            p.drawLine(QPointF(15, 13), QPointF(9, 18));
        }
        break;
    case Shape::Checklist:
        p.drawLine(QPointF(4, 7), QPointF(6, 9));
        p.drawLine(QPointF(6, 9), QPointF(9, 5));
        p.drawLine(QPointF(4, 15), QPointF(6, 17));
        p.drawLine(QPointF(6, 17), QPointF(9, 13));
        p.drawLine(QPointF(12, 7.5), QPointF(20, 7.5));
        p.drawLine(QPointF(12, 15.5), QPointF(20, 15.5));
        break;
    case Shape::PersonPlus:
    case Shape::Person:
        p.drawEllipse(QPointF(10, 8), 4, 4);
        p.drawArc(QRectF(3, 14, 14, 12), 0, 180 * 16);
        if (_shape == Shape::PersonPlus) {
            p.drawLine(QPointF(19, 7), QPointF(19, 13));
            p.drawLine(QPointF(16, 10), QPointF(22, 10));
        }
        break;
    case Shape::Gift:
        p.drawRoundedRect(QRectF(4, 9, 16, 11.5), 1.5, 1.5);
        p.drawLine(QPointF(3, 9), QPointF(21, 9));
        p.drawLine(QPointF(12, 9), QPointF(12, 20.5));
        p.drawEllipse(QPointF(9.5, 6.5), 2.5, 2);
        p.drawEllipse(QPointF(14.5, 6.5), 2.5, 2);
        break;
    case Shape::FocusFrame:
        for (const QPointF &corner : {QPointF(4, 4), QPointF(20, 4), QPointF(4, 20), QPointF(20, 20)}) {
            const double dx = corner.x() < 12 ? 4 : -4;
            const double dy = corner.y() < 12 ? 4 : -4;
            p.drawLine(corner, corner + QPointF(dx, 0));
            p.drawLine(corner, corner + QPointF(0, dy));
        }
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        break;
    case Shape::Wallet:
        p.drawRoundedRect(QRectF(3.5, 6, 17, 13.5), 2.5, 2.5);
        p.drawRoundedRect(QRectF(13.5, 10.5, 7, 4.5), 1.5, 1.5);
        break;
    case Shape::Payments:
        p.drawRoundedRect(QRectF(2.5, 6.5, 19, 11), 2, 2);
        p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
        break;
    case Shape::Trophy:
        p.drawRoundedRect(QRectF(7, 3.5, 10, 8.5), 4, 4);
        p.drawArc(QRectF(3.5, 4.5, 5, 5), 90 * 16, 180 * 16);
        p.drawArc(QRectF(15.5, 4.5, 5, 5), 270 * 16, 180 * 16);
        p.drawLine(QPointF(12, 12), QPointF(12, 17));
        p.drawLine(QPointF(8, 20), QPointF(16, 20));
        p.drawLine(QPointF(9.5, 17), QPointF(14.5, 17));
        break;
    case Shape::Warning: {
        QPainterPath triangle;
        triangle.moveTo(12, 3.5);
        triangle.lineTo(21, 19.5);
        triangle.lineTo(3, 19.5);
        triangle.closeSubpath();
        p.drawPath(triangle);
        p.drawLine(QPointF(12, 9.5), QPointF(12, 13.5));
        p.drawPoint(QPointF(12, 16.5));
        break;
    }
    case Shape::Globe:
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        p.drawEllipse(QPointF(12, 12), 3.5, 8.5);
        p.drawLine(QPointF(3.5, 12), QPointF(20.5, 12));
        break;
    case Shape::Shield: {
        QPainterPath shield;
        shield.moveTo(12, 3);
        shield.lineTo(19.5, 6);
        shield.cubicTo(19.5, 14, 16, 18.5, 12, 21);
        shield.cubicTo(8, 18.5, 4.5, 14, 4.5, 6);
        shield.closeSubpath();
        p.drawPath(shield);
        p.drawLine(QPointF(9, 12), QPointF(11, 14));
        p.drawLine(QPointF(11, 14), QPointF(15, 10));
        break;
    }
    case Shape::Umbrella:
        p.drawChord(QRectF(3, 4, 18, 14), 0, 180 * 16);
        p.drawLine(QPointF(12, 11), QPointF(12, 18.5));
        p.drawArc(QRectF(12, 16.5, 4, 4), 180 * 16, 180 * 16);
        break;
    case Shape::Clock:
    case Shape::History:
        p.drawEllipse(QPointF(12, 12), 8.5, 8.5);
        p.drawLine(QPointF(12, 7), QPointF(12, 12));
        p.drawLine(QPointF(12, 12), QPointF(15.5, 14));
        if (_shape == Shape::History)
            p.drawLine(QPointF(2.5, 9.5), QPointF(4.5, 12));
        break;
    case Shape::Fingerprint:
        for (double r : {3.0, 5.5, 8.0})
            p.drawArc(QRectF(12 - r, 12 - r, 2 * r, 2 * r), 20 * 16, 220 * 16);
        p.drawLine(QPointF(12, 12), QPointF(12, 18));
        break;
    case Shape::Document:
    case Shape::Note:
        p.drawRoundedRect(QRectF(5, 3.5, 14, 17), 2, 2);
        p.drawLine(QPointF(8.5, 9), QPointF(15.5, 9));
        p.drawLine(QPointF(8.5, 12.5), QPointF(15.5, 12.5));
        p.drawLine(QPointF(8.5, 16), QPointF(_shape == Shape::Note ? 12.5 : 15.5, 16));
        break;
    case Shape::Star: {
        QPainterPath star;
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 == 0 ? 9.0 : 4.0;
            const double a = (-90.0 + i * 36.0) * 3.14159265358979 / 180.0;
            const QPointF point(12 + r * std::cos(a), 12.5 + r * std::sin(a));
            if (i == 0)
                star.moveTo(point);
            else
                star.lineTo(point);
        }
        star.closeSubpath();
        p.drawPath(star);
        break;
    }
    case Shape::TrendingDown:
        p.drawLine(QPointF(3, 7), QPointF(9.5, 13.5));
        p.drawLine(QPointF(9.5, 13.5), QPointF(13, 10));
        p.drawLine(QPointF(13, 10), QPointF(20, 17));
        p.drawLine(QPointF(20, 17), QPointF(20, 12));
        p.drawLine(QPointF(20, 17), QPointF(15, 17));
        break;
    case Shape::Lock:
        p.drawRoundedRect(QRectF(5, 10.5, 14, 10), 2, 2);
        p.drawArc(QRectF(8, 4, 8, 10), 0, 180 * 16);
        p.drawLine(QPointF(8, 9), QPointF(8, 10.5));
        p.drawLine(QPointF(16, 9), QPointF(16, 10.5));
        break;
    case Shape::Book:
        p.drawLine(QPointF(12, 6), QPointF(12, 20));
        p.drawRoundedRect(QRectF(3, 5, 9, 14), 1, 1);
        p.drawRoundedRect(QRectF(12, 5, 9, 14), 1, 1);
        break;
    case Shape::Chat: {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(3.5, 4.5, 17, 12), 3, 3);
        bubble.moveTo(8, 16.5);
        bubble.lineTo(6.5, 20.5);
        bubble.lineTo(11.5, 16.5);
        p.drawPath(bubble);
        break;
    }
    case Shape::Pencil:
        p.drawLine(QPointF(5, 19), QPointF(17, 7));
        p.drawLine(QPointF(15, 5), QPointF(19, 9));
        p.drawLine(QPointF(5, 19), QPointF(4.5, 19.5));
        break;
    case Shape::Logout:
        p.drawLine(QPointF(10, 4.5), QPointF(5, 4.5));
        p.drawLine(QPointF(5, 4.5), QPointF(5, 19.5));
        p.drawLine(QPointF(5, 19.5), QPointF(10, 19.5));
        p.drawLine(QPointF(10, 12), QPointF(20, 12));
        p.drawLine(QPointF(16.5, 8.5), QPointF(20, 12));
        p.drawLine(QPointF(16.5, 15.5), QPointF(20, 12));
        break;
    case Shape::Trash:
        p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
        p.drawRoundedRect(QRectF(6.5, 6.5, 11, 14), 1.5, 1.5);
        p.drawLine(QPointF(9.5, 4), QPointF(14.5, 4));
        p.drawLine(QPointF(10, 10.5), QPointF(14, 15.5));
        p.drawLine(QPointF(14, 10.5), QPointF(10, 15.5));
        break;
    case Shape::Grid:
        for (const QPointF &origin : {QPointF(4, 4), QPointF(13, 4), QPointF(4, 13), QPointF(13, 13)})
            p.drawRoundedRect(QRectF(origin, QSizeF(7, 7)), 1.5, 1.5);
        break;
    }
}

} // namespace corvantile
