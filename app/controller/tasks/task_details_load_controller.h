#pragma once

#include "model/tasks/task_list_row.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The loading half of a task details page, for both roles: what the page was opened with, then the task fetched
// with its assignee's record. Of overlapping loads the latest answer wins.
class TaskDetailsLoadController : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskDetailsLoadController)

public:
    ~TaskDetailsLoadController() override;

    platform::Observable<QString> taskId;
    platform::Observable<std::optional<TaskListRow>> task;
    platform::Observable<QString> assigneeName;
    platform::Observable<std::optional<QString>> assigneeImageUrl;
    platform::Observable<bool> loading {true};
    platform::Observable<bool> refreshing {false};
    platform::Observable<std::optional<QString>> errorText;

    // Fetches the task and its assignee's picture and name; the name replaces only a blank or generic one.
    QCoro::Task<> refresh();

protected:
    // The arguments map: "task" (a TaskListRow, shown at once), else "task_id"; "assigneeName" when a non-empty
    // string, else the name given here.
    TaskDetailsLoadController(const QVariant &argument, const QString &unnamed, QObject *parent);

    // The name that stands for an assignee not known yet.
    [[nodiscard]] virtual QString _genericAssigneeName() const = 0;
    // Shows a row that came another way (an action's answer): it is newer than the loads still running, which
    // are dropped.
    void _applyAnswer(TaskListRow row);

private:
    quint64 _generation = 0;
};

} // namespace corvantile
