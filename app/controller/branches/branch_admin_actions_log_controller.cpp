#include "controller/branches/branch_admin_actions_log_controller.h"

namespace corvantile {

BranchAdminActionsLogController::BranchAdminActionsLogController(QObject *parent)
    : platform::Controller(parent)
{ }

BranchAdminActionsLogController::~BranchAdminActionsLogController() = default;

} // namespace corvantile
