/*
 * Leaves the making of the administrators controller to the registry, on first use; the route
 * argument plays no part in it.
 */
#include "bindings/branch_admins_binding.h"

#include "controller/branches/branch_admins_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

BranchAdminsBinding::~BranchAdminsBinding() = default;

void BranchAdminsBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<BranchAdminsController>();
}

} // namespace corvantile
