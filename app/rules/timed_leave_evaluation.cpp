/*
 * Puts the leave and the shift on one scale of minutes, counted from midnight of the day the shift
 * starts, and picks the punch count and texts from how they overlap. For an overnight shift, times
 * after midnight move past 1440 so that plain comparisons work. The cases are tested in order, and
 * each relies on the earlier ones having returned.
 */
#include "rules/timed_leave_evaluation.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

constexpr int kDayMinutes = 24 * 60;

TimedLeaveEvaluation evaluation(qsizetype punches, const QString &message, const QString &hint)
{
    TimedLeaveEvaluation out;
    out.punches = QList<LeavePunchPlan>(punches);
    out.message = message;
    out.hint = hint;
    return out;
}

} // namespace

TimedLeaveEvaluation evaluateTimedLeave(
    QTime leaveStart, QTime leaveEnd, const ShiftTimeText &shiftStartHhmm, const ShiftTimeText &shiftEndHhmm)
{
    const int shiftStart = hhmmToMinutes(shiftStartHhmm);
    const bool overnight = isOvernightShift(shiftStartHhmm, shiftEndHhmm);
    // A shift from 22:00 to 06:00 ends at 360 + 1440 = 1800.
    const int shiftEnd = hhmmToMinutes(shiftEndHhmm, 17) + (overnight ? kDayMinutes : 0);
    int start = leaveStart.hour() * 60 + leaveStart.minute();
    int end = leaveEnd.hour() * 60 + leaveEnd.minute();
    // In a shift from 22:00 (1320), a leave from 23:00 to 01:00 becomes 1380 to 1500, as only its
    // end lies before the shift start.
    if (overnight) {
        if (start < shiftStart)
            start += kDayMinutes;
        if (end < shiftStart)
            end += kDayMinutes;
        // A leave from 23:00 to 22:30 in that shift still has its end first, so the end moves to
        // 2790.
        if (end <= start)
            end += kDayMinutes;
    }
    const QString attendanceHint
        = QCoreApplication::translate("TimedLeaveEvaluation", "يُعالَج الحضور حسب سياسة الإجازات الزمنية.");
    if (end <= start)
        return evaluation(0,
            QCoreApplication::translate(
                "TimedLeaveEvaluation", "وقت الإجازة غير صالح (النهاية يجب أن تكون بعد البداية)."),
            QCoreApplication::translate("TimedLeaveEvaluation", "لم يتم التنفيذ."));
    // Touching is not overlapping: a leave that starts exactly at the shift's end is turned down
    // here, and one that ends exactly at its start is turned down below.
    if (start >= shiftEnd)
        return evaluation(0,
            QCoreApplication::translate(
                "TimedLeaveEvaluation", "وقت الإجازة بعد نهاية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."),
            QCoreApplication::translate("TimedLeaveEvaluation", "عدّل أوقات الإجازة لتقع ضمن الدوام أو حتى نهايته."));
    if (end <= shiftStart)
        return evaluation(0,
            QCoreApplication::translate(
                "TimedLeaveEvaluation", "وقت الإجازة قبل بداية الدوام الرسمي؛ لا توجد بصمات مطلوبة لهذه الفترة."),
            QCoreApplication::translate("TimedLeaveEvaluation", "عدّل أوقات الإجازة لتبدأ من بداية الدوام أو أثناءه."));
    // Tested before the start, so a leave that covers the whole shift also gets one punch and this
    // text.
    if (end >= shiftEnd)
        return evaluation(1,
            QCoreApplication::translate("TimedLeaveEvaluation", "إجازة حتى نهاية الدوام: بصمة واحدة فقط."),
            QCoreApplication::translate(
                "TimedLeaveEvaluation", "لا يُحسب خصم على فترة بعد الإجازة لأنها نهاية الدوام."));
    if (start <= shiftStart)
        return evaluation(1,
            QCoreApplication::translate(
                "TimedLeaveEvaluation", "إجازة من بداية الدوام: بصمة واحدة (دخول بعد الإجازة)."),
            attendanceHint);
    // Only a leave strictly inside the shift is left, such as 11:00 to 13:00 in a shift from 09:00
    // to 17:00.
    return evaluation(2, QCoreApplication::translate("TimedLeaveEvaluation", "إجازة أثناء الدوام: بصمتين (خروج/دخول)."),
        attendanceHint);
}

} // namespace corvantile
