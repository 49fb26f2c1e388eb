#pragma once

#include "platform/observable.h"
#include "platform/web_mercator.h"

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {
class Timer;
}

namespace corvantile {

// The address line of a map point: each change of the point restarts a 600 ms wait (on the program's Timer), then
// the reverse geocoder is asked once for the point shown. An answer lands only while its point is still the one
// shown; a failed lookup shows the coordinates with five decimals. Lookups already under way are not cancelled.
class MapAddressLookup final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MapAddressLookup)

public:
    using Geocoder = std::function<QCoro::Task<std::optional<QString>>(double latitude, double longitude)>;

    static constexpr std::chrono::milliseconds kDebounce {600};

    // The opening point has no address yet; schedule() starts the first lookup.
    explicit MapAddressLookup(platform::LatLng openingPoint, QObject *parent = nullptr);
    ~MapAddressLookup() override;

    // fetchAddressForLatLng by default.
    void setGeocoder(Geocoder geocoder);

    platform::Observable<QString> address;
    platform::Observable<bool> isLoading {false};

    [[nodiscard]] platform::LatLng point() const { return _point; }
    // Moves the point and restarts the wait.
    void setPoint(platform::LatLng point);
    // Restarts the wait for the current point.
    void schedule();

    // The address to hand on with the current point: the line when it was looked up for this point; else the
    // coordinates with five decimals, or "" while the point is still the opening one (its holder keeps its own).
    [[nodiscard]] QString addressForPoint() const;

private:
    QCoro::Task<> _fetch();

    platform::LatLng _openingPoint;
    platform::LatLng _point;
    std::optional<platform::LatLng> _addressPoint;
    Geocoder _geocoder;
    platform::Timer *_timer = nullptr;
    quint64 _ticket = 0;
};

} // namespace corvantile
