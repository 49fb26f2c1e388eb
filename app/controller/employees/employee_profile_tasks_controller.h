#pragma once

#include "model/tasks/task_history_employee_data.h"
#include "model/tasks/task_list_row.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

struct EmployeeProfileTasksState
{
    bool loading = true;
    std::optional<QString> error;
    QList<TaskListRow> tasks; // every task of the employee, in the server's order
};

// The tasks tab of the employee profile: every task of the employee. Only the latest load writes.
class EmployeeProfileTasksController final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileTasksController)

public:
    static constexpr qsizetype kRecentCount = 4;

    EmployeeProfileTasksController(TaskHistoryEmployeeData employee, QObject *parent = nullptr);
    ~EmployeeProfileTasksController() override;

    // The log's record: the names given, the open count over every loaded task.
    [[nodiscard]] TaskHistoryEmployeeData logArguments() const;
    [[nodiscard]] const TaskHistoryEmployeeData &employee() const { return _employee; }
    // New names from the profile; nothing reloads.
    void setNames(const QString &name, const QString &jobTitle);

    [[nodiscard]] QCoro::Task<> load();

    platform::Observable<EmployeeProfileTasksState> state;

private:
    TaskHistoryEmployeeData _employee;
    quint64 _ticket = 0;
};

} // namespace corvantile
