#include "controller/branch/branch_home_controller.h"
#include "controller/common_prompts.h"
#include "controller/settings/locale_controller.h"
#include "controller/tasks/add_task_controller.h"
#include "controller/tasks/employee_task_log_controller.h"
#include "controller/tasks/task_details_controller.h"
#include "controller/tasks/task_history_controller.h"
#include "core/network_image_cache.h"
#include "routes.h"
#include "service_layer/tasks_api_service.h"
#include "view/tasks/add_task_page.h"
#include "view/tasks/employee_task_log_page.h"
#include "view/tasks/task_details_page.h"
#include "view/tasks/task_details_page_factory.h"
#include "view/tasks/task_history_list_model.h"
#include "view/tasks/task_history_page.h"
#include "view/tasks/task_log_list_model.h"
#include "view/tasks/task_period_filter_tile.h"
#include "view/tasks/task_reading_pictures.h"

#include "platform/clock.h"
#include "platform/detach.h"
#include "platform/snackbar_queue.h"

#include "database.h"
#include "support/api_failure.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/fake_platform_services.h"
#include "support/installed_prompts.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QBuffer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Titles double as keys: `taskId` finds the seeded rows by them, so they must match the stored
// text exactly. The three cover a late completion with a deduction, one without, and a completed
// task that has no completion time.
const QString kLateWithDeduction = u"تسليم تقرير الجرد السنوي"_s;
const QString kLateWithoutDeduction = u"تحديث قائمة الموردين"_s;
const QString kNoCompletionTime = u"أرشفة فواتير الشهر الماضي"_s;

// Gives a null string both for a missing page and for a missing label. A test can therefore expect
// `QString()` to say that a label must not exist, and the null default that `openDetails` returns
// on a timeout does not crash here.
QString labelText(QWidget *page, const QString &name)
{
    auto *label = page ? page->findChild<QLabel *>(name) : nullptr;
    return label ? label->text() : QString();
}

// Titles come in the order `findChildren` walks the page, which the timeline test compares as a
// list, so both the wording and the sequence of the steps are checked.
QStringList timelineTitles(QWidget *page)
{
    QStringList titles;
    for (QLabel *label : page->findChildren<QLabel *>(u"timelineTitle"_s))
        titles.append(label->text());
    return titles;
}

// Answers the calendar with a fixed day and keeps what it was asked.
class CalendarPrompts final : public CommonPrompts
{
public:
    // Stays empty unless a test fills it, and an empty answer is what a caller gets when no day
    // was picked.
    std::optional<QDate> answer;
    QList<QList<QDate>> asked; // initial, first, last
    // `QCoro::Task` starts eagerly and nothing here is awaited, so the answer is ready before the
    // call returns. `anchorPickerRefiltersWithoutARequest` depends on this: it puts the former
    // prompts back right after the click.
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override
    {
        asked.append({initial, first, last});
        co_return answer;
    }
};

} // namespace

// Qt Test runs the private slots in declaration order, once per row of the matching `_data` slot.
// The helpers at the end stand in a plain private section so that they are not taken for tests.
class TestTaskReadingPages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recording has to be on from the start, since `lastRequest`, `lastRequestJson` and
        // `recordedRequests` are what the request checks below read.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    // A negative `setDeduction` means that the stored deduction is left as it is. An empty `line`
    // or `button` means that the widget must be absent.
    void deductionLineAndWaiver_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("setDeduction");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("lateChip");
        // The amount is rounded for display only: 2500.6 reads 2501 in both the line and the
        // button.
        QTest::newRow("completed late with a deduction: line and waiver, rounded")
            << kLateWithDeduction << 2500.6 << u"غرامة التأخير المحتملة (مرجعية): 2501"_s
            << u"إلغاء الخصم المرجعي (2501)"_s << true;
        QTest::newRow("completed late without a deduction: the chip alone")
            << kLateWithoutDeduction << -1.0 << QString() << QString() << true;
        QTest::newRow("not completed with a deduction: the line without the waiver")
            << u"مطابقة كشف الحساب الشهري"_s << 1500.0 << u"غرامة التأخير المحتملة (مرجعية): 1500"_s << QString()
            << false;
    }
    void deductionLineAndWaiver()
    {
        QFETCH(QString, title);
        QFETCH(double, setDeduction);
        QFETCH(QString, line);
        QFETCH(QString, button);
        QFETCH(bool, lateChip);
        // Written before the page opens, because the page reads the task while opening. With -1.0
        // the update is skipped and the seeded row is shown as it stands.
        if (setDeduction >= 0)
            database().execute(
                "UPDATE tasks SET deduction_amount = ? WHERE title = ?", {setDeduction, title.toStdString()});
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        TaskDetailsPage *page = openDetails(app, taskDetailsArguments(taskId(title), QString()));
        QCOMPARE(labelText(page, u"deductionLine"_s), line);
        // The button may rightly be missing, so its text is read through a null check. A missing
        // button compares equal to the empty `button` column.
        auto *waive = page->findChild<QPushButton *>(u"waiveButton"_s);
        QCOMPARE(waive ? waive->text() : QString(), button);
        QCOMPARE(page->findChild<QLabel *>(u"lateChip"_s) != nullptr, lateChip);
    }

    void waiveSendsOnlyTheDeductionAndHidesItsLine_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    // The waiver sends {"deduction_amount": 0}, and the server's answer removes the line and the button without
    // a reload; the name comes from the employee record when the opener gave none.
    void waiveSendsOnlyTheDeductionAndHidesItsLine()
    {
        QFETCH(bool, kurdish);
        // Needed for each language: the first run's waiver leaves the stored deduction at 0, and
        // without this the second run would find no button to click.
        database().execute(
            "UPDATE tasks SET deduction_amount = 2500.6 WHERE title = ?", {kLateWithDeduction.toStdString()});
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(900, 1000);
        app.api.signInAs(*_server, "org_admin");
        const QString id = taskId(kLateWithDeduction);
        TaskDetailsPage *page = openDetails(app, taskDetailsArguments(id, QString()));
        QCOMPARE(labelText(page, u"assigneeName"_s), u"فاطمة كاظم الموسوي"_s);
        // Of the texts compared in this test only the status chip differs by language; the
        // assignee's name is data and the snackbar text is expected in Arabic in both runs.
        QCOMPARE(labelText(page, u"statusChip"_s), kurdish ? u"تەواو"_s : u"مكتمل"_s);
        // A completed task offers no edit action, even to a user who may waive its deduction.
        QVERIFY(!page->findChild<QToolButton *>(u"editTaskButton"_s));
        testsupport::saveScreenshot(
            app.navigator->view(), u"task_details_waiver_%1.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s));
        // Drops the reads made while the page opened. Without this the later check for a missing
        // GET would find the page's first load.
        _server->clearRecordedRequests();
        QTest::mouseClick(page->findChild<QPushButton *>(u"waiveButton"_s), Qt::LeftButton);
        // The request runs asynchronously, so the record is read only once the controller has
        // dropped its flag.
        QTRY_VERIFY(!page->controller()->waiving.peek());
        const nlohmann::ordered_json sent = _server->lastRequestJson("PATCH", "/tasks/" + id.toStdString());
        // Exactly one field may be sent. An update that also carried the title or the status could
        // overwrite values changed elsewhere in the meantime.
        QCOMPARE(sent.size(), std::size_t(1));
        QVERIFY(sent.contains("deduction_amount") && sent["deduction_amount"] == 0);
        // Widgets are rebuilt later than the state they show. The flush applies the waiting
        // rebuild, so the absence checks below look at the new tree and not at the old one.
        platform::View::flushPendingRebuilds();
        QVERIFY(!page->findChild<QLabel *>(u"deductionLine"_s));
        QVERIFY(!page->findChild<QPushButton *>(u"waiveButton"_s));
        // The page has to take its new state from the PATCH answer; a GET of the same task here
        // would mean that it reloaded.
        QVERIFY(!_server->lastRequest("GET", "/tasks/" + id.toStdString()));
        const std::optional<platform::Snackbar> shown = app.navigator->snackbars().current();
        QVERIFY(shown);
        QCOMPARE(shown->message, u"تم إلغاء الخصم المرجعي لهذه المهمة"_s);
        QVERIFY(shown->background);
    }

    // A refused waiver keeps the task, its line and an enabled button, and says why.
    void failedWaiveKeepsEverything()
    {
        database().execute(
            "UPDATE tasks SET deduction_amount = 2500.6 WHERE title = ?", {kLateWithDeduction.toStdString()});
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        const QString id = taskId(kLateWithDeduction);
        TaskDetailsPage *page = openDetails(app, taskDetailsArguments(id, u"فاطمة"_s));
        // Renaming the id under the open page makes the server unable to find the task the page
        // still refers to, so the waiver fails although the page was loaded correctly.
        database().execute("UPDATE tasks SET id = ? WHERE id = ?", {"gone-" + id.toStdString(), id.toStdString()});
        QTest::mouseClick(page->findChild<QPushButton *>(u"waiveButton"_s), Qt::LeftButton);
        // The snackbar is the sign that the failure has been handled, so the test waits for it
        // before touching the row again.
        QTRY_VERIFY(app.navigator->snackbars().current());
        QCOMPARE(app.navigator->snackbars().current()->title, u"خطأ"_s);
        // The database outlives this test, so the row gets its id back before the remaining
        // checks, each of which would leave the function on failure.
        database().execute("UPDATE tasks SET id = ? WHERE id = ?", {id.toStdString(), "gone-" + id.toStdString()});
        platform::View::flushPendingRebuilds();
        QVERIFY(!page->controller()->waiving.peek());
        // The amount still reads 2501, so the page did not set the deduction to 0 ahead of the
        // server's answer.
        QCOMPARE(labelText(page, u"deductionLine"_s), u"غرامة التأخير المحتملة (مرجعية): 2501"_s);
        auto *waive = page->findChild<QPushButton *>(u"waiveButton"_s);
        QVERIFY(waive && waive->isEnabled());
    }

    // The rows cover a wrong role on someone else's task, a wrong role on the user's own task, and
    // a managing role in the wrong branch. Neither owning the task nor being a manager somewhere
    // is enough.
    void onlyTheBranchManagerWaives_data()
    {
        QTest::addColumn<QByteArray>("role");
        QTest::addColumn<QString>("title");
        QTest::newRow("an employee's token on a colleague's task") << QByteArray("employee") << kLateWithDeduction;
        QTest::newRow("an employee's token on the own task") << QByteArray("employee") << u"مطابقة كشف الحساب الشهري"_s;
        QTest::newRow("a manager of another branch") << QByteArray("branch_admin") << kLateWithDeduction;
    }
    // Only a manager of the task's branch changes the deduction; the others are refused and nothing changes.
    void onlyTheBranchManagerWaives()
    {
        QFETCH(QByteArray, role);
        QFETCH(QString, title);
        database().execute("UPDATE tasks SET deduction_amount = 2500.6 WHERE title = ?", {title.toStdString()});
        // No page is involved: the service is called directly, so the refusal is tested even where
        // a page would not offer the button.
        testsupport::ApiTestEnvironment api(_server->baseUrl());
        api.signInAs(*_server, role.toStdString());
        // Only the deduction is filled in, which makes this the same change that the waive button
        // sends.
        TaskUpdate update;
        update.deductionAmount = 0;
        const QString id = taskId(title);
        QCOMPARE(testsupport::failureOf(TasksApiService().updateTask(id, update)), u"ليست لديك صلاحية لهذا الإجراء"_s);
        // Reads the stored value past the API. The error text alone would not prove that the row
        // was left untouched.
        const auto row = database().queryOne("SELECT deduction_amount FROM tasks WHERE id = ?", {id.toStdString()});
        QCOMPARE((*row)["deduction_amount"].get<double>(), 2500.6);
    }

    // The third step depends on the status: a completed task ends in "تم الإكمال", an open one in
    // "الحالة الحالية". In both rows `lastValue` is the status label, once because no completion
    // time exists and once because the task is still open.
    void timelineAndEditAction_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("lastValue");
        QTest::addColumn<bool>("editable");
        QTest::newRow("completed without a completion time: the status label stands in")
            << kNoCompletionTime << u"مكتمل"_s << QStringList {u"تم الإنشاء"_s, u"موعد الاستحقاق"_s, u"تم الإكمال"_s}
            << u"مكتمل"_s << false;
        // Being past due does not turn the chip into an overdue label on this page. The employee's
        // log does so for a late task in progress, see `inProgressPastDueShowsOverdue`.
        QTest::newRow("a pending task past due keeps its stored status and the edit action")
            << u"تحديث ملفات الموظفين"_s << u"في الانتظار"_s
            << QStringList {u"تم الإنشاء"_s, u"موعد الاستحقاق"_s, u"الحالة الحالية"_s} << u"في الانتظار"_s << true;
    }
    void timelineAndEditAction()
    {
        QFETCH(QString, title);
        QFETCH(QString, chip);
        QFETCH(QStringList, titles);
        QFETCH(QString, lastValue);
        QFETCH(bool, editable);
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        TaskDetailsPage *page = openDetails(app, taskDetailsArguments(taskId(title), QString()));
        QCOMPARE(labelText(page, u"statusChip"_s), chip);
        QCOMPARE(timelineTitles(page), titles);
        // The value is looked up inside the last step's own widget, because a search by
        // `timelineValue` over the whole page could return an earlier step's label.
        auto *last = page->findChild<QWidget *>(u"timelineLast"_s);
        QVERIFY(last);
        QCOMPARE(last->findChild<QLabel *>(u"timelineValue"_s)->text(), lastValue);
        QCOMPARE(page->findChild<QToolButton *>(u"editTaskButton"_s) != nullptr, editable);
    }

    // A row shows at once under the thin bar; a given name stays, "موظف" gives way to the record's name.
    void rowShownAtOnceAndNameKept_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a given name stays") << u"سمير"_s << u"سمير"_s;
        QTest::newRow("the generic name is replaced") << u"موظف"_s << u"فاطمة كاظم الموسوي"_s;
    }
    void rowShownAtOnceAndNameKept()
    {
        QFETCH(QString, given);
        QFETCH(QString, shown);
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        // The row is deliberately out of date: an old title and a pending status for a task that
        // is completed. This way the text tells whether the page shows the passed row or the
        // server's answer.
        TaskListRow row;
        row.id = taskId(kLateWithoutDeduction);
        row.title = u"عنوان قديم"_s;
        row.status = u"pending"_s;
        row.dueDate = testsupport::workingMorning().addDays(1);
        (void)app.navigator->pushPage(taskDetailsPage(), taskDetailsArguments(row, given));
        // `openDetails` would wait for the refresh to end, so the page is opened by hand here to
        // look at it while the refresh is still running.
        auto *page = qobject_cast<TaskDetailsPage *>(app.page());
        QVERIFY(page);
        QCOMPARE(labelText(page, u"taskTitle"_s), u"عنوان قديم"_s);
        QVERIFY(page->findChild<QWidget *>(u"refreshingBar"_s));
        // From here on the server's answer counts: the old title must be gone, while the name
        // follows the rule of the data row.
        QTRY_VERIFY(!page->controller()->refreshing.peek());
        platform::View::flushPendingRebuilds();
        QCOMPARE(labelText(page, u"taskTitle"_s), kLateWithoutDeduction);
        QCOMPARE(labelText(page, u"assigneeName"_s), shown);
    }

    // The edit action opens the form with the task id; only a true result reloads.
    void editReloadsOnlyOnTrue_data()
    {
        QTest::addColumn<QVariant>("result");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("saved") << QVariant(true) << true;
        QTest::newRow("closed without saving") << QVariant() << false;
    }
    // Both rows leave the form by `pop`, with a true value or with an empty `QVariant`, and a GET
    // for the task id tells whether the page reloaded.
    void editReloadsOnlyOnTrue()
    {
        QFETCH(QVariant, result);
        QFETCH(bool, reloads);
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        const QString id = taskId(u"تحديث ملفات الموظفين"_s);
        TaskDetailsPage *page = openDetails(app, taskDetailsArguments(id, QString()));
        // The opening read must be finished before the record is cleared, or its GET could land in
        // the log afterwards.
        QTRY_VERIFY(!page->controller()->refreshing.peek());
        _server->clearRecordedRequests();
        QTest::mouseClick(page->findChild<QToolButton *>(u"editTaskButton"_s), Qt::LeftButton);
        QTRY_COMPARE(app.navigator->currentRoute(), routes::branchAddTask);
        QCOMPARE(app.navigator->currentArgument().toMap().value(u"task_id"_s).toString(), id);
        // The form's own read of the task is in before the log starts.
        auto *form = platform::ControllerRegistry::instance().find<AddTaskController>();
        QVERIFY(form);
        // The form reads the same path as a reload of the details page would. Both conditions must
        // hold, the request seen and the form no longer loading, so that this read cannot be
        // counted as a reload below.
        QTRY_VERIFY(!form->loadingTask.peek() && _server->lastRequest("GET", "/tasks/" + id.toStdString()).has_value());
        _server->clearRecordedRequests();
        app.navigator->pop(result);
        // The form has to be gone and the very same page object back on top, not a new one that
        // would load by itself.
        QTRY_VERIFY(app.page() == page);
        // Matters for the row without a reload: there the last comparison is true at once, so this
        // pause gives an unwanted GET the time to show up. For the saved row, `QTRY_COMPARE` waits
        // by itself.
        QTest::qWait(100);
        QTRY_VERIFY(!page->controller()->refreshing.peek());
        QTRY_COMPARE(_server->lastRequest("GET", "/tasks/" + id.toStdString()).has_value(), reloads);
    }

    // One argument is not a map at all; the other has the right key with the number 12, and only a
    // text id is accepted.
    void invalidArgumentsSaySo_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("no map") << QVariant(u"12"_s);
        QTest::newRow("a numeric id") << QVariant(QVariantMap {{u"task_id"_s, 12}});
    }
    void invalidArgumentsSaySo()
    {
        QFETCH(QVariant, argument);
        testsupport::WayInFixture app(_server->baseUrl());
        (void)app.navigator->push(routes::branchTaskDetails, argument);
        // No wait is needed, since the message must be there as soon as the page has been pushed.
        auto *page = qobject_cast<TaskDetailsPage *>(app.page());
        QVERIFY(page);
        QCOMPARE(labelText(page, u"detailsError"_s), u"بيانات المهمة غير صالحة"_s);
    }

    void historyListsCountsSortsAndSearches_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    // Counts per employee (overdue open, completed not), "—" after Latin and Arabic names, the search over name
    // or job title trimmed and without case; opened by "branchId" without a workspace.
    void historyListsCountsSortsAndSearches()
    {
        QFETCH(bool, kurdish);
        // The employees must be in the database before the page opens, because the page loads its
        // list once on opening. The id passed below is wrapped in spaces to check that it is
        // trimmed.
        const QString branch = addHistoryEmployees();
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(900, 1000);
        app.api.signInAs(*_server, "org_admin");
        (void)app.navigator->push(routes::branchTaskHistory, QVariantMap {{u"branchId"_s, u" "_s + branch + u" "_s}});
        auto *page = qobject_cast<TaskHistoryPage *>(app.page());
        QVERIFY(page);
        QTRY_VERIFY(!page->controller()->loading.peek());
        QCOMPARE(page->controller()->listLoad.peek(), LoadState::answered());
        platform::View::flushPendingRebuilds();
        // A copy of the unfiltered rows, so the sorting checks stay independent of the searches
        // further down.
        const QList<TaskHistoryEmployeeData> rows = page->model()->rows();
        // At least the two added employees and the log employee belong to the branch; seeded
        // colleagues may raise the number, so the exact count is left open.
        QVERIFY(rows.size() >= 3);
        QCOMPARE(rows.first().displayName, u"Adam Reed"_s);
        // Adam Reed has six tasks: two pending in the future and one pending past due make 3, and
        // the three completed ones are left out whatever their due date.
        QCOMPARE(rows.first().openTasks, 3);
        QCOMPARE(TaskHistoryListModel::pillText(rows.first().openTasks), u"3 مهام نشطة"_s);
        // The stored name is three spaces, which counts as no name and is replaced by the dash.
        QCOMPARE(rows.last().displayName, u"—"_s);
        QCOMPARE(rows.last().openTasks, 0);
        QCOMPARE(TaskHistoryListModel::pillText(1), u"1 مهام نشطة"_s);
        QCOMPARE(TaskHistoryListModel::pillText(0), u"لا مهام نشطة"_s);
        // `QString` compares by UTF-16 code unit. Latin letters come first (A is U+0041), then
        // Arabic letters (from U+0620), then the dash (U+2014), which is why the nameless employee
        // is last.
        for (qsizetype i = 1; i < rows.size(); ++i)
            QVERIFY(rows.at(i - 1).displayName <= rows.at(i).displayName);
        QCOMPARE(labelText(page, u"employeesCount"_s), u"قائمة الموظفين (%1)"_s.arg(rows.size()));
        testsupport::saveScreenshot(app.navigator->view(), u"task_history_%1.png"_s.arg(kurdish ? u"ckb"_s : u"ar"_s));
        auto *search = page->findChild<QLineEdit *>(u"searchField"_s);
        // Matches "Field Engineer" after trimming and case folding, so the hit comes from the job
        // title and not from the name. The model and the count label follow `setText` directly,
        // without a wait.
        search->setText(u"  FIELD eng "_s);
        QCOMPARE(page->model()->rowCount(), 1);
        QCOMPARE(page->model()->rows().first().displayName, u"Adam Reed"_s);
        QCOMPARE(labelText(page, u"employeesCount"_s), u"قائمة الموظفين (1)"_s);
        search->setText(u"لا أحد بهذا الاسم"_s);
        QCOMPARE(page->model()->rowCount(), 0);
        QCOMPARE(labelText(page, u"employeesCount"_s), u"قائمة الموظفين (0)"_s);
    }

    // The workspace's branch wins over "branch_id"; without a workspace "branch_id" is read, then "branchId";
    // nothing known gives the message without a request.
    void historyBranchResolution_data()
    {
        // A null `workspace` means that no branch home controller is registered, while a string of
        // blanks registers one whose id is unusable. An empty `expected` stands for an unresolved
        // branch.
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QString>("workspace");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the workspace wins")
            << QVariant(QVariantMap {{u"branch_id"_s, u"b-arg"_s}}) << u"b-home"_s << u"b-home"_s;
        QTest::newRow("branch_id before branchId")
            << QVariant(QVariantMap {{u"branch_id"_s, u" b1 "_s}, {u"branchId"_s, u"b2"_s}}) << QString() << u"b1"_s;
        QTest::newRow("a blank workspace branch falls back to the arguments")
            << QVariant(QVariantMap {{u"branchId"_s, u"b2"_s}}) << u"  "_s << u"b2"_s;
        // The key is there but holds the number 7. As only text is accepted, this counts as
        // nothing known.
        QTest::newRow("nothing known") << QVariant(QVariantMap {{u"branch_id"_s, 7}}) << QString() << QString();
    }
    void historyBranchResolution()
    {
        QFETCH(QVariant, argument);
        QFETCH(QString, workspace);
        QFETCH(QString, expected);
        testsupport::ApiTestEnvironment api(_server->baseUrl());
        // Tests for null and not for empty, so that the row with the blank workspace still
        // registers its controller and the fallback is really exercised.
        if (!workspace.isNull()) {
            BranchItem branch;
            branch.id = workspace;
            platform::ControllerRegistry::instance().put(std::make_unique<BranchHomeController>(branch));
        }
        // Created after the registration, so a workspace is already in place whenever the
        // controller looks for it.
        TaskHistoryController controller(argument);
        QCOMPARE(controller.resolveBranchId().value_or(QString()), expected);
        // Only the unresolved row goes on to load. Its failure has to carry the message that tells
        // the user where to open the history from, and the list stays empty.
        if (expected.isEmpty()) {
            testsupport::awaitTask(controller.load());
            QVERIFY(controller.listLoad.peek().isFailed());
            QCOMPARE(controller.listLoad.peek().failure, u"لم يُعرف الفرع. افتح سجل المهام من شاشة الفرع."_s);
            QVERIFY(controller.employees.peek().isEmpty());
        }
    }

    // The language changes the locale and the screenshot names; the expected texts are the same in
    // both runs.
    void logPeriodsSummaryAndCards_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::newRow("Arabic") << false;
        QTest::newRow("Kurdish") << true;
    }
    // Each period filters without a request; a completed-late card carries both chips; screenshots of each period.
    void logPeriodsSummaryAndCards()
    {
        QFETCH(bool, kurdish);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        app.navigator->view()->resize(1280, 900);
        app.api.signInAs(*_server, "org_admin");
        EmployeeTaskLogPage *page = openLog(app, logEmployee());
        EmployeeTaskLogController *c = page->controller();
        QVERIFY(c->tasks.peek().size() >= 3);
        // Cleared once after the opening load and never again in this test, so the two emptiness
        // checks below cover the four periods and the change of anchor together.
        _server->clearRecordedRequests();
        const QString language = kurdish ? u"ckb"_s : u"ar"_s;
        // Tile numbers equal the values of the period enum, which the cast below relies on. The
        // loop ends with tile 3 selected, and the anchor change further down works within that
        // period.
        for (int index = 0; index < 4; ++index) {
            QTest::mouseClick(page->findChild<TaskPeriodFilterTile *>(u"periodTile%1"_s.arg(index)), Qt::LeftButton);
            platform::View::flushPendingRebuilds();
            QCOMPARE(int(c->period.peek()), index);
            // The list must show exactly the tasks that the controller's filter lets through; the
            // advice line is held against the controller's own summary in the same way.
            QCOMPARE(page->model()->rowCount(), c->visible().size());
            QCOMPARE(labelText(page, u"periodAdvice"_s), c->summary().advice());
            // Lets the tile's selection animation finish, with 40 ms to spare, so that the
            // screenshot does not catch a half-way state.
            QTest::qWait(TaskPeriodFilterTile::kAnimationMs + 40);
            testsupport::saveScreenshot(
                app.navigator->view(), u"employee_task_log_period%1_%2.png"_s.arg(index).arg(language));
        }
        QVERIFY(_server->recordedRequests().empty());
        // The anchor three weeks back puts the seeded completed tasks in its month.
        c->anchorDate.set(CivilDate::fromQDate(testsupport::workingMorning().date().addDays(-21)));
        platform::View::flushPendingRebuilds();
        QVERIFY(labelText(page, u"anchorLine"_s)
                    .endsWith(testsupport::workingMorning().date().addDays(-21).toString(u"yyyy/MM/dd"_s)));
        const QList<TaskListRow> &rows = page->model()->rows();
        // Looked up by title, since the position depends on the sorting and on which other tasks
        // fall into the month.
        const auto late = std::find_if(
            rows.begin(), rows.end(), [](const TaskListRow &row) { return row.title == kLateWithoutDeduction; });
        QVERIFY(late != rows.end());
        // The distance from the start of the list is the model row, because `rows()` and the
        // model's indexes share one order.
        const QModelIndex card = page->model()->index(int(late - rows.begin()));
        // The status label says completed and the late role is set separately, so a card can carry
        // both chips at once.
        QCOMPARE(card.data(TaskLogListModel::StatusLabelRole).toString(), u"مكتملة"_s);
        QVERIFY(card.data(TaskLogListModel::LateRole).toBool());
        testsupport::saveScreenshot(app.navigator->view(), u"employee_task_log_month_back_%1.png"_s.arg(language));
        QVERIFY(_server->recordedRequests().empty());
    }

    // The calendar runs from 1 January of the year before the anchor to 31 December two years after; the picked
    // day becomes the anchor line and the figures follow it without a request.
    void anchorPickerRefiltersWithoutARequest()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        EmployeeTaskLogPage *page = openLog(app, logEmployee());
        CalendarPrompts prompts;
        prompts.answer = testsupport::workingMorning().date().addDays(-20);
        // `installPrompts` hands back the set that was active. It is put back right after the
        // click, because `prompts` is a local object and must not stay installed once this
        // function ends.
        const testsupport::PromptSet previous = testsupport::installPrompts(&prompts);
        _server->clearRecordedRequests();
        QTest::mouseClick(page->findChild<QToolButton *>(u"anchorCalendarButton"_s), Qt::LeftButton);
        testsupport::installPrompts(previous);
        const QDate today = testsupport::workingMorning().date();
        // One call is expected, opened on the current anchor, which is today for a fresh page. For
        // a day in 2026 the range would be 2025-01-01 to 2028-12-31.
        QCOMPARE(prompts.asked,
            (QList<QList<QDate>> {{today, QDate(today.year() - 1, 1, 1), QDate(today.year() + 2, 12, 31)}}));
        QCOMPARE(page->controller()->anchorDate.peek(), CivilDate::fromQDate(*prompts.answer));
        platform::View::flushPendingRebuilds();
        QCOMPARE(labelText(page, u"anchorLine"_s), u"مرجع الفترة: "_s + prompts.answer->toString(u"yyyy/MM/dd"_s));
        // Twenty days back, the period the page opens with holds just one of the employee's tasks,
        // so both the count and the title prove that the list was filtered anew.
        QCOMPARE(page->model()->rowCount(), 1);
        QCOMPARE(page->model()->rows().first().title, kLateWithDeduction);
        QVERIFY(_server->recordedRequests().empty());
    }

    // An in-progress task past due shows as overdue on its card and in the summary.
    void inProgressPastDueShowsOverdue()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        EmployeeTaskLogPage *page = openLog(app, logEmployee());
        EmployeeTaskLogController *c = page->controller();
        // The task exists only in memory. It replaces the loaded list, which keeps the figures
        // independent of the seeded rows.
        TaskListRow late;
        late.id = u"x"_s;
        late.title = u"متأخرة قيد التنفيذ"_s;
        late.status = u"in_progress"_s;
        // Set against the status on purpose: the late chip is for completed tasks, so the role
        // must stay false although this flag is true.
        late.completedLate = true;
        // One hour before the working morning is past due and still within the today period, as
        // the row count of 1 confirms.
        late.dueDate = testsupport::workingMorning().addSecs(-3600);
        c->tasks.update([&late](QList<TaskListRow> &rows) { rows = {late}; });
        c->period.set(TaskLogPeriod::today);
        platform::View::flushPendingRebuilds();
        QCOMPARE(page->model()->rowCount(), 1);
        const QModelIndex card = page->model()->index(0);
        QCOMPARE(card.data(TaskLogListModel::StatusLabelRole).toString(), u"متأخرة"_s);
        QVERIFY(!card.data(TaskLogListModel::LateRole).toBool());
        QCOMPARE(c->summary().overdue, 1);
        // The search starts at the card, because several summary cards use the same label name for
        // their figure.
        QCOMPARE(labelText(page->findChild<QWidget *>(u"overdueCard"_s), u"statValue"_s), u"1"_s);
    }

    // A period without tasks: zeros, no distribution bar, the empty line.
    void emptyPeriodShowsZeros()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        EmployeeTaskLogPage *page = openLog(app, logEmployee());
        // A day long before the employee's tasks, so the filter finds nothing although the task
        // list itself is still loaded.
        page->controller()->anchorDate.set({2020, 1, 1});
        platform::View::flushPendingRebuilds();
        QCOMPARE(labelText(page, u"completionLine"_s), u"لا مهام في الفترة المحددة"_s);
        QCOMPARE(labelText(page, u"periodAdvice"_s), u"لا توجد مهام ضمن الفترة المختارة."_s);
        // Checked for absence and not for zero width: without tasks there are no shares to draw,
        // and the page leaves the bar out.
        QVERIFY(!page->findChild<QWidget *>(u"summaryDistribution"_s));
        QVERIFY(page->findChild<QLabel *>(u"logEmpty"_s));
        QCOMPARE(labelText(page->findChild<QWidget *>(u"completedCard"_s), u"statValue"_s), u"0"_s);
    }

    // The add button opens the form for this employee in its branch; the log reloads when the form closes,
    // saved or not.
    void addTaskOpensTheFormAndReloads()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        const TaskHistoryEmployeeData employee = logEmployee();
        EmployeeTaskLogPage *page = openLog(app, employee);
        QTest::mouseClick(page->findChild<QPushButton *>(u"addTaskButton"_s), Qt::LeftButton);
        QTRY_COMPARE(app.navigator->currentRoute(), routes::branchAddTask);
        // The form learns the branch and the employee from these two keys; both values must be
        // those of the log's own employee.
        const QVariantMap arguments = app.navigator->currentArgument().toMap();
        QCOMPARE(arguments.value(u"branch_id"_s).toString(), *employee.branchId);
        QCOMPARE(arguments.value(u"initial_employee_id"_s).toString(), employee.employeeId);
        // Gives the form time to send its own requests before the record is cleared, so that they
        // are not mistaken for the log's reload.
        QTest::qWait(100);
        _server->clearRecordedRequests();
        // Closes without a result. Unlike the details page, which reloads only on a true value,
        // the log has to reload here as well.
        app.navigator->pop();
        // Right after the pop the reload may not have begun, and waiting only for `loading` to be
        // false would then succeed too early. Either sign, the flag or the request, shows that it
        // has started.
        QTRY_VERIFY(page->controller()->loading.peek() || _server->lastRequest("GET", "/tasks"));
        QTRY_VERIFY(!page->controller()->loading.peek());
        QVERIFY(_server->lastRequest("GET", "/tasks"));
    }

    // Of two overlapping loads the later one's answer stays, even when the earlier answer arrives last.
    void overlappingLoadsKeepTheLatest()
    {
        testsupport::ScriptedHttpPeer peer;
        int calls = 0;
        peer.setResponder([&calls](const testsupport::ScriptedHttpPeer::Request &) {
            ++calls;
            // The counter tells the loads apart: the first request gets "older" after 400 ms, the
            // second "newer" at once, so the answers arrive in the reverse order of the requests.
            const QByteArray title = calls == 1 ? "older" : "newer";
            testsupport::ScriptedHttpPeer::Answer answer;
            answer.body = R"({"items":[{"id":"t1","employee_id":"e1","title":")" + title
                + R"(","due_date":"2026-05-13T09:00:00Z","status":"pending"}],"total":1,"page":1,"limit":100,"pages":1})";
            answer.delayMs = calls == 1 ? 400 : 0;
            return answer;
        });
        testsupport::ApiTestEnvironment api(peer.baseUrl());
        TaskHistoryEmployeeData employee;
        employee.displayName = u"e"_s;
        employee.employeeId = u"e1"_s;
        EmployeeTaskLogController controller(employee);
        // Started without being awaited, so that it is still under way when the second load
        // begins.
        platform::detach(&controller, controller.load());
        // The first request must have reached the peer before the second load starts; otherwise
        // the numbering, and with it the delays, could be swapped.
        QTRY_COMPARE(calls, 1);
        testsupport::awaitTask(controller.load());
        QCOMPARE(controller.tasks.peek().first().title, u"newer"_s);
        // Waits until the delayed first answer has been sent and handled. Only then does the
        // second comparison prove that the older list did not overwrite the newer one.
        QVERIFY(testsupport::settleAfter([&peer] { return peer.answeredAll(); }));
        QCOMPARE(controller.tasks.peek().first().title, u"newer"_s);
        // The overtaken load must not leave the loading flag set either.
        QVERIFY(!controller.loading.peek());
    }

    // A card's picture fades in over the cached image's time once it arrives, repainting its cards at each step.
    void cardPicturesFadeIn()
    {
        testsupport::FakePlatformServices fakes;
        // The cache is shared by the whole process. It is emptied here so that the picture really
        // has to arrive, and again at the end so that it does not reach other tests.
        NetworkImageCache::instance().reset();
        testsupport::ScriptedHttpPeer peer;
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &) {
            QImage image(6, 6, QImage::Format_RGB32);
            image.fill(Qt::darkGreen);
            testsupport::ScriptedHttpPeer::Answer answer;
            answer.headers = {{"Content-Type", "image/png"}};
            // The buffer writes straight into the answer's body, so the encoded PNG needs no file.
            QBuffer buffer(&answer.body);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return answer;
        });
        TaskListRow row;
        row.id = u"t1"_s;
        row.title = u"مهمة"_s;
        row.status = u"pending"_s;
        row.dueDate = platform::Clock::nowUtc().addDays(1);
        TaskLogListModel model;
        const QString url = peer.baseUrl() + u"/face.png"_s;
        model.setRows({row}, u"e"_s, url);
        QList<double> steps;
        // Notes the opacity at each change of this one picture, which gives the course of the fade
        // from its first step to its last.
        connect(&model.pictures(), &TaskReadingPictures::changed, this, [&steps, &model, url](const QString &changed) {
            if (changed == url)
                steps.append(model.pictures().opacity(url));
        });
        // Attached after `setRows`, so that only the repaints caused by the picture are counted.
        QSignalSpy repaints(&model, &QAbstractItemModel::dataChanged);
        // Asking for a picture that has not arrived gives a null one and starts the fetch, which
        // is what a card's first painting would do. The URL is taken from the model's role, as a
        // delegate would take it.
        QVERIFY(model.pictures().picture(model.index(0).data(TaskLogListModel::PictureUrlRole).toString()).isNull());
        QTRY_COMPARE(model.pictures().opacity(url), 1.0);
        QVERIFY(!model.pictures().picture(url).isNull());
        // The fade has to begin at fully transparent; a first step above 0 would let the picture
        // pop in.
        QCOMPARE(steps.first(), 0.0);
        QCOMPARE(steps.last(), 1.0);
        // One `dataChanged` per step: fewer would leave a card at an old opacity, more would
        // repaint without need.
        QCOMPARE(repaints.size(), steps.size());
        NetworkImageCache::instance().reset();
    }

private:
    // A second access to the very file the server works on, so changes made here are what the API
    // sees. It is opened on first use because the path is known only once `initTestCase` has
    // started the server.
    devserver::Database &database()
    {
        if (!_db)
            _db = std::make_unique<devserver::Database>(_server->dbPath().toStdString());
        return *_db;
    }

    // Gives a null string when no task has this title. Titles are expected to be unique, since
    // just one row is read.
    QString taskId(const QString &title)
    {
        const auto row = database().queryOne("SELECT id FROM tasks WHERE title = ?", {title.toStdString()});
        return row ? QString::fromStdString((*row)["id"].get<std::string>()) : QString();
    }

    // Needs the seeded employee of that full name, the assignee of the tasks used in the log
    // tests. The branch id is always filled in here, so callers may dereference the optional.
    TaskHistoryEmployeeData logEmployee()
    {
        const auto row = database().queryOne(
            "SELECT id, branch_id, full_name, job_title FROM employees WHERE full_name = ?", {"فاطمة كاظم الموسوي"});
        TaskHistoryEmployeeData employee;
        employee.displayName = QString::fromStdString((*row)["full_name"].get<std::string>());
        employee.jobTitle = QString::fromStdString((*row)["job_title"].get<std::string>());
        employee.employeeId = QString::fromStdString((*row)["id"].get<std::string>());
        employee.branchId = QString::fromStdString((*row)["branch_id"].get<std::string>());
        return employee;
    }

    // A Latin-named field engineer with two pending, one overdue and three completed tasks, and one without a
    // name, in the log employee's branch; gives that branch.
    QString addHistoryEmployees()
    {
        const QString branch = *logEmployee().branchId;
        // The ids below are fixed and the caller runs once per language, so a second insert would
        // clash with the rows of the first run. The branch is returned either way.
        if (_historyAdded)
            return branch;
        _historyAdded = true;
        const auto org = database().queryOne("SELECT org_id FROM branches WHERE id = ?", {branch.toStdString()});
        const std::string orgId = (*org)["org_id"].get<std::string>();
        // Both employees get the organisation of the branch, read from the database, so that they
        // belong to the same tenant as the signed-in administrator's data.
        const auto addEmployee = [&](const std::string &id, const std::string &name, const std::string &job) {
            database().execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, salary, "
                               "created_at) VALUES (?, ?, ?, ?, ?, 0, '2026-01-01T00:00:00Z')",
                {id, orgId, branch.toStdString(), name, job});
        };
        addEmployee("hist-latin", "Adam Reed", "Field Engineer");
        addEmployee("hist-blank", "   ", "");
        const QDateTime morning = testsupport::workingMorning();
        // Due times are hours relative to the test's morning: -48 becomes -172800 seconds, two
        // days earlier. They are stored as UTC text in ISO form, like the fixed `created_at` value
        // beside them.
        const auto addTask = [&](int number, const char *status, qint64 dueInHours) {
            database().execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, status, "
                               "created_at) VALUES (?, ?, ?, 'hist-latin', ?, ?, ?, '2026-01-01T00:00:00Z')",
                {"hist-task-" + std::to_string(number), orgId, branch.toStdString(), "مهمة " + std::to_string(number),
                    morning.addSecs(dueInHours * 3600).toUTC().toString(Qt::ISODate).toStdString(), status});
        };
        // Open and completed tasks both lie on either side of the morning, so the expected count
        // of 3 can only come from the status and not from the due date.
        addTask(1, "pending", 48);
        addTask(2, "pending", 72);
        addTask(3, "pending", -48);
        addTask(4, "completed", -24);
        addTask(5, "completed", 24);
        addTask(6, "completed", -72);
        return branch;
    }

    // Opens the page and returns it when it is ready to be checked, or null if another page is on
    // top or the wait runs out.
    TaskDetailsPage *openDetails(testsupport::WayInFixture &app, const QVariantMap &arguments)
    {
        (void)app.navigator->pushPage(taskDetailsPage(), arguments);
        auto *page = qobject_cast<TaskDetailsPage *>(app.page());
        if (!page)
            return nullptr;
        // Both flags have to be down: `loading` covers a page opened with an id alone,
        // `refreshing` the read behind a row that is already shown.
        if (!QTest::qWaitFor(
                [page] { return !page->controller()->loading.peek() && !page->controller()->refreshing.peek(); }))
            return nullptr;
        // The flags drop before the widgets follow, so the waiting rebuild is applied here and
        // callers can look for labels at once.
        platform::View::flushPendingRebuilds();
        return page;
    }

    // The counterpart of `openDetails` for the log. The employee travels as a typed value inside a
    // `QVariant`, not as a map of keys.
    EmployeeTaskLogPage *openLog(testsupport::WayInFixture &app, const TaskHistoryEmployeeData &employee)
    {
        (void)app.navigator->pushPage(EmployeeTaskLogPage::builder(), QVariant::fromValue(employee));
        auto *page = qobject_cast<EmployeeTaskLogPage *>(app.page());
        if (!page)
            return nullptr;
        if (!QTest::qWaitFor([page] { return !page->controller()->loading.peek(); }))
            return nullptr;
        platform::View::flushPendingRebuilds();
        return page;
    }

    std::unique_ptr<devserver::Database> _db;
    // Lives as long as the test object, which is also how long the inserted rows are needed.
    bool _historyAdded = false;
};

// Widgets need a `QApplication`, which this macro creates. The include after it is required
// because the `Q_OBJECT` class is declared in a source file and not in a header.
QTEST_MAIN(TestTaskReadingPages)
#include "tst_task_reading_pages.moc"
