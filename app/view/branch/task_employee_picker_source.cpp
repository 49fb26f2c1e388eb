/*
 * Adapts the task board controller's staff list to the employee picker. Three observables of the
 * controller feed the one changed() signal, after which the picker can read options() and
 * isLoading() again. The controller is held weakly, so the methods check it before use.
 */
#include "view/branch/task_employee_picker_source.h"

#include "controller/branch/branch_task_board_controller.h"

#include "platform/detach.h"

namespace corvantile {

TaskEmployeePickerSource::TaskEmployeePickerSource(BranchTaskBoardController *controller, QObject *parent)
    : EmployeePickerSource(parent)
    , _controller(controller)
{
    if (!_controller)
        return;
    // The casts give the braced list one element type, without which the loop would not compile.
    for (platform::ObservableBase *watched : {static_cast<platform::ObservableBase *>(&_controller->branchStaff),
             static_cast<platform::ObservableBase *>(&_controller->branchStaffLoading),
             static_cast<platform::ObservableBase *>(&_controller->branchStaffLoaded)})
        connect(watched, &platform::ObservableBase::changed, this, &EmployeePickerSource::changed);
}

TaskEmployeePickerSource::~TaskEmployeePickerSource() = default;

QList<EmployeePickerOption> TaskEmployeePickerSource::options() const
{
    QList<EmployeePickerOption> options;
    if (!_controller)
        return options;
    for (const EmployeeListRow &employee : _controller->branchStaff.peek())
        options.append({employee.id, employee.fullName, employee.jobTitle, employee.profileImageUrl});
    return options;
}

bool TaskEmployeePickerSource::isLoading() const
{
    // Without a controller the picker stays in the loading state and options() stays empty.
    if (!_controller)
        return true;
    const BranchTaskBoardController &c = *_controller;
    // Covers the time before the first load starts: not loading, not loaded and no rows still
    // counts as loading, while a loaded but empty staff list does not.
    return c.branchStaffLoading.peek() || (!c.branchStaffLoaded.peek() && c.branchStaff.peek().isEmpty());
}

void TaskEmployeePickerSource::ensureLoaded()
{
    if (_controller)
        platform::detach(_controller, _controller->ensureBranchStaffLoaded());
}

} // namespace corvantile

#include "moc_task_employee_picker_source.cpp"
