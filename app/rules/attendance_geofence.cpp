/*
 * Tests whether a position lies within a radius of a centre by taking the haversine distance of
 * the two points, given in degrees, and comparing it in metres.
 */
#include "rules/attendance_geofence.h"

#include <cmath>
#include <numbers>

namespace corvantile {

double haversineDistanceMeters(double lat1, double lng1, double lat2, double lng2)
{
    constexpr double toRadians = std::numbers::pi / 180.0;
    const double phi1 = lat1 * toRadians;
    const double phi2 = lat2 * toRadians;
    const double halfDPhi = std::sin((phi2 - phi1) / 2);
    const double halfDLambda = std::sin((lng2 - lng1) * toRadians / 2);
    const double a = halfDPhi * halfDPhi + std::cos(phi1) * std::cos(phi2) * halfDLambda * halfDLambda;
    return 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a)) * 6'371'000.0;
}

bool isGpsWithinBranchRadius(double centerLat, double centerLng, double radiusMeters, double lat, double lng)
{
    // With no limit set the coordinates are not looked at, so even a NaN position passes here.
    if (!std::isnan(radiusMeters) && radiusMeters <= 0)
        return true;
    // The order of the two points does not matter: both differences are squared.
    const double distance = haversineDistanceMeters(lat, lng, centerLat, centerLng);
    return !std::isnan(distance) && !std::isnan(radiusMeters) && distance <= radiusMeters;
}

} // namespace corvantile
