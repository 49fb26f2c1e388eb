#pragma once

#include <string>

namespace testsupport {

// A small whole image encoded by Qt in the format ("PNG", "JPEG"), as a camera or file picker would give it.
std::string encodedImage(const char *format, int width = 6, int height = 4);

} // namespace testsupport
