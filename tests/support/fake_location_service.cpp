/*
 * Plays a location service from state the test sets. The request methods count themselves before
 * they can fail, so a failed request still shows in the counters, and then store the prepared
 * outcome, which later status calls see too. currentPosition() takes its own path: it checks
 * service and permission, picks a reading, then returns it, throws, or waits.
 */
#include "support/fake_location_service.h"

#include "platform/clock.h"
#include "platform/delay.h"

namespace testsupport {

void FakeLocationService::setPosition(double latitude, double longitude)
{
    platform::PositionFix fix;
    fix.latitude = latitude;
    fix.longitude = longitude;
    fix.accuracyMeters = 5.0;
    // Stamped once, here, so each use of this reading carries the same time, however much later it
    // is taken.
    fix.timestamp = platform::Clock::nowUtc();
    _reading = fix;
}

void FakeLocationService::setAppPermission(platform::AppPermission which, platform::AppPermissionStatus status)
{
    _appPermissions.insert(which, status);
}

void FakeLocationService::setAppPermissionAfterRequest(
    platform::AppPermission which, platform::AppPermissionStatus status)
{
    _appAfterRequest.insert(which, status);
}

// The two plain getters throw straight at their caller; from the coroutines the error arrives when
// the task is awaited.
void FakeLocationService::_throwIfFailing(Query query) const
{
    if (_failing.contains(query))
        throw platform::LocationError(platform::LocationError::Kind::Failed, "fake location query failed");
}

QCoro::Task<platform::AppPermissionStatus> FakeLocationService::appPermissionStatus(platform::AppPermission which)
{
    _throwIfFailing(Query::appPermissionStatus);
    // A permission the test never set counts as granted.
    co_return _appPermissions.value(which, platform::AppPermissionStatus::Granted);
}

QCoro::Task<platform::AppPermissionStatus> FakeLocationService::requestAppPermission(platform::AppPermission which)
{
    ++_appPermissionRequests;
    _throwIfFailing(Query::requestAppPermission);
    // The prepared outcome is not used up, so a repeated request applies it again.
    if (const auto after = _appAfterRequest.constFind(which); after != _appAfterRequest.cend())
        _appPermissions.insert(which, *after);
    co_return _appPermissions.value(which, platform::AppPermissionStatus::Granted);
}

bool FakeLocationService::isServiceEnabled() const
{
    _throwIfFailing(Query::serviceEnabled);
    return _enabled;
}

QCoro::Task<bool> FakeLocationService::requestService()
{
    ++_serviceRequests;
    _throwIfFailing(Query::requestService);
    if (_serviceAfterRequest)
        _enabled = *_serviceAfterRequest;
    co_return _enabled;
}

platform::LocationPermission FakeLocationService::permission() const
{
    _throwIfFailing(Query::permission);
    return _permission;
}

QCoro::Task<platform::LocationPermission> FakeLocationService::requestPermission()
{
    ++_permissionRequests;
    _throwIfFailing(Query::requestPermission);
    if (_afterRequest)
        _permission = *_afterRequest;
    co_return _permission;
}

QCoro::Task<platform::PositionFix> FakeLocationService::currentPosition(platform::PositionRequest request)
{
    // Recorded before the checks, so refused requests are in the list as well.
    _positionRequests.append(request);
    // The fields are read directly, not through isServiceEnabled() and permission(), so failures
    // set with failQuery() do not surface here.
    if (!_enabled)
        throw platform::LocationError(platform::LocationError::Kind::ServiceDisabled, "location service is off");
    if (_permission != platform::LocationPermission::Granted)
        throw platform::LocationError(platform::LocationError::Kind::PermissionDenied, "location permission refused");
    // Taken only after both checks, so a refused call uses up no queued reading. With two queued,
    // the third accepted call gets the standing reading.
    const Reading reading = _queued.isEmpty() ? _reading : _queued.takeFirst();
    if (std::holds_alternative<Silence>(reading)) {
        // False means the wait was cut short because _waits went away with this object, so no
        // member may be touched after it. Both outcomes are time-outs and differ only in their
        // message.
        if (!co_await platform::delay(_waits, request.timeout))
            throw platform::LocationError(platform::LocationError::Kind::Timeout, "fake location service closed");
        throw platform::LocationError(platform::LocationError::Kind::Timeout, "no fake position within the limit");
    }
    if (const auto *kind = std::get_if<platform::LocationError::Kind>(&reading))
        throw platform::LocationError(*kind, "fake position reading failed");
    // The two other alternatives have thrown by now, so the variant must hold a fix.
    co_return std::get<platform::PositionFix>(reading);
}

} // namespace testsupport
