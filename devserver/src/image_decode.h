#pragma once

#include <string_view>

namespace devserver {

// True when the pixel data of a PNG, whose chunk structure is already checked, inflates to exactly the rows its
// header declares, each with a known filter type.
[[nodiscard]] bool pngPixelsDecode(std::string_view png);

// True when libjpeg decodes every scanline of the JPEG without an error or a warning (corrupt or missing data).
[[nodiscard]] bool jpegPixelsDecode(std::string_view jpeg);

} // namespace devserver
