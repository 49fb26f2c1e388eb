/*
 * Answers still captures through a pointer to a service it does not own.
 */
#include "support/fake_camera_session.h"

#include "platform/camera_error.h"
#include "support/fake_camera_service.h"

namespace testsupport {

FakeCameraSession::FakeCameraSession(const FakeCameraService &service)
    : _service(&service)
{ }

QCoro::Task<QImage> FakeCameraSession::captureStill()
{
    // A set error wins over a set picture; with neither, the result is a null image.
    if (_service->_captureError)
        throw platform::CameraError(*_service->_captureError, "fake capture failed");
    co_return _service->_picture;
}

} // namespace testsupport

#include "moc_fake_camera_session.cpp"
