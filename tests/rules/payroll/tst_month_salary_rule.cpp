/*
 * Checks the payroll arithmetic of one month: which movements, payouts and punches belong to it,
 * what base salary it carries, and what is left to pay. The small builders at the top turn ISO
 * texts into model records, the _data functions fill tables with them, and each test passes one
 * row to the rule and compares the figures. Nearly all edge cases rest on one fact: a month begins
 * at midnight in Baghdad, which is 21:00 UTC on the day before. Instants are written in UTC, so a
 * row may name a date in one month and belong to the next.
 */
#include "model/attendance/attendance_list_row.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/daily_wage_attendance.h"
#include "rules/month_salary_rule.h"

#include "support/machine_zones.h"

#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// A bare date is UTC midnight, whatever the machine's zone.
QDateTime utc(const QString &iso)
{
    // Ten characters are a date alone, such as 2025-03-10. Longer texts are parsed as an ISO date
    // and time, where a trailing Z marks UTC.
    QDateTime instant = iso.size() == 10 ? QDateTime(QDate::fromString(iso, Qt::ISODate), QTime(0, 0), QTimeZone::utc())
                                         : QDateTime::fromString(iso, Qt::ISODate);
    Q_ASSERT(instant.isValid());
    return instant.toUTC();
}

// Passing settledBy marks the movement as already settled by a payout. Left out, the movement is
// still open.
FinanceMovement movement(
    FinanceMovementKind kind, double amount, const QString &createdAt, std::optional<QString> settledBy = std::nullopt)
{
    FinanceMovement m;
    m.kind = kind;
    m.amount = amount;
    m.setCreatedAt(utc(createdAt));
    m.salaryPayoutId = std::move(settledBy);
    return m;
}

// The id is the same "p1" that the settled movements name, so a row can link them to its payout.
// An empty periodStart is passed on as no period at all, which makes the creation instant decide
// the month.
FinancePayoutRecord payout(
    double amount, const QString &createdAt, const QString &periodStart = {}, const QString &cancelledAt = {})
{
    FinancePayoutRecord p;
    p.id = u"p1"_s;
    p.amountPaid = amount;
    p.setMonthInstants(utc(createdAt), periodStart.isEmpty() ? std::nullopt : std::optional(utc(periodStart)));
    if (!cancelledAt.isEmpty())
        p.cancelledAt = utc(cancelledAt);
    return p;
}

// The timestamp repeats the work date, so a check-in and a check-out of one day carry the same
// instant and nothing can be told from their times.
AttendanceListRow punch(const QString &type, const QString &workDate)
{
    AttendanceListRow row;
    row.attendanceType = type;
    row.workDate = utc(workDate);
    row.timestamp = row.workDate;
    return row;
}

using Movements = QList<FinanceMovement>;
using Payouts = QList<FinancePayoutRecord>;
using Punches = QList<AttendanceListRow>;

constexpr auto bonus = FinanceMovementKind::bonus;
constexpr auto deduction = FinanceMovementKind::deduction;

} // namespace

// The private slots come in pairs: Qt Test calls the _data slot first and then the test once for
// each row it added.
class TestMonthSalaryRule final : public QObject
{
    Q_OBJECT

private slots:
    void dueOfTheMonth_data();
    void dueOfTheMonth();
    void monthBoundsFollowTheOrganisationCalendar_data();
    void monthBoundsFollowTheOrganisationCalendar();
    void dailySalaryType_data();
    void dailySalaryType();
    void completeAttendanceDays_data();
    void completeAttendanceDays();
    void monthsBeforeTheFirstWorkDayCarryNothing_data();
    void monthsBeforeTheFirstWorkDayCarryNothing();
    void payoutOpensOnAMonthTheEmployeeWorked_data();
    void payoutOpensOnAMonthTheEmployeeWorked();
};

// March 2025 in Baghdad (UTC+3) runs from 2025-02-28T21:00Z to 2025-03-31T21:00Z.
void TestMonthSalaryRule::dueOfTheMonth_data()
{
    QTest::addColumn<double>("base");
    QTest::addColumn<Movements>("bonuses");
    QTest::addColumn<Movements>("deductions");
    QTest::addColumn<Payouts>("payouts");
    // Remaining may go below zero after an overpayment, while due stops at 0. The two columns
    // differ only in such rows.
    QTest::addColumn<double>("remaining");
    QTest::addColumn<double>("due");

    const Movements oneBonus {movement(bonus, 50, u"2025-03-10T09:00:00Z"_s)};
    const Movements oneDeduction {movement(deduction, 20, u"2025-03-11T09:00:00Z"_s)};

    QTest::newRow("salary card example: 900 + 50 - 20 - 500")
        << 900.0 << oneBonus << oneDeduction << Payouts {payout(500, u"2025-03-20T09:00:00Z"_s)} << 430.0 << 430.0;
    // The 500 drops out because the payout has a cancellation instant: 900 + 50 - 20 = 930.
    QTest::newRow("cancelled payout pays nothing")
        << 900.0 << oneBonus << oneDeduction
        << Payouts {payout(500, u"2025-03-20T09:00:00Z"_s, {}, u"2025-03-21T09:00:00Z"_s)} << 930.0 << 930.0;
    // 930 - 2000 = -1070. The overpayment stays visible in remaining, but no negative sum is due.
    QTest::newRow("negative remaining is due as 0")
        << 900.0 << oneBonus << oneDeduction << Payouts {payout(2000, u"2025-03-20T09:00:00Z"_s)} << -1070.0 << 0.0;
    // Being settled does not remove a movement from the month. Leaving the 20 out would give 450
    // instead of 430.
    QTest::newRow("a deduction the payout settled still counts")
        << 900.0 << oneBonus << Movements {movement(deduction, 20, u"2025-03-11T09:00:00Z"_s, u"p1"_s)}
        << Payouts {payout(500, u"2025-03-20T09:00:00Z"_s, u"2025-02-28T21:00:00Z"_s)} << 430.0 << 430.0;
    // 900 + 50 - 20 - 930 = 0. If settled movements were skipped, the same payout would look like
    // 30 too much.
    QTest::newRow("settled bonus and deduction: full month paid leaves nothing")
        << 900.0 << Movements {movement(bonus, 50, u"2025-03-10T09:00:00Z"_s, u"p1"_s)}
        << Movements {movement(deduction, 20, u"2025-03-11T09:00:00Z"_s, u"p1"_s)}
        << Payouts {payout(930, u"2025-03-31T12:00:00Z"_s, u"2025-02-28T21:00:00Z"_s)} << 0.0 << 0.0;
    // The period start is midnight of 1 February in Baghdad. It outranks the creation on 2 March,
    // so March still owes its full 900.
    QTest::newRow("last month's salary paid on the 2nd belongs to last month")
        << 900.0 << Movements {} << Movements {}
        << Payouts {payout(900, u"2025-03-02T08:00:00Z"_s, u"2025-01-31T21:00:00Z"_s)} << 900.0 << 900.0;
    // The reverse case: created in February, but for the period that opens at midnight of 1 March
    // in Baghdad, so the 300 comes off March.
    QTest::newRow("this month's period paid early on the last day of last month counts")
        << 900.0 << Movements {} << Movements {}
        << Payouts {payout(300, u"2025-02-28T10:00:00Z"_s, u"2025-02-28T21:00:00Z"_s)} << 600.0 << 600.0;
    // 22:00 UTC on 28 February is 01:00 on 1 March in Baghdad and counts. 21:30 UTC on 31 March is
    // already 00:30 on 1 April and does not, so only one 100 is taken off.
    QTest::newRow("payout without period start counts by its creation in Baghdad")
        << 900.0 << Movements {} << Movements {}
        << Payouts {payout(100, u"2025-02-28T22:00:00Z"_s), payout(100, u"2025-03-31T21:30:00Z"_s)} << 800.0 << 800.0;
    // The bonus falls at 01:30 on 1 April in Baghdad and is left out, the deduction at 01:30 on 1
    // March and is taken: 900 - 20 = 880. By UTC dates it would be the other way round, 950.
    QTest::newRow("movement at 22:30 UTC on the last day is next month in Baghdad")
        << 900.0 << Movements {movement(bonus, 50, u"2025-03-31T22:30:00Z"_s)}
        << Movements {movement(deduction, 20, u"2025-02-28T22:30:00Z"_s)} << Payouts {} << 880.0 << 880.0;
    QTest::newRow("movements of other months are left out")
        << 900.0 << Movements {movement(bonus, 50, u"2025-02-15T09:00:00Z"_s)}
        << Movements {movement(deduction, 20, u"2025-04-01T09:00:00Z"_s)} << Payouts {} << 900.0 << 900.0;
    // The start of the month is included and its end excluded: 900 + 50 + 7 = 957. The 20 lies one
    // millisecond before the start, the 30 exactly on the end.
    QTest::newRow("the month's first and last millisecond count, those just outside do not")
        << 900.0
        << Movements {movement(bonus, 50, u"2025-02-28T21:00:00Z"_s), movement(bonus, 7, u"2025-03-31T20:59:59.999Z"_s)}
        << Movements {movement(deduction, 20, u"2025-02-28T20:59:59.999Z"_s),
               movement(deduction, 30, u"2025-03-31T21:00:00Z"_s)}
        << Payouts {} << 957.0 << 957.0;
    // Amounts of other months must be skipped, not multiplied by 0: infinity times 0 is NaN and
    // would spoil the whole sum.
    QTest::newRow("an infinite amount of another month leaves the sums alone")
        << 900.0 << Movements {movement(bonus, qInf(), u"2025-04-10T09:00:00Z"_s)} << oneDeduction << Payouts {}
        << 880.0 << 880.0;
    // Thirty of each, one month after another: the March ones are every third from the second.
    Movements mixedBonuses;
    Movements mixedDeductions;
    // The months cycle through 02, 03 and 04. March gets i = 1, 4, ... 28, so its ten bonuses are
    // 2, 5, ... 29, which add up to 155, and its deductions are 100 times that, 15,500.
    for (int i = 0; i < 30; ++i) {
        const QString createdAt = u"2025-%1-15T09:00:00Z"_s.arg(2 + i % 3, 2, 10, QLatin1Char('0'));
        mixedBonuses.append(movement(bonus, i + 1, createdAt));
        mixedDeductions.append(movement(deduction, 100 * (i + 1), createdAt));
    }
    QTest::newRow("long lists of mixed months sum their March movements only")
        << 900.0 << mixedBonuses << mixedDeductions << Payouts {} << 900.0 + 155 - 15'500 << 0.0;
    // The base as a daily wage makes it: the 4th has no check-out, and 8 April is another month.
    const Punches dailyWageMonth {punch(u"check_in"_s, u"2025-03-02"_s), punch(u"check_out"_s, u"2025-03-02"_s),
        punch(u"check_in"_s, u"2025-03-03"_s), punch(u"check_out"_s, u"2025-03-03"_s),
        punch(u"check_in"_s, u"2025-03-04"_s), punch(u"check_in"_s, u"2025-03-05"_s),
        punch(u"check_out"_s, u"2025-03-05"_s), punch(u"check_in"_s, u"2025-04-08"_s),
        punch(u"check_out"_s, u"2025-04-08"_s)};
    // Complete are the 2nd, 3rd and 5th of March, so the base is 25 * 3 = 75, and the bonus of 50
    // makes it 125. The type text also has a leading space and a capital, which must not turn the
    // wage into a monthly one.
    QTest::newRow("daily wage base: 25 a day times 3 complete days")
        << monthBaseSalary(25.0, u" Daily"_s, countCompleteAttendanceDaysInMonth(dailyWageMonth, 2025, 3)) << oneBonus
        << Movements {} << Payouts {} << 125.0 << 125.0;
}

void TestMonthSalaryRule::dueOfTheMonth()
{
    QFETCH(double, base);
    QFETCH(Movements, bonuses);
    QFETCH(Movements, deductions);
    QFETCH(Payouts, payouts);
    QFETCH(double, remaining);
    QFETCH(double, due);

    const MonthSalaryFigures figures = computeMonthSalary(SalaryMonth(2025, 3), base, bonuses, deductions, payouts);
    QCOMPARE(figures.remaining(), remaining);
    QCOMPARE(figures.due(), due);
}

void TestMonthSalaryRule::monthBoundsFollowTheOrganisationCalendar_data()
{
    QTest::addColumn<QString>("instant");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");

    // Three hours on, this is 01:30 on 1 January 2026, so the year changes along with the month.
    QTest::newRow("22:30 UTC on 31 December is January in Baghdad") << u"2025-12-31T22:30:00Z"_s << 2026 << 1;
    // One second before the boundary: 23:59:59 on 31 December in Baghdad.
    QTest::newRow("20:59 UTC on 31 December is still December") << u"2025-12-31T20:59:59Z"_s << 2025 << 12;
    QTest::newRow("21:00 UTC on 28 February 2025 opens March") << u"2025-02-28T21:00:00Z"_s << 2025 << 3;
    QTest::newRow("leap day evening opens March 2024") << u"2024-02-29T21:00:00Z"_s << 2024 << 3;
}

void TestMonthSalaryRule::monthBoundsFollowTheOrganisationCalendar()
{
    QFETCH(QString, instant);
    QFETCH(int, year);
    QFETCH(int, month);

    const SalaryMonth found = SalaryMonth::containing(utc(instant));
    QCOMPARE(found.year(), year);
    QCOMPARE(found.month(), month);
    QVERIFY(found.contains(utc(instant)));
    // January has to step back to December of the year before. Checking the neighbour as well
    // proves that an instant near the boundary is not claimed by two months.
    const SalaryMonth previous = month == 1 ? SalaryMonth(year - 1, 12) : SalaryMonth(year, month - 1);
    QVERIFY(!previous.contains(utc(instant)));
}

void TestMonthSalaryRule::dailySalaryType_data()
{
    QTest::addColumn<std::optional<double>>("salary");
    QTest::addColumn<std::optional<QString>>("salaryType");
    QTest::addColumn<qint64>("completeDays");
    QTest::addColumn<double>("base");

    QTest::newRow("daily: rate times complete days") << std::optional(25.0) << std::optional(u"daily"_s) << 3LL << 75.0;
    // The type is matched without regard to case or surrounding spaces. Punch types, by contrast,
    // are compared exactly.
    QTest::newRow("daily in capitals with spaces")
        << std::optional(25.0) << std::optional(u"  DAILY "_s) << 3LL << 75.0;
    QTest::newRow("monthly ignores the days") << std::optional(900.0) << std::optional(u"monthly"_s) << 3LL << 900.0;
    // A missing type must not be read as daily: with 3 complete days that would give 2700 instead
    // of 900.
    QTest::newRow("no type is monthly") << std::optional(900.0) << std::optional<QString>() << 3LL << 900.0;
    QTest::newRow("no salary is 0") << std::optional<double>() << std::optional(u"monthly"_s) << 0LL << 0.0;
}

void TestMonthSalaryRule::dailySalaryType()
{
    QFETCH(std::optional<double>, salary);
    QFETCH(std::optional<QString>, salaryType);
    QFETCH(qint64, completeDays);
    QFETCH(double, base);

    QCOMPARE(monthBaseSalary(salary, salaryType, completeDays), base);
}

void TestMonthSalaryRule::completeAttendanceDays_data()
{
    QTest::addColumn<Punches>("rows");
    QTest::addColumn<qint64>("complete");

    QTest::newRow("no rows") << Punches {} << 0LL;
    QTest::newRow("check-in and check-out on one day")
        << Punches {punch(u"check_in"_s, u"2025-03-10"_s), punch(u"check_out"_s, u"2025-03-10"_s)} << 1LL;
    QTest::newRow("two check-ins and no check-out")
        << Punches {punch(u"check_in"_s, u"2025-03-10"_s), punch(u"check_in"_s, u"2025-03-10"_s)} << 0LL;
    QTest::newRow("a lone check-out") << Punches {punch(u"check_out"_s, u"2025-03-11"_s)} << 0LL;
    // The check-out carries the work date on which the shift began, the 12th, so that day is
    // complete. The 13th has only a check-in and adds nothing.
    QTest::newRow("a night across midnight counts once for its work date") << Punches {
        punch(u"check_in"_s, u"2025-03-12"_s), punch(u"check_out"_s, u"2025-03-12"_s),
        punch(u"check_in"_s, u"2025-03-13"_s)} << 1LL;
    QTest::newRow("rows of another month are ignored") << Punches {punch(u"check_in"_s, u"2025-04-01"_s),
        punch(u"check_out"_s, u"2025-04-01"_s), punch(u"check_in"_s, u"2025-02-28"_s),
        punch(u"check_out"_s, u"2025-02-28"_s)} << 0LL;
    // The check-in falls at 01:00 on 1 April in Baghdad, while the bare date is 03:00 on 31 March.
    // They are two different days, so March is left with a lone check-out.
    QTest::newRow("work date instant at 22:00 UTC belongs to the next Baghdad day")
        << Punches {punch(u"check_in"_s, u"2025-03-31T22:00:00Z"_s), punch(u"check_out"_s, u"2025-03-31"_s)} << 0LL;
    QTest::newRow("types compare exactly")
        << Punches {punch(u"Check_In"_s, u"2025-03-14"_s), punch(u"check_out"_s, u"2025-03-14"_s)} << 0LL;
    // On the 3rd the check-out row comes first, so the order of the rows must not matter. The 31st
    // shows that the last day of the month is included.
    QTest::newRow("three complete days") << Punches {punch(u"check_in"_s, u"2025-03-02"_s),
        punch(u"check_out"_s, u"2025-03-02"_s), punch(u"check_out"_s, u"2025-03-03"_s),
        punch(u"check_in"_s, u"2025-03-03"_s), punch(u"check_in"_s, u"2025-03-31"_s),
        punch(u"check_out"_s, u"2025-03-31"_s)}
                                         << 3LL;
}

void TestMonthSalaryRule::completeAttendanceDays()
{
    QFETCH(Punches, rows);
    QFETCH(qint64, complete);

    QCOMPARE(countCompleteAttendanceDaysInMonth(rows, 2025, 3), complete);
}

// Baghdad's midnight of 1 December 2026 is 2026-11-30T21:00:00Z.
void TestMonthSalaryRule::monthsBeforeTheFirstWorkDayCarryNothing_data()
{
    QTest::addColumn<QString>("firstWorkDay");
    QTest::addColumn<int>("month");
    QTest::addColumn<double>("base");

    QTest::newRow("first day at Baghdad's midnight: the month before carries nothing")
        << u"2026-11-30T21:00:00Z"_s << 11 << 0.0;
    // A first day exactly on the boundary belongs to the month it opens, so December carries the
    // full salary.
    QTest::newRow("first day at Baghdad's midnight: its own month carries the salary")
        << u"2026-11-30T21:00:00Z"_s << 12 << 900000.0;
    QTest::newRow("every earlier month carries nothing") << u"2026-11-30T21:00:00Z"_s << 10 << 0.0;
    // One second earlier is 23:59:59 on 30 November. November then carries the whole 900000, with
    // no reduction for having only one working day.
    QTest::newRow("a second before Baghdad's midnight is the last day of the month before")
        << u"2026-11-30T20:59:59Z"_s << 11 << 900000.0;
    QTest::newRow("no first working day: every month counts") << QString() << 10 << 900000.0;
}

void TestMonthSalaryRule::monthsBeforeTheFirstWorkDayCarryNothing()
{
    QFETCH(QString, firstWorkDay);
    QFETCH(int, month);
    QFETCH(double, base);

    const std::optional<QDateTime> first = firstWorkDay.isEmpty() ? std::nullopt : std::optional(utc(firstWorkDay));
    const SalaryMonth salaryMonth(2026, month);
    QCOMPARE(employeeMonthBase(salaryMonth, first, 900000.0, u"monthly"_s, 0), base);
    // This comparison works because the salary is fixed, monthly and not zero: a base of 0 can
    // then only come from the month lying before the first working day.
    QCOMPARE(monthPrecedesFirstWorkDay(salaryMonth, first), base == 0);
}

void TestMonthSalaryRule::payoutOpensOnAMonthTheEmployeeWorked_data()
{
    QTest::addColumn<QString>("firstWorkDay");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");

    QTest::newRow("no first working day: the month before") << QString() << 2026 << 11;
    QTest::newRow("started long ago: the month before") << u"2025-03-01T09:00:00Z"_s << 2026 << 11;
    QTest::newRow("starts this month at Baghdad's midnight: this month") << u"2026-11-30T21:00:00Z"_s << 2026 << 12;
    QTest::newRow("started a second earlier: the month before") << u"2026-11-30T20:59:59Z"_s << 2026 << 11;
    // The first day is 15 February 2027 in Baghdad. The opening month moves forward to the current
    // one at most, so it stays at December 2026.
    QTest::newRow("starts in a later month: never after this month") << u"2027-02-14T21:00:00Z"_s << 2026 << 12;
}

void TestMonthSalaryRule::payoutOpensOnAMonthTheEmployeeWorked()
{
    QFETCH(QString, firstWorkDay);
    QFETCH(int, year);
    QFETCH(int, month);

    const std::optional<QDateTime> first = firstWorkDay.isEmpty() ? std::nullopt : std::optional(utc(firstWorkDay));
    // The current month is December 2026 in every row. The month before it is the usual answer
    // unless the employee had not started by then.
    const SalaryMonth opening = payoutOpeningMonth(SalaryMonth(2026, 12), first);
    QCOMPARE(opening.year(), year);
    QCOMPARE(opening.month(), month);
    // The step back from January must cross the year. Joining year and month into one number, 2026
    // * 100 + 12, checks both at once.
    const SalaryMonth january = payoutOpeningMonth(SalaryMonth(2027, 1), std::nullopt);
    QCOMPARE(january.year() * 100 + january.month(), 202612);
}

// The instants above are built in UTC and the expected months follow Baghdad, so the results must
// be the same in any zone the machine is set to.
CORVANTILE_TEST_IN_MACHINE_ZONES(TestMonthSalaryRule)
#include "tst_month_salary_rule.moc"
