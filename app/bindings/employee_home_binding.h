#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers fresh home and tasks controllers, and a new profile controller so that the profile of the user who has just
// signed in is loaded.
class EmployeeHomeBinding final : public platform::Binding
{
public:
    EmployeeHomeBinding() = default;
    ~EmployeeHomeBinding() override;
    EmployeeHomeBinding(const EmployeeHomeBinding &) = delete;
    EmployeeHomeBinding &operator=(const EmployeeHomeBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
