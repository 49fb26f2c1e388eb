#pragma once

#include "platform/camera_error.h"
#include "platform/camera_service.h"

#include <QImage>

#include <optional>

namespace testsupport {

// A camera set up by the test: none at all, one that cannot open, or one that takes the given picture.
class FakeCameraService final : public platform::CameraService
{
public:
    void setHasCamera(bool hasCamera) { _hasCamera = hasCamera; }
    void setOpenError(std::optional<platform::CameraError::Kind> kind) { _openError = kind; }
    void setPicture(QImage picture) { _picture = std::move(picture); }
    // The next captures fail with this kind until cleared.
    void setCaptureError(std::optional<platform::CameraError::Kind> kind) { _captureError = kind; }

    [[nodiscard]] int opens() const { return _opens; }
    [[nodiscard]] std::optional<platform::CameraResolution> lastResolution() const { return _lastResolution; }

    [[nodiscard]] bool hasCamera() const override { return _hasCamera; }
    QCoro::Task<std::unique_ptr<platform::CameraSession>> open(platform::CameraResolution resolution) override;

private:
    bool _hasCamera = true;
    std::optional<platform::CameraError::Kind> _openError;
    std::optional<platform::CameraError::Kind> _captureError;
    QImage _picture;
    int _opens = 0;
    std::optional<platform::CameraResolution> _lastResolution;

    friend class FakeCameraSession;
};

} // namespace testsupport
