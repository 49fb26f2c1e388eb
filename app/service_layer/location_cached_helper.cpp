/*
 * Obtains the device position and keeps the last good one in the key-value box as a fallback.
 * getFastThenFresh() first reads the stored fix, then passes the permission and service checks,
 * tries for a new fix and saves it; a refusal or a failed reading along the way returns the stored
 * one. The three stored keys are the only shared state and belong together: two coordinates and
 * the time stamp that decides whether attendance may use them.
 */
#include "service_layer/location_cached_helper.h"

#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "platform/location_service.h"
#include "platform/plugin_registry.h"

#include <QLocale>

#include <array>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QString kLatKey = u"last_location_lat"_s;
const QString kLngKey = u"last_location_lng"_s;
const QString kUpdatedAtKey = u"last_location_updated_at_ms"_s;

// A stored value read as text and then as a decimal number, so that "33.3" reads as well as 33.3.
std::optional<double> storedNumber(const QString &key)
{
    const auto value = platform::KeyValueStore::defaultBox().getJson(key);
    if (!value || value->is_null())
        return std::nullopt;
    // Non-text values are turned into their JSON text, so 33.3 becomes "33.3", while true becomes
    // "true" and fails the number test below. The C locale fixes the dot as decimal separator
    // whatever the user's language.
    const QString text = value->is_string() ? QString::fromStdString(value->get<std::string>())
                                            : QString::fromStdString(value->dump());
    bool ok = false;
    const double number = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return number;
}

QCoro::Task<std::optional<platform::PositionFix>> readInThreeTries(platform::LocationService &service)
{
    using namespace std::chrono_literals;
    using platform::LocationAccuracy;
    // The time limits add up, so a caller may wait about 5 + 8 + 14 = 27 s before hearing that
    // there is no fix.
    const std::array<platform::PositionRequest, 3> tries {{
        {.accuracy = LocationAccuracy::Low, .timeout = 5000ms, .interval = 3000ms, .distanceFilterMeters = 20},
        {.accuracy = LocationAccuracy::Balanced, .timeout = 8000ms, .interval = 3000ms, .distanceFilterMeters = 20},
        {.accuracy = LocationAccuracy::High, .timeout = 14000ms, .interval = 10000ms, .distanceFilterMeters = 5},
    }};
    for (const platform::PositionRequest &request : tries) {
        try {
            // The await must stay inside the try block for a failure to reach the handler. The
            // first success ends the loop, and exceptions other than LocationError leave it.
            co_return co_await service.currentPosition(request);
        } catch (const platform::LocationError &) {
            // a failed or timed-out try moves on to the next
        }
    }
    co_return std::nullopt;
}

} // namespace

QCoro::Task<std::optional<CachedLocation>> LocationCachedHelper::getFastThenFresh()
{
    // The age is judged here, once. A fix that is 110 s old now is still the fallback after the
    // prompts and tries below have taken their time.
    const std::optional<CachedLocation> stored = readCachedForAttendance();
    const auto service = platform::PluginRegistry::instance().require<platform::LocationService>();

    using platform::AppPermission;
    using platform::AppPermissionStatus;
    AppPermissionStatus app = co_await service->appPermissionStatus(AppPermission::LocationWhenInUse);
    // The user is asked only from the Denied state; any other state short of Granted goes straight
    // to the stored fix.
    if (app == AppPermissionStatus::Denied)
        app = co_await service->requestAppPermission(AppPermission::LocationWhenInUse);
    if (app != AppPermissionStatus::Granted)
        co_return stored;

    // A second permission, held by the location service itself, is checked after the app's own.
    // Both must be granted.
    platform::LocationPermission facility = service->permission();
    if (facility == platform::LocationPermission::Denied)
        facility = co_await service->requestPermission();
    if (facility != platform::LocationPermission::Granted)
        co_return stored;

    // Short-circuit order matters: the request to switch the service on is made only when it is
    // off.
    if (!service->isServiceEnabled() && !co_await service->requestService())
        co_return stored;

    const std::optional<platform::PositionFix> fix = co_await readInThreeTries(*service);
    // A fix may lack a coordinate, and a half-filled one must not overwrite the stored pair.
    if (!fix || !fix->latitude || !fix->longitude)
        co_return stored;
    co_await saveCached(*fix->latitude, *fix->longitude);
    co_return CachedLocation {*fix->latitude, *fix->longitude};
}

QCoro::Task<> LocationCachedHelper::saveCached(double lat, double lng)
{
    platform::KeyValueStore &box = platform::KeyValueStore::defaultBox();
    box.putDouble(kLatKey, lat);
    box.putDouble(kLngKey, lng);
    // The stamp is written with every save, since readCachedForAttendance() judges the coordinates
    // by it alone.
    box.putInt(kUpdatedAtKey, platform::Clock::nowMsSinceEpoch());
    // Makes this function a coroutine; with no co_await in the body, it would not compile as one
    // without this line.
    co_return;
}

std::optional<CachedLocation> LocationCachedHelper::readCached()
{
    const auto lat = storedNumber(kLatKey);
    const auto lng = storedNumber(kLngKey);
    if (!lat || !lng)
        return std::nullopt;
    return CachedLocation {*lat, *lng};
}

std::optional<CachedLocation> LocationCachedHelper::readCachedForAttendance()
{
    const auto updatedAt = storedNumber(kUpdatedAtKey);
    if (!updatedAt)
        return std::nullopt;
    const double age = double(platform::Clock::nowMsSinceEpoch()) - *updatedAt;
    // Written as a negation so that a NaN age is refused as well. An age of 120000 ms passes and
    // 120001 does not; a negative age, as after the clock was set back, is refused.
    if (!(age >= 0 && age <= double(attendanceMaxAgeMs)))
        return std::nullopt;
    return readCached();
}

} // namespace corvantile
