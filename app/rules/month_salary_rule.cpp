/*
 * Works out what an employee earns in one month of the organisation's calendar and what is still
 * owed. SalaryMonth fixes the month's limits as UTC milliseconds once, so that assigning a
 * movement or payout to it is a plain integer test. employeeMonthBase() derives the base from the
 * salary and the first working day; computeMonthSalary() takes a base as given and gathers the
 * month's bonuses, deductions and payouts beside it.
 */
#include "rules/month_salary_rule.h"

#include "core/organization_timezone.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"

#include <algorithm>
#include <bit>

namespace corvantile {

namespace {

qint64 monthStartMs(int year, int month)
{
    // Midnight is taken on the organisation's clock, so the month's limits in UTC move with its
    // time zone.
    return OrganizationTimezone::wallToUtc(CivilDate {year, month, 1}, QTime(0, 0)).toMSecsSinceEpoch();
}

// The amount when kept, else +0.0, chosen by a bit mask: a conditional jump would be mispredicted often, as
// months mix freely in a movement list, and a product with 0 or 1 would carry an infinite amount as NaN.
double amountIf(bool kept, double amount)
{
    // True gives 0 - 1, which wraps to all bits set and leaves the amount unchanged; false gives
    // an empty mask and so +0.0.
    return std::bit_cast<double>(std::bit_cast<quint64>(amount) & (quint64(0) - quint64(kept)));
}

double sumInMonth(const SalaryMonth &month, std::span<const FinanceMovement> movements)
{
    double sum = 0;
    for (const FinanceMovement &movement : movements) {
        // The sum reads the stored milliseconds, so they must be kept equal to createdAt; the
        // assertion checks this in debug builds only.
        Q_ASSERT(movement.createdAtMs == movement.createdAt.toMSecsSinceEpoch());
        sum += amountIf(month.containsMs(movement.createdAtMs), movement.amount);
    }
    return sum;
}

} // namespace

SalaryMonth::SalaryMonth(int year, int month)
    : _year(year)
    , _month(month)
    , _startMs(monthStartMs(year, month))
    , _endMs(month == 12 ? monthStartMs(year + 1, 1) : monthStartMs(year, month + 1))
{ }

SalaryMonth SalaryMonth::containing(const QDateTime &instant)
{
    const CivilDate date = OrganizationTimezone::dateOnlyOrg(instant);
    return {date.year, date.month};
}

double MonthSalaryFigures::due() const
{
    return std::max(0.0, remaining());
}

bool isDailySalaryType(const std::optional<QString> &salaryType)
{
    return salaryType && salaryType->trimmed().compare(u"daily", Qt::CaseInsensitive) == 0;
}

double monthBaseSalary(
    std::optional<double> salary, const std::optional<QString> &salaryType, qint64 completeAttendanceDays)
{
    const double rate = salary.value_or(0);
    return isDailySalaryType(salaryType) ? rate * static_cast<double>(completeAttendanceDays) : rate;
}

bool monthPrecedesFirstWorkDay(const SalaryMonth &month, const std::optional<QDateTime> &firstWorkDay)
{
    // A missing or invalid first day holds no month back. The month that contains the first day
    // does not precede it, so its base is not cut.
    return firstWorkDay && firstWorkDay->isValid()
        && month.ordinal() < SalaryMonth::containing(*firstWorkDay).ordinal();
}

double employeeMonthBase(const SalaryMonth &month, const std::optional<QDateTime> &firstWorkDay,
    std::optional<double> salary, const std::optional<QString> &salaryType, qint64 completeAttendanceDays)
{
    if (monthPrecedesFirstWorkDay(month, firstWorkDay))
        return 0;
    return monthBaseSalary(salary, salaryType, completeAttendanceDays);
}

SalaryMonth payoutOpeningMonth(const SalaryMonth &current, const std::optional<QDateTime> &firstWorkDay)
{
    const int previous = current.ordinal() - 1;
    int opening = previous;
    // For March 2025 the ordinal is 24302 and the previous one 24301: a first day in January is
    // raised to February, one in March stays, and one in June is lowered to March.
    if (firstWorkDay && firstWorkDay->isValid())
        opening = std::clamp(SalaryMonth::containing(*firstWorkDay).ordinal(), previous, current.ordinal());
    // Reverses ordinal(): 24301 / 12 is 2025 and 24301 % 12 + 1 is 2, February 2025.
    return {opening / 12, opening % 12 + 1};
}

MonthSalaryFigures computeMonthSalary(const SalaryMonth &month, double base, std::span<const FinanceMovement> bonuses,
    std::span<const FinanceMovement> deductions, std::span<const FinancePayoutRecord> payouts)
{
    MonthSalaryFigures figures;
    figures.base = base;
    figures.bonuses = sumInMonth(month, bonuses);
    figures.deductions = sumInMonth(month, deductions);
    for (const FinancePayoutRecord &payout : payouts) {
        Q_ASSERT(payout.salaryMonthMs == payout.salaryMonthInstant().toMSecsSinceEpoch());
        if (!payout.isCancelled() && month.containsMs(payout.salaryMonthMs))
            figures.paid += payout.amountPaid;
    }
    return figures;
}

} // namespace corvantile
