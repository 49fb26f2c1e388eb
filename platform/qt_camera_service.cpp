/*
 * Lists the machine's video inputs through Qt Multimedia, chooses one and returns a session on it
 * that has already been started.
 */
#include "platform/qt_camera_service.h"

#include "platform/camera_error.h"
#include "platform/qt_camera_session.h"

#include <QMediaDevices>

namespace platform {

bool QtCameraService::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

QCoro::Task<std::unique_ptr<CameraSession>> QtCameraService::open(CameraResolution resolution)
{
    const QList<QCameraDevice> devices = QMediaDevices::videoInputs();
    if (devices.isEmpty())
        throw CameraError(CameraError::Kind::NoCamera, "no camera was found on this computer");
    QCameraDevice chosen = QMediaDevices::defaultVideoInput();
    // The first front-facing device replaces the system default; with none, the default stays.
    for (const QCameraDevice &device : devices) {
        if (device.position() == QCameraDevice::FrontFace) {
            chosen = device;
            break;
        }
    }
    if (chosen.isNull())
        chosen = devices.first();
    auto session = std::make_unique<QtCameraSession>(chosen, resolution);
    // If starting throws, the exception reaches the awaiting caller and the session is destroyed
    // with this frame.
    co_await session->start();
    co_return std::unique_ptr<CameraSession>(std::move(session));
}

} // namespace platform
