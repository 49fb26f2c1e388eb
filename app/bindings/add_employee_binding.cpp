/*
 * Gathers three texts from the route map into an AddEmployeeRoute and builds the form controller
 * from it during the call.
 */
#include "bindings/add_employee_binding.h"

#include "bindings/route_arguments.h"
#include "controller/employees/add_employee_controller.h"

#include "platform/controller_registry.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace corvantile {

AddEmployeeBinding::~AddEmployeeBinding() = default;

void AddEmployeeBinding::dependencies(const QVariant &argument)
{
    AddEmployeeRoute route;
    // A missing or null entry leaves its field without a value; an argument that is no map does so
    // for all three.
    route.employeeId = RouteArguments::text(argument, u"employee_id"_s);
    route.copyFromEmployeeId = RouteArguments::text(argument, u"copy_from_employee_id"_s);
    route.branchId = RouteArguments::text(argument, u"branch_id"_s);
    platform::ControllerRegistry::instance().putFresh(std::make_unique<AddEmployeeController>(route));
}

} // namespace corvantile
