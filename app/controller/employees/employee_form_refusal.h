#pragma once

#include "controller/employees/employee_form_field.h"

#include <QString>

#include <optional>

namespace corvantile {

// A save the employee form's checks refused: the message, and the input it is about when it names one.
struct EmployeeFormRefusal
{
    QString message;
    std::optional<EmployeeFormField> field;
};

} // namespace corvantile
