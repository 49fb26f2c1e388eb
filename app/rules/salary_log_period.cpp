/*
 * Holds the period chosen for a salary log and prepares the lists shown for it. The choice is a
 * chip or a calendar pick, and the pick wins while it is set. apiRange turns the choice into days,
 * and updateInstantRange stores the same range in UTC milliseconds, so every change of choice has
 * to end with that call: filteredPayoutsForList reads the stored instants, while matches works
 * from the days.
 */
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

bool isNewer(const FinanceMovement &a, const FinanceMovement &b)
{
    return a.createdAtMs > b.createdAtMs;
}

// Merges two lists that are newest first into out, equal instants bonus first. False when out did not come
// newest first, which is when either list is in another order.
bool mergeNewestFirstLists(
    std::span<const FinanceMovement> bonuses, std::span<const FinanceMovement> deductions, const FinanceMovement **out)
{
    // Needs room at out for the sizes of both lists together. The pointers written refer to the
    // caller's movements, which must outlive them.
    const FinanceMovement *bonus = bonuses.data();
    const FinanceMovement *const bonusEnd = bonus + bonuses.size();
    const FinanceMovement *deduction = deductions.data();
    const FinanceMovement *const deductionEnd = deduction + deductions.size();
    qint64 lastMs = std::numeric_limits<qint64>::max();
    bool ordered = true;
    const auto put = [&](const FinanceMovement *movement) {
        // The first movement passes because lastMs starts at the largest value. A movement newer
        // than the one before it clears the flag for good, yet the merge still runs to its end.
        ordered &= movement->createdAtMs <= lastMs;
        lastMs = movement->createdAtMs;
        *out++ = movement;
    };
    while (bonus != bonusEnd && deduction != deductionEnd)
        put(isNewer(*deduction, *bonus) ? deduction++ : bonus++);
    while (bonus != bonusEnd)
        put(bonus++);
    while (deduction != deductionEnd)
        put(deduction++);
    return ordered;
}

// The merge of two lists in any order: each is sorted newest first (keeping the order of equal instants) first.
QList<const FinanceMovement *> mergeUnordered(
    std::span<const FinanceMovement> bonuses, std::span<const FinanceMovement> deductions)
{
    const auto newer = [](const FinanceMovement *a, const FinanceMovement *b) { return isNewer(*a, *b); };
    const auto sorted = [&newer](std::span<const FinanceMovement> movements) {
        QList<const FinanceMovement *> list;
        list.reserve(static_cast<qsizetype>(movements.size()));
        for (const FinanceMovement &movement : movements)
            list.append(&movement);
        std::stable_sort(list.begin(), list.end(), newer);
        return list;
    };
    const QList<const FinanceMovement *> first = sorted(bonuses);
    const QList<const FinanceMovement *> second = sorted(deductions);
    QList<const FinanceMovement *> merged(first.size() + second.size());
    // On equal instants std::merge takes from its first range, so bonuses stay ahead here as well.
    std::merge(first.begin(), first.end(), second.begin(), second.end(), merged.begin(), newer);
    return merged;
}

} // namespace

SalaryLogPeriod::SalaryLogPeriod(const CivilDate &today)
    : _refDay(today)
    , _refMonthStart {today.year, today.month, 1}
{
    updateInstantRange();
}

bool SalaryLogPeriod::chooseChip(int chip)
{
    // Choosing the current chip again still counts as a change while a calendar pick is set,
    // because it removes that pick.
    if (chip < 0 || chip >= kChipCount || (chip == _chip && !_calendar))
        return false;
    _chip = chip;
    _calendar.reset();
    updateInstantRange();
    return true;
}

void SalaryLogPeriod::applyPick(int year, std::optional<int> month, std::optional<int> day)
{
    // A day means nothing without its month: year 2024 with day 5 but no month covers all of 2024.
    if (!month)
        day.reset();
    _calendar = SalaryLogCalendarFilter {year, month, day};
    // These outlive the pick: once it is cleared, the chips count from the picked date. After a
    // pick of March 2024 the seven-day chip runs from 24 February to 1 March.
    _refMonthStart = {year, month.value_or(1), 1};
    _refDay = {year, month.value_or(1), day.value_or(1)};
    updateInstantRange();
}

void SalaryLogPeriod::clearCalendar()
{
    _calendar.reset();
    updateInstantRange();
}

void SalaryLogPeriod::updateInstantRange()
{
    const SalaryLogDateRange range = apiRange();
    if (!range.from || !range.to) {
        _instants = {};
        return;
    }
    // The range ends at the midnight after the last day, so that whole day is covered. Each
    // midnight is converted on its own because the zone's offset may differ between them.
    const CivilDate after = CivilDate::fromQDate(range.to->toQDate().addDays(1));
    _instants = {OrganizationTimezone::wallToUtc(*range.from, QTime(0, 0)).toMSecsSinceEpoch(),
        OrganizationTimezone::wallToUtc(after, QTime(0, 0)).toMSecsSinceEpoch()};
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
        // The reference day is one of the three, so the range reaches back only two: from the
        // 10th, it starts on the 8th.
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
    // Without both bounds there is no filter, and every day matches.
    if (!range.from || !range.to)
        return true;
    return !(day < *range.from) && !(*range.to < day);
}

bool salaryLogPageHasMore(qint64 page, qint64 pages, qsizetype itemCount)
{
    // With no page count to go by, the page's length decides: 25 items suggest more, 24 mean the
    // end. A last page that happens to be full therefore still reports more.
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
    const SalaryLogInstantRange &range = period.instantRange();
    // Filtering goes by the salary month and sorting by creation time, so a payout for March
    // created in April is found under March.
    const auto inRange = [&range](const FinancePayoutRecord &payout) { return range.contains(payout.salaryMonthMs); };
    QList<FinancePayoutRecord> rows;
    rows.reserve(std::count_if(payouts.begin(), payouts.end(), inRange));
    for (const FinancePayoutRecord &payout : payouts) {
        if (inRange(payout))
            rows.append(payout);
    }
    const auto newerCreated
        = [](const FinancePayoutRecord &a, const FinancePayoutRecord &b) { return a.createdAt > b.createdAt; };
    // Pages come newest first; anything else is put in order here.
    if (!std::is_sorted(rows.begin(), rows.end(), newerCreated))
        std::stable_sort(rows.begin(), rows.end(), newerCreated);
    return rows;
}

std::optional<FinancePayoutRecord> primaryActivePayout(std::span<const FinancePayoutRecord> rows)
{
    // The first match in the given order wins; on rows from filteredPayoutsForList that is the
    // most recently created payout not cancelled.
    const auto found = std::find_if(
        rows.begin(), rows.end(), [](const FinancePayoutRecord &payout) { return !payout.isCancelled(); });
    if (found == rows.end())
        return std::nullopt;
    return *found;
}

QList<const FinanceMovement *> mergeMovementsNewestFirst(
    std::span<const FinanceMovement> bonuses, std::span<const FinanceMovement> deductions)
{
    // Pages come newest first, so both lists are merged as they stand; anything else is put in order first.
    QList<const FinanceMovement *> merged(static_cast<qsizetype>(bonuses.size() + deductions.size()));
    // Order is checked while merging, so lists already in order need one pass and no sorting. On
    // false the partly misplaced result is dropped and built again from the two inputs.
    if (!mergeNewestFirstLists(bonuses, deductions, merged.data()))
        return mergeUnordered(bonuses, deductions);
    return merged;
}

} // namespace corvantile
