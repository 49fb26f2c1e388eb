#pragma once

#include "controller/tasks/task_details_load_controller.h"
#include "model/attendance/visit_location.h"

#include "platform/observable.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// One task as the employee sees it: loads it (and the assignee's record), starts it, completes it through the
// completion form and checks in at the stops of a visit. Owned by its page; the actions never look at the role.
class EmployeeTaskDetailsController final : public TaskDetailsLoadController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTaskDetailsController)

public:
    // The route argument: "task" (a TaskListRow), else "task_id"; "assigneeName" when not empty.
    explicit EmployeeTaskDetailsController(const QVariant &routeArgument, QObject *parent = nullptr);
    ~EmployeeTaskDetailsController() override;

    platform::Observable<bool> statusBusy {false};
    platform::Observable<bool> checkInBusy {false};
    platform::Observable<std::optional<QString>> checkInStopId;
    platform::Observable<std::optional<double>> currentLat;
    platform::Observable<std::optional<double>> currentLng;

    // Starts the first fetch and the position refresh; an empty id reports the invalid task instead.
    void start();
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
    [[nodiscard]] QString _genericAssigneeName() const override { return genericName(); }
    [[nodiscard]] QCoro::Task<TaskListRow> _submitCompletion(std::optional<QString> note, QString imagePath);
    [[nodiscard]] QCoro::Task<> _afterCheckIn();
};

} // namespace corvantile
