#pragma once

#include <QDateTime>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <stdexcept>

namespace platform {

enum class LocationPermission {
    Granted,
    Denied,
    // Refused in a way that only the system settings can undo.
    DeniedForever,
};

enum class LocationAccuracy { Low, Balanced, High };

struct PositionRequest
{
    LocationAccuracy accuracy = LocationAccuracy::High;
    std::chrono::milliseconds timeout {15000};
};

struct PositionFix
{
    double latitude = 0;
    double longitude = 0;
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

// Position fixes and the state of the permission to take them.
class LocationService
{
public:
    static constexpr const char *serviceName = "location";

    virtual ~LocationService() = default;

    [[nodiscard]] virtual bool isServiceEnabled() const = 0;
    [[nodiscard]] virtual LocationPermission permission() const = 0;
    // Asks the user where the platform can; answers the state afterwards.
    virtual QCoro::Task<LocationPermission> requestPermission() = 0;
    // One reading; throws LocationError.
    virtual QCoro::Task<PositionFix> currentPosition(PositionRequest request = {}) = 0;
};

} // namespace platform
