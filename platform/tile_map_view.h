#pragma once

#include "platform/web_mercator.h"

#include <QColor>
#include <QElapsedTimer>
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QWidget>

#include <memory>
#include <utility>

#include <qcoro/qcorotask.h>

class QGestureEvent;
class QNativeGestureEvent;
class QVariantAnimation;

namespace platform {

class HttpAbort;
class HttpSession;
struct HttpAnswer;
struct HttpRequest;

// A circle on the ground: its radius is metres, so its size on screen follows the zoom and the latitude.
struct MapCircle
{
    LatLng centre;
    double radiusMetres = 0;
    QColor fill;
    QColor border;
    double borderWidth = 2;
};

// A picture centred on a point; it stays upright when the map turns.
struct MapMarker
{
    LatLng point;
    QPixmap pixmap;
};

// A slippy map of raster tiles in Web Mercator. Only the tiles in view (and a small margin) are fetched, a few at
// a time, through its own network access (no sign-in header) with a disk cache, and kept decoded in memory;
// fetches for tiles that left the view are aborted. Where a tile is missing the background shows. The map is
// never mirrored in a right-to-left interface.
class TileMapView final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TileMapView)

public:
    enum class Gesture {
        Drag = 0x01,
        Fling = 0x02,
        WheelZoom = 0x04,
        DoubleClickZoom = 0x08,
        PinchZoom = 0x10, // touchpad or touch-screen pinch; a touch pinch also moves the map
        Rotate = 0x20,
        Tap = 0x40,
    };
    Q_DECLARE_FLAGS(Gestures, Gesture)
    static constexpr int kAllGestures = 0x7F;

    static constexpr double kMinZoom = 3;
    static constexpr double kMaxZoom = 19;
    static constexpr int kMarginPixels = 64;
    static constexpr int kDefaultParallelFetches = 6;
    // A tile is some tens of kilobytes; a larger answer is a missing tile.
    static constexpr qint64 kMaxTileBytes = qint64(1024) * 1024;

    struct Tile
    {
        int z = 0;
        int x = 0; // column as laid out, which may run past the world's edge
        int y = 0;
        friend bool operator==(const Tile &, const Tile &) = default;
    };

    // The template holds {z}, {x} and {y}, for example "https://tiles.example/{z}/{x}/{y}.png".
    explicit TileMapView(const QString &urlTemplate, QWidget *parent = nullptr);
    ~TileMapView() override;

    // Sent with every tile request.
    void setUserAgent(const QByteArray &userAgent);
    // Folder of the tile disk cache; taken at the first fetch (the user's cache folder by default).
    void setCacheDirectory(const QString &directory);
    void setGestures(Gestures gestures);
    [[nodiscard]] Gestures gestures() const { return _gestures; }
    void setMaxParallelFetches(int count);
    void setBackgroundColour(const QColor &colour);

    // Zoom is held to 3..19.
    void moveCamera(LatLng centre, double zoom);
    void setRotation(double degrees);
    [[nodiscard]] LatLng centre() const { return _centre; }
    [[nodiscard]] double zoom() const { return _zoom; }
    [[nodiscard]] double rotation() const { return _rotation; }
    // Set once the view has been shown and laid out; ready() is sent then.
    [[nodiscard]] bool isReady() const { return _ready; }

    [[nodiscard]] LatLng coordinateAt(QPointF position) const;
    [[nodiscard]] QPointF positionOf(LatLng point) const;

    void setCircles(const QList<MapCircle> &circles);
    void setMarkers(const QList<MapMarker> &markers);
    [[nodiscard]] const QList<MapCircle> &circles() const { return _circles; }
    [[nodiscard]] const QList<MapMarker> &markers() const { return _markers; }
    // Keeps a child widget centred on a point (the view takes it as its child); delete it to remove it.
    void placeWidget(QWidget *widget, LatLng point);

    [[nodiscard]] QUrl tileUrl(int z, int x, int y) const;
    // Tiles the view wants now, nearest the centre first.
    [[nodiscard]] QList<Tile> wantedTiles() const;
    [[nodiscard]] int fetchesInFlight() const { return static_cast<int>(_inFlight.size()); }
    [[nodiscard]] bool hasTile(int z, int x, int y) const;
    // Forgets the decoded tiles of every view (they come back from the disk cache).
    static void dropDecodedTiles();

Q_SIGNALS:
    void ready();
    void tapped(platform::LatLng point);
    void cameraChanged();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    [[nodiscard]] int _tileZoom() const;
    [[nodiscard]] QPointF _toScreenOffset(QPointF worldDelta) const;
    [[nodiscard]] QPointF _toWorldDelta(QPointF screenOffset) const;
    void _setCentreWorld(QPointF world);
    void _panBy(QPointF screenDelta);
    void _zoomAround(QPointF position, double zoom);
    void _cameraMoved();
    void _refreshTiles();
    void _fetch(const Tile &tile);
    [[nodiscard]] QCoro::Task<> _fetchTile(HttpRequest request, QString url, std::shared_ptr<HttpAbort> abort);
    void _fetched(const HttpAnswer &answer, const QString &url);
    [[nodiscard]] HttpSession *_session();
    void _abortAll();
    void _placeWidgets();
    void _startFling(QPointF velocity);
    void _nativeGesture(QNativeGestureEvent *event);
    void _gesture(QGestureEvent *event);
    [[nodiscard]] bool _allows(Gesture gesture) const { return _gestures.testFlag(gesture); }

    QString _urlTemplate;
    QByteArray _userAgent;
    QString _cacheDirectory;
    std::unique_ptr<HttpSession> _network;
    QHash<QString, std::shared_ptr<HttpAbort>> _inFlight;
    QSet<QString> _failed;
    Gestures _gestures {kAllGestures};
    int _maxParallel = kDefaultParallelFetches;
    QColor _background {0xE0, 0xE0, 0xE0};

    LatLng _centre {33.3152, 44.3661};
    double _zoom = 15;
    double _rotation = 0;
    bool _ready = false;
    bool _readyQueued = false;

    QList<MapCircle> _circles;
    QList<MapMarker> _markers;
    QList<std::pair<QPointer<QWidget>, LatLng>> _widgets;

    bool _pressed = false;
    bool _dragging = false;
    QPointF _pressPosition;
    QPointF _lastPosition;
    QList<std::pair<QPointF, quint64>> _moveSamples; // position and event time (ms)
    QVariantAnimation *_fling = nullptr;
    QPointF _flingFrom;
    QPointF _flingBy;
    double _pinchStartZoom = 0;
    double _pinchStartRotation = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TileMapView::Gestures)

} // namespace platform
