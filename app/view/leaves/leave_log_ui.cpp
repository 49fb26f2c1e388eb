#include "view/leaves/leave_log_ui.h"

#include "l10n/app_localizations.h"

using namespace Qt::StringLiterals;

namespace corvantile {

QString LeaveLogUi::kindLabel(const AppLocalizations &l10n, const std::optional<QString> &kind)
{
    if (!kind || kind->isEmpty())
        return l10n.pick(u"يوم إجازة مسجّل في النظام"_s, u"ڕۆژی مۆڵەت تۆمار کراوە لە سیستەم"_s);
    if (*kind == u"daily"_s || *kind == u"daily_paid"_s || *kind == u"daily_unpaid"_s)
        return l10n.pick(u"إجازة يومية"_s, u"مۆڵەتی ڕۆژانە"_s);
    if (*kind == u"timed"_s)
        return l10n.pick(u"إجازة زمنية"_s, u"مۆڵەتی کاتی"_s);
    return *kind;
}

QString LeaveLogUi::dateLine(const AppLocalizations &l10n, const LeaveLogEntry &entry)
{
    return _dateLine(l10n, entry.leaveKind, entry.startDate, entry.endDate, entry.startTime, entry.endTime);
}

QString LeaveLogUi::dateLine(const AppLocalizations &l10n, const EmployeeLeavePeriodRow &period)
{
    return _dateLine(l10n, period.leaveKind, period.startDate, period.endDate, period.startTime, period.endTime);
}

QString LeaveLogUi::statusLabel(const AppLocalizations &l10n, const LeaveLogEntry &entry)
{
    if (entry.isRejected())
        return l10n.pick(u"مرفوض"_s, u"ڕەتکراوە"_s);
    if (entry.isCancelled())
        return l10n.pick(u"ملغاة"_s, u"هەڵوەشاوە"_s);
    return l10n.pick(u"مقبول"_s, u"پەسەندکراو"_s);
}

QString LeaveLogUi::_dateLine(const AppLocalizations &l10n, const std::optional<QString> &kind,
    const QString &startDate, const QString &endDate, const std::optional<QString> &startTime,
    const std::optional<QString> &endTime)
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
    return l10n.pick(u"إجازة من %1 إلى %2"_s, u"مۆڵەت لە %1 بۆ %2"_s).arg(leftToRight(startDate), leftToRight(endDate));
}

} // namespace corvantile
