// One month step of the employee's own salary summary: 3,000 movements (1,500 bonuses, 1,500 deductions) and 200
// payouts over two years, the month's figures and its 12 newest movements, against a plain loop over the same
// numbers that sums the month's amounts and keeps the 12 newest instants.
// Goal: at most 3 times the plain loop, and under 16 ms.
#include "figures.h"

#include "controller/payroll/employee_salary_summary_controller.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cstdio>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

// Fills the summary controller with a generated two-year ledger, then times a month change with
// its figures and movement list against a hand-written pass over the same records. Both halves run
// in each round, and the fastest time of each is kept. They cover different windows, a calendar
// month and 30 days from some bonus, so the printed net and checksum are not meant to agree.
constexpr int kMovementsPerKind = 1500;
constexpr int kPayouts = 200;
constexpr int kRounds = 60;

// A date-time text as the server writes it; 2025 and 2026.
std::string isoText(int index)
{
    char text[32];
    // Index 40 gives 2026 (40 / 12 = 3, odd), month 1 + 4 = 5, day 1 + 1 = 2 and 16:40, so
    // "2026-05-02T16:40:00Z". Days stop at 28, so the date exists in each month.
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:00Z", 2025 + (index / 12) % 2, 1 + index % 12,
        1 + (index / 24) % 28, index % 24, index % 60);
    return text;
}

EmployeeSalarySummaryState ledger()
{
    EmployeeSalarySummaryState state;
    state.loading = false;
    state.salary = 1'000'000;
    state.employeeId = u"e1"_s;
    for (int i = 0; i < kMovementsPerKind; ++i) {
        // The steps 7 and 11 share no factor with 12, so bonuses and deductions each reach all
        // twelve months.
        json::Json bonus = {{"id", std::to_string(i)}, {"amount", 1000 + i}, {"created_at", isoText(i * 7)}};
        if (i % 3 == 0)
            bonus["salary_payout_id"] = "p";
        state.bonuses.append(FinanceMovement::fromJson(bonus, FinanceMovementKind::bonus));
        const json::Json deduction
            = {{"id", std::to_string(i)}, {"amount", 500 + i}, {"created_at", isoText(i * 11 + 3)}};
        state.deductions.append(FinanceMovement::fromJson(deduction, FinanceMovementKind::deduction));
    }
    for (int i = 0; i < kPayouts; ++i) {
        json::Json payout = {{"amount_paid", 400'000}, {"created_at", isoText(i * 13)}};
        if (i % 2 == 0)
            payout["period_start"] = isoText(i * 13 + 5);
        // Cancels 20 of the 200 payouts; as multiples of ten are even, these also have a
        // period_start.
        if (i % 10 == 0)
            payout["cancelled_at"] = isoText(i);
        state.payouts.append(FinancePayoutRecord::fromJson(payout));
    }
    return state;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    EmployeeSalarySummaryController summary;
    summary.state.update([](EmployeeSalarySummaryState &s) { s = ledger(); });
    summary.monthStart.set(CivilDate {2026, 5, 1});
    const EmployeeSalarySummaryState &s = summary.state.peek();
    volatile double sink = 0;

    double bestRule = 1e300;
    double bestPlain = 1e300;
    double ruleNet = 0;
    qsizetype shown = 0;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Steps back in even rounds and forward in odd ones, so the month moves each time yet
        // stays beside the starting one.
        summary.shiftMonth(round % 2 ? 1 : -1);
        const MonthSalaryFigures figures = summary.figures();
        const QList<FinanceMovement> movements = summary.monthMovements();
        ruleNet = figures.base - figures.deductions + figures.bonuses;
        shown = movements.size();
        sink = ruleNet + static_cast<double>(shown);
        bestRule = std::min(bestRule, double(timer.nsecsElapsed()) / 1e6);

        timer.restart();
        // The start changes from round to round; rounds 50 to 59 reuse the first ten.
        const qint64 from = s.bonuses[round % 50].createdAtMs;
        // Widened to 64 bits first, because 30 days are 2,592,000,000 ms, more than a 32-bit int
        // holds.
        const qint64 to = from + qint64(30) * 24 * 3600 * 1000;
        double net = 1'000'000;
        std::array<qint64, 12> newest {};
        int kept = 0;
        // Fills twelve unsorted slots, then replaces the oldest whenever a newer instant comes:
        // with 100 as the oldest, 150 takes its place, while 90 or another 100 is dropped. The
        // minimum is sought only once all slots are filled, so the initial zeros never count.
        const auto keep = [&](qint64 at) {
            if (kept < 12)
                newest.at(kept++) = at;
            else if (at > *std::min_element(newest.begin(), newest.end()))
                *std::min_element(newest.begin(), newest.end()) = at;
        };
        for (const FinanceMovement &bonus : s.bonuses)
            if (bonus.createdAtMs >= from && bonus.createdAtMs < to) {
                net += bonus.amount;
                keep(bonus.createdAtMs);
            }
        for (const FinanceMovement &deduction : s.deductions)
            if (deduction.createdAtMs >= from && deduction.createdAtMs < to) {
                net -= deduction.amount;
                keep(deduction.createdAtMs);
            }
        // Payouts are placed by salaryMonthMs, not by creation time, and lower the net without
        // taking one of the twelve places.
        for (const FinancePayoutRecord &payout : s.payouts)
            if (!payout.isCancelled() && payout.salaryMonthMs >= from && payout.salaryMonthMs < to)
                net -= payout.amountPaid;
        // The volatile write forces the net to be computed; the last round's value is printed as
        // the checksum.
        sink = net + kept;
        bestPlain = std::min(bestPlain, double(timer.nsecsElapsed()) / 1e6);
    }
    const double ratio = bestRule / bestPlain;
    std::printf("salary summary month step, %d movements + %d payouts (best of %d)\n", 2 * kMovementsPerKind, kPayouts,
        kRounds);
    std::printf("  month step  %8.3f ms   (net %.0f, %lld cards)\n", bestRule, ruleNet, static_cast<long long>(shown));
    std::printf("  plain loop  %8.3f ms   (checksum %.0f)\n", bestPlain, static_cast<double>(sink));
    bench::reportRatio("salary summary month step vs plain loop", ratio, 3);
    bench::reportMs("salary summary month step", bestRule, 16);
    return 0;
}
