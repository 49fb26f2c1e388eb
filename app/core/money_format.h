#pragma once

#include <QString>

#include <optional>

namespace corvantile {

// The amount rounded to a whole number (halves away from zero), with "," between groups of three digits:
// 1234567.5 -> "1,234,568", -1500 -> "-1,500". A value that is not finite is written as 0.
[[nodiscard]] QString groupedWholeAmount(double amount);

// Money in dinars: the grouped magnitude (the sign dropped) and " د.ع": -2500 -> "2,500 د.ع", 0 -> "0 د.ع".
[[nodiscard]] QString formatMoney(double amount);
// Bonuses and deductions: "0 د.ع" for exactly zero, otherwise "+ " (above zero and positive) or "- " before
// formatMoney.
[[nodiscard]] QString formatSignedMoney(bool positive, double amount);
// A net or remaining figure that may be negative: formatMoney, with "- " before it when the amount rounds below
// zero, so an overpaid month does not read as money still owed.
[[nodiscard]] QString formatMoneyKeepingMinus(double amount);

// A salary on the account pages: the grouped whole number without currency, "—" for none.
[[nodiscard]] QString formatSalaryAmount(std::optional<double> amount);

} // namespace corvantile
