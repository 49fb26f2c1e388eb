#pragma once

#include <QSize>

namespace platform {

// Scales sizes from the 1280 by 720 design size to the window: widths by width, heights by height (a window
// lower than 700 counts as 700), fonts with the width factor but never below the design's smallest text, and radii
// with the smaller factor.
class DesignScale final
{
public:
    static constexpr int kDesignWidth = 1280;
    static constexpr int kDesignHeight = 720;
    static constexpr int kMinimumCountedHeight = 700;
    // Pixels of the smallest text the design gives (a chip's caption): no text of a smaller window is smaller.
    static constexpr double kSmallestTextSize = 10;

    DesignScale() = default;
    explicit DesignScale(QSize window);

    [[nodiscard]] double widthFactor() const { return _widthFactor; }
    [[nodiscard]] double heightFactor() const { return _heightFactor; }
    [[nodiscard]] double w(double designWidth) const { return designWidth * _widthFactor; }
    [[nodiscard]] double h(double designHeight) const { return designHeight * _heightFactor; }
    [[nodiscard]] double sp(double designFontSize) const;
    [[nodiscard]] double r(double designRadius) const;

private:
    double _widthFactor = 1.0;
    double _heightFactor = 1.0;
};

} // namespace platform
