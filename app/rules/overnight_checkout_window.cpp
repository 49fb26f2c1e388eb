/*
 * Decides which work date a check-out belongs to when a shift runs past midnight. The functions on
 * civil dates convert their arguments to day and minute numbers and hand over to the number-based
 * ones, so both forms share one rule and one grace period.
 */
#include "rules/overnight_checkout_window.h"

#include "core/civil_day_math.h"

namespace corvantile {

OvernightCheckoutWindow OvernightCheckoutWindow::of(const ShiftTimes &shift, qint64 workDayNumber)
{
    // A shift ending at 06:00 keeps its window open through 09:00.
    return {shift.startMinuteOf(workDayNumber), shift.endMinuteOf(workDayNumber) + kOvernightCheckoutGraceMinutes};
}

qint64 checkoutWorkDay(const ShiftTimes &shift, qint64 wallMinute)
{
    return shift.workDayOf(wallMinute, kOvernightCheckoutGraceMinutes);
}

bool checkoutBelongsToOvernightShift(const CivilDateTime &checkOut, const CivilDate &workDate,
    const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    return OvernightCheckoutWindow::of(ShiftTimes::fromHhmm(workStart, workEnd), civil::dayNumber(workDate))
        .holds(civil::minuteNumber(checkOut));
}

CivilDate checkoutWorkDate(const CivilDateTime &checkOut, const ShiftTimeText &workStart, const ShiftTimeText &workEnd)
{
    return civil::fromDayNumber(
        checkoutWorkDay(ShiftTimes::fromHhmm(workStart, workEnd), civil::minuteNumber(checkOut)));
}

} // namespace corvantile
