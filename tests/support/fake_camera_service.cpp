#include "support/fake_camera_service.h"

#include "support/fake_camera_session.h"

namespace testsupport {

QCoro::Task<std::unique_ptr<platform::CameraSession>> FakeCameraService::open(platform::CameraResolution resolution)
{
    ++_opens;
    _lastResolution = resolution;
    if (!_hasCamera)
        throw platform::CameraError(platform::CameraError::Kind::NoCamera, "no camera was found on this computer");
    if (_openError)
        throw platform::CameraError(*_openError, "fake camera failed to open");
    co_return std::make_unique<FakeCameraSession>(*this);
}

} // namespace testsupport
