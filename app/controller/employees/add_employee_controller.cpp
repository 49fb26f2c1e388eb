#include "controller/employees/add_employee_controller.h"

namespace corvantile {

AddEmployeeController::AddEmployeeController(QObject *parent)
    : platform::Controller(parent)
{ }

AddEmployeeController::~AddEmployeeController() = default;

} // namespace corvantile
