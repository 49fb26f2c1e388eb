/*
 * Brings a radius onto its permitted grid and writes a coordinate pair as text.
 */
#include "rules/geofence_radius.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

double sanitizeGeofenceRadius(double radiusMeters)
{
    // Clamping would let NaN through, since comparisons with it are false.
    if (std::isnan(radiusMeters))
        radiusMeters = kGeofenceMinRadiusMeters;
    const double clamped = std::clamp(radiusMeters, kGeofenceMinRadiusMeters, kGeofenceMaxRadiusMeters);
    // Both limits are multiples of the step, so rounding cannot leave the range.
    return std::round(clamped / kGeofenceRadiusStep) * kGeofenceRadiusStep;
}

QString coordinatesText(double latitude, double longitude)
{
    return QString::number(latitude, 'f', 5) + u", "_s + QString::number(longitude, 'f', 5);
}

} // namespace corvantile
