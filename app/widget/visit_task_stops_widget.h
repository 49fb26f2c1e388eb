#pragma once

#include "model/tasks/task_list_row.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace platform {
class TileMapView;
}

namespace corvantile {

// The stops of a visit task: the visited-of-total pill and bar, a small map of the stops and the current position,
// and one tile per stop; on the employee's side each unvisited stop gets a check-in button, enabled only inside its
// zone and while its own check-in is not running. Texts are Arabic in both languages. Built once: the page makes a
// new one when the task or the position changes.
class VisitTaskStopsWidget final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(VisitTaskStopsWidget)

public:
    using CheckIn = std::function<void(const VisitLocation &stop)>;

    struct Options
    {
        // Absent on the manager's page and for a completed task.
        CheckIn checkIn;
        std::optional<QString> busyStopId;
        std::optional<double> currentLatitude;
        std::optional<double> currentLongitude;
        bool readOnly = false;
    };

    static constexpr int kMapHeight = 180;
    static constexpr double kMapZoom = 13;

    VisitTaskStopsWidget(const TaskListRow &task, Options options, QWidget *parent = nullptr);
    ~VisitTaskStopsWidget() override;

    // The server's counts, or from the stops and the visited ids when those are below 1.
    [[nodiscard]] static qint64 doneCount(const TaskListRow &task);
    [[nodiscard]] static qint64 totalCount(const TaskListRow &task);
    // Whether the position lies inside the stop's zone; false without a position.
    [[nodiscard]] static bool insideZone(
        const VisitLocation &stop, std::optional<double> latitude, std::optional<double> longitude);

    // Null without stops.
    [[nodiscard]] platform::TileMapView *map() const { return _map; }

private:
    [[nodiscard]] QWidget *_stopsMap(const QList<VisitLocation> &stops, const QStringList &visited);
    [[nodiscard]] QWidget *_stopTile(qsizetype index, const VisitLocation &stop, bool visited, bool busy);

    Options _options;
    platform::TileMapView *_map = nullptr;
};

} // namespace corvantile
