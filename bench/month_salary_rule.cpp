// The month salary rule over a branch-sized payroll: 5,000 employees with 40 movements (20 bonuses, 20 deductions)
// and 2 payouts each, spread over three months, against a plain loop that only sums the same amounts.
// Goal: the rule takes at most 2 times as long as the plain loop.

#include "figures.h"
#include "timing.h"

#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/month_salary_rule.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace corvantile;

namespace {

constexpr int kEmployees = 5000;
constexpr int kMovementsPerKind = 20;
constexpr int kRounds = 40;

// Holds movements and payouts already parsed from JSON, so the timed loops in main touch ready
// objects and no reading is measured.
struct Employee
{
    double salary = 0;
    QList<FinanceMovement> bonuses;
    QList<FinanceMovement> deductions;
    QList<FinancePayoutRecord> payouts;
};

// A date-time text as the server writes it; February to April 2025.
std::string isoText(int index)
{
    char text[32];
    // The three remainders run at different lengths, so months, days and hours mix. Index 30 gives
    // 2025-02-03T06:15:00Z. Days stop at 28, which keeps every date valid in February too.
    std::snprintf(text, sizeof text, "2025-%02d-%02dT%02d:15:00Z", 2 + index % 3, index % 28 + 1, index % 24);
    return text;
}

// Records read from server objects, the way the finance service reads them.
std::vector<Employee> payroll()
{
    std::vector<Employee> staff(kEmployees);
    int n = 0;
    for (Employee &employee : staff) {
        // Salaries run from 900,000 to 1,200,000 in seven steps.
        employee.salary = 900'000 + (n % 7) * 50'000;
        for (int i = 0; i < kMovementsPerKind; ++i) {
            json::Json bonus = {{"id", std::to_string(i)}, {"amount", 1000 + i}, {"created_at", isoText(n + i)}};
            // Seven of the 20 bonuses (i = 0, 3, ... 18) carry a payout id. The month also turns
            // every three steps, so one employee's linked bonuses all share a month: February for
            // n = 0, March for n = 1.
            if (i % 3 == 0)
                bonus["salary_payout_id"] = "p";
            employee.bonuses.append(FinanceMovement::fromJson(bonus, FinanceMovementKind::bonus));
            // The shift by 7 puts a deduction one month further round the cycle than the bonus
            // with the same i.
            const json::Json deduction = {{"amount", 500 + i}, {"created_at", isoText(n + i + 7)}};
            employee.deductions.append(FinanceMovement::fromJson(deduction, FinanceMovementKind::deduction));
        }
        for (int i = 0; i < 2; ++i) {
            json::Json payout = {{"amount_paid", 400'000}, {"created_at", isoText(n + i * 11)}};
            // Only the first payout names a period. Index n + 3 has the same month as n, so for n
            // = 1 a payout made on 2 March has a period starting on 5 March.
            if (i == 0)
                payout["period_start"] = isoText(n + 3);
            // Every tenth employee, 500 in all, has the second payout cancelled.
            if (n % 10 == 0 && i == 1)
                payout["cancelled_at"] = isoText(n);
            employee.payouts.append(FinancePayoutRecord::fromJson(payout));
        }
        ++n;
    }
    return staff;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const std::vector<Employee> staff = payroll();
    const SalaryMonth march(2025, 3);
    // Each loop stores its total here; a volatile write must happen, so the compiler cannot drop
    // the summing as unused work.
    volatile double sink = 0;

    double ruleTotal = 0;
    const auto [ruleMs, plainMs] = bench::bestOfEachMs(
        kRounds,
        [&] {
            double total = 0;
            for (const Employee &employee : staff)
                total += computeMonthSalary(
                    march, employee.salary, employee.bonuses, employee.deductions, employee.payouts)
                             .due();
            sink = total;
            ruleTotal = total;
        },
        [&] {
            // This loop adds every amount whatever its month or state, so its total is a yardstick
            // for time and not a check on the rule's figure.
            double total = 0;
            for (const Employee &employee : staff) {
                double due = employee.salary;
                for (const FinanceMovement &bonus : employee.bonuses)
                    due += bonus.amount;
                for (const FinanceMovement &deduction : employee.deductions)
                    due -= deduction.amount;
                for (const FinancePayoutRecord &payout : employee.payouts)
                    due -= payout.amountPaid;
                total += due;
            }
            sink = total;
        });

    const double ratio = ruleMs / plainMs;
    std::printf("month salary rule, %d employees x %d movements + 2 payouts (best of %d)\n", kEmployees,
        2 * kMovementsPerKind, kRounds);
    std::printf("  rule        %8.3f ms   (total due %.0f)\n", ruleMs, ruleTotal);
    std::printf("  plain sums  %8.3f ms\n", plainMs);
    bench::reportRatio("month salary rule vs plain sums", ratio, 2);
    return 0;
}
