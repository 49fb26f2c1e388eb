#pragma once

#include "platform/location_service.h"

#include <QList>

#include <variant>

namespace testsupport {

// Position readings and permission states set by the test.
class FakeLocationService final : public platform::LocationService
{
public:
    using Reading = std::variant<platform::PositionFix, platform::LocationError::Kind>;

    void setServiceEnabled(bool enabled) { _enabled = enabled; }
    void setPermission(platform::LocationPermission permission) { _permission = permission; }
    // What the permission becomes when the app asks for it.
    void setPermissionAfterRequest(platform::LocationPermission permission) { _afterRequest = permission; }
    // Every reading answers this until changed.
    void setReading(Reading reading) { _reading = std::move(reading); }
    void setPosition(double latitude, double longitude);

    [[nodiscard]] int permissionRequests() const { return _permissionRequests; }
    [[nodiscard]] const QList<platform::PositionRequest> &positionRequests() const { return _positionRequests; }

    [[nodiscard]] bool isServiceEnabled() const override { return _enabled; }
    [[nodiscard]] platform::LocationPermission permission() const override { return _permission; }
    QCoro::Task<platform::LocationPermission> requestPermission() override;
    QCoro::Task<platform::PositionFix> currentPosition(platform::PositionRequest request = {}) override;

private:
    bool _enabled = true;
    platform::LocationPermission _permission = platform::LocationPermission::Granted;
    std::optional<platform::LocationPermission> _afterRequest;
    Reading _reading = platform::LocationError::Kind::Timeout;
    int _permissionRequests = 0;
    QList<platform::PositionRequest> _positionRequests;
};

} // namespace testsupport
