/*
 * Checks the object first, then converts the items before reading the total, because the row count
 * is the total's fallback.
 */
#include "model/tasks/tasks_list_result.h"

namespace corvantile {

TasksListResult TasksListResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    TasksListResult result;
    result.items = json::objectList<TaskListRow>(obj, "items", &TaskListRow::fromApi);
    result.total = json::integer(obj, "total", result.items.size());
    result.pages = json::integer(obj, "pages");
    return result;
}

} // namespace corvantile
