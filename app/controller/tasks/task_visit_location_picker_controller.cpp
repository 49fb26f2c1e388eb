/*
 * Holds the choices made in the picker and turns them into the result map. A map tap and a chosen
 * search result both set selected and feed the address lookup, whose address confirmResult() reads
 * back. Typing goes through a debounce timer to _search(), where _searchTicket and the present
 * text decide whether an answer may still be shown.
 */
#include "controller/tasks/task_visit_location_picker_controller.h"

#include "controller/map_address_lookup.h"

#include "platform/detach.h"
#include "platform/timer.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

namespace corvantile {

using namespace Qt::StringLiterals;

TaskVisitLocationPickerController::TaskVisitLocationPickerController(QObject *parent)
    : QObject(parent)
    , _lookup(new MapAddressLookup(kDefaultBaghdad, this, kDebounce))
    , _searchDebounce(new platform::Timer(this))
    , _placeSearch(&searchPlaces)
{
    _lookup->setEmptyOnFailure(true);
    _lookup->setClearOnMove(true);
    // The text is read when the timer fires, so the search gets the last edit and not the one that
    // started the timer.
    connect(_searchDebounce, &platform::Timer::timeout, this,
        [this] { platform::detach(this, _search(searchText.peek())); });
}

TaskVisitLocationPickerController::~TaskVisitLocationPickerController() = default;

void TaskVisitLocationPickerController::setPlaceSearch(PlaceSearch search)
{
    _placeSearch = std::move(search);
}

platform::LatLng TaskVisitLocationPickerController::shownPoint() const
{
    return selected.peek().value_or(kDefaultBaghdad);
}

void TaskVisitLocationPickerController::onMapReady()
{
    mapReady.set(true);
}

void TaskVisitLocationPickerController::onMapTap(platform::LatLng tapped)
{
    selected.set(tapped);
    results.set({});
    _lookup->setPoint(tapped);
}

void TaskVisitLocationPickerController::onSearchChanged(const QString &text)
{
    searchText.set(text);
    _searchDebounce->startOnce(kDebounce);
}

void TaskVisitLocationPickerController::clearSearch()
{
    // Stopping the timer cancels a search not yet begun, and raising the ticket outdates one
    // already asked, so neither can refill the list. An outdated search no longer lowers
    // searching, hence the reset below.
    _searchDebounce->stop();
    ++_searchTicket;
    searchText.set(QString());
    results.set({});
    searching.set(false);
}

QCoro::Task<> TaskVisitLocationPickerController::_search(QString text)
{
    const QString asked = text.trimmed();
    // Raised for blank text as well, so an earlier search still running cannot land in the emptied
    // list.
    const quint64 ticket = ++_searchTicket;
    if (asked.isEmpty()) {
        results.set({});
        searching.set(false);
        co_return;
    }
    searching.set(true);
    QPointer self(this);
    // The local copy keeps the callable alive across the await, even if setPlaceSearch() replaces
    // the member or the controller is destroyed meanwhile.
    const PlaceSearch search = _placeSearch;
    const std::optional<QList<GeocodedPlace>> answer = co_await search(asked);
    if (!self || ticket != _searchTicket)
        co_return;
    searching.set(false);
    // Typing alone does not raise the ticket until the debounce ends. If "caf" was asked and the
    // field now reads "cafe", the ticket still matches, and this comparison drops the answer.
    if (searchText.peek().trimmed() != asked)
        co_return;
    // A missing answer is shown like one without matches, as an empty list.
    results.set(answer.value_or(QList<GeocodedPlace>()));
}

void TaskVisitLocationPickerController::selectResult(const GeocodedPlace &place)
{
    const platform::LatLng point {place.latitude, place.longitude};
    selected.set(point);
    results.set({});
    const QString name = place.displayName.value_or(QString()).trimmed();
    // A named result passes its own name on as the address; only a nameless one leaves the address
    // to be found from the point.
    if (name.isEmpty())
        _lookup->setPoint(point);
    else
        _lookup->setKnownAddress(point, name);
    // Before the map is ready the move is dropped, not queued; shownPoint() already returns the
    // new point by then.
    if (mapReady.peek())
        Q_EMIT cameraMoveRequested(point, kResultZoom);
}

void TaskVisitLocationPickerController::setRadius(double value)
{
    radiusMeters.set(std::clamp(value, kMinRadius, kMaxRadius));
}

std::optional<QVariantMap> TaskVisitLocationPickerController::confirmResult() const
{
    const std::optional<platform::LatLng> at = selected.peek();
    if (!at)
        return std::nullopt;
    // The radius is rounded to the nearest 5: 152 gives 150 and 153 gives 155. Both limits are
    // multiples of 5, so rounding cannot leave the allowed range.
    return QVariantMap {
        {u"latitude"_s, at->latitude},
        {u"longitude"_s, at->longitude},
        {u"radius"_s, std::round(radiusMeters.peek() / 5) * 5},
        {u"address"_s, _lookup->address.peek()},
    };
}

} // namespace corvantile

#include "moc_task_visit_location_picker_controller.cpp"
