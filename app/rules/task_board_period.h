#pragma once

#include "core/civil_date.h"

#include <optional>

namespace corvantile {

// The days of a task board period, both ends included, measured from the anchor day on the organisation's calendar.
struct TaskPeriodWindow
{
    CivilDate first;
    CivilDate last;

    [[nodiscard]] bool contains(const CivilDate &day) const { return !(day < first) && !(last < day); }
};

// 0 the anchor day; 1 the anchor day and the two before it; 2 the Sunday-to-Saturday week holding it; 3 its month;
// any other period has no window (every day belongs to it).
[[nodiscard]] std::optional<TaskPeriodWindow> taskPeriodWindow(int period, const CivilDate &anchor);

} // namespace corvantile
