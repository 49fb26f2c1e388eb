#pragma once

#include <QString>

namespace corvantile {

// The name of month 1..12 in the interface language; "" for any other number.
[[nodiscard]] QString salaryMonthName(int month);
// The Arabic name of month 1..12 whatever the interface language, for the screens that stay Arabic; "" for any
// other number.
[[nodiscard]] QString arabicSalaryMonthName(int month);
// The month's name in the interface language; any other number, 0 and 13 included, as its decimal text.
[[nodiscard]] QString salaryMonthLabel(int month);

} // namespace corvantile
