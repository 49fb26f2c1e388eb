#include "controller/employees/employee_account_permissions_controller.h"

#include "controller/branches/branch_admins_controller.h"

#include "platform/controller_registry.h"

namespace corvantile {

EmployeeAccountPermissionsController::EmployeeAccountPermissionsController(
    std::optional<QString> branchAdminUserId, std::optional<QString> employeeId, QObject *parent)
    : platform::Controller(parent)
    , _branchAdminUserId(std::move(branchAdminUserId))
    , _employeeId(std::move(employeeId))
{ }

EmployeeAccountPermissionsController::~EmployeeAccountPermissionsController() = default;

void EmployeeAccountPermissionsController::onInit()
{
    _branchAdmins = platform::ControllerRegistry::instance().find<BranchAdminsController>();
}

} // namespace corvantile
