/*
 * Registers the actions log controller by type alone: the route argument is ignored, and the
 * controller is made when it is first needed, not here.
 */
#include "bindings/branch_admin_actions_log_binding.h"

#include "controller/branches/branch_admin_actions_log_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

BranchAdminActionsLogBinding::~BranchAdminActionsLogBinding() = default;

void BranchAdminActionsLogBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.lazyPut<BranchAdminActionsLogController>();
}

} // namespace corvantile
