/*
 * Draws a 96 by 96 picture in two colours, with one byte per pixel as an index into a two-entry
 * palette, and hands the rows to indexedPng for encoding. The same variant gives the same pixels.
 */
#include "demo_avatar.h"

#include "indexed_png.h"

#include <array>
#include <cstddef>

namespace devserver {

namespace {

constexpr int kSide = 96;

struct Colours
{
    const char *ground;
    const char *figure;
};

// RGB triples: a ground and a lighter figure of the same hue.
constexpr std::array<Colours, 6> kColours {{
    {"\x3B\x6E\xA5", "\xC9\xDA\xEC"},
    {"\x2E\x8B\x6F", "\xC4\xE6\xDB"},
    {"\xA5\x5A\x3B", "\xEC\xD3\xC7"},
    {"\x6E\x4C\x9E", "\xDA\xCD\xEA"},
    {"\x8E\x7A\x2B", "\xE9\xE1\xBF"},
    {"\x9E\x3F\x5C", "\xEA\xC8\xD2"},
}};

bool inFigure(int x, int y)
{
    const auto inEllipse = [x, y](int cx, int cy, int rx, int ry) {
        const long dx = x - cx;
        const long dy = y - cy;
        // The ellipse equation multiplied out to stay in integers. For the first ellipse, (48, 58)
        // gives 400 * 324 = 129600, equal to the right side, so the edge counts as inside.
        return dx * dx * ry * ry + dy * dy * rx * rx <= static_cast<long>(rx) * rx * ry * ry;
    };
    // The second ellipse is centred just below the last row, 95, so only its upper half shows.
    return inEllipse(48, 38, 18, 20) || inEllipse(48, 96, 36, 30);
}

} // namespace

std::string demoAvatarPng(int variant)
{
    // The sign is dropped and the value wraps over the six pairs: -8 gives 8 % 6 = 2.
    const Colours &colours = kColours.at(static_cast<std::size_t>(variant < 0 ? -variant : variant) % kColours.size());
    // Entry 0 is the ground and entry 1 the figure, matching the pixel values below.
    const std::string palette = std::string(colours.ground, 3) + std::string(colours.figure, 3);
    std::string rows;
    rows.reserve(static_cast<std::size_t>(kSide * (kSide + 1)));
    for (int y = 0; y < kSide; ++y) {
        rows.push_back('\0'); // no filter
        for (int x = 0; x < kSide; ++x)
            rows.push_back(inFigure(x, y) ? '\1' : '\0');
    }
    return indexedPng(kSide, kSide, palette, rows);
}

} // namespace devserver
