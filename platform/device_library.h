#pragma once

#include "platform/camera_service.h"
#include "platform/location_service.h"

#include <QString>

#include <memory>

namespace platform {

// What the device library (Qt Multimedia and Qt Positioning, with the sound and codec libraries they pull in) makes.
// It is loaded on first use, so that the client starts without those libraries.
struct DeviceFactories
{
    std::unique_ptr<CameraService> (*camera)();
    std::unique_ptr<LocationService> (*location)();
    // Positions replayed from a recorded NMEA log, in a loop.
    std::unique_ptr<LocationService> (*replayedLocation)(const QString &nmeaLogPath);
};

// The library's table, loaded on the first call; null (with a warning logged once) when it cannot be loaded.
[[nodiscard]] const DeviceFactories *deviceFactories();

} // namespace platform

// The one symbol the device library exports.
extern "C" const platform::DeviceFactories *corvantile_device_factories();
