#pragma once

#include <QString>

namespace corvantile {

// The name of month 1..12 in Arabic or Central Kurdish; "" for any other number.
[[nodiscard]] QString salaryMonthName(int month, bool kurdish);
// The month's name in the current language; any other number, 0 and 13 included, as its decimal text.
[[nodiscard]] QString salaryMonthLabel(int month);

} // namespace corvantile
