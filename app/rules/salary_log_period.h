#pragma once

#include "core/civil_date.h"

#include <QList>

#include <limits>
#include <optional>
#include <span>

namespace corvantile {

struct FinanceMovement;
struct FinancePayoutRecord;

// A picked calendar period of the salary log: a year, optionally a month, optionally a day of that month.
struct SalaryLogCalendarFilter
{
    int year = 0;
    std::optional<int> month;
    std::optional<int> day; // only with a month

    friend bool operator==(const SalaryLogCalendarFilter &, const SalaryLogCalendarFilter &) = default;
};

// The dates sent as "created_from" and "created_to"; both none means no bounds.
struct SalaryLogDateRange
{
    std::optional<CivilDate> from;
    std::optional<CivilDate> to;

    friend bool operator==(const SalaryLogDateRange &, const SalaryLogDateRange &) = default;
};

// A span of UTC instants in milliseconds since the epoch, the end excluded.
struct SalaryLogInstantRange
{
    qint64 fromMs = std::numeric_limits<qint64>::min();
    qint64 toMs = std::numeric_limits<qint64>::max();

    [[nodiscard]] bool contains(qint64 ms) const { return ms >= fromMs && ms < toMs; }

    friend bool operator==(const SalaryLogInstantRange &, const SalaryLogInstantRange &) = default;
};

// The period filter of the salary log: one of the five chips, or a calendar pick that replaces them while set.
// The chips count back from the reference day; the month summary belongs to the reference month.
class SalaryLogPeriod final
{
public:
    enum Chip { todayChip = 0, lastThreeDaysChip = 1, lastSevenDaysChip = 2, thisMonthChip = 3, allChip = 4 };
    static constexpr int kChipCount = 5;

    // The reference day is today; the reference month the month holding it.
    explicit SalaryLogPeriod(const CivilDate &today);

    [[nodiscard]] int chip() const { return _chip; }
    [[nodiscard]] const std::optional<SalaryLogCalendarFilter> &calendar() const { return _calendar; }
    [[nodiscard]] const CivilDate &refDay() const { return _refDay; }
    [[nodiscard]] const CivilDate &refMonthStart() const { return _refMonthStart; }

    // Chooses a chip and drops a calendar pick; false when nothing changed. The reference day stays.
    bool chooseChip(int chip);
    // A pick moves the reference day and month onto it (month 1 and day 1 where they are missing).
    void applyPick(int year, std::optional<int> month, std::optional<int> day);
    // Back to the chip chosen before; the reference day and month stay where the pick put them.
    void clearCalendar();

    // The filter's range: the chip's days, the picked year, month or day; none for "الكل".
    [[nodiscard]] SalaryLogDateRange apiRange() const;
    // The first and last day of the reference month.
    [[nodiscard]] SalaryLogDateRange refMonthRange() const;
    [[nodiscard]] bool matches(const CivilDate &day) const;
    // The filter's days as UTC instants, from the start of the first in the organisation's zone to the start of
    // the day after the last; every instant for "الكل". Kept with the period, so that a list filtered again needs
    // no zone conversion.
    [[nodiscard]] const SalaryLogInstantRange &instantRange() const { return _instants; }

    friend bool operator==(const SalaryLogPeriod &, const SalaryLogPeriod &) = default;

private:
    int _chip = todayChip;
    std::optional<SalaryLogCalendarFilter> _calendar;
    CivilDate _refDay;
    CivilDate _refMonthStart;
    SalaryLogInstantRange _instants;

    void updateInstantRange();
};

// Whether a further page may exist: below the page count, or without one (below 1) when the page came back full
// (25 items).
[[nodiscard]] bool salaryLogPageHasMore(qint64 page, qint64 pages, qsizetype itemCount);

// The organisation date that places a payout in the filter and gives its dues month: its period start, else
// its creation.
[[nodiscard]] CivilDate payoutSettlementDay(const FinancePayoutRecord &payout);

// The payouts whose settlement day matches the filter, newest created first (cancelled ones included).
[[nodiscard]] QList<FinancePayoutRecord> filteredPayoutsForList(
    std::span<const FinancePayoutRecord> payouts, const SalaryLogPeriod &period);
// The newest of the rows that is not cancelled; none when every row is.
[[nodiscard]] std::optional<FinancePayoutRecord> primaryActivePayout(std::span<const FinancePayoutRecord> rows);

// Bonuses and deductions in one list, newest created first; equal instants keep bonuses before deductions. The
// list points into the two spans.
[[nodiscard]] QList<const FinanceMovement *> mergeMovementsNewestFirst(
    std::span<const FinanceMovement> bonuses, std::span<const FinanceMovement> deductions);

} // namespace corvantile
