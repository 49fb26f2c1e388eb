/*
 * Sets up the controllers behind the branch home route, in dependency order, from an argument that
 * must hold a BranchItem.
 */
#include "bindings/branch_home_binding.h"

#include "bindings/route_arguments.h"
#include "controller/account/me_profile_controller.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/branch/workspace.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

BranchHomeBinding::~BranchHomeBinding() = default;

void BranchHomeBinding::dependencies(const QVariant &argument)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    const std::optional<BranchItem> branch = RouteArguments::branch(argument);
    // Leaves before the registry is touched, so controllers from an earlier opening stay as they
    // were.
    if (!branch)
        return;
    // The profile controller comes first, so that the workspace watches the one that stays registered.
    registry.remove<MeProfileController>();
    // lazyPut() keeps a registered controller, so the removal has to come first.
    registry.lazyPut<MeProfileController>();
    // The roster and the task board receive this raw pointer, so they must be renewed whenever the
    // workspace is.
    auto *workspace = registry.putFresh(std::make_unique<Workspace>());
    registry.putFresh(std::make_unique<BranchRosterController>(workspace));
    registry.putFresh(std::make_unique<BranchTaskBoardController>(workspace));
    registry.putFresh(std::make_unique<BranchHomeController>(*branch));
}

} // namespace corvantile
