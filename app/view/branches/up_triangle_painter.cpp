/*
 * Paints a small solid triangle whose tip follows a fraction of the widget's width. The fraction
 * is kept and turned into a position at each paint, so a resize moves the tip without another
 * setTip call.
 */
#include "view/branches/up_triangle_painter.h"

#include "view/branches/branches_tutorial_geometry.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

namespace corvantile {

UpTrianglePainter::UpTrianglePainter(double tipFraction, QColor color, QWidget *parent)
    : QWidget(parent)
    , _tipFraction(tipFraction)
    , _color(color)
{
    setObjectName(u"tutorialArrow"_s);
    // Clicks pass through the arrow to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

UpTrianglePainter::~UpTrianglePainter() = default;

void UpTrianglePainter::setTip(double tipFraction, const QColor &color)
{
    if (tipFraction == _tipFraction && color == _color)
        return;
    _tipFraction = tipFraction;
    _color = color;
    update();
}

void UpTrianglePainter::paintEvent(QPaintEvent *)
{
    const double x = upTriangleTipX(_tipFraction, width());
    QPainterPath triangle;
    // With the tip at x = 40 the base runs from 29 to 51.
    triangle.moveTo(x - 11, 13);
    triangle.lineTo(x + 11, 13);
    triangle.lineTo(x, 0);
    triangle.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(triangle, _color);
}

} // namespace corvantile

#include "moc_up_triangle_painter.cpp"
