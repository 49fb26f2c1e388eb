/*
 * Takes the development server away from pages of the branch and payroll area and checks what they
 * show until it is back. Each row builds a server and an app on it, signs in and collects the ids
 * it needs while requests still succeed. The outage then falls either before the page is opened,
 * so that there is nothing to show yet, or after its first load, so that there is data to keep.
 * Recovery goes through the page's own retry once the server is up again. Controllers live in a
 * process-wide registry, so cleanup() empties it between rows.
 */
#include "controller/branches/add_branch_admin_controller.h"
#include "controller/branches/branch_admins_controller.h"
#include "controller/employees/employee_account_permissions_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "routes.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "view/payroll/salary_summary_log_page.h"
#include "widget/my_text.h"

#include "platform/controller_registry.h"

#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/outage_steps.h"
#include "support/shown_widgets.h"
#include "support/way_in_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::showsWidget;

namespace {

// Picks the route, its argument and the controller whose save is called in the form test; both
// kinds share the rest of that test.
enum class Form { accountPermissions, branchAdminEdit };

// Requests that would change stored data: anything but a read.
int writesOf(const testsupport::DevServerFixture &server)
{
    // Covers everything recorded since the log was last cleared, set-up traffic included, so a
    // caller clears the log just before the step it wants to measure.
    int writes = 0;
    for (const devserver::RecordedRequest &request : server.recordedRequests())
        writes += request.method != "GET" ? 1 : 0;
    return writes;
}

// Handed to the server fixture as its options hook. The form test needs it because writesOf()
// reads the recorded log.
void recordRequests(devserver::ServerOptions &options)
{
    options.recordRequests = true;
}

// The texts inside the named widgets that show, in order.
QStringList textsIn(const QWidget *page, const QString &holderName)
{
    // An empty result means that no holder of that name shows a text, whether it does not exist,
    // is hidden or holds hidden texts. The tests use that as "no data on screen".
    QStringList texts;
    for (const QWidget *holder : page->findChildren<QWidget *>(holderName)) {
        // isVisibleTo() asks whether the widget would show if the page did, so the answer does not
        // depend on the window being on screen.
        if (!holder->isVisibleTo(page))
            continue;
        // findChildren() leaves out the object it is called on, so a holder that is itself a text
        // has to be added separately, ahead of the texts inside it.
        if (const auto *own = qobject_cast<const MyText *>(holder))
            texts.append(own->text());
        for (const MyText *text : holder->findChildren<MyText *>()) {
            if (text->isVisibleTo(page))
                texts.append(text->text());
        }
    }
    return texts;
}

// An employee of the manager's list with a deduction, so that both tabs of the salary log have something to show.
QString employeeWithADeduction(testsupport::WayInFixture &app, const testsupport::DevServerFixture &server)
{
    // Signing in comes first because the two requests below run as that user. All three need a
    // running server, and first() needs at least one employee in the list.
    app.api.signInAs(server, "org_admin");
    const QString employeeId = awaitTask(EmployeesApiService().fetchEmployees()).items.first().id;
    awaitTask(FinanceApiService().createDeduction(employeeId, u"تأخير"_s, 100));
    return employeeId;
}

// Does not wait for the tab's data: the page comes back as soon as it is opened, and callers poll
// it for figures or for the failure view.
QWidget *openSalaryLog(testsupport::WayInFixture &app, const QString &employeeId, SalarySummaryTab tab)
{
    (void)SalarySummaryLogPage::open(*app.navigator, {employeeId, u"موظف"_s, u"محاسب"_s, tab, std::nullopt});
    return app.page();
}

} // namespace

// Qt Test calls the _data slot before the slot of the same name, then runs the test once per row
// with cleanup() after each.
class TestBranchPagesOutage final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void aFormOpenedDuringAnOutageOffersNoSaveUntilItLoads_data();
    void aFormOpenedDuringAnOutageOffersNoSaveUntilItLoads();
    void theSalaryLogKeepsItsDataThroughAnOutage_data();
    void theSalaryLogKeepsItsDataThroughAnOutage();
    void aSalaryLogOpenedDuringAnOutageRecoversThroughItsRetry_data();
    void aSalaryLogOpenedDuringAnOutageRecoversThroughItsRetry();
};

// Runs after the row's local app and server are gone. The timeout and the registry are
// process-wide, so without this a row could find the controllers of the one before it. Deferred
// deletions are delivered last, which also takes in objects released by clearing the registry.
void TestBranchPagesOutage::cleanup()
{
    ApiConfig::setRequestTimeoutForTesting({});
    platform::ControllerRegistry::instance().clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The failure text is compared in full, so each row names the language the app starts in and the
// exact sentence expected in it.
void TestBranchPagesOutage::aFormOpenedDuringAnOutageOffersNoSaveUntilItLoads_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<QString>("failureName");
    QTest::addColumn<QString>("saveName");
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QString>("unreachable");
    const QString arabic = u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s;
    QTest::newRow("account permissions opened during the outage")
        << Form::accountPermissions << u"permissionsLoadFailure"_s << u"permissionsSave"_s << false << arabic;
    QTest::newRow("account permissions opened during the outage, Kurdish")
        << Form::accountPermissions << u"permissionsLoadFailure"_s << u"permissionsSave"_s << true
        << u"ناتوانرێت بگەیت بە سێرڤەر. پەیوەندییەکەت بپشکنە"_s;
    QTest::newRow("branch administrator edited during the outage")
        << Form::branchAdminEdit << u"branchAdminFormLoadFailure"_s << u"branchAdminSave"_s << false << arabic;
}

// A form whose stored values did not load shows the failure view, not a form of defaults: no save button, and a save
// asked for anyway sends nothing; its retry brings the form once the server is back.
void TestBranchPagesOutage::aFormOpenedDuringAnOutageOffersNoSaveUntilItLoads()
{
    QFETCH(Form, form);
    QFETCH(QString, failureName);
    QFETCH(QString, saveName);
    QFETCH(bool, kurdish);
    QFETCH(QString, unreachable);
    testsupport::DevServerFixture server(true, recordRequests);
    testsupport::WayInFixture app(server.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    app.api.signInAs(server, "org_admin");
    QString route;
    QVariant argument;
    if (form == Form::accountPermissions) {
        route = routes::branchEmployeeAccountPermissions;
        // The id has to be fetched now, as the form is pushed after the server has stopped.
        const QString employeeId = awaitTask(EmployeesApiService().fetchEmployees()).items.first().id;
        argument = QVariantMap {{u"employee_id"_s, employeeId}};
    } else {
        route = routes::branchBranchAdminsAddEdit;
        (void)app.navigator->push(routes::branchBranchAdmins);
        // The edit form takes an administrator out of the loaded list, so the list page is opened
        // first to bring its controller into the registry. Both conditions are needed: not loading
        // alone could also be true before the load has begun.
        auto *list = platform::ControllerRegistry::instance().find<BranchAdminsController>();
        QVERIFY(QTest::qWaitFor([&] { return !list->isLoading.peek() && !list->admins.peek().isEmpty(); }, 10'000));
        argument = QVariantMap {{u"admin"_s, QVariant::fromValue(list->admins.peek().first())}};
    }
    // Connections kept open from the set-up are dropped before the stop, so the form's requests
    // have to connect anew and meet the outage.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    (void)app.navigator->push(route, argument);
    QWidget *page = app.page();
    QVERIFY(page);
    // The comma expression calls app.page() on every poll and drops its result; showsWidget()
    // alone decides, on the page pointer taken above.
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, failureName)), 10'000);
    auto *failure = page->findChild<QWidget *>(failureName);
    QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), unreachable);
    QVERIFY(!showsWidget(page, saveName));

    // The server is back before the save is tried. Against a stopped server the count of writes
    // would be 0 whatever the form did. Clearing the log removes the requests of the set-up.
    server.restart();
    server.clearRecordedRequests();
    auto &registry = platform::ControllerRegistry::instance();
    // With no save button to click, the controllers are called directly. awaitTask() lets the save
    // finish before the writes are counted.
    if (form == Form::accountPermissions)
        awaitTask(registry.find<EmployeeAccountPermissionsController>()->save());
    else
        awaitTask(registry.find<AddBranchAdminController>()->submit());
    QCOMPARE(writesOf(server), 0);

    failure->findChild<QPushButton *>(u"retryButton"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, saveName)), 10'000);
    QVERIFY(!showsWidget(page, failureName));
}

void TestBranchPagesOutage::theSalaryLogKeepsItsDataThroughAnOutage_data()
{
    QTest::addColumn<SalarySummaryTab>("tab");
    // The widget whose texts stand for the tab's data.
    QTest::addColumn<QString>("dataName");
    QTest::addColumn<QString>("failureName");
    QTest::newRow("salaries keep their summary through a refresh")
        << SalarySummaryTab::salaries << u"salarySummaryCard"_s << u"financeLoadFailure"_s;
    QTest::newRow("deductions keep their rows through a refresh")
        << SalarySummaryTab::deductions << u"movementsTotal"_s << u"movementsLoadFailure"_s;
}

// A refresh that reaches nothing keeps the tab's figures or rows, marked as not current, instead of dashes or the
// raw failure; the mark's retry renews them once the server is back.
void TestBranchPagesOutage::theSalaryLogKeepsItsDataThroughAnOutage()
{
    // The snapshot is taken after the first load has ended, not at the first text that appears, so
    // a half-filled tab cannot become the reference. The stored data do not change in between, so
    // the same texts are expected both during the outage and after the retry.
    QFETCH(SalarySummaryTab, tab);
    QFETCH(QString, dataName);
    QFETCH(QString, failureName);
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    const QString employeeId = employeeWithADeduction(app, server);
    QWidget *page = openSalaryLog(app, employeeId, tab);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !textsIn(page, dataName).isEmpty()), 10'000);
    QVERIFY(testsupport::waitForFirstLoadToEnd(page));
    const QStringList shown = textsIn(page, dataName);

    QVERIFY(testsupport::refreshWithTheStandInStopped(server, page));
    QVERIFY(!showsWidget(page, failureName));
    QCOMPARE(textsIn(page, dataName), shown);
    QVERIFY(testsupport::retryOnceTheStandInIsBack(server, page));
    QTRY_COMPARE_WITH_TIMEOUT((void(app.page()), textsIn(page, dataName)), shown, 10'000);
}

void TestBranchPagesOutage::aSalaryLogOpenedDuringAnOutageRecoversThroughItsRetry_data()
{
    QTest::addColumn<SalarySummaryTab>("tab");
    QTest::addColumn<QString>("dataName");
    QTest::addColumn<QString>("failureName");
    QTest::newRow("salaries opened during the outage")
        << SalarySummaryTab::salaries << u"salarySummaryCard"_s << u"financeLoadFailure"_s;
    QTest::newRow("deductions opened during the outage")
        << SalarySummaryTab::deductions << u"movementsTotal"_s << u"movementsLoadFailure"_s;
}

// Nothing shown yet: the failure view with its retry in place of a summary of dashes or an error line; the retry
// loads the tab once the server is back.
void TestBranchPagesOutage::aSalaryLogOpenedDuringAnOutageRecoversThroughItsRetry()
{
    QFETCH(SalarySummaryTab, tab);
    QFETCH(QString, dataName);
    QFETCH(QString, failureName);
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    const QString employeeId = employeeWithADeduction(app, server);
    // The employee and the deduction are stored before this point and the page is opened after it,
    // so the tab has no earlier answer to fall back on.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    QWidget *page = openSalaryLog(app, employeeId, tab);
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, failureName)), 10'000);
    auto *failure = page->findChild<QWidget *>(failureName);
    QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    QCOMPARE(textsIn(page, dataName), QStringList());
    QVERIFY(!showsWidget(page, u"movementsError"_s));

    server.restart();
    failure->findChild<QPushButton *>(u"retryButton"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !textsIn(page, dataName).isEmpty()), 10'000);
    QVERIFY(!showsWidget(page, failureName));
    // A full recovery leaves neither the failure view nor the mark for data that are not current.
    QVERIFY(!showsWidget(page, u"notCurrentBar"_s));
}

// The test class is declared in a .cpp file, so its generated meta-object code is included below,
// after the class is complete.
QTEST_MAIN(TestBranchPagesOutage)
#include "tst_branch_pages_outage.moc"
