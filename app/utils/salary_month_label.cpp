#include "utils/salary_month_label.h"

#include "l10n/app_localizations.h"

#include <array>

namespace corvantile {

QString salaryMonthName(int month, bool kurdish)
{
    static const std::array<QString, 12> arabic
        = {QStringLiteral("يناير"), QStringLiteral("فبراير"), QStringLiteral("مارس"), QStringLiteral("أبريل"),
            QStringLiteral("مايو"), QStringLiteral("يونيو"), QStringLiteral("يوليو"), QStringLiteral("أغسطس"),
            QStringLiteral("سبتمبر"), QStringLiteral("أكتوبر"), QStringLiteral("نوفمبر"), QStringLiteral("ديسمبر")};
    static const std::array<QString, 12> sorani = {QStringLiteral("کانوونی دووەم"), QStringLiteral("شوبات"),
        QStringLiteral("ئازار"), QStringLiteral("نیسان"), QStringLiteral("ئایار"), QStringLiteral("حوزەیران"),
        QStringLiteral("تەممووز"), QStringLiteral("ئاب"), QStringLiteral("ئەیلوول"), QStringLiteral("تشرینی یەکەم"),
        QStringLiteral("تشرینی دووەم"), QStringLiteral("کانوونی یەکەم")};
    if (month < 1 || month > 12)
        return {};
    return (kurdish ? sorani : arabic)[static_cast<std::size_t>(month - 1)];
}

QString salaryMonthLabel(const AppLocalizations &l10n, int month)
{
    if (month < 1 || month > 12)
        return QString::number(month);
    return salaryMonthName(month, l10n.isCkb());
}

} // namespace corvantile
