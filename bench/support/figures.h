#pragma once

#include <optional>
#include <string>

namespace bench {

// One measured figure against its goal. Every program prints its figures as tab-separated lines
//   figure<TAB>name<TAB>value<TAB>goal<TAB>met|MISSED|-
// which scripts/bench gathers into one table after all programs have run.
struct Figure
{
    std::string name;
    double value = 0;
    std::string unit; // "x" for a ratio, "ms", "%", "MiB", "" for a count
    std::optional<double> atMost; // no goal: the figure is shown for information
};

// Prints the figure and tells whether it met its goal (true when it has none).
bool report(const Figure &figure);

// The shorthands most programs use.
bool reportRatio(const std::string &name, double ratio, std::optional<double> atMost);
bool reportMs(const std::string &name, double milliseconds, std::optional<double> atMost);

} // namespace bench
