#pragma once

#include "platform/camera_service.h"

#include <QImage>

namespace platform {

// One front camera that shows the given pictures in turn, for a demo on a computer without a camera.
class DemoCameraService final : public CameraService
{
public:
    explicit DemoCameraService(QList<QImage> frames);

    [[nodiscard]] bool hasPermission() const override { return true; }
    QCoro::Task<bool> requestPermission() override;
    bool openPermissionSettings() override { return false; }
    [[nodiscard]] QList<CameraDevice> cameras() const override;
    QCoro::Task<std::unique_ptr<CameraSession>> open(CameraDevice device, CameraResolution resolution) override;

private:
    QList<QImage> _frames;
};

} // namespace platform
