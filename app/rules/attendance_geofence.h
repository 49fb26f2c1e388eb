#pragma once

namespace corvantile {

// Great-circle distance in metres on a sphere of radius 6,371 km.
[[nodiscard]] double haversineDistanceMeters(double lat1, double lng1, double lat2, double lng2);
// A radius of 0 or less sets no limit; a point on the circle is inside; a NaN radius or distance is outside.
[[nodiscard]] bool isGpsWithinBranchRadius(
    double centerLat, double centerLng, double radiusMeters, double lat, double lng);

} // namespace corvantile
