/*
 * Paints a donut from its list of shown sections, which an animation moves towards the target
 * list. A new target starts from whatever is shown at that moment, so a change made midway
 * continues without a jump. Each animation step replaces the shown list and asks for a repaint,
 * and the geometry is worked out again in every paint.
 */
#include "platform/donut_chart.h"

#include "platform/donut_geometry.h"

#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace platform {

DonutChart::DonutChart(QWidget *parent)
    : QWidget(parent)
    , _animation(new QVariantAnimation(this))
{
    _animation->setStartValue(0.0);
    _animation->setEndValue(1.0);
    _animation->setDuration(kChangeMs);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &t) { _step(t.toDouble()); });
    setAttribute(Qt::WA_OpaquePaintEvent, false);
}

DonutChart::~DonutChart() = default;

void DonutChart::setSections(const ChartSections &sections)
{
    // The flag lets an empty first list count as the first one, though it equals the initial
    // target.
    if (_hasSections && sections == _target)
        return;
    // start() does nothing on a running animation, so it has to be stopped to begin again at 0.
    _animation->stop();
    _target = sections;
    if (!_hasSections) {
        _hasSections = true;
        _shown = sections;
        update();
        return;
    }
    _from = _shown;
    _animation->start();
}

void DonutChart::_step(double t)
{
    // The end takes the target itself, which drops the entries that shrank to 0 and leaves no
    // rounding behind.
    _shown = t >= 1.0 ? _target : DonutGeometry::interpolate(_from, _target, t);
    update();
}

void DonutChart::setHoleRadius(double radius)
{
    _holeRadius = radius;
    updateGeometry();
    update();
}

void DonutChart::setThickness(double thickness)
{
    _thickness = thickness;
    updateGeometry();
    update();
}

void DonutChart::setGap(double gap)
{
    _gap = gap;
    update();
}

QSize DonutChart::sizeHint() const
{
    // The rim's diameter: a hole radius of 34 and a thickness of 40 give 148.
    const int side = static_cast<int>(std::ceil(2 * (_holeRadius + _thickness)));
    return {side, side};
}

void DonutChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QPointF centre = QRectF(rect()).center();
    for (const DonutGeometry::Arc &arc : DonutGeometry::arcs(_shown)) {
        painter.setBrush(_shown.at(arc.section).colour);
        painter.drawPath(DonutGeometry::sectionPath(centre, _holeRadius, _holeRadius + _thickness, arc, _gap));
    }
}

} // namespace platform

#include "moc_donut_chart.cpp"
