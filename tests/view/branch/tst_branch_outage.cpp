/*
 * Stops the server under the branch home's tabs and under single pages, and checks what a user
 * then sees. Data already shown must stay and be marked as not current, while a screen with
 * nothing to show must offer a failure view whose retry works once the server is back. Each case
 * comes as a data-driven test for tabs, chosen by index, and one for pages, chosen by route. What
 * is on screen is boiled down to a list of strings by figuresOf or dataOf and compared before,
 * during and after the outage. Each test stops and restarts its own server, and cleanup resets the
 * state the tests share.
 */
#include "controller/branch/branch_home_controller.h"
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "routes.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "widget/my_text.h"

#include "platform/manual_timers.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/outage_steps.h"
#include "support/shown_widgets.h"
#include "support/way_in_fixture.h"

#include <QAbstractItemView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::shownTexts;
using testsupport::showsWidget;

namespace {

// What stands for the tab's data: the figures and counts a manager reads, as far as they show.
QStringList figuresOf(const QWidget *tab, const QStringList &names)
{
    QStringList figures;
    // The result is ordered by name first and by place in the widget tree second, so two readings
    // of an unchanged tab compare equal. No names give an empty list.
    for (const QString &name : names) {
        for (const QWidget *widget : tab->findChildren<QWidget *>(name)) {
            // isVisibleTo asks whether the widget would show if the tab did, so the tab itself may
            // be hidden. Figures that still exist behind a failure view are left out, as nobody
            // can read them.
            if (!widget->isVisibleTo(tab))
                continue;
            // A widget with the right name that is not a MyText adds nothing; an empty MyText does
            // add an empty string.
            if (const auto *text = qobject_cast<const MyText *>(widget))
                figures.append(text->text());
        }
    }
    return figures;
}

} // namespace

// Has no shared server, because the tests stop theirs and a neighbour must not find it down.
class TestBranchOutage final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void shownDataStaysThroughAnOutage_data();
    void shownDataStaysThroughAnOutage();
    void aTabOpenedDuringAnOutageRecoversThroughItsRetry_data();
    void aTabOpenedDuringAnOutageRecoversThroughItsRetry();
    void aPageKeepsItsDataThroughAnOutage_data();
    void aPageKeepsItsDataThroughAnOutage();
    void aPageOpenedDuringAnOutageRecoversThroughItsRetry_data();
    void aPageOpenedDuringAnOutageRecoversThroughItsRetry();

private:
    void _columns();
    void _pageColumns();
};

// Runs after each data row, also after one that failed halfway, so a row cannot leave its time
// limit or controllers to the next.
void TestBranchOutage::cleanup()
{
    ApiConfig::setRequestTimeoutForTesting({});
    platform::ControllerRegistry::instance().clear();
    // Objects given to deleteLater go only when this event is handled. Sending it after the
    // registry is cleared also catches deletions that the clearing posted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shared by both tab tests. Rows must stream their values in this order: tab index, tab name,
// failure view, figures, forbidden texts.
void TestBranchOutage::_columns()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("tabName");
    QTest::addColumn<QString>("failureName");
    QTest::addColumn<QStringList>("figureNames");
    // Texts a failure must never put on screen: they read as real data.
    QTest::addColumn<QStringList>("falseData");
}

void TestBranchOutage::shownDataStaysThroughAnOutage_data()
{
    _columns();
    // The forbidden texts are compared with whole strings, so "0%" rules out a lone zero figure
    // but not "50%" or "100%".
    QTest::newRow("dashboard keeps its figures")
        << 0 << u"branchDashboardTab"_s << u"dashboardLoadFailure"_s
        << QStringList {u"figureNumber"_s, u"legendCount"_s, u"eomLine"_s} << QStringList {u"0%"_s};
    QTest::newRow("roster keeps its rows and count")
        << 1 << u"branchEmployeesTab"_s << u"employeesLoadFailure"_s << QStringList {u"employeesCountLine"_s}
        << QStringList {u"قائمة الموظفين (0)"_s, u"لا يوجد موظفون بهذه النتائج"_s};
    // The task board names no figures, so it is judged by the number of rows in its list.
    QTest::newRow("task board keeps its tasks") << 2 << u"branchTasksTab"_s << u"tasksLoadFailure"_s << QStringList {}
                                                << QStringList {u"لا توجد مهام بهذه النتائج"_s};
    QTest::newRow("statistics keep their figures") << 3 << u"branchStatisticsTab"_s << u"statisticsLoadFailure"_s
                                                   << QStringList {u"chipValue"_s} << QStringList {u"—"_s};
}

// Shown data stays through a failed reload, marked as not current, and the live poll renews it once the server
// answers again.
void TestBranchOutage::shownDataStaysThroughAnOutage()
{
    QFETCH(int, tab);
    QFETCH(QString, tabName);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    // The poll is set off by advance() alone, so none can run by itself between the stop of the
    // server and the checks. The three objects go in reverse order: app, server, timers.
    platform::ManualTimers time;
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QVERIFY(!all.items.isEmpty());
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QVERIFY(home);
    QSignalSpy started(home, &BranchHomeController::startupFinished);
    QVERIFY(started.wait(10'000));
    // The home must be fully loaded before a tab is chosen; what is still loading when the server
    // stops would change the screen during the compare.
    QTRY_VERIFY_WITH_TIMEOUT(home->dashboardLoad.peek().isShown() && !home->eomPreviewLoading.peek(), 10'000);
    home->setNavIndex(tab);
    auto *shown = app.find<QWidget>(tabName);
    QVERIFY(shown);
    // Null for a tab without an item view. The waits and compares below then rest on the figures
    // alone.
    QAbstractItemView *list = shown->findChild<QAbstractItemView *>();
    // Loaded means more than one row where there is a list, and at least one visible figure
    // elsewhere, with no chip still busy. app.page() is called afresh on every try for its effect,
    // and its result is dropped.
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()),
                                 (list ? list->model()->rowCount() > 1 : !figuresOf(shown, figureNames).isEmpty())
                                     && !showsWidget(shown, u"chipBusy"_s)),
        10'000);
    QTest::qWait(50);
    (void)app.page();
    // The reading that the outage and the recovery are both held against.
    const QStringList figures = figuresOf(shown, figureNames);
    const int rows = list ? list->model()->rowCount() : 0;

    // Idle connections are closed before the server stops, so the reload has to connect anew
    // rather than send on a connection left from before.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    // The tab chosen again reloads it. A request the stopped server had taken ends at the time limit.
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(2000));
    home->setNavIndex(tab);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(shown, u"notCurrentBar"_s)), 10'000);
    QCOMPARE(shown->findChild<QLabel *>(u"notCurrentText"_s)->text(),
        u"ليست آخر البيانات: تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // The bar and the failure view exclude each other here: with data on screen the failure view
    // must not take its place.
    QVERIFY(!showsWidget(shown, failureName));
    QCOMPARE(figuresOf(shown, figureNames), figures);
    if (list)
        QCOMPARE(list->model()->rowCount(), rows);
    // Figures that are equal do not prove that no text for an empty result appeared beside them,
    // so the visible texts are searched too.
    const QStringList texts = shownTexts(shown);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));

    // The app got the server's address once, through its fixture, so the restarted server has to
    // answer at that same address.
    server.restart();
    // The spy comes before the time is moved, as the poll starts inside advance().
    QSignalSpy polled(home, &BranchHomeController::livePollCycleFinished);
    time.advance(BranchHomeController::kLivePollInterval);
    QVERIFY(polled.wait(10'000));
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !showsWidget(shown, u"notCurrentBar"_s)), 10'000);
    // Nothing changed the server's data meanwhile, so the renewed figures must equal the first
    // reading. They are retried because the bar may go before the texts are rebuilt.
    QTRY_COMPARE_WITH_TIMEOUT((void(app.page()), figuresOf(shown, figureNames)), figures, 10'000);
    if (list)
        QTRY_COMPARE_WITH_TIMEOUT(list->model()->rowCount(), rows, 10'000);
}

void TestBranchOutage::aTabOpenedDuringAnOutageRecoversThroughItsRetry_data()
{
    _columns();
    // In this test the named figures must be absent while the server is down. The dashboard is
    // therefore tested by figureNumber alone, and the text for no unfinished tasks is forbidden
    // along with "0%".
    QTest::newRow("dashboard opened during the outage")
        << 0 << u"branchDashboardTab"_s << u"dashboardLoadFailure"_s << QStringList {u"figureNumber"_s}
        << QStringList {u"0%"_s, u"لا توجد مهام غير منجزة"_s};
    QTest::newRow("roster opened during the outage")
        << 1 << u"branchEmployeesTab"_s << u"employeesLoadFailure"_s << QStringList {u"employeesCountLine"_s}
        << QStringList {u"قائمة الموظفين (0)"_s, u"لا يوجد موظفون بهذه النتائج"_s};
    QTest::newRow("task board opened during the outage")
        << 2 << u"branchTasksTab"_s << u"tasksLoadFailure"_s << QStringList {}
        << QStringList {u"لا توجد مهام بهذه النتائج"_s};
    QTest::newRow("statistics opened during the outage") << 3 << u"branchStatisticsTab"_s << u"statisticsLoadFailure"_s
                                                         << QStringList {u"chipValue"_s} << QStringList {u"—"_s};
}

// Nothing shown yet: the failure view with its retry, in place of zeros or an empty list; the retry loads it once the
// server is back.
void TestBranchOutage::aTabOpenedDuringAnOutageRecoversThroughItsRetry()
{
    QFETCH(int, tab);
    QFETCH(QString, tabName);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    // The time is never advanced in this test, so the live poll cannot bring the data back; what
    // returns comes from the retry.
    platform::ManualTimers time;
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    QVERIFY(!all.items.isEmpty());
    // The sign-in and the branch list still need the server, so it stops after them and before the
    // home page opens. The page's own first load is then the one to fail.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    QVERIFY(home);
    QSignalSpy started(home, &BranchHomeController::startupFinished);
    // Startup has to report its end even though its loads fail; the test relies on that signal to
    // go on.
    QVERIFY(started.wait(10'000));
    home->setNavIndex(tab);
    auto *shown = app.find<QWidget>(tabName);
    QVERIFY(shown);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(shown, failureName)), 10'000);
    // Looked up once it shows, and used as the root for the message and the button, so neither can
    // be taken from another part of the tab.
    auto *failure = shown->findChild<QWidget *>(failureName);
    QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // The failure view must stand in place of the figures, not next to zeros.
    QVERIFY(figuresOf(shown, figureNames).isEmpty());
    const QStringList texts = shownTexts(shown);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));

    server.restart();
    auto *retry = failure->findChild<QPushButton *>(u"retryButton"_s);
    QVERIFY(retry);
    retry->click();
    // First the failure view has to go, then data has to come: a view that vanished and left an
    // empty tab would pass the first wait but not the second.
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !showsWidget(shown, failureName)), 10'000);
    QAbstractItemView *list = shown->findChild<QAbstractItemView *>();
    QTRY_VERIFY_WITH_TIMEOUT(
        (void(app.page()), list ? list->model()->rowCount() > 1 : !figuresOf(shown, figureNames).isEmpty()), 10'000);
    // A load that succeeded after the outage is current, so the mark for old data must not stay.
    QVERIFY(!showsWidget(shown, u"notCurrentBar"_s));
}

// The counterpart of _columns for pages: a route and the role to open it with take the place of
// the tab's index and name.
void TestBranchOutage::_pageColumns()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QString>("failureName");
    // The texts that stand for the page's data ("holder/text" for a text inside a named holder); none: its list's
    // rows.
    QTest::addColumn<QStringList>("figureNames");
    QTest::addColumn<QStringList>("falseData");
}

namespace {

// Two deductions of an employee of the manager's list, so that the deductions log has rows.
void seedRows(testsupport::WayInFixture &app, const testsupport::DevServerFixture &server)
{
    // Deductions are created as the organisation manager whatever role the row asks for, so
    // callers must sign in again with that role afterwards. The employee list must not be empty,
    // as its first entry is taken unchecked.
    app.api.signInAs(server, "org_admin");
    const QString employeeId = awaitTask(EmployeesApiService().fetchEmployees()).items.first().id;
    // Each call is awaited in turn, so both deductions, 100 and 250, are stored before the page
    // under test first loads.
    awaitTask(FinanceApiService().createDeduction(employeeId, u"تأخير"_s, 100));
    awaitTask(FinanceApiService().createDeduction(employeeId, u"غياب"_s, 250));
}

// What stands for the page's data as far as it shows: the named texts, or the count of its list's rows.
QStringList dataOf(const QWidget *page, const QStringList &figureNames)
{
    // Without names the first visible list that has rows stands for the page: with 3 rows the
    // result is {"3"}. A list with 0 rows counts as no data, so an empty result means that nothing
    // is shown yet.
    if (figureNames.isEmpty()) {
        for (const auto *list : page->findChildren<QAbstractItemView *>()) {
            if (list->isVisibleTo(page) && list->model()->rowCount() > 0)
                return {QString::number(list->model()->rowCount())};
        }
        return {};
    }
    QStringList texts;
    for (const QString &path : figureNames) {
        // "tasksTile/quickActionSubtitle" splits in two: the widgets named tasksTile become the
        // holders, and the text is searched inside them. That tells apart tiles whose texts share
        // a name. A plain name is searched in the whole page.
        const QStringList names = path.split(u'/');
        QList<const QWidget *> holders {page};
        if (names.size() == 2)
            holders = page->findChildren<const QWidget *>(names.first());
        for (const QWidget *holder : std::as_const(holders)) {
            for (const QWidget *widget : holder->findChildren<QWidget *>(names.last())) {
                // Visibility is judged against the page and not the holder, so a text in a hidden
                // holder does not count.
                if (!widget->isVisibleTo(page))
                    continue;
                // Empty texts are skipped, unlike in figuresOf: the waits ask whether dataOf is
                // empty, and a blank label must not pass for loaded data.
                if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
                    texts.append(label->text());
                else if (const auto *text = qobject_cast<const MyText *>(widget); text && !text->text().isEmpty())
                    texts.append(text->text());
            }
        }
    }
    return texts;
}

} // namespace

void TestBranchOutage::aPageKeepsItsDataThroughAnOutage_data()
{
    _pageColumns();
    // No figure names, so the rows of the list are counted; seedRows makes sure there are some.
    // The first forbidden text is the heading with a count of zero.
    QTest::newRow("deductions log keeps its rows through a refresh")
        << routes::branchDeductionsLog << u"org_admin"_s << u"deductionsLoadFailure"_s << QStringList {}
        << QStringList {u"قائمة الخصومات (0)"_s, u"لا توجد خصومات مطابقة للفلتر."_s, u"0 د.ع"_s};
    QTest::newRow("branches keep their cards through a refresh")
        << routes::branches << u"org_admin"_s << u"branchesLoadFailure"_s << QStringList {}
        << QStringList {u"لا توجد فروع"_s};
    QTest::newRow("notifications keep their cards through a refresh")
        << routes::notifications << u"org_admin"_s << u"notificationsLoadFailure"_s << QStringList {}
        << QStringList {u"لا توجد إشعارات في هذا التبويب"_s};
    // Both tiles call their text quickActionSubtitle, so the holder's name is needed to say which
    // one is meant. No text is forbidden in this row, as the compare with the first reading covers
    // it.
    QTest::newRow("employee home keeps its name and counts through a refresh")
        << routes::employeeHome << u"employee"_s << u"employeeHomeLoadFailure"_s
        << QStringList {u"employeeName"_s, u"tasksTile/quickActionSubtitle"_s,
               u"notificationsTile/quickActionSubtitle"_s}
        << QStringList {};
    QTest::newRow("leave log keeps its entries through a refresh")
        << routes::branchLeavesLog << u"org_admin"_s << u"leaveLogLoadFailure"_s << QStringList {u"leaveLogHeading"_s}
        << QStringList {u"لا توجد إجازات مسجّلة في النطاق المعروض لهذا الفرع."_s};
    QTest::newRow("leave requests keep their cards through a refresh")
        << routes::branchLeaveRequests << u"org_admin"_s << u"inboxError"_s << QStringList {u"inboxCount"_s}
        << QStringList {u"لا توجد طلبات معلّقة."_s};
    QTest::newRow("own salary summary keeps its figures through a refresh")
        << routes::employeeSalarySummary << u"employee"_s << u"summaryLoadFailure"_s
        << QStringList {u"summaryTitle"_s, u"summaryBase"_s, u"summaryNet"_s} << QStringList {};
    QTest::newRow("own bonuses keep their count through a refresh")
        << routes::employeeBonusesDeductions << u"employee"_s << u"rewardsLoadFailure"_s
        << QStringList {u"summaryCount"_s, u"summarySum"_s} << QStringList {u"لا توجد مكافآت في هذا الأسبوع"_s};
    QTest::newRow("own attendance keeps its rows through a refresh")
        << routes::employeeMyAttendance << u"employee"_s << u"myAttendanceLoadFailure"_s << QStringList {}
        << QStringList {u"لا توجد تسجيلات في هذا النطاق"_s};
}

// A page's own reload that fails keeps what it shows, marked as not current; the mark's retry renews it once the
// server is back.
void TestBranchOutage::aPageKeepsItsDataThroughAnOutage()
{
    // There are no manual timers here: the reload comes from the page's own refresh and the
    // recovery from the mark's retry.
    QFETCH(QString, route);
    QFETCH(QString, role);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    seedRows(app, server);
    // Signing in again after seedRows replaces the manager with the role of the row, which matters
    // for the employee pages.
    app.api.signInAs(server, role.toStdString());
    (void)app.navigator->push(route);
    QWidget *page = app.page();
    QVERIFY(page);
    // First some data has to show, then the first load has to end. A page may show part of its
    // data earlier, and a reading taken then would not match the finished page.
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !dataOf(page, figureNames).isEmpty()), 10'000);
    QVERIFY(testsupport::waitForFirstLoadToEnd(page));
    const QStringList shown = dataOf(page, figureNames);

    // The helper stops the server and refreshes the page. Its result is verified because the
    // checks after it mean nothing unless the refresh took place and failed.
    QVERIFY(testsupport::refreshWithTheStandInStopped(server, page));
    QVERIFY(!showsWidget(page, failureName));
    QCOMPARE(dataOf(page, figureNames), shown);
    const QStringList texts = shownTexts(page);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));
    QVERIFY(testsupport::retryOnceTheStandInIsBack(server, page));
    // The seeded data is unchanged on the server, so the renewed page must read as it did before
    // the outage.
    QTRY_COMPARE_WITH_TIMEOUT((void(app.page()), dataOf(page, figureNames)), shown, 10'000);
}

void TestBranchOutage::aPageOpenedDuringAnOutageRecoversThroughItsRetry_data()
{
    _pageColumns();
    QTest::newRow("deductions log opened during the outage")
        << routes::branchDeductionsLog << u"org_admin"_s << u"deductionsLoadFailure"_s << QStringList {}
        << QStringList {u"قائمة الخصومات (0)"_s, u"لا توجد خصومات مطابقة للفلتر."_s, u"0 د.ع"_s};
    QTest::newRow("branches opened during the outage") << routes::branches << u"org_admin"_s << u"branchesLoadFailure"_s
                                                       << QStringList {} << QStringList {u"لا توجد فروع"_s};
    QTest::newRow("notifications opened during the outage")
        << routes::notifications << u"org_admin"_s << u"notificationsLoadFailure"_s << QStringList {}
        << QStringList {u"لا توجد إشعارات في هذا التبويب"_s};
    // The employee's name is not listed here as it is in the refresh test. What is listed must be
    // missing while the server is down, and the name is not held to that.
    QTest::newRow("employee home opened during the outage")
        << routes::employeeHome << u"employee"_s << u"employeeHomeLoadFailure"_s
        << QStringList {u"tasksTile/quickActionSubtitle"_s, u"notificationsTile/quickActionSubtitle"_s}
        << QStringList {u"لا توجد مهام غير مكتملة"_s, u"لا توجد تنبيهات غير مقروءة"_s};
    // The lone "0" is matched against whole texts, so a date or a larger number that contains a
    // zero does not fail the row.
    QTest::newRow("leave log opened during the outage")
        << routes::branchLeavesLog << u"org_admin"_s << u"leaveLogLoadFailure"_s << QStringList {u"leaveLogHeading"_s}
        << QStringList {u"0"_s, u"لا توجد إجازات مسجّلة في النطاق المعروض لهذا الفرع."_s};
    // Besides the zero amount, the sentence that explains zeros by an unfinished load is
    // forbidden: the page must show the failure view, not zeros with an excuse.
    QTest::newRow("own salary summary opened during the outage")
        << routes::employeeSalarySummary << u"employee"_s << u"summaryLoadFailure"_s
        << QStringList {u"summaryTitle"_s, u"summaryBase"_s}
        << QStringList {
               u"0 د.ع"_s, u"المبالغ المعروضة أدناه 0 د.ع لأن التحميل لم يكتمل — أعد المحاولة أو تحقق من الاتصال."_s};
    QTest::newRow("own bonuses opened during the outage")
        << routes::employeeBonusesDeductions << u"employee"_s << u"rewardsLoadFailure"_s
        << QStringList {u"summaryCount"_s} << QStringList {u"السجلات: 0"_s, u"لا توجد مكافآت في هذا الأسبوع"_s};
    QTest::newRow("own attendance opened during the outage")
        << routes::employeeMyAttendance << u"employee"_s << u"myAttendanceLoadFailure"_s << QStringList {}
        << QStringList {u"لا توجد تسجيلات في هذا النطاق"_s};
}

// Nothing shown yet: the failure view with its retry in place of an empty list or zeros; the retry loads the page
// once the server is back.
void TestBranchOutage::aPageOpenedDuringAnOutageRecoversThroughItsRetry()
{
    QFETCH(QString, route);
    QFETCH(QString, role);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    // Seeding and signing in both need the server, so they come before the stop; the page is
    // pushed after it and fails on its first load.
    seedRows(app, server);
    app.api.signInAs(server, role.toStdString());
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    (void)app.navigator->push(route);
    QWidget *page = app.page();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, failureName)), 10'000);
    auto *failure = page->findChild<QWidget *>(failureName);
    QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // Must be wholly empty, which covers both kinds of row: no named text is visible, or no
    // visible list has rows.
    QCOMPARE(dataOf(page, figureNames), QStringList());
    const QStringList texts = shownTexts(page);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));

    server.restart();
    // The button is searched inside the failure view and clicked after the restart, so that its
    // single request finds the server up.
    failure->findChild<QPushButton *>(u"retryButton"_s)->click();
    // Any data is enough here, as there is no earlier reading to compare with. Once it shows,
    // neither the failure view nor the mark for old data may remain.
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !dataOf(page, figureNames).isEmpty()), 10'000);
    QVERIFY(!showsWidget(page, failureName));
    QVERIFY(!showsWidget(page, u"notCurrentBar"_s));
}

QTEST_MAIN(TestBranchOutage)
#include "tst_branch_outage.moc"
