#include "controller/tasks/add_task_controller.h"

namespace corvantile {

AddTaskController::AddTaskController(QObject *parent)
    : platform::Controller(parent)
{ }

AddTaskController::~AddTaskController() = default;

} // namespace corvantile
