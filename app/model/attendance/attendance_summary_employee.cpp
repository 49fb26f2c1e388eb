#include "model/attendance/attendance_summary_employee.h"

namespace corvantile {

QString AttendanceSummaryEmployee::statusLabelAr() const
{
    switch (kind) {
    case AttendancePresenceKind::onTime:
        return isDeparture ? QStringLiteral("تم تسجيل الانصراف") : QStringLiteral("على الوقت");
    case AttendancePresenceKind::late:
        if (isDeparture) {
            return lateMinutes ? QStringLiteral("انصراف متأخر ") + QString::number(*lateMinutes) + QStringLiteral(" د")
                               : QStringLiteral("انصراف متأخر");
        }
        return lateMinutes ? QStringLiteral("متأخر ") + QString::number(*lateMinutes) + QStringLiteral(" دقائق")
                           : QStringLiteral("متأخر");
    case AttendancePresenceKind::absent:
        return isDeparture ? QStringLiteral("لم يُسجَّل انصراف") : QStringLiteral("غائب");
    case AttendancePresenceKind::onLeave:
        return QStringLiteral("مجاز");
    case AttendancePresenceKind::delegatePresent:
        return isDeparture ? QStringLiteral("مندوب — لا يُطلب انصراف") : QStringLiteral("مندوب — حضر");
    case AttendancePresenceKind::suspended:
        return QStringLiteral("معلق");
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
