#include "model/attendance/attendance_summary_employee.h"

#include <QCoreApplication>

/* TRANSLATOR AttendanceSummary

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

QString AttendanceSummaryEmployee::statusLabelAr() const
{
    switch (kind) {
    case AttendancePresenceKind::onTime:
        if (isDeparture)
            return QCoreApplication::translate("AttendanceSummary", "تم تسجيل الانصراف");
        //: The status of an employee who arrived on time, in the day's attendance summary.
        return QCoreApplication::translate("AttendanceSummary", "على الوقت");
    case AttendancePresenceKind::late:
        if (isDeparture) {
            if (lateMinutes)
                return QCoreApplication::translate("AttendanceSummary", "انصراف متأخر %1 د").arg(*lateMinutes);
            //: A text of the attendance summary employee.
            return QCoreApplication::translate("AttendanceSummary", "انصراف متأخر");
        }
        if (lateMinutes)
            return QCoreApplication::translate("AttendanceSummary", "متأخر %1 دقائق").arg(*lateMinutes);
        //: A text of the attendance summary employee.
        return QCoreApplication::translate("AttendanceSummary", "متأخر");
    case AttendancePresenceKind::absent:
        if (isDeparture)
            return QCoreApplication::translate("AttendanceSummary", "لم يُسجَّل انصراف");
        //: The status of an absent employee, in the day's attendance summary.
        return QCoreApplication::translate("AttendanceSummary", "غائب");
    case AttendancePresenceKind::onLeave:
        //: A text of the attendance summary employee.
        return QCoreApplication::translate("AttendanceSummary", "مجاز");
    case AttendancePresenceKind::delegatePresent:
        return isDeparture ? QCoreApplication::translate("AttendanceSummary", "مندوب — لا يُطلب انصراف")
                           : QCoreApplication::translate("AttendanceSummary", "مندوب — حضر");
    case AttendancePresenceKind::suspended:
        //: A text of the attendance summary employee.
        return QCoreApplication::translate("AttendanceSummary", "معلق");
    }
    return {};
}

bool AttendanceSummaryEmployee::canCancelRecord() const
{
    return kind == AttendancePresenceKind::onTime || kind == AttendancePresenceKind::late;
}

bool AttendanceSummaryEmployee::canAddRecord() const
{
    return kind == AttendancePresenceKind::absent && !(isDeparture && isDelegate);
}

} // namespace corvantile
