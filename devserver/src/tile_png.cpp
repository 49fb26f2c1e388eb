#include "tile_png.h"

#include "indexed_png.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace devserver {

namespace {

constexpr int kSize = 256;
// The street plan is laid out at this zoom level and scaled to the others, so that streets meet across tile edges
// and stay where they were when the map zooms.
constexpr int kPlanZoom = 16;
constexpr double kBlock = 96; // plan pixels between two streets
constexpr int kBlocksPerAvenue = 4;
constexpr double kStreetWidth = 5;
constexpr double kAvenueWidth = 11;

enum Shade : char { land, park, casing, street, avenue };

// A stable mix of a block's numbers, so that the same blocks are parks at every zoom and on every run.
std::uint32_t mix(long long a, long long b)
{
    auto h = static_cast<std::uint32_t>(a * 73856093LL ^ b * 19349663LL);
    h ^= h >> 13;
    h *= 0x5bd1e995U;
    h ^= h >> 15;
    return h;
}

// Where a coordinate of the plan lies against the streets of its axis: the street's shade, its casing, or land.
Shade onAxis(double plan, double pixelsPerPlan)
{
    const double block = std::floor(plan / kBlock);
    const double into = plan - block * kBlock;
    const double fromStreet = std::min(into, kBlock - into);
    const bool avenueSide = into < kBlock / 2 ? static_cast<long long>(block) % kBlocksPerAvenue == 0
                                              : static_cast<long long>(block + 1) % kBlocksPerAvenue == 0;
    // At a far zoom only the avenues show, at least a pixel wide.
    const double half = (avenueSide ? kAvenueWidth : kStreetWidth) / 2;
    const double minimum = 0.5 / pixelsPerPlan;
    if (!avenueSide && kBlock * pixelsPerPlan < 12)
        return land;
    if (avenueSide && kBlock * kBlocksPerAvenue * pixelsPerPlan < 8)
        return land;
    const double inner = std::max(half, minimum);
    if (fromStreet <= inner)
        return avenueSide ? avenue : street;
    if (fromStreet <= inner + std::max(1.0, minimum * 2))
        return casing;
    return land;
}

Shade shadeAt(double planX, double planY, double pixelsPerPlan)
{
    const Shade across = onAxis(planX, pixelsPerPlan);
    const Shade along = onAxis(planY, pixelsPerPlan);
    // A street over a casing, an avenue over both.
    const Shade road = std::max(across, along);
    if (road != land)
        return road;
    // Parks only where the blocks are large enough to see.
    if (kBlock * pixelsPerPlan < 12)
        return land;
    const auto blockX = static_cast<long long>(std::floor(planX / kBlock));
    const auto blockY = static_cast<long long>(std::floor(planY / kBlock));
    return mix(blockX, blockY) % 11 == 0 ? park : land;
}

} // namespace

std::string tilePng(int z, int x, int y)
{
    // Palette: blocks, parks, street casing, streets, avenues.
    const std::string palette = "\xEE\xEB\xE3"
                                "\xCD\xE6\xC4"
                                "\xD4\xCF\xC4"
                                "\xFF\xFF\xFF"
                                "\xFA\xE2\x9E";
    const double pixelsPerPlan = std::exp2(z - kPlanZoom);
    std::string raw;
    raw.reserve(static_cast<std::size_t>(kSize * (kSize + 1)));
    for (int row = 0; row < kSize; ++row) {
        raw.push_back('\0'); // no filter
        const double planY = (static_cast<double>(y) * kSize + row + 0.5) / pixelsPerPlan;
        for (int col = 0; col < kSize; ++col) {
            const double planX = (static_cast<double>(x) * kSize + col + 0.5) / pixelsPerPlan;
            raw.push_back(shadeAt(planX, planY, pixelsPerPlan));
        }
    }
    return indexedPng(kSize, kSize, palette, raw);
}

} // namespace devserver
