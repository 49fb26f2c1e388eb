#pragma once

#include "core/civil_date.h"
#include "core/load_state.h"
#include "model/employees/employee_list_row.h"
#include "model/tasks/daily_task_item.h"
#include "model/tasks/daily_tasks_employee_option.h"
#include "model/tasks/task_list_row.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The branch's tasks due today on the organisation's calendar, with their counts, a status segment and a filter
// by one employee that narrows the list and every figure. Loaded once and on pull-to-refresh. Arabic only.
class DailyTasksSummaryController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(DailyTasksSummaryController)

public:
    // The "branch_id" of the route, when it named one.
    explicit DailyTasksSummaryController(
        std::optional<QString> routeBranchId = std::nullopt, QObject *parent = nullptr);
    ~DailyTasksSummaryController() override;

    // 0 all, 1 in progress, 2 completed.
    platform::Observable<int> statusFilter {0};
    // True while nothing is shown and a load runs: the skeletons stand for the figures.
    platform::Observable<bool> isLoading {false};
    // A failed reload keeps the tasks shown, marked as not current.
    platform::Observable<LoadState> summaryLoad;
    platform::Observable<bool> employeesLoading {false};
    platform::Observable<bool> employeesLoaded {false};
    // The user's words for a failed employee list with none to offer; empty otherwise.
    platform::Observable<QString> employeesFailure;
    platform::Observable<QList<DailyTaskItem>> items;
    platform::Observable<QList<DailyTasksEmployeeOption>> employeeOptions;
    platform::Observable<std::optional<QString>> employeeFilterId;

    [[nodiscard]] static QList<DailyTasksEmployeeOption> optionsFrom(const QList<EmployeeListRow> &employees);
    // The tasks due on the organisation date `today`, in server order, mapped with their assignee.
    [[nodiscard]] static QList<DailyTaskItem> itemsDueOn(
        const QList<TaskListRow> &tasks, const QList<EmployeeListRow> &employees, const CivilDate &today);
    [[nodiscard]] static DailyTaskStatus statusFor(const QString &effectiveStatus);
    [[nodiscard]] static QString iconFor(DailyTaskStatus status);

    [[nodiscard]] QCoro::Task<> loadFromApi();
    [[nodiscard]] QCoro::Task<> ensureEmployeesLoaded();
    void setFilter(int filter);
    void setEmployeeFilter(const std::optional<QString> &employeeId);
    void clearEmployeeFilter();

    [[nodiscard]] QList<DailyTaskItem> filteredItems() const;
    [[nodiscard]] int totalTasks() const;
    [[nodiscard]] int completedCount() const;
    [[nodiscard]] int inProgressCount() const;
    [[nodiscard]] int pendingCount() const;
    [[nodiscard]] int overdueCount() const;
    [[nodiscard]] int percentRounded() const;
    [[nodiscard]] double completionRate() const;

    // What a task counts as now: its loaded status, or "overdue" once its due time has passed unfinished.
    [[nodiscard]] static QString statusNow(const DailyTaskItem &item);

protected:
    void onInit() override;

private:
    [[nodiscard]] QList<DailyTaskItem> _employeeFilteredTasks() const;
    [[nodiscard]] int _countNow(const QString &status) const;
    [[nodiscard]] std::optional<QString> _resolveBranchId() const;

    std::optional<QString> _routeBranchId;
    quint64 _generation = 0;
    TasksApiService _tasks;
    EmployeesApiService _employees;
};

} // namespace corvantile
