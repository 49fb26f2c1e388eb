/*
 * Checks when an employee's salary falls due and whether the due and not-due filters show that
 * employee. For monthly pay an anchor instant, the first payout or else the creation of the
 * record, gives a day of the month, and the days from today to its next occurrence are counted.
 * Months too short for that day use their last day instead. The filters then work on gathered
 * facts: a decision for daily pay, the day count for monthly pay.
 */
#include "model/employees/employee_list_row.h"
#include "rules/salaries_due.h"

#include "support/machine_zones.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(corvantile::PaymentDueFacts)

namespace {

// An instant at a wall time in Baghdad (UTC+3), the organisation's zone.
QDateTime baghdad(int year, int month, int day, int hour = 10)
{
    // Builds the wall time as if it were UTC and then takes off the three hours: 10:00 becomes
    // 07:00 UTC, and hour 0 becomes 21:00 UTC on the day before.
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC).addSecs(-3 * 3600);
}

} // namespace

class TestSalariesDue final : public QObject
{
    Q_OBJECT

private slots:
    void daysInMonth_data();
    void daysInMonth();
    void monthlyDaysUntilDue_data();
    void monthlyDaysUntilDue();
    void anchorIsTheFirstPayoutElseTheCreation();
    void dueFilters_data();
    void dueFilters();
};

void TestSalariesDue::daysInMonth_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");
    QTest::newRow("april") << 2026 << 4 << 30;
    QTest::newRow("common february") << 2026 << 2 << 28;
    QTest::newRow("leap february") << 2028 << 2 << 29;
    QTest::newRow("december") << 2026 << 12 << 31;
}

void TestSalariesDue::daysInMonth()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);
    // The namespace is needed because the test slot of the same name hides the function inside
    // this class.
    QCOMPARE(corvantile::daysInMonth(year, month), days);
}

void TestSalariesDue::monthlyDaysUntilDue_data()
{
    QTest::addColumn<QDateTime>("anchor");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<int>("days");
    const QDateTime on31 = baghdad(2025, 1, 31);
    QTest::newRow("31st falls on 30 April") << on31 << QDate(2026, 4, 30) << 0;
    QTest::newRow("31st: from 29 April, one day") << on31 << QDate(2026, 4, 29) << 1;
    QTest::newRow("31st falls on 28 February") << on31 << QDate(2026, 2, 28) << 0;
    QTest::newRow("31st falls on 29 February of a leap year") << on31 << QDate(2028, 2, 29) << 0;
    // The due day follows the length of the actual month: in 2028 February ends on the 29th, so
    // one day is left.
    QTest::newRow("leap year: 28 February is a day early") << on31 << QDate(2028, 2, 28) << 1;
    // The day 31 is kept and not lowered for good by a shorter month: after April's 30th, May is
    // due on the 31st again.
    QTest::newRow("31st: on 1 May, 31 May is 30 days away") << on31 << QDate(2026, 5, 1) << 30;
    // The 30th has just passed, so the next due day lies in February and is cut to the 28th, which
    // is 28 days from 31 January.
    QTest::newRow("31 January with due day 30: 28 February") << baghdad(2025, 3, 30) << QDate(2026, 1, 31) << 28;
    QTest::newRow("31 January with due day 30, leap year") << baghdad(2025, 3, 30) << QDate(2028, 1, 31) << 29;
    QTest::newRow("the due day itself") << baghdad(2025, 6, 13) << QDate(2026, 5, 13) << 0;
    // Once the 13th is over, the count runs to 13 June: 17 days left in May plus 13 make 30.
    QTest::newRow("the day after waits a month") << baghdad(2025, 6, 13) << QDate(2026, 5, 14) << 30;
    // 11 days to the end of December plus 5 in January make 16.
    QTest::newRow("december rolls into january") << baghdad(2025, 6, 5) << QDate(2026, 12, 20) << 16;
    // 22:00 UTC on 31 March is 1 April in Baghdad: the organisation's calendar names the day, not the machine's.
    QTest::newRow("the anchor's day is the organisation's")
        << QDateTime(QDate(2025, 3, 31), QTime(22, 0), Qt::UTC) << QDate(2026, 5, 1) << 0;
    // This anchor is 21:00 UTC on 28 February. Read by its UTC date it would give the 28th as due
    // day instead of the 1st.
    QTest::newRow("just after midnight in Baghdad") << baghdad(2025, 3, 1, 0) << QDate(2026, 5, 1) << 0;
}

void TestSalariesDue::monthlyDaysUntilDue()
{
    QFETCH(QDateTime, anchor);
    QFETCH(QDate, today);
    QFETCH(int, days);
    QCOMPARE(corvantile::monthlyDaysUntilDue(anchor, CivilDate::fromQDate(today)), std::optional<int>(days));
}

void TestSalariesDue::anchorIsTheFirstPayoutElseTheCreation()
{
    // A new row has neither date, so there is no anchor, and the day count passes that on as no
    // value instead of inventing a number.
    EmployeeListRow row;
    QCOMPARE(salaryDueAnchor(row), std::nullopt);
    QCOMPARE(corvantile::monthlyDaysUntilDue(salaryDueAnchor(row), CivilDate {2026, 5, 13}), std::nullopt);
    row.createdAt = baghdad(2025, 1, 2);
    QCOMPARE(salaryDueAnchor(row), row.createdAt);
    // The creation date stays set here, which shows that the first payout takes precedence over
    // it.
    row.firstSalaryPayoutAt = baghdad(2025, 2, 9);
    QCOMPARE(salaryDueAnchor(row), row.firstSalaryPayoutAt);
}

void TestSalariesDue::dueFilters_data()
{
    QTest::addColumn<PaymentDueFacts>("facts");
    QTest::addColumn<bool>("due");
    QTest::addColumn<bool>("notDue");
    const auto facts
        = [](bool active, bool daily, bool loading, std::optional<bool> dailyDue, std::optional<int> days) {
              return PaymentDueFacts {active, daily, loading, dailyDue, days};
          };
    // The filters are not opposites of each other: an inactive employee is in neither list, even
    // with 0 days left.
    QTest::newRow("inactive monthly due today is in neither") << facts(false, false, false, {}, 0) << false << false;
    QTest::newRow("inactive daily decided due is in neither") << facts(false, true, false, true, {}) << false << false;
    QTest::newRow("daily decided due") << facts(true, true, false, true, {}) << true << false;
    QTest::newRow("daily decided paid") << facts(true, true, false, false, {}) << false << true;
    // Without a decision a daily employee is in neither list, so an unknown state is not shown as
    // paid.
    QTest::newRow("daily undecided") << facts(true, true, false, {}, {}) << false << false;
    QTest::newRow("daily in progress") << facts(true, true, true, {}, {}) << false << false;
    QTest::newRow("monthly due today") << facts(true, false, false, {}, 0) << true << false;
    QTest::newRow("monthly due tomorrow") << facts(true, false, false, {}, 1) << false << true;
    // Monthly pay treats a missing value differently from daily pay: without a day count the
    // employee is listed as not due.
    QTest::newRow("monthly without anchor") << facts(true, false, false, {}, {}) << false << true;
}

void TestSalariesDue::dueFilters()
{
    QFETCH(PaymentDueFacts, facts);
    QFETCH(bool, due);
    QFETCH(bool, notDue);
    QCOMPARE(facts.isPaymentDue(), due);
    QCOMPARE(facts.isPaymentNotDue(), notDue);
}

CORVANTILE_TEST_IN_MACHINE_ZONES(TestSalariesDue)

#include "tst_salaries_due.moc"
