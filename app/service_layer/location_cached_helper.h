#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

struct CachedLocation
{
    double lat = 0;
    double lng = 0;
};

// Position fixes from the platform's location service, and the last good one kept in the default key-value box
// ("last_location_lat", "last_location_lng", "last_location_updated_at_ms"; never removed).
class LocationCachedHelper final
{
public:
    LocationCachedHelper() = delete;

    // Attendance counts a stored fix only this long after its time stamp.
    static constexpr qint64 attendanceMaxAgeMs = 120'000;

    // A new fix in up to three tries of rising accuracy (5, 8 and 14 s), stored when complete; otherwise the stored
    // fix when it is at most attendanceMaxAgeMs old, or nothing. A failing permission or service query throws.
    [[nodiscard]] static QCoro::Task<std::optional<CachedLocation>> getFastThenFresh();
    static QCoro::Task<> saveCached(double lat, double lng);
    // The stored fix however old it is (the branch map picker's reading).
    [[nodiscard]] static std::optional<CachedLocation> readCached();
    // The stored fix while its time stamp is at most attendanceMaxAgeMs old and not in the future.
    [[nodiscard]] static std::optional<CachedLocation> readCachedForAttendance();
};

} // namespace corvantile
