#pragma once

#include <QString>

namespace corvantile {

inline constexpr double kGeofenceMinRadiusMeters = 5;
inline constexpr double kGeofenceMaxRadiusMeters = 500;
inline constexpr double kGeofenceRadiusStep = 5;

// A geofence radius on the 5 m grid within 5..500: clamped, then the nearest multiple of 5 (halves away from zero).
[[nodiscard]] double sanitizeGeofenceRadius(double radiusMeters);

// "33.31520, 44.36610": both coordinates with exactly five decimals.
[[nodiscard]] QString coordinatesText(double latitude, double longitude);

} // namespace corvantile
