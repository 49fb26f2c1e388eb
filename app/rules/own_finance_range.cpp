/*
 * Finds the first and last day to show for a chosen mode. Week and month follow today and ignore a
 * picked day, which counts in day mode alone.
 */
#include "rules/own_finance_range.h"

namespace corvantile {

namespace {

// Days after the Sunday on or before the date: 0 on a Sunday, 6 on a Saturday.
int daysSinceSunday(const QDate &date)
{
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 and leaves the rest: a
    // Wednesday gives 3, which puts the week's Saturday 3 days ahead.
    return date.dayOfWeek() % 7;
}

} // namespace

CivilDate weekEndSaturday(CivilDate day)
{
    const QDate date = day.toQDate();
    return CivilDate::fromQDate(date.addDays(6 - daysSinceSunday(date)));
}

CivilDateRange ownFinanceRange(OwnFinanceRangeMode mode, CivilDate today, std::optional<CivilDate> pickedDay)
{
    switch (mode) {
    case OwnFinanceRangeMode::week: {
        const QDate date = today.toQDate();
        return {CivilDate::fromQDate(date.addDays(-daysSinceSunday(date))), weekEndSaturday(today)};
    }
    case OwnFinanceRangeMode::month:
        return {
            CivilDate {today.year, today.month, 1}, CivilDate {today.year, today.month, today.toQDate().daysInMonth()}};
    case OwnFinanceRangeMode::day:
        break;
    }
    const CivilDate day = pickedDay.value_or(today);
    return {day, day};
}

} // namespace corvantile
