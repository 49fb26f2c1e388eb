#include "support/fake_location_service.h"

#include "platform/clock.h"

namespace testsupport {

void FakeLocationService::setPosition(double latitude, double longitude)
{
    platform::PositionFix fix;
    fix.latitude = latitude;
    fix.longitude = longitude;
    fix.accuracyMeters = 5.0;
    fix.timestamp = platform::Clock::nowUtc();
    _reading = fix;
}

QCoro::Task<platform::LocationPermission> FakeLocationService::requestPermission()
{
    ++_permissionRequests;
    if (_afterRequest)
        _permission = *_afterRequest;
    co_return _permission;
}

QCoro::Task<platform::PositionFix> FakeLocationService::currentPosition(platform::PositionRequest request)
{
    _positionRequests.append(request);
    if (!_enabled)
        throw platform::LocationError(platform::LocationError::Kind::ServiceDisabled, "location service is off");
    if (_permission != platform::LocationPermission::Granted)
        throw platform::LocationError(platform::LocationError::Kind::PermissionDenied, "location permission refused");
    if (const auto *kind = std::get_if<platform::LocationError::Kind>(&_reading))
        throw platform::LocationError(*kind, "fake position reading failed");
    co_return std::get<platform::PositionFix>(_reading);
}

} // namespace testsupport
