#pragma once

#include <QWidget>

namespace platform {
class TileMapView;
}

namespace corvantile {

// A fixed map card of a branch's geofence: the point at zoom 16 with its circle and pin, 200 high with rounded
// corners, and no gesture at all. A new point re-centres it; a new radius only redraws the circle.
class BranchMapPreview final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchMapPreview)

public:
    static constexpr double kZoom = 16;
    static constexpr int kHeight = 200;
    static constexpr int kCornerRadius = 14;
    static constexpr double kPinSize = 44;
    static constexpr double kMarkerSide = 46;

    BranchMapPreview(double latitude, double longitude, double radiusMeters, QWidget *parent = nullptr);
    ~BranchMapPreview() override;

    // New inputs: the camera moves only when the latitude or the longitude changed.
    void setGeofence(double latitude, double longitude, double radiusMeters);

    [[nodiscard]] platform::TileMapView *map() const { return _map; }
    [[nodiscard]] double latitude() const { return _latitude; }
    [[nodiscard]] double longitude() const { return _longitude; }
    [[nodiscard]] double radiusMeters() const { return _radius; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void _drawGeofence();

    platform::TileMapView *_map = nullptr;
    double _latitude = 0;
    double _longitude = 0;
    double _radius = 0;
};

} // namespace corvantile
