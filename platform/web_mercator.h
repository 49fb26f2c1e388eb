#pragma once

#include <QPoint>
#include <QPointF>

namespace platform {

struct LatLng
{
    double latitude = 0;
    double longitude = 0;

    friend bool operator==(const LatLng &, const LatLng &) = default;
};

// The Web Mercator projection of square 256-pixel tiles: at zoom z the world is 256 * 2^z pixels wide, x growing
// east from longitude -180 and y growing south from latitude +85.0511.
class WebMercator final
{
public:
    static constexpr int kTileSize = 256;
    static constexpr double kMaxLatitude = 85.051128779806592;
    static constexpr double kEarthRadiusMetres = 6378137.0;

    WebMercator() = delete;

    [[nodiscard]] static double worldSize(double zoom);
    [[nodiscard]] static QPointF toPixel(LatLng point, double zoom);
    [[nodiscard]] static LatLng toLatLng(QPointF pixel, double zoom);
    // The tile holding the point at a whole zoom.
    [[nodiscard]] static QPoint tileOf(LatLng point, int zoom);
    // Ground metres covered by one pixel at this latitude.
    [[nodiscard]] static double metresPerPixel(double latitude, double zoom);
    [[nodiscard]] static double pixelsForMetres(double metres, double latitude, double zoom);
};

} // namespace platform
