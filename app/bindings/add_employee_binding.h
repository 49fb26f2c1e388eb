#pragma once

#include "platform/binding.h"

namespace corvantile {

// Replaces any registered employee form controller by a fresh one for the route's "employee_id",
// "copy_from_employee_id" and "branch_id".
class AddEmployeeBinding final : public platform::Binding
{
public:
    AddEmployeeBinding() = default;
    ~AddEmployeeBinding() override;
    AddEmployeeBinding(const AddEmployeeBinding &) = delete;
    AddEmployeeBinding &operator=(const AddEmployeeBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
