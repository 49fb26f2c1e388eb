/*
 * Reads a page's opening arguments into a plain struct and fetches a task together with its
 * assignee, keeping no state between calls. The two requests run one after the other, since the
 * employee id is known only from the task. A failed task fetch reaches the caller as an exception,
 * while a failed employee fetch is absorbed.
 */
#include "controller/tasks/task_details_load.h"

#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include <QVariantMap>

#include <utility>

namespace corvantile {

using namespace Qt::StringLiterals;

TaskDetailsOpening taskDetailsOpening(const QVariant &argument)
{
    TaskDetailsOpening opening;
    // An argument that cannot convert to a map gives an empty one, so every field stays at its
    // default.
    const QVariantMap map = argument.toMap();
    const QVariant name = map.value(u"assigneeName"_s);
    if (name.typeId() == QMetaType::QString && !name.toString().isEmpty())
        opening.assigneeName = name.toString();
    const QVariant row = map.value(u"task"_s);
    if (row.userType() == qMetaTypeId<TaskListRow>()) {
        opening.task = row.value<TaskListRow>();
        opening.taskId = opening.task->id;
    }
    const QVariant id = map.value(u"task_id"_s);
    // A row with id "7" wins over a task_id of "9"; the latter counts only when the row is absent
    // or has an empty id.
    if (opening.taskId.isEmpty() && id.typeId() == QMetaType::QString)
        opening.taskId = id.toString();
    return opening;
}

QCoro::Task<TaskWithAssignee> fetchTaskWithAssignee(QString taskId)
{
    TaskWithAssignee shown;
    shown.task = co_await TasksApiService().fetchTask(std::move(taskId));
    const QString employeeId = shown.task.employeeId.trimmed();
    if (employeeId.isEmpty())
        co_return shown;
    try {
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(employeeId);
        shown.assigneeImageUrl = employee.profileImageUrl;
        shown.assigneeName = employee.fullName.trimmed();
    } catch (...) {
        shown.assigneeImageUrl.reset();
        shown.assigneeName.clear();
    }
    co_return shown;
}

} // namespace corvantile
