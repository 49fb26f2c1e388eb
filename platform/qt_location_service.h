#pragma once

#include "platform/location_service.h"

#include <functional>

class QGeoPositionInfoSource;
class QObject;

namespace platform {

// Position fixes from Qt Positioning. The desktop has no permission prompt of its own: the permission
// reads as granted until a source refuses access, and then as denied.
class QtLocationService final : public LocationService
{
public:
    // Makes a source owned by the given parent, or null when the system has none.
    using SourceFactory = std::function<QGeoPositionInfoSource *(QObject *parent)>;

    explicit QtLocationService(SourceFactory factory = defaultSourceFactory());

    [[nodiscard]] static SourceFactory defaultSourceFactory();

    [[nodiscard]] bool isServiceEnabled() const override;
    [[nodiscard]] LocationPermission permission() const override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<PositionFix> currentPosition(PositionRequest request = {}) override;

private:
    SourceFactory _factory;
    bool _accessRefused = false;
};

} // namespace platform
