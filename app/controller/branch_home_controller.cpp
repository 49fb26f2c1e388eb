/*
 * Takes over the branch it is given and keeps it for the controller's whole life.
 */
#include "controller/branch_home_controller.h"

namespace corvantile {

BranchHomeController::BranchHomeController(BranchItem branch, QObject *parent)
    : platform::Controller(parent)
    , _branch(std::move(branch))
{
}

BranchHomeController::~BranchHomeController() = default;

} // namespace corvantile
