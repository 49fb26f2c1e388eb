#include "l10n/app_localizations_ckb.h"

#include "l10n/app_localizations_ar.h"

// The instant-fingerprint and send-alert texts are Arabic in the Kurdish interface too.
namespace corvantile {

QString AppLocalizationsCkb::addEmpSalaryMonthly() const
{
    return QStringLiteral("مانگانە");
}

QString AppLocalizationsCkb::addEmpSalaryDaily() const
{
    return QStringLiteral("ڕۆژانە");
}

QString AppLocalizationsCkb::addEmpSalaryMonthlyAmount() const
{
    return QStringLiteral("بڕی مووچەی مانگانە");
}

QString AppLocalizationsCkb::addEmpSalaryDailyAmount() const
{
    return QStringLiteral("بڕی کرێی ڕۆژانە");
}

QString AppLocalizationsCkb::addEmpFirstPayoutDate() const
{
    return QStringLiteral("بەرواری یەکەم پارەدان");
}

QString AppLocalizationsCkb::addEmpFirstPayoutHint() const
{
    return QStringLiteral("کرتە بکە بۆ هەڵبژاردنی بەروار");
}

QString AppLocalizationsCkb::addEmpArrivalTime() const
{
    return QStringLiteral("کاتی هاتن");
}

QString AppLocalizationsCkb::addEmpDepartureTime() const
{
    return QStringLiteral("کاتی چوونەدەرەوە");
}

QString AppLocalizationsCkb::addEmpOrgTimesHint() const
{
    return QStringLiteral("ئەگەر ئەم کاتانە لەگەڵ «کاتە گشتییەکانی دەوام» یەکسان بن، فەرمانبەر بەبێ کاتی تایبەت "
                          "پاشەکەوت دەکرێت و ڕێکخستنی گشتی جێبەجێ دەبێت");
}

QString AppLocalizationsCkb::addEmpAutoIfpDeductionRuleEmpty() const
{
    return QStringLiteral("بەتاڵ — کاتێک ماوەکە تەواو دەبێت: (کەمکردنەوەی حضور/خولەک × ماوەی وەڵام) یەکجار.");
}

QString AppLocalizationsCkb::addEmpAutoIfpDeductionRuleZero() const
{
    return QStringLiteral("0 — هیچ بڕێک لێنادرێت، تەنانەت کاتێک ماوەکە تەواو دەبێت.");
}

QString AppLocalizationsCkb::addEmpAutoIfpDeductionRuleFixed() const
{
    return QStringLiteral("بڕی دیاریکراو — ئەو بڕە یەکجار لێدەدرێت کاتێک ماوەکە تەواو دەبێت.");
}

QString AppLocalizationsCkb::ifpHeroTitle() const
{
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

QString AppLocalizationsCkb::sendAlertSelectedCount(int count) const
{
    return AppLocalizationsAr().sendAlertSelectedCount(count);
}

} // namespace corvantile
