#pragma once

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// A position for attendance; complete when both members are present.
struct GpsPair
{
    std::optional<double> lat;
    std::optional<double> lng;

    [[nodiscard]] bool isComplete() const { return lat && lng; }
    friend bool operator==(const GpsPair &, const GpsPair &) = default;
};

// The full fix: asks for the permissions and the service, then reads; any failure gives an empty pair.
[[nodiscard]] QCoro::Task<GpsPair> tryGetGpsForAttendance();
// The quick fix: a recent stored fix at once, else a reading (its errors reach the caller), else the fresh
// in-memory fix, else an empty pair.
[[nodiscard]] QCoro::Task<GpsPair> tryGetGpsForAttendanceFast();
// No reading: the given pair when complete, else a recent stored fix, else the fresh in-memory fix.
[[nodiscard]] GpsPair peekAttendanceGpsForQuickStart(std::optional<double> lat, std::optional<double> lng);
// The quick fix when complete, else the given pair when complete, else an empty pair.
[[nodiscard]] QCoro::Task<GpsPair> resolveGpsForAttendanceSubmit(std::optional<double> lat, std::optional<double> lng);

// The process-wide in-memory fix, fresh for 120 s on the monotonic clock.
void _writeAttendanceGpsCache(double lat, double lng);
[[nodiscard]] GpsPair readAttendanceGpsCache();
[[nodiscard]] bool attendanceGpsCacheIsFresh();
// Forgets the in-memory fix (tests).
void resetAttendanceGpsCacheForTesting();

} // namespace corvantile
