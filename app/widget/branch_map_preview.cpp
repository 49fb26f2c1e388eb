/*
 * Shows a map centred on one point, with a circle and a pin drawn over it. The constructor and
 * setGeofence store the point and radius first and then call _drawGeofence, which reads only those
 * fields. The constructor also queues a second camera move that reads the fields when it runs, so
 * a point set in between is kept.
 */
#include "widget/branch_map_preview.h"

#include "utils/app_colors.h"
#include "utils/map_tiles.h"
#include "widget/map_geofence_pin_marker.h"

#include "platform/design_size.h"
#include "platform/tile_map_view.h"

#include <QPainterPath>
#include <QRegion>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

QColor circleFill()
{
    QColor fill = AppColors::primary();
    // Mostly transparent, so the map stays readable under the circle; the outline uses the full
    // colour.
    fill.setAlphaF(0.22F);
    return fill;
}

} // namespace

BranchMapPreview::BranchMapPreview(double latitude, double longitude, double radiusMeters, QWidget *parent)
    : QWidget(parent)
    , _map(newAppTileMapView(kMapPreviewAppId, this))
    , _latitude(latitude)
    , _longitude(longitude)
    , _radius(radiusMeters)
{
    setObjectName(u"branchMapPreview"_s);
    _map->setObjectName(u"branchMapPreviewMap"_s);
    _map->setGestures({});
    _map->setBackgroundColour(AppColors::neutralBorder());
    _map->setRotation(0);
    _map->moveCamera({latitude, longitude}, kZoom);
    setFixedHeight(platform::pxHeight(kHeight));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_map);
    _drawGeofence();
    // After the first frame, as when the card was built.
    QTimer::singleShot(0, this, [this] { _map->moveCamera({_latitude, _longitude}, kZoom); });
}

BranchMapPreview::~BranchMapPreview() = default;

void BranchMapPreview::setGeofence(double latitude, double longitude, double radiusMeters)
{
    // Worked out before the fields are overwritten, or the comparison would find them equal every
    // time and the camera would stay on the old point.
    const bool moved = latitude != _latitude || longitude != _longitude;
    _latitude = latitude;
    _longitude = longitude;
    _radius = radiusMeters;
    _drawGeofence();
    if (moved)
        _map->moveCamera({latitude, longitude}, kZoom);
}

void BranchMapPreview::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    QPainterPath rounded;
    const double corner = platform::pxRadius(kCornerRadius);
    rounded.addRoundedRect(QRectF(rect()), corner, corner);
    // The mask also clips the child map, which a rounded background would not. It is built from
    // the current size, so it has to be renewed on every resize.
    setMask(QRegion(rounded.toFillPolygon().toPolygon()));
}

void BranchMapPreview::_drawGeofence()
{
    const platform::LatLng point {_latitude, _longitude};
    _map->setCircles({{point, _radius, circleFill(), AppColors::primary(), 2}});
    const double side = platform::px(kMarkerSide);
    _map->setMarkers({{point, MapGeofencePinMarker::pixmap(platform::px(kPinSize), side)}});
}

} // namespace corvantile

#include "moc_branch_map_preview.cpp"
