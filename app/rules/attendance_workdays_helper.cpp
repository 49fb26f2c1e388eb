/*
 * Converts between a Sunday-first row of weekday switches and lists of ISO weekday numbers, and
 * counts working days without attendance. Both conversions go through the same position table, so
 * weekdays written to a row of seven positions read back as the same set. The count for the
 * current month works out its span on the organisation's clock and hands it to the general count.
 */
#include "rules/attendance_workdays_helper.h"

#include "core/civil_day_math.h"
#include "core/organization_timezone.h"

#include <algorithm>
#include <array>

namespace corvantile {

namespace {

constexpr std::array<int, 7> kRowWeekdays {7, 1, 2, 3, 4, 5, 6};
const QSet<int> kDeviceWeek {7, 1, 2, 3, 4};

} // namespace

CivilDate attendanceDateOnly(const CivilDateTime &moment)
{
    return moment.date();
}

void applyWeekdaysToRowEnabled(WeekdayToggleRow &row, const QList<int> &weekdays)
{
    const QSet<int> on(weekdays.cbegin(), weekdays.cend());
    const qsizetype count = std::min<qsizetype>(row.peek().size(), qsizetype(kRowWeekdays.size()));
    for (qsizetype i = 0; i < count; ++i) {
        const bool enabled = on.contains(kRowWeekdays.at(size_t(i)));
        row.update([i, enabled](QList<bool> &positions) { positions[i] = enabled; });
    }
}

QList<int> weekdaysFromRowEnabled(const WeekdayToggleRow &row)
{
    const QList<bool> &positions = row.get();
    const qsizetype count = std::min<qsizetype>(positions.size(), qsizetype(kRowWeekdays.size()));
    QList<int> weekdays;
    for (qsizetype i = 0; i < count; ++i) {
        if (positions.at(i))
            weekdays.append(kRowWeekdays.at(size_t(i)));
    }
    // The row yields Sunday first, so 7, 1, 3 has to become 1, 3, 7.
    std::sort(weekdays.begin(), weekdays.end());
    return weekdays;
}

bool sameWeekdaySets(const QList<int> &first, const QList<int> &second)
{
    return QSet<int>(first.cbegin(), first.cend()) == QSet<int>(second.cbegin(), second.cend());
}

qint64 absentWorkdaysBetween(const CivilDate &first, const CivilDate &last, const QSet<int> &workingWeekdays,
    const QSet<CivilDate> &presentDates)
{
    qint64 absent = 0;
    // Day numbers let the span cross month ends; a last day before the first gives 0.
    for (qint64 day = civil::dayNumber(first), end = civil::dayNumber(last); day <= end; ++day) {
        const CivilDate date = civil::fromDayNumber(day);
        if (workingWeekdays.contains(civil::isoWeekday(date)) && !presentDates.contains(date))
            ++absent;
    }
    return absent;
}

qint64 absentWorkdaysThisMonth(const QSet<CivilDate> &presentDates, const std::optional<QDateTime> &since)
{
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const CivilDate yesterday = civil::addDays(today, -1);
    CivilDate start {today.year, today.month, 1};
    if (since && since->isValid()) {
        const CivilDate sinceDate = OrganizationTimezone::dateOnlyOrg(*since);
        // A since in an earlier month leaves the 1st in place; one on the 10th starts the count at
        // the 10th itself.
        start = std::max(start, sinceDate);
    }
    // On the 1st, yesterday lies in the previous month and nothing is counted.
    if (yesterday < start)
        return 0;
    return absentWorkdaysBetween(start, yesterday, kDeviceWeek, presentDates);
}

} // namespace corvantile
