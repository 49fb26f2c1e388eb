#pragma once

#include "platform/camera_service.h"

namespace platform {

// The device library's camera service, made on first use. Without the library the computer has no camera.
class LazyCameraService final : public CameraService
{
public:
    [[nodiscard]] bool hasPermission() const override;
    QCoro::Task<bool> requestPermission() override;
    bool openPermissionSettings() override;
    [[nodiscard]] QList<CameraDevice> cameras() const override;
    QCoro::Task<std::unique_ptr<CameraSession>> open(CameraDevice device, CameraResolution resolution) override;

    // Whether the device library's service has been made (the library is loaded then).
    [[nodiscard]] bool isLoaded() const { return _loaded != nullptr; }

private:
    [[nodiscard]] CameraService *_service() const;

    mutable std::unique_ptr<CameraService> _loaded;
    mutable bool _tried = false;
};

} // namespace platform
