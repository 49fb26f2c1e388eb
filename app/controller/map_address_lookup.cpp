/*
 * Turns a moving map point into an address line. setPoint() and schedule() restart the timer,
 * whose timeout runs _fetch(); that asks the geocoder and publishes the answer with the point it
 * belongs to in _addressPoint. addressForPoint() compares that point with the current one before
 * handing the line on.
 */
#include "controller/map_address_lookup.h"

#include "rules/geofence_radius.h"
#include "utils/reverse_geocoding.h"

#include "platform/detach.h"
#include "platform/timer.h"

#include <QPointer>

namespace corvantile {

MapAddressLookup::MapAddressLookup(platform::LatLng openingPoint, QObject *parent, std::chrono::milliseconds debounce)
    : QObject(parent)
    , _openingPoint(openingPoint)
    , _point(openingPoint)
    , _geocoder(&fetchAddressForLatLng)
    , _timer(new platform::Timer(this))
    , _debounce(debounce)
{
    connect(_timer, &platform::Timer::timeout, this, [this] { platform::detach(this, _fetch()); });
}

MapAddressLookup::~MapAddressLookup() = default;

void MapAddressLookup::setGeocoder(Geocoder geocoder)
{
    _geocoder = std::move(geocoder);
}

void MapAddressLookup::setPoint(platform::LatLng point)
{
    _point = point;
    // An empty _addressPoint equals no point, so this also clears when nothing has been looked up
    // yet.
    if (_clearOnMove && !(_addressPoint == point)) {
        _addressPoint.reset();
        address.set(QString());
    }
    schedule();
}

void MapAddressLookup::schedule()
{
    _timer->startOnce(_debounce);
}

void MapAddressLookup::setKnownAddress(platform::LatLng point, const QString &known)
{
    _timer->stop();
    _point = point;
    _addressPoint = point;
    address.set(known);
}

QString MapAddressLookup::addressForPoint() const
{
    if (_addressPoint == _point)
        return address.peek();
    if (_point == _openingPoint)
        return {};
    return coordinatesText(_point.latitude, _point.longitude);
}

QCoro::Task<> MapAddressLookup::_fetch()
{
    QPointer self(this);
    const platform::LatLng asked = _point;
    // Lookups can overlap: if the second starts before the first returns, the first sees ticket 1
    // against 2 and leaves isLoading on for the second.
    const quint64 ticket = ++_ticket;
    isLoading.set(true);
    // The copy keeps the callable alive during the wait even if setGeocoder() replaces the member.
    const Geocoder geocoder = _geocoder;
    const std::optional<QString> answer = co_await geocoder(asked.latitude, asked.longitude);
    if (!self)
        co_return;
    if (ticket == _ticket)
        isLoading.set(false);
    if (!(asked == _point))
        co_return;
    _addressPoint = asked;
    address.set(answer.value_or(_emptyOnFailure ? QString() : coordinatesText(asked.latitude, asked.longitude)));
}

} // namespace corvantile

#include "moc_map_address_lookup.cpp"
