#pragma once

#include "core/civil_date.h"

#include <optional>

namespace corvantile {

// The creation dates the employee's own bonuses and deductions are shown for.
enum class OwnFinanceRangeMode { week, month, day };

struct CivilDateRange
{
    CivilDate first;
    CivilDate last;

    friend bool operator==(const CivilDateRange &, const CivilDateRange &) = default;
};

// The Saturday that ends the Sunday-to-Saturday week holding the day.
[[nodiscard]] CivilDate weekEndSaturday(CivilDate day);

// week: the Sunday on or before today to its Saturday; month: today's month; day: the picked day, or today.
[[nodiscard]] CivilDateRange ownFinanceRange(
    OwnFinanceRangeMode mode, CivilDate today, std::optional<CivilDate> pickedDay);

} // namespace corvantile
