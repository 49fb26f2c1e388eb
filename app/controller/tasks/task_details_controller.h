#pragma once

#include "controller/tasks/task_details_load_controller.h"

#include "platform/observable.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// One task as a manager reads it: loads it with its assignee's record, waives the reference deduction and opens
// the task form. Owned by its page; of overlapping loads the latest answer wins.
class TaskDetailsController final : public TaskDetailsLoadController
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskDetailsController)

public:
    // The arguments map: "task" (a TaskListRow, shown at once), else "task_id"; "assigneeName" when not empty.
    explicit TaskDetailsController(const QVariant &argument, QObject *parent = nullptr);
    ~TaskDetailsController() override;

    //: A text of the task details screen.
    [[nodiscard]] static QString genericName() { return tr("موظف"); }

    platform::Observable<bool> waiving {false};

    // The first load; without a task id the invalid-task message instead.
    void start();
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
    [[nodiscard]] QString _genericAssigneeName() const override { return genericName(); }
};

} // namespace corvantile
