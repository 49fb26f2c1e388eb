// The salary log of one employee with 2,000 movements (1,000 bonuses, 1,000 deductions, newest first as the pages
// come) and 150 payouts: the month summary (the month rule, the filter's payouts and the primary one) and the
// merged movement list, against a plain loop that only sums the same amounts. Goal: at most 3 times as long.

#include "figures.h"
#include "timing.h"

#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/month_salary_rule.h"
#include "rules/salary_log_period.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>

using namespace corvantile;

namespace {

constexpr int kMovementsPerKind = 1000;
constexpr int kPayouts = 150;
constexpr int kRounds = 200;

// Hours back from 13 May 2026, as the server writes instants.
std::string isoHoursBefore(int hours)
{
    // A larger argument means an older instant: 3 hours gives 2026-05-13T04:00:00Z.
    const QDateTime at = QDateTime(QDate(2026, 5, 13), QTime(7, 0), Qt::UTC).addSecs(-qint64(hours) * 3600);
    return at.toString(Qt::ISODate).toStdString();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QList<FinanceMovement> bonuses;
    QList<FinanceMovement> deductions;
    // Bonuses lie three hours apart and each deduction is an hour older than the bonus with the
    // same i, so by time the two kinds alternate all the way down. They reach back to 8 January;
    // counted in UTC, 99 of each kind fall in May.
    for (int i = 0; i < kMovementsPerKind; ++i) {
        bonuses.append(FinanceMovement::fromJson(
            {{"id", "b" + std::to_string(i)}, {"amount", 1000 + i}, {"created_at", isoHoursBefore(i * 3)}},
            FinanceMovementKind::bonus));
        deductions.append(FinanceMovement::fromJson(
            {{"id", "d" + std::to_string(i)}, {"amount", 500 + i}, {"created_at", isoHoursBefore(i * 3 + 1)}},
            FinanceMovementKind::deduction));
    }
    QList<FinancePayoutRecord> payouts;
    for (int i = 0; i < kPayouts; ++i) {
        json::Json payout
            = {{"id", "p" + std::to_string(i)}, {"amount_paid", 400'000}, {"created_at", isoHoursBefore(i * 20)}};
        // Payouts lie 20 hours apart, 15 of them in May by UTC. Every seventh is cancelled, 22 in
        // all, and i = 0 makes the newest one a cancelled one.
        if (i % 7 == 0)
            payout["cancelled_at"] = isoHoursBefore(i * 20);
        payouts.append(FinancePayoutRecord::fromJson(payout));
    }
    // The day is fixed to match the records, so the chosen month holds the same payouts whenever
    // the benchmark runs.
    SalaryLogPeriod period(CivilDate {2026, 5, 13});
    period.chooseChip(SalaryLogPeriod::thisMonthChip);
    const SalaryMonth may(2026, 5);
    volatile double sink = 0;
    qsizetype rows = 0;

    const auto [logMs, plainMs] = bench::bestOfEachMs(
        kRounds,
        [&] {
            const MonthSalaryFigures figures = computeMonthSalary(may, 1'000'000, bonuses, deductions, payouts);
            const QList<FinancePayoutRecord> shown = filteredPayoutsForList(payouts, period);
            const std::optional<FinancePayoutRecord> primary = primaryActivePayout(shown);
            // The merged list holds plain pointers, so it is used only while both source lists
            // stand unchanged.
            const QList<const FinanceMovement *> merged = mergeMovementsNewestFirst(bonuses, deductions);
            rows = shown.size() + merged.size();
            // Every result feeds the volatile sink, which keeps the compiler from dropping the
            // work. There may be no primary payout, which counts as 0; front() relies on the
            // merged list not being empty.
            sink = figures.remaining() + (primary ? primary->amountPaid : 0) + merged.front()->amount;
        },
        [&] {
            // Starts from the same salary but adds all 2,150 amounts with no regard to month or
            // cancelling, so only its time is comparable.
            double total = 1'000'000;
            for (const FinanceMovement &bonus : bonuses)
                total += bonus.amount;
            for (const FinanceMovement &deduction : deductions)
                total -= deduction.amount;
            for (const FinancePayoutRecord &payout : payouts)
                total -= payout.amountPaid;
            sink = total;
        });

    const double ratio = logMs / plainMs;
    std::printf("salary log, %d movements + %d payouts (best of %d)\n", 2 * kMovementsPerKind, kPayouts, kRounds);
    std::printf("  summary + merged list %8.4f ms   (%lld rows)\n", logMs, static_cast<long long>(rows));
    std::printf("  plain sums            %8.4f ms\n", plainMs);
    // The last argument is the goal of at most three times the plain loop.
    bench::reportRatio("salary log vs plain sums", ratio, 3);
    return 0;
}
