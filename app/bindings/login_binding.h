#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers lazy put of the sign-in controller.
class LoginBinding final : public platform::Binding
{
public:
    LoginBinding() = default;
    ~LoginBinding() override;
    LoginBinding(const LoginBinding &) = delete;
    LoginBinding &operator=(const LoginBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
