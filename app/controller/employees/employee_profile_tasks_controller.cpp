/*
 * Loads the tasks of one employee and prepares the data with which the task log is opened. load()
 * replaces the whole list or, on failure, sets the error and keeps the old list, so logArguments()
 * still counts the tasks loaded last. setNames() changes only what later calls hand on.
 */
#include "controller/employees/employee_profile_tasks_controller.h"

#include "core/display_message.h"
#include "rules/profile_task_month.h"
#include "service_layer/tasks_api_service.h"

#include <QPointer>

namespace corvantile {

EmployeeProfileTasksController::EmployeeProfileTasksController(TaskHistoryEmployeeData employee, QObject *parent)
    : QObject(parent)
    , _employee(std::move(employee))
{ }

EmployeeProfileTasksController::~EmployeeProfileTasksController() = default;

TaskHistoryEmployeeData EmployeeProfileTasksController::logArguments() const
{
    // Works on a copy, so the count goes to the caller and the stored employee stays unchanged.
    // Before the first load it is taken over an empty list.
    TaskHistoryEmployeeData data = _employee;
    data.openTasks = profileOpenTaskCount(state.peek().tasks);
    return data;
}

void EmployeeProfileTasksController::setNames(const QString &name, const QString &jobTitle)
{
    _employee.displayName = name;
    _employee.jobTitle = jobTitle;
}

QCoro::Task<> EmployeeProfileTasksController::load()
{
    const quint64 ticket = ++_ticket;
    QPointer self(this);
    state.update([](EmployeeProfileTasksState &s) {
        s.loading = true;
        s.error.reset();
    });
    try {
        // A missing branch id is sent as an empty string.
        const QString branchId = _employee.branchId.value_or(QString()).trimmed();
        const TasksListResult result = co_await TasksApiService().fetchAllTasks(branchId, _employee.employeeId);
        // An answer overtaken by a newer load is dropped without ending the loading state, which
        // now belongs to that newer load.
        if (!self || ticket != _ticket)
            co_return;
        state.update([&result](EmployeeProfileTasksState &s) {
            s.tasks = result.items;
            s.loading = false;
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeProfileTasksState &s) {
            s.loading = false;
            s.error = message;
        });
    }
}

} // namespace corvantile

#include "moc_employee_profile_tasks_controller.cpp"
