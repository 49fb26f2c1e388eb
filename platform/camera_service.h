#pragma once

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace platform {

class CameraSession;

enum class CameraResolution { Medium, High };

enum class CameraLens { Front, Back, External };

struct CameraDevice
{
    QString id;
    QString description;
    CameraLens lens = CameraLens::External;
};

// The cameras of the computer and still pictures from one of them.
class CameraService
{
public:
    static constexpr const char *serviceName = "camera";

    virtual ~CameraService() = default;

    // Whether the app may use the camera, and asking for it; true when granted.
    [[nodiscard]] virtual bool hasPermission() const = 0;
    virtual QCoro::Task<bool> requestPermission() = 0;
    // Opens the system's page where the camera permission is given; false where there is none.
    virtual bool openPermissionSettings() = 0;
    [[nodiscard]] virtual QList<CameraDevice> cameras() const = 0;
    [[nodiscard]] bool hasCamera() const { return !cameras().isEmpty(); }
    // Throws CameraError (NoCamera when the device is not there any more).
    virtual QCoro::Task<std::unique_ptr<CameraSession>> open(CameraDevice device, CameraResolution resolution) = 0;

    // The first camera facing the front, else the first one.
    [[nodiscard]] static std::optional<CameraDevice> preferredCamera(const QList<CameraDevice> &devices);
};

} // namespace platform
