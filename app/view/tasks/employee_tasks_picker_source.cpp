/*
 * Takes the option list by value and moves it into the member that options() hands out unchanged.
 */
#include "view/tasks/employee_tasks_picker_source.h"

namespace corvantile {

EmployeeTasksPickerSource::EmployeeTasksPickerSource(QList<EmployeePickerOption> options, QObject *parent)
    : EmployeePickerSource(parent)
    , _options(std::move(options))
{ }

EmployeeTasksPickerSource::~EmployeeTasksPickerSource() = default;

} // namespace corvantile

#include "moc_employee_tasks_picker_source.cpp"
