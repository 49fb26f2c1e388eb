#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The amount rounded to a whole number (halves away from zero), with "," between groups of three digits:
// 1234567.5 -> "1,234,568", -1500 -> "-1,500". A value that is not finite is written as 0.
[[nodiscard]] QString groupedWholeAmount(double amount);

// A salary on the account pages: the grouped whole number without currency, "—" for none.
[[nodiscard]] QString formatSalaryAmount(std::optional<double> amount);

} // namespace corvantile
