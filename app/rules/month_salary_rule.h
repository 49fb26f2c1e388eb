#pragma once

#include <QDateTime>
#include <QString>

#include <optional>
#include <span>

namespace corvantile {

struct FinanceMovement;
struct FinancePayoutRecord;

// A civil month in the organisation's time zone, with the UTC instants where it begins and ends.
class SalaryMonth final
{
public:
    SalaryMonth(int year, int month);
    // The organisation month that holds the instant.
    [[nodiscard]] static SalaryMonth containing(const QDateTime &instant);

    [[nodiscard]] int year() const { return _year; }
    // Months counted from year 0: one month later is one more.
    [[nodiscard]] int ordinal() const { return _year * 12 + _month - 1; }
    [[nodiscard]] int month() const { return _month; }
    [[nodiscard]] bool contains(const QDateTime &instant) const { return containsMs(instant.toMSecsSinceEpoch()); }
    // One unsigned comparison, so that a loop over many instants compiles without a jump.
    [[nodiscard]] bool containsMs(qint64 msSinceEpoch) const
    {
        return quint64(msSinceEpoch) - quint64(_startMs) < quint64(_endMs) - quint64(_startMs);
    }

private:
    int _year = 0;
    int _month = 0;
    qint64 _startMs = 0; // inclusive
    qint64 _endMs = 0; // exclusive
};

// What a month of salary comes to.
struct MonthSalaryFigures
{
    double base = 0;
    double bonuses = 0;
    double deductions = 0;
    double paid = 0;

    // base - deductions + bonuses - paid; may be negative.
    [[nodiscard]] double remaining() const { return base - deductions + bonuses - paid; }
    // What is still due: the remaining amount, 0 when it is negative.
    [[nodiscard]] double due() const;
};

// "daily" after trimming, in any letter case; none counts as "monthly".
[[nodiscard]] bool isDailySalaryType(const std::optional<QString> &salaryType);
// The month's base: the salary (0 when none), or for a daily wage the day rate times the complete days.
[[nodiscard]] double monthBaseSalary(
    std::optional<double> salary, const std::optional<QString> &salaryType, qint64 completeAttendanceDays);

// A month that ends before the employee's first working day (on the organisation's calendar) carries no salary.
[[nodiscard]] bool monthPrecedesFirstWorkDay(const SalaryMonth &month, const std::optional<QDateTime> &firstWorkDay);
// monthBaseSalary(), 0 in a month before the first working day.
[[nodiscard]] double employeeMonthBase(const SalaryMonth &month, const std::optional<QDateTime> &firstWorkDay,
    std::optional<double> salary, const std::optional<QString> &salaryType, qint64 completeAttendanceDays);
// The month a new payout opens on: the month before the current one, or the first working day's month when that
// is later, never after the current one.
[[nodiscard]] SalaryMonth payoutOpeningMonth(const SalaryMonth &current, const std::optional<QDateTime> &firstWorkDay);

// The month salary rule. Every bonus and deduction created in the month counts, whether a payout has settled it
// or not; paid is what the month's payouts that are not cancelled paid. A payout belongs to the month of its
// period start, or of its creation when it has none.
[[nodiscard]] MonthSalaryFigures computeMonthSalary(const SalaryMonth &month, double base,
    std::span<const FinanceMovement> bonuses, std::span<const FinanceMovement> deductions,
    std::span<const FinancePayoutRecord> payouts);

} // namespace corvantile
