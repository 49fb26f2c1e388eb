#pragma once

#include "platform/location_service.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>

#include <variant>

namespace testsupport {

// Position readings and permission states set by the test.
class FakeLocationService final : public platform::LocationService
{
public:
    // A reading that never answers: it ends as a time-out once its time limit has passed on the program's Timer
    // (so a ManualTimers runs it at once).
    struct Silence
    {
    };
    using Reading = std::variant<platform::PositionFix, platform::LocationError::Kind, Silence>;
    enum class Query {
        appPermissionStatus,
        requestAppPermission,
        serviceEnabled,
        requestService,
        permission,
        requestPermission
    };

    void setServiceEnabled(bool enabled) { _enabled = enabled; }
    // Whether the service is on once the app has asked for it.
    void setServiceAfterRequest(bool enabled) { _serviceAfterRequest = enabled; }
    void setPermission(platform::LocationPermission permission) { _permission = permission; }
    // What the permission becomes when the app asks for it.
    void setPermissionAfterRequest(platform::LocationPermission permission) { _afterRequest = permission; }
    void setAppPermission(platform::AppPermission which, platform::AppPermissionStatus status);
    void setAppPermissionAfterRequest(platform::AppPermission which, platform::AppPermissionStatus status);
    // The query throws a LocationError from now on.
    void failQuery(Query query) { _failing.insert(query); }
    // Every reading answers this until changed.
    void setReading(Reading reading) { _reading = std::move(reading); }
    // One answer per coming reading, in order; afterwards setReading()'s answer again.
    void queueReadings(QList<Reading> readings) { _queued = std::move(readings); }
    void setPosition(double latitude, double longitude);

    [[nodiscard]] int permissionRequests() const { return _permissionRequests; }
    [[nodiscard]] int appPermissionRequests() const { return _appPermissionRequests; }
    [[nodiscard]] int serviceRequests() const { return _serviceRequests; }
    [[nodiscard]] const QList<platform::PositionRequest> &positionRequests() const { return _positionRequests; }

    QCoro::Task<platform::AppPermissionStatus> appPermissionStatus(platform::AppPermission which) override;
    QCoro::Task<platform::AppPermissionStatus> requestAppPermission(platform::AppPermission which) override;
    [[nodiscard]] bool isServiceEnabled() const override;
    QCoro::Task<bool> requestService() override;
    [[nodiscard]] platform::LocationPermission permission() const override;
    QCoro::Task<platform::LocationPermission> requestPermission() override;
    QCoro::Task<platform::PositionFix> currentPosition(platform::PositionRequest request = {}) override;

private:
    void _throwIfFailing(Query query) const;

    bool _enabled = true;
    std::optional<bool> _serviceAfterRequest;
    platform::LocationPermission _permission = platform::LocationPermission::Granted;
    std::optional<platform::LocationPermission> _afterRequest;
    QHash<platform::AppPermission, platform::AppPermissionStatus> _appPermissions;
    QHash<platform::AppPermission, platform::AppPermissionStatus> _appAfterRequest;
    QSet<Query> _failing;
    Reading _reading = platform::LocationError::Kind::Timeout;
    QList<Reading> _queued;
    int _permissionRequests = 0;
    int _appPermissionRequests = 0;
    int _serviceRequests = 0;
    QList<platform::PositionRequest> _positionRequests;
    // Owns the silent readings' waits, which end when the fake goes.
    QObject _waits;
};

} // namespace testsupport
