#pragma once

#include "rules/salary_log_period.h"

#include <QString>

namespace corvantile {

// Texts of the salary log's period filter; Arabic in both interface languages.
namespace salary_log_labels {

// "اليوم", "اخر 3 ايام", "هذا الاسبوع", "هذا الشهر", "الكل".
[[nodiscard]] QString chipLabel(int chip);
// "مارس 2026".
[[nodiscard]] QString monthYear(int year, int month);
// "5 مارس 2026".
[[nodiscard]] QString dayMonthYear(const CivilDate &day);
[[nodiscard]] QString refDay(const SalaryLogPeriod &period);
[[nodiscard]] QString refMonth(const SalaryLogPeriod &period);
// "" without a pick; "سنة 2025", "مارس 2025" or "5 مارس 2025".
[[nodiscard]] QString calendarFilter(const SalaryLogPeriod &period);
// The app bar's period: the pick, "كل الفترات", the reference day for "اليوم", else the reference month.
[[nodiscard]] QString periodSubtitle(const SalaryLogPeriod &period);
// The chip's label, or "نتائج: " and the pick.
[[nodiscard]] QString activeChip(const SalaryLogPeriod &period);
// What the movements tab says when the period holds none.
[[nodiscard]] QString emptyHint(const SalaryLogPeriod &period);

} // namespace salary_log_labels

} // namespace corvantile
