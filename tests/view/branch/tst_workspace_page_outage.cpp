#include "controller/attendance/branch_attendance_log_controller.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/workspace.h"
#include "controller/notifications/send_alert_controller.h"
#include "controller/payroll/salary_bonus_controller.h"
#include "controller/payroll/salary_deduction_controller.h"
#include "controller/tasks/add_task_controller.h"
#include "controller/tasks/daily_tasks_summary_controller.h"
#include "controller/tasks/task_history_controller.h"
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "routes.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "view/branch/daily_tasks_summary_page.h"
#include "view/tasks/employee_task_log_page.h"
#include "widget/my_text.h"

#include "platform/detach.h"

#include "platform/manual_timers.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/outage_steps.h"
#include "support/scripted_http_peer.h"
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

// What stands for the page's data as far as it shows: the named texts, or the count of its list's rows.
QStringList dataOf(const QWidget *page, const QStringList &figureNames)
{
    // Without figure names the page is judged by its lists. The first list in view with rows gives
    // its count as a single string, so 12 rows become {"12"}. A list with no rows is passed over
    // like a hidden one, which lets an empty result mean "no data" to the tests.
    if (figureNames.isEmpty()) {
        for (const auto *list : page->findChildren<QAbstractItemView *>()) {
            if (list->isVisibleTo(page) && list->model()->rowCount() > 0)
                return {QString::number(list->model()->rowCount())};
        }
        return {};
    }
    QStringList texts;
    // The result follows the order of figureNames, and a name shared by several widgets adds one
    // text per widget in view. Comparing two snapshots therefore notices a figure that vanished as
    // well as one that changed.
    for (const QString &name : figureNames) {
        for (const QWidget *widget : page->findChildren<QWidget *>(name)) {
            // isVisibleTo(page) asks whether the widget would show if the page did. Something
            // hidden by a parent inside the page is left out, while the page itself need not be on
            // screen.
            if (!widget->isVisibleTo(page))
                continue;
            // A figure may be a QLabel or a MyText. Blank texts are skipped, so a widget that
            // exists but is not filled yet does not count as data.
            if (const auto *label = qobject_cast<const QLabel *>(widget); label && !label->text().isEmpty())
                texts.append(label->text());
            else if (const auto *text = qobject_cast<const MyText *>(widget); text && !text->text().isEmpty())
                texts.append(text->text());
        }
    }
    return texts;
}

} // namespace

// The pages opened over a branch's workspace, with the stand-in stopped under them.
class TestWorkspacePageOutage final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this after each data row, and also after a row that failed halfway, so the
    // tests leave their shared state to it.
    void cleanup();

    void aPageKeepsItsDataThroughAnOutage_data();
    void aPageKeepsItsDataThroughAnOutage();
    void aPageOpenedDuringAnOutageRecoversThroughItsRetry_data();
    void aPageOpenedDuringAnOutageRecoversThroughItsRetry();
    void aPickerWhoseListFailedSaysSoWithARetry_data();
    void aPickerWhoseListFailedSaysSoWithARetry();
    void independentAsksGoOutAtOnce_data();
    void independentAsksGoOutAtOnce();

private:
    void _columns();
    // Signs in as the organisation's manager and opens the first branch's workspace; notes its first employee.
    bool _openWorkspace(testsupport::WayInFixture &app, const testsupport::DevServerFixture &server);
    // Opens the route; a page of one employee opens on the noted one.
    void _open(testsupport::WayInFixture &app, const QString &route) const;

    // Written by _openWorkspace and read by _open. One test object serves the whole run, so the
    // value outlives a row and is replaced by the next successful _openWorkspace.
    EmployeeListRow _employee;
};

void TestWorkspacePageOutage::cleanup()
{
    // independentAsksGoOutAtOnce sets a 1500 ms limit that is process-wide. Left in place it would
    // also apply to the rows that run after it.
    ApiConfig::setRequestTimeoutForTesting({});
    platform::ControllerRegistry::instance().clear();
    // Objects given to deleteLater normally wait for an event loop. Delivering their deletion
    // here, after the registry is cleared, keeps them from living on into the next row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Shared by the two page tests. Their rows stream values in exactly this column order, so a new
// column has to be added to every row of both tables.
void TestWorkspacePageOutage::_columns()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("failureName");
    // The texts that stand for the page's data; none: its list's rows.
    QTest::addColumn<QStringList>("figureNames");
    // Texts a failure must never put on screen: they read as real data.
    QTest::addColumn<QStringList>("falseData");
}

// Returns false when there is no branch, no home controller, no finished startup within 10 seconds
// or no employee. Callers wrap it in QVERIFY, so a broken setup stops the test before the outage
// is staged.
bool TestWorkspacePageOutage::_openWorkspace(
    testsupport::WayInFixture &app, const testsupport::DevServerFixture &server)
{
    app.api.signInAs(server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        return false;
    (void)app.navigator->replaceAll(u"/branch/home"_s, QVariant::fromValue(all.items.first()));
    auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
    if (!home)
        return false;
    // A spy records only signals emitted after it is made, so it has to exist before the event
    // loop runs again and the startup can end.
    QSignalSpy started(home, &BranchHomeController::startupFinished);
    if (!started.wait(10'000))
        return false;
    // The branch id is an optional that is dereferenced without a check, so this ask must stay
    // after the branch has been opened.
    const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(*Workspace::branchId()));
    if (staff.items.isEmpty())
        return false;
    _employee = staff.items.first();
    return true;
}

// Pages differ in how they take their subject: a map with the employee's fields, a map with the
// branch id, a typed value, or no argument at all. A new per-employee route needs its own case
// here, as the last branch pushes without an argument.
void TestWorkspacePageOutage::_open(testsupport::WayInFixture &app, const QString &route) const
{
    if (route == routes::branchEmployeeAttendanceLog) {
        (void)app.navigator->push(route,
            QVariantMap {{u"employeeId"_s, _employee.id}, {u"name"_s, _employee.fullName},
                {u"effectiveWorkStartTime"_s, _employee.effectiveWorkStartTime}});
    } else if (route == routes::branchEmployeeOfMonth) {
        (void)app.navigator->push(route, QVariantMap {{u"branch_id"_s, Workspace::branchId().value_or(QString())}});
    } else if (route == routes::branchEmployeeTaskLog) {
        // The task log is pushed through its page builder with a typed value, so here the route
        // string serves only to pick this case.
        const TaskHistoryEmployeeData subject {
            _employee.fullName, _employee.jobTitle, 0, _employee.id, Workspace::branchId(), std::nullopt};
        (void)app.navigator->pushPage(EmployeeTaskLogPage::builder(), QVariant::fromValue(subject));
    } else {
        (void)app.navigator->push(route);
    }
}

// An empty third column makes dataOf count list rows. The Arabic texts in the fourth are
// empty-state words such as "No results" and headings with a zero count such as "Attendance list
// (0)". They would tell the user that there is nobody, when in truth the load failed.
void TestWorkspacePageOutage::aPageKeepsItsDataThroughAnOutage_data()
{
    _columns();
    QTest::newRow("attendance log keeps its people through a refresh")
        << routes::branchAttendanceLog << u"attendanceLoadFailure"_s << QStringList {}
        << QStringList {u"قائمة الحضور (0)"_s, u"لا توجد نتائج"_s};
    QTest::newRow("daily tasks summary keeps its figures through a refresh")
        << routes::tasksDailySummary << u"tasksSummaryLoadFailure"_s
        << QStringList {u"tasksCompletionLine"_s, u"summaryTileValue"_s}
        << QStringList {u"لا توجد مهام مستحقة اليوم في هذا الفلتر"_s};
    QTest::newRow("daily attendance summary keeps its figures through a refresh")
        << routes::attendanceDailySummary << u"attendanceSummaryLoadFailure"_s
        << QStringList {u"attendanceRatioLine"_s, u"summaryTileValue"_s}
        << QStringList {u"لا موظفين نشطين اليوم"_s, u"لا توجد نتائج"_s};
    QTest::newRow("task history keeps its employees through a refresh")
        << routes::branchTaskHistory << u"historyLoadFailure"_s << QStringList {}
        << QStringList {u"لا يوجد موظفون في هذا الفرع."_s, u"قائمة الموظفين (0)"_s};
    // With no false texts the loop over them checks nothing, so this row rests on the figures and
    // the month title staying equal to the snapshot.
    QTest::newRow("employee attendance log keeps its month through a refresh")
        << routes::branchEmployeeAttendanceLog << u"logLoadFailure"_s
        << QStringList {u"onTimeBoxValue"_s, u"lateBoxValue"_s, u"absentBoxValue"_s, u"monthTitle"_s} << QStringList {};
    QTest::newRow("employee task log keeps its tasks through a refresh")
        << routes::branchEmployeeTaskLog << u"logLoadFailure"_s << QStringList {u"completionLine"_s} << QStringList {};
    QTest::newRow("employee of the month keeps its ranking through a refresh")
        << routes::branchEmployeeOfMonth << u"eomError"_s << QStringList {}
        << QStringList {u"لا يوجد موظفون نشطون في هذا الفرع"_s};
}

// A page's own reload that fails keeps what it shows, marked as not current; the mark's retry renews it once the
// server is back.
void TestWorkspacePageOutage::aPageKeepsItsDataThroughAnOutage()
{
    QFETCH(QString, route);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    // Declared before the server and the app, so it is destroyed after both of them.
    platform::ManualTimers time;
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    QVERIFY(_openWorkspace(app, server));
    _open(app, route);
    QWidget *page = app.page();
    QVERIFY(page);
    // The comma expression calls app.page() again on every poll, drops its result and tests the
    // right-hand side. The outer parentheses keep the macro from reading the comma as an argument
    // separator.
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !dataOf(page, figureNames).isEmpty()), 10'000);
    // Data can appear while other parts of the first load are still running. A snapshot taken
    // before the end could differ from the settled page and make the later comparisons fail for
    // the wrong reason.
    QVERIFY(testsupport::waitForFirstLoadToEnd(page));
    const QStringList shown = dataOf(page, figureNames);

    QVERIFY(testsupport::refreshWithTheStandInStopped(server, page));
    // The full failure view is for a page with nothing to show. Here the page has data, so that
    // view must stay away and the old figures must remain exactly as they were.
    QVERIFY(!showsWidget(page, failureName));
    QCOMPARE(dataOf(page, figureNames), shown);
    const QStringList texts = shownTexts(page);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));
    QVERIFY(testsupport::retryOnceTheStandInIsBack(server, page));
    QTRY_COMPARE_WITH_TIMEOUT((void(app.page()), dataOf(page, figureNames)), shown, 10'000);
}

// "0%" joins the false texts of both summaries here, since nothing has loaded that could justify a
// percentage. The match is against a widget's whole text, so "10%" would not trip over "0%".
void TestWorkspacePageOutage::aPageOpenedDuringAnOutageRecoversThroughItsRetry_data()
{
    _columns();
    QTest::newRow("attendance log opened during the outage")
        << routes::branchAttendanceLog << u"attendanceLoadFailure"_s << QStringList {}
        << QStringList {u"قائمة الحضور (0)"_s, u"لا توجد نتائج"_s};
    QTest::newRow("daily tasks summary opened during the outage")
        << routes::tasksDailySummary << u"tasksSummaryLoadFailure"_s
        << QStringList {u"tasksCompletionLine"_s, u"summaryTileValue"_s}
        << QStringList {u"لا مهام مستحقة اليوم بعد"_s, u"لا توجد مهام مستحقة اليوم في هذا الفلتر"_s, u"0%"_s};
    QTest::newRow("daily attendance summary opened during the outage")
        << routes::attendanceDailySummary << u"attendanceSummaryLoadFailure"_s
        << QStringList {u"attendanceRatioLine"_s, u"summaryTileValue"_s}
        << QStringList {u"لا موظفين نشطين اليوم"_s, u"لا توجد نتائج"_s, u"0%"_s};
    QTest::newRow("task history opened during the outage")
        << routes::branchTaskHistory << u"historyLoadFailure"_s << QStringList {}
        << QStringList {u"لا يوجد موظفون في هذا الفرع."_s, u"قائمة الموظفين (0)"_s};
    // monthTitle is left out of the figures, unlike in the refresh table. This test demands that
    // dataOf be empty during the failure, and a title counted as data would break that whenever it
    // is shown.
    QTest::newRow("employee attendance log opened during the outage")
        << routes::branchEmployeeAttendanceLog << u"logLoadFailure"_s
        << QStringList {u"onTimeBoxValue"_s, u"lateBoxValue"_s, u"absentBoxValue"_s} << QStringList {};
    QTest::newRow("employee task log opened during the outage")
        << routes::branchEmployeeTaskLog << u"logLoadFailure"_s << QStringList {u"completionLine"_s}
        << QStringList {u"لا توجد مهام في هذه الفترة"_s};
    QTest::newRow("employee of the month opened during the outage")
        << routes::branchEmployeeOfMonth << u"eomError"_s << QStringList {}
        << QStringList {u"لا يوجد موظفون نشطون في هذا الفرع"_s};
}

// Nothing shown yet: the failure view with its retry in place of an empty list or zeros; the retry loads the page
// once the server is back.
void TestWorkspacePageOutage::aPageOpenedDuringAnOutageRecoversThroughItsRetry()
{
    QFETCH(QString, route);
    QFETCH(QString, failureName);
    QFETCH(QStringList, figureNames);
    QFETCH(QStringList, falseData);
    platform::ManualTimers time;
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    QVERIFY(_openWorkspace(app, server));
    // Opening the workspace may leave connections open for reuse. Dropping them before the stop
    // makes the page's asks open new ones, which then fail to connect.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    _open(app, route);
    QWidget *page = app.page();
    QVERIFY(page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(page, failureName)), 10'000);
    // The pointer is used again for the click after the restart, so the page must keep this same
    // failure view until then.
    auto *failure = page->findChild<QWidget *>(failureName);
    // The words say that the server could not be reached and the connection should be checked. A
    // server that is reached but does not answer has different words, which
    // independentAsksGoOutAtOnce expects.
    QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    QCOMPARE(dataOf(page, figureNames), QStringList());
    const QStringList texts = shownTexts(page);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));

    // The restart comes before the click because the retry asks the server straight away, and a
    // click made earlier would simply fail again.
    server.restart();
    failure->findChild<QPushButton *>(u"retryButton"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), !dataOf(page, figureNames).isEmpty()), 10'000);
    // Both marks must be gone: the failure view because there is data now, and the bar for
    // outdated data because what is shown has just been loaded.
    QVERIFY(!showsWidget(page, failureName));
    QVERIFY(!showsWidget(page, u"notCurrentBar"_s));
}

namespace {

// How a page's employee list is opened.
enum class Opening { summarySheet, shownAtOnce, sendAlertList, deductionList, bonusList };

// QVERIFY in this helper returns from the helper alone. The row is marked as failed, but the
// calling test goes on to its own wait.
void openPicker(Opening opening, QWidget *page)
{
    auto &registry = platform::ControllerRegistry::instance();
    switch (opening) {
    case Opening::summarySheet: {
        auto *summary = qobject_cast<DailyTasksSummaryPage *>(page);
        QVERIFY(summary);
        // The task is detached and not awaited, so control comes back to the test while the sheet
        // is open and its contents can be examined.
        platform::detach(summary, summary->pickEmployee());
        break;
    }
    case Opening::shownAtOnce:
        break;
    // The controllers in this and the next two cases are looked up and used without a null check,
    // so the page that registers them must already have been pushed.
    case Opening::sendAlertList:
        registry.find<SendAlertController>()->picker.openAssigneesExpanded();
        break;
    case Opening::deductionList:
        registry.find<SalaryDeductionController>()->openAssigneesExpanded();
        break;
    case Opening::bonusList:
        registry.find<SalaryBonusController>()->openAssigneesExpanded();
        break;
    }
}

} // namespace

// failureName and listedName form a pair: the first must show during the outage and the second
// must not, and after the retry it is the other way round.
void TestWorkspacePageOutage::aPickerWhoseListFailedSaysSoWithARetry_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("opening");
    QTest::addColumn<QString>("failureName");
    // A widget that shows once people are listed.
    QTest::addColumn<QString>("listedName");
    QTest::addColumn<QStringList>("falseData");
    // The false texts are "There are no employees in this branch." and "Loading employees...". The
    // second is included because a list that has failed must stop claiming that it is still
    // loading.
    QTest::newRow("daily tasks summary's sheet")
        << routes::tasksDailySummary << int(Opening::summarySheet) << u"employeePickerLoadFailure"_s
        << u"employeePickerAllRow"_s << QStringList {u"لا يوجد موظفون في هذا الفرع."_s, u"جارٍ تحميل الموظفين..."_s};
    QTest::newRow("add task's assignees") << routes::branchAddTask << int(Opening::shownAtOnce)
                                          << u"assigneesLoadFailure"_s << u"assigneeNameField"_s << QStringList {};
    QTest::newRow("send alert's employees") << routes::branchSendAlert << int(Opening::sendAlertList)
                                            << u"employeePickerLoadFailure"_s << u"employeeList"_s << QStringList {};
    QTest::newRow("salary deduction's people") << routes::branchSalaryDeduction << int(Opening::deductionList)
                                               << u"employeePickerLoadFailure"_s << u"employeeTile"_s << QStringList {};
    QTest::newRow("salary bonus's people") << routes::branchSalaryBonus << int(Opening::bonusList)
                                           << u"employeePickerLoadFailure"_s << u"employeeTile"_s << QStringList {};
}

// An employee list that failed says so with its retry in place of an empty list or a ring that never ends; the
// retry lists the people once the server is back.
void TestWorkspacePageOutage::aPickerWhoseListFailedSaysSoWithARetry()
{
    QFETCH(QString, route);
    QFETCH(int, opening);
    QFETCH(QString, failureName);
    QFETCH(QString, listedName);
    QFETCH(QStringList, falseData);
    platform::ManualTimers time;
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    QVERIFY(_openWorkspace(app, server));
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    (void)app.navigator->push(route);
    QWidget *page = app.page();
    QVERIFY(page);
    // A sheet opened over the page need not be a child of it. The search starts from the
    // navigator's view, which covers the page and what lies over it.
    QWidget *view = app.navigator->view();
    // The page's own first ask fails before the list is opened.
    QTest::qWait(200);
    openPicker(Opening(opening), page);
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(view, failureName)), 10'000);
    auto *failure = view->findChild<QWidget *>(failureName);
    QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s);
    // The failure view must replace the list, not stand beside it. The same widget name then
    // proves after the retry that people are listed.
    QVERIFY(!showsWidget(view, listedName));
    const QStringList texts = shownTexts(view);
    for (const QString &wrong : falseData)
        QVERIFY2(!texts.contains(wrong), qPrintable(wrong));

    server.restart();
    failure->findChild<QPushButton *>(u"retryButton"_s)->click();
    QTRY_VERIFY_WITH_TIMEOUT((void(app.page()), showsWidget(view, listedName)), 10'000);
    QVERIFY(!showsWidget(view, failureName));
}

namespace {

// Each value selects a controller that the test builds directly, with no navigator or page around
// it.
enum class Screen { attendanceLog, dailyTasksSummary, taskHistory };

} // namespace

// The paths are the complete set a screen may ask for, since the test also compares the number of
// requests with the length of this list.
void TestWorkspacePageOutage::independentAsksGoOutAtOnce_data()
{
    QTest::addColumn<int>("screen");
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("attendance log: people, administrators and the month")
        << int(Screen::attendanceLog) << QStringList {u"/employees"_s, u"/branch-admins"_s, u"/attendance"_s};
    QTest::newRow("daily tasks summary: employees and tasks")
        << int(Screen::dailyTasksSummary) << QStringList {u"/employees"_s, u"/tasks"_s};
    QTest::newRow("task history: employees and tasks")
        << int(Screen::taskHistory) << QStringList {u"/employees"_s, u"/tasks"_s};
}

// A server that never answers: every ask the screen needs has reached it before the first time limit is over,
// and the screen then fails with the time-out words instead of starting another ask.
void TestWorkspacePageOutage::independentAsksGoOutAtOnce()
{
    QFETCH(int, screen);
    QFETCH(QStringList, paths);
    testsupport::ScriptedHttpPeer peer;
    // With this answer the peer takes a request and records it but sends no reply, so a load can
    // end only through its time limit.
    testsupport::ScriptedHttpPeer::Answer silent;
    silent.silent = true;
    peer.setAnswer(silent);
    testsupport::ApiTestEnvironment env(peer.baseUrl());
    // The session and the branch are put in place by hand, because signing in through a peer that
    // never replies could not succeed.
    QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"manager@example.com"_s, u"org_admin"_s));
    // The limit must be longer than the 1000 ms given to allAsked below. If the asks went out one
    // after another, the second would wait for the first to time out at 1500 ms and so miss the
    // 1000 ms check.
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(1500));
    auto &registry = platform::ControllerRegistry::instance();
    // The registry takes ownership and the returned pointer only borrows, so it must not be used
    // after cleanup clears the registry.
    Workspace *workspace = registry.put(std::make_unique<Workspace>());
    BranchItem branch;
    branch.id = u"b1"_s;
    workspace->branch.set(branch);
    // The query is cut off, so "/tasks?page=1" is noted as "/tasks". Repeats are kept, which the
    // final count depends on.
    const auto asked = [&peer] {
        QStringList seen;
        for (const auto &request : peer.requests())
            seen.append(QString::fromUtf8(request.target).section(u'?', 0, 0));
        return seen;
    };
    const auto allAsked = [&asked, &paths] {
        const QStringList seen = asked();
        return std::all_of(paths.cbegin(), paths.cend(), [&seen](const QString &path) { return seen.contains(path); });
    };
    // The controllers live inside their case blocks, so the load state is copied out here before
    // they are destroyed.
    LoadState last;
    switch (Screen(screen)) {
    case Screen::attendanceLog: {
        BranchAttendanceLogController log;
        // A QCoro task starts running when it is called, up to its first suspension. Holding it
        // without awaiting lets the check below see the requests arrive while the load is still
        // pending; awaitTask then waits for its end. The controller is declared first so that it
        // outlives the task.
        QCoro::Task<> load = log.load();
        QTRY_VERIFY2_WITH_TIMEOUT(allAsked(), qPrintable(asked().join(u' ')), 1000);
        awaitTask(std::move(load));
        last = log.listLoad.peek();
        break;
    }
    case Screen::dailyTasksSummary: {
        DailyTasksSummaryController summary(u"b1"_s);
        QCoro::Task<> load = summary.loadFromApi();
        QTRY_VERIFY2_WITH_TIMEOUT(allAsked(), qPrintable(asked().join(u' ')), 1000);
        awaitTask(std::move(load));
        last = summary.summaryLoad.peek();
        break;
    }
    case Screen::taskHistory: {
        // The branch reaches this controller under the map key "branch_id", the same key _open
        // uses for the employee of the month.
        TaskHistoryController history(QVariantMap {{u"branch_id"_s, u"b1"_s}});
        QCoro::Task<> load = history.load();
        QTRY_VERIFY2_WITH_TIMEOUT(allAsked(), qPrintable(asked().join(u' ')), 1000);
        awaitTask(std::move(load));
        last = history.listLoad.peek();
        break;
    }
    }
    QVERIFY(last.isFailed());
    // The words say that the server is slow to reply and to try again. The count after this
    // catches repeated asks: the attendance log has three paths, so a fourth request of whatever
    // kind fails the row.
    QCOMPARE(last.failure, u"الخادم يتأخر في الرد. حاول مرة أخرى"_s);
    // Nothing more was asked once the answers were given up.
    QCOMPARE(asked().size(), paths.size());
}

QTEST_MAIN(TestWorkspacePageOutage)
#include "tst_workspace_page_outage.moc"
