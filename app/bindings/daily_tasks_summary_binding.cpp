#include "bindings/daily_tasks_summary_binding.h"

#include "controller/tasks/daily_tasks_summary_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

DailyTasksSummaryBinding::~DailyTasksSummaryBinding() = default;

void DailyTasksSummaryBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    registry.putFresh(std::make_unique<DailyTasksSummaryController>());
}

} // namespace corvantile
