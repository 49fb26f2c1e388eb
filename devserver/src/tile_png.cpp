#include "tile_png.h"

#include "indexed_png.h"

#include <array>
#include <cstdint>
#include <string>

namespace devserver {

namespace {

constexpr int kSize = 256;

// 3x5 digits and "/", one row of three bits each, top row first.
constexpr std::array<std::array<std::uint8_t, 5>, 11> kGlyphs {{
    {7, 5, 5, 5, 7},
    {2, 6, 2, 2, 7},
    {7, 1, 7, 4, 7},
    {7, 1, 7, 1, 7},
    {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7},
    {7, 4, 7, 5, 7},
    {7, 1, 1, 1, 1},
    {7, 5, 7, 5, 7},
    {7, 5, 7, 1, 7},
    {1, 1, 2, 4, 4},
}};
constexpr int kDot = 3; // pixels per glyph dot
constexpr int kTextLeft = 12;
constexpr int kTextTop = 12;

// Writes "z/x/y" into the tile's top-left corner so that screenshots show where each tile lies.
void drawLabel(std::string &raw, const std::string &label, char ink)
{
    int left = kTextLeft;
    for (const char ch : label) {
        const auto &glyph = kGlyphs.at(ch == '/' ? 10 : static_cast<std::size_t>(ch - '0'));
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx) {
                if (((glyph.at(static_cast<std::size_t>(gy)) >> (2 - gx)) & 1U) == 0)
                    continue;
                for (int dy = 0; dy < kDot; ++dy)
                    for (int dx = 0; dx < kDot; ++dx) {
                        const int row = kTextTop + gy * kDot + dy;
                        const int col = left + gx * kDot + dx;
                        if (row < kSize && col < kSize)
                            raw[static_cast<std::size_t>(row * (kSize + 1) + 1 + col)] = ink;
                    }
            }
        left += 4 * kDot;
    }
}

} // namespace

std::string tilePng(int z, int x, int y)
{
    // Palette: two land shades, grid lines, tile border.
    const std::string palette = "\xEE\xF2\xE6"
                                "\xE3\xEA\xD8"
                                "\xD2\xDA\xC6"
                                "\xB4\xBE\xA6"
                                "\x5A\x64\x50";
    const char land = ((x + y + z) % 2 == 0) ? 0 : 1;
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kSize * (kSize + 1)));
    for (int row = 0; row < kSize; ++row) {
        raw.push_back('\0'); // no filter
        for (int col = 0; col < kSize; ++col) {
            char index = land;
            if (row % 32 == 0 || col % 32 == 0)
                index = 2;
            if (row == 0 || col == 0)
                index = 3;
            raw.push_back(index);
        }
    }
    drawLabel(raw, std::to_string(z) + "/" + std::to_string(x) + "/" + std::to_string(y), 4);
    return indexedPng(kSize, kSize, palette, raw);
}

} // namespace devserver
