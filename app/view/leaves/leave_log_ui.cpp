#include "view/leaves/leave_log_ui.h"

#include "l10n/app_localizations.h"

namespace corvantile {

QString LeaveLogUi::kindLabel(const AppLocalizations &l10n, const std::optional<QString> &kind)
{
    if (!kind || kind->isEmpty())
        return l10n.pick(
            QStringLiteral("يوم إجازة مسجّل في النظام"), QStringLiteral("ڕۆژی مۆڵەت تۆمار کراوە لە سیستەم"));
    if (*kind == QStringLiteral("daily") || *kind == QStringLiteral("daily_paid")
        || *kind == QStringLiteral("daily_unpaid"))
        return l10n.pick(QStringLiteral("إجازة يومية"), QStringLiteral("مۆڵەتی ڕۆژانە"));
    if (*kind == QStringLiteral("timed"))
        return l10n.pick(QStringLiteral("إجازة زمنية"), QStringLiteral("مۆڵەتی کاتی"));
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
        return l10n.pick(QStringLiteral("مرفوض"), QStringLiteral("ڕەتکراوە"));
    if (entry.isCancelled())
        return l10n.pick(QStringLiteral("ملغاة"), QStringLiteral("هەڵوەشاوە"));
    return l10n.pick(QStringLiteral("مقبول"), QStringLiteral("پەسەندکراو"));
}

QString LeaveLogUi::_dateLine(const AppLocalizations &l10n, const std::optional<QString> &kind,
    const QString &startDate, const QString &endDate, const std::optional<QString> &startTime,
    const std::optional<QString> &endTime)
{
    if (kind == QStringLiteral("timed")) {
        if (!startTime || startTime->isEmpty())
            return startDate;
        return startDate + QStringLiteral(" · ") + *startTime + QStringLiteral(" – ") + endTime.value_or(QString());
    }
    if (startDate == endDate)
        return startDate;
    return l10n.pick(QStringLiteral("إجازة من %1 إلى %2"), QStringLiteral("مۆڵەت لە %1 بۆ %2")).arg(startDate, endDate);
}

} // namespace corvantile
