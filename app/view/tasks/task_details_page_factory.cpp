/*
 * Packs the arguments for the task details page, either a task's id or the whole row, and supplies
 * the builder that creates the page from them.
 */
#include "view/tasks/task_details_page_factory.h"

#include "model/tasks/task_list_row.h"
#include "view/tasks/task_details_page.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QVariantMap taskDetailsArguments(const QString &taskId, const QString &assigneeName)
{
    return {{u"task_id"_s, taskId}, {u"assigneeName"_s, assigneeName}};
}

QVariantMap taskDetailsArguments(const TaskListRow &task, const QString &assigneeName)
{
    return {{u"task"_s, QVariant::fromValue(task)}, {u"assigneeName"_s, assigneeName}};
}

platform::PageBuilder taskDetailsPage()
{
    // Each call creates a new page without a parent, so the caller must take ownership.
    return [](const QVariant &argument) -> QWidget * { return new TaskDetailsPage(argument); };
}

} // namespace corvantile
