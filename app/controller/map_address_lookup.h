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

// The address line of a map point: each change of the point restarts a wait (600 ms by default, on the program's
// Timer), then the reverse geocoder is asked once for the point shown. An answer lands only while its point is
// still the one shown; a failed lookup shows the coordinates with five decimals (or nothing, when so set). Lookups
// already under way are not cancelled.
class MapAddressLookup final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MapAddressLookup)

public:
    using Geocoder = std::function<QCoro::Task<std::optional<QString>>(double latitude, double longitude)>;

    static constexpr std::chrono::milliseconds kDebounce {600};

    // The opening point has no address yet; schedule() starts the first lookup.
    explicit MapAddressLookup(
        platform::LatLng openingPoint, QObject *parent = nullptr, std::chrono::milliseconds debounce = kDebounce);
    ~MapAddressLookup() override;

    // fetchAddressForLatLng by default.
    void setGeocoder(Geocoder geocoder);
    // A failed lookup leaves the line empty instead of showing the coordinates.
    void setEmptyOnFailure(bool on) { _emptyOnFailure = on; }
    // A moved point empties the line at once, so that it never shows another point's address.
    void setClearOnMove(bool on) { _clearOnMove = on; }

    platform::Observable<QString> address;
    platform::Observable<bool> isLoading {false};

    [[nodiscard]] platform::LatLng point() const { return _point; }
    // Moves the point and restarts the wait.
    void setPoint(platform::LatLng point);
    // Restarts the wait for the current point.
    void schedule();
    // Moves the point with an address already known for it: no lookup, and a pending one is dropped.
    void setKnownAddress(platform::LatLng point, const QString &known);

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
    std::chrono::milliseconds _debounce;
    quint64 _ticket = 0;
    bool _emptyOnFailure = false;
    bool _clearOnMove = false;
};

} // namespace corvantile
