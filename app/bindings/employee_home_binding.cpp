/*
 * Renews the three controllers of the employee home; only the home controller gets the route
 * argument, and only the profile one is left for lazy creation.
 */
#include "bindings/employee_home_binding.h"

#include "controller/account/me_profile_controller.h"
#include "controller/branch/employee_home_controller.h"
#include "controller/tasks/employee_tasks_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

EmployeeHomeBinding::~EmployeeHomeBinding() = default;

void EmployeeHomeBinding::dependencies(const QVariant &argument)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<EmployeeHomeController>(argument));
    registry.putFresh(std::make_unique<EmployeeTasksController>());
    // Without this removal lazyPut() would keep the profile controller already registered.
    registry.remove<MeProfileController>();
    registry.lazyPut<MeProfileController>();
}

} // namespace corvantile
