#include "controller/tasks/employee_tasks_controller.h"

namespace corvantile {

EmployeeTasksController::EmployeeTasksController(QObject *parent)
    : platform::Controller(parent)
{ }

EmployeeTasksController::~EmployeeTasksController() = default;

} // namespace corvantile
