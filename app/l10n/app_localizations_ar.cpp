/*
 * Supplies the Arabic wording of the interface, chosen by lookupAppLocalizations() for an Arabic
 * locale. The texts are fixed literals that need no translator, except for two that put a number
 * between fixed parts. The object has no state, so a call depends only on its arguments.
 */
#include "l10n/app_localizations_ar.h"

using namespace Qt::StringLiterals;

namespace corvantile {

QString AppLocalizationsAr::addEmpSalaryMonthly() const
{
    return u"شهري"_s;
}

QString AppLocalizationsAr::addEmpSalaryDaily() const
{
    return u"يومي"_s;
}

QString AppLocalizationsAr::addEmpSalaryMonthlyAmount() const
{
    return u"مقدار الراتب الشهري"_s;
}

QString AppLocalizationsAr::addEmpSalaryDailyAmount() const
{
    return u"مقدار الأجر اليومي"_s;
}

QString AppLocalizationsAr::addEmpFirstPayoutDate() const
{
    return u"تاريخ اول صرف"_s;
}

QString AppLocalizationsAr::addEmpFirstPayoutHint() const
{
    return u"اضغط لاختيار التاريخ"_s;
}

QString AppLocalizationsAr::addEmpArrivalTime() const
{
    return u"وقت الوصول"_s;
}

QString AppLocalizationsAr::addEmpDepartureTime() const
{
    return u"وقت المغادرة"_s;
}

// Tells the user that an employee whose times equal the organisation's general hours is saved
// without times of their own and follows the general default.
QString AppLocalizationsAr::addEmpOrgTimesHint() const
{
    return u"إذا طابقت هذه الأوقات «أوقات الدوام العامة» للمؤسسة، يُحفظ الموظف دون وقت خاص ويُطبَّق الافتراض العام"_s;
}

// First of three texts that explain the deduction field by what is typed in it. Left empty, the
// per-minute attendance deduction times the response time is taken at once when time runs out: 100
// a minute over 5 minutes makes 500.
QString AppLocalizationsAr::addEmpAutoIfpDeductionRuleEmpty() const
{
    return u"فارغ — عند انتهاء المهلة: (خصم الحضور/الدقيقة × مدة الاستجابة) دفعة واحدة."_s;
}

// Zero is not the same as empty: it means that nothing is deducted, even after the time runs out.
QString AppLocalizationsAr::addEmpAutoIfpDeductionRuleZero() const
{
    return u"0 — لا يُخصم أي مبلغ، حتى عند انتهاء المهلة."_s;
}

// A given amount is deducted once at the end of the time, whatever its length.
QString AppLocalizationsAr::addEmpAutoIfpDeductionRuleFixed() const
{
    return u"مبلغ محدد — يُخصم هذا المبلغ مرة واحدة عند انتهاء المهلة."_s;
}

QString AppLocalizationsAr::ifpHeroTitle() const
{
    return u"طلب تحقق فوري من الموظفين"_s;
}

QString AppLocalizationsAr::ifpHeroSubtitle() const
{
    return u"يُرسل إشعاراً للموظفين المختارين لإجراء بصمة الوجه خلال المدة المحددة. من لم يستجب يُخصم حسب الإعدادات."_s;
}

QString AppLocalizationsAr::ifpEmployeesLabel() const
{
    return u"الموظفون"_s;
}

QString AppLocalizationsAr::ifpEmployeesHint() const
{
    return u"اختر موظفاً واحداً أو أكثر، أو كل الموظفين"_s;
}

QString AppLocalizationsAr::ifpDurationLabel() const
{
    return u"مدة الاستجابة"_s;
}

QString AppLocalizationsAr::ifpDurationHint() const
{
    return u"من الآن حتى انتهاء المهلة (مثلاً 5 دقائق)"_s;
}

QString AppLocalizationsAr::ifpDeductionLabel() const
{
    return u"مبلغ الخصم (اختياري)"_s;
}

QString AppLocalizationsAr::ifpDeductionFieldHint() const
{
    return u"مثال: 5000"_s;
}

// States the same rule for an empty field as addEmpAutoIfpDeductionRuleEmpty(), here for each
// chosen employee, so the two should change together.
QString AppLocalizationsAr::ifpDeductionHint() const
{
    return u"إن تركته فارغاً يُخصم حسب (خصم الدقيقة × مدة المهلة) لكل موظف"_s;
}

QString AppLocalizationsAr::ifpSubmit() const
{
    return u"إرسال البصمة الفورية"_s;
}

QString AppLocalizationsAr::ifpSending() const
{
    return u"جاري الإرسال…"_s;
}

QString AppLocalizationsAr::ifpLogButton() const
{
    return u"سجل البصمة الفورية"_s;
}

QString AppLocalizationsAr::ifpLogSummaryTitle() const
{
    return u"نسبة المسجّلين"_s;
}

QString AppLocalizationsAr::ifpLogSummarySubtitle() const
{
    return u"من إجمالي طلبات هذا اليوم"_s;
}

// Same word as ifpLogStatusCompleted(), but a text of its own: changing one leaves the other as it
// is. The missed and pending pairs below work alike.
QString AppLocalizationsAr::ifpLogStatCompleted() const
{
    return u"مسجّل"_s;
}

QString AppLocalizationsAr::ifpLogStatusCompleted() const
{
    return u"مسجّل"_s;
}

QString AppLocalizationsAr::ifpLogStatMissed() const
{
    return u"لم يسجّل"_s;
}

QString AppLocalizationsAr::ifpLogStatusMissed() const
{
    return u"لم يسجّل"_s;
}

QString AppLocalizationsAr::ifpLogStatPending() const
{
    return u"قيد الانتظار"_s;
}

QString AppLocalizationsAr::ifpLogStatusPending() const
{
    return u"قيد الانتظار"_s;
}

// QString::number() ignores the default locale, so the minutes appear in ASCII digits: 5 gives
// "المدة: 5 د".
QString AppLocalizationsAr::ifpLogDuration(int minutes) const
{
    return u"المدة: "_s + QString::number(minutes) + u" د"_s;
}

QString AppLocalizationsAr::sendAlertPickEmployeesHint() const
{
    return u"حدد الموظفين المعنيين"_s;
}

QString AppLocalizationsAr::sendAlertSelectAll() const
{
    return u"تحديد الكل"_s;
}

QString AppLocalizationsAr::sendAlertSelected() const
{
    return u"تم التحديد"_s;
}

QString AppLocalizationsAr::sendAlertAllEmployeesSelected() const
{
    return u"تم تحديد جميع الموظفين"_s;
}

// The spaces around the number belong to the literals: 3 gives "تم تحديد 3 موظفين".
QString AppLocalizationsAr::sendAlertSelectedCount(int count) const
{
    return u"تم تحديد "_s + QString::number(count) + u" موظفين"_s;
}

} // namespace corvantile
