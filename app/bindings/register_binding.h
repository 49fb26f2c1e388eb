/*
 * Offers the sign-up route its set-up step as a platform::Binding that can be neither copied nor
 * assigned.
 */
#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh sign-up controller.
class RegisterBinding final : public platform::Binding
{
public:
    RegisterBinding() = default;
    ~RegisterBinding() override;
    RegisterBinding(const RegisterBinding &) = delete;
    RegisterBinding &operator=(const RegisterBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
