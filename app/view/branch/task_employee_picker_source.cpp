#include "view/branch/task_employee_picker_source.h"

#include "controller/branch/branch_home_controller.h"

#include "platform/detach.h"

namespace corvantile {

TaskEmployeePickerSource::TaskEmployeePickerSource(BranchHomeController *controller, QObject *parent)
    : EmployeePickerSource(parent)
    , _controller(controller)
{
    if (!_controller)
        return;
    for (platform::ObservableBase *watched : {static_cast<platform::ObservableBase *>(&_controller->employees),
             static_cast<platform::ObservableBase *>(&_controller->employeesLoading),
             static_cast<platform::ObservableBase *>(&_controller->employeesLoadingMore),
             static_cast<platform::ObservableBase *>(&_controller->employeesLoadedOnce)})
        connect(watched, &platform::ObservableBase::changed, this, &EmployeePickerSource::changed);
}

TaskEmployeePickerSource::~TaskEmployeePickerSource() = default;

QList<EmployeePickerOption> TaskEmployeePickerSource::options() const
{
    QList<EmployeePickerOption> options;
    if (!_controller)
        return options;
    for (const BranchEmployeeItem &employee : _controller->employees.peek())
        options.append({employee.id, employee.name, employee.jobTitle, employee.profileImageUrl});
    return options;
}

bool TaskEmployeePickerSource::isLoading() const
{
    if (!_controller)
        return true;
    const BranchHomeController &c = *_controller;
    return c.employeesLoading.peek() || c.employeesLoadingMore.peek()
        || (!c.employeesLoadedOnce.peek() && c.employees.peek().isEmpty());
}

void TaskEmployeePickerSource::ensureLoaded()
{
    if (_controller && (!_controller->employeesLoadedOnce.peek() || _controller->employees.peek().isEmpty()))
        platform::detach(_controller, _controller->ensureEmployeesLoaded());
}

} // namespace corvantile
