#pragma once

#include "core/civil_date.h"
#include "core/civil_date_time.h"
#include "core/civil_day_math.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QList>
#include <QSet>

#include <optional>

namespace corvantile {

// ISO weekdays: 1 = Monday … 7 = Sunday. A weekday toggle row shows Sunday first: position i stands for the
// weekday at position i of [7, 1, 2, 3, 4, 5, 6]; positions past 6 are never read or written.
using WeekdayToggleRow = platform::Observable<QList<bool>>;

[[nodiscard]] CivilDate attendanceDateOnly(const CivilDateTime &moment);
// The row notifies its views after each position written.
void applyWeekdaysToRowEnabled(WeekdayToggleRow &row, const QList<int> &weekdays);
// The weekdays switched on, ascending (Sunday last).
[[nodiscard]] QList<int> weekdaysFromRowEnabled(const WeekdayToggleRow &row);
// Order and repeats do not matter.
[[nodiscard]] bool sameWeekdaySets(const QList<int> &first, const QList<int> &second);

// Working days from first through last (inclusive) whose date is not among the present dates.
[[nodiscard]] qint64 absentWorkdaysBetween(const CivilDate &first, const CivilDate &last,
    const QSet<int> &workingWeekdays, const QSet<CivilDate> &presentDates);
// The organisation's month up to yesterday, over the fixed week Sunday to Thursday, from the later of the 1st and the
// organisation's date of since, whatever the machine's zone. Reads the clock through platform::Clock.
[[nodiscard]] qint64 absentWorkdaysThisMonth(
    const QSet<CivilDate> &presentDates, const std::optional<QDateTime> &since);

} // namespace corvantile
