/*
 * Places wall-clock moments on work shifts that may run past midnight. The shift texts become
 * minutes after midnight, and dates become running day and minute numbers, so that shift bounds
 * are compared as plain integers and converted back only for the result. The free functions read
 * the texts anew on each call, while a ShiftTimes can be kept and reused.
 */
#include "rules/employee_shift_times.h"

#include "core/civil_day_math.h"
#include "rules/work_time_hhmm.h"

#include <algorithm>

namespace corvantile {

namespace {

qint64 dayNumberOfMinute(qint64 minute)
{
    // Division truncates towards zero, so negative minutes are shifted first to round down: -1 and
    // -1440 both give day -1, and -1441 gives day -2.
    return (minute >= 0 ? minute : minute - 1439) / 1440;
}

} // namespace

ShiftTimes ShiftTimes::fromHhmm(const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    return {hhmmToMinutes(workStart), hhmmToMinutes(workEnd, 17)};
}

CivilDateTime ShiftTimes::startOn(const CivilDate &day) const
{
    return civil::fromMinuteNumber(startMinuteOf(civil::dayNumber(day)));
}

CivilDateTime ShiftTimes::endOn(const CivilDate &day) const
{
    return civil::fromMinuteNumber(endMinuteOf(civil::dayNumber(day)));
}

CivilDate ShiftTimes::workDateFor(const CivilDateTime &moment, int graceAfterEndMinutes) const
{
    return civil::fromDayNumber(workDayOf(civil::minuteNumber(moment), graceAfterEndMinutes));
}

bool ShiftTimes::isCheckInLate(const CivilDateTime &moment) const
{
    return isCheckInLateAt(civil::minuteNumber(moment));
}

qint64 ShiftTimes::workDayOf(qint64 wallMinute, int graceAfterEndMinutes) const
{
    const qint64 own = dayNumberOfMinute(wallMinute);
    if (!isOvernight())
        return own;
    const qint64 previous = own - 1;
    // For 22:00 to 06:00, a moment at 03:00 belongs to the previous date. With a grace of 180
    // minutes, 09:00 still does and 09:01 does not.
    const bool inPreviousShift = wallMinute >= startMinuteOf(previous)
        && wallMinute <= endMinuteOf(previous) + std::max(0, graceAfterEndMinutes);
    return inPreviousShift ? previous : own;
}

int hhmmToMinutes(const ShiftTimeText &text, int defaultHour)
{
    const auto time = timeOfDayFromHhmm(text);
    return time ? time->hour() * 60 + time->minute() : defaultHour * 60;
}

bool isOvernightShift(const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    return ShiftTimes::fromHhmm(workStart, workEnd).isOvernight();
}

CivilDateTime shiftStartDt(const CivilDate &day, const ShiftTimeText &workStart)
{
    // The end falls back to 17:00 here, which cannot affect the result because startOn uses only
    // the start.
    return ShiftTimes::fromHhmm(workStart, std::nullopt).startOn(day);
}

CivilDateTime shiftEndDt(const CivilDate &day, const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    return ShiftTimes::fromHhmm(workStart, workEnd).endOn(day);
}

CivilDate workDateForTimestamp(
    const CivilDateTime &moment, const ShiftTimeText &workStart, const ShiftTimeText &workEnd, int graceAfterEndMinutes)
{
    return ShiftTimes::fromHhmm(workStart, workEnd).workDateFor(moment, graceAfterEndMinutes);
}

bool isCheckInLate(const CivilDateTime &moment, const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    return ShiftTimes::fromHhmm(workStart, workEnd).isCheckInLate(moment);
}

CivilDateTime activeShiftEnd(const CivilDateTime &moment, const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    const ShiftTimes shift = ShiftTimes::fromHhmm(workStart, workEnd);
    // A moment between shifts keeps its own date, so for 22:00 to 06:00 noon yields 06:00 on the
    // next day.
    return shift.endOn(shift.workDateFor(moment));
}

int shiftDurationMinutes(const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    const ShiftTimes shift = ShiftTimes::fromHhmm(workStart, workEnd);
    // Any date serves, as it cancels out in the subtraction: 22:00 to 06:00 gives 1440 + 360 -
    // 1320 = 480.
    const CivilDate reference {2000, 1, 1};
    const qint64 minutes = civil::minuteNumber(shift.endOn(reference)) - civil::minuteNumber(shift.startOn(reference));
    return int(std::max<qint64>(0, minutes));
}

} // namespace corvantile
