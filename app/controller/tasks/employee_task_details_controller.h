#pragma once

#include "model/attendance/visit_location.h"
#include "model/tasks/task_list_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// One task as the employee sees it: loads it (and the assignee's record), starts it, completes it through the
// completion form and checks in at the stops of a visit. Owned by its page; the actions never look at the role.
class EmployeeTaskDetailsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTaskDetailsController)

public:
    // The route argument: "task" (a TaskListRow), else "task_id"; "assigneeName" when not empty.
    explicit EmployeeTaskDetailsController(const QVariant &routeArgument, QObject *parent = nullptr);
    ~EmployeeTaskDetailsController() override;

    platform::Observable<QString> taskId;
    platform::Observable<QString> assigneeName;
    platform::Observable<std::optional<TaskListRow>> task;
    platform::Observable<std::optional<QString>> assigneeImageUrl;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> refreshing {false};
    platform::Observable<std::optional<QString>> errorText;
    platform::Observable<bool> statusBusy {false};
    platform::Observable<bool> checkInBusy {false};
    platform::Observable<std::optional<QString>> checkInStopId;
    platform::Observable<std::optional<double>> currentLat;
    platform::Observable<std::optional<double>> currentLng;

    // Starts the first fetch and the position refresh; an empty id reports the invalid task instead.
    void start();
    QCoro::Task<> refresh();
    QCoro::Task<> setStatusInProgress();
    QCoro::Task<> confirmComplete();
    // Closes the page with false (the completed task's "حسناً").
    void acknowledge();
    QCoro::Task<> refreshGps();
    QCoro::Task<> visitCheckInStop(VisitLocation stop);
    // The generic name in the current language.
    [[nodiscard]] static QString genericName();

Q_SIGNALS:
    // The page closes with this result.
    void closeRequested(QVariant result);

private:
    [[nodiscard]] QCoro::Task<TaskListRow> _submitCompletion(std::optional<QString> note, QString imagePath);
    [[nodiscard]] QCoro::Task<> _afterCheckIn();
    void _applyRow(TaskListRow row);
};

} // namespace corvantile
