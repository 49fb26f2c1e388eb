/*
 * Draws a map of raster tiles and turns mouse, wheel and touch input into camera moves. The camera
 * is a centre, a zoom and a rotation; a change to it ends in _cameraMoved(), which places the
 * child widgets, refreshes the tiles and schedules a repaint. _refreshTiles() compares the wanted
 * tiles with those in flight, failed or decoded, aborts what is no longer wanted and starts new
 * fetches, and each finished fetch calls it again to fill the free slot. Painting only reads the
 * decoded tiles, which all views share, and never fetches. Tiles are known everywhere by their
 * address.
 */
#include "platform/tile_map_view.h"

#include "platform/detach.h"
#include "platform/disk_image_cache.h"
#include "platform/network_kit.h"

#include <QCache>
#include <QGestureEvent>
#include <QImage>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QStandardPaths>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcTileMap, "corvantile.map")

namespace platform {

namespace {

constexpr double kTapSlopPixels = 5;
constexpr int kFlingMs = 650;
constexpr double kFlingMinSpeed = 300; // pixels a second
constexpr double kFlingCarrySeconds = 0.3;
// The cache counts in kilobytes, as _fetched() does: a 256 by 256 picture at four bytes a pixel
// costs 256, so 256 of them fit.
constexpr qint64 kMemoryCacheKilobytes = 64LL * 1024;
constexpr int kTransferTimeoutMs = 20000; // the whole tile
constexpr qint64 kDiskCacheBytes = 100LL * 1024 * 1024;

// Decoded tiles of every view, by address.
QCache<QString, QImage> &decodedTiles()
{
    static QCache<QString, QImage> cache(kMemoryCacheKilobytes);
    return cache;
}

// Turns clockwise on screen for positive degrees, since y grows downwards: (1, 0) turned by 90
// becomes (0, 1). This agrees with QPainter::rotate(), so overlays placed with it stay on the
// painted tiles.
QPointF rotated(QPointF p, double degrees)
{
    const double a = degrees * std::numbers::pi / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    return {p.x() * c - p.y() * s, p.x() * s + p.y() * c};
}

int wrapColumn(int x, int z)
{
    // The remainder of a negative column is negative in C++, hence the second step. At zoom 3
    // there are 8 columns: -1 gives -1, then 7, and column 8 gives 0.
    const int n = 1 << z;
    return ((x % n) + n) % n;
}

} // namespace

TileMapView::TileMapView(const QString &urlTemplate, QWidget *parent)
    : QWidget(parent)
    , _urlTemplate(urlTemplate)
    , _fling(new QVariantAnimation(this))
{
    setLayoutDirection(Qt::LeftToRight);
    // Qt does not clear the widget before a paint, so paintEvent() has to fill the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_AcceptTouchEvents);
    grabGesture(Qt::PinchGesture);
    _fling->setStartValue(0.0);
    _fling->setEndValue(1.0);
    _fling->setDuration(kFlingMs);
    _fling->setEasingCurve(QEasingCurve::OutCubic);
    // Each step is counted from the fixed start, not from the last centre, so rounding does not
    // add up and the longitude wrap in _setCentreWorld() does not disturb the glide.
    connect(_fling, &QVariantAnimation::valueChanged, this,
        [this](const QVariant &t) { _setCentreWorld(_flingFrom + _flingBy * t.toDouble()); });
}

TileMapView::~TileMapView()
{
    _abortAll();
}

void TileMapView::setUserAgent(const QByteArray &userAgent)
{
    _userAgent = userAgent;
}

void TileMapView::setCacheDirectory(const QString &directory)
{
    _cacheDirectory = directory;
}

void TileMapView::setGestures(Gestures gestures)
{
    _gestures = gestures;
    setFocusPolicy(gestures ? Qt::ClickFocus : Qt::NoFocus);
}

void TileMapView::setMaxParallelFetches(int count)
{
    // At least one, or nothing would ever load. A lower limit does not abort running fetches; it
    // only holds back new ones until enough have ended.
    _maxParallel = std::max(1, count);
    _refreshTiles();
}

void TileMapView::setBackgroundColour(const QColor &colour)
{
    _background = colour;
    update();
}

void TileMapView::moveCamera(LatLng centre, double zoom)
{
    // The glide's start and distance are pixels at the old zoom, so it must end before the zoom
    // changes. The zoom is set next because _setCentreWorld() reads its pixels at the current
    // zoom.
    _fling->stop();
    _zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    _setCentreWorld(WebMercator::toPixel(centre, _zoom));
}

void TileMapView::setRotation(double degrees)
{
    // Brings the angle within -180 to 180: 270 becomes -90, and a full turn becomes 0, which lets
    // wantedTiles() use the smaller upright area.
    _rotation = std::remainder(degrees, 360.0);
    _cameraMoved();
}

int TileMapView::_tileZoom() const
{
    // On a screen of two device pixels to one, the next level's tiles drawn at half their size are as sharp as the
    // text beside them.
    const double sharper = devicePixelRatioF() >= 1.5 ? 1 : 0;
    // At zoom 15 a dense screen takes level 16, drawn at scale 0.5; at zoom 19 the clamp keeps
    // level 19.
    return static_cast<int>(std::clamp(std::round(_zoom) + sharper, kMinZoom, kMaxZoom));
}

QPointF TileMapView::_toScreenOffset(QPointF worldDelta) const
{
    return rotated(worldDelta, _rotation);
}

QPointF TileMapView::_toWorldDelta(QPointF screenOffset) const
{
    return rotated(screenOffset, -_rotation);
}

LatLng TileMapView::coordinateAt(QPointF position) const
{
    // The QRectF centre is the true middle, 50 for a width of 100, where QRect would give 49.
    // positionOf() uses the same middle, so the two stay inverse to each other.
    const QPointF offset = position - QRectF(rect()).center();
    return WebMercator::toLatLng(WebMercator::toPixel(_centre, _zoom) + _toWorldDelta(offset), _zoom);
}

QPointF TileMapView::positionOf(LatLng point) const
{
    const QPointF delta = WebMercator::toPixel(point, _zoom) - WebMercator::toPixel(_centre, _zoom);
    return QRectF(rect()).center() + _toScreenOffset(delta);
}

void TileMapView::_setCentreWorld(QPointF world)
{
    LatLng centre = WebMercator::toLatLng(world, _zoom);
    // A map dragged past the 180th meridian goes on from the other side: 181 becomes -179.
    centre.longitude = std::remainder(centre.longitude, 360.0);
    _centre = centre;
    _cameraMoved();
}

void TileMapView::_panBy(QPointF screenDelta)
{
    // The map follows the pointer, so the centre moves the opposite way, turned back into the
    // unrotated world first.
    _setCentreWorld(WebMercator::toPixel(_centre, _zoom) - _toWorldDelta(screenDelta));
}

void TileMapView::_zoomAround(QPointF position, double zoom)
{
    // The place under the pointer has to be read before the zoom changes. The centre is then
    // chosen so that this place falls under the same position again.
    const LatLng anchor = coordinateAt(position);
    _zoom = std::clamp(zoom, kMinZoom, kMaxZoom);
    const QPointF offset = position - QRectF(rect()).center();
    _setCentreWorld(WebMercator::toPixel(anchor, _zoom) - _toWorldDelta(offset));
}

void TileMapView::_cameraMoved()
{
    _placeWidgets();
    _refreshTiles();
    update();
    // Sent last, so a slot finds the widgets already placed and the new tiles already asked for.
    Q_EMIT cameraChanged();
}

QUrl TileMapView::tileUrl(int z, int x, int y) const
{
    QString address = _urlTemplate;
    address.replace(u"{z}"_s, QString::number(z));
    // Wrapping the column gives repeated copies of the world one address, so they share one fetch
    // and one decoded picture. The row is used as given; wantedTiles() keeps it in range.
    address.replace(u"{x}"_s, QString::number(wrapColumn(x, z)));
    address.replace(u"{y}"_s, QString::number(y));
    return QUrl(address);
}

bool TileMapView::hasTile(int z, int x, int y) const
{
    return decodedTiles().contains(tileUrl(z, x, y).toString());
}

void TileMapView::dropDecodedTiles()
{
    decodedTiles().clear();
}

QList<TileMapView::Tile> TileMapView::wantedTiles() const
{
    QList<Tile> tiles;
    if (width() <= 0 || height() <= 0)
        return tiles;
    const int z = _tileZoom();
    // Widget pixels divided by this scale are pixels of the tile level. A view 512 wide reaches
    // 256 + 64 = 320 pixels to each side, which at scale 0.5 is 640 pixels of the level.
    const double scale = std::exp2(_zoom - z);
    const QPointF centre = WebMercator::toPixel(_centre, z);
    // A turned map shows the corners of a larger square.
    const double halfDiagonal = std::hypot(width(), height()) / 2.0;
    const double halfWidth = (_rotation == 0 ? width() / 2.0 : halfDiagonal) + kMarginPixels;
    const double halfHeight = (_rotation == 0 ? height() / 2.0 : halfDiagonal) + kMarginPixels;
    const double size = WebMercator::kTileSize;
    // Rounded down rather than cut, so a position just left of the world's edge is column -1 and
    // not 0. Columns may run past the edge, but rows stop at the poles, where nothing repeats.
    const int firstX = static_cast<int>(std::floor((centre.x() - halfWidth / scale) / size));
    const int lastX = static_cast<int>(std::floor((centre.x() + halfWidth / scale) / size));
    const int firstY = std::max(0, static_cast<int>(std::floor((centre.y() - halfHeight / scale) / size)));
    const int lastY = std::min((1 << z) - 1, static_cast<int>(std::floor((centre.y() + halfHeight / scale) / size)));
    for (int y = firstY; y <= lastY; ++y) {
        for (int x = firstX; x <= lastX; ++x)
            tiles.append({z, x, y});
    }
    const auto distance = [&](const Tile &tile) {
        return std::hypot((tile.x + 0.5) * size - centre.x(), (tile.y + 0.5) * size - centre.y());
    };
    // The fetch limit is spent in this order, so the middle of the view fills first. Equally
    // distant tiles keep their row order.
    std::stable_sort(
        tiles.begin(), tiles.end(), [&](const Tile &a, const Tile &b) { return distance(a) < distance(b); });
    return tiles;
}

void TileMapView::_refreshTiles()
{
    if (!isVisible()) {
        _abortAll();
        return;
    }
    const QList<Tile> wanted = wantedTiles();
    QSet<QString> wantedUrls;
    for (const Tile &tile : wanted)
        wantedUrls.insert(tileUrl(tile.z, tile.x, tile.y).toString());
    for (auto it = _inFlight.begin(); it != _inFlight.end();) {
        if (wantedUrls.contains(it.key())) {
            ++it;
            continue;
        }
        // The copy keeps the handle alive once its entry is gone. The entry goes first, so
        // _fetchTile() no longer finds this handle and drops a late answer.
        const std::shared_ptr<HttpAbort> abort = it.value();
        it = _inFlight.erase(it);
        abort->abort();
    }
    // A failed tile is not asked for again while it stays wanted; once it leaves the view it is
    // forgotten and may be tried on its return.
    _failed.intersect(wantedUrls);
    for (const Tile &tile : wanted) {
        if (_inFlight.size() >= _maxParallel)
            break;
        const QString url = tileUrl(tile.z, tile.x, tile.y).toString();
        if (!_inFlight.contains(url) && !_failed.contains(url) && !decodedTiles().contains(url))
            _fetch(tile);
    }
}

HttpSession *TileMapView::_session()
{
    if (!_network) {
        const QString directory = _cacheDirectory.isEmpty()
            ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + u"/tiles"_s
            : _cacheDirectory;
        HttpSession::Options options;
        // A disk cache that cannot be set up costs only the caching: the options keep their
        // defaults and the tiles still load over the network.
        try {
            const DiskImageCache cache(directory, kDiskCacheBytes);
            options.cacheDirectory = cache.directory();
            options.cacheBytes = cache.maximumBytes();
        } catch (const std::exception &error) {
            qCWarning(lcTileMap) << "tiles are not cached on disk:" << error.what();
        }
        _network = makeHttpSession(options);
    }
    return _network.get();
}

void TileMapView::_fetch(const Tile &tile)
{
    const QUrl url = tileUrl(tile.z, tile.x, tile.y);
    const QString key = url.toString();
    HttpRequest request;
    request.url = url;
    request.cache = HttpRequest::Cache::preferCache;
    request.limit = std::chrono::milliseconds(kTransferTimeoutMs);
    request.maxAnswerBytes = kMaxTileBytes;
    if (!_userAgent.isEmpty())
        request.headers = {{QByteArrayLiteral("User-Agent"), _userAgent}};
    auto abort = std::make_shared<HttpAbort>();
    request.abort = abort;
    // Registered before the coroutine starts, because _fetchTile() accepts an answer only if its
    // handle is the one listed under the address.
    _inFlight.insert(key, abort);
    detach(this, _fetchTile(std::move(request), key, std::move(abort)));
}

// The parameters are taken by value so that they live in the coroutine's frame across the wait,
// after _fetch() has returned.
QCoro::Task<> TileMapView::_fetchTile(HttpRequest request, QString url, std::shared_ptr<HttpAbort> abort)
{
    QPointer self(this);
    HttpSession *network = _session();
    const HttpAnswer answer = co_await network->send(std::move(request));
    // Aborted when it left the view, or dropped with the view.
    if (!self || answer.failure == HttpAnswer::Failure::cancelled || _inFlight.value(url) != abort)
        co_return;
    _fetched(answer, url);
}

void TileMapView::_fetched(const HttpAnswer &answer, const QString &url)
{
    _inFlight.remove(url);
    auto image = std::make_unique<QImage>();
    if (answer.failure != HttpAnswer::Failure::none || answer.status != 200 || !image->loadFromData(answer.body)) {
        // Without this mark the refresh below would ask for the same tile again at once.
        _failed.insert(url);
    } else {
        // Worked out before release() hands the picture to the cache, which owns it from then on.
        // The minimum of 1 keeps tiny pictures from counting as free.
        const auto cost = std::max<qint64>(1, image->sizeInBytes() / 1024);
        decodedTiles().insert(url, image.release(), cost);
        update();
    }
    _refreshTiles();
}

void TileMapView::_abortAll()
{
    // The list is emptied before the first abort, so a coroutine woken by one finds itself already
    // dropped.
    const auto aborts = _inFlight.values();
    _inFlight.clear();
    for (const std::shared_ptr<HttpAbort> &abort : aborts)
        abort->abort();
}

void TileMapView::setCircles(const QList<MapCircle> &circles)
{
    _circles = circles;
    update();
}

void TileMapView::setMarkers(const QList<MapMarker> &markers)
{
    _markers = markers;
    update();
}

void TileMapView::placeWidget(QWidget *widget, LatLng point)
{
    // Placing a widget again replaces its earlier point, and entries of deleted widgets are
    // cleared out on the way.
    _widgets.removeIf([widget](const auto &entry) { return !entry.first || entry.first == widget; });
    widget->setParent(this);
    _widgets.append({widget, point});
    _placeWidgets();
    // setParent() hides a widget, so it has to be shown again.
    widget->show();
}

void TileMapView::_placeWidgets()
{
    for (const auto &[widget, point] : std::as_const(_widgets)) {
        if (!widget)
            continue;
        const QPointF at = positionOf(point);
        widget->move(QPoint(static_cast<int>(std::lround(at.x() - widget->width() / 2.0)),
            static_cast<int>(std::lround(at.y() - widget->height() / 2.0))));
    }
}

void TileMapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), _background);
    const int z = _tileZoom();
    const double scale = std::exp2(_zoom - z);
    painter.save();
    // These steps act on a tile in reverse order: scaled from its level to the zoom, shifted so
    // that the camera's centre is the origin, turned, then moved to the middle of the widget.
    painter.translate(QRectF(rect()).center());
    painter.rotate(_rotation);
    painter.translate(-WebMercator::toPixel(_centre, _zoom));
    painter.scale(scale, scale);
    if (scale != 1.0 || _rotation != 0)
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double size = WebMercator::kTileSize;
    for (const Tile &tile : wantedTiles()) {
        // object() also marks the tile as recently used, so tiles on screen are the last to be
        // evicted.
        if (const QImage *image = decodedTiles().object(tileUrl(tile.z, tile.x, tile.y).toString()))
            painter.drawImage(QRectF(tile.x * size, tile.y * size, size, size), *image);
    }
    // Circles and markers are drawn in plain widget coordinates from positionOf(), which already
    // includes the rotation.
    painter.restore();

    painter.setRenderHint(QPainter::Antialiasing);
    for (const MapCircle &circle : std::as_const(_circles)) {
        const double radius = WebMercator::pixelsForMetres(circle.radiusMetres, circle.centre.latitude, _zoom);
        painter.setBrush(circle.fill);
        // A pen of width 0 would still draw a one-pixel line in Qt, so no border needs NoPen.
        painter.setPen(circle.borderWidth > 0 ? QPen(circle.border, circle.borderWidth) : QPen(Qt::NoPen));
        painter.drawEllipse(positionOf(circle.centre), radius, radius);
    }
    for (const MapMarker &marker : std::as_const(_markers)) {
        const QSizeF markerSize = marker.pixmap.deviceIndependentSize();
        const QPointF at = positionOf(marker.point);
        painter.drawPixmap(QPointF(at.x() - markerSize.width() / 2, at.y() - markerSize.height() / 2), marker.pixmap);
    }
}

void TileMapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _placeWidgets();
    _refreshTiles();
}

void TileMapView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    _refreshTiles();
    if (_ready || _readyQueued)
        return;
    // Stops a second ready() when the view is hidden and shown again before the queued call runs.
    // With the view as context, the call is dropped if the view is destroyed first.
    _readyQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            _ready = true;
            Q_EMIT ready();
        },
        Qt::QueuedConnection);
}

void TileMapView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    _fling->stop();
    _abortAll();
}

void TileMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !(_allows(Gesture::Drag) || _allows(Gesture::Tap))) {
        event->ignore();
        return;
    }
    _fling->stop();
    _pressed = true;
    _dragging = false;
    _pressPosition = _lastPosition = event->position();
    _moveSamples = {{event->position(), event->timestamp()}};
}

void TileMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressed) {
        event->ignore();
        return;
    }
    const QPointF position = event->position();
    // A move of 3 across and 4 down is exactly 5 and still a tap. Once passed, the drag state
    // holds until the next press, so returning to the start does not make a tap.
    if (!_dragging && QLineF(position, _pressPosition).length() > kTapSlopPixels)
        _dragging = true;
    if (_dragging && _allows(Gesture::Drag)) {
        _panBy(position - _lastPosition);
        _moveSamples.append({position, event->timestamp()});
        // Keeps about the last 100 ms, so the fling speed reflects the end of the drag and not its
        // average.
        while (_moveSamples.size() > 2 && event->timestamp() - _moveSamples.first().second > 100)
            _moveSamples.removeFirst();
    }
    _lastPosition = position;
}

void TileMapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_pressed || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    _pressed = false;
    if (!_dragging) {
        if (_allows(Gesture::Tap))
            Q_EMIT tapped(coordinateAt(event->position()));
        return;
    }
    if (!_allows(Gesture::Fling) || !_allows(Gesture::Drag) || _moveSamples.size() < 2)
        return;
    const auto &[firstPosition, firstTime] = _moveSamples.first();
    const auto elapsedMs = static_cast<double>(event->timestamp() - firstTime);
    if (elapsedMs <= 0 || event->timestamp() - _moveSamples.last().second > 50)
        return; // the pointer stopped before it was let go
    // Pixels a second: 60 pixels in 100 ms give 600, and _startFling() carries that 600 * 0.3 =
    // 180 pixels.
    _startFling((event->position() - firstPosition) / (elapsedMs / 1000.0));
}

void TileMapView::_startFling(QPointF velocity)
{
    if (std::hypot(velocity.x(), velocity.y()) < kFlingMinSpeed)
        return;
    _flingFrom = WebMercator::toPixel(_centre, _zoom);
    _flingBy = -_toWorldDelta(velocity * kFlingCarrySeconds);
    _fling->start();
}

void TileMapView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!_allows(Gesture::DoubleClickZoom) || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    // The release that ends a double click is then ignored and sends no second tap.
    _pressed = false;
    // Goes to the next whole level: 15.4 becomes 16.
    _zoomAround(event->position(), std::round(_zoom) + 1);
}

void TileMapView::wheelEvent(QWheelEvent *event)
{
    if (!_allows(Gesture::WheelZoom)) {
        event->ignore();
        return;
    }
    _fling->stop();
    // One notch of a common wheel is 120, a whole level; a finer step of 30 is a quarter level.
    _zoomAround(event->position(), _zoom + event->angleDelta().y() / 120.0);
}

bool TileMapView::event(QEvent *event)
{
    if (event->type() == QEvent::NativeGesture) {
        _nativeGesture(static_cast<QNativeGestureEvent *>(event));
        return true;
    }
    if (event->type() == QEvent::Gesture) {
        _gesture(static_cast<QGestureEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

void TileMapView::_nativeGesture(QNativeGestureEvent *event)
{
    if (event->gestureType() == Qt::ZoomNativeGesture && _allows(Gesture::PinchZoom)) {
        // The value is the change in scale, so 0.1 adds log2(1.1), about 0.14 levels. The floor of
        // 0.01 keeps the logarithm finite.
        _zoomAround(event->position(), _zoom + std::log2(std::max(0.01, 1.0 + event->value())));
        event->accept();
    } else if (event->gestureType() == Qt::RotateNativeGesture && _allows(Gesture::Rotate)) {
        setRotation(_rotation - event->value());
        event->accept();
    } else {
        event->ignore();
    }
}

void TileMapView::_gesture(QGestureEvent *event)
{
    auto *pinch = static_cast<QPinchGesture *>(event->gesture(Qt::PinchGesture));
    if (!pinch || !(_allows(Gesture::PinchZoom) || _allows(Gesture::Rotate))) {
        event->ignore();
        return;
    }
    if (pinch->state() == Qt::GestureStarted) {
        _fling->stop();
        // The pinch reports its scale and angle as totals since it began, so they are applied to
        // these starting values: a total factor of 2 is one level above the start, however many
        // events it took.
        _pinchStartZoom = _zoom;
        _pinchStartRotation = _rotation;
    }
    const QPointF centre = mapFromGlobal(pinch->centerPoint());
    if (_allows(Gesture::PinchZoom)) {
        // The map first follows the fingers' midpoint, then zooms around where that midpoint is
        // now.
        _panBy(pinch->centerPoint() - pinch->lastCenterPoint());
        _zoomAround(centre, _pinchStartZoom + std::log2(std::max(0.01, pinch->totalScaleFactor())));
    }
    if (_allows(Gesture::Rotate))
        setRotation(_pinchStartRotation + pinch->totalRotationAngle());
    event->accept(pinch);
}

} // namespace platform

#include "moc_tile_map_view.cpp"
