#include "controller/branches/add_edit_branch_controller.h"

namespace corvantile {

AddEditBranchController::AddEditBranchController(std::optional<BranchItem> branch, QObject *parent)
    : platform::Controller(parent)
    , _branch(std::move(branch))
{ }

AddEditBranchController::~AddEditBranchController() = default;

} // namespace corvantile
