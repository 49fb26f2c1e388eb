/*
 * Turns calendar fields into counts of days or minutes since 1970-01-01 and back, so that shifting
 * dates and finding weekdays become integer arithmetic. dayNumber and fromDayNumber undo each
 * other and carry the rest. Both count years from March, which puts the leap day at the end; the
 * fields passed in must form a real date.
 */
#pragma once

#include "core/civil_date.h"
#include "core/civil_date_time.h"

#include <QHashFunctions>

namespace corvantile {

// Calendar arithmetic on zone-less values: a day is always 24 hours, whatever any machine zone does.
namespace civil {

// Days since 1970-01-01 of a proleptic Gregorian date.
[[nodiscard]] constexpr qint64 dayNumber(const CivilDate &date)
{
    const qint64 y = qint64(date.year) - (date.month <= 2 ? 1 : 0);
    // Division truncates towards zero, so negative years are shifted first: year -1 belongs to era
    // -1, not 0.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yearOfEra = y - era * 400;
    // Days before the month, counted from March as 0: April gives (153 + 2) / 5 = 31.
    const qint64 dayOfYear = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
    const qint64 dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 1970-01-01 has era 4 and day of era 135,080: 584,388 + 135,080 - 719,468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

[[nodiscard]] constexpr CivilDate fromDayNumber(qint64 days)
{
    const qint64 z = days + 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 dayOfEra = z - era * 146097;
    // Takes out the leap days before dividing. The last day, 146,096, gives 145,999 / 365 = 399;
    // undivided by this correction it would reach year 400.
    const qint64 yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const qint64 dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const qint64 mp = (5 * dayOfYear + 2) / 153;
    const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
    const int month = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yearOfEra + era * 400 + (month <= 2 ? 1 : 0)), month, day};
}

[[nodiscard]] constexpr CivilDate addDays(const CivilDate &date, qint64 days)
{
    return fromDayNumber(dayNumber(date) + days);
}

// 1 = Monday … 7 = Sunday.
[[nodiscard]] constexpr int isoWeekday(const CivilDate &date)
{
    const qint64 days = dayNumber(date); // 1970-01-01 was a Thursday
    // The second step lifts negative remainders: day -4 gives -1, then 6, a Sunday.
    const qint64 fromMonday = ((days + 3) % 7 + 7) % 7;
    return int(fromMonday) + 1;
}

[[nodiscard]] constexpr int daysInMonth(int year, int month)
{
    return int(dayNumber(month == 12 ? CivilDate {year + 1, 1, 1} : CivilDate {year, month + 1, 1})
        - dayNumber(CivilDate {year, month, 1}));
}

// Minutes since 1970-01-01 00:00 on the same zone-less clock.
[[nodiscard]] constexpr qint64 minuteNumber(const CivilDateTime &moment)
{
    return dayNumber(CivilDate {moment.year, moment.month, moment.day}) * 1440 + qint64 {moment.hour} * 60
        + moment.minute;
}

[[nodiscard]] constexpr CivilDateTime fromMinuteNumber(qint64 minutes)
{
    // Rounds down, so minute -1 is 23:59 on 1969-12-31.
    const qint64 days = (minutes >= 0 ? minutes : minutes - 1439) / 1440;
    const int ofDay = int(minutes - days * 1440);
    const CivilDate date = fromDayNumber(days);
    return {date.year, date.month, date.day, ofDay / 60, ofDay % 60};
}

[[nodiscard]] constexpr CivilDateTime addMinutes(const CivilDateTime &moment, qint64 minutes)
{
    return fromMinuteNumber(minuteNumber(moment) + minutes);
}

[[nodiscard]] constexpr CivilDateTime atMinuteOfDay(const CivilDate &date, int minuteOfDay)
{
    // Expects 0 to 1439 and carries nothing into the date; addMinutes does carry.
    return {date.year, date.month, date.day, minuteOfDay / 60, minuteOfDay % 60};
}

} // namespace civil

[[nodiscard]] inline size_t qHash(const CivilDate &date, size_t seed = 0) noexcept
{
    return ::qHash(civil::dayNumber(date), seed);
}

} // namespace corvantile
