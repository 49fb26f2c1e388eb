/*
 * Registers two controllers for lazy creation: the shared administrators one, left alone if
 * present, and the permissions one, made from ids taken out of the route map.
 */
#include "bindings/employee_account_permissions_binding.h"

#include "bindings/route_arguments.h"
#include "controller/branches/branch_admins_controller.h"
#include "controller/employees/employee_account_permissions_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

EmployeeAccountPermissionsBinding::~EmployeeAccountPermissionsBinding() = default;

void EmployeeAccountPermissionsBinding::dependencies(const QVariant &argument)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<BranchAdminsController>())
        registry.lazyPut<BranchAdminsController>();
    // The ids are copied into the lambda now, because the factory may run after the argument is
    // gone; either id may be absent.
    registry.lazyPut<EmployeeAccountPermissionsController>([read = RouteArguments::accountPermissions(argument)] {
        return std::make_unique<EmployeeAccountPermissionsController>(read.branchAdminUserId, read.employeeId);
    });
}

} // namespace corvantile
