#pragma once

#include "model/tasks/task_list_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One task as a manager reads it: loads it with its assignee's record, waives the reference deduction and opens
// the task form. Owned by its page; of overlapping loads the latest answer wins.
class TaskDetailsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskDetailsController)

public:
    // The arguments map: "task" (a TaskListRow, shown at once), else "task_id"; "assigneeName" when not empty.
    explicit TaskDetailsController(const QVariant &argument, QObject *parent = nullptr);
    ~TaskDetailsController() override;

    static inline const QString kGenericName = u"موظف"_s;

    platform::Observable<QString> taskId;
    platform::Observable<std::optional<TaskListRow>> task;
    platform::Observable<QString> assigneeName {kGenericName};
    platform::Observable<std::optional<QString>> assigneeImageUrl;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> refreshing {false};
    platform::Observable<std::optional<QString>> errorText;
    platform::Observable<bool> waiving {false};

    // The first load; without a task id the invalid-task message instead.
    void start();
    QCoro::Task<> refresh();
    // Sets the deduction to 0 on the server and shows the answer.
    QCoro::Task<> waiveDeduction();
    // The task form for this task; a returned true reloads.
    QCoro::Task<> openEdit();

    // A task is shown and its stored status is not "completed".
    [[nodiscard]] bool canEdit() const;
    // The deduction line is shown: the amount is above 0.
    [[nodiscard]] bool showsDeduction() const;
    // The waive button is shown: a deduction on a task completed late.
    [[nodiscard]] bool canWaive() const;
    // Rounded, without grouping: 2500.6 gives "2501".
    [[nodiscard]] static QString amountText(double amount);

private:
    quint64 _generation = 0;
};

} // namespace corvantile
