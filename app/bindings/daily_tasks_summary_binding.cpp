/*
 * Turns the route's optional branch into the constructor argument of a new summary controller.
 */
#include "bindings/daily_tasks_summary_binding.h"

#include "controller/tasks/daily_tasks_summary_controller.h"

#include "platform/controller_registry.h"

#include <QVariantMap>

#include <memory>

using namespace Qt::StringLiterals;

namespace corvantile {

DailyTasksSummaryBinding::~DailyTasksSummaryBinding() = default;

void DailyTasksSummaryBinding::dependencies(const QVariant &argument)
{
    // No map, no entry and a blank entry all end as an empty text, passed on as nullopt; " 12 "
    // becomes "12".
    const QString branchId = argument.toMap().value(u"branch_id"_s).toString().trimmed();
    platform::ControllerRegistry::instance().putFresh(std::make_unique<DailyTasksSummaryController>(
        branchId.isEmpty() ? std::nullopt : std::optional<QString>(branchId)));
}

} // namespace corvantile
