#pragma once

#include "platform/route.h"

#include <QString>
#include <QVariantMap>

namespace corvantile {

struct TaskListRow;

// The arguments map TaskDetailsPage is pushed with: "task_id" and "assigneeName" (kept unless blank or "موظف").
[[nodiscard]] QVariantMap taskDetailsArguments(const QString &taskId, const QString &assigneeName);
// The same with the row itself as "task", shown at once while it reloads.
[[nodiscard]] QVariantMap taskDetailsArguments(const TaskListRow &task, const QString &assigneeName);

// The one way to build the manager's task details page, pushed directly (it has no route name) with
// taskDetailsArguments as the page argument; the route "/branch/task-details" builds the same page.
[[nodiscard]] platform::PageBuilder taskDetailsPage();

} // namespace corvantile
