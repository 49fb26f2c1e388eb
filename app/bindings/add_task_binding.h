#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh task form controller.
class AddTaskBinding final : public platform::Binding
{
public:
    AddTaskBinding() = default;
    ~AddTaskBinding() override;
    AddTaskBinding(const AddTaskBinding &) = delete;
    AddTaskBinding &operator=(const AddTaskBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
