#pragma once

#include "core/load_state.h"

#include "core/civil_date.h"
#include "model/tasks/task_history_employee_data.h"
#include "model/tasks/task_list_row.h"
#include "rules/task_period_summary.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// One employee's tasks for a period around an anchor date, with the period's figures, and the task form for a
// new task of this employee. Period and anchor only filter. Owned by its page; of overlapping loads the latest
// answer wins.
class EmployeeTaskLogController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTaskLogController)

public:
    explicit EmployeeTaskLogController(TaskHistoryEmployeeData employee, QObject *parent = nullptr);
    ~EmployeeTaskLogController() override;

    platform::Observable<TaskLogPeriod> period {TaskLogPeriod::today};
    platform::Observable<CivilDate> anchorDate;
    platform::Observable<bool> loading {false};
    // A failed reload keeps the tasks shown, marked as not current.
    platform::Observable<LoadState> listLoad;
    // Every task of the employee, in the order received.
    platform::Observable<QList<TaskListRow>> tasks;
    platform::Observable<std::optional<QString>> profileImageUrl;

    [[nodiscard]] const TaskHistoryEmployeeData &employee() const { return _employee; }

    // The first load and, without a photo, the employee record's photo; nothing for the placeholder record.
    void start();
    QCoro::Task<> load();
    // The calendar from 1 January of the year before the anchor to 31 December two years after it.
    QCoro::Task<> pickAnchorDate();
    // The task form with "branch_id" and "initial_employee_id"; reloads when it closes, saved or not.
    QCoro::Task<> openAddTask();
    [[nodiscard]] std::optional<QString> resolveBranchIdForAddTask() const;

    // The tasks of the chosen period in the order of tasks.
    [[nodiscard]] QList<TaskListRow> visible() const;
    [[nodiscard]] TaskPeriodSummary summary() const;

private:
    QCoro::Task<> _fetchProfileImage();

    TaskHistoryEmployeeData _employee;
    quint64 _generation = 0;
};

} // namespace corvantile
