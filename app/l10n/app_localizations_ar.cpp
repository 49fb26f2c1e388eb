#include "l10n/app_localizations_ar.h"

namespace corvantile {

QString AppLocalizationsAr::addEmpSalaryMonthly() const
{
    return QStringLiteral("شهري");
}

QString AppLocalizationsAr::addEmpSalaryDaily() const
{
    return QStringLiteral("يومي");
}

QString AppLocalizationsAr::addEmpSalaryMonthlyAmount() const
{
    return QStringLiteral("مقدار الراتب الشهري");
}

QString AppLocalizationsAr::addEmpSalaryDailyAmount() const
{
    return QStringLiteral("مقدار الأجر اليومي");
}

QString AppLocalizationsAr::addEmpFirstPayoutDate() const
{
    return QStringLiteral("تاريخ اول صرف");
}

QString AppLocalizationsAr::addEmpFirstPayoutHint() const
{
    return QStringLiteral("اضغط لاختيار التاريخ");
}

QString AppLocalizationsAr::addEmpArrivalTime() const
{
    return QStringLiteral("وقت الوصول");
}

QString AppLocalizationsAr::addEmpDepartureTime() const
{
    return QStringLiteral("وقت المغادرة");
}

QString AppLocalizationsAr::addEmpOrgTimesHint() const
{
    return QStringLiteral(
        "إذا طابقت هذه الأوقات «أوقات الدوام العامة» للمؤسسة، يُحفظ الموظف دون وقت خاص ويُطبَّق الافتراض العام");
}

QString AppLocalizationsAr::addEmpAutoIfpDeductionRuleEmpty() const
{
    return QStringLiteral("فارغ — عند انتهاء المهلة: (خصم الحضور/الدقيقة × مدة الاستجابة) دفعة واحدة.");
}

QString AppLocalizationsAr::addEmpAutoIfpDeductionRuleZero() const
{
    return QStringLiteral("0 — لا يُخصم أي مبلغ، حتى عند انتهاء المهلة.");
}

QString AppLocalizationsAr::addEmpAutoIfpDeductionRuleFixed() const
{
    return QStringLiteral("مبلغ محدد — يُخصم هذا المبلغ مرة واحدة عند انتهاء المهلة.");
}

QString AppLocalizationsAr::ifpHeroTitle() const
{
    return QStringLiteral("طلب تحقق فوري من الموظفين");
}

QString AppLocalizationsAr::ifpHeroSubtitle() const
{
    return QStringLiteral(
        "يُرسل إشعاراً للموظفين المختارين لإجراء بصمة الوجه خلال المدة المحددة. من لم يستجب يُخصم حسب الإعدادات.");
}

QString AppLocalizationsAr::ifpEmployeesLabel() const
{
    return QStringLiteral("الموظفون");
}

QString AppLocalizationsAr::ifpEmployeesHint() const
{
    return QStringLiteral("اختر موظفاً واحداً أو أكثر، أو كل الموظفين");
}

QString AppLocalizationsAr::ifpDurationLabel() const
{
    return QStringLiteral("مدة الاستجابة");
}

QString AppLocalizationsAr::ifpDurationHint() const
{
    return QStringLiteral("من الآن حتى انتهاء المهلة (مثلاً 5 دقائق)");
}

QString AppLocalizationsAr::ifpDeductionLabel() const
{
    return QStringLiteral("مبلغ الخصم (اختياري)");
}

QString AppLocalizationsAr::ifpDeductionFieldHint() const
{
    return QStringLiteral("مثال: 5000");
}

QString AppLocalizationsAr::ifpDeductionHint() const
{
    return QStringLiteral("إن تركته فارغاً يُخصم حسب (خصم الدقيقة × مدة المهلة) لكل موظف");
}

QString AppLocalizationsAr::ifpSubmit() const
{
    return QStringLiteral("إرسال البصمة الفورية");
}

QString AppLocalizationsAr::ifpSending() const
{
    return QStringLiteral("جاري الإرسال…");
}

QString AppLocalizationsAr::ifpLogButton() const
{
    return QStringLiteral("سجل البصمة الفورية");
}

QString AppLocalizationsAr::ifpLogSummaryTitle() const
{
    return QStringLiteral("نسبة المسجّلين");
}

QString AppLocalizationsAr::ifpLogSummarySubtitle() const
{
    return QStringLiteral("من إجمالي طلبات هذا اليوم");
}

QString AppLocalizationsAr::ifpLogStatCompleted() const
{
    return QStringLiteral("مسجّل");
}

QString AppLocalizationsAr::ifpLogStatusCompleted() const
{
    return QStringLiteral("مسجّل");
}

QString AppLocalizationsAr::ifpLogStatMissed() const
{
    return QStringLiteral("لم يسجّل");
}

QString AppLocalizationsAr::ifpLogStatusMissed() const
{
    return QStringLiteral("لم يسجّل");
}

QString AppLocalizationsAr::ifpLogStatPending() const
{
    return QStringLiteral("قيد الانتظار");
}

QString AppLocalizationsAr::ifpLogStatusPending() const
{
    return QStringLiteral("قيد الانتظار");
}

QString AppLocalizationsAr::ifpLogDuration(int minutes) const
{
    return QStringLiteral("المدة: ") + QString::number(minutes) + QStringLiteral(" د");
}

QString AppLocalizationsAr::sendAlertPickEmployeesHint() const
{
    return QStringLiteral("حدد الموظفين المعنيين");
}

QString AppLocalizationsAr::sendAlertSelectAll() const
{
    return QStringLiteral("تحديد الكل");
}

QString AppLocalizationsAr::sendAlertSelected() const
{
    return QStringLiteral("تم التحديد");
}

QString AppLocalizationsAr::sendAlertAllEmployeesSelected() const
{
    return QStringLiteral("تم تحديد جميع الموظفين");
}

QString AppLocalizationsAr::sendAlertSelectedCount(int count) const
{
    return QStringLiteral("تم تحديد ") + QString::number(count) + QStringLiteral(" موظفين");
}

} // namespace corvantile
