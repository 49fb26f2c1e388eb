/*
 * Prints measured values as tab-separated lines and tells the caller whether each stayed within
 * its upper bound; the ratio and millisecond forms only supply the unit.
 */
#include "figures.h"

#include <cstdio>

namespace bench {

namespace {

std::string withUnit(double value, const std::string &unit)
{
    char text[64];
    // From 100 up one decimal is kept, below that three significant digits: 1234.56 becomes 1234.6
    // and 0.01234 becomes 0.0123.
    std::snprintf(
        text, sizeof text, value >= 100 ? "%.1f%s%s" : "%.3g%s%s", value, unit.empty() ? "" : " ", unit.c_str());
    return text;
}

} // namespace

bool report(const Figure &figure)
{
    // A value equal to the goal counts as met.
    const bool met = !figure.atMost || figure.value <= *figure.atMost;
    const std::string goal = figure.atMost ? "<= " + withUnit(*figure.atMost, figure.unit) : "-";
    const char *status = !figure.atMost ? "-" : met ? "met" : "MISSED";
    std::printf("figure\t%s\t%s\t%s\t%s\n", figure.name.c_str(), withUnit(figure.value, figure.unit).c_str(),
        goal.c_str(), status);
    std::fflush(stdout);
    return met;
}

bool reportRatio(const std::string &name, double ratio, std::optional<double> atMost)
{
    return report({name, ratio, "x", atMost});
}

bool reportMs(const std::string &name, double milliseconds, std::optional<double> atMost)
{
    return report({name, milliseconds, "ms", atMost});
}

} // namespace bench
