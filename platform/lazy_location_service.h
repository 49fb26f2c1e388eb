#pragma once

#include "platform/location_service.h"

#include <functional>
#include <memory>

namespace platform {

struct DeviceFactories;

// A position service of the device library, made on first use. Without the library the position service is off.
class LazyLocationService final : public LocationService
{
public:
    using Make = std::function<std::unique_ptr<LocationService>(const DeviceFactories &)>;

    // The system's position source unless told otherwise.
    explicit LazyLocationService(Make make = {});

    QCoro::Task<AppPermissionStatus> appPermissionStatus(AppPermission which) override;
    QCoro::Task<AppPermissionStatus> requestAppPermission(AppPermission which) override;
    [[nodiscard]] bool isServiceEnabled() const override;
    QCoro::Task<bool> requestService() override;
    [[nodiscard]] LocationPermission permission() const override;
    QCoro::Task<LocationPermission> requestPermission() override;
    QCoro::Task<PositionFix> currentPosition(PositionRequest request = {}) override;

    // Whether the device library's service has been made (the library is loaded then).
    [[nodiscard]] bool isLoaded() const { return _loaded != nullptr; }

private:
    [[nodiscard]] LocationService *_service() const;

    Make _make;
    mutable std::unique_ptr<LocationService> _loaded;
    mutable bool _tried = false;
};

} // namespace platform
