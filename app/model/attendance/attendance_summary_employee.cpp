#include "model/attendance/attendance_summary_employee.h"

using namespace Qt::StringLiterals;

namespace corvantile {

QString AttendanceSummaryEmployee::statusLabelAr() const
{
    switch (kind) {
    case AttendancePresenceKind::onTime:
        return isDeparture ? u"تم تسجيل الانصراف"_s : u"على الوقت"_s;
    case AttendancePresenceKind::late:
        if (isDeparture) {
            return lateMinutes ? u"انصراف متأخر "_s + QString::number(*lateMinutes) + u" د"_s : u"انصراف متأخر"_s;
        }
        return lateMinutes ? u"متأخر "_s + QString::number(*lateMinutes) + u" دقائق"_s : u"متأخر"_s;
    case AttendancePresenceKind::absent:
        return isDeparture ? u"لم يُسجَّل انصراف"_s : u"غائب"_s;
    case AttendancePresenceKind::onLeave:
        return u"مجاز"_s;
    case AttendancePresenceKind::delegatePresent:
        return isDeparture ? u"مندوب — لا يُطلب انصراف"_s : u"مندوب — حضر"_s;
    case AttendancePresenceKind::suspended:
        return u"معلق"_s;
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
