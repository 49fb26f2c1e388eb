#pragma once

#include "platform/tile_map_view.h"
#include "platform/view.h"

#include <QPointer>

#include <optional>

class QAbstractButton;
class QSlider;

namespace corvantile {

class BranchMapPickerController;

// The full-window geofence map: a tap places the point, the slider sets the radius (5..500 m), the address of the
// point shows below, and my location finds the user. Pushed as a page; confirm closes it with the result map of
// BranchMapPickerController::confirmResult(), back closes it without one. The branch form and the sign-up's
// location step open it.
class BranchMapPickerPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchMapPickerPage)

public:
    static constexpr int kMapButtonSide = 48;
    static constexpr double kPinSize = 52;
    static constexpr double kMarkerSide = 54;

    BranchMapPickerPage(std::optional<double> initialLatitude, std::optional<double> initialLongitude,
        double initialRadiusMeters, QWidget *parent = nullptr);
    ~BranchMapPickerPage() override;

    [[nodiscard]] BranchMapPickerController &controller() const { return *_controller; }
    // Null until the first frame has been shown.
    [[nodiscard]] platform::TileMapView *map() const { return _map; }

    // The zoom buttons: the camera's zoom plus the step, held to 3..19, once the map is ready.
    void _zoom(int step);
    // Closes the page with the point, the radius and the address.
    void _confirm();

protected:
    void build(QWidget *content) override;
    void showEvent(QShowEvent *event) override;

private:
    void _makeMap();
    void _drawGeofence();
    [[nodiscard]] QWidget *_topBar(QWidget *parent);
    [[nodiscard]] QWidget *_mapButtons(QWidget *parent);
    [[nodiscard]] QAbstractButton *_mapFab(const QString &name, const QIcon &icon, QWidget *parent);
    [[nodiscard]] QWidget *_panel(QWidget *parent);
    void _buildAddress(QWidget *content);
    void _buildRadiusChip(QWidget *content);

    BranchMapPickerController *_controller = nullptr;
    QPointer<platform::TileMapView> _map;
    bool _mapShown = false;
    bool _firstFrameQueued = false;
};

} // namespace corvantile
