/*
 * Prepares the registry for the administrator form: a lazy BranchAdminsController when none is
 * registered, then a lazy factory for AddBranchAdminController.
 */
#include "bindings/add_branch_admin_binding.h"

#include "bindings/route_arguments.h"
#include "controller/branches/add_branch_admin_controller.h"
#include "controller/branches/branch_admins_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

AddBranchAdminBinding::~AddBranchAdminBinding() = default;

void AddBranchAdminBinding::dependencies(const QVariant &argument)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<BranchAdminsController>())
        registry.lazyPut<BranchAdminsController>();
    // The "admin" entry is read during this call and stored in the lambda, so the factory can run
    // after the argument is gone.
    registry.lazyPut<AddBranchAdminController>(
        [admin = RouteArguments::branchAdmin(argument)] { return std::make_unique<AddBranchAdminController>(admin); });
}

} // namespace corvantile
