/*
 * Replaces the notifications controller on every call, so one from an earlier opening does not
 * serve again; the argument is ignored.
 */
#include "bindings/notifications_binding.h"

#include "controller/notifications/notifications_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

NotificationsBinding::~NotificationsBinding() = default;

void NotificationsBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<NotificationsController>());
}

} // namespace corvantile
