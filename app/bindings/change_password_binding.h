#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers lazy put of the change-of-password controller.
class ChangePasswordBinding final : public platform::Binding
{
public:
    ChangePasswordBinding() = default;
    ~ChangePasswordBinding() override;
    ChangePasswordBinding(const ChangePasswordBinding &) = delete;
    ChangePasswordBinding &operator=(const ChangePasswordBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
