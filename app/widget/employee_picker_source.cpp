/*
 * Gives picker sources a default failure(): a source that does not override it never reports a
 * failed load.
 */
#include "widget/employee_picker_source.h"

namespace corvantile {

EmployeePickerSource::EmployeePickerSource(QObject *parent)
    : QObject(parent)
{ }

EmployeePickerSource::~EmployeePickerSource() = default;

QString EmployeePickerSource::failure() const
{
    return {};
}

} // namespace corvantile

#include "moc_employee_picker_source.cpp"
