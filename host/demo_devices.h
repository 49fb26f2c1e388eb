#pragma once

#include <QString>

#include <memory>
#include <optional>

namespace platform {
class CameraService;
class LocationService;
} // namespace platform

// What scripts/run puts in place of the computer's position source and camera, so that a demo can check in:
// CORVANTILE_DEMO_POSITION names the replayed position log ("inside" or "outside" the main branch's fence) and
// CORVANTILE_DEMO_CAMERA=1 shows a drawn face as the camera. Without them the real devices stay.
namespace demo_devices {

inline constexpr const char *positionVariable = "CORVANTILE_DEMO_POSITION";
inline constexpr const char *cameraVariable = "CORVANTILE_DEMO_CAMERA";

enum class Place { insideBranch, outsideBranch };

// Nothing when the variable is unset or names no known log (that is logged).
[[nodiscard]] std::optional<Place> placeFromEnvironment();
[[nodiscard]] bool cameraFromEnvironment();

[[nodiscard]] QString positionLogPath(Place place);
[[nodiscard]] std::shared_ptr<platform::LocationService> locationService(Place place);
[[nodiscard]] std::shared_ptr<platform::CameraService> cameraService();

} // namespace demo_devices
