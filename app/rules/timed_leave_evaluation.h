#pragma once

#include "rules/employee_shift_times.h"

#include <QList>
#include <QString>
#include <QTime>

namespace corvantile {

// One punch that an hourly leave asks of the employee; only how many there are matters.
struct LeavePunchPlan
{
    friend bool operator==(const LeavePunchPlan &, const LeavePunchPlan &) = default;
};

// How many punches an hourly leave needs (none: refused), what the case means and what to do about it.
struct TimedLeaveEvaluation
{
    QList<LeavePunchPlan> punches;
    QString message;
    QString hint;
};

// Places the leave in the employee's effective shift (unreadable texts: 09:00 to 17:00; an end not after the start
// is an overnight shift, equal ones a 24-hour shift) and gives the texts in the interface language.
[[nodiscard]] TimedLeaveEvaluation evaluateTimedLeave(
    QTime leaveStart, QTime leaveEnd, const ShiftTimeText &shiftStartHhmm, const ShiftTimeText &shiftEndHhmm);

} // namespace corvantile
