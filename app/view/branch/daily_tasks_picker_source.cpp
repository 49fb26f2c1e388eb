/*
 * Presents the tasks controller's employee list through the picker's source interface.
 * ensureLoaded() starts a fetch on the controller, whose observables then raise this object's
 * changed signal, and the readers return the values current at that moment. Nothing is cached
 * here, and without a controller the source has no options and stays loading.
 */
#include "view/branch/daily_tasks_picker_source.h"

#include "controller/tasks/daily_tasks_summary_controller.h"

#include "platform/detach.h"

namespace corvantile {

DailyTasksPickerSource::DailyTasksPickerSource(DailyTasksSummaryController *controller, QObject *parent)
    : EmployeePickerSource(parent)
    , _controller(controller)
{
    if (!_controller)
        return;
    for (platform::ObservableBase *watched : {static_cast<platform::ObservableBase *>(&_controller->employeeOptions),
             static_cast<platform::ObservableBase *>(&_controller->employeesLoading),
             static_cast<platform::ObservableBase *>(&_controller->employeesLoaded),
             static_cast<platform::ObservableBase *>(&_controller->employeesFailure)})
        connect(watched, &platform::ObservableBase::changed, this, &EmployeePickerSource::changed);
}

DailyTasksPickerSource::~DailyTasksPickerSource() = default;

QList<EmployeePickerOption> DailyTasksPickerSource::options() const
{
    QList<EmployeePickerOption> options;
    if (!_controller)
        return options;
    for (const DailyTasksEmployeeOption &option : _controller->employeeOptions.peek())
        options.append({option.id, option.name, option.jobTitle, option.profileImageUrl});
    return options;
}

// Before a first fetch nothing is loaded, listed or failed; that state counts as loading too, so
// it is not mistaken for an empty branch.
bool DailyTasksPickerSource::isLoading() const
{
    if (!_controller)
        return true;
    const DailyTasksSummaryController &c = *_controller;
    return c.employeesLoading.peek()
        || (!c.employeesLoaded.peek() && c.employeeOptions.peek().isEmpty() && c.employeesFailure.peek().isEmpty());
}

QString DailyTasksPickerSource::failure() const
{
    // With options present a failed reload is not reported, and the existing list stays usable.
    return _controller && _controller->employeeOptions.peek().isEmpty() ? _controller->employeesFailure.peek()
                                                                        : QString();
}

void DailyTasksPickerSource::ensureLoaded()
{
    // An empty list is requested again even if it was marked as loaded.
    if (_controller && (!_controller->employeesLoaded.peek() || _controller->employeeOptions.peek().isEmpty()))
        platform::detach(_controller, _controller->ensureEmployeesLoaded());
}

} // namespace corvantile

#include "moc_daily_tasks_picker_source.cpp"
