/*
 * Keeps one daily attendance summary controller across openings of its route, ignoring the
 * argument.
 */
#include "bindings/daily_attendance_summary_binding.h"

#include "controller/attendance/daily_attendance_summary_controller.h"

#include "platform/controller_registry.h"

#include <memory>

namespace corvantile {

DailyAttendanceSummaryBinding::~DailyAttendanceSummaryBinding() = default;

void DailyAttendanceSummaryBinding::dependencies(const QVariant &)
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    // The check comes before make_unique, so no second controller is even constructed when one
    // exists.
    if (!registry.isRegistered<DailyAttendanceSummaryController>())
        registry.put(std::make_unique<DailyAttendanceSummaryController>());
}

} // namespace corvantile
