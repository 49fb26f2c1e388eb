/*
 * Declares the Arabic interface texts as const overrides of AppLocalizations, each returning its
 * QString by value. Callers can work through the base interface, but the Kurdish class also
 * creates this class directly and forwards its instant-fingerprint and send-alert texts to it.
 * Those overrides therefore serve two languages, and rewording one changes both interfaces.
 */
#pragma once

#include "l10n/app_localizations.h"

namespace corvantile {

class AppLocalizationsAr final : public AppLocalizations
{
public:
    // Needs no arguments, which lets the Kurdish class create an instance inside a single return
    // statement.
    AppLocalizationsAr() = default;

    // The Kurdish class has its own literals for the addEmp texts, so rewording these leaves
    // Kurdish untouched.
    [[nodiscard]] QString addEmpSalaryMonthly() const override;
    [[nodiscard]] QString addEmpSalaryDaily() const override;
    [[nodiscard]] QString addEmpSalaryMonthlyAmount() const override;
    [[nodiscard]] QString addEmpSalaryDailyAmount() const override;
    [[nodiscard]] QString addEmpFirstPayoutDate() const override;
    [[nodiscard]] QString addEmpFirstPayoutHint() const override;
    [[nodiscard]] QString addEmpArrivalTime() const override;
    [[nodiscard]] QString addEmpDepartureTime() const override;
    [[nodiscard]] QString addEmpOrgTimesHint() const override;
    // The Kurdish counterparts describe a blank field, 0 and a fixed amount as three separate
    // cases, so blank must not be worded as zero.
    [[nodiscard]] QString addEmpAutoIfpDeductionRuleEmpty() const override;
    [[nodiscard]] QString addEmpAutoIfpDeductionRuleZero() const override;
    [[nodiscard]] QString addEmpAutoIfpDeductionRuleFixed() const override;
    [[nodiscard]] QString ifpHeroTitle() const override;
    [[nodiscard]] QString ifpHeroSubtitle() const override;
    [[nodiscard]] QString ifpEmployeesLabel() const override;
    [[nodiscard]] QString ifpEmployeesHint() const override;
    [[nodiscard]] QString ifpDurationLabel() const override;
    [[nodiscard]] QString ifpDurationHint() const override;
    [[nodiscard]] QString ifpDeductionLabel() const override;
    [[nodiscard]] QString ifpDeductionFieldHint() const override;
    [[nodiscard]] QString ifpDeductionHint() const override;
    [[nodiscard]] QString ifpSubmit() const override;
    [[nodiscard]] QString ifpSending() const override;
    [[nodiscard]] QString ifpLogButton() const override;
    [[nodiscard]] QString ifpLogSummaryTitle() const override;
    [[nodiscard]] QString ifpLogSummarySubtitle() const override;
    [[nodiscard]] QString ifpLogStatCompleted() const override;
    [[nodiscard]] QString ifpLogStatusCompleted() const override;
    [[nodiscard]] QString ifpLogStatMissed() const override;
    [[nodiscard]] QString ifpLogStatusMissed() const override;
    [[nodiscard]] QString ifpLogStatPending() const override;
    [[nodiscard]] QString ifpLogStatusPending() const override;
    // The Kurdish class passes its minutes here unchanged, so this override decides the wording
    // for a given number in both languages.
    [[nodiscard]] QString ifpLogDuration(int minutes) const override;
    [[nodiscard]] QString sendAlertPickEmployeesHint() const override;
    [[nodiscard]] QString sendAlertSelectAll() const override;
    [[nodiscard]] QString sendAlertSelected() const override;
    [[nodiscard]] QString sendAlertAllEmployeesSelected() const override;
    [[nodiscard]] QString sendAlertSelectedCount(int count) const override;
};

} // namespace corvantile
