#pragma once

#include "platform/camera_service.h"
#include "platform/camera_session.h"

#include <QCameraDevice>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QVideoSink;

namespace platform {

// One open Qt Multimedia camera with a video sink for the preview and an image capture for stills.
class QtCameraSession final : public CameraSession
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(QtCameraSession)

public:
    QtCameraSession(const QCameraDevice &device, CameraResolution resolution);
    ~QtCameraSession() override;

    // Starts the camera and waits until it runs; throws CameraError.
    QCoro::Task<> start();
    QCoro::Task<QImage> captureStill() override;

private:
    QCamera *_camera = nullptr;
    QMediaCaptureSession *_session = nullptr;
    QImageCapture *_imageCapture = nullptr;
    QVideoSink *_sink = nullptr;
};

} // namespace platform
