#pragma once

#include "platform/location_service.h"

#include <functional>

class QGeoPositionInfoSource;
class QObject;

namespace platform {

// Position fixes from Qt Positioning. The desktop has no permission prompt of its own: the app's permissions read
// as granted, the facility's permission as granted until a source refuses access (then denied), and asking for the
// service answers whether a source exists, without a prompt.
class QtLocationService final : public LocationService
{
public:
    // Makes a source owned by the given parent, or null when the system has none.
    using SourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;

    explicit QtLocationService(SourceFactory factory = defaultSourceFactory());

    [[nodiscard]] static SourceFactory defaultSourceFactory();

    QCoro::Task<AppPermissionStatus> appPermissionStatus(AppPermission which) override;
    QCoro::Task<AppPermissionStatus> requestAppPermission(AppPermission which) override;
    [[nodiscard]] bool isServiceEnabled() const override;
    QCoro::Task<bool> requestService() override;
    [[nodiscard]] LocationPermission permission() const override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<PositionFix> currentPosition(PositionRequest request = {}) override;

private:
    SourceFactory _factory;
    bool _accessRefused = false;
};

} // namespace platform
