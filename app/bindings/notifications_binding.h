/*
 * Exposes the set-up of the notifications route as a platform::Binding, keeping the controller's
 * header out of this one.
 */
#pragma once

#include "platform/binding.h"

namespace corvantile {

// Registers a fresh notifications controller.
class NotificationsBinding final : public platform::Binding
{
public:
    NotificationsBinding() = default;
    ~NotificationsBinding() override;
    NotificationsBinding(const NotificationsBinding &) = delete;
    NotificationsBinding &operator=(const NotificationsBinding &) = delete;

    // Works the same for any argument, since none is read.
    void dependencies(const QVariant &argument) override;
};

} // namespace corvantile
