#include "view/leaves/leave_log_ui.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

QString LeaveLogUi::kindLabel(const std::optional<QString> &kind)
{
    if (!kind || kind->isEmpty())
        return QCoreApplication::translate("LeaveLogUi", "يوم إجازة مسجّل في النظام");
    if (*kind == u"daily"_s || *kind == u"daily_paid"_s || *kind == u"daily_unpaid"_s)
        //: A text of the leave log ui.
        return QCoreApplication::translate("LeaveLogUi", "إجازة يومية");
    if (*kind == u"timed"_s)
        //: A text of the leave log ui.
        return QCoreApplication::translate("LeaveLogUi", "إجازة زمنية");
    return *kind;
}

QString LeaveLogUi::dateLine(const LeaveLogEntry &entry)
{
    return _dateLine(entry.leaveKind, entry.startDate, entry.endDate, entry.startTime, entry.endTime);
}

QString LeaveLogUi::dateLine(const EmployeeLeavePeriodRow &period)
{
    return _dateLine(period.leaveKind, period.startDate, period.endDate, period.startTime, period.endTime);
}

QString LeaveLogUi::statusLabel(const LeaveLogEntry &entry)
{
    if (entry.isRejected())
        //: A text of the leave log ui.
        return QCoreApplication::translate("LeaveLogUi", "مرفوض");
    if (entry.isCancelled())
        //: A text of the leave log ui.
        return QCoreApplication::translate("LeaveLogUi", "ملغاة");
    //: A text of the leave log ui.
    return QCoreApplication::translate("LeaveLogUi", "مقبول");
}

QString LeaveLogUi::_dateLine(const std::optional<QString> &kind, const QString &startDate, const QString &endDate,
    const std::optional<QString> &startTime, const std::optional<QString> &endTime)
{
    if (kind == u"timed"_s) {
        if (!startTime || startTime->isEmpty())
            return startDate;
        return startDate + u" · "_s + *startTime + u" – "_s + endTime.value_or(QString());
    }
    if (startDate == endDate)
        return startDate;
    // A left-to-right mark first: after Arabic letters the parts of a bare date would be drawn in reverse order.
    const auto leftToRight = [](const QString &date) { return QChar(0x200E) + date; };
    return QCoreApplication::translate("LeaveLogUi", "إجازة من %1 إلى %2")
        .arg(leftToRight(startDate), leftToRight(endDate));
}

} // namespace corvantile
