#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace devserver {

// Widest and tallest image an upload may be.
inline constexpr std::uint32_t kMaxImageSide = 10000;

// The file extension ("png", "jpg", "webp") when the bytes are one whole image of that format from its signature
// to its end marker, with nothing after it; empty otherwise. PNG chunks with their CRCs from IHDR through IDAT to
// IEND and JPEG segments and entropy-coded scans to EOI, and then their pixel data decoded; WebP, which the stand-in
// cannot decode, by its RIFF chunks to the declared size. Dimensions above kMaxImageSide are refused.
[[nodiscard]] std::string checkedImageExtension(std::string_view bytes);

// CRC-32 as PNG chunks carry it.
[[nodiscard]] std::uint32_t crc32(std::string_view data);

} // namespace devserver
