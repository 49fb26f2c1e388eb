#pragma once

#include "platform/camera_service.h"

namespace platform {

// The camera through Qt Multimedia: the front camera when there is one, else the system's default.
class QtCameraService final : public CameraService
{
public:
    [[nodiscard]] bool hasCamera() const override;
    QCoro::Task<std::unique_ptr<CameraSession>> open(CameraResolution resolution) override;
};

} // namespace platform
