/*
 * Passes position calls on to a service made at the first call by the factory given to the
 * constructor. Without the library, permission questions are answered as granted while the service
 * reports itself off, so the absence appears as a disabled service and not as a refusal.
 */
#include "platform/lazy_location_service.h"

#include "platform/device_library.h"

namespace platform {

// An empty function selects the default factory. _make is therefore never empty, and _service()
// can call it unchecked.
LazyLocationService::LazyLocationService(Make make)
    : _make(make ? std::move(make) : Make([](const DeviceFactories &factories) { return factories.location(); }))
{ }

LocationService *LazyLocationService::_service() const
{
    if (!_tried) {
        // Marked before the attempt, so neither a missing library nor a factory that returns null
        // is tried again. The members are mutable because const queries such as permission() may
        // be the first call.
        _tried = true;
        if (const DeviceFactories *factories = deviceFactories())
            _loaded = _make(*factories);
    }
    return _loaded.get();
}

// The desktop has no permission prompt: without the library only the service itself is missing.
QCoro::Task<AppPermissionStatus> LazyLocationService::appPermissionStatus(AppPermission which)
{
    LocationService *service = _service();
    if (!service)
        co_return AppPermissionStatus::Granted;
    co_return co_await service->appPermissionStatus(which);
}

QCoro::Task<AppPermissionStatus> LazyLocationService::requestAppPermission(AppPermission which)
{
    LocationService *service = _service();
    if (!service)
        co_return AppPermissionStatus::Granted;
    co_return co_await service->requestAppPermission(which);
}

bool LazyLocationService::isServiceEnabled() const
{
    LocationService *service = _service();
    return service && service->isServiceEnabled();
}

QCoro::Task<bool> LazyLocationService::requestService()
{
    LocationService *service = _service();
    // Nothing can be turned on without the library, which agrees with isServiceEnabled().
    if (!service)
        co_return false;
    co_return co_await service->requestService();
}

LocationPermission LazyLocationService::permission() const
{
    LocationService *service = _service();
    return service ? service->permission() : LocationPermission::Granted;
}

QCoro::Task<LocationPermission> LazyLocationService::requestPermission()
{
    LocationService *service = _service();
    if (!service)
        co_return LocationPermission::Granted;
    co_return co_await service->requestPermission();
}

QCoro::Task<PositionFix> LazyLocationService::currentPosition(PositionRequest request)
{
    LocationService *service = _service();
    // The same state that isServiceEnabled() reports as false, here as an error that reaches the
    // awaiting caller.
    if (!service)
        throw LocationError(LocationError::Kind::ServiceDisabled, "the position library is not there");
    co_return co_await service->currentPosition(request);
}

} // namespace platform
