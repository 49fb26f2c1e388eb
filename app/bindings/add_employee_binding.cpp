#include "bindings/add_employee_binding.h"

#include "controller/employees/add_employee_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

AddEmployeeBinding::~AddEmployeeBinding() = default;

void AddEmployeeBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<AddEmployeeController>());
}

} // namespace corvantile
