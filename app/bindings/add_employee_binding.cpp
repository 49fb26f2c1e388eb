#include "bindings/add_employee_binding.h"

#include "bindings/route_arguments.h"
#include "controller/employees/add_employee_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

AddEmployeeBinding::~AddEmployeeBinding() = default;

void AddEmployeeBinding::dependencies(const QVariant &argument)
{
    AddEmployeeRoute route;
    route.employeeId = RouteArguments::text(argument, QStringLiteral("employee_id"));
    route.copyFromEmployeeId = RouteArguments::text(argument, QStringLiteral("copy_from_employee_id"));
    route.branchId = RouteArguments::text(argument, QStringLiteral("branch_id"));
    platform::ControllerRegistry::instance().putFresh(std::make_unique<AddEmployeeController>(route));
}

} // namespace corvantile
