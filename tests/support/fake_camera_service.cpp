/*
 * Plays a camera service whose devices, permission and failures the test sets beforehand. open()
 * records each attempt before any check, and on success hands out a session that keeps reading the
 * picture and capture error from this object, so the service must outlive its sessions.
 */
#include "support/fake_camera_service.h"

#include "support/fake_camera_session.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace testsupport {

FakeCameraService::FakeCameraService()
    : _cameras {frontCamera()}
{ }

platform::CameraDevice FakeCameraService::frontCamera()
{
    return {u"fake-front"_s, u"Front camera"_s, platform::CameraLens::Front};
}

platform::CameraDevice FakeCameraService::backCamera()
{
    return {u"fake-back"_s, u"Back camera"_s, platform::CameraLens::Back};
}

void FakeCameraService::setHasCamera(bool hasCamera)
{
    _cameras = hasCamera ? QList<platform::CameraDevice> {frontCamera()} : QList<platform::CameraDevice> {};
}

QCoro::Task<bool> FakeCameraService::requestPermission()
{
    ++_permissionRequests;
    // Without a prepared outcome, asking leaves the permission as it was.
    if (_afterRequest)
        _permission = *_afterRequest;
    co_return _permission;
}

QCoro::Task<std::unique_ptr<platform::CameraSession>> FakeCameraService::open(
    platform::CameraDevice device, platform::CameraResolution resolution)
{
    ++_opens;
    _lastResolution = resolution;
    _lastDevice = device;
    // Devices match by id alone. With the default list, opening backCamera() ends as NoCamera even
    // when an open error is set, since this check comes first.
    const bool known = std::any_of(_cameras.cbegin(), _cameras.cend(),
        [&device](const platform::CameraDevice &camera) { return camera.id == device.id; });
    if (!known)
        throw platform::CameraError(platform::CameraError::Kind::NoCamera, "no camera was found on this computer");
    if (_openError)
        throw platform::CameraError(*_openError, "fake camera failed to open");
    co_return std::make_unique<FakeCameraSession>(*this);
}

} // namespace testsupport
