#pragma once

#include "platform/chart_section.h"

#include <QPainterPath>
#include <QPointF>

namespace platform {

// Angles of a sectioned donut, in degrees clockwise from the top. A section's arc is its share of the circle;
// the gap between two sections has parallel edges, so each edge is pulled in by a different angle at the hole
// and at the rim.
class DonutGeometry final
{
public:
    struct Arc
    {
        int section = 0; // index into the given sections
        double startDegrees = 0;
        double sweepDegrees = 0;
    };

    DonutGeometry() = delete;

    // Arcs of the sections above 0, in order, the first starting at the top; none when nothing is above 0.
    [[nodiscard]] static QList<Arc> arcs(const ChartSections &sections);
    // The angle by which an edge is pulled in at this radius for a gap of this width (0 without a gap).
    [[nodiscard]] static double gapHalfAngle(double radius, double gap);
    // The filled shape of one arc between the hole and the rim; a full ring when the arc is the whole circle.
    // Empty when the gap eats the arc.
    [[nodiscard]] static QPainterPath sectionPath(
        QPointF centre, double holeRadius, double outerRadius, const Arc &arc, double gap);
    // Values moved a fraction of the way from one list to another, index by index; a missing entry counts as
    // 0 of the other's colour.
    [[nodiscard]] static ChartSections interpolate(const ChartSections &from, const ChartSections &to, double t);
};

} // namespace platform
