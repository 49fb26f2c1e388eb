/*
 * Makes the change-of-password controller available on demand; the route argument is ignored and
 * nothing is constructed during the call itself.
 */
#include "bindings/change_password_binding.h"

#include "controller/account/change_password_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

ChangePasswordBinding::~ChangePasswordBinding() = default;

void ChangePasswordBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<ChangePasswordController>();
}

} // namespace corvantile
