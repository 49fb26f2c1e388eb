// Offline stand-ins for the public map services, so the demo and the tests need no internet: a reverse geocoder
// that names the nearest of a few known places, a place search over their names, and plain generated map tiles.

#include "module.h"
#include "request_context.h"
#include "router.h"
#include "tile_png.h"

#include <httplib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace devserver {

namespace {

// Coordinates are in degrees. latinName must not be null, because search builds a string from it
// without a check.
struct Place
{
    double latitude;
    double longitude;
    const char *displayName; // null: the search answers the place without "display_name"
    const char *latinName;
};

// The order matters: the first entry is the starting candidate of reverse and must have a
// displayName, and search answers matches in table order.
constexpr Place kPlaces[] = {
    {33.3152, 44.3661, "شارع الرشيد، الرصافة، بغداد، العراق", "Al-Rasheed Street, Rusafa, Baghdad, Iraq"},
    {33.3128, 44.4009, "ساحة التحرير، الباب الشرقي، بغداد، العراق", "Tahrir Square, Bab al-Sharqi, Baghdad, Iraq"},
    {33.3036, 44.3475, "المنطقة الخضراء، الكرخ، بغداد، العراق", "Green Zone, Karkh, Baghdad, Iraq"},
    {33.3197, 44.3118, "حي المنصور، الكرخ، بغداد، العراق", "Al-Mansour, Karkh, Baghdad, Iraq"},
    {33.2719, 44.3919, "الجادرية، الكرادة، بغداد، العراق", "Al-Jadriya, Karrada, Baghdad, Iraq"},
    {33.3730, 44.3452, "الكاظمية، بغداد، العراق", "Kadhimiya, Baghdad, Iraq"},
    {33.3350, 44.4306, "مدينة الصدر، بغداد، العراق", "Sadr City, Baghdad, Iraq"},
    {33.3406, 44.4008, "ساحة الأندلس، الوزيرية، بغداد، العراق", "Andalus Square, Waziriya, Baghdad, Iraq"},
    {33.2528, 44.3589, "حي الدورة، بغداد، العراق", "Dora, Baghdad, Iraq"},
    {32.4637, 44.4196, "مركز الحلة، بابل، العراق", "Hillah centre, Babylon, Iraq"},
    {32.5425, 44.4213, "آثار بابل، الحلة، بابل، العراق", "Babylon ruins, Hillah, Babylon, Iraq"},
    {32.4800, 44.4350, nullptr, "Hillah riverside"},
    {36.1911, 44.0092, "قلعة أربيل، أربيل، إقليم كوردستان، العراق", "Erbil Citadel, Erbil, Kurdistan Region, Iraq"},
    {30.5085, 47.7804, "كورنيش شط العرب، البصرة، العراق", "Shatt al-Arab Corniche, Basra, Iraq"},
};

// ASCII letters folded to lower case; Arabic has no case.
std::string folded(std::string text)
{
    // Works byte by byte. The bytes of Arabic letters in UTF-8 lie above the ASCII range and pass
    // unchanged.
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c); });
    return text;
}

// Great-circle distance by the haversine formula, on a sphere. One degree of latitude along a
// meridian comes to about 111195 metres.
double distanceMeters(double lat1, double lon1, double lat2, double lon2)
{
    constexpr double kEarthRadius = 6371000.0;
    constexpr double kRad = 3.14159265358979323846 / 180.0;
    const double dLat = (lat2 - lat1) * kRad;
    const double dLon = (lon2 - lon1) * kRad;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
        + std::cos(lat1 * kRad) * std::cos(lat2 * kRad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    // Rounding can push a slightly above 1 for opposite points, where asin would give NaN; min
    // prevents that.
    return 2 * kEarthRadius * std::asin(std::sqrt(std::min(1.0, a)));
}

// Gives no value for a missing, empty, malformed or out-of-range parameter. The limit itself is
// allowed: lat=90 passes, 90.1 does not.
std::optional<double> coordinate(const RequestContext &ctx, const char *key, double limit)
{
    const auto text = ctx.query(key);
    if (!text || text->empty())
        return std::nullopt;
    char *end = nullptr;
    const double value = std::strtod(text->c_str(), &end);
    // The end pointer must reach the end of the text, so "33.3x" is refused. strtod also accepts
    // "nan" and "inf", hence the isfinite test.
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
    // Any valid point gets an answer, however far away it is. Nameless places are passed over, and
    // on equal distance the earlier entry stays.
    const Place *nearest = &kPlaces[0];
    for (const Place &place : kPlaces) {
        if (place.displayName
            && distanceMeters(*lat, *lon, place.latitude, place.longitude)
                < distanceMeters(*lat, *lon, nearest->latitude, nearest->longitude))
            nearest = &place;
    }
    // The coordinates are those of the place found, not of the request, as texts with six
    // decimals: 33.3152 becomes "33.315200".
    ctx.send({{"lat", std::to_string(nearest->latitude)}, {"lon", std::to_string(nearest->longitude)},
        {"display_name", nearest->displayName}});
}

// The public service's search: a list of {"lat", "lon", "display_name"} with the coordinates as texts.
void search(RequestContext &ctx)
{
    const std::string q = folded(ctx.query("q").value_or(""));
    const std::string limitText = ctx.query("limit").value_or("10");
    // Text that is no number parses as 0 and gives an empty list; "80" is cut to 50 and "-3"
    // raised to 0.
    const long limit = std::clamp(std::strtol(limitText.c_str(), nullptr, 10), 0L, 50L);
    Json answer = Json::array();
    for (const Place &place : kPlaces) {
        // Tested before a place is added, so a limit of 0 yields no rows. An empty q would
        // otherwise match every place.
        if (q.empty() || static_cast<long>(answer.size()) >= limit)
            break;
        // Either name may match, with both sides folded, so "BABYLON" finds "Babylon ruins". The
        // null test must come first, since a string cannot be built from a null pointer.
        const bool matches = (place.displayName && folded(place.displayName).find(q) != std::string::npos)
            || folded(place.latinName).find(q) != std::string::npos;
        if (!matches)
            continue;
        Json row = {{"lat", std::to_string(place.latitude)}, {"lon", std::to_string(place.longitude)}};
        if (place.displayName)
            row["display_name"] = place.displayName;
        answer.push_back(std::move(row));
    }
    ctx.send(answer);
}

void tile(RequestContext &ctx)
{
    // The route lets through at most two digits for z and nine for x and y, so these conversions
    // cannot overflow.
    const int z = std::atoi(ctx.param(1).c_str());
    const long long x = std::atoll(ctx.param(2).c_str());
    const long long y = std::atoll(ctx.param(3).c_str());
    // A zoom level has 2^z tiles per side: at z = 2, x and y run from 0 to 3. z can be as high as
    // 99 here, so min keeps the shift within the type until the range check below.
    const long long side = 1LL << std::min(z, 30);
    if (z < 0 || z > 19 || x < 0 || y < 0 || x >= side || y >= side) {
        ctx.send({{"detail", "Not Found"}}, 404);
        return;
    }
    ctx.response.set_header("Cache-Control", "max-age=86400");
    // The casts lose nothing: at z = 19 the largest index is 524287.
    ctx.response.set_content(tilePng(z, static_cast<int>(x), static_cast<int>(y)), "image/png");
}

} // namespace

Module offlineGeoModule()
{
    Module module;
    module.name = "offline_geo";
    // The dot before png is escaped so that it matches a literal dot, and the three groups become
    // param(1) to param(3) in tile.
    module.routes = [](Router &router) {
        router.get(R"(/reverse)", reverse, Router::Access::Public);
        router.get(R"(/search)", search, Router::Access::Public);
        router.get(R"(/tiles/(\d{1,2})/(\d{1,9})/(\d{1,9})\.png)", tile, Router::Access::Public);
    };
    return module;
}

} // namespace devserver
