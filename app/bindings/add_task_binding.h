#pragma once

#include "platform/binding.h"

namespace corvantile {

// A new task form on every opening, in place of one still registered; the route's map goes to the controller.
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
