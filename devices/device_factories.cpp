/*
 * Hands the program its camera and location services, built on Qt, through a constant table of
 * functions that callers reach by pointer and must not free.
 */
#include "devices/nmea_log_replay.h"
#include "devices/qt_camera_service.h"
#include "devices/qt_location_service.h"

#include "platform/device_library.h"

namespace {

std::unique_ptr<platform::CameraService> camera()
{
    return std::make_unique<platform::QtCameraService>();
}

std::unique_ptr<platform::LocationService> location()
{
    return std::make_unique<platform::QtLocationService>();
}

std::unique_ptr<platform::LocationService> replayedLocation(const QString &nmeaLogPath)
{
    // The local replay may go when the call ends: the factory shares ownership of the log's state.
    const platform::NmeaLogReplay replay(nmeaLogPath);
    return std::make_unique<platform::QtLocationService>(replay.sourceFactory());
}

constexpr platform::DeviceFactories kFactories {camera, location, replayedLocation};

} // namespace

const platform::DeviceFactories *corvantile_device_factories()
{
    return &kFactories;
}
