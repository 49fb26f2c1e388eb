#include "utils/payment_due_chip.h"

#include "l10n/app_localizations.h"
#include "rules/month_salary_rule.h"
#include "utils/app_colors.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QStringList finMgmtFilterLabels(const AppLocalizations &l10n)
{
    return {l10n.pick(u"الكل"_s, u"هەموو"_s), l10n.pick(u"دفعة مستحقة"_s, u"پارەدانێکی پێویست"_s),
        l10n.pick(u"دفعة غير مستحقة"_s, u"پارەدانێکی ناپێویست"_s)};
}

QString finMgmtDueChipText(const AppLocalizations &l10n, bool active, bool dailyDueLoading,
    std::optional<bool> dailyDue, std::optional<int> daysUntilDue, const QString &salaryType)
{
    if (!active)
        return l10n.pick(u"معلق"_s, u"ڕاگیراو"_s);
    if (!isDailySalaryType(salaryType)) {
        if (!daysUntilDue)
            return l10n.pick(u"دفعة مستحقة قريباً"_s, u"پارەدان بەزوویی پێویست دەبێت"_s);
        const int days = *daysUntilDue;
        if (days <= 0)
            return l10n.pick(u"دفعة مستحقة"_s, u"پارەدان پێویستە"_s);
        if (days == 1)
            return l10n.pick(u"دفعة مستحقة بعد يوم"_s, u"پارەدان دوای یەک ڕۆژ پێویست دەبێت"_s);
        return l10n.pick(u"بعد %1 أيام"_s, u"دوای %1 ڕۆژ"_s).arg(days);
    }
    if (dailyDueLoading || !dailyDue)
        return u"..."_s;
    return *dailyDue ? l10n.pick(u"مستحق"_s, u"پێویست"_s) : l10n.pick(u"تم الصرف"_s, u"پارەکە دراوە"_s);
}

QString finMgmtDueChipText(const AppLocalizations &l10n, const PaymentDueFacts &facts)
{
    return finMgmtDueChipText(l10n, facts.active, facts.dailyLoading, facts.dailyDue, facts.daysUntilDue,
        facts.daily ? u"daily"_s : u"monthly"_s);
}

PaymentDueChipColours paymentDueChipColours(const PaymentDueFacts &facts)
{
    if (!facts.active)
        return {QColor(0xFE, 0xF2, 0xF2), AppColors::error()};
    if (facts.isPaymentDue())
        return {facts.daily ? QColor(0xEF, 0xFA, 0xF2) : QColor(0xEC, 0xFD, 0xF3), AppColors::success()};
    return {AppColors::subtleBorder(), AppColors::bodyText()};
}

QColor paymentDueChipBorder()
{
    return QColor(0xE5, 0xEA, 0xF0);
}

} // namespace corvantile
