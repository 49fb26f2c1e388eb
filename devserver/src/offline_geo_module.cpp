// Offline stand-ins for the public map services, so the demo and the tests need no internet: a reverse geocoder
// that names the nearest of a few known places, and plain generated map tiles.

#include "module.h"
#include "request_context.h"
#include "router.h"
#include "tile_png.h"

#include <httplib.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace devserver {

namespace {

struct Place
{
    double latitude;
    double longitude;
    const char *displayName;
};

constexpr Place kPlaces[] = {
    {33.3152, 44.3661, "شارع الرشيد، الرصافة، بغداد، العراق"},
    {33.3128, 44.4009, "ساحة التحرير، الباب الشرقي، بغداد، العراق"},
    {33.3036, 44.3475, "المنطقة الخضراء، الكرخ، بغداد، العراق"},
    {33.3197, 44.3118, "حي المنصور، الكرخ، بغداد، العراق"},
    {33.2719, 44.3919, "الجادرية، الكرادة، بغداد، العراق"},
    {33.3730, 44.3452, "الكاظمية، بغداد، العراق"},
    {33.3350, 44.4306, "مدينة الصدر، بغداد، العراق"},
    {36.1911, 44.0092, "قلعة أربيل، أربيل، إقليم كوردستان، العراق"},
    {30.5085, 47.7804, "كورنيش شط العرب، البصرة، العراق"},
};

double distanceMeters(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double kEarthRadius = 6371000.0;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double dLat = (lat2 - lat1) * kRad;
    const double dLon = (lon2 - lon1) * kRad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2 * kEarthRadius * std::asin(std::sqrt(std::min(1.0, a)));
}

std::optional<double> coordinate(const RequestContext &ctx, const char *key, double limit)
{
    const auto text = ctx.query(key);
    if (!text || text->empty())
        return std::nullopt;
    char *end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    if (end != text->c_str() + text->size() || !std::isfinite(value) || std::fabs(value) > limit)
        return std::nullopt;
    return value;
}

void reverse(RequestContext &ctx)
{
    const auto lat = coordinate(ctx, "lat", 90);
    const auto lon = coordinate(ctx, "lon", 180);
    if (!lat || !lon) {
        // The service's own error form: an object without "display_name".
        ctx.send({{"error", "Unable to geocode"}}, 400);
        return;
    }
    const Place *nearest = &kPlaces[0];
    for (const Place &place : kPlaces) {
        if (distanceMeters(*lat, *lon, place.latitude, place.longitude)
            < distanceMeters(*lat, *lon, nearest->latitude, nearest->longitude))
            nearest = &place;
    }
    ctx.send({{"lat", std::to_string(nearest->latitude)}, {"lon", std::to_string(nearest->longitude)},
        {"display_name", nearest->displayName}});
}

void tile(RequestContext &ctx)
{
    const int z = std::atoi(ctx.param(1).c_str());
    const long long x = std::atoll(ctx.param(2).c_str());
    const long long y = std::atoll(ctx.param(3).c_str());
    const long long side = 1LL << std::min(z, 30);
    if (z < 0 || z > 19 || x < 0 || y < 0 || x >= side || y >= side) {
        ctx.send({{"detail", "Not Found"}}, 404);
        return;
    }
    ctx.response.set_header("Cache-Control", "max-age=86400");
    ctx.response.set_content(tilePng(z, static_cast<int>(x), static_cast<int>(y)), "image/png");
}

} // namespace

Module offlineGeoModule()
{
    Module module;
    module.name = "offline_geo";
    module.routes = [](Router &router) {
        router.get(R"(/reverse)", reverse, Router::Access::Public);
        router.get(R"(/tiles/(\d{1,2})/(\d{1,9})/(\d{1,9})\.png)", tile, Router::Access::Public);
    };
    return module;
}

} // namespace devserver
