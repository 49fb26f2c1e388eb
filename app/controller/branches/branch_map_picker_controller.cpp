/*
 * Keeps the chosen point, its address lookup and the map camera in step while a geofence is
 * picked. The point changes through a tap, a stored fix or a live fix, and each path also hands it
 * to the lookup; only the fixes move the camera. Camera moves pass through _moveMapTo(), which
 * holds them back until onMapReady() has run. confirmResult() then gathers the state for the
 * caller.
 */
#include "controller/branches/branch_map_picker_controller.h"

#include "controller/map_address_lookup.h"
#include "controller/own_position_locator.h"
#include "rules/geofence_radius.h"

#include "platform/detach.h"
#include "platform/timer.h"

#include <QPointer>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

platform::LatLng openingPoint(std::optional<double> latitude, std::optional<double> longitude)
{
    // Both coordinates are needed; one alone is ignored and the default centre is used.
    if (latitude && longitude)
        return {*latitude, *longitude};
    return BranchMapPickerController::kDefaultCentre;
}

} // namespace

// The lookup starts from point, so point must stay declared before _lookup: members are
// initialised in declaration order. Both helpers are children of this object, which deletes them.
BranchMapPickerController::BranchMapPickerController(std::optional<double> initialLatitude,
    std::optional<double> initialLongitude, double initialRadiusMeters, QObject *parent)
    : QObject(parent)
    , point(openingPoint(initialLatitude, initialLongitude))
    , radiusMeters(sanitizeGeofenceRadius(initialRadiusMeters))
    , _openedWithPoint(initialLatitude && initialLongitude)
    , _lookup(new MapAddressLookup(point.peek(), this))
    , _locator(new OwnPositionLocator(this))
{
    connect(_locator, &OwnPositionLocator::storedFix, this, &BranchMapPickerController::_onStoredFix);
    connect(_locator, &OwnPositionLocator::liveFix, this, &BranchMapPickerController::_onLiveFix);
}

BranchMapPickerController::~BranchMapPickerController() = default;

void BranchMapPickerController::onMapReady()
{
    // A repeated ready report is ignored, so it cannot throw the camera back to the opening zoom.
    if (mapReady.peek())
        return;
    // Must come before the move, which _moveMapTo() would otherwise drop.
    mapReady.set(true);
    _moveMapTo(point.peek(), kOpeningZoom);
    _lookup->schedule();
    // A point given at opening is kept; locating would replace it with the user's position.
    if (!_openedWithPoint)
        platform::detach(this, _locator->locate());
}

void BranchMapPickerController::onMapTap(platform::LatLng tapped)
{
    point.set(tapped);
    _lookup->setPoint(tapped);
}

void BranchMapPickerController::setRadius(double value)
{
    radiusMeters.set(sanitizeGeofenceRadius(value));
}

QCoro::Task<> BranchMapPickerController::locate()
{
    co_await _locator->locate();
}

QVariantMap BranchMapPickerController::confirmResult() const
{
    const platform::LatLng at = point.peek();
    return {
        {u"latitude"_s, at.latitude},
        {u"longitude"_s, at.longitude},
        {u"radius"_s, sanitizeGeofenceRadius(radiusMeters.peek())},
        {u"address"_s, _lookup->addressForPoint()},
    };
}

void BranchMapPickerController::_moveMapTo(platform::LatLng centre, double zoom)
{
    // A move dropped here is not lost, since onMapReady() centres on the current point.
    if (mapReady.peek())
        Q_EMIT cameraMoveRequested(centre, zoom);
}

void BranchMapPickerController::_onStoredFix(platform::LatLng fix)
{
    point.set(fix);
    _moveMapTo(fix, kOpeningZoom);
    _lookup->setPoint(fix);
}

void BranchMapPickerController::_onLiveFix(platform::LatLng fix)
{
    point.set(fix);
    _lookup->setPoint(fix);
    // The point and address change at once; only the camera waits 120 ms. The fix is captured by
    // value because the lambda runs after this call returns.
    platform::Timer::once(this, kLiveFixPause, [this, fix] { _moveMapTo(fix, kLiveFixZoom); });
}

} // namespace corvantile

#include "moc_branch_map_picker_controller.cpp"
