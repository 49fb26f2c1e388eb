/*
 * Converts between degrees and pixels of a square world whose side doubles with each zoom step;
 * tiles and ground distances are derived from that side.
 */
#include "platform/web_mercator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double kPi = std::numbers::pi;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

} // namespace

double WebMercator::worldSize(double zoom)
{
    return kTileSize * std::exp2(zoom);
}

QPointF WebMercator::toPixel(LatLng point, double zoom)
{
    const double size = worldSize(zoom);
    // Without the clamp the tangent and 1 / cosine would run away towards the poles.
    const double latitude = radians(std::clamp(point.latitude, -kMaxLatitude, kMaxLatitude));
    // Longitude 0 falls in the middle: at zoom 1 it is 180 / 360 * 512 = 256.
    const double x = (point.longitude + 180.0) / 360.0 * size;
    const double y = (1.0 - std::log(std::tan(latitude) + 1.0 / std::cos(latitude)) / kPi) / 2.0 * size;
    return {x, y};
}

LatLng WebMercator::toLatLng(QPointF pixel, double zoom)
{
    const double size = worldSize(zoom);
    const double longitude = pixel.x() / size * 360.0 - 180.0;
    // Undoes the y formula of toPixel(): half the world's size gives n = 0, the equator.
    const double n = kPi * (1.0 - 2.0 * pixel.y() / size);
    const double latitude = std::atan(std::sinh(n)) * 180.0 / kPi;
    return {latitude, longitude};
}

QPoint WebMercator::tileOf(LatLng point, int zoom)
{
    const QPointF pixel = toPixel(point, zoom);
    // At zoom 2 tiles run from 0 to 3; longitude 180 gives pixel 1024, so tile 4 is clamped to 3.
    const int last = (1 << zoom) - 1;
    return {std::clamp(static_cast<int>(std::floor(pixel.x() / kTileSize)), 0, last),
        std::clamp(static_cast<int>(std::floor(pixel.y() / kTileSize)), 0, last)};
}

double WebMercator::metresPerPixel(double latitude, double zoom)
{
    const double circumference = 2 * kPi * kEarthRadiusMetres;
    return circumference * std::cos(radians(std::clamp(latitude, -kMaxLatitude, kMaxLatitude))) / worldSize(zoom);
}

double WebMercator::pixelsForMetres(double metres, double latitude, double zoom)
{
    return metres / metresPerPixel(latitude, zoom);
}

} // namespace platform
