/*
 * Computes the first and last day of a task board period from the anchor day by calendar
 * arithmetic.
 */
#include "rules/task_board_period.h"

namespace corvantile {

std::optional<TaskPeriodWindow> taskPeriodWindow(int period, const CivilDate &anchor)
{
    const QDate day = anchor.toQDate();
    switch (period) {
    case 0:
        return TaskPeriodWindow {anchor, anchor};
    case 1:
        return TaskPeriodWindow {CivilDate::fromQDate(day.addDays(-2)), anchor};
    // A Wednesday anchor goes back 3 days; a Sunday gives 7 % 7 = 0 and opens its own week.
    case 2: {
        // dayOfWeek() counts Monday 1 … Sunday 7; the week starts on Sunday.
        const QDate sunday = day.addDays(-(day.dayOfWeek() % 7));
        return TaskPeriodWindow {CivilDate::fromQDate(sunday), CivilDate::fromQDate(sunday.addDays(6))};
    }
    case 3:
        return TaskPeriodWindow {{anchor.year, anchor.month, 1}, {anchor.year, anchor.month, day.daysInMonth()}};
    default:
        return std::nullopt;
    }
}

} // namespace corvantile
