#include "controller/branches/branch_admins_controller.h"

namespace corvantile {

BranchAdminsController::BranchAdminsController(QObject *parent)
    : platform::Controller(parent)
{ }

BranchAdminsController::~BranchAdminsController() = default;

} // namespace corvantile
