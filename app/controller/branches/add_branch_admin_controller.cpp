#include "controller/branches/add_branch_admin_controller.h"

#include "controller/branches/branch_admins_controller.h"

#include "platform/controller_registry.h"

namespace corvantile {

AddBranchAdminController::AddBranchAdminController(QVariant admin, QObject *parent)
    : platform::Controller(parent)
    , _admin(std::move(admin))
{ }

AddBranchAdminController::~AddBranchAdminController() = default;

void AddBranchAdminController::onInit()
{
    _branchAdmins = platform::ControllerRegistry::instance().find<BranchAdminsController>();
}

} // namespace corvantile
