#pragma once

namespace corvantile {

// The width of a report screen's content column for a window w logical pixels wide: w below 720, otherwise the
// smaller of fraction * w and cap.
[[nodiscard]] inline double reportContentWidth(double windowWidth, double fraction, double cap)
{
    if (windowWidth < 720)
        return windowWidth;
    const double scaled = fraction * windowWidth;
    return scaled < cap ? scaled : cap;
}

} // namespace corvantile
