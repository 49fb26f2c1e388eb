#pragma once

#include "platform/camera_session.h"

namespace testsupport {

class FakeCameraService;

// A camera session of FakeCameraService: captures answer what the service is set to at that moment.
class FakeCameraSession final : public platform::CameraSession
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FakeCameraSession)

public:
    explicit FakeCameraSession(const FakeCameraService &service);

    // Sends one preview frame, as a running camera would.
    void showFrame(const QImage &frame) { Q_EMIT previewFrame(frame); }
    QCoro::Task<QImage> captureStill() override;

private:
    const FakeCameraService *_service = nullptr;
};

} // namespace testsupport
