/*
 * Derives the two factors once from the window size; a 1920 by 600 window gives 1.5 for widths and
 * 700 / 720 for heights.
 */
#include "platform/design_scale.h"

#include <algorithm>

namespace platform {

DesignScale::DesignScale(QSize window)
    : _widthFactor(window.width() > 0 ? window.width() / double(kDesignWidth) : 1.0)
    , _heightFactor(std::max(window.height(), kMinimumCountedHeight) / double(kDesignHeight))
{ }

double DesignScale::sp(double designFontSize) const
{
    return std::max(designFontSize * _widthFactor, kSmallestTextSize);
}

double DesignScale::r(double designRadius) const
{
    return designRadius * std::min(_widthFactor, _heightFactor);
}

} // namespace platform
