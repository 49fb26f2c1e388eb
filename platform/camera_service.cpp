/*
 * Picks a default camera in list order, so among several front cameras the first listed wins, and
 * an empty list gives nullopt.
 */
#include "platform/camera_service.h"

namespace platform {

std::optional<CameraDevice> CameraService::preferredCamera(const QList<CameraDevice> &devices)
{
    for (const CameraDevice &device : devices) {
        if (device.lens == CameraLens::Front)
            return device;
    }
    if (devices.isEmpty())
        return std::nullopt;
    return devices.first();
}

} // namespace platform
