/*
 * A non-copyable binding whose own constructor is defaulted, so the controller is registered when
 * dependencies() is called, not when the binding is created.
 */
#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh alert controller.
class SendAlertBinding final : public platform::Binding
{
public:
    SendAlertBinding() = default;
    ~SendAlertBinding() override;
    SendAlertBinding(const SendAlertBinding &) = delete;
    SendAlertBinding &operator=(const SendAlertBinding &) = delete;

    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
