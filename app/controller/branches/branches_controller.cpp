#include "controller/branches/branches_controller.h"

namespace corvantile {

BranchesController::BranchesController(QObject *parent)
    : platform::Controller(parent)
{ }

BranchesController::~BranchesController() = default;

} // namespace corvantile
