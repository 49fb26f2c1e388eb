#pragma once

#include <string>
#include <string_view>

namespace devserver {

// Standard base64 (padding optional); false on any other character.
bool base64Decode(std::string_view text, std::string &bytes);

// True when the bytes are a well-formed JPEG: start of image, a frame header with a real size, a scan, and the end
// of image marker, and its pixels decode.
bool isWellFormedJpeg(std::string_view bytes);

} // namespace devserver
