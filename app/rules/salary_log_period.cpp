#include "rules/salary_log_period.h"

#include "core/organization_timezone.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"

#include <algorithm>
#include <limits>

namespace corvantile {

namespace {

constexpr qsizetype kFullPage = 25;

CivilDate lastDayOfMonth(int year, int month)
{
    return {year, month, QDate(year, month, 1).daysInMonth()};
}

CivilDate daysBefore(const CivilDate &day, int count)
{
    return CivilDate::fromQDate(day.toQDate().addDays(-count));
}

} // namespace

SalaryLogPeriod::SalaryLogPeriod(const CivilDate &today)
    : _refDay(today)
    , _refMonthStart {today.year, today.month, 1}
{ }

bool SalaryLogPeriod::chooseChip(int chip)
{
    if (chip < 0 || chip >= kChipCount || (chip == _chip && !_calendar))
        return false;
    _chip = chip;
    _calendar.reset();
    return true;
}

void SalaryLogPeriod::applyPick(int year, std::optional<int> month, std::optional<int> day)
{
    if (!month)
        day.reset();
    _calendar = SalaryLogCalendarFilter {year, month, day};
    _refMonthStart = {year, month.value_or(1), 1};
    _refDay = {year, month.value_or(1), day.value_or(1)};
}

void SalaryLogPeriod::clearCalendar()
{
    _calendar.reset();
}

SalaryLogDateRange SalaryLogPeriod::apiRange() const
{
    if (_calendar) {
        const int year = _calendar->year;
        if (!_calendar->month)
            return {CivilDate {year, 1, 1}, CivilDate {year, 12, 31}};
        const int month = *_calendar->month;
        if (!_calendar->day)
            return {CivilDate {year, month, 1}, lastDayOfMonth(year, month)};
        const CivilDate day {year, month, *_calendar->day};
        return {day, day};
    }
    switch (_chip) {
    case todayChip:
        return {_refDay, _refDay};
    case lastThreeDaysChip:
        return {daysBefore(_refDay, 2), _refDay};
    case lastSevenDaysChip:
        return {daysBefore(_refDay, 6), _refDay};
    case thisMonthChip:
        return refMonthRange();
    default:
        return {};
    }
}

SalaryLogDateRange SalaryLogPeriod::refMonthRange() const
{
    return {_refMonthStart, lastDayOfMonth(_refMonthStart.year, _refMonthStart.month)};
}

bool SalaryLogPeriod::matches(const CivilDate &day) const
{
    const SalaryLogDateRange range = apiRange();
    if (!range.from || !range.to)
        return true;
    return !(day < *range.from) && !(*range.to < day);
}

bool salaryLogPageHasMore(qint64 page, qint64 pages, qsizetype itemCount)
{
    if (pages < 1)
        return itemCount >= kFullPage;
    return page < pages;
}

CivilDate payoutSettlementDay(const FinancePayoutRecord &payout)
{
    return OrganizationTimezone::dateOnlyOrg(payout.salaryMonthInstant());
}

QList<FinancePayoutRecord> filteredPayoutsForList(
    std::span<const FinancePayoutRecord> payouts, const SalaryLogPeriod &period)
{
    // The filter's days as UTC instants once, so that no payout needs a zone conversion of its own.
    const SalaryLogDateRange range = period.apiRange();
    qint64 fromMs = std::numeric_limits<qint64>::min();
    qint64 toMs = std::numeric_limits<qint64>::max(); // exclusive
    if (range.from && range.to) {
        fromMs = OrganizationTimezone::wallToUtc(*range.from, QTime(0, 0)).toMSecsSinceEpoch();
        toMs = OrganizationTimezone::wallToUtc(CivilDate::fromQDate(range.to->toQDate().addDays(1)), QTime(0, 0))
                   .toMSecsSinceEpoch();
    }
    QList<const FinancePayoutRecord *> matching;
    for (const FinancePayoutRecord &payout : payouts) {
        if (payout.salaryMonthMs >= fromMs && payout.salaryMonthMs < toMs)
            matching.append(&payout);
    }
    std::stable_sort(matching.begin(), matching.end(),
        [](const FinancePayoutRecord *a, const FinancePayoutRecord *b) { return a->createdAt > b->createdAt; });
    QList<FinancePayoutRecord> rows;
    rows.reserve(matching.size());
    for (const FinancePayoutRecord *payout : std::as_const(matching))
        rows.append(*payout);
    return rows;
}

std::optional<FinancePayoutRecord> primaryActivePayout(std::span<const FinancePayoutRecord> rows)
{
    const auto found = std::find_if(
        rows.begin(), rows.end(), [](const FinancePayoutRecord &payout) { return !payout.isCancelled(); });
    if (found == rows.end())
        return std::nullopt;
    return *found;
}

QList<const FinanceMovement *> mergeMovementsNewestFirst(
    std::span<const FinanceMovement> bonuses, std::span<const FinanceMovement> deductions)
{
    const auto newer
        = [](const FinanceMovement *a, const FinanceMovement *b) { return a->createdAtMs > b->createdAtMs; };
    const auto pointers = [&newer](std::span<const FinanceMovement> movements) {
        QList<const FinanceMovement *> list;
        list.reserve(static_cast<qsizetype>(movements.size()));
        for (const FinanceMovement &movement : movements)
            list.append(&movement);
        // Pages come newest first; anything else is put in order here.
        if (!std::is_sorted(list.begin(), list.end(), newer))
            std::stable_sort(list.begin(), list.end(), newer);
        return list;
    };
    const QList<const FinanceMovement *> first = pointers(bonuses);
    const QList<const FinanceMovement *> second = pointers(deductions);
    QList<const FinanceMovement *> merged(first.size() + second.size());
    std::merge(first.begin(), first.end(), second.begin(), second.end(), merged.begin(), newer);
    return merged;
}

} // namespace corvantile
