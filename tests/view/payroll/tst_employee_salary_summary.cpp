#include "controller/attendance/own_employee_state.h"
#include "controller/branch/employee_home_controller.h"
#include "controller/payroll/employee_financial_profile_controller.h"
#include "controller/payroll/employee_salary_summary_controller.h"
#include "controller/payroll/own_employee_record.h"
#include "core/money_format.h"
#include "model/payroll/salary_summary_log_request.h"
#include "model/reports/monthly_financial_report.h"
#include "service_layer/finance_api_service.h"
#include "utils/salary_month_label.h"
#include "view/payroll/employee_financial_profile_page.h"
#include "view/payroll/employee_salary_summary_page.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/salary_summary_log_page.h"
#include "widget/my_text.h"

#include "payroll_ledger.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <functional>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::orgWall;
using testsupport::PayrollLedger;

namespace {

// May 2026 is the organisation's month at the pinned moment (Wednesday 13 May 2026).
std::string may(int day, const char *time = "10:00")
{
    // may(1, "00:00") is the start of May in the organisation's time, which is how the payout rows
    // name the month a payout is for.
    return orgWall(QDate(2026, 5, day), time);
}

// The "(missing)" result also serves as an expected value: tests compare with it to show that a
// figure is not on the page at all.
QString textOf(const QWidget *page, const QString &name)
{
    const auto *text = page ? page->findChild<MyText *>(name) : nullptr;
    return text ? text->text() : u"(missing)"_s;
}

// The message of the failure view shown in place of the figures.
QString failureText(const QWidget *page)
{
    // The message is looked for inside the failure view, so an errorText elsewhere on the page
    // would not be taken for it.
    const auto *failure = page ? page->findChild<QWidget *>(u"summaryLoadFailure"_s) : nullptr;
    const auto *text = failure ? failure->findChild<QLabel *>(u"errorText"_s) : nullptr;
    return text ? text->text() : u"(missing)"_s;
}

void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Puts the row's records into the ledger; the ids of the movements expected on screen, in order, into newest.
using Arrange = std::function<void(PayrollLedger &ledger, QStringList &newest)>;

} // namespace

// Lets a std::function travel through a test data column. The macro specialises a Qt template, so
// it has to stand outside any namespace and before the first use of the type as a column.
Q_DECLARE_METATYPE(Arrange)

// The employee's own salary summary against the stand-in: the month's figures by the one month rule, the month
// arrows that fetch nothing, the own record and the failures.
class TestEmployeeSalarySummary final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void monthFigures_data();
    void monthFigures();
    void monthStepsFetchNothing();
    void monthLabelOutOfRange();
    void ownRecord_data();
    void ownRecord();
    void managerWithoutOwnRecordSeesTheError();
    void failingDeductionsListShowsTheFailureView();
    void linksOpenTheSalaryLogOnTheirTabs();
    void sameFiguresAsTheFinancialProfile();
    void screenshots_data();
    void screenshots();

private:
    EmployeeSalarySummaryPage *_open(testsupport::WayInFixture &app);

    // The demo data as seeded, never changed by a test.
    std::unique_ptr<testsupport::DevServerFixture> _demo;
};

void TestEmployeeSalarySummary::initTestCase()
{
    // The month-step test counts recorded requests and the own-record test looks for one to
    // /employees, so recording is switched on.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    _demo = std::make_unique<testsupport::DevServerFixture>(true);
}

void TestEmployeeSalarySummary::cleanup()
{
    // Pending deleteLater calls are carried out before the next test starts, so old pages do not
    // linger into it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _server->clearRecordedRequests();
}

// Waits for the loading to end, whether it succeeded or failed. A returned page may therefore be
// showing the failure view; null means another page or ten seconds without an end.
EmployeeSalarySummaryPage *TestEmployeeSalarySummary::_open(testsupport::WayInFixture &app)
{
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->push(u"/employee/salary-summary"_s);
    auto *page = qobject_cast<EmployeeSalarySummaryPage *>(app.page());
    if (!page || !QTest::qWaitFor([page] { return !page->controller().state.peek().loading; }, 10'000))
        return nullptr;
    platform::View::flushPendingRebuilds();
    return page;
}

// In each row net = base + bonuses - deductions, and remaining = net - paid. monthShift counts
// from May 2026, so -3 is February. cards is the number of movements listed for that month.
void TestEmployeeSalarySummary::monthFigures_data()
{
    QTest::addColumn<double>("salary");
    QTest::addColumn<QString>("salaryType");
    QTest::addColumn<Arrange>("arrange");
    QTest::addColumn<int>("monthShift");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("deductions");
    QTest::addColumn<QString>("bonuses");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<int>("cards");
    // The bonus carries the payout's id and so is settled, yet it still adds to the net: 1,000,000
    // + 50,000 = 1,050,000. The payout covers it all, which leaves 0.
    QTest::newRow("a settled bonus counts") << 1e6 << u"monthly"_s << Arrange([](PayrollLedger &ledger, QStringList &) {
        ledger.bonus(50000, may(2), ledger.payout(1050000, may(3), may(1, "00:00")));
    }) << 0 << u"1,000,000 د.ع"_s << u"0 د.ع"_s
                                            << u"+ 50,000 د.ع"_s << u"1,050,000 د.ع"_s << u"1,050,000 د.ع"_s
                                            << u"0 د.ع"_s << 1;
    // The payout is made on 3 March but names 1 February as its month, and the month it names
    // decides: in February 600,000 is paid and 400,000 remains.
    QTest::newRow("February's payout made in March counts in February")
        << 1e6 << u"monthly"_s << Arrange([](PayrollLedger &ledger, QStringList &) {
               ledger.payout(600000, orgWall(QDate(2026, 3, 3)), orgWall(QDate(2026, 2, 1), "00:00"));
           })
        << -3 << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"1,000,000 د.ع"_s << u"600,000 د.ع"_s
        << u"400,000 د.ع"_s << 0;
    // The time is given in UTC and not through orgWall. The organisation's clock already shows 1
    // May at that moment, so the 20,000 come off May: 980,000.
    QTest::newRow("a deduction at 22:30 UTC on April's last day is May's")
        << 1e6 << u"monthly"_s
        << Arrange([](PayrollLedger &ledger, QStringList &) { ledger.deduction(20000, "2026-04-30T22:30:00.000Z"); })
        << 0 << u"1,000,000 د.ع"_s << u"- 20,000 د.ع"_s << u"0 د.ع"_s << u"980,000 د.ع"_s << u"0 د.ع"_s
        << u"980,000 د.ع"_s << 1;
    // The base of a daily wage is days times wage: 18 × 25,000 = 450,000. April's 10 days are
    // there to show that another month's days stay out.
    QTest::newRow("a daily wage of 25,000 with 18 complete days in March")
        << 25000.0 << u"daily"_s << Arrange([](PayrollLedger &ledger, QStringList &) {
               ledger.completeDays(2026, 3, 18);
               ledger.completeDays(2026, 4, 10);
           })
        << -2 << u"450,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"450,000 د.ع"_s << u"0 د.ع"_s << u"450,000 د.ع"_s
        << 0;
    // The last argument marks the payout as cancelled. Its 300,000 are missing from the paid
    // figure, so the whole 1,000,000 remains.
    QTest::newRow("a cancelled payout never counts")
        << 1e6 << u"monthly"_s
        << Arrange([](PayrollLedger &ledger, QStringList &) { ledger.payout(300000, may(4), may(1, "00:00"), true); })
        << 0 << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"1,000,000 د.ع"_s
        << 0;
    // A figure above zero carries its sign, "+" for bonuses and "-" for deductions, but a zero
    // stands without one. The net is 1,000,000 - 15,000 = 985,000.
    QTest::newRow("deductions only: the bonuses read 0 without a sign")
        << 1e6 << u"monthly"_s << Arrange([](PayrollLedger &ledger, QStringList &) { ledger.deduction(15000, may(5)); })
        << 0 << u"1,000,000 د.ع"_s << u"- 15,000 د.ع"_s << u"0 د.ع"_s << u"985,000 د.ع"_s << u"0 د.ع"_s
        << u"985,000 د.ع"_s << 1;
    // 100,000 - 150,000 = -50,000. Neither the net nor the remaining sum is cut off at 0, and with
    // nothing paid the two are equal.
    QTest::newRow("a negative net and remaining keep their minus")
        << 100000.0 << u"monthly"_s
        << Arrange([](PayrollLedger &ledger, QStringList &) { ledger.deduction(150000, may(5)); }) << 0
        << u"100,000 د.ع"_s << u"- 150,000 د.ع"_s << u"0 د.ع"_s << u"- 50,000 د.ع"_s << u"0 د.ع"_s << u"- 50,000 د.ع"_s
        << 1;
    // 1 to 8 May: a bonus at 09:00 and a deduction at 11:00 each day; April's do not show.
    QTest::newRow("the 12 newest movements")
        << 1e6 << u"monthly"_s << Arrange([](PayrollLedger &ledger, QStringList &newest) {
               // The figures cover all 16 movements although 12 are listed: bonuses 4 × 4,000 + 4
               // × 5,000 = 36,000, deductions 4 × 3,000 + 4 × 4,000 = 28,000, net 1,008,000.
               for (int day = 1; day <= 8; ++day) {
                   const std::string bonus = ledger.bonus(day <= 4 ? 4000 : 5000, may(day, "09:00"));
                   const std::string deduction = ledger.deduction(day <= 4 ? 3000 : 4000, may(day, "11:00"));
                   // Days 3 to 8 with two movements each make the 12 that are listed. Prepending
                   // the bonus first and the deduction second puts the 11:00 deduction before the
                   // 09:00 bonus, so the list starts with 8 May's deduction.
                   if (day > 2) {
                       newest.prepend(QString::fromStdString(bonus));
                       newest.prepend(QString::fromStdString(deduction));
                   }
               }
               // Were this April bonus counted, the bonuses would read 37,000 instead of 36,000.
               ledger.bonus(1000, orgWall(QDate(2026, 4, 30)));
           })
        << 0 << u"1,000,000 د.ع"_s << u"- 28,000 د.ع"_s << u"+ 36,000 د.ع"_s << u"1,008,000 د.ع"_s << u"0 د.ع"_s
        << u"1,008,000 د.ع"_s << 12;
}

void TestEmployeeSalarySummary::monthFigures()
{
    QFETCH(double, salary);
    QFETCH(QString, salaryType);
    QFETCH(Arrange, arrange);
    QFETCH(int, monthShift);
    QFETCH(int, cards);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    PayrollLedger ledger(
        *_server, testsupport::signedInEmployeeId().toStdString(), salary, salaryType.toStdString().c_str());
    QStringList newest;
    // Runs before the page opens, because the page loads its data once on opening and the month
    // arrows below do not load again.
    arrange(ledger, newest);
    EmployeeSalarySummaryPage *page = _open(app);
    QVERIFY(page);
    // Checked ahead of the figures, so that a failed load is reported with its own message and not
    // as a row of missing texts.
    QVERIFY2(!page->controller().state.peek().error, qPrintable(page->controller().state.peek().error.value_or(u""_s)));
    // One tap for each month of the shift: -3 taps the back arrow three times, and 0 stays in May.
    for (int step = 0; step < std::abs(monthShift); ++step)
        tap(app.find<QToolButton>(monthShift < 0 ? u"previousMonthButton"_s : u"nextMonthButton"_s));
    QWidget *shown = app.page();
    // QTEST compares with the column named in its second argument, which is why these columns are
    // not fetched above.
    QTEST(textOf(shown, u"summaryBase"_s), "base");
    QTEST(textOf(shown, u"summaryDeductions"_s), "deductions");
    QTEST(textOf(shown, u"summaryBonuses"_s), "bonuses");
    QTEST(textOf(shown, u"summaryNet"_s), "net");
    QTEST(textOf(shown, u"summaryPaid"_s), "paid");
    QTEST(textOf(shown, u"summaryRemaining"_s), "remaining");
    const QList<FinanceMovementCard *> listed = shown->findChildren<FinanceMovementCard *>();
    QCOMPARE(listed.size(), qsizetype(cards));
    // Only the row with the 12 newest movements fills this list, so the others check the number of
    // cards but not their order.
    if (!newest.isEmpty()) {
        QStringList ids;
        for (const FinanceMovementCard *card : listed)
            ids.append(card->movement().id);
        QCOMPARE(ids, newest);
    }
    // The expected line holds the numbers of the one daily row in the data. Another daily row with
    // other days or another wage would need its own text here.
    if (salaryType == u"daily")
        QCOMPARE(textOf(shown, u"summaryDailyLine"_s), u"18 يوم × 25,000 د.ع"_s);
    if (cards == 0)
        QVERIFY(shown->findChild<MyText *>(u"movementsEmpty"_s));
}

void TestEmployeeSalarySummary::monthStepsFetchNothing()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    PayrollLedger ledger(*_server, testsupport::signedInEmployeeId().toStdString(), 25000, "daily");
    ledger.completeDays(2026, 3, 18);
    ledger.completeDays(2026, 4, 10);
    EmployeeSalarySummaryPage *page = _open(app);
    QVERIFY(page);
    QCOMPARE(textOf(app.page(), u"monthLabel"_s), u"مايو 2026"_s);
    QCOMPARE(textOf(app.page(), u"summaryTitle"_s), u"ملخص أجر الشهر (يوميات)"_s);
    // The record is emptied after the opening, so any request found below was caused by the
    // arrows.
    _server->clearRecordedRequests();
    tap(app.find<QToolButton>(u"previousMonthButton"_s));
    tap(app.find<QToolButton>(u"previousMonthButton"_s));
    // Two steps back from May is March: 18 × 25,000 = 450,000. One step forward then gives April
    // with 10 × 25,000 = 250,000.
    QCOMPARE(textOf(app.page(), u"summaryBase"_s), u"450,000 د.ع"_s);
    tap(app.find<QToolButton>(u"nextMonthButton"_s));
    QCOMPARE(textOf(app.page(), u"monthLabel"_s), u"أبريل 2026"_s);
    QCOMPARE(textOf(app.page(), u"summaryBase"_s), u"250,000 د.ع"_s);
    QCOMPARE(textOf(app.page(), u"summaryDailyLine"_s), u"10 يوم × 25,000 د.ع"_s);
    // Waits for anything still under way, so that a request sent late is counted too.
    QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
    QCOMPARE(_server->recordedRequests().size(), std::size_t {0});
    // Across the year: twelve steps back from April is April of the year before.
    for (int step = 0; step < 12; ++step)
        page->controller().shiftMonth(-1);
    // The extra parentheses keep the commas inside the braces from being read as separators
    // between the macro's arguments.
    QCOMPARE(page->controller().monthStart.peek(), (CivilDate {2025, 4, 1}));
    // A step of several months crosses the year as well: April 2025 plus 9 is January 2026.
    page->controller().shiftMonth(9);
    QCOMPARE(page->controller().monthStart.peek(), (CivilDate {2026, 1, 1}));
}

void TestEmployeeSalarySummary::monthLabelOutOfRange()
{
    // 0 and 13 lie just outside the months 1 to 12 on either side. Such a number comes back as
    // plain digits.
    QCOMPARE(salaryMonthLabel(0), u"0"_s);
    QCOMPARE(salaryMonthLabel(13), u"13"_s);
}

// The expected column names the source the id should come from, and the test turns that into the
// id itself. The rows follow the order of precedence: profile, employee home, list, and none for a
// manager.
void TestEmployeeSalarySummary::ownRecord_data()
{
    QTest::addColumn<bool>("profileId");
    QTest::addColumn<bool>("homeId");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the profile's id comes first") << true << true << u"employee"_s << u"profile"_s;
    QTest::newRow("only the employee home's id") << false << true << u"employee"_s << u"home"_s;
    // The role has spaces around it, a prefix and a capital letter, and must still be recognised
    // as employee.
    QTest::newRow("the role employee with neither: the own row of /employees")
        << false << false << u" UserRole.Employee "_s << u"list"_s;
    QTest::newRow("a manager without an own record") << false << false << u"org_admin"_s << u"none"_s;
}

void TestEmployeeSalarySummary::ownRecord()
{
    QFETCH(bool, profileId);
    QFETCH(bool, homeId);
    QFETCH(QString, role);
    QFETCH(QString, expected);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    // The id the server knows for the signed-in employee, expected when the lookup has to fall
    // back to /employees.
    const QString listed = testsupport::signedInEmployeeId();
    MeProfile profile;
    profile.role = role;
    // The id is put in with spaces around it and expected without them below.
    if (profileId)
        profile.employeeId = u" profile-id "_s;
    // In the first row both this id and the profile's are present, and the profile's has to win.
    if (homeId) {
        platform::ControllerRegistry::instance().put(
            std::make_unique<EmployeeHomeController>(), platform::ControllerRegistry::Lifetime::Permanent);
        OwnEmployeeState::instance().employeeId = u"home-id"_s;
    }
    // Drops what signing in may have recorded, so a request to /employees found below comes from
    // the lookup.
    _server->clearRecordedRequests();
    const std::optional<QString> found = testsupport::awaitTask(findOwnEmployeeId(profile));
    if (expected == u"none") {
        QVERIFY(!found);
        // A manager without an own record gets no id, and the list is not even asked for.
        QVERIFY(!_server->lastRequest("GET", "/employees"));
        return;
    }
    QVERIFY(found);
    QCOMPARE(*found, expected == u"profile" ? u"profile-id"_s : expected == u"home" ? u"home-id"_s : listed);
    // Holds in both directions: the list is fetched when it is the source, and left alone when the
    // profile or the home already supplied the id.
    QCOMPARE(_server->lastRequest("GET", "/employees").has_value(), expected == u"list");
}

void TestEmployeeSalarySummary::managerWithoutOwnRecordSeesTheError()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // The loading ends with an error here, so _open still returns the page, now showing the
    // failure view.
    EmployeeSalarySummaryPage *page = _open(app);
    QVERIFY(page);
    QCOMPARE(failureText(app.page()), u"هذه الصفحة مخصّصة لحساب الموظف."_s);
    // No figures that would read as real zeros, and no links to a log without an employee.
    QCOMPARE(textOf(app.page(), u"summaryBase"_s), u"(missing)"_s);
    QVERIFY(!app.find<QPushButton>(u"openSalaryLogButton"_s));
    QVERIFY(!app.find<QPushButton>(u"showAllMovementsButton"_s));
}

void TestEmployeeSalarySummary::failingDeductionsListShowsTheFailureView()
{
    // This test has a server of its own because a route is taken out of it. The deductions request
    // fails while the other requests are still served.
    testsupport::DevServerFixture refusing(true, [](devserver::ServerOptions &options) {
        options.omittedRoutes = {"GET /finance/deductions"};
        options.recordRequests = true;
    });
    testsupport::WayInFixture app(refusing.baseUrl());
    app.api.signInAs(refusing, "employee");
    EmployeeSalarySummaryPage *page = _open(app);
    QVERIFY(page);
    const QString message = failureText(app.page());
    // The wording of the message is left open. It has to be there, must not be empty and must not
    // start with "Exception".
    QVERIFY2(!message.isEmpty() && message != u"(missing)"_s, qPrintable(message));
    QVERIFY(!message.startsWith(u"Exception"_s));
    // The bonuses could be loaded, but one failed list takes all figures off the page, so no sum
    // appears that lacks its deductions.
    QCOMPARE(textOf(app.page(), u"summaryBonuses"_s), u"(missing)"_s);
    // Emptied before the tap, so the /auth/me found afterwards comes from the retry. It shows that
    // the retry begins again with the profile.
    refusing.clearRecordedRequests();
    tap(app.page()->findChild<QWidget *>(u"summaryLoadFailure"_s)->findChild<QPushButton *>(u"retryButton"_s));
    QVERIFY(QTest::qWaitFor([&refusing] { return refusing.lastRequest("GET", "/auth/me").has_value(); }, 5000));
}

void TestEmployeeSalarySummary::linksOpenTheSalaryLogOnTheirTabs()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    EmployeeSalarySummaryPage *page = _open(app);
    QVERIFY(page);
    const EmployeeSalarySummaryState &s = page->controller().state.peek();
    // Without this check, two empty ids would also pass the comparison with the log's request
    // below.
    QVERIFY(!s.employeeId.isEmpty());
    tap(app.find<QPushButton>(u"showAllMovementsButton"_s));
    auto *log = qobject_cast<SalarySummaryLogPage *>(app.page());
    QVERIFY(log);
    QCOMPARE(log->controller().request().employeeId, s.employeeId);
    QCOMPARE(log->controller().request().name, s.displayName);
    QCOMPARE(log->controller().request().role, s.jobTitle);
    // The link next to the movements opens the log on its deductions; the salary log button
    // further down opens it on the salaries.
    QCOMPARE(log->controller().request().initialTab, SalarySummaryTab::deductions);
    QVERIFY(!log->controller().request().profileImageUrl);
    app.navigator->pop();
    // app.find searches the current page, so the summary has to be back on top before its second
    // button can be looked up.
    QVERIFY(QTest::qWaitFor([&app] { return qobject_cast<EmployeeSalarySummaryPage *>(app.page()); }, 5000));
    tap(app.find<QPushButton>(u"openSalaryLogButton"_s));
    log = qobject_cast<SalarySummaryLogPage *>(app.page());
    QVERIFY(log);
    QCOMPARE(log->controller().request().initialTab, SalarySummaryTab::salaries);
}

// The demo employee's current month on the own summary and on the manager's financial profile.
void TestEmployeeSalarySummary::sameFiguresAsTheFinancialProfile()
{
    QStringList own;
    QString id;
    {
        // This block ends the employee's session before the manager's begins. The texts and the id
        // are copied out, since the page goes with it.
        testsupport::WayInFixture app(_demo->baseUrl());
        app.api.signInAs(*_demo, "employee");
        QVERIFY(_open(app));
        id = qobject_cast<EmployeeSalarySummaryPage *>(app.page())->controller().state.peek().employeeId;
        for (const QString &name : {u"summaryBase"_s, u"summaryNet"_s, u"summaryPaid"_s, u"summaryRemaining"_s})
            own.append(textOf(app.page(), name));
    }
    // Makes sure the employee has a base salary, so that the comparison below is not just between
    // zeros.
    QVERIFY(own.constFirst() != u"0 د.ع"_s);
    testsupport::WayInFixture app(_demo->baseUrl());
    app.api.signInAs(*_demo, "org_admin");
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->push(u"/branch/employee-financial-profile"_s,
        QVariantMap {{u"employee_id"_s, id}, {u"name"_s, u"—"_s}, {u"role"_s, u"—"_s}});
    auto *profile = qobject_cast<EmployeeFinancialProfilePage *>(app.page());
    QVERIFY(profile);
    QVERIFY(QTest::qWaitFor([profile] { return !profile->controller().state.peek().loading; }, 10'000));
    QStringList manager;
    // The names follow the order used for the employee above, base, net, paid and remaining,
    // because the two lists are compared position by position.
    for (const QString &name : {u"metricBase"_s, u"metricNet"_s, u"metricPaid"_s, u"metricRemaining"_s})
        manager.append(textOf(app.page(), name));
    QCOMPARE(own, manager);
    // The monthly report's row of the same person and month.
    const MonthlyFinancialReport report
        = testsupport::awaitTask(FinanceApiService().fetchMonthlyFinancialReport(std::nullopt, 5, 2026));
    const auto row = std::find_if(report.rows.cbegin(), report.rows.cend(),
        [&id](const EmployeeMonthlyReportRow &r) { return r.employeeId == id; });
    // Checked before the row is read, because a search without a match returns the end iterator.
    QVERIFY(row != report.rows.cend());
    // The indexes point into the order above: 0 is the base, 2 the paid and 3 the remaining sum,
    // formatted so that a negative one keeps its minus. The net at index 1 is not compared with
    // the report.
    QCOMPARE(formatMoney(row->baseSalary), own.at(0));
    QCOMPARE(formatMoney(row->paidInMonth), own.at(2));
    QCOMPARE(formatMoneyKeepingMinus(row->netRemaining), own.at(3));
}

void TestEmployeeSalarySummary::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scenario");
    // What the page reads, by the name of the widget that shows it.
    QTest::addColumn<QVariantMap>("texts");
    // Texts that the monthly and the daily scenario share. Each copies this map and adds its own;
    // the error scenario has its own map, since a page without figures has no link to the log.
    const QVariantMap arabic {{u"appBarTitle"_s, u"ملخص الراتب"_s}, {u"openSalaryLogButton"_s, u"عرض السجل"_s}};
    const QVariantMap kurdish {{u"appBarTitle"_s, u"کورتەی مووچە"_s}, {u"openSalaryLogButton"_s, u"پیشاندانی تۆمار"_s}};
    QVariantMap arabicMonthly = arabic;
    arabicMonthly.insert({{u"summaryTitle"_s, u"ملخص الراتب الشهري"_s}, {u"showAllMovementsButton"_s, u"عرض الكل"_s}});
    QVariantMap kurdishMonthly = kurdish;
    kurdishMonthly.insert(
        {{u"summaryTitle"_s, u"کورتەی مووچەی مانگانە"_s}, {u"showAllMovementsButton"_s, u"پیشاندانی هەموو"_s}});
    QVariantMap arabicDaily = arabic;
    arabicDaily.insert(u"summaryTitle"_s, u"ملخص أجر الشهر (يوميات)"_s);
    QVariantMap kurdishDaily = kurdish;
    kurdishDaily.insert(u"summaryTitle"_s, u"کورتەی مووچەی مانگ (ڕۆژانە)"_s);
    QVariantMap arabicError = {{u"appBarTitle"_s, u"ملخص الراتب"_s}, {u"retryButton"_s, u"إعادة المحاولة"_s}};
    QVariantMap kurdishError = {{u"appBarTitle"_s, u"کورتەی مووچە"_s}, {u"retryButton"_s, u"دووبارە هەوڵبدەرەوە"_s}};
    QTest::newRow("ar monthly") << u"ar"_s << u"monthly"_s << arabicMonthly;
    QTest::newRow("ar daily") << u"ar"_s << u"daily"_s << arabicDaily;
    QTest::newRow("ar error") << u"ar"_s << u"error"_s << arabicError;
    QTest::newRow("ckb monthly") << u"ckb"_s << u"monthly"_s << kurdishMonthly;
    QTest::newRow("ckb daily") << u"ckb"_s << u"daily"_s << kurdishDaily;
    QTest::newRow("ckb error") << u"ckb"_s << u"error"_s << kurdishError;
}

void TestEmployeeSalarySummary::screenshots()
{
    QFETCH(QString, language);
    QFETCH(QString, scenario);
    QFETCH(QVariantMap, texts);
    testsupport::DevServerFixture &server = scenario == u"monthly" ? *_demo : *_server;
    testsupport::WayInFixture app(server.baseUrl(),
        language == u"ckb" ? QLocale(QLocale::CentralKurdish, QLocale::Iraq) : QLocale(QLocale::Arabic));
    app.navigator->view()->resize(700, 1100);
    // The organisation admin has no own employee record, which is how the error scenario reaches
    // the failure view.
    app.api.signInAs(server, scenario == u"error" ? "org_admin" : "employee");
    // Filled in the daily scenario alone. It is declared out here so that the ledger outlives the
    // opening of the page and the checks.
    std::optional<PayrollLedger> ledger;
    if (scenario == u"daily") {
        ledger.emplace(server, testsupport::signedInEmployeeId().toStdString(), 25000, "daily");
        ledger->completeDays(2026, 5, 9);
        ledger->bonus(15000, may(6), {}, "عمل إضافي مسائي");
        ledger->deduction(5000, may(7), {}, "تأخير صباحي");
    }
    QVERIFY(_open(app));
    // Saved before the texts are checked, so the picture is there to look at when a check fails.
    testsupport::saveScreenshot(app.navigator->view(), u"employee_salary_summary_%1_%2.png"_s.arg(scenario, language));
    for (auto text = texts.cbegin(); text != texts.cend(); ++text) {
        QWidget *shown = app.page()->findChild<QWidget *>(text.key());
        QVERIFY2(shown, qPrintable(text.key()));
        // The named widgets are either buttons or text lines. Anything else gives an empty string,
        // which matches none of the expected texts.
        const auto *button = qobject_cast<QAbstractButton *>(shown);
        const auto *line = qobject_cast<MyText *>(shown);
        QCOMPARE(button ? button->text() : line ? line->text() : QString(), text.value().toString());
    }
}

QTEST_MAIN(TestEmployeeSalarySummary)
#include "tst_employee_salary_summary.moc"
