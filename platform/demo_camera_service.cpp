/*
 * Offers a single made-up camera as long as there are pictures to show, and opens sessions that
 * play them.
 */
#include "platform/demo_camera_service.h"

#include "platform/camera_error.h"
#include "platform/demo_camera_session.h"

using namespace Qt::StringLiterals;

namespace platform {

namespace {

const QString kDeviceId = u"demo-camera"_s;

} // namespace

DemoCameraService::DemoCameraService(QList<QImage> frames)
    : _frames(std::move(frames))
{ }

QCoro::Task<bool> DemoCameraService::requestPermission()
{
    co_return true;
}

QList<CameraDevice> DemoCameraService::cameras() const
{
    // Without pictures there is no camera, so hasCamera() is false as well.
    if (_frames.isEmpty())
        return {};
    return {CameraDevice {kDeviceId, u"Demo camera"_s, CameraLens::Front}};
}

QCoro::Task<std::unique_ptr<CameraSession>> DemoCameraService::open(CameraDevice device, CameraResolution)
{
    // Checked again here because a session reads its first picture without testing for an empty
    // list. The exception reaches the caller when it awaits the task.
    if (device.id != kDeviceId || _frames.isEmpty())
        throw CameraError(CameraError::Kind::NoCamera, "the demo camera has no such device");
    co_return std::make_unique<DemoCameraSession>(_frames);
}

} // namespace platform
