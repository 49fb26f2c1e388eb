#include "bindings/branch_home_binding.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/employees/employees_prompts.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"

#include "platform/controller_registry.h"
#include "platform/manual_timers.h"

#include "support/api_test_environment.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"

#include "database.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// The main branch's staff as the stand-in holds them: what a roster paged to its end shows.
qsizetype mainBranchStaff(const testsupport::DevServerFixture &server)
{
    devserver::Database db(server.dbPath().toStdString());
    return db
        .queryOne("SELECT COUNT(*) AS n FROM employees e JOIN branches b ON b.id = e.branch_id WHERE b.is_main = 1 "
                  "AND e.is_branch_admin_proxy = 0")
        .value()["n"]
        .get<qsizetype>();
}

// Answers the roster's questions as a test tells it to and remembers what was asked.
class ScriptedPrompts final : public CommonPrompts, public EmployeesPrompts
{
public:
    // No value stands for a dismissed date picker.
    std::optional<QDate> day;
    bool confirm = true;
    // One string per question in the order asked, with its arguments, so a test can check both
    // that a question came up and what it said.
    QStringList asked;
    QList<BranchItem> offered;
    // The sheet's answer after a move that was run inside it. It has no effect when no branch is
    // offered or holdMove is set.
    bool moveThenAnswer = true;
    // Dismissed at once: the move is kept for the test to run, and the sheet answers false.
    bool holdMove = false;
    // Filled while holdMove is set. It is a member so that the test can still run the move after
    // the sheet has returned.
    EmployeeMove held;
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override
    {
        asked << u"date %1 %2 %3"_s.arg(
            initial.toString(Qt::ISODate), first.toString(Qt::ISODate), last.toString(Qt::ISODate));
        co_return day;
    }
    QCoro::Task<bool> confirmEmployeeDeletion(QString name) override
    {
        asked << u"delete "_s + name;
        co_return confirm;
    }
    QCoro::Task<bool> confirmEmployeeSuspension(QString name) override
    {
        asked << u"suspend "_s + name;
        co_return confirm;
    }
    QCoro::Task<bool> transferEmployee(QString name, QList<BranchItem> branches, EmployeeMove move) override
    {
        asked << u"transfer "_s + name;
        // Stored before the empty check, so a test can tell an empty offer from a sheet that was
        // never opened.
        offered = branches;
        if (branches.isEmpty())
            co_return false;
        if (holdMove) {
            held = std::move(move);
            co_return false;
        }
        // The move is awaited before the sheet answers, so the caller gets its answer when the
        // PATCH has already been dealt with.
        co_await move(branches.first());
        co_return moveThenAnswer;
    }
};

// What happens to the workspace while a roster page is on its way.
using WorkspaceChange = std::function<void(Workspace &)>;

// Keeps the query strings of roster page requests, in the order recorded. Matching on the end of
// the path ignores the branch id before it and leaves out the other requests the page sends.
QStringList rosterQueries(const std::vector<devserver::RecordedRequest> &requests)
{
    QStringList queries;
    for (const auto &request : requests) {
        if (QString::fromStdString(request.path).endsWith(u"/employees-roster"_s))
            queries << QString::fromStdString(request.query);
    }
    return queries;
}

} // namespace

// The macro specialises a global Qt template, so it has to stand outside the anonymous namespace.
// Without it the change column would not compile.
Q_DECLARE_METATYPE(WorkspaceChange)

class TestBranchRoster final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesUntilTheLastPage();
    void withoutPagesMoreUntilAnEmptyPage();
    void threeKeystrokesWithinTheDebounceSendOneSearch();
    void laterSearchWinsOverAnOlderAnswer();
    void branchSwitchDropsThePageOnItsWay();
    void pickedDayIsTheWorkDateSent();
    void presenceArrivingWhileScrollingWaitsForTheIdle();
    void patchThatChangesNothingTouchesNoList();
    void suspendAsksFirstActivateDoesNot();
    void deletedRowLeavesAtOnce();
    void transferSendsOnlyTheBranchAndRemovesTheRow();
    void moveEndingAfterTheSheetWasDismissed_data();
    void moveEndingAfterTheSheetWasDismissed();
    void workspaceBranchChangeWhileAPageIsOnItsWay_data();
    void workspaceBranchChangeWhileAPageIsOnItsWay();

private:
    // Both overloads return a controller owned by the registry, so the pointer is good until the
    // registry is cleared.
    BranchRosterController *_openLoaded();
    BranchRosterController *_openLoaded(testsupport::DevServerFixture &server);
    static BranchHomeController *_home();

    // Replaced for each test. withoutPagesMoreUntilAnEmptyPage also swaps it midway to point at
    // another server.
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<ScriptedPrompts> _owned;
    ScriptedPrompts &_prompts() { return *_owned; }
    // The prompts that were installed before this test's own, kept so that cleanup can put them
    // back.
    testsupport::PromptSet _previous;
};

// One server with these options serves the whole class, so data changed by one test stays for the
// later ones. Recording is needed by every check on requests, and the 600 ms delay for one search
// text lets a newer search overtake it.
void TestBranchRoster::initTestCase()
{
    startStandIn(true, [](devserver::ServerOptions &options) {
        options.recordRequests = true;
        options.delayedRosterSearch = "سارة";
        options.delayedRosterSearchMs = 600;
    });
}

// Qt Test calls this before each test, and before each row of a table. Prompts go in last and the
// set they replace is remembered.
void TestBranchRoster::init()
{
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    freshControllers();
    _owned = std::make_unique<ScriptedPrompts>();
    _previous = testsupport::installPrompts(_owned.get());
}

void TestBranchRoster::cleanup()
{
    // The former prompts go back before _owned is destroyed, so the installed set does not point
    // at a dead object. The controllers are cleared while the environment still exists.
    testsupport::installPrompts(_previous);
    _owned.reset();
    clearControllers();
    _env.reset();
}

BranchRosterController *TestBranchRoster::_openLoaded()
{
    return _openLoaded(*_server);
}

// Brings the page to the state the tests start from: signed in, start-up finished, first roster
// page loaded. The server is a parameter because one test uses a server of its own, and the
// sign-in must go to the same one as the requests.
BranchRosterController *TestBranchRoster::_openLoaded(testsupport::DevServerFixture &server)
{
    _env->signInAs(server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    BranchHomeBinding().dependencies(QVariant::fromValue(all.items.first()));
    // wait() counts signals emitted while it runs, so start-up has to finish after this point and
    // within 10 seconds.
    QSignalSpy started(_home(), &BranchHomeController::startupFinished);
    if (!started.wait(10'000))
        qFatal("start-up did not finish");
    auto *roster = platform::ControllerRegistry::instance().find<BranchRosterController>();
    // Awaited so that a test finds rows at once. Several pick a row by index, up to 9, out of a
    // first page of 25.
    awaitTask(roster->refreshEmployeesPaging());
    return roster;
}

BranchHomeController *TestBranchRoster::_home()
{
    return platform::ControllerRegistry::instance().find<BranchHomeController>();
}

// Pages hold 25 rows, so a staff of 60 would show as 25, 50 and 60. The total comes from the
// database.
void TestBranchRoster::pagesUntilTheLastPage()
{
    BranchRosterController *c = _openLoaded();
    QCOMPARE(c->employees.peek().size(), 25);
    QVERIFY(c->employeesLoadedOnce.peek());
    awaitTask(c->loadMoreEmployeesIfNeeded());
    awaitTask(c->loadMoreEmployeesIfNeeded());
    // "pages" 3 with page 3 loaded: nothing more to ask for.
    const qsizetype staff = mainBranchStaff(*_server);
    // Exactly three pages are needed for the two loads above to reach the end. A change to the
    // sample data that leaves this range fails here instead of in a puzzling comparison below.
    QVERIFY(staff > 50 && staff < 75);
    QCOMPARE(c->employees.peek().size(), staff);
    QVERIFY(!c->employeesHasMore.peek());
    _server->clearRecordedRequests();
    // With employeesHasMore false the call must return without asking the server, which the empty
    // query list shows.
    awaitTask(c->loadMoreEmployeesIfNeeded());
    QVERIFY(rosterQueries(_server->recordedRequests()).isEmpty());
    QCOMPARE(c->employeeNamesById().size(), staff);
}

void TestBranchRoster::withoutPagesMoreUntilAnEmptyPage()
{
    testsupport::DevServerFixture older(
        true, [](devserver::ServerOptions &options) { options.rosterWithoutPages = true; });
    // Reset here and not through the assignment below: make_unique would run first, and the old
    // environment would then restore its settings over those of the new one.
    _env.reset(); // its end restores the API settings it found
    _env = std::make_unique<testsupport::ApiTestEnvironment>(older.baseUrl());
    BranchRosterController *c = _openLoaded(older);
    // No "pages": a page with rows may have a next one, 25 + 25 + the rest, then an empty page ends it.
    const qsizetype staff = mainBranchStaff(older);
    QVERIFY(staff > 50 && staff < 75);
    // Entry i is the state after i further loads. The third page is short but still counts as
    // having a successor. The fourth is empty, leaves the size unchanged and ends the paging.
    const QList<qsizetype> sizes {25, 50, staff, staff};
    const QList<bool> more {true, true, true, false};
    for (int i = 0; i < sizes.size(); ++i) {
        if (i > 0)
            awaitTask(c->loadMoreEmployeesIfNeeded());
        QCOMPARE(c->employees.peek().size(), sizes.at(i));
        QCOMPARE(c->employeesHasMore.peek(), more.at(i));
    }
    // The extra server is destroyed when this function returns, which is before cleanup runs, so
    // the controllers that talk to it have to go first.
    platform::ControllerRegistry::instance().clear();
}

// Each keystroke restarts the 350 ms wait. By the end of the 349 ms step, 200 + 200 + 349 = 749 ms
// have passed since the first one, and still no search may have gone out.
void TestBranchRoster::threeKeystrokesWithinTheDebounceSendOneSearch()
{
    BranchRosterController *c = _openLoaded();
    platform::ManualTimers time;
    _server->clearRecordedRequests();
    c->setEmployeeSearchQuery(u"م"_s);
    time.advance(std::chrono::milliseconds(200));
    c->setEmployeeSearchQuery(u"مر"_s);
    time.advance(std::chrono::milliseconds(200));
    c->setEmployeeSearchQuery(u"مري"_s);
    time.advance(std::chrono::milliseconds(349));
    // Gives anything already queued a chance to run, so that an early search would not go
    // unnoticed by the check below.
    QCoreApplication::processEvents();
    QVERIFY(rosterQueries(_server->recordedRequests()).isEmpty());
    time.advance(std::chrono::milliseconds(1));
    // The last millisecond starts the search at once, so loading is already set. The reply comes
    // from a real server, which is why the next wait uses real time.
    QVERIFY(c->employeesLoading.peek());
    QTRY_VERIFY_WITH_TIMEOUT(!c->employeesLoading.peek(), 10'000);
    const QStringList queries = rosterQueries(_server->recordedRequests());
    QCOMPARE(queries.size(), 1);
    QVERIFY2(queries.first().contains(u"search="_s), qPrintable(queries.first()));
    for (const BranchEmployeeItem &item : c->employees.peek())
        QVERIFY(item.name.contains(u"مري"_s));
}

// The first search is sent and answered late, and the second is sent and answered meanwhile. When
// the late answer finally arrives it must not replace the newer rows.
void TestBranchRoster::laterSearchWinsOverAnOlderAnswer()
{
    BranchRosterController *c = _openLoaded();
    platform::ManualTimers time;
    // Read before the search is sent, so the wait below is for this test's delayed answer and not
    // for one written earlier.
    const std::size_t late = _server->delayedAnswersWritten() + 1;
    c->setEmployeeSearchQuery(u"سارة"_s); // answered 600 ms late
    time.advance(BranchRosterController::kEmployeeSearchDebounce);
    c->setEmployeeSearchQuery(u"زيد"_s);
    time.advance(BranchRosterController::kEmployeeSearchDebounce);
    QTRY_VERIFY_WITH_TIMEOUT(!c->employeesLoading.peek(), 10'000);
    // The page polls meanwhile: the wait is for the late search.
    QVERIFY(
        testsupport::settleAfter([this, late] { return _server->delayedAnswersWritten() == late; }, u"search=سارة"_s));
    // Without rows the loop below would check nothing and pass.
    QVERIFY(!c->employees.peek().isEmpty());
    for (const BranchEmployeeItem &item : c->employees.peek())
        QVERIFY2(item.name.contains(u"زيد"_s), qPrintable(item.name));
}

void TestBranchRoster::branchSwitchDropsThePageOnItsWay()
{
    BranchRosterController *c = _openLoaded();
    const std::string otherId = testsupport::addBranchWithStaff(*_server, 2, "Q");
    BranchItem other = _home()->currentBranch.peek();
    other.id = QString::fromStdString(otherId);
    // A QCoro task starts running when it is called, so the page request is already under way when
    // the branch changes on the next line.
    auto old = c->refreshEmployeesPaging();
    _home()->chooseBranch(other);
    // The switch empties the list by itself, before the old request has ended. The same check
    // after the await shows that the old branch's rows were not put back.
    QVERIFY(c->employees.peek().isEmpty());
    awaitTask(std::move(old));
    QVERIFY(c->employees.peek().isEmpty());
    // A dropped page must not count as a first load, otherwise the new branch would look loaded
    // and empty.
    QVERIFY(!c->employeesLoadedOnce.peek());
    QVERIFY(c->employeeNamesById().isEmpty());
}

// Picking a day reloads the roster once for that day, and dismissing the picker keeps the day
// chosen before.
void TestBranchRoster::pickedDayIsTheWorkDateSent()
{
    BranchRosterController *c = _openLoaded();
    const QDate anchor = c->employeeAttendanceAnchorDate.peek().toQDate();
    _prompts().day = anchor.addDays(-3);
    _server->clearRecordedRequests();
    awaitTask(c->pickEmployeeAttendanceAnchorDate());
    // The picker's range runs from 1 January of the year before the anchor to 31 December two
    // years after it. An anchor in 2025 offers 2024-01-01 to 2027-12-31.
    QCOMPARE(_prompts().asked.first(),
        u"date %1 %2-01-01 %3-12-31"_s.arg(anchor.toString(Qt::ISODate)).arg(anchor.year() - 1).arg(anchor.year() + 2));
    const QStringList queries = rosterQueries(_server->recordedRequests());
    QCOMPARE(queries.size(), 1);
    QVERIFY2(
        queries.first().contains(u"work_date="_s + _prompts().day->toString(Qt::ISODate)), qPrintable(queries.first()));
    _prompts().day.reset();
    awaitTask(c->pickEmployeeAttendanceAnchorDate());
    QCOMPARE(c->employeeAttendanceAnchorDate.peek().toQDate(), anchor.addDays(-3));
}

// Presence that arrives during scrolling is held until 450 ms pass without scroll activity, then
// applied in one step.
void TestBranchRoster::presenceArrivingWhileScrollingWaitsForTheIdle()
{
    BranchRosterController *c = _openLoaded();
    // Make every shown presence stale, so that the server's map changes rows.
    c->employees.update([](QList<BranchEmployeeItem> &rows) {
        for (BranchEmployeeItem &row : rows)
            row.timeLabel = u"?"_s;
    });
    platform::ManualTimers time;
    c->notifyEmployeesTabScrollActivity();
    awaitTask(c->refreshEmployeesAttendanceForAnchorDate());
    awaitTask(c->refreshEmployeesAttendanceForAnchorDate()); // a newer map replaces the held one
    QCOMPARE(c->employees.peek().first().timeLabel, u"?"_s);
    time.advance(std::chrono::milliseconds(300));
    // Restarts the idle wait. 300 + 449 ms after the first scroll the rows are still old, because
    // only 449 ms have passed since this one.
    c->notifyEmployeesTabScrollActivity();
    time.advance(std::chrono::milliseconds(449));
    QCOMPARE(c->employees.peek().first().timeLabel, u"?"_s);
    // Attached just before the last millisecond, so it counts the held patch alone. One signal for
    // two fetched maps and many rows shows that they are applied together.
    QSignalSpy changes(&c->employees, &platform::ObservableBase::changed);
    time.advance(std::chrono::milliseconds(1));
    QCOMPARE(changes.count(), 1);
    QVERIFY(c->employees.peek().first().timeLabel != u"?"_s);
}

void TestBranchRoster::patchThatChangesNothingTouchesNoList()
{
    BranchRosterController *c = _openLoaded();
    // Brings the rows in line with the server first, so that the second refresh, the one being
    // watched, has nothing left to change.
    awaitTask(c->refreshEmployeesAttendanceForAnchorDate());
    QSignalSpy employees(&c->employees, &platform::ObservableBase::changed);
    QSignalSpy filtered(&c->filteredEmployees, &platform::ObservableBase::changed);
    awaitTask(c->refreshEmployeesAttendanceForAnchorDate());
    QCOMPARE(employees.count(), 0);
    QCOMPARE(filtered.count(), 0);
}

// Suspending needs a confirmation and sends nothing when it is declined. Activating goes straight
// to the server.
void TestBranchRoster::suspendAsksFirstActivateDoesNot()
{
    BranchRosterController *c = _openLoaded();
    const BranchEmployeeItem someone = c->employees.peek().at(3);
    _prompts().confirm = false;
    _server->clearRecordedRequests();
    awaitTask(c->setEmployeeActiveState(false, someone));
    QCOMPARE(_prompts().asked, QStringList {u"suspend "_s + someone.name});
    for (const auto &request : _server->recordedRequests())
        QVERIFY(request.method != "PATCH");

    // confirm is still false here, so if activation did ask, the answer would be no and no PATCH
    // would follow.
    _prompts().asked.clear();
    awaitTask(c->setEmployeeActiveState(true, someone));
    QVERIFY(_prompts().asked.isEmpty());
    bool patched = false;
    for (const auto &request : _server->recordedRequests()) {
        if (request.method == "PATCH") {
            const auto body = nlohmann::ordered_json::parse(request.body);
            // The size check makes the two fields below the whole body, so an extra field sent
            // along would fail the test.
            QCOMPARE(body.size(), std::size_t(2));
            QCOMPARE(body["is_active"].get<bool>(), true);
            QCOMPARE(QString::fromStdString(body["branch_id"].get<std::string>()), c->branchId());
            patched = true;
        }
    }
    // The loop passes when no PATCH was recorded, so the flag is what proves that one was sent.
    QVERIFY(patched);
}

// The row has to leave the list by itself and not through a later reload, so the order of the
// changes matters and not just the final state.
void TestBranchRoster::deletedRowLeavesAtOnce()
{
    BranchRosterController *c = _openLoaded();
    const BranchEmployeeItem someone = c->employees.peek().at(5);
    const qsizetype before = c->filteredEmployees.peek().size();
    QList<qsizetype> sizes;
    // Notes the size at each change. The first entry must be one less than before, whatever later
    // changes bring.
    connect(&c->filteredEmployees, &platform::ObservableBase::changed, this,
        [&] { sizes.append(c->filteredEmployees.peek().size()); });
    awaitTask(c->deleteEmployeeWithConfirm(someone));
    QCOMPARE(_prompts().asked, QStringList {u"delete "_s + someone.name});
    QVERIFY(!sizes.isEmpty());
    QCOMPARE(sizes.first(), before - 1);
    QVERIFY(!c->employeeNamesById().contains(someone.id));
    for (const BranchEmployeeItem &item : c->employees.peek())
        QVERIFY(item.id != someone.id);
}

void TestBranchRoster::transferSendsOnlyTheBranchAndRemovesTheRow()
{
    BranchRosterController *c = _openLoaded();
    const BranchEmployeeItem someone = c->employees.peek().at(7);
    _server->clearRecordedRequests();
    // The scripted sheet runs the move to the first offered branch and then answers true, so the
    // whole transfer is over when this await returns.
    awaitTask(c->transferEmployeeWithBranchPicker(someone));
    QVERIFY(!_prompts().offered.isEmpty());
    // The branch the employee is already in must not be offered as a target.
    for (const BranchItem &branch : _prompts().offered)
        QVERIFY(branch.id != c->branchId());
    int patches = 0;
    for (const auto &request : _server->recordedRequests()) {
        if (request.method == "PATCH") {
            const auto body = nlohmann::ordered_json::parse(request.body);
            // Compares the whole serialised body, so any other employee field sent with the branch
            // would show up here.
            QCOMPARE(QString::fromStdString(body.dump()),
                u"{\"branch_id\":\"%1\"}"_s.arg(_prompts().offered.first().id.trimmed()));
            ++patches;
        }
    }
    QCOMPARE(patches, 1);
    for (const BranchEmployeeItem &item : c->employees.peek())
        QVERIFY(item.id != someone.id);
}

void TestBranchRoster::moveEndingAfterTheSheetWasDismissed_data()
{
    QTest::addColumn<bool>("switchBranchFirst");
    QTest::newRow("same branch: the row leaves") << false;
    QTest::newRow("after a branch switch: no row leaves") << true;
}

// Covers a sheet that closes while its move is still to come. The move must remove the row from
// the roster it started from, but not from another branch's roster opened since.
void TestBranchRoster::moveEndingAfterTheSheetWasDismissed()
{
    QFETCH(bool, switchBranchFirst);
    BranchRosterController *c = _openLoaded();
    const BranchEmployeeItem someone = c->employees.peek().at(9);
    _prompts().holdMove = true;
    _server->clearRecordedRequests();
    awaitTask(c->transferEmployeeWithBranchPicker(someone));
    QVERIFY(_prompts().held);
    // Dismissing the sheet alone removes nothing: the row stays until the move has really run.
    QVERIFY(c->employeeNamesById().contains(someone.id));
    const BranchItem target = _prompts().offered.first();
    if (switchBranchFirst) {
        // The target branch already lists the employee when the older move ends there.
        _home()->chooseBranch(target);
        // No field is set in this update. It is addressed to the target branch, and the refresh
        // after it must list the employee there.
        awaitTask(EmployeesApiService().updateEmployee(target.id, someone.id, EmployeeUpdateRequest {}));
        awaitTask(c->refreshEmployeesPaging());
        QVERIFY(c->employeeNamesById().contains(someone.id));
    }
    _server->clearRecordedRequests();
    // Taken before the move starts and handed to the drain check below, so it has to stay ahead of
    // the next line.
    const testsupport::RunningBefore earlier;
    awaitTask(_prompts().held(target));
    const bool listed = std::any_of(c->employees.peek().cbegin(), c->employees.peek().cend(),
        [&](const BranchEmployeeItem &item) { return item.id == someone.id; });
    // After a switch the employee belongs in the list on show, so removing the row by id alone
    // would be wrong there. Without a switch the row must be gone.
    QCOMPARE(listed, switchBranchFirst);
    QCOMPARE(c->employeeNamesById().contains(someone.id), switchBranchFirst);
    // The dismissed sheet answered false: no reload of the list follows the move.
    QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/employees-roster"_s, &earlier));
    QVERIFY(rosterQueries(_server->recordedRequests()).isEmpty());
}

// Three changes to the workspace while a page is loading. What counts is whether a branch was
// chosen or its id changed, not whether the branch object was set again.
void TestBranchRoster::workspaceBranchChangeWhileAPageIsOnItsWay_data()
{
    QTest::addColumn<WorkspaceChange>("change");
    QTest::addColumn<bool>("answerKept");
    // The copy has a new name but the same id, so the page on its way still belongs to the shown
    // branch.
    QTest::newRow("a re-read copy of the shown branch keeps the answer") << WorkspaceChange([](Workspace &workspace) {
        BranchItem copy = workspace.branch.peek();
        copy.name += u" (2)"_s;
        workspace.branch.set(copy);
    }) << true;
    QTest::newRow("another branch drops the answer and empties the roster") << WorkspaceChange(
        [](Workspace &workspace) {
            BranchItem other = workspace.branch.peek();
            other.id = u"another-branch"_s;
            workspace.branch.set(other);
        }) << false;
    // The branch stays the same here, so comparing ids would not be enough. The announcement
    // itself has to make the running request stale.
    QTest::newRow("the shown branch picked again drops the answer")
        << WorkspaceChange([](Workspace &workspace) { workspace.announceBranchChosen(); }) << false;
}

// The roster over a workspace of its own, no home: it follows the workspace's branch by itself.
void TestBranchRoster::workspaceBranchChangeWhileAPageIsOnItsWay()
{
    QFETCH(WorkspaceChange, change);
    QFETCH(bool, answerKept);
    _env->signInAs(*_server, "org_admin");
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    auto &registry = platform::ControllerRegistry::instance();
    // Registered and given its branch before the roster is built, because the roster's constructor
    // takes the pointer.
    Workspace *workspace = registry.put(std::make_unique<Workspace>());
    workspace->branch.set(all.items.first());
    auto *roster = registry.put(std::make_unique<BranchRosterController>(workspace));

    auto inFlight = roster->refreshEmployeesPaging();
    // Confirms that the request is really under way, otherwise the change below would not meet a
    // page in flight.
    QVERIFY(roster->employeesLoading.peek());
    change(*workspace);
    awaitTask(std::move(inFlight));
    QCOMPARE(!roster->employees.peek().isEmpty(), answerKept);
    QCOMPARE(roster->employeesLoadedOnce.peek(), answerKept);
    QCOMPARE(!roster->employeeNamesById().isEmpty(), answerKept);
    // Checked for dropped answers too: a request whose rows are thrown away still has to end the
    // loading state, or the page would seem to load for ever.
    QVERIFY(!roster->employeesLoading.peek());
    QVERIFY(!roster->employeesLoadingMore.peek());
}

// A core application without a GUI is enough here, since the test works on controllers and shows
// no window.
QTEST_GUILESS_MAIN(TestBranchRoster)
#include "tst_branch_roster.moc"
