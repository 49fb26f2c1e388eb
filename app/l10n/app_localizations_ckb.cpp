/*
 * Supplies the texts of the Kurdish interface from two sources. The addEmp methods return Kurdish
 * literals held here, while the ifp and sendAlert methods build a temporary AppLocalizationsAr and
 * return what its method of the same name gives. No text is cached or shared between calls, so the
 * methods can be called in any order. To give a forwarded text its own Kurdish wording, replace
 * the body of that one method; the Arabic class stays as it is.
 */
#include "l10n/app_localizations_ckb.h"

#include "l10n/app_localizations_ar.h"

using namespace Qt::StringLiterals;

// The instant-fingerprint and send-alert texts are Arabic in the Kurdish interface too.
namespace corvantile {

QString AppLocalizationsCkb::addEmpSalaryMonthly() const
{
    return u"مانگانە"_s;
}

QString AppLocalizationsCkb::addEmpSalaryDaily() const
{
    return u"ڕۆژانە"_s;
}

QString AppLocalizationsCkb::addEmpSalaryMonthlyAmount() const
{
    return u"بڕی مووچەی مانگانە"_s;
}

// The wording differs from the monthly field on purpose of meaning: this one speaks of a daily
// wage, the monthly one of a salary.
QString AppLocalizationsCkb::addEmpSalaryDailyAmount() const
{
    return u"بڕی کرێی ڕۆژانە"_s;
}

QString AppLocalizationsCkb::addEmpFirstPayoutDate() const
{
    return u"بەرواری یەکەم پارەدان"_s;
}

QString AppLocalizationsCkb::addEmpFirstPayoutHint() const
{
    return u"کرتە بکە بۆ هەڵبژاردنی بەروار"_s;
}

QString AppLocalizationsCkb::addEmpArrivalTime() const
{
    return u"کاتی هاتن"_s;
}

QString AppLocalizationsCkb::addEmpDepartureTime() const
{
    return u"کاتی چوونەدەرەوە"_s;
}

QString AppLocalizationsCkb::addEmpOrgTimesHint() const
{
    // The two adjacent literals join into one string before _s applies, so the space that ends the
    // first piece is what separates the words. The text tells the user that times equal to the
    // general working hours are saved as no special times, and the general setting then applies.
    return u"ئەگەر ئەم کاتانە لەگەڵ «کاتە گشتییەکانی دەوام» یەکسان بن، فەرمانبەر بەبێ کاتی تایبەت "
           u"پاشەکەوت دەکرێت و ڕێکخستنی گشتی جێبەجێ دەبێت"_s;
}

// Blank does not mean free of charge: the text promises the per-minute attendance deduction times
// the response period, taken once. At 50 a minute and a period of 10 minutes that is 500.
QString AppLocalizationsCkb::addEmpAutoIfpDeductionRuleEmpty() const
{
    return u"بەتاڵ — کاتێک ماوەکە تەواو دەبێت: (کەمکردنەوەی حضور/خولەک × ماوەی وەڵام) یەکجار."_s;
}

// An entered 0 turns the deduction off even when the period runs out, unlike a blank field.
QString AppLocalizationsCkb::addEmpAutoIfpDeductionRuleZero() const
{
    return u"0 — هیچ بڕێک لێنادرێت، تەنانەت کاتێک ماوەکە تەواو دەبێت."_s;
}

// A fixed amount is described as taken once at the end of the period, so it is not multiplied by
// the minutes.
QString AppLocalizationsCkb::addEmpAutoIfpDeductionRuleFixed() const
{
    return u"بڕی دیاریکراو — ئەو بڕە یەکجار لێدەدرێت کاتێک ماوەکە تەواو دەبێت."_s;
}

QString AppLocalizationsCkb::ifpHeroTitle() const
{
    // The temporary lives until the end of this statement, and the QString is returned by value,
    // so nothing refers to the destroyed object. The forwards below rely on the same.
    return AppLocalizationsAr().ifpHeroTitle();
}

QString AppLocalizationsCkb::ifpHeroSubtitle() const
{
    return AppLocalizationsAr().ifpHeroSubtitle();
}

QString AppLocalizationsCkb::ifpEmployeesLabel() const
{
    return AppLocalizationsAr().ifpEmployeesLabel();
}

QString AppLocalizationsCkb::ifpEmployeesHint() const
{
    return AppLocalizationsAr().ifpEmployeesHint();
}

QString AppLocalizationsCkb::ifpDurationLabel() const
{
    return AppLocalizationsAr().ifpDurationLabel();
}

QString AppLocalizationsCkb::ifpDurationHint() const
{
    return AppLocalizationsAr().ifpDurationHint();
}

QString AppLocalizationsCkb::ifpDeductionLabel() const
{
    return AppLocalizationsAr().ifpDeductionLabel();
}

QString AppLocalizationsCkb::ifpDeductionFieldHint() const
{
    return AppLocalizationsAr().ifpDeductionFieldHint();
}

QString AppLocalizationsCkb::ifpDeductionHint() const
{
    return AppLocalizationsAr().ifpDeductionHint();
}

QString AppLocalizationsCkb::ifpSubmit() const
{
    return AppLocalizationsAr().ifpSubmit();
}

QString AppLocalizationsCkb::ifpSending() const
{
    return AppLocalizationsAr().ifpSending();
}

QString AppLocalizationsCkb::ifpLogButton() const
{
    return AppLocalizationsAr().ifpLogButton();
}

QString AppLocalizationsCkb::ifpLogSummaryTitle() const
{
    return AppLocalizationsAr().ifpLogSummaryTitle();
}

QString AppLocalizationsCkb::ifpLogSummarySubtitle() const
{
    return AppLocalizationsAr().ifpLogSummarySubtitle();
}

QString AppLocalizationsCkb::ifpLogStatCompleted() const
{
    return AppLocalizationsAr().ifpLogStatCompleted();
}

QString AppLocalizationsCkb::ifpLogStatusCompleted() const
{
    return AppLocalizationsAr().ifpLogStatusCompleted();
}

QString AppLocalizationsCkb::ifpLogStatMissed() const
{
    return AppLocalizationsAr().ifpLogStatMissed();
}

QString AppLocalizationsCkb::ifpLogStatusMissed() const
{
    return AppLocalizationsAr().ifpLogStatusMissed();
}

QString AppLocalizationsCkb::ifpLogStatPending() const
{
    return AppLocalizationsAr().ifpLogStatPending();
}

QString AppLocalizationsCkb::ifpLogStatusPending() const
{
    return AppLocalizationsAr().ifpLogStatusPending();
}

// The number goes on unchanged, so any wording that depends on it follows Arabic rules, not
// Kurdish ones.
QString AppLocalizationsCkb::ifpLogDuration(int minutes) const
{
    return AppLocalizationsAr().ifpLogDuration(minutes);
}

QString AppLocalizationsCkb::sendAlertPickEmployeesHint() const
{
    return AppLocalizationsAr().sendAlertPickEmployeesHint();
}

QString AppLocalizationsCkb::sendAlertSelectAll() const
{
    return AppLocalizationsAr().sendAlertSelectAll();
}

QString AppLocalizationsCkb::sendAlertSelected() const
{
    return AppLocalizationsAr().sendAlertSelected();
}

QString AppLocalizationsCkb::sendAlertAllEmployeesSelected() const
{
    return AppLocalizationsAr().sendAlertAllEmployeesSelected();
}

// As with the duration, the count is handed over as it is and the Arabic class composes the text.
QString AppLocalizationsCkb::sendAlertSelectedCount(int count) const
{
    return AppLocalizationsAr().sendAlertSelectedCount(count);
}

} // namespace corvantile
