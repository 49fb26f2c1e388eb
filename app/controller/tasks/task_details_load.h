#pragma once

#include "model/tasks/task_list_row.h"

#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// What a task details page is opened with: "task" (a TaskListRow, shown at once), else "task_id"; "assigneeName"
// when it is a non-empty string.
struct TaskDetailsOpening
{
    QString taskId;
    std::optional<TaskListRow> task;
    std::optional<QString> assigneeName;
};

[[nodiscard]] TaskDetailsOpening taskDetailsOpening(const QVariant &argument);

// A fetched task with its assignee's picture and trimmed name; both stay empty when the task has no assignee or
// the assignee's record cannot be read.
struct TaskWithAssignee
{
    TaskListRow task;
    std::optional<QString> assigneeImageUrl;
    QString assigneeName;
};

[[nodiscard]] QCoro::Task<TaskWithAssignee> fetchTaskWithAssignee(QString taskId);

} // namespace corvantile
