/*
 * Finds a position for an attendance record from three sources: a stored fix, a new reading and a
 * fix kept in process memory. The full path settles permissions and the location service before it
 * reads, while the fast path goes straight to the stored fix. Both write what they find to memory,
 * where the fast path and the quick-start peek can pick it up as a last resort. The submit path
 * builds on the fast one.
 */
#include "service_layer/attendance_gps.h"

#include "platform/location_service.h"
#include "platform/monotonic_clock.h"
#include "platform/plugin_registry.h"
#include "service_layer/location_cached_helper.h"

#include <QtGlobal>

#include <exception>

namespace corvantile {

namespace {

constexpr std::chrono::milliseconds kFreshFor {120'000};

struct MemoryFix
{
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<std::chrono::milliseconds> writtenAt;
};

MemoryFix &memoryFix()
{
    static MemoryFix fix;
    return fix;
}

GpsPair pairOf(const CachedLocation &location)
{
    return {location.lat, location.lng};
}

// Writing to memory also restarts the 120 s, so a stored fix used now counts as fresh from this
// moment, whatever its own age.
GpsPair keep(const CachedLocation &location)
{
    _writeAttendanceGpsCache(location.lat, location.lng);
    return pairOf(location);
}

} // namespace

void _writeAttendanceGpsCache(double lat, double lng)
{
    memoryFix() = {lat, lng, platform::MonotonicClock::now()};
}

bool attendanceGpsCacheIsFresh()
{
    const MemoryFix &fix = memoryFix();
    if (!fix.lat || !fix.lng || !fix.writtenAt)
        return false;
    // A fix exactly 120 s old still counts. The monotonic clock keeps a change of the system time
    // from ageing or renewing it.
    return platform::MonotonicClock::now() - *fix.writtenAt <= kFreshFor;
}

GpsPair readAttendanceGpsCache()
{
    if (!attendanceGpsCacheIsFresh())
        return {};
    return {memoryFix().lat, memoryFix().lng};
}

void resetAttendanceGpsCacheForTesting()
{
    memoryFix() = {};
}

QCoro::Task<GpsPair> tryGetGpsForAttendance()
{
    try {
        // Read before the permission dialogs, which may stay open for long, and used only if the
        // new reading gives nothing.
        const std::optional<CachedLocation> stored = LocationCachedHelper::readCachedForAttendance();
        const auto service = platform::PluginRegistry::instance().require<platform::LocationService>();
        using platform::AppPermission;
        using platform::AppPermissionStatus;
        AppPermissionStatus app = co_await service->appPermissionStatus(AppPermission::Location);
        // Only Denied leads to a request; any other status except Granted ends the attempt with an
        // empty pair, even when a stored fix exists.
        if (app == AppPermissionStatus::Denied)
            app = co_await service->requestAppPermission(AppPermission::Location);
        if (app != AppPermissionStatus::Granted)
            co_return GpsPair {};

        // The location service has a permission state of its own, so it is checked in addition to
        // the application's permission.
        const platform::LocationPermission facility = service->permission();
        if (facility == platform::LocationPermission::Denied) {
            if (co_await service->requestPermission() != platform::LocationPermission::Granted)
                co_return GpsPair {};
        } else if (facility != platform::LocationPermission::Granted) {
            co_return GpsPair {};
        }

        if (!service->isServiceEnabled() && !co_await service->requestService())
            co_return GpsPair {};

        if (const std::optional<CachedLocation> fix = co_await LocationCachedHelper::getFastThenFresh())
            co_return keep(*fix);
        if (stored)
            co_return keep(*stored);
        co_return GpsPair {};
    } catch (const std::exception &error) {
        qWarning("full position fix failed: %s", error.what());
        co_return GpsPair {};
    }
}

QCoro::Task<GpsPair> tryGetGpsForAttendanceFast()
{
    // No permission is checked on this path; a stored fix is returned without any dialog.
    if (const std::optional<CachedLocation> stored = LocationCachedHelper::readCachedForAttendance())
        co_return keep(*stored);
    if (const std::optional<CachedLocation> fix = co_await LocationCachedHelper::getFastThenFresh())
        co_return keep(*fix);
    co_return readAttendanceGpsCache();
}

GpsPair peekAttendanceGpsForQuickStart(std::optional<double> lat, std::optional<double> lng)
{
    if (lat && lng)
        return {lat, lng};
    // Unlike the fast path, this does not write to memory, so peeking never extends a fix's
    // freshness.
    if (const std::optional<CachedLocation> stored = LocationCachedHelper::readCachedForAttendance())
        return pairOf(*stored);
    return readAttendanceGpsCache();
}

QCoro::Task<GpsPair> resolveGpsForAttendanceSubmit(std::optional<double> lat, std::optional<double> lng)
{
    // A position found here wins over the caller's pair, the reverse of the peek above. An
    // exception from the reading leaves this function before the caller's pair is considered.
    const GpsPair quick = co_await tryGetGpsForAttendanceFast();
    if (quick.isComplete())
        co_return quick;
    if (lat && lng)
        co_return GpsPair {lat, lng};
    co_return GpsPair {};
}

} // namespace corvantile
