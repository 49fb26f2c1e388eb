#pragma once

#include "core/civil_date.h"
#include "core/civil_date_time.h"
#include "rules/employee_shift_times.h"

namespace corvantile {

// How long after an overnight shift's end a check-out still belongs to that shift.
inline constexpr int kOvernightCheckoutGraceMinutes = 3 * 60;

// The check-outs of the overnight shift of one work date: from the shift's start through its end plus the grace,
// both ends inclusive, as minute numbers of the organisation's wall clock (civil::minuteNumber).
struct OvernightCheckoutWindow
{
    qint64 firstMinute = 0;
    qint64 lastMinute = 0;

    [[nodiscard]] static OvernightCheckoutWindow of(const ShiftTimes &shift, qint64 workDayNumber);
    [[nodiscard]] bool holds(qint64 wallMinute) const { return wallMinute >= firstMinute && wallMinute <= lastMinute; }
};

// The day number a check-out at that wall minute is filed under: for an overnight shift the previous day while the
// previous night's window holds it, otherwise its own day.
[[nodiscard]] qint64 checkoutWorkDay(const ShiftTimes &shift, qint64 wallMinute);

// The same on the texts of the shift.
[[nodiscard]] bool checkoutBelongsToOvernightShift(const CivilDateTime &checkOut, const CivilDate &workDate,
    const ShiftTimeText &workStart, const ShiftTimeText &workEnd);
[[nodiscard]] CivilDate checkoutWorkDate(
    const CivilDateTime &checkOut, const ShiftTimeText &workStart, const ShiftTimeText &workEnd);

} // namespace corvantile
