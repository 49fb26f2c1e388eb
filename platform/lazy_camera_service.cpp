/*
 * Passes camera calls on to a service that the device library makes at the first call. Each method
 * fetches it through _service() and has its own answer for when there is none.
 */
#include "platform/lazy_camera_service.h"

#include "platform/camera_error.h"
#include "platform/camera_session.h"
#include "platform/device_library.h"

namespace platform {

CameraService *LazyCameraService::_service() const
{
    if (!_tried) {
        // Set before the attempt, so a missing library is looked for once and the answer stays
        // null afterwards.
        _tried = true;
        if (const DeviceFactories *factories = deviceFactories())
            _loaded = factories->camera();
    }
    return _loaded.get();
}

bool LazyCameraService::hasPermission() const
{
    CameraService *service = _service();
    // No library counts as permitted, so its absence shows up as an empty camera list or NoCamera,
    // not as a refusal.
    return !service || service->hasPermission();
}

QCoro::Task<bool> LazyCameraService::requestPermission()
{
    CameraService *service = _service();
    if (!service)
        co_return true;
    co_return co_await service->requestPermission();
}

bool LazyCameraService::openPermissionSettings()
{
    CameraService *service = _service();
    return service && service->openPermissionSettings();
}

QList<CameraDevice> LazyCameraService::cameras() const
{
    CameraService *service = _service();
    return service ? service->cameras() : QList<CameraDevice> {};
}

QCoro::Task<std::unique_ptr<CameraSession>> LazyCameraService::open(CameraDevice device, CameraResolution resolution)
{
    CameraService *service = _service();
    if (!service)
        throw CameraError(CameraError::Kind::NoCamera, "the camera library is not there");
    co_return co_await service->open(std::move(device), resolution);
}

} // namespace platform
