#pragma once

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace platform {

// The position facility's own permission.
enum class LocationPermission {
    Granted,
    // Granted for approximate positions only.
    GrantedLimited,
    Denied,
    // Refused in a way that only the system settings can undo.
    DeniedForever,
};

// The app's own permissions, as the system's permission facility keeps them.
enum class AppPermission { Location, LocationWhenInUse };
enum class AppPermissionStatus {
    Granted,
    // Not granted yet; asking may grant it.
    Denied,
    PermanentlyDenied,
    Restricted,
};

enum class LocationAccuracy { Low, Balanced, High };

struct PositionRequest
{
    LocationAccuracy accuracy = LocationAccuracy::High;
    std::chrono::milliseconds timeout {15000};
    std::chrono::milliseconds interval {0};
    int distanceFilterMeters = 0;
};

struct PositionFix
{
    // A source may answer without one of the coordinates.
    std::optional<double> latitude;
    std::optional<double> longitude;
    // Radius of the horizontal uncertainty in metres; nothing when the source does not say.
    std::optional<double> accuracyMeters;
    QDateTime timestamp;
};

// What went wrong with a position reading; the message is for the developer log.
class LocationError final : public std::runtime_error
{
public:
    enum class Kind { ServiceDisabled, PermissionDenied, Timeout, Failed };

    LocationError(Kind kind, const std::string &message)
        : std::runtime_error(message)
        , _kind(kind)
    { }

    [[nodiscard]] Kind kind() const { return _kind; }

private:
    Kind _kind = Kind::Failed;
};

// Position fixes and the state of the permissions to take them. Every query and request may throw (a platform
// without the facility, for one); the caller decides what that means.
class LocationService
{
public:
    static constexpr const char *serviceName = "location";

    virtual ~LocationService() = default;

    virtual QCoro::Task<AppPermissionStatus> appPermissionStatus(AppPermission which) = 0;
    virtual QCoro::Task<AppPermissionStatus> requestAppPermission(AppPermission which) = 0;

    [[nodiscard]] virtual bool isServiceEnabled() const = 0;
    // Asks to turn the location service on; answers whether it is on afterwards.
    virtual QCoro::Task<bool> requestService() = 0;
    [[nodiscard]] virtual LocationPermission permission() const = 0;
    // Asks the user where the platform can; answers the state afterwards.
    virtual QCoro::Task<LocationPermission> requestPermission() = 0;
    // One reading; throws LocationError.
    virtual QCoro::Task<PositionFix> currentPosition(PositionRequest request = {}) = 0;
};

} // namespace platform
