#pragma once

#include <QLocale>
#include <QString>

namespace corvantile {

// The texts of the interface in one language. The language is told by the class alone: an
// AppLocalizationsCkb is Central Kurdish, every other implementation Arabic.
class AppLocalizations
{
public:
    virtual ~AppLocalizations() = default;
    AppLocalizations(const AppLocalizations &) = delete;
    AppLocalizations &operator=(const AppLocalizations &) = delete;

    [[nodiscard]] bool isCkb() const;
    // For texts given as a pair at the place of use: the Kurdish form exactly when this is the Kurdish localisation.
    [[nodiscard]] QString pick(const QString &arabic, const QString &kurdish) const;

    [[nodiscard]] virtual QString addEmpSalaryMonthly() const = 0;
    [[nodiscard]] virtual QString addEmpSalaryDaily() const = 0;
    [[nodiscard]] virtual QString addEmpSalaryMonthlyAmount() const = 0;
    [[nodiscard]] virtual QString addEmpSalaryDailyAmount() const = 0;
    [[nodiscard]] virtual QString addEmpFirstPayoutDate() const = 0;
    [[nodiscard]] virtual QString addEmpFirstPayoutHint() const = 0;
    [[nodiscard]] virtual QString addEmpArrivalTime() const = 0;
    [[nodiscard]] virtual QString addEmpDepartureTime() const = 0;
    [[nodiscard]] virtual QString addEmpOrgTimesHint() const = 0;
    [[nodiscard]] virtual QString addEmpAutoIfpDeductionRuleEmpty() const = 0;
    [[nodiscard]] virtual QString addEmpAutoIfpDeductionRuleZero() const = 0;
    [[nodiscard]] virtual QString addEmpAutoIfpDeductionRuleFixed() const = 0;
    [[nodiscard]] virtual QString ifpHeroTitle() const = 0;
    [[nodiscard]] virtual QString ifpHeroSubtitle() const = 0;
    [[nodiscard]] virtual QString ifpEmployeesLabel() const = 0;
    [[nodiscard]] virtual QString ifpEmployeesHint() const = 0;
    [[nodiscard]] virtual QString ifpDurationLabel() const = 0;
    [[nodiscard]] virtual QString ifpDurationHint() const = 0;
    [[nodiscard]] virtual QString ifpDeductionLabel() const = 0;
    [[nodiscard]] virtual QString ifpDeductionFieldHint() const = 0;
    [[nodiscard]] virtual QString ifpDeductionHint() const = 0;
    [[nodiscard]] virtual QString ifpSubmit() const = 0;
    [[nodiscard]] virtual QString ifpSending() const = 0;
    [[nodiscard]] virtual QString ifpLogButton() const = 0;
    [[nodiscard]] virtual QString ifpLogSummaryTitle() const = 0;
    [[nodiscard]] virtual QString ifpLogSummarySubtitle() const = 0;
    [[nodiscard]] virtual QString ifpLogStatCompleted() const = 0;
    [[nodiscard]] virtual QString ifpLogStatusCompleted() const = 0;
    [[nodiscard]] virtual QString ifpLogStatMissed() const = 0;
    [[nodiscard]] virtual QString ifpLogStatusMissed() const = 0;
    [[nodiscard]] virtual QString ifpLogStatPending() const = 0;
    [[nodiscard]] virtual QString ifpLogStatusPending() const = 0;
    [[nodiscard]] virtual QString ifpLogDuration(int minutes) const = 0;
    [[nodiscard]] virtual QString sendAlertPickEmployeesHint() const = 0;
    [[nodiscard]] virtual QString sendAlertSelectAll() const = 0;
    [[nodiscard]] virtual QString sendAlertSelected() const = 0;
    [[nodiscard]] virtual QString sendAlertAllEmployeesSelected() const = 0;
    [[nodiscard]] virtual QString sendAlertSelectedCount(int count) const = 0;

protected:
    AppLocalizations() = default;
};

// "ar" and "ckb" by language code (country and script are ignored); any other language throws
// std::invalid_argument. The objects are stateless and live for the whole program.
[[nodiscard]] const AppLocalizations &lookupAppLocalizations(const QLocale &locale);

} // namespace corvantile
