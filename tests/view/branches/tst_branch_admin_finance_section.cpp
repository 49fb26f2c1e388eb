#include "controller/payroll/employee_financial_profile_controller.h"
#include "view/branches/branch_admin_finance_section.h"
#include "view/payroll/finance_movement_card.h"
#include "widget/my_text.h"

#include "../payroll/payroll_ledger.h"
#include "support/await_task.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::orgWall;
using testsupport::PayrollLedger;

namespace {

// May 2026 is the organisation's current month at the pinned moment (13 May 2026).
std::string may(int day, const char *time = "10:00")
{
    return orgWall(QDate(2026, 5, day), time);
}

std::string april(int day, const char *time = "10:00")
{
    return orgWall(QDate(2026, 4, day), time);
}

// A widget that does not exist gives "(missing)", so a failed comparison can be told apart from
// one with an empty text.
QString textOf(const QWidget *section, const QString &name)
{
    const auto *text = section->findChild<MyText *>(name);
    return text ? text->text() : u"(missing)"_s;
}

BranchAdminUser someAdmin()
{
    BranchAdminUser admin;
    admin.id = u"admin-1"_s;
    admin.email = u"admin@rafidain-demo.iq"_s;
    admin.fullName = u"مدير تجريبي"_s;
    return admin;
}

} // namespace

// The administrator's finance section against the stand-in: the month salary rule over the proxy's movements and
// payouts, and the latest movements.
class TestBranchAdminFinanceSection final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Both servers are started once for the whole run. The second leaves out a single route, so
    // the other finance asks can still be answered while the payouts fail.
    void initTestCase()
    {
        startStandIn();
        _refusing = std::make_unique<testsupport::DevServerFixture>(
            true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"GET /finance/payouts"}; });
    }

    void monthFigures_data();
    void monthFigures();
    void fourNewestMovementsOfAnyMonth();

private:
    std::unique_ptr<testsupport::DevServerFixture> _refusing;
};

void TestBranchAdminFinanceSection::monthFigures_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("deductions");
    QTest::addColumn<QString>("bonuses");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("remaining");
    const QString zero = u"0 د.ع"_s;
    const QString million = u"1,000,000 د.ع"_s;
    // Every movement of the month counts, settled or not; a payout counts by its period start, never cancelled.
    QTest::newRow("worked example under the one month rule")
        << u"example"_s << million << u"- 20,000 د.ع"_s << u"+ 50,000 د.ع"_s << u"1,030,000 د.ع"_s << u"500,000 د.ع"_s
        << u"530,000 د.ع"_s;
    // The payout is made on 2 May but its period starts on 1 April. May therefore has nothing paid
    // and the full 1,000,000 remaining.
    QTest::newRow("last month's salary paid on the 2nd counts for last month")
        << u"lastMonthPaidOnThe2nd"_s << million << zero << zero << million << zero << million;
    // Baghdad is three hours ahead of UTC. 30 April 23:30 UTC is 1 May 02:30 there and counts,
    // while 20:30 UTC is still 23:30 on 30 April, so the 7,000 bonus stays out and the net is
    // 1,010,000.
    QTest::newRow("a bonus at 23:30 UTC on the month's last day is next month in Baghdad")
        << u"lateBonus"_s << million << zero << u"+ 10,000 د.ع"_s << u"1,010,000 د.ع"_s << zero << u"1,010,000 د.ع"_s;
    // 12 days × 25,000 gives 300,000. The 20 complete days of April are there to show that they
    // add nothing.
    QTest::newRow("a daily wage of 25,000 with 12 complete days")
        << u"daily"_s << u"300,000 د.ع"_s << zero << zero << u"300,000 د.ع"_s << zero << u"300,000 د.ع"_s;
    // 1,000,000 − 1,050,000 leaves −50,000, which is shown with its minus and not cut off at zero.
    QTest::newRow("overpaid keeps the minus of the remaining")
        << u"overpaid"_s << million << zero << zero << million << u"1,050,000 د.ع"_s << u"- 50,000 د.ع"_s;
    // Dashes stand in all six places, since a zero would read as a real amount.
    QTest::newRow("a failed payouts fetch shows no figures")
        << u"payoutsFail"_s << u"—"_s << u"—"_s << u"—"_s << u"—"_s << u"—"_s << u"—"_s;
}

void TestBranchAdminFinanceSection::monthFigures()
{
    QFETCH(QString, scenario);
    const bool daily = scenario == u"daily";
    const testsupport::DevServerFixture &server = scenario == u"payoutsFail" ? *_refusing : *_server;
    // The amount is a wage per day in the daily case and a salary per month otherwise.
    PayrollLedger ledger(server, daily ? 25000 : 1000000, daily ? "daily" : "monthly");
    if (scenario == u"example") {
        // Net is 1,000,000 + 50,000 − 20,000 = 1,030,000, and less the 500,000 payout 530,000
        // remains. The deduction carries the payout's id and still counts. The 100,000 payout is
        // the cancelled one and is left out of the paid sum.
        const std::string payout = ledger.payout(500000, may(3), may(1, "00:00"));
        ledger.bonus(50000, may(4));
        ledger.deduction(20000, may(2), payout);
        ledger.payout(100000, may(5), may(1, "00:00"), true);
    } else if (scenario == u"lastMonthPaidOnThe2nd") {
        ledger.payout(1000000, may(2), april(1, "00:00"));
    } else if (scenario == u"lateBonus") {
        ledger.bonus(10000, "2026-04-30T23:30:00.000Z");
        ledger.bonus(7000, "2026-04-30T20:30:00.000Z");
    } else if (scenario == u"daily") {
        ledger.completeDays(2026, 5, 12);
        ledger.completeDays(2026, 4, 20);
    } else if (scenario == u"overpaid") {
        ledger.payout(1050000, may(6), may(1, "00:00"));
    } else if (scenario == u"payoutsFail") {
        ledger.bonus(10000, may(4));
    }
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    EmployeeFinancialProfileController controller(QString::fromStdString(ledger.id), std::nullopt);
    // The load is awaited to its end before the section is built, so the section reads finished
    // figures from its first construction.
    awaitTask(controller.load());
    const BranchAdminFinanceSection section(&controller, someAdmin(), true, {});
    QTEST(textOf(&section, u"financeBase"_s), "base");
    QTEST(textOf(&section, u"financeDeductions"_s), "deductions");
    QTEST(textOf(&section, u"financeBonuses"_s), "bonuses");
    QTEST(textOf(&section, u"financeNet"_s), "net");
    QTEST(textOf(&section, u"financePaid"_s), "paid");
    QTEST(textOf(&section, u"financeRemaining"_s), "remaining");
    if (daily)
        QCOMPARE(textOf(&section, u"financeDailyLine"_s), u"12 يوم × 25,000 د.ع"_s);
    else
        QVERIFY(!section.findChild<MyText *>(u"financeDailyLine"_s));
    // This server does hold a bonus, so the absence of cards comes from the failed load and not
    // from an empty ledger.
    if (scenario == u"payoutsFail") {
        QVERIFY(!textOf(&section, u"movementsError"_s).isEmpty());
        QVERIFY(section.findChildren<FinanceMovementCard *>().isEmpty());
    }
}

void TestBranchAdminFinanceSection::fourNewestMovementsOfAnyMonth()
{
    PayrollLedger ledger(*_server, 1000000, "monthly");
    // The payout is created first because two of the April movements need its id. They are
    // expected in the list, which shows that settled movements are not filtered out.
    const std::string payout = ledger.payout(900000, april(28), april(1, "00:00"));
    const QStringList newest {
        QString::fromStdString(ledger.bonus(4000, may(3))),
        QString::fromStdString(ledger.deduction(3000, may(1))),
        QString::fromStdString(ledger.bonus(2000, april(27), payout)),
        QString::fromStdString(ledger.deduction(1000, april(20), payout)),
    };
    // These two are the fifth and sixth newest, so a limit of four must drop them.
    ledger.bonus(500, april(2));
    ledger.deduction(400, orgWall(QDate(2026, 3, 30)));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeFinancialProfileController controller(QString::fromStdString(ledger.id), std::nullopt);
    awaitTask(controller.load());
    const BranchAdminFinanceSection section(&controller, someAdmin(), true, {});
    QStringList shown;
    // findChildren returns siblings in the order they were added, so the comparison checks the
    // sequence of the cards as well as their ids.
    for (const FinanceMovementCard *card : section.findChildren<FinanceMovementCard *>())
        shown.append(card->movement().id);
    QCOMPARE(shown, newest);
    QVERIFY(section.findChild<QWidget *>(u"movementsAllLink"_s));
    // Only May's bonus and deduction count in the month.
    QCOMPARE(textOf(&section, u"financeBonuses"_s), u"+ 4,000 د.ع"_s);
    QCOMPARE(textOf(&section, u"financeDeductions"_s), u"- 3,000 د.ع"_s);
}

QTEST_MAIN(TestBranchAdminFinanceSection)
#include "tst_branch_admin_finance_section.moc"
