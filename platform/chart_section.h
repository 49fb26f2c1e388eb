#pragma once

#include <QColor>
#include <QList>

namespace platform {

// One part of a chart: its value and its colour. Values at or below 0 take no room.
struct ChartSection
{
    double value = 0;
    QColor colour;

    friend bool operator==(const ChartSection &, const ChartSection &) = default;
};

using ChartSections = QList<ChartSection>;

} // namespace platform
