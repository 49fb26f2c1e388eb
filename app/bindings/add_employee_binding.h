#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh employee form controller.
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
