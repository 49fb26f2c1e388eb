#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers the administrators controller that the permissions controller looks up (when none is registered), then the
// permissions controller for the two ids of the argument.
class EmployeeAccountPermissionsBinding final : public platform::Binding
{
public:
    EmployeeAccountPermissionsBinding() = default;
    ~EmployeeAccountPermissionsBinding() override;
    EmployeeAccountPermissionsBinding(const EmployeeAccountPermissionsBinding &) = delete;
    EmployeeAccountPermissionsBinding &operator=(const EmployeeAccountPermissionsBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
