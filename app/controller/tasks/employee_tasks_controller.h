#pragma once

#include "core/civil_date.h"
#include "model/tasks/task_list_row.h"
#include "rules/employee_task_sections.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// One person the employee filter offers: trimmed name and job title, "—" when blank.
struct EmployeeTasksEmployeeOption
{
    QString id;
    QString name;
    QString jobTitle;

    friend bool operator==(const EmployeeTasksEmployeeOption &, const EmployeeTasksEmployeeOption &) = default;
};

// Every task the signed-in user may see, narrowed by a status filter, one employee (other roles than "employee")
// and a period around an anchor day. Lives as long as the employee home route.
class EmployeeTasksController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTasksController)

public:
    explicit EmployeeTasksController(QObject *parent = nullptr);
    ~EmployeeTasksController() override;

    platform::Observable<bool> loading {true};
    // Handed to the task details as "assigneeName".
    platform::Observable<QString> displayName;
    // Server order; replaced by every load.
    platform::Observable<QList<TaskListRow>> tasks;
    // A load failed with nothing shown.
    platform::Observable<std::optional<QString>> errorText;
    // A reload failed; the tasks shown stay, not current.
    platform::Observable<std::optional<QString>> notCurrentText;
    // 0 all, 1 in progress, 2 completed.
    platform::Observable<int> statusFilterIndex {0};
    platform::Observable<std::optional<QString>> employeeFilterId;
    platform::Observable<QList<EmployeeTasksEmployeeOption>> employees;
    platform::Observable<CivilDate> anchorDay;

    // A load started later takes over: the answers of earlier ones are dropped. Tasks already shown stay until the
    // answer and through its failure.
    QCoro::Task<> loadTasks();
    void setStatusFilter(int index);
    void setEmployeeFilter(const QString &employeeId);
    void clearEmployeeFilter();
    void setAnchorDay(const CivilDate &day);
    // The calendar from 2020-01-01 to 2100-12-31 at the anchor; a chosen day becomes the anchor.
    QCoro::Task<> pickAnchorDay();
    // Opens the task details; a returned true reloads the list.
    QCoro::Task<> openTask(TaskListRow task);

    [[nodiscard]] QList<TaskListRow> filteredTasks() const;
    [[nodiscard]] QList<TaskListRow> filteredTasksForPeriod(EmployeeTaskPeriod period) const;
    [[nodiscard]] bool isEmployeeRole() const;
    // Each task's due day on the organisation's calendar, in the order of tasks; worked out again only after the
    // tasks change.
    [[nodiscard]] const QList<CivilDate> &taskDueDays() const;

protected:
    void onInit() override;

private:
    [[nodiscard]] QCoro::Task<> _loadEmployeesDirectoryIfPossible(quint64 ticket);

    quint64 _loadTicket = 0;
    // The tasks on show come from an answer.
    bool _answered = false;
    mutable std::optional<QList<CivilDate>> _taskDueDays;
};

} // namespace corvantile
