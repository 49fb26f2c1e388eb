#pragma once

#include "utils/reverse_geocoding.h"

#include "platform/observable.h"
#include "platform/web_mercator.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>

namespace platform {
class Timer;
}

namespace corvantile {

class MapAddressLookup;

// The state of the visit stop picker: the chosen point, the zone's radius, the address of the point and the place
// search. It owns no map: camera moves go out through cameraMoveRequested, only once the map is ready. A search
// answer lands only while the search text (trimmed) is still the one it was asked for.
class TaskVisitLocationPickerController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskVisitLocationPickerController)

public:
    using PlaceSearch = std::function<QCoro::Task<std::optional<QList<GeocodedPlace>>>(QString text)>;

    static constexpr platform::LatLng kDefaultBaghdad {33.3152, 44.3661};
    static constexpr double kOpeningZoom = 15;
    static constexpr double kResultZoom = 16;
    static constexpr double kMinRadius = 50;
    static constexpr double kMaxRadius = 600;
    static constexpr double kRadiusStep = 10;
    static constexpr double kDefaultRadius = 150;
    static constexpr std::chrono::milliseconds kDebounce {350};

    explicit TaskVisitLocationPickerController(QObject *parent = nullptr);
    ~TaskVisitLocationPickerController() override;

    platform::Observable<bool> mapReady {false};
    platform::Observable<QString> searchText;
    platform::Observable<bool> searching {false};
    platform::Observable<QList<GeocodedPlace>> results;
    platform::Observable<std::optional<platform::LatLng>> selected;
    platform::Observable<double> radiusMeters {kDefaultRadius};

    [[nodiscard]] MapAddressLookup &addressLookup() const { return *_lookup; }
    // searchPlaces by default.
    void setPlaceSearch(PlaceSearch search);
    // The point of the pin and the zone: the chosen one, else central Baghdad.
    [[nodiscard]] platform::LatLng shownPoint() const;

    void onMapReady();
    void onMapTap(platform::LatLng tapped);
    // Every edit of the search field: the search runs 350 ms after the last one.
    void onSearchChanged(const QString &text);
    void clearSearch();
    void selectResult(const GeocodedPlace &place);
    // Held to 50..600.
    void setRadius(double value);
    [[nodiscard]] bool canConfirm() const { return selected.peek().has_value(); }
    // "latitude", "longitude", "radius" (a multiple of 5) and "address"; nothing before a point is chosen.
    [[nodiscard]] std::optional<QVariantMap> confirmResult() const;

Q_SIGNALS:
    void cameraMoveRequested(platform::LatLng centre, double zoom);

private:
    QCoro::Task<> _search(QString text);

    MapAddressLookup *_lookup = nullptr;
    platform::Timer *_searchDebounce = nullptr;
    PlaceSearch _placeSearch;
    quint64 _searchTicket = 0;
};

} // namespace corvantile
