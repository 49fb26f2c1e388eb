#pragma once

#include "model/tasks/task_list_row.h"

#include <QList>

namespace corvantile {

// One page of tasks, or all pages joined (pages 1).
struct TasksListResult
{
    QList<TaskListRow> items;
    qint64 total = 0;
    qint64 pages = 0;

    // Every element of "items" must be an object; a missing "total" gives the page's item count.
    [[nodiscard]] static TasksListResult fromApi(const json::Json &obj);
};

} // namespace corvantile
