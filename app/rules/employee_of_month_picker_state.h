#pragma once

#include "core/civil_date.h"

namespace corvantile {

// The choice inside the employee of the month's month picker: the years from 2020 up to the organisation's current
// year and, in that year, the months up to the current one. A year before 2020 that it was opened on stays
// choosable, whole, until the user steps away from it.
class EmployeeOfMonthPickerState final
{
public:
    static constexpr int kFirstYear = 2020;

    EmployeeOfMonthPickerState(int year, int month, CivilDate organisationMonthStart);

    [[nodiscard]] int year() const { return _year; }
    [[nodiscard]] int month() const { return _month; }
    [[nodiscard]] int maxYear() const { return _current.year; }
    // 12 before the current year, the current month in it, 0 after it.
    [[nodiscard]] int maxMonthForYear(int year) const;
    [[nodiscard]] bool canStepYearBack() const { return _year > kFirstYear; }
    [[nodiscard]] bool canStepYearForward() const { return _year < maxYear(); }
    [[nodiscard]] bool canConfirm() const { return maxMonthForYear(_year) > 0; }

    // False when m is not choosable in the shown year.
    bool selectMonth(int m);
    // False when the target year is before 2020 or after the current year.
    bool shiftYear(int delta);
    // Clamps the month and confirms when the year has a month to give.
    [[nodiscard]] bool confirm();

private:
    void _clampMonth();

    int _year;
    int _month;
    CivilDate _current;
};

} // namespace corvantile
