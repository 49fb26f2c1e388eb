/*
 * Passes the route argument on unread, so AddTaskController itself has to deal with a missing or
 * unexpected one.
 */
#include "bindings/add_task_binding.h"

#include "controller/tasks/add_task_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

AddTaskBinding::~AddTaskBinding() = default;

void AddTaskBinding::dependencies(const QVariant &argument)
{
    platform::ControllerRegistry::instance().putFresh(std::make_unique<AddTaskController>(argument));
}

} // namespace corvantile
