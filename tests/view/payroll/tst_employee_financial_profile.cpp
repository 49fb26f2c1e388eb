#include "controller/payroll/employee_financial_profile_controller.h"
#include "controller/payroll/new_salary_payout_controller.h"
#include "view/payroll/employee_financial_profile_page.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/new_salary_payout_page.h"
#include "view/payroll/salary_summary_log_page.h"
#include "widget/my_text.h"

#include "payroll_ledger.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::orgWall;
using testsupport::PayrollLedger;

namespace {

// May 2026 is the organisation's current month at the pinned moment (13 May 2026).
std::string may(int day, const char *time = "10:00")
{
    return orgWall(QDate(2026, 5, day), time);
}

// Returns a marker instead of dereferencing null, so an absent page or label shows up as a
// readable mismatch in the comparison rather than as a crash.
QString textOf(const QWidget *page, const QString &name)
{
    const auto *text = page ? page->findChild<MyText *>(name) : nullptr;
    return text ? text->text() : u"(missing)"_s;
}

// Clicks the centre of the widget. On a null widget QVERIFY records the failure and returns from
// this helper only, so the calling test runs on to its next statement.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

bool loaded(const EmployeeFinancialProfileController &c)
{
    return !c.state.peek().loading;
}

} // namespace

// The employee financial profile against the stand-in: the month's figures, the movements, the layout by width and
// the ways out.
class TestEmployeeFinancialProfile final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void monthFigures_data();
    void monthFigures();
    void failedPayoutsFetchReadsUnknown();
    void onlyTheEightNewestMovements();
    void layoutByWindowWidth_data();
    void layoutByWindowWidth();
    void blankIdLeavesTheEmployeeButtonsInert();
    void payoutThatSucceedsReloadsTheProfile();
    void screenshots_data();
    void screenshots();

private:
    EmployeeFinancialProfilePage *_open(testsupport::WayInFixture &app, const std::string &id);
};

void TestEmployeeFinancialProfile::initTestCase()
{
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestEmployeeFinancialProfile::cleanup()
{
    // Widgets released with deleteLater are destroyed here, between tests, so that they don't live
    // on into the next one. The log is cleared after that, which also drops whatever was recorded
    // up to this point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _server->clearRecordedRequests();
}

// Opens the profile for the given id and waits until its controller has finished loading. Returns
// null if another page came up or loading took more than ten seconds, so callers check the result
// before using it. Because the log is cleared before the push, it afterwards holds the requests
// made by this opening but not those of the earlier sign-in or seeding.
EmployeeFinancialProfilePage *TestEmployeeFinancialProfile::_open(testsupport::WayInFixture &app, const std::string &id)
{
    _server->clearRecordedRequests();
    // An empty navigator first gets a plain widget as its bottom page, so the profile is never the
    // only page on the stack.
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->push(u"/branch/employee-financial-profile"_s,
        QVariantMap {
            {u"employee_id"_s, QString::fromStdString(id)}, {u"name"_s, u"سارا أحمد"_s}, {u"role"_s, u"محاسبة"_s}});
    auto *page = qobject_cast<EmployeeFinancialProfilePage *>(app.page());
    if (!page || !QTest::qWaitFor([page] { return loaded(page->controller()); }, 10'000))
        return nullptr;
    // The controller can be done before the widgets have caught up; flushing the rebuilds makes
    // the labels readable as soon as this returns.
    platform::View::flushPendingRebuilds();
    return page;
}

void TestEmployeeFinancialProfile::monthFigures_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("bonuses");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("remaining");
    // 12 days × 25,000 = 300,000. The 20 days seeded for April must not be added.
    QTest::newRow("a daily wage of 25,000 with 12 complete days")
        << u"daily"_s << u"300,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"300,000 د.ع"_s << u"300,000 د.ع"_s;
    // The bonus is tied to a payout already made, yet stays in the net: 1,000,000 + 50,000 =
    // 1,050,000. The payout covers all of it, leaving 0.
    QTest::newRow("a settled bonus still counts") << u"settledBonus"_s << u"1,000,000 د.ع"_s << u"+ 50,000 د.ع"_s
                                                  << u"1,050,000 د.ع"_s << u"1,050,000 د.ع"_s << u"0 د.ع"_s;
    // Of the three payouts only the 300,000 one counts: it was made in April, but its period
    // starts on 1 May. The 400,000 made in May belongs to April and the 200,000 is cancelled, so
    // 1,000,000 - 300,000 = 700,000 remains.
    QTest::newRow("payouts by period start; a cancelled one never")
        << u"periodStart"_s << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"300,000 د.ع"_s << u"1,000,000 د.ع"_s
        << u"700,000 د.ع"_s;
    // 100,000 - 150,000 = -50,000. Neither the net nor the remainder is clamped at zero.
    QTest::newRow("deductions above the base keep their minus")
        << u"overDeducted"_s << u"100,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"- 50,000 د.ع"_s << u"- 50,000 د.ع"_s;
}

void TestEmployeeFinancialProfile::monthFigures()
{
    QFETCH(QString, scenario);
    const bool daily = scenario == u"daily";
    const double salary = daily ? 25000 : scenario == u"overDeducted" ? 100000 : 1000000;
    PayrollLedger ledger(*_server, salary, daily ? "daily" : "monthly");
    if (daily) {
        ledger.completeDays(2026, 5, 12);
        ledger.completeDays(2026, 4, 20);
    } else if (scenario == u"settledBonus") {
        const std::string payout = ledger.payout(1050000, may(3), may(1, "00:00"));
        ledger.bonus(50000, may(2), payout);
    } else if (scenario == u"periodStart") {
        // Made in May for April; made in April for May; cancelled in May.
        ledger.payout(400000, may(2), orgWall(QDate(2026, 4, 1), "00:00"));
        ledger.payout(300000, orgWall(QDate(2026, 4, 29)), may(1, "00:00"));
        ledger.payout(200000, may(4), may(1, "00:00"), true);
    } else if (scenario == u"overDeducted") {
        ledger.deduction(150000, may(5));
    }
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeFinancialProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    // QTEST compares with the named column of the current data row, which is why these columns
    // aren't fetched into variables.
    QTEST(textOf(page, u"metricBase"_s), "base");
    QTEST(textOf(page, u"summaryBonuses"_s), "bonuses");
    QTEST(textOf(page, u"metricPaid"_s), "paid");
    QTEST(textOf(page, u"metricNet"_s), "net");
    QTEST(textOf(page, u"summaryNet"_s), "net");
    QTEST(textOf(page, u"metricRemaining"_s), "remaining");
    if (daily) {
        QCOMPARE(textOf(page, u"summaryDailyLine"_s), u"12 يوم × 25,000 د.ع"_s);
        QCOMPARE(textOf(page, u"summaryTitle"_s), u"ملخص أجر الشهر (يوميات)"_s);
    } else {
        // A monthly salary must not have the line of days times wage at all; an empty one would
        // fail here too.
        QVERIFY(!page->findChild<MyText *>(u"summaryDailyLine"_s));
    }
}

void TestEmployeeFinancialProfile::failedPayoutsFetchReadsUnknown()
{
    // The missing route is a start-up option, so this test can't use the shared server. The other
    // routes still answer, which limits the failure to the payouts.
    testsupport::DevServerFixture refusing(
        true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"GET /finance/payouts"}; });
    PayrollLedger ledger(refusing, 1000000, "monthly");
    testsupport::WayInFixture app(refusing.baseUrl());
    app.api.signInAs(refusing, "org_admin");
    EmployeeFinancialProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    QWidget *failure = page->findChild<QWidget *>(u"financialProfileLoadFailure"_s);
    QVERIFY(failure && failure->findChild<QPushButton *>(u"retryButton"_s));
    const QString error = failure->findChild<QLabel *>(u"errorText"_s)->text();
    QVERIFY(!error.isEmpty());
    QVERIFY(!error.startsWith(u"Exception"_s));
    // The base salary doesn't depend on payouts, yet it reads as a dash too: one failed fetch
    // makes the month's figures unknown instead of showing a zero that could be taken for a real
    // amount.
    for (const QString &name :
        {u"metricPaid"_s, u"metricNet"_s, u"metricRemaining"_s, u"metricBase"_s, u"summaryPaid"_s})
        QCOMPARE(textOf(page, name), u"—"_s);
}

void TestEmployeeFinancialProfile::onlyTheEightNewestMovements()
{
    PayrollLedger ledger(*_server, 1000000, "monthly");
    QStringList newest;
    for (int day = 1; day <= 12; ++day) {
        const std::string id = day % 2 ? ledger.bonus(1000 * day, may(day)) : ledger.deduction(1000 * day, may(day));
        // Days 5 to 12 are the eight expected; prepending puts day 12 first and day 5 last.
        // Bonuses and deductions alternate, so the list must merge both kinds by date.
        if (day > 4)
            newest.prepend(QString::fromStdString(id));
    }
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeFinancialProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    QStringList shown;
    // findChildren follows the order of the child widgets, so the comparison checks the order of
    // the cards as well as which ones are there.
    for (const FinanceMovementCard *card : page->findChildren<FinanceMovementCard *>())
        shown.append(card->movement().id);
    QCOMPARE(shown, newest);
}

void TestEmployeeFinancialProfile::layoutByWindowWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<double>("content");
    QTest::addColumn<bool>("wide");
    // From 720 up the content takes 90% of the window: 911 gives 819.9 and 912 gives 820.8, and
    // the wide layout begins between the two. At 1200 the 90% would be 1080, which is cut to 1040.
    QTest::newRow("911 is narrow") << 911 << 819.9 << false;
    QTest::newRow("912 is wide") << 912 << 820.8 << true;
    QTest::newRow("1200 is capped") << 1200 << 1040.0 << true;
    QTest::newRow("below 720 the whole window") << 600 << 600.0 << false;
}

void TestEmployeeFinancialProfile::layoutByWindowWidth()
{
    QFETCH(int, width);
    QFETCH(double, content);
    QFETCH(bool, wide);
    QCOMPARE(EmployeeFinancialProfilePage::contentMaxWidth(width), content);
    PayrollLedger ledger(*_server, 1000000, "monthly");
    testsupport::WayInFixture app(_server->baseUrl());
    // The size is set before the page opens, so the page is built at this width and not rearranged
    // afterwards.
    app.navigator->view()->resize(width, 720);
    app.api.signInAs(*_server, "org_admin");
    EmployeeFinancialProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    QCOMPARE(page->isWide(), wide);
    auto *grid = qobject_cast<QGridLayout *>(page->findChild<QWidget *>(u"metricsGrid"_s)->layout());
    QVERIFY(grid);
    // One row of four when wide, two rows of two when narrow.
    QCOMPARE(grid->rowCount(), wide ? 1 : 2);
    QCOMPARE(grid->columnCount(), wide ? 4 : 2);
}

void TestEmployeeFinancialProfile::blankIdLeavesTheEmployeeButtonsInert()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeFinancialProfilePage *page = _open(app, "  ");
    QVERIFY(page);
    QCOMPARE(textOf(page, u"metricNet"_s), u"0 د.ع"_s);
    QVERIFY(page->findChild<MyText *>(u"movementsEmpty"_s));
    for (const QString &name : {u"monthlyReportButton"_s, u"newPayoutButton"_s, u"showAllMovementsButton"_s}) {
        tap(app.find<QPushButton>(name));
        // Waiting for the network to settle gives a late request time to reach the log before it
        // is checked below.
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
        QCOMPARE(app.navigator->currentPage(), page);
    }
    // Covers the opening as well as the three clicks, since _open cleared the log before pushing
    // the page: a blank id loads without asking the server for anything.
    QVERIFY(_server->recordedRequests().empty());
    tap(app.find<QPushButton>(u"openSalaryLogButton"_s));
    auto *log = qobject_cast<SalarySummaryLogPage *>(app.page());
    QVERIFY(log);
    // The log page still opens, and gets the id exactly as given, two spaces and not trimmed.
    QCOMPARE(log->controller().request().employeeId, u"  "_s);
    QCOMPARE(log->controller().request().initialTab, SalarySummaryTab::salaries);
}

void TestEmployeeFinancialProfile::payoutThatSucceedsReloadsTheProfile()
{
    PayrollLedger ledger(*_server, 1000000, "monthly");
    ledger.bonus(20000, may(2));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeFinancialProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    QCOMPARE(textOf(page, u"metricPaid"_s), u"0 د.ع"_s);
    tap(app.find<QPushButton>(u"newPayoutButton"_s));
    auto *payout = qobject_cast<NewSalaryPayoutPage *>(app.page());
    QVERIFY(payout);
    // Back without paying: nothing reloads.
    QVERIFY(QTest::qWaitFor(
        [&] {
            return app.find<QPushButton>(u"confirmPayoutButton"_s)
                && app.find<QPushButton>(u"confirmPayoutButton"_s)->isEnabled();
        },
        10'000));
    // Cleared only once the payout page is ready, so that its own loading and the profile's first
    // fetch can't be mistaken for a reload after the pop.
    _server->clearRecordedRequests();
    app.navigator->pop();
    QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/finance/payouts"_s));
    QVERIFY(!_server->lastRequest("GET", "/finance/payouts").has_value());
    // Pay May (the month after the one offered): the profile's month.
    tap(app.find<QPushButton>(u"newPayoutButton"_s));
    // Fetched again because the earlier pointer belongs to the page that was popped.
    payout = qobject_cast<NewSalaryPayoutPage *>(app.page());
    QVERIFY(payout);
    QVERIFY(QTest::qWaitFor(
        [&] {
            return app.find<QPushButton>(u"confirmPayoutButton"_s)
                && app.find<QPushButton>(u"confirmPayoutButton"_s)->isEnabled();
        },
        10'000));
    payout->controller().shiftMonth(1);
    // Changing the month means waiting again until confirming is allowed, then flushing, so that
    // the click lands on a button that is up to date and visible.
    QVERIFY(QTest::qWaitFor([&] { return payout->controller().canConfirm(); }, 10'000));
    platform::View::flushPendingRebuilds();
    QTRY_VERIFY(app.find<QPushButton>(u"confirmPayoutButton"_s)->isVisible());
    tap(app.find<QPushButton>(u"confirmPayoutButton"_s));
    QVERIFY(QTest::qWaitFor([&] { return app.navigator->currentPage() == page; }, 10'000));
    // Returning to the page and reloading it are separate steps, so the label is polled, with a
    // flush on each try. The amount is the whole net, 1,000,000 + 20,000 = 1,020,000, which leaves
    // 0 remaining.
    QVERIFY(QTest::qWaitFor(
        [&] {
            platform::View::flushPendingRebuilds();
            return textOf(page, u"metricPaid"_s) == u"1,020,000 د.ع"_s;
        },
        10'000));
    QCOMPARE(textOf(page, u"metricRemaining"_s), u"0 د.ع"_s);
}

void TestEmployeeFinancialProfile::screenshots_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>(
        "texts"); // summary title, log button, the four figures' titles, the payout and report buttons
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic) << u"ar"_s
                            << QStringList {u"ملخص الراتب الشهري"_s, u"عرض السجل"_s, u"المبلغ الصافي"_s, u"المدفوع"_s,
                                   u"المتبقي"_s, u"الراتب الاساسي"_s, u"صرف راتب جديد"_s, u"عرض التقرير الشهري"_s};
    QTest::newRow("Kurdish") << QLocale(QLocale::CentralKurdish) << u"ckb"_s
                             << QStringList {u"کورتەی مووچەی مانگانە"_s, u"پیشاندانی تۆمار"_s, u"بڕی پاک"_s,
                                    u"پارەدراو"_s, u"ماوە"_s, u"مووچەی بنەڕەتی"_s, u"پارەدانی موچەی نوێ"_s,
                                    u"پیشاندانی ڕاپۆرتی مانگانە"_s};
}

void TestEmployeeFinancialProfile::screenshots()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, suffix);
    QFETCH(QStringList, texts);
    PayrollLedger ledger(*_server, 1000000, "monthly");
    const std::string payout = ledger.payout(400000, may(3), may(1, "00:00"));
    ledger.bonus(25000, may(2), payout);
    ledger.deduction(50000, may(6));
    ledger.bonus(15000, may(9));
    ledger.deduction(10000, orgWall(QDate(2026, 4, 20)));
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    QWidget *page = _open(app, ledger.id);
    QVERIFY(page);
    testsupport::saveScreenshot(app.navigator->view(), u"financial_profile_wide_"_s + suffix + u".png"_s);
    // Collected in the same order as the texts column, because the two lists are compared as a
    // whole; a new entry has to go into the same place in both.
    QStringList shown {
        textOf(page, u"summaryTitle"_s), page->findChild<QPushButton *>(u"openSalaryLogButton"_s)->text()};
    for (const QString &metric : {u"metricNet"_s, u"metricPaid"_s, u"metricRemaining"_s, u"metricBase"_s}) {
        for (const MyText *text : page->findChild<QWidget *>(metric + u"Card"_s)->findChildren<MyText *>()) {
            // The label named after the metric holds the amount, which is skipped. Any other text
            // in the card is collected, so adding a second caption to a card would break the
            // comparison.
            if (text->objectName() != metric)
                shown.append(text->text());
        }
    }
    for (const QString &button : {u"newPayoutButton"_s, u"monthlyReportButton"_s})
        shown.append(page->findChild<QPushButton *>(button)->text());
    QCOMPARE(shown, texts);
    app.navigator->view()->resize(700, 1100);
    // Runs the event loop briefly so the narrower layout is applied and painted before the picture
    // is taken.
    QTest::qWait(50);
    testsupport::saveScreenshot(app.navigator->view(), u"financial_profile_narrow_"_s + suffix + u".png"_s);
}

QTEST_MAIN(TestEmployeeFinancialProfile)
#include "tst_employee_financial_profile.moc"
