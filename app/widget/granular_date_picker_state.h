#pragma once

#include "widget/granular_date_pick_result.h"

#include <QString>

#include <optional>

namespace corvantile {

// The choice inside the granular date picker: the year always within range, a day only with a month and never past
// the month's last day.
class GranularDatePickerState final
{
public:
    static constexpr int kMinYear = 2020;

    GranularDatePickerState(
        int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay, int maxYear);

    [[nodiscard]] int year() const { return _year; }
    [[nodiscard]] std::optional<int> month() const { return _month; }
    [[nodiscard]] std::optional<int> day() const { return _day; }
    [[nodiscard]] int maxYear() const { return _maxYear; }
    [[nodiscard]] bool canShiftBack() const { return _year > kMinYear; }
    [[nodiscard]] bool canShiftForward() const { return _year < _maxYear; }

    // Each returns whether the choice changed.
    bool shiftYear(int step);
    bool setMonth(std::optional<int> month);
    bool setDay(std::optional<int> day);

    // The confirmed answer. The year needs no check here: it never leaves its range.
    [[nodiscard]] GranularDatePickResult apply() const;

    // 31 without a month, else the days of the chosen month in the chosen year.
    [[nodiscard]] int daysInMonth() const;
    // "05 مارس 2026" with a padded day, else "5 مارس 2026"; "مارس 2026" for a month, "سنة 2026" for a year: in the
    // interface language, or in Arabic whatever it is.
    [[nodiscard]] QString previewLabel(bool arabicOnly, bool paddedDay = true) const;
    // salaryMonthName(), or arabicSalaryMonthName().
    [[nodiscard]] static QString monthName(int month, bool arabicOnly);

private:
    [[nodiscard]] static int _daysOf(int year, int month);

    int _maxYear = kMinYear;
    int _year = kMinYear;
    std::optional<int> _month;
    std::optional<int> _day;
};

} // namespace corvantile
