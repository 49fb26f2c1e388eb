#pragma once

#include "core/civil_date.h"
#include "core/civil_date_time.h"

#include <QString>

#include <optional>

namespace corvantile {

// Work start and end as "HH:mm" texts; a missing or unreadable one stands for 09:00 (start) or 17:00 (end).
using ShiftTimeText = std::optional<QString>;

// One shift read once, for loops that place many moments on the same shift.
struct ShiftTimes
{
    int startMinutes = 9 * 60;
    int endMinutes = 17 * 60;

    [[nodiscard]] static ShiftTimes fromHhmm(const ShiftTimeText &workStart, const ShiftTimeText &workEnd);

    // The shift ends on the next day; an end equal to the start makes a 24-hour shift.
    [[nodiscard]] bool isOvernight() const { return endMinutes <= startMinutes; }
    [[nodiscard]] CivilDateTime startOn(const CivilDate &day) const;
    [[nodiscard]] CivilDateTime endOn(const CivilDate &day) const;
    // The date whose shift the moment belongs to; a negative grace counts as none.
    [[nodiscard]] CivilDate workDateFor(const CivilDateTime &moment, int graceAfterEndMinutes = 0) const;
    [[nodiscard]] bool isCheckInLate(const CivilDateTime &moment) const;

    // The same on minute numbers (civil::minuteNumber) and day numbers (civil::dayNumber), for loops over many
    // moments.
    [[nodiscard]] qint64 startMinuteOf(qint64 dayNumber) const { return dayNumber * 1440 + startMinutes; }
    [[nodiscard]] qint64 endMinuteOf(qint64 dayNumber) const
    {
        return (dayNumber + (isOvernight() ? 1 : 0)) * 1440 + endMinutes;
    }
    [[nodiscard]] qint64 workDayOf(qint64 wallMinute, int graceAfterEndMinutes = 0) const;
    [[nodiscard]] bool isCheckInLateAt(qint64 wallMinute) const
    {
        return wallMinute > startMinuteOf(workDayOf(wallMinute));
    }
};

// Minutes after midnight (0 to 1439) of the text, or defaultHour × 60 when it does not read.
[[nodiscard]] int hhmmToMinutes(const ShiftTimeText &text, int defaultHour = 9);
[[nodiscard]] bool isOvernightShift(const ShiftTimeText &workStart, const ShiftTimeText &workEnd);
[[nodiscard]] CivilDateTime shiftStartDt(const CivilDate &day, const ShiftTimeText &workStart);
[[nodiscard]] CivilDateTime shiftEndDt(
    const CivilDate &day, const ShiftTimeText &workStart, const ShiftTimeText &workEnd);
// For an overnight shift the early hours up to the shift end (plus grace, both bounds inclusive) belong to the
// previous date; every other moment belongs to its own date.
[[nodiscard]] CivilDate workDateForTimestamp(const CivilDateTime &moment, const ShiftTimeText &workStart,
    const ShiftTimeText &workEnd, int graceAfterEndMinutes = 0);
// Late when the moment (organisation wall time, to the minute) is after the shift start of its work date.
[[nodiscard]] bool isCheckInLate(
    const CivilDateTime &moment, const ShiftTimeText &workStart, const ShiftTimeText &workEnd);
// The end of the shift that the moment belongs to.
[[nodiscard]] CivilDateTime activeShiftEnd(
    const CivilDateTime &moment, const ShiftTimeText &workStart, const ShiftTimeText &workEnd);
[[nodiscard]] int shiftDurationMinutes(const ShiftTimeText &workStart, const ShiftTimeText &workEnd);

} // namespace corvantile
