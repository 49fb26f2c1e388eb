/*
 * Builds a sign-up controller during the call and puts it in place of a registered one; the route
 * argument is not used.
 */
#include "bindings/register_binding.h"

#include "controller/auth/register_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

RegisterBinding::~RegisterBinding() = default;

void RegisterBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<RegisterController>());
}

} // namespace corvantile
