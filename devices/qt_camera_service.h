#pragma once

#include "platform/camera_service.h"

namespace platform {

// The cameras through Qt Multimedia. Qt 6.4 has no permission facility: the camera counts as granted, and a
// refusal by the system shows as a camera error when it opens.
class QtCameraService final : public CameraService
{
public:
    [[nodiscard]] bool hasPermission() const override { return true; }
    QCoro::Task<bool> requestPermission() override;
    bool openPermissionSettings() override { return false; }
    [[nodiscard]] QList<CameraDevice> cameras() const override;
    QCoro::Task<std::unique_ptr<CameraSession>> open(CameraDevice device, CameraResolution resolution) override;
};

} // namespace platform
