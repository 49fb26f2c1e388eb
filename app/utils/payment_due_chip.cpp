#include "utils/payment_due_chip.h"

#include "rules/month_salary_rule.h"
#include "utils/app_colors.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QStringList finMgmtFilterLabels()
{
    //: A text of the payment due chip.
    return {QCoreApplication::translate("PaymentDueChip", "الكل"),
        //: A text of the payment due chip.
        QCoreApplication::translate("PaymentDueChip", "دفعة مستحقة", "filter"),
        QCoreApplication::translate("PaymentDueChip", "دفعة غير مستحقة")};
}

QString finMgmtDueChipText(bool active, bool dailyDueLoading, std::optional<bool> dailyDue,
    std::optional<int> daysUntilDue, const QString &salaryType)
{
    if (!active)
        //: A text of the payment due chip.
        return QCoreApplication::translate("PaymentDueChip", "معلق");
    if (!isDailySalaryType(salaryType)) {
        if (!daysUntilDue)
            return QCoreApplication::translate("PaymentDueChip", "دفعة مستحقة قريباً");
        const int days = *daysUntilDue;
        if (days <= 0)
            //: A text of the payment due chip.
            return QCoreApplication::translate("PaymentDueChip", "دفعة مستحقة");
        if (days == 1)
            return QCoreApplication::translate("PaymentDueChip", "دفعة مستحقة بعد يوم");
        return QCoreApplication::translate("PaymentDueChip", "بعد %1 أيام").arg(days);
    }
    if (dailyDueLoading || !dailyDue)
        return u"..."_s;
    if (*dailyDue)
        //: The chip of a day's wage that is due and not paid yet.
        return QCoreApplication::translate("PaymentDueChip", "مستحق");
    //: The chip of a day's wage that was paid out.
    return QCoreApplication::translate("PaymentDueChip", "تم الصرف");
}

QString finMgmtDueChipText(const PaymentDueFacts &facts)
{
    return finMgmtDueChipText(
        facts.active, facts.dailyLoading, facts.dailyDue, facts.daysUntilDue, facts.daily ? u"daily"_s : u"monthly"_s);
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
