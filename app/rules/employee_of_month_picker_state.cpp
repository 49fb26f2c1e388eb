/*
 * Keeps a month picker's year and month within what the organisation's current month allows,
 * refitting the month each time the year changes.
 */
#include "rules/employee_of_month_picker_state.h"

namespace corvantile {

EmployeeOfMonthPickerState::EmployeeOfMonthPickerState(int year, int month, CivilDate organisationMonthStart)
    : _year(year)
    , _month(month)
    , _current(organisationMonthStart)
{
    _clampMonth();
}

int EmployeeOfMonthPickerState::maxMonthForYear(int year) const
{
    if (year < maxYear())
        return 12;
    if (year > maxYear())
        return 0;
    return _current.month;
}

bool EmployeeOfMonthPickerState::selectMonth(int m)
{
    if (m < 1 || m > maxMonthForYear(_year))
        return false;
    _month = m;
    return true;
}

bool EmployeeOfMonthPickerState::shiftYear(int delta)
{
    const int target = _year + delta;
    if (target < kFirstYear || target > maxYear())
        return false;
    _year = target;
    _clampMonth();
    return true;
}

bool EmployeeOfMonthPickerState::confirm()
{
    _clampMonth();
    return canConfirm();
}

void EmployeeOfMonthPickerState::_clampMonth()
{
    // A year after the current one gives a max of 0, so the month drops to 0; the second test
    // lifts it back to 1 once a year with months is chosen.
    const int max = maxMonthForYear(_year);
    if (_month > max)
        _month = max;
    if (_month < 1 && max > 0)
        _month = 1;
}

} // namespace corvantile
