#pragma once

#include "core/load_state.h"
#include "model/employees/employee_list_row.h"
#include "model/tasks/task_history_employee_data.h"
#include "model/tasks/task_list_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The branch's employees with the number of their unfinished tasks, sorted by name, and a search over them.
// Owned by its page; of overlapping loads the latest answer wins.
class TaskHistoryController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskHistoryController)

public:
    // The arguments map may carry "branch_id" (else "branchId"); the workspace's branch wins over it.
    explicit TaskHistoryController(QVariant argument, QObject *parent = nullptr);
    ~TaskHistoryController() override;

    platform::Observable<QList<TaskHistoryEmployeeData>> employees;
    platform::Observable<bool> loading {true};
    // A failed reload keeps the employees shown, marked as not current.
    platform::Observable<LoadState> listLoad;
    platform::Observable<QString> searchText;

    // Asks the employees and the tasks at once.
    QCoro::Task<> load();
    [[nodiscard]] std::optional<QString> resolveBranchId() const;
    // The records whose name or job title holds the trimmed search text, without case.
    [[nodiscard]] QList<TaskHistoryEmployeeData> filtered() const;

    // One record per employee with the open tasks under its trimmed id, sorted by display name code points.
    [[nodiscard]] static QList<TaskHistoryEmployeeData> buildRecords(
        const QList<EmployeeListRow> &employees, const QList<TaskListRow> &tasks, const QString &branchId);

private:
    QVariant _argument;
    quint64 _generation = 0;
};

} // namespace corvantile
