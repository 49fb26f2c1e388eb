/*
 * Holds the picker's selection and keeps it possible: the year stays between kMinYear and
 * _maxYear, a day exists only together with a month, and it never exceeds that month's length. The
 * setters return whether anything changed, which tells the caller when to redraw. apply() hands
 * the selection out and previewLabel() puts it into words.
 */
#include "widget/granular_date_picker_state.h"

#include "utils/salary_month_label.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

// A maxYear below kMinYear is raised to it, because std::clamp is undefined when the lower bound
// exceeds the upper.
GranularDatePickerState::GranularDatePickerState(
    int initialYear, std::optional<int> initialMonth, std::optional<int> initialDay, int maxYear)
    : _maxYear(std::max(maxYear, kMinYear))
    , _year(std::clamp(initialYear, kMinYear, _maxYear))
{
    // An impossible month is dropped, and the day with it, while an impossible day is clamped: 31
    // in February 2023 becomes 28.
    if (initialMonth && *initialMonth >= 1 && *initialMonth <= 12)
        _month = initialMonth;
    if (_month && initialDay)
        _day = std::clamp(*initialDay, 1, _daysOf(_year, *_month));
}

bool GranularDatePickerState::shiftYear(int step)
{
    const int next = std::clamp(_year + step, kMinYear, _maxYear);
    if (next == _year)
        return false;
    _year = next;
    // Leap days: 29 February 2024 moved on by a year becomes the 28th, and moving back does not
    // restore the 29th.
    if (_day && *_day > daysInMonth())
        _day = daysInMonth();
    return true;
}

bool GranularDatePickerState::setMonth(std::optional<int> month)
{
    if (month && (*month < 1 || *month > 12))
        return false;
    if (month == _month)
        return false;
    _month = month;
    if (!_month)
        _day.reset();
    else if (_day && *_day > daysInMonth())
        _day = daysInMonth();
    return true;
}

bool GranularDatePickerState::setDay(std::optional<int> day)
{
    // A day without a month is refused here, which keeps the two consistent.
    if (day && (!_month || *day < 1 || *day > daysInMonth()))
        return false;
    if (day == _day)
        return false;
    _day = day;
    return true;
}

GranularDatePickResult GranularDatePickerState::apply() const
{
    return GranularDatePickResult::chosen(_year, _month, _day);
}

int GranularDatePickerState::daysInMonth() const
{
    return _month ? _daysOf(_year, *_month) : 31;
}

int GranularDatePickerState::_daysOf(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

QString GranularDatePickerState::previewLabel(bool arabicOnly, bool paddedDay) const
{
    const QString year = QString::number(_year);
    if (!_month) {
        //: The date picker's choice of a whole year: the year, then its number.
        const char *wholeYear = QT_TRANSLATE_NOOP("GranularDatePicker", "سنة %1");
        const QString text
            = arabicOnly ? QString::fromUtf8(wholeYear) : QCoreApplication::translate("GranularDatePicker", wholeYear);
        return text.arg(year);
    }
    const QString name = monthName(*_month, arabicOnly);
    // Width 2 turns day 5 into 05, width 1 leaves it as 5. Name and year are filled in by one
    // call, so a percent sign in the name could not be taken for a placeholder.
    if (_day)
        return u"%1 %2 %3"_s.arg(*_day, paddedDay ? 2 : 1, 10, QLatin1Char('0')).arg(name, year);
    return name + QLatin1Char(' ') + year;
}

QString GranularDatePickerState::monthName(int month, bool arabicOnly)
{
    return arabicOnly ? arabicSalaryMonthName(month) : salaryMonthName(month);
}

} // namespace corvantile
