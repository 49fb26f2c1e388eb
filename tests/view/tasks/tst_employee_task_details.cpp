/*
 * Exercises the employee's task details page end to end: which action a task offers, starting and
 * completing it, checking in at a visit stop, and the refresh of the home page beneath. Most tests
 * fetch a seeded task with _task, which also signs in its role, open it with _open, press real
 * buttons, then compare the controller, the snackbar and the requests the server recorded. Camera,
 * location and file dialogs are fakes that must be given their answer before the step that asks
 * for it. Where timing or failure has to be controlled, a scripted HTTP peer takes the server's
 * place. Database changes made by one test are undone in cleanup() for the next.
 */
#include "controller/branch/employee_home_controller.h"
#include "controller/settings/locale_controller.h"
#include "controller/tasks/employee_task_details_controller.h"
#include "core/network_image_cache.h"
#include "routes.h"
#include "rules/employee_task_actions.h"
#include "rules/task_status_rules.h"
#include "service_layer/attendance_gps.h"
#include "service_layer/tasks_api_service.h"
#include "utils/app_colors.h"
#include "view/tasks/employee_task_details_page.h"
#include "view/tasks/task_assignee_photo_tile.h"
#include "view/tasks/task_complete_form.h"
#include "view/tasks/visit_task_face_capture_page.h"
#include "widget/cached_net_image.h"
#include "widget/face_camera_capture_flow.h"
#include "widget/my_text.h"
#include "widget/task_completion_submission_block.h"

#include "platform/clock.h"
#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/snackbar_queue.h"

#include "database.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/test_images.h"
#include "support/way_in_fixture.h"

#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <atomic>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// A green PNG, held back for a while so that the loading state can be seen.
testsupport::ScriptedHttpPeer::Answer photoAnswer(const testsupport::ScriptedHttpPeer::Request &request)
{
    // Only the photo's path is served. Other paths, such as /missing.png, get a 404 and drive the
    // failure case of the tile test.
    if (!request.target.startsWith("/photo.png"))
        return testsupport::jsonAnswer(404, "{}");
    QImage image(8, 8, QImage::Format_RGB32);
    // One flat colour, so that a single pixel of the drawn tile is enough to recognise the
    // picture.
    image.fill(QColor(0x10, 0x80, 0x30));
    testsupport::ScriptedHttpPeer::Answer answer;
    answer.headers = {{"Content-Type", "image/png"}};
    // The buffer writes straight into the answer's body, so the encoded PNG needs no copying.
    QBuffer buffer(&answer.body);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // Long enough for assigneeTileLoadsThePhoto to see the Loading state between the request and
    // the answer.
    answer.delayMs = 1500;
    return answer;
}

// A row with just the fields the action and display rules are tested on; the rest keep their
// defaults.
TaskListRow rowOf(const QString &status, const QDateTime &due, const QString &kind = u"general"_s)
{
    TaskListRow row;
    row.id = u"t1"_s;
    row.status = status;
    row.dueDate = due;
    row.kind = kind;
    return row;
}

// Puts the stand-in's tasks and attendance back as they were, so that a task one test starts, completes or checks
// in at is there again, as seeded, for the next.
class TaskRecordsKept final
{
public:
    // Opens its own connection to the server's database file and copies both tables. It has to be
    // made before a test changes anything, because the copies are what the destructor restores.
    explicit TaskRecordsKept(const testsupport::DevServerFixture &server)
        : _db(server.dbPath().toStdString())
    {
        // A table made from a SELECT holds the rows but not the keys and constraints. That is why
        // the rows are copied back later instead of the tables being swapped.
        _db.script("CREATE TABLE kept_tasks AS SELECT * FROM tasks;"
                   "CREATE TABLE kept_attendance AS SELECT * FROM attendance;");
    }
    ~TaskRecordsKept()
    {
        // One transaction, so that another connection doesn't see the tables emptied but not yet
        // refilled. Dropping the copies lets the next test create them again under the same names.
        _db.script("BEGIN; DELETE FROM tasks; INSERT INTO tasks SELECT * FROM kept_tasks; DROP TABLE kept_tasks;"
                   "DELETE FROM attendance; INSERT INTO attendance SELECT * FROM kept_attendance;"
                   "DROP TABLE kept_attendance; COMMIT;");
    }
    // A second owner would restore the tables twice and drop copies that are already gone.
    TaskRecordsKept(const TaskRecordsKept &) = delete;
    TaskRecordsKept &operator=(const TaskRecordsKept &) = delete;

private:
    devserver::Database _db;
};

} // namespace

// The employee's task details against the stand-in (pinned clock): opening, the actions, start, completion through
// the real form and the visit check-in through the face page with the fake camera and location.
class TestEmployeeTaskDetails final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Several tests check the bodies and the order of requests, so recording is on for the
        // whole class.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }
    void init()
    {
        testsupport::TestClock::reset();
        // A position cached by an earlier test would otherwise stand in for the one this test
        // gives its fake.
        resetAttendanceGpsCacheForTesting();
        // The fakes are in place before the app is built and outlive it in cleanup().
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl());
        _app->navigator->view()->resize(1100, 900);
        // Taken before the test body runs, so the copies hold the seeded rows.
        _kept = std::make_unique<TaskRecordsKept>(*_server);
    }
    void cleanup()
    {
        // The app goes before the fakes it uses, and the rows are restored after it, when no page
        // is left to act on them.
        _app.reset();
        _fakes.reset();
        _kept.reset();
        _server->clearRecordedRequests();
    }

    void actions_data();
    void actions();
    void shouldShow_data();
    void shouldShow();
    void headerColours_data();
    void headerColours();
    void screenshots_data();
    void screenshots();
    void openedWithTaskOrTaskId_data();
    void openedWithTaskOrTaskId();
    void startSendsTheStatus();
    void startOutlivesAReloadStillRunning();
    void anotherEmployeesStartIsRefused();
    void aFailedReloadKeepsTheTaskShown();
    void completion_data();
    void completion();
    void failedUploadKeepsTheForm();
    void completedTaskShowsProofAndAcknowledges();
    void visitCheckIn_data();
    void visitCheckIn();
    void visitCheckInRefreshesTheHome();
    void completionRecountsTheHomesOpenTasks();
    void assigneeTileLoadsThePhoto_data();
    void assigneeTileLoadsThePhoto();

private:
    // Signs in as the role and gives the task with this title, or an empty row when there is none,
    // which callers can tell by its empty id.
    TaskListRow _task(const std::string &role, const QString &title);
    // Pushes the details page and waits until its loads have ended. Null means the page didn't
    // open or didn't settle within ten seconds.
    EmployeeTaskDetailsPage *_open(const QVariantMap &argument);
    QString _snack() const;

    // The three are created in init() and torn down in cleanup(), in an order that matters there.
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<testsupport::WayInFixture> _app;
    std::unique_ptr<TaskRecordsKept> _kept;
};

TaskListRow TestEmployeeTaskDetails::_task(const std::string &role, const QString &title)
{
    // The delegate is signed in by employee number and password, the other roles through the
    // fixture by name.
    if (role == "delegate")
        testsupport::signInToDemo(u"employee_number"_s, u"1003"_s, u"Staff#1003"_s);
    else
        _app->api.signInAs(*_server, role);
    const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
    // The first match wins, so the titles used in these tests have to be unique in the seeded
    // list.
    for (const TaskListRow &row : all.items)
        if (row.title == title)
            return row;
    return {};
}

EmployeeTaskDetailsPage *TestEmployeeTaskDetails::_open(const QVariantMap &argument)
{
    (void)_app->navigator->push(routes::employeeTaskDetails, argument);
    auto *page = qobject_cast<EmployeeTaskDetailsPage *>(_app->page());
    // A failed cast stops the test of the condition before the lambda is used. Both flags are
    // waited for, since a page given a whole task refreshes without ever being in the loading
    // state.
    if (!page
        || !QTest::qWaitFor(
            [page] { return !page->controller()->loading.peek() && !page->controller()->refreshing.peek(); }, 10'000))
        return nullptr;
    (void)_app->page();
    return page;
}

// Joins title and message as "title: message", so one comparison covers both. It is empty when no
// snackbar is showing.
QString TestEmployeeTaskDetails::_snack() const
{
    const auto current = _app->navigator->snackbars().current();
    return current ? current->title + u": "_s + current->message : QString();
}

void TestEmployeeTaskDetails::actions_data()
{
    // Due dates are set relative to the test clock, so past and future hold on whatever day the
    // test runs.
    const QDateTime now = platform::Clock::nowUtc();
    QTest::addColumn<TaskListRow>("task");
    QTest::addColumn<bool>("busy");
    QTest::addColumn<EmployeeTaskAction>("action");
    // With time left a pending task must be started first. Sixty seconds past its due time, in the
    // next row, it goes straight to completion.
    QTest::newRow("pending: start") << rowOf(u"pending"_s, now.addDays(1)) << false << EmployeeTaskAction::start;
    QTest::newRow("pending past due: complete")
        << rowOf(u"pending"_s, now.addSecs(-60)) << false << EmployeeTaskAction::complete;
    QTest::newRow("in progress: complete")
        << rowOf(u"in_progress"_s, now.addDays(1)) << false << EmployeeTaskAction::complete;
    QTest::newRow("completed: acknowledge")
        << rowOf(u"completed"_s, now.addSecs(-60)) << false << EmployeeTaskAction::acknowledge;
    // A status the rule doesn't know falls to completion instead of leaving the task without an
    // action.
    QTest::newRow("unknown status: complete")
        << rowOf(u"paused"_s, now.addDays(1)) << false << EmployeeTaskAction::complete;
    // Without the busy flag this row would offer acknowledge, so it shows that the flag is looked
    // at first.
    QTest::newRow("busy wins") << rowOf(u"completed"_s, now) << true << EmployeeTaskAction::busy;
    // The visit is overdue as well, which would offer completion to a general task. Its stops have
    // to take precedence over that.
    TaskListRow visit = rowOf(u"in_progress"_s, now.addSecs(-60), u"visit"_s);
    VisitLocation first;
    first.id = u"a"_s;
    VisitLocation second;
    second.id = u"b"_s;
    visit.visitLocations = {first, second};
    // One of the two stops, a, is visited and b is left.
    visit.visitedLocationIds = {u"a"_s};
    QTest::newRow("visit with a stop left: hint, never completion")
        << visit << false << EmployeeTaskAction::visitStopsPending;
    visit.visitedLocationIds = {u"a"_s, u"b"_s};
    QTest::newRow("visit with every stop: all visited") << visit << false << EmployeeTaskAction::visitStopsAllDone;
    // With no stops at all the visit counts as an ordinary task and can be completed by hand.
    visit.visitLocations.clear();
    visit.visitedLocationIds.clear();
    QTest::newRow("visit without stops: complete") << visit << false << EmployeeTaskAction::complete;
}

// Calls the rule directly, without a page or a request.
void TestEmployeeTaskDetails::actions()
{
    QFETCH(TaskListRow, task);
    QFETCH(bool, busy);
    QFETCH(EmployeeTaskAction, action);
    QCOMPARE(employeeTaskAction(task, busy), action);
}

void TestEmployeeTaskDetails::shouldShow_data()
{
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("note");
    QTest::addColumn<QString>("image");
    QTest::addColumn<bool>("shown");
    // Two things are needed for the block to show: the status completed, and a note or an image
    // path that isn't blank.
    QTest::newRow("completed with a note") << u"completed"_s << u"done"_s << QString() << true;
    QTest::newRow("completed with a photo") << u"completed"_s << QString() << u"/uploads/a.png"_s << true;
    QTest::newRow("completed with blanks only") << u"completed"_s << u"   "_s << u" "_s << false;
    QTest::newRow("completed with nothing") << u"completed"_s << QString() << QString() << false;
    QTest::newRow("in progress with a note") << u"in_progress"_s << u"done"_s << QString() << false;
    // The status is given as the text overdue, and the photo alone doesn't bring up the block.
    QTest::newRow("overdue with a photo") << u"overdue"_s << QString() << u"/uploads/a.png"_s << false;
}

void TestEmployeeTaskDetails::shouldShow()
{
    QFETCH(QString, status);
    QFETCH(QString, note);
    QFETCH(QString, image);
    QFETCH(bool, shown);
    TaskListRow row = rowOf(status, platform::Clock::nowUtc());
    // A null string leaves the field unset, while blanks are stored as they are. The two rows that
    // expect nothing, "blanks only" and "nothing", therefore test different input.
    if (!note.isNull())
        row.completionNote = note;
    if (!image.isNull())
        row.completionImageUrl = image;
    QCOMPARE(TaskCompletionSubmissionBlock::shouldShow(row), shown);
    const TaskCompletionSubmissionBlock block(row);
    // The proof tile needs more than the block does: a completed task with only a note shows the
    // block but no tile.
    QCOMPARE(block.findChild<QWidget *>(u"completionProofTile"_s) != nullptr, shown && !image.trimmed().isEmpty());
}

void TestEmployeeTaskDetails::headerColours_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("background");
    QTest::addColumn<bool>("pastDue");
    // Titles of seeded tasks. The test finds its row by them, so they have to match the seed
    // letter for letter.
    const QString pending = u"تحضير كشف الرواتب المبدئي"_s;
    const QString overdue = u"تسليم كشف المصروفات اليومية"_s;
    const QString completed = u"تسوية حساب المورد الرئيسي"_s;
    // Taken from the palette in use, whereas the red and green of the other rows are written out.
    const QString primary = AppColors::primary().name();
    QTest::newRow("pending: primary") << false << pending << u"في الانتظار"_s << primary << u"#e9f4ff"_s << false;
    QTest::newRow("pending past due: overdue red")
        << false << overdue << u"متأخرة"_s << u"#dc2626"_s << u"#ffe4e6"_s << true;
    // Past due and completed at once, so both colours would be possible. The green one has to win.
    QTest::newRow("completed past due: completed wins over overdue")
        << false << completed << u"مكتمل"_s << u"#2e7d32"_s << u"#e8f5e9"_s << true;
    QTest::newRow("pending in Kurdish") << true << pending << u"چاوەڕێ"_s << primary << u"#e9f4ff"_s << false;
    QTest::newRow("pending past due in Kurdish")
        << true << overdue << u"دواکەوتوو"_s << u"#dc2626"_s << u"#ffe4e6"_s << true;
    QTest::newRow("completed past due in Kurdish")
        << true << completed << u"تەواو"_s << u"#2e7d32"_s << u"#e8f5e9"_s << true;
}

// The header's status pill reads the effective status: a completed task keeps its green even past its due time.
void TestEmployeeTaskDetails::headerColours()
{
    QFETCH(bool, kurdish);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(QString, colour);
    QFETCH(QString, background);
    QFETCH(bool, pastDue);
    // The app is replaced before _task is called, because signing in goes through the current app.
    if (kurdish) {
        _app.reset();
        _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl(), LocaleController::kurdish());
    }
    const TaskListRow row = _task("employee", title);
    // Confirms that the seeded due date is on the side of the clock the row assumes. Otherwise the
    // pill could be right for the wrong reason.
    QCOMPARE(row.dueDate < platform::Clock::nowUtc(), pastDue);
    QVERIFY(_open({{u"task"_s, QVariant::fromValue(row)}}));
    QTRY_VERIFY(_app->find<QLabel>(u"statusPill"_s));
    QLabel *pill = _app->find<QLabel>(u"statusPill"_s);
    QCOMPARE(pill->text(), label);
    // QColor::name() gives lower-case #rrggbb, the form the data rows use.
    QCOMPARE(pill->palette().color(QPalette::WindowText).name(), colour);
    // Its padding above the text shows the pill's fill.
    const QImage drawn = pill->grab().toImage();
    // Two pixels below the top edge at half width, clear of the text and of rounded corners.
    QCOMPARE(drawn.pixelColor(drawn.width() / 2, 2).name(), background);
}

void TestEmployeeTaskDetails::screenshots_data()
{
    QTest::addColumn<bool>("kurdish");
    // the title, then the button of the pending, the overdue and the completed task
    QTest::addColumn<QStringList>("texts");
    // The test reads these by position: 0 is the title and 1 to 3 are the buttons of the pending,
    // overdue and completed task.
    QTest::newRow("Arabic") << false
                            << QStringList {u"تفاصيل المهمة"_s, u"بدء التنفيذ"_s, u"تأكيد إكمال المهمة"_s, u"حسناً"_s};
    QTest::newRow("Kurdish") << true
                             << QStringList {u"وردەکاری ئەرک"_s, u"دەستپێکردن"_s, u"پشتڕاستکردنەوەی تەواوکردنی ئەرک"_s,
                                    u"باشە"_s};
}

// Pictures of a pending, an overdue, a completed and a visit task and of the completion form, for a person.
void TestEmployeeTaskDetails::screenshots()
{
    QFETCH(bool, kurdish);
    QFETCH(QStringList, texts);
    _app.reset();
    // A new app for the row's language. It also starts at its own size, so the resize from init()
    // is repeated.
    _app = std::make_unique<testsupport::WayInFixture>(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    _app->navigator->view()->resize(1100, 900);
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    // The fields are filled and unpacked by position below, so their order has to stay the same in
    // all three places.
    struct Shown
    {
        QString name;
        QString title;
        QString button;
        QString buttonText;
    };
    const QList<Shown> shown {{u"pending"_s, u"تحضير كشف الرواتب المبدئي"_s, u"startButton"_s, texts.at(1)},
        {u"overdue"_s, u"تسليم كشف المصروفات اليومية"_s, u"completeButton"_s, texts.at(2)},
        {u"completed"_s, u"إيداع النقد في المصرف"_s, u"acknowledgeButton"_s, texts.at(3)}};
    for (const auto &[name, title, button, buttonText] : shown) {
        // Signs in again on each pass, which _task always does.
        const TaskListRow row = _task("employee", title);
        // Each pass pushes its page over the previous one; only the completion form is popped.
        QVERIFY2(_open({{u"task"_s, QVariant::fromValue(row)}}), qPrintable(title));
        testsupport::saveScreenshot(_app->navigator->view(), u"employee_task_details_%1_%2.png"_s.arg(name, language));
        QCOMPARE(_app->find<MyText>(u"appBarTitle"_s)->text(), texts.at(0));
        QVERIFY2(_app->find<QPushButton>(button), qPrintable(button));
        QCOMPARE(_app->find<QPushButton>(button)->text(), buttonText);
        if (name == u"overdue"_s) {
            QTest::mouseClick(_app->find<QPushButton>(u"completeButton"_s), Qt::LeftButton);
            QTRY_VERIFY(qobject_cast<TaskCompleteForm *>(_app->navigator->topOverlayContent()));
            testsupport::saveScreenshot(
                _app->navigator->view(), u"employee_task_completion_form_%1.png"_s.arg(language));
            // Allowed here because the form isn't sending. completion() shows the pop being
            // refused while it is.
            QVERIFY(_app->navigator->pop());
        }
    }
    // The visit belongs to the delegate, so this part changes the signed-in user.
    const TaskListRow visit = _task("delegate", u"جولة توزيع العينات"_s);
    QVERIFY(_open({{u"task"_s, QVariant::fromValue(visit)}}));
    testsupport::saveScreenshot(_app->navigator->view(), u"employee_task_details_visit_%1.png"_s.arg(language));
}

void TestEmployeeTaskDetails::openedWithTaskOrTaskId_data()
{
    QTest::addColumn<bool>("withRow");
    QTest::newRow("task only: shown at once, then refetched") << true;
    QTest::newRow("task id only: the generic name replaced") << false;
}

// Pushes the route itself instead of using _open, which would wait until the loading state to be
// checked here is over.
void TestEmployeeTaskDetails::openedWithTaskOrTaskId()
{
    QFETCH(bool, withRow);
    const TaskListRow row = _task("employee", u"تحضير كشف الرواتب المبدئي"_s);
    // Rules out the empty row that _task gives for an unknown title; the test would then ask for a
    // task without an id.
    QVERIFY(!row.id.isEmpty());
    // One argument carries the whole row, the other only the id and a placeholder name that the
    // load has to replace.
    const QVariantMap argument = withRow ? QVariantMap {{u"task"_s, QVariant::fromValue(row)}}
                                         : QVariantMap {{u"task_id"_s, row.id}, {u"assigneeName"_s, u"موظف"_s}};
    (void)_app->navigator->push(routes::employeeTaskDetails, argument);
    auto *page = qobject_cast<EmployeeTaskDetailsPage *>(_app->page());
    QVERIFY(page);
    EmployeeTaskDetailsController *c = page->controller();
    // Nothing has run the event loop since the push, so no answer can have arrived. A task here
    // can only come from the argument.
    QCOMPARE(c->task.peek().has_value(), withRow);
    QCOMPARE(c->refreshing.peek(), withRow);
    // With a task to show, the reload is marked by a progress bar over the content. Without one,
    // the page is in its loading state.
    if (withRow)
        QVERIFY(page->findChild<QProgressBar *>());
    else
        QVERIFY(c->loading.peek());
    QTRY_VERIFY(!c->loading.peek() && !c->refreshing.peek());
    QCOMPARE(c->task.peek()->id, row.id);
    // Expected in both rows: with the id alone it replaces the placeholder name.
    QCOMPARE(c->assigneeName.peek(), u"محمد علي الساعدي"_s);
    (void)_app->page();
    QVERIFY(page->findChild<QPushButton *>(u"startButton"_s));
}

// Presses start and checks the body sent, the message, and that the page stays open with the
// completion button in place of start.
void TestEmployeeTaskDetails::startSendsTheStatus()
{
    const TaskListRow row = _task("employee", u"إعداد ميزانية الربع القادم"_s);
    EmployeeTaskDetailsPage *page = _open({{u"task"_s, QVariant::fromValue(row)}});
    QVERIFY(page);
    // Opening the page made requests of its own. They are dropped so that what is read below comes
    // from the click.
    _server->clearRecordedRequests();
    QTest::mouseClick(page->findChild<QPushButton *>(u"startButton"_s), Qt::LeftButton);
    QTRY_COMPARE(page->controller()->task.peek()->status, u"in_progress"_s);
    const std::string path = "/tasks/" + row.id.toStdString();
    // Compares the whole body, so an extra field sent along with the status would fail the test.
    QVERIFY(_server->lastRequestJson("PATCH", path) == nlohmann::ordered_json({{"status", "in_progress"}}));
    QCOMPARE(_snack(), u"تم: تم تحديث حالة المهمة"_s);
    QVERIFY(_app->find<QPushButton>(u"completeButton"_s));
    QCOMPARE(_app->navigator->currentPage(), page);
}

// A reload that was asked before the start and answers after it holds the older row: the start's row stays.
void TestEmployeeTaskDetails::startOutlivesAReloadStillRunning()
{
    // A day ahead, because a pending task past its due time would offer completion and there would
    // be no start button to press.
    const QByteArray due = platform::Clock::nowUtc().addDays(1).toString(Qt::ISODateWithMs).toUtf8();
    bool slowReload = false;
    testsupport::ScriptedHttpPeer peer;
    // A PATCH answers with the started row, a GET with the pending one, which is the stale answer
    // once the start is through.
    peer.setResponder([&slowReload, due](const testsupport::ScriptedHttpPeer::Request &request) {
        const QByteArray status = request.method == "PATCH" ? "in_progress" : "pending";
        testsupport::ScriptedHttpPeer::Answer answer;
        answer.body
            = R"({"id":"t1","title":"t","kind":"general","status":")" + status + R"(","due_date":")" + due + R"("})";
        // Only a GET sent after slowReload is set is held back. The first load and the PATCH
        // answer at once, so the PATCH overtakes the reload.
        answer.delayMs = request.method == "GET" && slowReload ? 500 : 0;
        return answer;
    });
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(peer.baseUrl());
    EmployeeTaskDetailsPage *page = _open({{u"task_id"_s, u"t1"_s}});
    QVERIFY(page);
    EmployeeTaskDetailsController *c = page->controller();
    slowReload = true;
    // A QCoro task starts running when it is called, so the request goes out now. The task is kept
    // so that its end can be awaited further down.
    QCoro::Task<> reload = c->refresh();
    // The first request is the opening load and the second this reload. Waiting for it makes sure
    // the reload was asked before the start.
    QTRY_COMPARE(peer.requests().size(), 2);
    QVERIFY(c->refreshing.peek());
    QTest::mouseClick(_app->find<QPushButton>(u"startButton"_s), Qt::LeftButton);
    QTRY_COMPARE(c->task.peek()->status, u"in_progress"_s);
    // Waits until the held-back pending row has been received and dealt with. Checking earlier
    // would prove nothing about it.
    testsupport::awaitTask(std::move(reload));
    QCOMPARE(c->task.peek()->status, u"in_progress"_s);
    QVERIFY(!c->refreshing.peek());
    // The buttons have to agree with the kept row too, not only the controller.
    QVERIFY(!_app->find<QPushButton>(u"startButton"_s));
    QVERIFY(_app->find<QPushButton>(u"completeButton"_s));
}

// Opens one employee's task while signed in as another and presses start. The server's refusal
// must leave both the shown task and the stored one pending.
void TestEmployeeTaskDetails::anotherEmployeesStartIsRefused()
{
    const TaskListRow row = _task("employee", u"تحضير كشف الرواتب المبدئي"_s);
    // Changes the user after the row was fetched, so the page gets a task this user didn't load.
    testsupport::signInToDemo(u"employee_number"_s, u"1002"_s, u"Staff#1002"_s);
    (void)_app->navigator->push(routes::employeeTaskDetails, QVariantMap {{u"task"_s, QVariant::fromValue(row)}});
    auto *page = qobject_cast<EmployeeTaskDetailsPage *>(_app->page());
    QVERIFY(page);
    QTRY_VERIFY(!page->controller()->refreshing.peek());
    (void)_app->page();
    QTest::mouseClick(page->findChild<QPushButton *>(u"startButton"_s), Qt::LeftButton);
    // statusBusy is also false before the request begins, so the error message is waited for along
    // with it.
    QTRY_VERIFY(!page->controller()->statusBusy.peek() && _snack().startsWith(u"خطأ: "_s));
    QCOMPARE(page->controller()->task.peek()->status, u"pending"_s);
    // Back to the first employee, to read the task from the server instead of trusting the page's
    // copy.
    _app->api.signInAs(*_server, "employee");
    QCOMPARE(awaitTask(TasksApiService().fetchTask(row.id)).status, u"pending"_s);
}

// A reload the server refuses keeps the task and its actions, marked as not current; the mark's retry renews it.
void TestEmployeeTaskDetails::aFailedReloadKeepsTheTaskShown()
{
    testsupport::ScriptedHttpPeer peer;
    // Turns the peer from answering to refusing and back while the page stays open.
    std::atomic<bool> failing = false;
    peer.setResponder([&failing](const testsupport::ScriptedHttpPeer::Request &) {
        if (failing)
            return testsupport::jsonAnswer(503, R"({"detail":"الخادم مشغول"})");
        // No due date is sent, and the body is the same each time, so a change on the page can
        // only come from the failure.
        return testsupport::jsonAnswer(200, R"({"id":"t1","title":"جرد المخزن","kind":"general","status":"pending"})");
    });
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(peer.baseUrl());
    EmployeeTaskDetailsPage *page = _open({{u"task_id"_s, u"t1"_s}});
    QVERIFY(page);
    QVERIFY(!page->findChild<QWidget *>(u"notCurrentBar"_s));
    failing = true;
    awaitTask(page->controller()->refresh());
    QWidget *bar = nullptr;
    // The lookup is repeated on every attempt and keeps its result in bar, so the pointer is the
    // one found visible last.
    QTRY_VERIFY((bar = page->findChild<QWidget *>(u"notCurrentBar"_s)) && bar->isVisible());
    // The server's detail text is shown after the fixed words, so the user learns why the data is
    // old.
    QCOMPARE(bar->findChild<QLabel *>(u"notCurrentText"_s)->text(), u"ليست آخر البيانات: الخادم مشغول"_s);
    QCOMPARE(page->controller()->task.peek()->title, u"جرد المخزن"_s);
    // Checks for a visible label, since one that merely exists could be hidden behind an error
    // view.
    const auto showsTitle = [page] {
        const QList<QLabel *> labels = page->findChildren<QLabel *>();
        return std::any_of(labels.cbegin(), labels.cend(),
            [](const QLabel *label) { return label->isVisible() && label->text() == u"جرد المخزن"_s; });
    };
    QVERIFY(showsTitle());
    // With a task to keep, the failure shows in the bar alone, and the page has no detailsRetry
    // button.
    QVERIFY(!_app->find<QPushButton>(u"detailsRetry"_s));
    failing = false;
    bar->findChild<QPushButton *>(u"notCurrentRetry"_s)->click();
    // After a good answer the bar has to be gone, not just hidden, since the lookup finds hidden
    // widgets too.
    QTRY_VERIFY(!page->findChild<QWidget *>(u"notCurrentBar"_s));
    QTRY_VERIFY(showsTitle());
}

void TestEmployeeTaskDetails::completion_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("note");
    QTest::addColumn<bool>("photo");
    QTest::addColumn<QString>("sentNote");
    // The blanks around the note have to be gone from what is sent.
    QTest::newRow("note and photo: uploaded first, then one PATCH")
        << u"تدقيق فواتير المشتريات"_s << u"  تمت المراجعة  "_s << true << u"تمت المراجعة"_s;
    // The null in the last column means that completion_note must be missing from the body, not
    // sent empty.
    QTest::newRow("blank note and nothing chosen: the status only")
        << u"تسليم كشف المصروفات اليومية"_s << u"   "_s << false << QString();
}

// Fills in the completion form as a user would and checks three things: the form can't be closed
// while sending, the page asks to close with true, and the requests carry exactly the expected
// data in the expected order.
void TestEmployeeTaskDetails::completion()
{
    QFETCH(QString, title);
    QFETCH(QString, note);
    QFETCH(bool, photo);
    QFETCH(QString, sentNote);
    const TaskListRow row = _task("employee", title);
    EmployeeTaskDetailsPage *page = _open({{u"task"_s, QVariant::fromValue(row)}});
    QVERIFY(page);
    // Only a task that counts as overdue at this moment has the note, so the check depends on the
    // row.
    if (taskEffectiveApiStatus(row.status, row.dueDate) == u"overdue"_s)
        QVERIFY(_app->find<QLabel>(u"overdueNote"_s));
    // A text to begin with, so that "never closed" can be told from closing with false as well as
    // from the expected true.
    QVariant result = u"not closed"_s;
    connect(page->controller(), &EmployeeTaskDetailsController::closeRequested, this,
        [&result](const QVariant &value) { result = value; });
    _server->clearRecordedRequests();
    QTest::mouseClick(page->findChild<QPushButton *>(u"completeButton"_s), Qt::LeftButton);
    TaskCompleteForm *form = nullptr;
    // The form opens as an overlay, so it is looked for on the navigator and not inside the page.
    QTRY_VERIFY((form = qobject_cast<TaskCompleteForm *>(_app->navigator->topOverlayContent())));
    form->findChild<QPlainTextEdit *>(u"completionNote"_s)->setPlainText(note);
    const QString file = QDir(testsupport::artifactsDir()).filePath(u"proof.jpg"_s);
    if (photo) {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(testsupport::encodedImage("JPEG", 40, 30)));
        // Closed before it is picked, so that all bytes are on disk when the upload reads them.
        out.close();
        // The answer has to be waiting before the button is pressed, because the fake dialog hands
        // it out when asked.
        _fakes->fileDialogs->answerNextPick(file);
        QTest::mouseClick(form->findChild<QPushButton *>(u"completionImageButton"_s), Qt::LeftButton);
        QTRY_COMPARE(form->pickedImagePath(), file);
    }
    QTest::mouseClick(form->findChild<QPushButton *>(u"completionConfirm"_s), Qt::LeftButton);
    // Checked with no wait after the click: the form has to be locked from the moment of the
    // press.
    QVERIFY(form->isSubmitting());
    // While it sends, neither Escape nor a press outside closes it.
    QVERIFY(!_app->navigator->pop());
    QCOMPARE(_app->navigator->topOverlayContent(), form);
    QTRY_COMPARE(result, QVariant(true));
    QCOMPARE(_snack(), u"تم: تم تسجيل إكمال المهمة"_s);

    const std::string path = "/tasks/" + row.id.toStdString();
    // Reloads are left out, as only the order of the writing requests is of interest.
    std::vector<std::string> order;
    for (const auto &request : _server->recordedRequests())
        if (request.method != "GET")
            order.push_back(request.method + " " + request.path);
    // Built up from the status alone, with the note and the image added only where the row expects
    // them.
    nlohmann::ordered_json expected {{"status", "completed"}};
    if (!sentNote.isNull())
        expected["completion_note"] = sentNote.toStdString();
    if (photo) {
        // The upload comes first because the PATCH has to carry the address the upload returns.
        QCOMPARE(order, (std::vector<std::string> {"POST " + path + "/completion-image", "PATCH " + path}));
        const auto body = _server->lastRequestJson("PATCH", path);
        QVERIFY(body["completion_image_url"].get<std::string>().starts_with("/uploads/"));
        // The server chooses the file name, so it can't be known beforehand. Its prefix is checked
        // above and the value then taken over.
        expected["completion_image_url"] = body["completion_image_url"];
    } else {
        QCOMPARE(order, (std::vector<std::string> {"PATCH " + path}));
    }
    const auto sent = _server->lastRequestJson("PATCH", path);
    QVERIFY2(sent == expected, sent.dump().c_str());
}

// Confirms with a file the server won't take. The form must stay open with its note and file kept,
// and the task must not be completed.
void TestEmployeeTaskDetails::failedUploadKeepsTheForm()
{
    const TaskListRow pending = _task("employee", u"مراجعة عقود الإيجار"_s);
    // Moves the task on through the service first, so that the page offers the completion button.
    const TaskListRow row = awaitTask(TasksApiService().updateTaskStatus(pending.id));
    EmployeeTaskDetailsPage *page = _open({{u"task"_s, QVariant::fromValue(row)}});
    QVERIFY(page);
    QTest::mouseClick(page->findChild<QPushButton *>(u"completeButton"_s), Qt::LeftButton);
    TaskCompleteForm *form = nullptr;
    QTRY_VERIFY((form = qobject_cast<TaskCompleteForm *>(_app->navigator->topOverlayContent())));
    // Not a picture: the stand-in refuses the upload.
    const QString file = QDir(testsupport::artifactsDir()).filePath(u"not_a_picture.jpg"_s);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // The name ends in .jpg but the content is text, so the form accepts the choice and the
    // failure comes only with the upload.
    out.write("plain text");
    out.close();
    _fakes->fileDialogs->answerNextPick(file);
    QTest::mouseClick(form->findChild<QPushButton *>(u"completionImageButton"_s), Qt::LeftButton);
    QTRY_COMPARE(form->pickedImagePath(), file);
    form->findChild<QPlainTextEdit *>(u"completionNote"_s)->setPlainText(u"ملاحظة"_s);
    _server->clearRecordedRequests();
    QTest::mouseClick(form->findChild<QPushButton *>(u"completionConfirm"_s), Qt::LeftButton);
    // The flag is set by the click itself, as completion() shows, so its being false again means
    // the attempt has ended.
    QTRY_VERIFY(!form->isSubmitting());
    QVERIFY(_snack().startsWith(u"خطأ: "_s));
    // The same form object, not one opened anew, which would have lost what was entered.
    QCOMPARE(_app->navigator->topOverlayContent(), form);
    QCOMPARE(form->pickedImagePath(), file);
    QCOMPARE(form->findChild<QPlainTextEdit *>(u"completionNote"_s)->toPlainText(), u"ملاحظة"_s);
    // The upload comes before the PATCH, so a failed upload must leave the PATCH unsent.
    QVERIFY(!_server->lastRequest("PATCH", "/tasks/" + row.id.toStdString()));
}

// A completed task shows its note and picture and a timeline, and offers nothing but
// acknowledging, which closes the page.
void TestEmployeeTaskDetails::completedTaskShowsProofAndAcknowledges()
{
    const TaskListRow row = _task("employee", u"إيداع النقد في المصرف"_s);
    EmployeeTaskDetailsPage *page = _open({{u"task"_s, QVariant::fromValue(row)}});
    QVERIFY(page);
    QVERIFY(_app->find<QWidget>(u"completionProofTile"_s));
    QCOMPARE(_app->find<QLabel>(u"completionNoteText"_s)->text(), u"تم الإيداع وهذا وصل المصرف"_s);
    QVERIFY(!_app->find<QPushButton>(u"startButton"_s) && !_app->find<QPushButton>(u"completeButton"_s));
    // The timeline: every entry but the last joined to the next one.
    const QWidget *last = _app->find<QWidget>(u"timelineLast"_s);
    QVERIFY(last && !last->findChild<QWidget *>(u"timelineLine"_s));
    // The time may be written with the Latin or the Arabic morning mark, and either one is
    // accepted.
    QVERIFY(last->findChild<QLabel *>(u"timelineValue"_s)->text().contains(u"am"_s, Qt::CaseInsensitive)
        || last->findChild<QLabel *>(u"timelineValue"_s)->text().contains(u"ص"_s));
    for (const QWidget *item : page->findChildren<QWidget *>(u"timelineItem"_s))
        QVERIFY(item->findChild<QWidget *>(u"timelineLine"_s));
    // The tile is there at once, but its picture is loaded and shown later, so this one is waited
    // for.
    QTRY_VERIFY(!_app->find<QWidget>(u"completionProofImage"_s)->isHidden());
    // Starts invalid, which doesn't equal false, so the comparison below fails if the page never
    // asks to close.
    QVariant result;
    connect(page->controller(), &EmployeeTaskDetailsController::closeRequested, this,
        [&result](const QVariant &value) { result = value; });
    QTest::mouseClick(_app->find<QPushButton>(u"acknowledgeButton"_s), Qt::LeftButton);
    // Closing with false, where a completion closes with true: nothing about the task was changed
    // here.
    QCOMPARE(result, QVariant(false));
}

void TestEmployeeTaskDetails::visitCheckIn_data()
{
    QTest::addColumn<bool>("position");
    QTest::newRow("at the stop: checked in, task reloaded") << true;
    QTest::newRow("no position at sending: the message") << false;
}

// Takes a stop through the face page with the fake camera. One row stands at the stop and
// succeeds; the other has no position and must fail with a message and without sending anything.
void TestEmployeeTaskDetails::visitCheckIn()
{
    QFETCH(bool, position);
    TaskListRow row = _task("delegate", u"جولة توزيع العينات"_s);
    QVERIFY(!row.id.isEmpty());
    const QList<VisitLocation> stops = row.effectiveVisitLocations();
    // The stops at index 1 and 2 are used below, so the seeded visit has to have all three.
    QCOMPARE(stops.size(), 3);
    // The first row visits the second stop, the second row tries the third.
    const VisitLocation &second = stops.at(position ? 1 : 2);
    // Standing exactly on the stop brings it within reach. The other row makes the location fake
    // report a timeout instead.
    if (position)
        _fakes->location->setPosition(second.lat, second.lng);
    else
        _fakes->location->setReading(platform::LocationError::Kind::Timeout);
    // Set before the face page opens, so that the camera has a picture to give when the capture
    // button is pressed.
    _fakes->camera->setPicture(QImage::fromData(QByteArray::fromStdString(testsupport::encodedImage("JPEG", 64, 48))));
    EmployeeTaskDetailsPage *page = _open({{u"task"_s, QVariant::fromValue(row)}});
    QVERIFY(page);
    QVERIFY(_app->find<QLabel>(u"visitStopsHint"_s));
    // The buttons depend on the position, so they are looked up only after it has reached the
    // controller.
    if (position)
        QTRY_VERIFY(page->controller()->currentLat.peek().has_value());
    (void)_app->page();
    QList<QPushButton *> buttons = page->findChildren<QPushButton *>(u"visitStopCheckIn"_s);
    // Stops already visited have no button. With one of three visited, for example, there would be
    // two.
    QCOMPARE(buttons.size(), stops.size() - row.visitedLocationIds.size());
    QPushButton *target = nullptr;
    // Takes the enabled button. That it belongs to the intended stop is proved later by the
    // location_id in the request.
    for (QPushButton *button : buttons)
        if (button->isEnabled())
            target = button;
    if (!position) {
        // Without a position no stop can be checked in from the page; the face page still asks for one.
        QVERIFY(!target);
        // No button is enabled, so the check-in is started on the controller. It is detached and
        // not awaited, since the test has to work the face page while it runs.
        platform::detach(page->controller(), page->controller()->visitCheckInStop(second));
    } else {
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
    }
    VisitTaskFaceCapturePage *face = nullptr;
    QTRY_VERIFY((face = qobject_cast<VisitTaskFaceCapturePage *>(_app->navigator->currentPage())));
    // The capture button is of use only once the camera is ready, so that phase is waited for
    // before pressing it.
    QTRY_COMPARE(face->flow()->phase.peek(), FaceCapturePhase::ready);
    // From here on the recorded requests belong to the check-in itself.
    _server->clearRecordedRequests();
    platform::View::flushPendingRebuilds();
    QTRY_VERIFY(face->findChild<QPushButton *>(u"faceCaptureButton"_s)->isVisible());
    QTest::mouseClick(face->findChild<QPushButton *>(u"faceCaptureButton"_s), Qt::LeftButton);
    const std::string path = "/tasks/" + row.id.toStdString() + "/visit/checkin";
    if (!position) {
        QTRY_COMPARE(face->flow()->phase.peek(), FaceCapturePhase::failed);
        // The two texts are joined because the message may stand in either, and the detail may be
        // absent.
        const QString shown = face->flow()->statusText.peek() + face->flow()->detailText.peek().value_or(QString());
        QVERIFY2(shown.contains(u"لم يتم الحصول على موقع GPS"_s), qPrintable(shown));
        // Without a position the check-in has to stop before it reaches the server.
        QVERIFY(!_server->lastRequest("POST", path));
        return;
    }
    // Longer than the usual wait, as the check-in request and the reload of the task both come
    // before success.
    QTRY_COMPARE_WITH_TIMEOUT(face->flow()->phase.peek(), FaceCapturePhase::succeeded, 10'000);
    const auto body = _server->lastRequestJson("POST", path);
    QVERIFY(body["location_id"] == nlohmann::ordered_json(second.id.toStdString()));
    // The coordinates sent are those of the fake position, which were set to the stop's own.
    QCOMPARE(body["lat"].get<double>(), second.lat);
    QCOMPARE(body["lng"].get<double>(), second.lng);
    QVERIFY(!body["image_base64"].get<std::string>().empty());
    // The task came again before the success panel.
    const auto requests = _server->recordedRequests();
    const auto post = std::find_if(requests.begin(), requests.end(),
        [&](const devserver::RecordedRequest &r) { return r.method == "POST" && r.path == path; });
    // Searches from the POST onward, so the load made when the page opened can't be mistaken for
    // the reload.
    QVERIFY(std::find_if(post, requests.end(), [&](const devserver::RecordedRequest &r) {
        return r.method == "GET" && r.path == "/tasks/" + row.id.toStdString();
    }) != requests.end());
    QVERIFY(page->controller()->task.peek()->visitedLocationIds.contains(second.id));
}

// With the employee home under the details, a check-in reloads the task first, then the home's attendance, which
// now holds the day's check-in that the visit recorded.
void TestEmployeeTaskDetails::visitCheckInRefreshesTheHome()
{
    const TaskListRow row = _task("delegate", u"جولة توزيع العينات"_s);
    QVERIFY(!row.id.isEmpty());
    // The stops not yet visited. The first of them is the one checked in at.
    QList<VisitLocation> open;
    for (const VisitLocation &stop : row.effectiveVisitLocations())
        if (!row.visitedLocationIds.contains(stop.id))
            open.append(stop);
    QVERIFY(!open.isEmpty());
    {
        // Removes the employee's attendance so that the home starts out awaiting a check-in. The
        // block closes the connection before the app goes on, and cleanup() brings the rows back.
        devserver::Database db(_server->dbPath().toStdString());
        db.execute("DELETE FROM attendance WHERE employee_id = ?", {row.employeeId.toStdString()});
    }
    _fakes->location->setPosition(open.first().lat, open.first().lng);
    _fakes->camera->setPicture(QImage::fromData(QByteArray::fromStdString(testsupport::encodedImage("JPEG", 64, 48))));
    (void)_app->navigator->replaceAll(routes::employeeHome);
    // The home has to be open before the details are pushed, because its controller is the one the
    // check-in should refresh.
    auto &registry = platform::ControllerRegistry::instance();
    QTRY_VERIFY(registry.isRegistered<EmployeeHomeController>());
    auto *home = registry.find<EmployeeHomeController>();
    QTRY_VERIFY_WITH_TIMEOUT(home->attendanceCardReady.peek(), 10'000);
    // The starting point. Without it, being on duty at the end could be left over from the seed.
    QCOMPARE(home->todayAttendanceUi.peek(), EmployeeTodayAttendanceUi::awaitingCheckIn);
    EmployeeTaskDetailsPage *page = _open({{u"task"_s, QVariant::fromValue(row)}});
    QVERIFY(page);
    // Waited for because the check-in is called directly and needs the position to be known.
    QTRY_VERIFY(page->controller()->currentLat.peek().has_value());
    _server->clearRecordedRequests();
    // Detached for the same reason as in visitCheckIn: it goes on while the test presses the
    // capture button.
    platform::detach(page->controller(), page->controller()->visitCheckInStop(open.first()));
    VisitTaskFaceCapturePage *face = nullptr;
    QTRY_VERIFY((face = qobject_cast<VisitTaskFaceCapturePage *>(_app->navigator->currentPage())));
    QTRY_COMPARE(face->flow()->phase.peek(), FaceCapturePhase::ready);
    platform::View::flushPendingRebuilds();
    QTRY_VERIFY(face->findChild<QPushButton *>(u"faceCaptureButton"_s)->isVisible());
    QTest::mouseClick(face->findChild<QPushButton *>(u"faceCaptureButton"_s), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(face->flow()->phase.peek(), FaceCapturePhase::succeeded, 10'000);
    // A delegate checked in is on duty.
    QTRY_COMPARE(home->todayAttendanceUi.peek(), EmployeeTodayAttendanceUi::delegateOnDuty);
    // Copied only after the home has changed, so the attendance request is already among them.
    const auto requests = _server->recordedRequests();
    // Gives the index of the first match, or the number of requests when there is none, so a
    // missing request counts as later than all others.
    const auto at = [&requests](const std::string &method, const std::string &prefix) {
        return std::find_if(requests.begin(), requests.end(), [&](const devserver::RecordedRequest &r) {
            return r.method == method && r.path.starts_with(prefix);
        }) - requests.begin();
    };
    const auto sent = at("POST", "/tasks/" + row.id.toStdString() + "/visit/checkin");
    const auto reloaded = at("GET", "/tasks/" + row.id.toStdString());
    const auto attendance = at("GET", "/attendance");
    QVERIFY(sent < reloaded);
    // The last comparison proves that the attendance request exists at all. As the three indexes
    // rise, the other two must then exist as well.
    QVERIFY2(reloaded < attendance && attendance < qsizetype(requests.size()),
        qPrintable(u"%1 %2 %3"_s.arg(sent).arg(reloaded).arg(attendance)));
}

// A completion recorded here leaves the home counting one open task fewer, in its tasks tile too.
void TestEmployeeTaskDetails::completionRecountsTheHomesOpenTasks()
{
    _app->api.signInAs(*_server, "employee");
    (void)_app->navigator->replaceAll(routes::employeeHome);
    auto &registry = platform::ControllerRegistry::instance();
    QTRY_VERIFY(registry.isRegistered<EmployeeHomeController>());
    auto *home = registry.find<EmployeeHomeController>();
    // The count means nothing until the home has loaded its tasks.
    QTRY_VERIFY_WITH_TIMEOUT(home->tasksLoaded.peek(), 10'000);
    const int before = home->openTasksCount.peek();
    const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks());
    // Chosen with the same rule the page uses for its button, so the completion button is sure to
    // be there.
    const auto open = std::find_if(all.items.cbegin(), all.items.cend(),
        [](const TaskListRow &row) { return employeeTaskAction(row, false) == EmployeeTaskAction::complete; });
    QVERIFY(open != all.items.cend());
    EmployeeTaskDetailsPage *page = _open({{u"task"_s, QVariant::fromValue(*open)}});
    QVERIFY(page);
    QTest::mouseClick(page->findChild<QPushButton *>(u"completeButton"_s), Qt::LeftButton);
    TaskCompleteForm *form = nullptr;
    QTRY_VERIFY((form = qobject_cast<TaskCompleteForm *>(_app->navigator->topOverlayContent())));
    // Confirmed with neither note nor picture, which is enough to complete a task.
    QTest::mouseClick(form->findChild<QPushButton *>(u"completionConfirm"_s), Qt::LeftButton);
    // The details page closes itself after the completion, leaving the home on top.
    QTRY_COMPARE(_app->navigator->currentRoute(), routes::employeeHome);
    QTRY_COMPARE(home->openTasksCount.peek(), before - 1);
    // With no task left the tile uses a sentence of its own instead of the number 0.
    const QString expected
        = before - 1 == 0 ? u"لا توجد مهام غير مكتملة"_s : u"لديك %1 مهمة غير مكتملة"_s.arg(before - 1);
    QTRY_COMPARE(_app->find<QWidget>(u"tasksTile"_s)->findChild<MyText *>(u"quickActionSubtitle"_s)->text(), expected);
}

void TestEmployeeTaskDetails::assigneeTileLoadsThePhoto_data()
{
    QTest::addColumn<QString>("photoPath");
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QSize>("window");
    // The part of a row's name before the comma goes into the screenshot's file name.
    QTest::newRow("photo arrives after its ring") << u"/photo.png"_s << false << QSize(1280, 720);
    QTest::newRow("photo arrives, Kurdish") << u"/photo.png"_s << true << QSize(900, 700);
    QTest::newRow("photo cannot be loaded") << u"/missing.png"_s << false << QSize(900, 700);
    QTest::newRow("no photo") << QString() << true << QSize(1280, 720);
}

// The assignee card's tile asks the image cache for the person's photo, shows the ring meanwhile and then the
// picture; without a photo, or when it cannot be had, the person icon fills the tile.
void TestEmployeeTaskDetails::assigneeTileLoadsThePhoto()
{
    QFETCH(QString, photoPath);
    QFETCH(bool, kurdish);
    QFETCH(QSize, window);
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(
        _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
    _app->navigator->view()->resize(window);
    // A picture cached by an earlier row would be shown without a request, and the loading state
    // would never appear.
    NetworkImageCache::instance().reset();
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder(&photoAnswer);
    // After the app was replaced, since signing in goes through the current one.
    const TaskListRow row = _task("employee", u"تحضير كشف الرواتب المبدئي"_s);
    QVERIFY(!row.employeeId.isEmpty());
    devserver::Database db(_server->dbPath().toStdString());
    // Read before the change, because the employees table isn't among those TaskRecordsKept
    // restores.
    const auto before
        = db.queryOne("SELECT profile_image_url FROM employees WHERE id = ?", {row.employeeId.toStdString()});
    const auto setPhoto = [&db, &row](const devserver::SqlParam &value) {
        db.execute("UPDATE employees SET profile_image_url = ? WHERE id = ?", {value, row.employeeId.toStdString()});
    };
    setPhoto(photoPath.isEmpty() ? devserver::SqlParam(nullptr)
                                 : devserver::SqlParam((peer.baseUrl() + photoPath).toStdString()));
    // Runs on every way out, including the early return of a failed QVERIFY. It is declared after
    // the database and the peer, so both still exist when it runs.
    const auto restore = qScopeGuard([&] {
        setPhoto((*before)["profile_image_url"].is_null()
                ? devserver::SqlParam(nullptr)
                : devserver::SqlParam((*before)["profile_image_url"].get<std::string>()));
        NetworkImageCache::instance().reset();
    });

    QVERIFY(_open({{u"task"_s, QVariant::fromValue(row)}}));
    auto *tile = _app->find<TaskAssigneePhotoTile>(u"assigneePhotoTile"_s);
    QVERIFY(tile);
    // The size is 52 design pixels, scaled in the same way as the page does it.
    QCOMPARE(tile->size(), QSize(platform::px(52), platform::px(52)));
    const QString language = kurdish ? u"ckb"_s : u"ar"_s;
    // For "photo arrives, Kurdish" in a 900 by 700 window the name ends in
    // photo_arrives_ckb_900x700.png.
    const QString shot
        = u"employee_task_details_assignee_%1_%2_%3x%4.png"_s
              .arg(QString::fromLatin1(QTest::currentDataTag()).section(u',', 0, 0).replace(u' ', u'_'), language)
              .arg(window.width())
              .arg(window.height());
    if (photoPath.isEmpty()) {
        QVERIFY(!tile->photo());
        QVERIFY(tile->findChild<QLabel *>(u"assigneePersonIcon"_s));
        // Without an address the tile must not ask the network at all.
        QVERIFY(peer.requests().isEmpty());
        testsupport::saveScreenshot(_app->navigator->view(), shot);
        return;
    }
    CachedNetImage *photo = tile->photo();
    QVERIFY(photo);
    QCOMPARE(photo->url(), peer.baseUrl() + photoPath);
    // Waiting for the request first makes sure that the states checked below belong to this load.
    QTRY_VERIFY_WITH_TIMEOUT(!peer.requests().isEmpty(), 10'000);
    QVERIFY(peer.lastRequest().target.startsWith(photoPath.toLatin1()));
    if (photoPath == u"/missing.png"_s) {
        QTRY_COMPARE_WITH_TIMEOUT(photo->state(), CachedNetImage::State::Failed, 10'000);
        // The icon is put back and shown on a later turn than the failure.
        QTRY_VERIFY(tile->findChild<QLabel *>(u"assigneePersonIcon"_s)
            && tile->findChild<QLabel *>(u"assigneePersonIcon"_s)->isVisible());
        testsupport::saveScreenshot(_app->navigator->view(), shot);
        return;
    }
    // The request has arrived but its answer is held for 1500 ms, so the photo still has to be
    // loading.
    QCOMPARE(photo->state(), CachedNetImage::State::Loading);
    // While loading, the ring takes the icon's place; the icon comes back only if the load fails.
    QVERIFY(!tile->findChild<QLabel *>(u"assigneePersonIcon"_s));
    QTRY_COMPARE_WITH_TIMEOUT(photo->state(), CachedNetImage::State::Shown, 10'000);
    const QPoint centre = tile->rect().center();
    // A grabbed image is in device pixels, so the centre is multiplied by the pixel ratio: at
    // ratio 2 the point (26, 26) is read at (52, 52). It is retried, since drawing may follow the
    // state.
    QTRY_COMPARE(tile->grab().toImage().pixelColor(centre * tile->devicePixelRatioF()), QColor(0x10, 0x80, 0x30));
    testsupport::saveScreenshot(_app->navigator->view(), shot);
}

// As the class with its Q_OBJECT is defined in this source file, the moc output is included after
// it.
QTEST_MAIN(TestEmployeeTaskDetails)
#include "tst_employee_task_details.moc"
