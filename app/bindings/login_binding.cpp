/*
 * Registers the sign-in controller for creation on first use; one already registered stays, and
 * the argument is ignored.
 */
#include "bindings/login_binding.h"

#include "controller/auth/login_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

LoginBinding::~LoginBinding() = default;

void LoginBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<LoginController>();
}

} // namespace corvantile
