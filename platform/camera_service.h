#pragma once

#include <qcoro/qcorotask.h>

#include <memory>

namespace platform {

class CameraSession;

enum class CameraResolution { Medium, High };

// Still pictures from the front camera, or the only one there is.
class CameraService
{
public:
    static constexpr const char *serviceName = "camera";

    virtual ~CameraService() = default;

    [[nodiscard]] virtual bool hasCamera() const = 0;
    // Throws CameraError (NoCamera when there is none).
    virtual QCoro::Task<std::unique_ptr<CameraSession>> open(CameraResolution resolution) = 0;
};

} // namespace platform
