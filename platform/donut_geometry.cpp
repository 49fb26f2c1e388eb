/*
 * Works out the shapes of a sectioned donut without any widget or state. Values become arcs, and
 * each arc becomes a closed path whose straight edges are pulled in by half the gap; a separate
 * step blends two section lists for animation. Angles stay clockwise from the top throughout and
 * are converted only where Qt's arc calls need them.
 */
#include "platform/donut_geometry.h"

#include <QRectF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kFullCircle = 360.0;

double toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

// Qt counts angles counter-clockwise from three o'clock; ours run clockwise from the top.
double qtAngle(double clockwiseFromTop)
{
    return 90.0 - clockwiseFromTop;
}

// The y axis points down, so 0 degrees subtracts the whole radius from y and 90 degrees lies to
// the right of the centre.
QPointF onCircle(QPointF centre, double radius, double clockwiseFromTop)
{
    const double a = toRadians(clockwiseFromTop);
    return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

QRectF square(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

} // namespace

QList<DonutGeometry::Arc> DonutGeometry::arcs(const ChartSections &sections)
{
    double total = 0;
    for (const ChartSection &section : sections)
        total += std::max(0.0, section.value);
    QList<Arc> result;
    if (total <= 0)
        return result;
    double start = 0;
    for (int i = 0; i < sections.size(); ++i) {
        if (sections.at(i).value <= 0)
            continue;
        // Values 1 and 3 give sweeps of 90 and 270 degrees, starting at 0 and 90.
        const double sweep = sections.at(i).value / total * kFullCircle;
        result.append({i, start, sweep});
        start += sweep;
    }
    return result;
}

double DonutGeometry::gapHalfAngle(double radius, double gap)
{
    if (gap <= 0 || radius <= 0)
        return 0;
    // An edge runs half a gap beside the radius line, hence the arcsine: a gap of 2 takes about
    // 1.69 degrees at radius 34 but 0.77 at 74. The cap keeps the argument in range when the gap
    // is wider than the circle.
    return std::asin(std::min(1.0, gap / 2.0 / radius)) * 180.0 / std::numbers::pi;
}

QPainterPath DonutGeometry::sectionPath(
    QPointF centre, double holeRadius, double outerRadius, const Arc &arc, double gap)
{
    QPainterPath path;
    // A whole circle has no neighbour and so gets no gap. The path's default odd-even fill leaves
    // the inner ellipse empty; the tolerance absorbs rounding in the sweep.
    if (arc.sweepDegrees >= kFullCircle - 1e-9) {
        path.addEllipse(square(centre, outerRadius));
        path.addEllipse(square(centre, holeRadius));
        return path;
    }
    const double outerInset = gapHalfAngle(outerRadius, gap);
    const double innerInset = gapHalfAngle(holeRadius, gap);
    const double outerSweep = arc.sweepDegrees - 2 * outerInset;
    const double innerSweep = arc.sweepDegrees - 2 * innerInset;
    if (outerSweep <= 0)
        return path;
    const double outerStart = arc.startDegrees + outerInset;
    path.moveTo(onCircle(centre, outerRadius, outerStart));
    // A negative sweep is clockwise in Qt: the rim is drawn forwards and the hole's edge back
    // again, so the outline does not cross itself.
    path.arcTo(square(centre, outerRadius), qtAngle(outerStart), -outerSweep);
    if (innerSweep > 0) {
        const double innerEnd = arc.startDegrees + arc.sweepDegrees - innerInset;
        path.lineTo(onCircle(centre, holeRadius, innerEnd));
        path.arcTo(square(centre, holeRadius), qtAngle(innerEnd), innerSweep);
    } else {
        // The gap edges meet before the hole: the section ends in a point.
        const double middle = arc.startDegrees + arc.sweepDegrees / 2;
        // The point on the middle line that is half a gap from both edges. With a sweep of 3
        // degrees and a gap of 2 it lies about 38.2 from the centre, outside a hole of radius 34.
        const double meet = gap / 2.0 / std::sin(toRadians(arc.sweepDegrees / 2));
        path.lineTo(onCircle(centre, meet, middle));
    }
    path.closeSubpath();
    return path;
}

ChartSections DonutGeometry::interpolate(const ChartSections &from, const ChartSections &to, double t)
{
    ChartSections result;
    const qsizetype count = std::max(from.size(), to.size());
    for (qsizetype i = 0; i < count; ++i) {
        // An entry found in one list only grows from 0 or shrinks to 0 in its own colour, instead
        // of fading from another.
        const ChartSection a = i < from.size() ? from.at(i) : ChartSection {0, to.at(i).colour};
        const ChartSection b = i < to.size() ? to.at(i) : ChartSection {0, from.at(i).colour};
        const auto mix = [t](float x, float y) { return x + (y - x) * static_cast<float>(t); };
        QColor colour;
        colour.setRgbF(mix(a.colour.redF(), b.colour.redF()), mix(a.colour.greenF(), b.colour.greenF()),
            mix(a.colour.blueF(), b.colour.blueF()), mix(a.colour.alphaF(), b.colour.alphaF()));
        result.append({a.value + (b.value - a.value) * t, colour});
    }
    return result;
}

} // namespace platform
