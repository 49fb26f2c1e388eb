#pragma once

#include "platform/tile_map_view.h"
#include "platform/view.h"

#include <QPointer>

class QAbstractButton;
class QLineEdit;

namespace corvantile {

class TaskVisitLocationPickerController;

// The full-window map on which one stop of a visit task is chosen: a tap or a search result places the point, the
// slider sets the zone (50..600 m), the point's address shows below. Pushed as a page; confirm closes it with the
// stop's map ("latitude", "longitude", "radius", "address"), back closes it without one.
class TaskVisitLocationPickerPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskVisitLocationPickerPage)

public:
    static constexpr int kMapButtonSide = 44;
    static constexpr double kPinSize = 44;
    static constexpr double kMarkerSide = 48;
    static constexpr int kResultsMaxHeight = 260;

    explicit TaskVisitLocationPickerPage(QWidget *parent = nullptr);
    ~TaskVisitLocationPickerPage() override;

    [[nodiscard]] TaskVisitLocationPickerController &controller() const { return *_controller; }
    [[nodiscard]] platform::TileMapView *map() const { return _map; }

    // The zoom buttons: the camera's zoom plus the step, held to 3..19, once the map is ready.
    void _zoom(int step);
    void _confirm();

protected:
    void build(QWidget *content) override;

private:
    void _makeMap();
    void _drawStop();
    [[nodiscard]] QWidget *_topRow(QWidget *parent);
    [[nodiscard]] QWidget *_mapButtons(QWidget *parent);
    [[nodiscard]] QAbstractButton *_mapFab(const QString &name, const QIcon &icon, QWidget *parent);
    [[nodiscard]] QWidget *_panel(QWidget *parent);
    void _buildSearchEnd(QWidget *content);
    void _buildResults(QWidget *content);
    void _buildAddress(QWidget *content);
    void _buildRadius(QWidget *content);
    void _buildConfirm(QWidget *content);

    TaskVisitLocationPickerController *_controller = nullptr;
    QPointer<platform::TileMapView> _map;
    QPointer<QLineEdit> _searchField;
};

} // namespace corvantile
