/*
 * Lists the video inputs Qt reports and opens one as a running session. A device travels between
 * the two calls as its id, so opening looks it up again in the current list and fails with a
 * CameraError if it has gone.
 */
#include "devices/qt_camera_service.h"

#include "devices/qt_camera_session.h"
#include "platform/camera_error.h"

#include <QMediaDevices>

namespace platform {

QCoro::Task<bool> QtCameraService::requestPermission()
{
    co_return true;
}

QList<CameraDevice> QtCameraService::cameras() const
{
    QList<CameraDevice> devices;
    for (const QCameraDevice &device : QMediaDevices::videoInputs()) {
        // A camera that reports neither face counts as external.
        CameraLens lens = CameraLens::External;
        if (device.position() == QCameraDevice::FrontFace)
            lens = CameraLens::Front;
        else if (device.position() == QCameraDevice::BackFace)
            lens = CameraLens::Back;
        devices.append(CameraDevice {QString::fromLatin1(device.id()), device.description(), lens});
    }
    return devices;
}

QCoro::Task<std::unique_ptr<CameraSession>> QtCameraService::open(CameraDevice device, CameraResolution resolution)
{
    QCameraDevice chosen;
    for (const QCameraDevice &candidate : QMediaDevices::videoInputs()) {
        if (QString::fromLatin1(candidate.id()) == device.id) {
            chosen = candidate;
            break;
        }
    }
    if (chosen.isNull())
        throw CameraError(CameraError::Kind::NoCamera, "the camera is no longer connected");
    auto session = std::make_unique<QtCameraSession>(chosen, resolution);
    // If starting throws, the unique_ptr destroys the session; the caller only gets one that has
    // started.
    co_await session->start();
    co_return std::unique_ptr<CameraSession>(std::move(session));
}

} // namespace platform
