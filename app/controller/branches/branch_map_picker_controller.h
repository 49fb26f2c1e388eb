#pragma once

#include "platform/observable.h"
#include "platform/web_mercator.h"

#include <QObject>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>

namespace corvantile {

class MapAddressLookup;
class OwnPositionLocator;

// The state of the geofence map picker: the point and radius, the address line of the point, and the own-position
// flow. It owns no map: camera moves go out through cameraMoveRequested, only once the map is ready.
class BranchMapPickerController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchMapPickerController)

public:
    static constexpr platform::LatLng kDefaultCentre {33.3152, 44.3661};
    static constexpr double kOpeningZoom = 15;
    static constexpr double kLiveFixZoom = 16;
    static constexpr std::chrono::milliseconds kLiveFixPause {120};

    BranchMapPickerController(std::optional<double> initialLatitude, std::optional<double> initialLongitude,
        double initialRadiusMeters, QObject *parent = nullptr);
    ~BranchMapPickerController() override;

    platform::Observable<platform::LatLng> point;
    platform::Observable<double> radiusMeters;
    platform::Observable<bool> mapReady {false};

    [[nodiscard]] MapAddressLookup &addressLookup() const { return *_lookup; }
    [[nodiscard]] OwnPositionLocator &locator() const { return *_locator; }
    [[nodiscard]] bool openedWithPoint() const { return _openedWithPoint; }

    // The map reported ready: first camera move, first address lookup, and the own position when opened without
    // a point.
    void onMapReady();
    void onMapTap(platform::LatLng tapped);
    // The slider's value, put on the 5 m grid.
    void setRadius(double value);
    // The my-location button.
    QCoro::Task<> locate();
    // What the page closes with: "latitude", "longitude", "radius" and "address".
    [[nodiscard]] QVariantMap confirmResult() const;

Q_SIGNALS:
    void cameraMoveRequested(platform::LatLng centre, double zoom);

private:
    void _moveMapTo(platform::LatLng centre, double zoom);
    void _onStoredFix(platform::LatLng fix);
    void _onLiveFix(platform::LatLng fix);

    bool _openedWithPoint = false;
    MapAddressLookup *_lookup = nullptr;
    OwnPositionLocator *_locator = nullptr;
};

} // namespace corvantile
