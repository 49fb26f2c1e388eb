/*
 * Reads the argument as an optional branch and registers a form controller built from it.
 */
#include "bindings/add_edit_branch_binding.h"

#include "bindings/route_arguments.h"
#include "controller/branches/add_edit_branch_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

AddEditBranchBinding::~AddEditBranchBinding() = default;

void AddEditBranchBinding::dependencies(const QVariant &argument)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    // The new controller is constructed before put() runs, even when one is already registered.
    registry.put(std::make_unique<AddEditBranchController>(RouteArguments::branch(argument)));
}

} // namespace corvantile
