#pragma once

namespace platform {

// A design size (of the 1280 by 720 design) in pixels of the current window, rounded: widths, heights, font sizes
// and radii scale as DesignScale says.
[[nodiscard]] int px(double designWidth);
[[nodiscard]] int pxHeight(double designHeight);
[[nodiscard]] int pxFont(double designFontSize);
[[nodiscard]] int pxRadius(double designRadius);

} // namespace platform
