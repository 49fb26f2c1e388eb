#include "controller/branch/employee_home_controller.h"

namespace corvantile {

EmployeeHomeController::EmployeeHomeController(QObject *parent)
    : platform::Controller(parent)
{ }

EmployeeHomeController::~EmployeeHomeController() = default;

} // namespace corvantile
