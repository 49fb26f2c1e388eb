#include "rules/employee_shift_times.h"

#include "core/civil_day_math.h"
#include "rules/work_time_hhmm.h"

#include <algorithm>

namespace corvantile {

ShiftTimes ShiftTimes::fromHhmm(const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    return {hhmmToMinutes(workStart), hhmmToMinutes(workEnd, 17)};
}

CivilDateTime ShiftTimes::startOn(const CivilDate &day) const
{
    return civil::atMinuteOfDay(day, startMinutes);
}

CivilDateTime ShiftTimes::endOn(const CivilDate &day) const
{
    return civil::atMinuteOfDay(isOvernight() ? civil::addDays(day, 1) : day, endMinutes);
}

CivilDate ShiftTimes::workDateFor(const CivilDateTime &moment, int graceAfterEndMinutes) const
{
    const CivilDate own = moment.date();
    if (!isOvernight())
        return own;
    const CivilDate previous = civil::addDays(own, -1);
    const qint64 at = civil::minuteNumber(moment);
    const qint64 lastMinute = civil::minuteNumber(endOn(previous)) + std::max(0, graceAfterEndMinutes);
    if (at >= civil::minuteNumber(startOn(previous)) && at <= lastMinute)
        return previous;
    return own;
}

bool ShiftTimes::isCheckInLate(const CivilDateTime &moment) const
{
    return moment > startOn(workDateFor(moment));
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
    return shift.endOn(shift.workDateFor(moment));
}

int shiftDurationMinutes(const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    const ShiftTimes shift = ShiftTimes::fromHhmm(workStart, workEnd);
    const CivilDate reference {2000, 1, 1};
    const qint64 minutes = civil::minuteNumber(shift.endOn(reference)) - civil::minuteNumber(shift.startOn(reference));
    return int(std::max<qint64>(0, minutes));
}

} // namespace corvantile
