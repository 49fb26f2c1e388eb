/*
 * Registers the branch list controller for creation on first use; opening the route again keeps
 * one already registered.
 */
#include "bindings/branches_binding.h"

#include "controller/branches/branches_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

BranchesBinding::~BranchesBinding() = default;

void BranchesBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<BranchesController>();
}

} // namespace corvantile
