/*
 * Opens the employee profile, its attendance, tasks and finance tabs or just their controllers
 * against a local test server, and checks texts, buttons, sent requests and screenshots. Tests
 * usually write their employee, tasks or money entries straight into the server's database, sign
 * in, load, and then compare labels with expected values from the data rows. Prompts are replaced
 * by a scripted object for each test, snackbars are collected by a connection made before the page
 * opens, and requests are read back from the server's record. The database of the shared server
 * keeps its changes from one test to the next, so tests that break routes or seeded rows start a
 * server of their own. Clock, role, prompts and link launcher are process-wide state, set before
 * the code that reads them runs.
 */
#include "controller/common_prompts.h"
#include "controller/employees/employee_profile_attendance_controller.h"
#include "controller/employees/employee_profile_controller.h"
#include "controller/employees/employee_profile_finance_controller.h"
#include "controller/employees/employee_profile_tasks_controller.h"
#include "controller/employees/employees_prompts.h"
#include "crypto.h"
#include "database.h"
#include "rules/profile_task_month.h"
#include "utils/app_colors.h"
#include "view/attendance/employee_attendance_day_record_card.h"
#include "view/employees/employee_profile_attendance_tab.h"
#include "view/employees/employee_profile_finance_tab.h"
#include "view/employees/employee_profile_page.h"
#include "view/employees/employee_profile_page_factory.h"
#include "view/employees/employee_profile_phone_actions.h"
#include "view/employees/employee_profile_tasks_tab.h"
#include "view/payroll/finance_movement_card.h"
#include "widget/my_text.h"

#include "../payroll/payroll_ledger.h"
#include "support/fake_url_launcher.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include "platform/detach.h"
#include "platform/manual_timers.h"
#include "platform/plugin_registry.h"
#include "platform/snackbar_queue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QUrlQuery>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::orgWall;
using testsupport::PayrollLedger;

namespace {

// May 2026 is the organisation's current month at the pinned moment (13 May 2026).
std::string may(int day, const char *time = "10:00")
{
    // may(5) is 5 May 2026 at 10:00 on the organisation's clock, and may(1, "00:00") is the very
    // start of the month.
    return orgWall(QDate(2026, 5, day), time);
}

// Answers the prompts at once without showing anything, and logs what was asked. Tests read the
// log to prove that a question was put, or that none was.
class ScriptedPrompts final : public CommonPrompts, public EmployeesPrompts
{
public:
    // Agrees unless a test says otherwise; false plays a tap outside the question.
    bool confirm = true;
    // Both kinds of prompt go into this one list in call order: "suspend <name>" for the question
    // and "<title>: <message>" for a dialog.
    QStringList asked;
    QCoro::Task<bool> confirmEmployeeSuspension(QString name) override
    {
        asked << u"suspend "_s + name;
        co_return confirm;
    }
    // The kind of dialog is dropped, so a test tells success from failure by the title and message
    // alone.
    QCoro::Task<> showDialog(DialogKind, QString message, QString title) override
    {
        asked << title + u": "_s + message;
        co_return;
    }
};

// Tries the three widget types in turn, as the pages use different ones for their texts. A missing
// page or widget gives a text in brackets instead of an empty string, so a failed comparison says
// why and an empty label is not mistaken for a missing one.
QString labelText(const QWidget *root, const QString &name)
{
    if (!root)
        return u"(no page)"_s;
    if (const auto *label = root->findChild<QLabel *>(name))
        return label->text();
    if (const auto *text = root->findChild<corvantile::MyText *>(name))
        return text->text();
    if (const auto *button = root->findChild<QPushButton *>(name))
        return button->text();
    return u"(missing)"_s;
}

// A null widget records a failure and returns from this helper only; the calling test goes on with
// its next line.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

} // namespace

// The employee profile against the stand-in: the page and its actions, and each tab's figures.
class TestEmployeeProfile final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void headerGoesFromTheRowToTheRecord();
    void longNameEndsAtAWordBeforeTheHeaderButtons();
    void retryAfterAFailedLoad();
    void suspendAsksAndSendsTheRecordsBranch_data();
    void suspendAsksAndSendsTheRecordsBranch();
    void activationAsksNothing();
    void savedEditOnlyShowsTheSuccessDialog();
    void roleEmployeeHidesBothButtons();
    void terminalOutcome_data();
    void terminalOutcome();
    void personalRows_data();
    void personalRows();
    void copyKeepsInnerSpacesDialUsesDigits();
    void telLinkKeepsDigitsOnly_data();
    void telLinkKeepsDigitsOnly();
    void attendanceRequestedRange_data();
    void attendanceRequestedRange();
    void attendanceMenuOnlyForManagers_data();
    void attendanceMenuOnlyForManagers();
    void attendanceWorkingWeekdays_data();
    void attendanceWorkingWeekdays();
    void tasksSummary_data();
    void tasksSummary();
    void tasksEmptyBranchSendsNoFilter();
    void financeOneRule_data();
    void financeOneRule();
    void financeFailedPayoutsReadUnknown();
    void personalCardHeaderOffersOnlyTheEdit_data();
    void personalCardHeaderOffersOnlyTheEdit();
    void screenshots_data();
    void screenshots();

private:
    EmployeeProfilePage *_open(testsupport::WayInFixture &app, const std::string &id, const QString &branch = {});
    [[nodiscard]] std::pair<std::string, std::string> _employee1001() const;
    [[nodiscard]] QStringList _requests(const std::string &method, const std::string &pathPart) const;

    // Owned here, while the installed prompt set holds just the raw pointer, so it must outlive
    // its installation.
    std::unique_ptr<ScriptedPrompts> _prompts;
    // The prompts that were in place before init, put back by cleanup.
    testsupport::PromptSet _previous;
    // Filled by the connection made in _open, as "<title>: <message>", in the order shown.
    QStringList _snackbars;
};

// Recording has to be switched on when the server starts, since _requests and the range test read
// what it kept.
void TestEmployeeProfile::initTestCase()
{
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

// Runs before every data row, so each row starts with a prompt that agrees, an empty log and no
// snackbars from the row before.
void TestEmployeeProfile::init()
{
    _prompts = std::make_unique<ScriptedPrompts>();
    _previous = testsupport::installPrompts(_prompts.get());
    _snackbars.clear();
}

// The order matters: the old prompts go back in before the scripted ones are destroyed, so the
// installed set never points at a dead object. Widgets waiting for deleteLater are then destroyed,
// and the recorded requests are cleared for the next row.
void TestEmployeeProfile::cleanup()
{
    testsupport::installPrompts(_previous);
    _prompts.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _server->clearRecordedRequests();
}

// Reads the id and branch from the database file, so looking them up leaves no entry among the
// recorded requests. The row is used unchecked: employee 1001 must exist on the shared server.
// terminalOutcome renumbers that employee, but on its own server.
std::pair<std::string, std::string> TestEmployeeProfile::_employee1001() const
{
    devserver::Database db(_server->dbPath().toStdString());
    const auto row = db.queryOne("SELECT id, branch_id FROM employees WHERE employee_number = '1001'");
    return {(*row)["id"].get<std::string>(), (*row)["branch_id"].get<std::string>()};
}

// Each match becomes "path?query body", with the question mark there even when the query is empty.
// The path part is matched anywhere in the path, so "/tasks" also finds longer paths that contain
// it.
QStringList TestEmployeeProfile::_requests(const std::string &method, const std::string &pathPart) const
{
    QStringList out;
    for (const devserver::RecordedRequest &request : _server->recordedRequests())
        if (request.method == method && request.path.find(pathPart) != std::string::npos)
            out << QString::fromStdString(request.path + "?" + request.query + " " + request.body);
    return out;
}

// Gives the page once loading has ended, or nullptr if that takes over 10 seconds or another page
// is on top. A load that failed has ended too, so the caller still gets the page, with its error
// and without tabs.
EmployeeProfilePage *TestEmployeeProfile::_open(
    testsupport::WayInFixture &app, const std::string &id, const QString &branch)
{
    // A plain page goes underneath first, so the profile is not the bottom of the stack.
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // Connected before the page is pushed, so a snackbar raised while it opens is caught as well.
    // A change that leaves nothing showing adds no entry.
    connect(&app.navigator->snackbars(), &platform::SnackbarQueue::currentChanged, this, [this, &app] {
        if (const auto shown = app.navigator->snackbars().current())
            _snackbars << shown->title + u": "_s + shown->message;
    });
    (void)app.navigator->pushPage(employeeProfilePage(
        EmployeeProfileArguments {QString::fromStdString(id), branch, u"اسم من القائمة"_s, u"وظيفة من القائمة"_s}));
    auto *page = qobject_cast<EmployeeProfilePage *>(app.page());
    if (!page || !QTest::qWaitFor([page] { return !page->controller().state.peek().loading; }, 10'000))
        return nullptr;
    // Runs the rebuilds still queued after the last state change, so that callers read labels
    // built from the loaded record.
    platform::View::flushPendingRebuilds();
    return page;
}

// Pushes the page itself instead of using _open, which returns only after the load, when the name
// and role from the row are already gone.
void TestEmployeeProfile::headerGoesFromTheRowToTheRecord()
{
    const auto [id, branch] = _employee1001();
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->pushPage(employeeProfilePage(EmployeeProfileArguments {
        QString::fromStdString(id), QString::fromStdString(branch), u"اسم من القائمة"_s, u"وظيفة من القائمة"_s}));
    auto *page = qobject_cast<EmployeeProfilePage *>(app.page());
    QVERIFY(page);
    // The event loop has not turned since the push, so no answer can have arrived and these are
    // the texts handed over by the row.
    QCOMPARE(labelText(page, u"profileName"_s), u"اسم من القائمة"_s);
    QCOMPARE(labelText(page, u"profileRole"_s), u"وظيفة من القائمة"_s);
    // The tabs exist only once there is a record, which makes them the sign that the load
    // succeeded and did not merely end.
    QVERIFY(QTest::qWaitFor([page] { return page->tabs() != nullptr; }, 10'000));
    platform::View::flushPendingRebuilds();
    QCOMPARE(labelText(page, u"profileName"_s), u"محمد علي الساعدي"_s);
    QCOMPARE(labelText(page, u"profileRole"_s), u"محاسب"_s);
}

// A 200-character name from the row, shown while the record loads.
void TestEmployeeProfile::longNameEndsAtAWordBeforeTheHeaderButtons()
{
    const auto [id, branch] = _employee1001();
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // The pattern with its trailing space is 28 characters, so eight of them make 224. Cut at 200
    // that is seven full patterns, 196 characters, plus the first word and a space; trimming the
    // space leaves 199.
    const QString name = QString(u"عبد الرحمن محمد علي الساعدي "_s).repeated(8).left(200).trimmed();
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->pushPage(employeeProfilePage(EmployeeProfileArguments {
        QString::fromStdString(id), QString::fromStdString(branch), name, u"وظيفة من القائمة"_s}));
    platform::View::flushPendingRebuilds();
    QCoreApplication::processEvents();
    auto *shown = app.page()->findChild<MyText *>(u"profileName"_s);
    QVERIFY(shown);
    QCOMPARE(shown->text(), name);
    // An empty list of lines gives an empty string here, which then fails the check for the
    // ellipsis.
    const QString line = shown->visibleLines().value(0);
    QVERIFY2(line.endsWith(QChar(0x2026)), qPrintable(line));
    // chopped(1) takes off the ellipsis; what is left must be the name's own beginning, unchanged.
    QVERIFY(name.startsWith(line.chopped(1)));
    // Without its ellipsis a line of n characters shows n - 1 of the name, so index n - 1 is the
    // first one left out. For "عبد الرحمن…", 11 characters, that is index 10, the space after the
    // second word; a letter there would mean a word cut in two.
    QCOMPARE(name.at(line.size() - 1), u' ');
    QTRY_COMPARE(shown->toolTip(), name);
    // Geometry is relative to the parent, so comparing rectangles holds as long as the buttons and
    // the name sit directly in the same bar.
    const QWidget *bar = shown->parentWidget();
    for (const char *button : {"sendAlertButton", "instantFingerprintButton"}) {
        const QWidget *icon = bar->findChild<QWidget *>(QString::fromLatin1(button));
        QVERIFY2(icon && !icon->geometry().intersects(shown->geometry()), button);
    }
}

// Uses an id that no employee has, so the first load and the retry both fail in the same way.
void TestEmployeeProfile::retryAfterAFailedLoad()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeProfilePage *page = _open(app, "no-such-employee");
    QVERIFY(page);
    // No record means no tabs; the page shows the message and the retry button in their place.
    QVERIFY(!page->tabs());
    QVERIFY(!labelText(page, u"profileError"_s).startsWith(u"Exception"_s));
    QVERIFY(page->findChild<QPushButton *>(u"profileRetryButton"_s));
    const auto [id, branch] = _employee1001();
    Q_UNUSED(branch);
    // The same page asks again and now finds nothing either: the button stays with the message.
    tap(page->findChild<QPushButton *>(u"profileRetryButton"_s));
    QVERIFY(QTest::qWaitFor([page] { return !page->controller().state.peek().loading; }, 10'000));
    platform::View::flushPendingRebuilds();
    // One request from opening and one from the button: a retry that only redrew the page would
    // leave the count at 1.
    QCOMPARE(_requests("GET", "/employees/no-such-employee").size(), 2);
    QVERIFY(page->findChild<QPushButton *>(u"profileRetryButton"_s));
}

void TestEmployeeProfile::suspendAsksAndSendsTheRecordsBranch_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("withWorkspace");
    QTest::newRow("a tap outside sends nothing") << false << false;
    QTest::newRow("confirmed without a workspace controller") << true << false;
}

// The request must carry the branch in the employee's record, even though the page was opened with
// another. A declined question must send nothing and leave the button usable.
void TestEmployeeProfile::suspendAsksAndSendsTheRecordsBranch()
{
    QFETCH(bool, confirm);
    PayrollLedger ledger(*_server, 500000, "monthly");
    devserver::Database db(_server->dbPath().toStdString());
    // The expected branch comes from the database rather than the page, so the page's own answer
    // is not compared with itself.
    const std::string branch
        = (*db.queryOne("SELECT branch_id FROM employees WHERE id = ?", {ledger.id}))["branch_id"].get<std::string>();
    // The button suspends an active employee and activates a suspended one, so the starting state
    // is fixed here.
    db.execute("UPDATE employees SET is_active = 1 WHERE id = ?", {ledger.id});
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // The page was opened from another branch than the employee's own.
    EmployeeProfilePage *page = _open(app, ledger.id, u"another-branch"_s);
    QVERIFY(page);
    _prompts->confirm = confirm;
    // Drops the requests made while the page loaded; what is counted below was sent after the tap.
    _server->clearRecordedRequests();
    tap(page->findChild<QPushButton *>(u"accountButton"_s));
    // The question names the employee from the record. The name passed in from the row, used while
    // loading, would not match.
    QTRY_COMPARE(_prompts->asked, QStringList {u"suspend سارا أحمد"_s});
    if (!confirm) {
        // Pending work is drained first, since a PATCH sent a moment later would slip past an
        // immediate look at the record.
        QVERIFY(testsupport::drainLeavesNothingInFlight("PATCH", u"/employees/"_s));
        QVERIFY(_requests("PATCH", "/employees/").isEmpty());
        QVERIFY(page->findChild<QPushButton *>(u"accountButton"_s)->isEnabled());
        return;
    }
    // The snackbar comes after the server's answer, so from here on the PATCH is in the record.
    QTRY_VERIFY(_snackbars.contains(u"تم: تم تعليق الموظف"_s));
    const QStringList sent = _requests("PATCH", "/employees/" + ledger.id);
    QCOMPARE(sent.size(), 1);
    // Takes all that follows the first space of "path?query body", which is the JSON body. The
    // whole object is compared, so an extra field fails too.
    const QJsonObject body = QJsonDocument::fromJson(sent.first().section(u' ', 1).toUtf8()).object();
    QCOMPARE(body, (QJsonObject {{u"branch_id"_s, QString::fromStdString(branch)}, {u"is_active"_s, false}}));
    platform::View::flushPendingRebuilds();
    QCOMPARE(labelText(page, u"statusValue"_s), u"معلق"_s);
    QCOMPARE(labelText(page, u"accountButton"_s), u"تفعيل الحساب"_s);
}

// The other direction of the same button: a suspended employee is activated without a question,
// and the prompt log has to stay empty.
void TestEmployeeProfile::activationAsksNothing()
{
    PayrollLedger ledger(*_server, 500000, "monthly");
    devserver::Database(_server->dbPath().toStdString())
        .execute("UPDATE employees SET is_active = 0 WHERE id = ?", {ledger.id});
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    tap(page->findChild<QPushButton *>(u"accountButton"_s));
    QTRY_VERIFY(_snackbars.contains(u"تم: تم تفعيل الموظف"_s));
    QVERIFY(_prompts->asked.isEmpty());
    QVERIFY(_requests("PATCH", "/employees/" + ledger.id).first().contains(u"\"is_active\":true"_s));
}

// Goes twice through the edit page from one open profile: first closed without a result, which
// must change nothing, then with an edited record.
void TestEmployeeProfile::savedEditOnlyShowsTheSuccessDialog()
{
    PayrollLedger ledger(*_server, 500000, "monthly");
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    // Kept to show later that the tab object is the same one, updated in place and not rebuilt.
    EmployeeProfileAttendanceTab *attendance = page->attendanceTab();
    QVERIFY(attendance);
    for (const bool saved : {false, true}) {
        tap(page->findChild<QWidget *>(u"editEmployeeButton"_s));
        // Waits until the edit page is on top; popping earlier would close the profile itself.
        QTRY_COMPARE(app.navigator->pageRoutes().last(), u"/branch/add-employee"_s);
        // Starts from a copy of the loaded record and changes two fields. Nothing is written to
        // the server, so the new name and work start can reach the page only through the result of
        // the pop.
        EmployeeDetail record = *page->controller().state.peek().record;
        record.fullName = u"سارا أحمد علي"_s;
        record.effectiveWorkStartTime = u"08:00"_s;
        // An invalid QVariant is what the profile receives when the edit page closes without
        // saving.
        app.navigator->pop(saved ? QVariant::fromValue(record) : QVariant());
        testsupport::drainEvents();
        if (!saved) {
            QVERIFY(_prompts->asked.isEmpty());
            continue;
        }
        QTRY_COMPARE(_prompts->asked, QStringList {u"تم بنجاح: تم تحديث بيانات الموظف بنجاح."_s});
        QTRY_COMPARE(labelText(page, u"profileName"_s), u"سارا أحمد علي"_s);
        // The same tabs, the attendance tab with the new work start.
        QCOMPARE(page->attendanceTab(), attendance);
        QTRY_COMPARE(attendance->controller().inputs().workStart, u"08:00"_s);
    }
}

// Opens the same employee twice, as manager and as employee. The account and sync buttons follow
// the role, while the edit button and the face card are there for both.
void TestEmployeeProfile::roleEmployeeHidesBothButtons()
{
    const auto [id, branch] = _employee1001();
    devserver::Database(_server->dbPath().toStdString())
        .execute("UPDATE employees SET face_encoding_saved = 1 WHERE id = ?", {id});
    for (const bool manager : {true, false}) {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        // The sign-in remains that of the organisation administrator and just the stored role
        // changes, so a difference in the buttons comes from this key alone.
        if (!manager)
            platform::KeyValueStore::defaultBox().putString(u"corvantile_user_role"_s, u"employee"_s);
        EmployeeProfilePage *page = _open(app, id, QString::fromStdString(branch));
        QVERIFY(page);
        QCOMPARE(page->findChild<QPushButton *>(u"accountButton"_s) != nullptr, manager);
        QCOMPARE(page->findChild<QPushButton *>(u"syncTerminalButton"_s) != nullptr, manager);
        QVERIFY(page->findChild<QWidget *>(u"editEmployeeButton"_s));
        QCOMPARE(labelText(page, u"faceCardTitle"_s), u"تم تسجيل البصمة"_s);
    }
}

// The setup column is SQL to run first, an empty string for the seeded state, or the word
// "service", which picks another account and branch instead. The queued column is the number of
// terminal commands expected afterwards.
void TestEmployeeProfile::terminalOutcome_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("snackbar");
    QTest::addColumn<int>("queued");
    // With a face image two commands are queued; the next row removes the image and is left with
    // one.
    QTest::newRow("face sent") << u""_s << u"تم: تم إرسال بيانات الموظف وصورة الوجه إلى جهاز البصمة"_s << 2;
    QTest::newRow("queued without an image")
        << u"UPDATE employees SET face_enrollment_image_url = NULL WHERE employee_number = '1001'"_s
        << u"تم: تم إرسال بيانات الموظف إلى الجهاز. لم تُرفع الصورة عن بُعد على هذا الجهاز."_s << 1;
    QTest::newRow("A12 is no enrolment number")
        << u"UPDATE employees SET employee_number = 'A12' WHERE employee_number = '1001'"_s
        << u"تنبيه: رقم الموظف يجب أن يكون رقماً ليتطابق مع الجهاز (enrollid)"_s << 0;
    QTest::newRow("no terminal configuration")
        << u"DELETE FROM fingerprint_terminals"_s << u"تنبيه: لم يُضبط جهاز البصمة لهذا الفرع (IP وكلمة المرور)"_s << 0;
    QTest::newRow("the device queued nothing")
        << u"UPDATE fingerprint_terminals SET is_active = 0"_s
        << u"تنبيه: تعذر الاتصال بجهاز البصمة. تأكد أن الهاتف والجهاز على نفس WiFi، وأن عنوان IP الجهاز محدّث في إعدادات جهاز البصمة للفرع."_s
        << 0;
    // An empty snackbar text means that none may appear.
    QTest::newRow("a service error shows nothing") << u"service"_s << QString() << 0;
}

// Each row gets its own server, because the setups delete terminals and renumber employees, and
// the final count covers the whole command table.
void TestEmployeeProfile::terminalOutcome()
{
    QFETCH(QString, setup);
    QFETCH(QString, snackbar);
    QFETCH(int, queued);
    testsupport::DevServerFixture server(
        true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    devserver::Database db(server.dbPath().toStdString());
    if (!setup.isEmpty() && setup != u"service")
        db.execute(setup.toStdString());
    // Applied to every employee after the setup, so each row starts with the face marked as saved
    // and differs only by its setup.
    db.execute("UPDATE employees SET face_encoding_saved = 1");
    // For the service error: an employee of the branch administrator's branch, the page opened for the main branch,
    // whose terminal settings that administrator may not read.
    const auto row = setup == u"service"
        ? db.queryOne("SELECT e.id, b.id AS other FROM employees e JOIN branches b ON b.id <> e.branch_id "
                      "WHERE e.is_branch_admin_proxy = 0 AND e.branch_id = (SELECT branch_id FROM employees WHERE "
                      "full_name = 'زينب حسين العبيدي') LIMIT 1")
        : db.queryOne("SELECT id, branch_id AS other FROM employees WHERE full_name = 'محمد علي الساعدي'");
    QVERIFY(row);
    const std::string id = (*row)["id"].get<std::string>();
    const std::string branch = (*row)["other"].get<std::string>();
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, setup == u"service" ? "branch_admin" : "org_admin");
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // Collects locally instead of in _snackbars, since this test makes its own connection rather
    // than going through _open.
    QStringList shown;
    connect(&app.navigator->snackbars(), &platform::SnackbarQueue::currentChanged, this, [&shown, &app] {
        if (const auto current = app.navigator->snackbars().current())
            shown << current->title + u": "_s + current->message;
    });
    (void)app.navigator->pushPage(employeeProfilePage(
        EmployeeProfileArguments {QString::fromStdString(id), QString::fromStdString(branch), u"م"_s, u"و"_s}));
    auto *page = qobject_cast<EmployeeProfilePage *>(app.page());
    QVERIFY(page);
    // Waits for the record itself and not for the end of loading, so the sync starts with the
    // employee's data in place.
    QTRY_VERIFY(page->controller().state.peek().record.has_value());
    // Calls the controller directly, so the outcome does not depend on whether the sync button is
    // shown to this role.
    platform::detach(page, page->controller().syncToTerminal());
    QTRY_VERIFY(!page->controller().state.peek().syncBusy);
    // An empty list would equal the expected one at once, so pending work is drained first to let
    // an unwanted snackbar appear.
    if (snackbar.isEmpty())
        testsupport::drainEvents();
    // Compares the full list: a second snackbar beside the right one fails as well.
    QTRY_COMPARE(shown, snackbar.isEmpty() ? QStringList {} : QStringList {snackbar});
    const auto commands = db.queryOne("SELECT COUNT(*) AS n FROM terminal_commands");
    QCOMPARE((*commands)["n"].get<int>(), queued);
}

// Pairs stored values with the texts on the personal card, one row for ordinary values and one for
// the lowest.
void TestEmployeeProfile::personalRows_data()
{
    QTest::addColumn<double>("salary");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("salaryText");
    QTest::addColumn<QString>("typeText");
    QTest::addColumn<QString>("phoneText");
    // 999.5 has no fraction on the card and rounds up to 1,000. The phone number loses its outer
    // spaces but keeps the inner ones.
    QTest::newRow("999.5 rounds up to 1,000")
        << 999.5 << u"monthly"_s << u" 0770 555 1234 "_s << u"1,000 د.ع"_s << u"شهري"_s << u"0770 555 1234"_s;
    // A salary of 0 is still shown as an amount, while a missing phone number gets its own
    // wording.
    QTest::newRow("0 and daily") << 0.0 << u"daily"_s << u""_s << u"0 د.ع"_s << u"يومي"_s << u"لا يوجد"_s;
}

void TestEmployeeProfile::personalRows()
{
    QFETCH(double, salary);
    QFETCH(QString, type);
    QFETCH(QString, phone);
    PayrollLedger ledger(*_server, salary, type.toStdString().c_str());
    // An empty phone in the data row is stored as SQL NULL and not as an empty text.
    devserver::Database(_server->dbPath().toStdString())
        .execute("UPDATE employees SET phone = ? WHERE id = ?",
            {phone.isEmpty() ? devserver::SqlParam(nullptr) : devserver::SqlParam(phone.toStdString()), ledger.id});
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeProfilePage *page = _open(app, ledger.id);
    QVERIFY(page);
    QTEST(labelText(page, u"salaryValue"_s), "salaryText");
    QTEST(labelText(page, u"salaryTypeValue"_s), "typeText");
    QTEST(labelText(page, u"phoneValue"_s), "phoneText");
}

// Follows a number through the options sheet to the clipboard, then through the dialler with a
// launcher that records links instead of opening them.
void TestEmployeeProfile::copyKeepsInnerSpacesDialUsesDigits()
{
    testsupport::WayInFixture app(_server->baseUrl());
    auto launcher = std::make_shared<testsupport::FakeUrlLauncher>();
    platform::PluginRegistry::instance().put<platform::UrlLauncherService>(launcher);
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // The detached coroutines are tied to this object, so it is declared before them and outlives
    // the whole test body.
    QObject owner;
    platform::detach(&owner, showPhoneOptionsSheet(owner, u"0770 555 1234"_s, u"07705551234"_s, u"0770 555 1234"_s));
    QTRY_VERIFY(app.navigator->view()->findChild<QPushButton *>(u"phoneCopyRow"_s));
    // The sheet shows its own surface, and its rows start on the right under the heading.
    auto *sheet = app.navigator->view()->findChild<QWidget *>(u"phoneOptionsSheet"_s);
    QVERIFY(sheet);
    QTRY_VERIFY(sheet->width() > 0);
    // Samples the middle of the sheet two pixels above its lower edge; a sheet without a
    // background of its own would show what lies behind it.
    QCOMPARE(sheet->grab().toImage().pixelColor(sheet->width() / 2, sheet->height() - 2), AppColors::surface());
    for (const QString &row : {u"phoneCallRow"_s, u"phoneCopyRow"_s}) {
        auto *text = sheet->findChild<QLabel *>(row + u"Text"_s);
        QVERIFY2(text, qPrintable(row));
        // In this right-to-left layout a row that starts on the right has even the left edge of
        // its text past the middle of the sheet.
        QVERIFY(text->mapTo(sheet, QPoint(0, 0)).x() > sheet->width() / 2);
    }
    tap(app.navigator->view()->findChild<QPushButton *>(u"phoneCopyRow"_s));
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), u"0770 555 1234"_s);
    QTRY_COMPARE(app.navigator->snackbars().current()->message, u"تم نسخ الرقم"_s);
    {
        // While this object lives, timers move only by advance; the block around it gives real
        // time back before the test ends.
        platform::ManualTimers time;
        platform::detach(&owner, openPhoneDialer(owner, u"+964 770-555"_s));
        // The link opens 40 ms after the call: at 39 ms nothing has been launched, and one more
        // millisecond opens it.
        time.advance(std::chrono::milliseconds(39));
        QVERIFY(launcher->opened().isEmpty());
        time.advance(std::chrono::milliseconds(1));
        QTRY_COMPARE(launcher->opened(), (QList<QUrl> {QUrl(u"tel:+964770555"_s)}));
        // From here the launcher refuses, which leads to the message that the call app could not
        // be opened.
        launcher->setOpens(false);
        // Removes the notice about the copied number, so that the next snackbar found can only
        // belong to the failed call.
        app.navigator->snackbars().clear();
        platform::detach(&owner, openPhoneDialer(owner, u"0770"_s));
        time.advance(std::chrono::milliseconds(40));
        QTRY_VERIFY(app.navigator->snackbars().current());
        QCOMPARE(app.navigator->snackbars().current()->message, u"تعذّر فتح تطبيق الاتصال"_s);
    }
    // The registry is shared by the whole process, so the fake is taken out again before other
    // tests run.
    platform::PluginRegistry::instance().put<platform::UrlLauncherService>(nullptr);
}

void TestEmployeeProfile::telLinkKeepsDigitsOnly_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("opened");
    QTest::newRow("spaces and dashes drop") << u"0770 555-1234"_s << u"tel:07705551234"_s;
    QTest::newRow("a leading plus stays") << u" +9647705551234"_s << u"tel:+9647705551234"_s;
    // Everything but digits goes: from "0770?x=1#y;z" remain 0770 and the 1, giving tel:07701, so
    // no query or fragment reaches the link.
    QTest::newRow("link syntax is dropped") << u"0770?x=1#y;z"_s << u"tel:07701"_s;
    // A plus alone is not a number, and nothing is launched.
    QTest::newRow("no digit opens nothing") << u"abc+"_s << QString();
}

// Runs on real timers, so the retrying comparison also covers the short delay before a link is
// opened.
void TestEmployeeProfile::telLinkKeepsDigitsOnly()
{
    QFETCH(QString, number);
    QFETCH(QString, opened);
    auto launcher = std::make_shared<testsupport::FakeUrlLauncher>();
    platform::PluginRegistry::instance().put<platform::UrlLauncherService>(launcher);
    QObject owner;
    platform::detach(&owner, openPhoneDialer(owner, number));
    // For input without digits the list starts out equal to the expected one, so pending work gets
    // a chance to run first.
    if (opened.isEmpty())
        testsupport::drainEvents();
    QTRY_COMPARE(launcher->opened(), opened.isEmpty() ? QList<QUrl> {} : QList<QUrl> {QUrl(opened)});
    platform::PluginRegistry::instance().put<platform::UrlLauncherService>(nullptr);
}

// The first day asked for is always 1 June; what varies is the last. A shift that ends on the next
// day needs the first of the following month, because the check-out of 30 June falls on 1 July.
void TestEmployeeProfile::attendanceRequestedRange_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("to");
    QTest::newRow("09:00 to 17:00 in a 30-day month") << u"09:00"_s << u"17:00"_s << u"2026-06-30"_s;
    QTest::newRow("22:00 to 06:00 runs to the 1st of the next month") << u"22:00"_s << u"06:00"_s << u"2026-07-01"_s;
    // 08:00 to 08:00 reads as a shift of a full day and not of no length, so it also reaches into
    // July.
    QTest::newRow("a start equal to the end is overnight") << u"08:00"_s << u"08:00"_s << u"2026-07-01"_s;
}

// Loads the attendance controller without a page and reads the asked ranges from the recorded
// requests.
void TestEmployeeProfile::attendanceRequestedRange()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    // Puts the current month at June, which has 30 days, so the end of the range cannot pass with
    // a fixed 31.
    testsupport::TestClock::set(QDateTime(QDate(2026, 6, 15), QTime(7, 0), Qt::UTC));
    PayrollLedger ledger(*_server, 500000, "monthly");
    // The flag for the organisation's default times is cleared as well, so that the times written
    // here are the ones that apply.
    devserver::Database(_server->dbPath().toStdString())
        .execute(
            "UPDATE employees SET work_start_time = ?, work_end_time = ?, uses_organization_default_work_times = 0 "
            "WHERE id = ?",
            {start.toStdString(), end.toStdString(), ledger.id});
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // The inputs carry a work start but no end; the end compared at the bottom has to come from
    // the loaded record.
    EmployeeProfileAttendanceController controller(EmployeeProfileAttendanceInputs {
        QString::fromStdString(ledger.id), u"سارا"_s, u"محاسبة"_s, std::nullopt, u"09:00"_s, std::nullopt});
    _server->clearRecordedRequests();
    platform::detach(&controller, controller.load());
    QTRY_VERIFY(!controller.state.peek().loading);
    // Reset before the checks below, since a failed one returns at once and would leave later
    // tests in June.
    testsupport::TestClock::reset();
    QVERIFY(!controller.state.peek().error);
    QStringList ranges;
    for (const devserver::RecordedRequest &request : _server->recordedRequests()) {
        const QUrlQuery query(QString::fromStdString(request.query));
        // Requests name their range in one of two ways, work_date_from and work_date_to or
        // date_from and date_to. A missing item reads as an empty string, so joining both pairs
        // gives whichever was sent.
        if (query.hasQueryItem(u"work_date_to"_s) || query.hasQueryItem(u"date_to"_s))
            ranges << QString::fromStdString(request.path) + u" "_s + query.queryItemValue(u"work_date_from"_s)
                    + query.queryItemValue(u"date_from"_s) + u".."_s + query.queryItemValue(u"work_date_to"_s)
                    + query.queryItemValue(u"date_to"_s);
    }
    // Without this the loop below would pass on an empty list.
    QVERIFY2(!ranges.isEmpty(), "no ranged request");
    QFETCH(QString, to);
    for (const QString &range : ranges)
        QVERIFY2(range.endsWith(u"2026-06-01.."_s + to), qPrintable(range));
    QCOMPARE(controller.state.peek().workEnd, end);
}

// The same sign-in with two stored roles, so that the role alone decides about the menu of a day.
void TestEmployeeProfile::attendanceMenuOnlyForManagers_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("menu");
    QTest::newRow("org_admin corrects") << u"org_admin"_s << true;
    QTest::newRow("employee reads only") << u"employee"_s << false;
}

void TestEmployeeProfile::attendanceMenuOnlyForManagers()
{
    QFETCH(QString, role);
    QFETCH(bool, menu);
    PayrollLedger ledger(*_server, 500000, "monthly");
    // Three complete days in May give the month rows to ask about; without a row there is no day
    // to open a menu on.
    ledger.completeDays(2026, 5, 3);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    platform::KeyValueStore::defaultBox().putString(u"corvantile_user_role"_s, role);
    EmployeeProfileAttendanceController controller(EmployeeProfileAttendanceInputs {
        QString::fromStdString(ledger.id), u"سارا"_s, u"محاسبة"_s, std::nullopt, u"09:00"_s, std::nullopt});
    platform::detach(&controller, controller.load());
    QTRY_VERIFY(!controller.state.peek().loading);
    const EmployeeMonthAttendanceStats stats = *controller.state.peek().stats;
    QVERIFY(!stats.rows.isEmpty());
    // A day has a context to correct only for a manager; an empty one means that no menu is
    // offered.
    QCOMPARE(controller.managerDayContext(stats.rows.first()).has_value(), menu);
    if (!menu)
        return;
    // One busy key for the running correction, the day and the type.
    const QString day = stats.rows.first().date.toIsoDate();
    // Runs detached, and the busy key is read before the event loop turns again. The key must
    // therefore be set before the first suspension, and it is cleared once the correction has
    // ended.
    platform::detach(&controller, controller.managerCancel(day, u"check_out"_s));
    QCOMPARE(controller.state.peek().busyKey, std::optional<QString>(day + u":check_out"_s));
    QTRY_VERIFY(!controller.state.peek().busyKey);
}

// Each row varies the source of the working weekdays and the moment; the expected count runs from
// the first of the month to today, both included.
void TestEmployeeProfile::attendanceWorkingWeekdays_data()
{
    QTest::addColumn<bool>("workTimesFail");
    QTest::addColumn<QString>("ownWeekdays");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<qint64>("workDays");
    QTest::addColumn<QString>("countLine");
    // From Friday 1 May to Wednesday 13 May 2026.
    const QDateTime morning = testsupport::workingMorning();
    // "[0]" names no usable weekday and the organisation's times cannot be read, so Sunday to
    // Thursday is used. 1 May is a Friday, which leaves 3 to 7 May and 10 to 13 May: 5 + 4 = 9
    // days. The marks U+2066 and U+2069 keep "0 / 9" in left-to-right order inside the Arabic
    // line.
    QTest::newRow("work times failing and no usable weekdays: Sunday to Thursday")
        << true << u"[0]"_s << morning << qint64(9) << u"حضور أو إجازة \u2066"_s + u"0 / 9\u2069"_s;
    // Fridays only: 1 and 8 May, so 2 days.
    QTest::newRow("the record's own weekdays")
        << false << u"[5]"_s << morning << qint64(2) << u"حضور أو إجازة \u2066"_s + u"0 / 2\u2069"_s;
    // Monday 1 June counts alone; the employee works Saturdays only.
    QTest::newRow("work days 0") << false << u"[6]"_s << QDateTime(QDate(2026, 6, 1), QTime(7, 0), Qt::UTC) << qint64(0)
                                 << u"لا أيام عمل في الفترة المعتمدة"_s;
}

// Shows the real tab at a fixed size, as the texts and the presence of the chart are checked along
// with the controller's count.
void TestEmployeeProfile::attendanceWorkingWeekdays()
{
    QFETCH(bool, workTimesFail);
    QFETCH(QString, ownWeekdays);
    QFETCH(QDateTime, now);
    QFETCH(qint64, workDays);
    // Stays empty unless the row wants the work times to fail; then a second server without that
    // route takes the place of the shared one.
    std::unique_ptr<testsupport::DevServerFixture> refusing;
    if (workTimesFail)
        refusing = std::make_unique<testsupport::DevServerFixture>(
            true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"GET /organizations/work-times"}; });
    // Ledger, database and sign-in all use this reference, so the employee exists on the server
    // that the tab talks to.
    const testsupport::DevServerFixture &server = refusing ? *refusing : *_server;
    PayrollLedger ledger(server, 500000, "monthly");
    devserver::Database(server.dbPath().toStdString())
        .execute("UPDATE employees SET working_weekdays = ? WHERE id = ?", {ownWeekdays.toStdString(), ledger.id});
    // Set before the tab is made, because the tab starts its own load and takes the current month
    // from the clock.
    testsupport::TestClock::set(now);
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    // Created without a parent, so the test deletes it at the end, while the app and the server it
    // uses still exist.
    auto *tab = new EmployeeProfileAttendanceTab(EmployeeProfileAttendanceInputs {
        QString::fromStdString(ledger.id), u"سارا"_s, u"محاسبة"_s, std::nullopt, u"09:00"_s, std::nullopt});
    tab->resize(1100, 640);
    tab->show();
    QTRY_VERIFY(!tab->controller().state.peek().loading);
    platform::View::flushPendingRebuilds();
    testsupport::TestClock::reset();
    QVERIFY2(
        !tab->controller().state.peek().error, qPrintable(tab->controller().state.peek().error.value_or(QString())));
    QVERIFY(tab->controller().state.peek().stats);
    QCOMPARE(tab->controller().state.peek().stats->workDays, workDays);
    QTEST(labelText(tab, u"rateCountLine"_s), "countLine");
    // With 0 working days there is nothing to share out and the chart is left out, whereas the
    // four cards below are there in all rows.
    QCOMPARE(tab->findChild<QWidget *>(u"attendanceDistribution"_s) != nullptr, workDays > 0);
    for (const QString &card :
        {u"attendanceOnTime"_s, u"attendanceLate"_s, u"attendanceAbsent"_s, u"attendanceLeave"_s})
        QVERIFY2(tab->findChild<QWidget *>(card), qPrintable(card));
    delete tab;
}

// Each text is a status and a due day: "pending@20" is due on 20 May, "pending@-20" on 20 April.
// Against the pinned 13 May, an open task due earlier in the month is overdue. The open column
// counts unfinished tasks of all months, the percentage only those of May.
void TestEmployeeProfile::tasksSummary_data()
{
    QTest::addColumn<QStringList>("tasks"); // "status@May day" or "status@April day"
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("countLine");
    QTest::addColumn<QString>("advice");
    QTest::addColumn<int>("open");
    // A left-to-right mark before the fraction, which keeps "1 / 3" from being turned round in the
    // Arabic line.
    const QString lrm(QChar(0x200E));
    QTest::newRow("1 of 3 completed, none overdue")
        << QStringList {u"completed@20"_s, u"pending@20"_s, u"in_progress@25"_s} << 33
        << u"مكتملة "_s + lrm + u"1 / 3"_s << u"ابدأ بإغلاق المهام الأقرب استحقاقاً لتحسين مؤشر الإنجاز الشهري."_s << 2;
    // The same counts as in the row above, 1 of 3 and so 33 %; only the task due on 2 May is now
    // late, and that alone changes the advice.
    QTest::newRow("1 of 3 completed, one in progress past due")
        << QStringList {u"completed@20"_s, u"pending@20"_s, u"in_progress@2"_s} << 33 << u"مكتملة "_s + lrm + u"1 / 3"_s
        << u"يوجد مهام متأخرة تستحق المتابعة لرفع نسبة الإنجاز."_s << 2;
    // 4 of 5 is exactly 80 %, which already counts as strong. This is tested before lateness, so
    // the overdue task of 5 May does not change the advice.
    QTest::newRow("exactly 80 % with one overdue")
        << QStringList {u"completed@1"_s, u"completed@2"_s, u"completed@3"_s, u"completed@4"_s, u"pending@5"_s} << 80
        << u"مكتملة "_s + lrm + u"4 / 5"_s << u"أداء قوي هذا الشهر؛ استمر على هذا الإيقاع لإغلاق المهام المتبقية."_s
        << 1;
    QTest::newRow("50 % without overdue")
        << QStringList {u"completed@20"_s, u"pending@20"_s} << 50 << u"مكتملة "_s + lrm + u"1 / 2"_s
        << u"تقدم جيد؛ ركّز على إنهاء المهام المفتوحة قبل مواعيدها."_s << 1;
    // May has no task, so the percentage is 0 and there is no fraction, yet the pending task from
    // April still counts as open.
    QTest::newRow("tasks only in other months count as open")
        << QStringList {u"pending@-20"_s, u"completed@-21"_s} << 0 << u"لا مهام مُستحقة هذا الشهر بعد"_s
        << u"لا توجد مهام مُسجَّلة لهذا الشهر حتى الآن."_s << 1;
}

// Writes the tasks straight into the database, then compares the tab's labels, the month computed
// from the loaded tasks and the arguments prepared for the task log.
void TestEmployeeProfile::tasksSummary()
{
    QFETCH(QStringList, tasks);
    PayrollLedger ledger(*_server, 500000, "monthly");
    devserver::Database db(_server->dbPath().toStdString());
    const auto owner = db.queryOne("SELECT org_id, branch_id FROM employees WHERE id = ?", {ledger.id});
    for (const QString &task : tasks) {
        const QStringList parts = task.split(u'@');
        const int day = parts.at(1).toInt();
        // A negative day moves to April with its sign removed: "completed@-21" gives 21 April
        // 2026.
        const QDate due = day > 0 ? QDate(2026, 5, day) : QDate(2026, 4, -day);
        db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, status, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
            {devserver::crypto::newId(), (*owner)["org_id"].get<std::string>(),
                (*owner)["branch_id"].get<std::string>(), ledger.id, task.toStdString(), orgWall(due, "12:00"),
                parts.at(0).toStdString(), may(1)});
    }
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    auto *tab = new EmployeeProfileTasksTab(TaskHistoryEmployeeData {
        u"سارا"_s, u"محاسبة"_s, 0, QString::fromStdString(ledger.id), QString(), std::nullopt});
    app.navigator->view()->layout();
    tab->resize(1100, 640);
    tab->show();
    QTRY_VERIFY(!tab->controller().state.peek().loading);
    platform::View::flushPendingRebuilds();
    QFETCH(int, percent);
    QCOMPARE(labelText(tab, u"summaryRingPercent"_s), QString::number(percent) + u"%"_s);
    // The line is computed again from the tasks the tab loaded, so this checks the rule on real
    // data and not the label.
    QTEST(profileTaskMonth(tab->controller().state.peek().tasks).countLine(), "countLine");
    QTEST(labelText(tab, u"tasksAdvice"_s), "advice");
    QTEST(tab->controller().logArguments().openTasks, "open");
    QFETCH(QString, countLine);
    // The count line opens with this word only when no task is due in the month, and in that case
    // there is no chart.
    QCOMPARE(tab->findChild<QWidget *>(u"tasksDistribution"_s) != nullptr, !countLine.startsWith(u"لا"_s));
    // At most four cards are shown, so the row with five tasks has 4. The row with two April tasks
    // has 2: the cards are not limited to the current month.
    QCOMPARE(tab->findChildren<QPushButton *>(u"profileTaskCard"_s).size(), std::min<qsizetype>(tasks.size(), 4));
    delete tab;
}

// An empty branch has to be left out of the query, since sending it would ask for the tasks of a
// branch without an id.
void TestEmployeeProfile::tasksEmptyBranchSendsNoFilter()
{
    const auto [id, branch] = _employee1001();
    Q_UNUSED(branch);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    EmployeeProfileTasksController controller(
        TaskHistoryEmployeeData {u"م"_s, u"و"_s, 0, QString::fromStdString(id), QString(), std::nullopt});
    _server->clearRecordedRequests();
    platform::detach(&controller, controller.load());
    QTRY_VERIFY(!controller.state.peek().loading);
    const QStringList sent = _requests("GET", "/tasks");
    // Guards the loop, which would pass without having looked at any request.
    QVERIFY(!sent.isEmpty());
    for (const QString &request : sent)
        QVERIFY2(!request.contains(u"branch_id"_s), qPrintable(request));
    // In progress and past due reads as overdue; the seeded month has one of them.
    const ProfileTaskMonth month = profileTaskMonth(controller.state.peek().tasks);
    QVERIFY(month.overdue >= 1);
    // The empty branch is handed on to the log as an empty text and not as an absent value,
    // although it was never sent as a filter.
    QCOMPARE(controller.logArguments().branchId, std::optional<QString>(QString()));
}

// All rows follow one calculation: net is base minus deductions plus bonuses, and remaining is net
// minus what was paid. Each row adds a case that could upset one of these figures.
void TestEmployeeProfile::financeOneRule_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("deductions");
    QTest::addColumn<QString>("bonuses");
    QTest::addColumn<QString>("net");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("remaining");
    // 900,000 - 25,000 + 50,000 = 925,000 net; less the 500,000 paid, 425,000 remain.
    QTest::newRow("the example month") << u"example"_s << u"900,000 د.ع"_s << u"- 25,000 د.ع"_s << u"+ 50,000 د.ع"_s
                                       << u"925,000 د.ع"_s << u"500,000 د.ع"_s << u"425,000 د.ع"_s;
    // The bonus is already covered by the payout, yet stays in the net: 1,000,000 + 50,000 =
    // 1,050,000, all of it paid, so 0 remains. Leaving it out would show 50,000 too much paid.
    QTest::newRow("a settled bonus still counts")
        << u"settled"_s << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"+ 50,000 د.ع"_s << u"1,050,000 د.ع"_s
        << u"1,050,000 د.ع"_s << u"0 د.ع"_s;
    QTest::newRow("last month's pay made on the 2nd")
        << u"lastMonth"_s << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"1,000,000 د.ع"_s << u"0 د.ع"_s
        << u"1,000,000 د.ع"_s;
    QTest::newRow("a cancelled payout pays nothing") << u"cancelled"_s << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s
                                                     << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"1,000,000 د.ع"_s;
    // 22:30 UTC on 30 April is already 1 May on the organisation's clock, so the bonus belongs to
    // May. Sorting by the UTC date would lose it.
    QTest::newRow("22:30 UTC on the last day is this month")
        << u"lateEvening"_s << u"1,000,000 د.ع"_s << u"0 د.ع"_s << u"+ 10,000 د.ع"_s << u"1,010,000 د.ع"_s << u"0 د.ع"_s
        << u"1,010,000 د.ع"_s;
    QTest::newRow("3 days at 25,000") << u"daily"_s << u"75,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s << u"75,000 د.ع"_s
                                      << u"0 د.ع"_s << u"75,000 د.ع"_s;
    // 100,000 - 150,000 leaves - 50,000; the figure is not held at 0.
    QTest::newRow("an overpaid month keeps its minus") << u"overpaid"_s << u"100,000 د.ع"_s << u"0 د.ع"_s << u"0 د.ع"_s
                                                       << u"100,000 د.ع"_s << u"150,000 د.ع"_s << u"- 50,000 د.ع"_s;
}

// Books the entries of one scenario for a fresh employee, opens the finance tab and compares its
// six amounts with the row.
void TestEmployeeProfile::financeOneRule()
{
    QFETCH(QString, scenario);
    const bool daily = scenario == u"daily";
    // 25,000 is the pay for one day in the daily scenario; the other amounts are for a month,
    // 1,000,000 where the scenario does not need its own.
    const double salary = daily ? 25000 : scenario == u"example" ? 900000 : scenario == u"overpaid" ? 100000 : 1000000;
    PayrollLedger ledger(*_server, salary, daily ? "daily" : "monthly");
    if (scenario == u"example") {
        ledger.bonus(50000, may(5));
        ledger.deduction(25000, may(6));
        ledger.payout(500000, may(7));
    } else if (scenario == u"settled") {
        // The payout is booked first because the bonus needs its id to be marked as settled by it.
        const std::string payout = ledger.payout(1050000, may(3), may(1, "00:00"));
        ledger.bonus(50000, may(2), payout);
    } else if (scenario == u"lastMonth") {
        // Paid on 2 May, but for the month that starts on 1 April. The month it is for decides, so
        // May shows nothing paid.
        ledger.payout(400000, may(2), orgWall(QDate(2026, 4, 1), "00:00"));
    } else if (scenario == u"cancelled") {
        ledger.payout(200000, may(4), {}, true);
    } else if (scenario == u"lateEvening") {
        ledger.bonus(10000, "2026-04-30T22:30:00.000Z");
    } else if (daily) {
        ledger.completeDays(2026, 5, 3);
        // Ten days worked in April, which must not enter May's 3 × 25,000 = 75,000.
        ledger.completeDays(2026, 4, 10);
    } else if (scenario == u"overpaid") {
        ledger.payout(150000, may(3));
    }
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    auto *tab = new EmployeeProfileFinanceTab(
        EmployeeProfileFinanceTab::Subject {QString::fromStdString(ledger.id), u"سارا"_s, u"محاسبة"_s, std::nullopt});
    tab->resize(1100, 640);
    tab->show();
    QTRY_VERIFY(!tab->controller().state.peek().loading);
    platform::View::flushPendingRebuilds();
    QVERIFY(!tab->controller().state.peek().error);
    QTEST(labelText(tab, u"financeBase"_s), "base");
    QTEST(labelText(tab, u"financeDeductions"_s), "deductions");
    QTEST(labelText(tab, u"financeBonuses"_s), "bonuses");
    QTEST(labelText(tab, u"financeNet"_s), "net");
    QTEST(labelText(tab, u"financePaid"_s), "paid");
    QTEST(labelText(tab, u"financeRemaining"_s), "remaining");
    if (daily)
        QCOMPARE(labelText(tab, u"financeDailyLine"_s), u"3 يوم × 25,000 د.ع"_s);
    delete tab;
}

// When the payouts cannot be read, the figures that depend on them must read as unknown rather
// than 0, while the rest of the tab still works.
void TestEmployeeProfile::financeFailedPayoutsReadUnknown()
{
    // A server of its own, started without the payouts route, so that this one request fails and
    // the other finance requests are answered.
    testsupport::DevServerFixture refusing(
        true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"GET /finance/payouts"}; });
    PayrollLedger ledger(refusing, 1000000, "monthly");
    QStringList newest;
    // Bonuses on odd days and deductions on even ones, six in all. The ids from day 3 on are put
    // in front one by one, giving days 6, 5, 4, 3: the four newest, latest first.
    for (int day = 1; day <= 6; ++day) {
        const std::string id = day % 2 ? ledger.bonus(1000 * day, may(day)) : ledger.deduction(1000 * day, may(day));
        if (day > 2)
            newest.prepend(QString::fromStdString(id));
    }
    testsupport::WayInFixture app(refusing.baseUrl());
    app.api.signInAs(refusing, "org_admin");
    (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    auto *tab = new EmployeeProfileFinanceTab(
        EmployeeProfileFinanceTab::Subject {QString::fromStdString(ledger.id), u"سارا"_s, u"محاسبة"_s, std::nullopt});
    tab->resize(1100, 640);
    tab->show();
    QTRY_VERIFY(!tab->controller().state.peek().loading);
    platform::View::flushPendingRebuilds();
    QCOMPARE(labelText(tab, u"financePaid"_s), u"—"_s);
    QCOMPARE(labelText(tab, u"financeRemaining"_s), u"—"_s);
    // The base pay does not depend on the payouts and is still shown in full.
    QCOMPARE(labelText(tab, u"financeBase"_s), u"1,000,000 د.ع"_s);
    // labelText gives "(missing)" when the label is absent, so that text is ruled out along with
    // an empty message and a raw exception.
    const QString message = labelText(tab, u"financePayoutsError"_s);
    QVERIFY2(
        !message.isEmpty() && message != u"(missing)"_s && !message.startsWith(u"Exception"_s), qPrintable(message));
    QStringList shown;
    for (const FinanceMovementCard *card : tab->findChildren<FinanceMovementCard *>())
        shown << card->movement().id;
    // Compares ids in the order the cards are found, which covers their number, their choice and
    // their sequence.
    QCOMPARE(shown, newest);
    delete tab;
}

// Two languages in two window sizes, since a narrower card or longer words can move what stands
// beside the name.
void TestEmployeeProfile::personalCardHeaderOffersOnlyTheEdit_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("window");
    QTest::newRow("Arabic at 1280x720") << u"ar"_s << QSize(1280, 720);
    QTest::newRow("Kurdish at 900x700") << u"ckb"_s << QSize(900, 700);
    QTest::newRow("Arabic at 900x700") << u"ar"_s << QSize(900, 700);
    QTest::newRow("Kurdish at 1280x720") << u"ckb"_s << QSize(1280, 720);
}

// Beside the name, at the card's far end, every mark is a control, and the one control is the edit button: no
// icon that looks like an action and does nothing.
void TestEmployeeProfile::personalCardHeaderOffersOnlyTheEdit()
{
    QFETCH(QString, language);
    QFETCH(QSize, window);
    const auto [id, branch] = _employee1001();
    testsupport::WayInFixture app(_server->baseUrl(),
        language == u"ckb" ? QLocale(QLocale::CentralKurdish, QLocale::Iraq) : QLocale(QLocale::Arabic));
    // Resized before the page is opened, so the page is laid out in this size from the start.
    app.navigator->view()->resize(window);
    app.api.signInAs(*_server, "org_admin");
    EmployeeProfilePage *page = _open(app, id, QString::fromStdString(branch));
    QVERIFY(page);
    auto *card = page->findChild<QWidget *>(u"personalInfoCard"_s);
    auto *name = page->findChild<QLabel *>(u"personalName"_s);
    QVERIFY(card && name);
    // The geometry read next has meaning only once the name has been laid out and shown.
    QTRY_VERIFY(name->isVisible());
    const QRect nameAt = name->geometry();
    QStringList beyondTheName;
    // Only direct children are taken, as their geometry is in the card's own coordinates and can
    // be compared with that of the name.
    for (QWidget *child : card->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        const QRect at = child->geometry();
        // The name's line is widened by 20 pixels above and below, so an icon taller than the text
        // or slightly off its line still counts.
        const bool onTheNameLine = at.top() < nameAt.bottom() + 20 && at.bottom() > nameAt.top() - 20;
        // The layout runs from right to left, so the far end lies to the left: a child counts only
        // if its right edge is left of the name.
        if (!child->isVisible() || !onTheNameLine || at.right() >= nameAt.left())
            continue;
        // The class goes in beside the object name, so a stray icon without a name still shows
        // what it is when the comparison fails.
        beyondTheName << child->objectName() + u":"_s + QString::fromLatin1(child->metaObject()->className());
    }
    QCOMPARE(beyondTheName, QStringList {u"editEmployeeButton:QToolButton"_s});
    testsupport::saveScreenshot(app.navigator->view(),
        u"employee_profile_personal_%1_%2x%3.png"_s.arg(language).arg(window.width()).arg(window.height()));
}

// The employee rows expect no finance buttons, because with that role the test visits the first
// tab alone and never gets to the finance tab.
void TestEmployeeProfile::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("role");
    QTest::addColumn<QStringList>("financeButtons"); // the monthly report and the new payout, on the finance tab
    QTest::newRow("Arabic, manager") << u"ar"_s << u"org_admin"_s
                                     << QStringList {u"عرض التقرير الشهري"_s, u"صرف راتب جديد"_s};
    QTest::newRow("Kurdish, manager") << u"ckb"_s << u"org_admin"_s
                                      << QStringList {u"پیشاندانی ڕاپۆرتی مانگانە"_s, u"پارەدانی موچەی نوێ"_s};
    QTest::newRow("Arabic, employee") << u"ar"_s << u"employee"_s << QStringList();
    QTest::newRow("Kurdish, employee") << u"ckb"_s << u"employee"_s << QStringList();
}

// Saves a picture of each tab the role has, and on the way checks the translated texts of the two
// finance buttons.
void TestEmployeeProfile::screenshots()
{
    QFETCH(QString, language);
    QFETCH(QString, role);
    QFETCH(QStringList, financeButtons);
    const auto [id, branch] = _employee1001();
    testsupport::WayInFixture app(_server->baseUrl(),
        language == u"ckb" ? QLocale(QLocale::CentralKurdish, QLocale::Iraq) : QLocale(QLocale::Arabic));
    app.api.signInAs(*_server, "org_admin");
    if (role != u"org_admin")
        platform::KeyValueStore::defaultBox().putString(u"corvantile_user_role"_s, role);
    EmployeeProfilePage *page = _open(app, id, QString::fromStdString(branch));
    QVERIFY(page);
    // A manager has four tabs; another role has the first one only, so a higher index is not
    // selected for it.
    const int tabs = role == u"org_admin" ? 4 : 1;
    for (int i = 0; i < tabs; ++i) {
        page->selectTab(i);
        if (i == 1) {
            // The finance tab has index 1, attendance 2 and tasks 3. Each is waited for after it
            // is selected, so the picture does not show it loading.
            QTRY_VERIFY(!page->financeTab()->controller().state.peek().loading);
            platform::View::flushPendingRebuilds();
            QStringList shown;
            for (const QString &name : {u"monthlyReportButton"_s, u"newPayoutButton"_s})
                shown.append(page->financeTab()->findChild<QPushButton *>(name)->text());
            QCOMPARE(shown, financeButtons);
        }
        if (i == 2)
            QTRY_VERIFY(!page->attendanceTab()->controller().state.peek().loading);
        if (i == 3)
            QTRY_VERIFY(!page->tasksTab()->controller().state.peek().loading);
        // For the first tab this is the only wait between selecting it and taking the picture.
        QTest::qWait(150);
        testsupport::saveScreenshot(
            app.navigator->view(), u"employee_profile_%1_%2_tab%3.png"_s.arg(language, role).arg(i));
    }
}

QTEST_MAIN(TestEmployeeProfile)
#include "tst_employee_profile.moc"
