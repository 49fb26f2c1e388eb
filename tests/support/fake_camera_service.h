#pragma once

#include "platform/camera_error.h"
#include "platform/camera_service.h"

#include <QImage>

#include <optional>

namespace testsupport {

// A camera set up by the test: none at all, a front and a back one, a refused permission, one that cannot open,
// or one that takes the given picture.
class FakeCameraService final : public platform::CameraService
{
public:
    FakeCameraService();

    static platform::CameraDevice frontCamera();
    static platform::CameraDevice backCamera();

    // false: no camera at all; true: the front camera only.
    void setHasCamera(bool hasCamera);
    void setCameras(QList<platform::CameraDevice> cameras) { _cameras = std::move(cameras); }
    // Whether the permission is granted now, and what asking for it gives.
    void setPermission(bool granted) { _permission = granted; }
    void setPermissionAfterRequest(bool granted) { _afterRequest = granted; }
    void setOpenError(std::optional<platform::CameraError::Kind> kind) { _openError = kind; }
    void setPicture(QImage picture) { _picture = std::move(picture); }
    // The next captures fail with this kind until cleared.
    void setCaptureError(std::optional<platform::CameraError::Kind> kind) { _captureError = kind; }

    [[nodiscard]] int opens() const { return _opens; }
    [[nodiscard]] int permissionRequests() const { return _permissionRequests; }
    [[nodiscard]] std::optional<platform::CameraResolution> lastResolution() const { return _lastResolution; }
    [[nodiscard]] std::optional<platform::CameraDevice> lastDevice() const { return _lastDevice; }

    [[nodiscard]] bool hasPermission() const override { return _permission; }
    QCoro::Task<bool> requestPermission() override;
    bool openPermissionSettings() override
    {
        ++_settingsOpened;
        return true;
    }
    [[nodiscard]] int settingsOpened() const { return _settingsOpened; }
    [[nodiscard]] QList<platform::CameraDevice> cameras() const override { return _cameras; }
    QCoro::Task<std::unique_ptr<platform::CameraSession>> open(
        platform::CameraDevice device, platform::CameraResolution resolution) override;

private:
    QList<platform::CameraDevice> _cameras;
    bool _permission = true;
    std::optional<bool> _afterRequest;
    std::optional<platform::CameraError::Kind> _openError;
    std::optional<platform::CameraError::Kind> _captureError;
    QImage _picture;
    int _opens = 0;
    int _permissionRequests = 0;
    int _settingsOpened = 0;
    std::optional<platform::CameraResolution> _lastResolution;
    std::optional<platform::CameraDevice> _lastDevice;

    friend class FakeCameraSession;
};

} // namespace testsupport
