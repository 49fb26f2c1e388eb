#include "bindings/branch_home_binding.h"
#include "controller/account/me_profile_controller.h"
#include "controller/branch/branch_dashboard_wording.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_prompts.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "core/token_storage.h"
#include "service_layer/branches_api_service.h"
#include "support/text_language.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/manual_timers.h"

#include "support/api_test_environment.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Gives entries such as "GET /branches", in the order recorded. Sign-in requests are left out
// because they come from the test's own set-up, not from the controller.
QStringList pathsOf(const std::vector<devserver::RecordedRequest> &requests)
{
    QStringList paths;
    for (const auto &request : requests) {
        if (request.path != "/auth/login")
            paths.append(QString::fromStdString(request.method + " " + request.path));
    }
    return paths;
}

// Whether `expected` appears in `actual` in this order (other requests may stand between).
bool isSubsequence(const QStringList &expected, const QStringList &actual)
{
    // Counts the expected entries matched so far. Each actual entry is used at most once, so a
    // path listed twice must also have been asked twice: {A, B, A} is found in {A, C, B, A} but
    // not in {A, B}. The size check keeps the index in range once everything is matched, and an
    // empty expectation matches anything.
    qsizetype at = 0;
    for (const QString &path : actual) {
        if (at < expected.size() && path == expected.at(at))
            ++at;
    }
    return at == expected.size();
}

// Answers the branch picker with the first branch offered other than the current one; asks nothing else.
class PickAnotherBranch final : public BranchPrompts
{
public:
    QList<BranchItem> offered;
    QString current;
    QString picked;
    void pickBranch(
        QList<BranchItem> branches, QString currentBranchId, std::function<void(const BranchItem &)> chosen) override
    {
        offered = branches;
        current = currentBranchId;
        for (const BranchItem &branch : branches) {
            if (branch.id != currentBranchId) {
                // Noted before the callback runs, so the choice is on record whatever the callback
                // does. With A current and A, B, C offered, B is chosen. If no other branch is
                // offered, this stays empty and the callback is not called.
                picked = branch.id;
                chosen(branch);
                return;
            }
        }
    }
};

} // namespace

class TestBranchHomeController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startUpAsksInOrderPerRole_data();
    void startUpAsksInOrderPerRole();
    void livePollRepeatsEveryThreeSecondsAndSkipsTicksWhileACycleRuns();
    void livePollStopsWhenTheRouteCloses();
    void answerForThePreviousBranchIsDroppedAfterASwitch();
    void switchEmptiesTheTabCachesEvenForTheCurrentBranch();
    void unauthorizedPollEndsTheSession();
    void navIndexOutsideTheTabsChangesNothing();
    void branchPickedInThePromptBecomesTheCurrentBranch();
    void profileWorkerWatchesTheRegisteredProfileController();
    void wordedLines_data();
    void wordedLines();

private:
    BranchHomeController *_open(const BranchItem &branch);
    void _awaitStartUp(BranchHomeController *controller);
    BranchItem _branchOf(const std::string &role);

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
};

void TestBranchHomeController::initTestCase()
{
    // pathsOf reads the server's record, so recording must be on. Otherwise a check that nothing
    // was asked would pass whatever the controller did.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestBranchHomeController::init()
{
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    freshControllers();
}

void TestBranchHomeController::cleanup()
{
    // The controllers are cleared while the environment they send requests through still exists.
    clearControllers();
    _env.reset();
}

// Signs in as a side effect, so it has to run before _open, and its own requests land in the
// server's record. The caller needs a branch to return, so an empty list ends the program; QVERIFY
// cannot be used in a function that returns a value.
BranchItem TestBranchHomeController::_branchOf(const std::string &role)
{
    _env->signInAs(*_server, role);
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        qFatal("the demo lists no branch");
    return all.items.first();
}

// The branch travels as a QVariant, in the way route arguments do, and the binding registers the
// workspace's controllers. The registry owns the result, so the pointer is dead once the
// controller is removed or the registry cleared.
BranchHomeController *TestBranchHomeController::_open(const BranchItem &branch)
{
    BranchHomeBinding().dependencies(QVariant::fromValue(branch));
    return platform::ControllerRegistry::instance().find<BranchHomeController>();
}

// Call this straight after _open, before the event loop runs. A start-up that finished earlier
// would be missed by the spy and the wait would last its full ten seconds. A failed check returns
// only from this helper, so the calling test goes on.
void TestBranchHomeController::_awaitStartUp(BranchHomeController *controller)
{
    QSignalSpy finished(controller, &BranchHomeController::startupFinished);
    QVERIFY(finished.wait(10'000));
}

void TestBranchHomeController::startUpAsksInOrderPerRole_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("asksOwnProfiles");
    // The flag says whether start-up must also ask for the user's own attendance and task
    // profiles, which only the branch administrator has here.
    QTest::newRow("organisation manager") << u"org_admin"_s << false;
    QTest::newRow("branch administrator") << u"branch_admin"_s << true;
}

void TestBranchHomeController::startUpAsksInOrderPerRole()
{
    QFETCH(QString, role);
    QFETCH(bool, asksOwnProfiles);
    const BranchItem branch = _branchOf(role.toStdString());
    // _branchOf has already asked for the branch list. Left in the record, that request could
    // stand in for the one the controller must make itself.
    _server->clearRecordedRequests();
    BranchHomeController *controller = _open(branch);
    _awaitStartUp(controller);
    QVERIFY(controller->isLivePollRunning());

    const QStringList paths = pathsOf(_server->recordedRequests());
    const QString id = branch.id;
    QStringList expected {u"GET /branches"_s, u"GET /branches/"_s + id,
        u"GET /branches/"_s + id + u"/dashboard-tasks-summary"_s,
        u"GET /branches/"_s + id + u"/dashboard-salaries-summary"_s, u"GET /branches/"_s + id + u"/dashboard-summary"_s,
        u"GET /branches/"_s + id + u"/employee-month-rankings"_s};
    const std::optional<MeProfile> profile = controller->meProfile();
    QVERIFY(profile.has_value());
    if (asksOwnProfiles) {
        expected << u"GET /branch-admins/"_s + profile->userId + u"/attendance-profile"_s
                 << u"GET /branch-admins/"_s + profile->userId + u"/tasks-profile"_s;
    }
    // The pending count is expected twice, around the unread count. Each recorded request can
    // match only once, so this demands two separate requests.
    expected << u"GET /leave-requests/pending-count"_s << u"GET /notifications/unread-count"_s
             << u"GET /leave-requests/pending-count"_s;
    QVERIFY2(isSubsequence(expected, paths), qPrintable(paths.join(u"\n"_s)));
    // The order check tolerates extra requests, so repeats have to be counted on their own: the
    // profile and the task figures may each be asked only once.
    QCOMPARE(paths.count(u"GET /auth/me"_s), 1);
    QCOMPARE(paths.count(u"GET /branches/"_s + id + u"/dashboard-tasks-summary"_s), 1);
    if (!asksOwnProfiles)
        QVERIFY(!paths.join(u" "_s).contains(u"/branch-admins/"_s));

    // The figures of the demo's today are worded, not left at the placeholder.
    QVERIFY(controller->dashboardTasksLine.peek() != BranchDashboardWording::kNotLoaded);
    QVERIFY(controller->dashboardLateLine.peek() != BranchDashboardWording::kNotLoaded);
    QVERIFY(controller->dashboardSalariesLine.peek() != BranchDashboardWording::kNotLoaded);
    QCOMPARE(platform::KeyValueStore::defaultBox().getString(BranchHomeController::kLastBranchIdKey), id);
    QVERIFY(!controller->accessibleBranches.peek().isEmpty());
}

void TestBranchHomeController::livePollRepeatsEveryThreeSecondsAndSkipsTicksWhileACycleRuns()
{
    // Must exist before the controller is opened, so that the poll timer is created on the manual
    // clock and not on the real one.
    platform::ManualTimers time;
    const BranchItem branch = _branchOf("org_admin");
    BranchHomeController *controller = _open(branch);
    _awaitStartUp(controller);
    const QString tasksPath = u"GET /branches/"_s + branch.id + u"/dashboard-tasks-summary"_s;
    // One poll cycle asks for the task figures once, so the number of these requests equals the
    // number of cycles.
    const auto cycles = [&] { return pathsOf(_server->recordedRequests()).count(tasksPath); };
    _server->clearRecordedRequests();
    QSignalSpy finished(controller, &BranchHomeController::livePollCycleFinished);

    // At 2999 ms the poll must still be idle; the one further millisecond completes the three
    // seconds and starts the first cycle.
    time.advance(std::chrono::milliseconds(2999));
    QCoreApplication::processEvents();
    QCOMPARE(controller->isLivePollInFlight(), false);
    time.advance(std::chrono::milliseconds(1));
    QVERIFY(controller->isLivePollInFlight());
    // Two more ticks fall inside the running cycle: both are dropped, none queued.
    time.advance(std::chrono::seconds(3));
    time.advance(std::chrono::seconds(3));
    QVERIFY(finished.wait(10'000));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(cycles(), 1);
    // One more pass of the event loop gives a wrongly queued cycle the chance to show itself.
    QCoreApplication::processEvents();
    QCOMPARE(finished.count(), 1);

    // This is the fourth tick, at 12 seconds. Those at 6 and 9 seconds fell into the running
    // cycle, so four ticks make two cycles, and dropping ticks has not stopped the poll.
    time.advance(std::chrono::seconds(3));
    QVERIFY(controller->isLivePollInFlight());
    QVERIFY(finished.wait(10'000));
    QCOMPARE(cycles(), 2);
}

void TestBranchHomeController::livePollStopsWhenTheRouteCloses()
{
    platform::ManualTimers time;
    BranchHomeController *controller = _open(_branchOf("org_admin"));
    _awaitStartUp(controller);
    QVERIFY(controller->isLivePollRunning());
    // The signal fires while the registry removes the controller, so the spy has to be in place
    // first. The controller pointer must not be used after the removal.
    QSignalSpy closed(controller, &platform::Controller::closed);
    platform::ControllerRegistry::instance().remove<BranchHomeController>();
    QCOMPARE(closed.count(), 1);
    // What the start-up still had on its way is answered before the count starts.
    QVERIFY(testsupport::settleAfter([] { return true; }));
    _server->clearRecordedRequests();
    // Nine seconds would be three ticks if the poll were still alive. Anything they sent is
    // drained before the record is read, so a late request cannot slip past the check.
    time.advance(std::chrono::seconds(9));
    QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
    // No timer may be left on the manual clock: the poll has to be cancelled, not merely ignored
    // when it fires.
    QCOMPARE(time.pendingCount(), 0);
    QVERIFY(pathsOf(_server->recordedRequests()).isEmpty());
}

void TestBranchHomeController::answerForThePreviousBranchIsDroppedAfterASwitch()
{
    const BranchItem first = _branchOf("org_admin");
    BranchHomeController *controller = _open(first);
    _awaitStartUp(controller);
    const int firstHeadcount = controller->dashboardActiveHeadcount.peek();
    // The new branch gets three employees. The first must have more, or its late answer could not
    // be told from the right one.
    QVERIFY(firstHeadcount > 3);

    const std::string otherId = testsupport::addBranchWithStaff(*_server, 3, "X");
    BranchItem other = first;
    other.id = QString::fromStdString(otherId);
    other.name = u"فرع جديد"_s;
    QList<int> headcounts;
    connect(&controller->dashboardActiveHeadcount, &platform::ObservableBase::changed, this,
        [&] { headcounts.append(controller->dashboardActiveHeadcount.peek()); });
    QList<QString> branchIds;
    connect(&controller->currentBranch, &platform::ObservableBase::changed, this,
        [&] { branchIds.append(controller->currentBranch.peek().id); });
    // Starting from 0 makes a late write of the first branch's headcount a real change that the
    // list records. The list is then cleared so that this reset itself does not count.
    controller->dashboardActiveHeadcount.set(0);
    headcounts.clear();

    // A refresh of the first branch and a re-read of it are on their way when the manager switches.
    auto refresh = controller->refreshBranchDashboardData(true);
    auto reread = controller->refreshCurrentBranch(true);
    // The switch comes while both tasks are still unanswered. They are awaited only afterwards, so
    // the old branch's answers arrive when another branch is already current.
    controller->chooseBranch(other);
    awaitTask(std::move(refresh));
    awaitTask(std::move(reread));
    QTRY_COMPARE_WITH_TIMEOUT(controller->dashboardActiveHeadcount.peek(), 3, 10'000);
    // The list holds every value the observable announced, so even a brief appearance of the old
    // headcount fails here, where the final value alone would look right. The branch ids below are
    // checked in the same way.
    QVERIFY2(!headcounts.contains(firstHeadcount), qPrintable(QString::number(headcounts.size())));
    QCOMPARE(controller->currentBranch.peek().id, other.id);
    QVERIFY(!branchIds.contains(first.id));
}

void TestBranchHomeController::switchEmptiesTheTabCachesEvenForTheCurrentBranch()
{
    const BranchItem branch = _branchOf("org_admin");
    BranchHomeController *controller = _open(branch);
    _awaitStartUp(controller);
    auto &registry = platform::ControllerRegistry::instance();
    BranchRosterController *roster = registry.find<BranchRosterController>();
    BranchTaskBoardController *board = registry.find<BranchTaskBoardController>();
    // Each field is set to the opposite of what a reset leaves, so a field that the switch forgets
    // fails its own check.
    roster->employeesLoadedOnce.set(true);
    roster->employeesHasMore.set(false);
    board->tasksLoaded.set(true);
    board->tasksLoading.set(true);
    roster->employeeSearchQuery.set(u"علي"_s);
    board->tasks.update([](QList<BranchTaskItem> &rows) { rows.append(BranchTaskItem {}); });
    _server->clearRecordedRequests();

    // Choosing the branch that is already current must not be skipped as a change to the same
    // value; it serves as a full reload. The event loop does not run before the checks that
    // follow, so the caches must be emptied within this call.
    controller->chooseBranch(controller->currentBranch.peek());
    QVERIFY(!roster->employeesLoadedOnce.peek());
    QVERIFY(roster->employeesHasMore.peek());
    QVERIFY(!board->tasksLoaded.peek());
    QVERIFY(!board->tasksLoading.peek());
    QVERIFY(roster->employeeSearchQuery.peek().isEmpty());
    QVERIFY(board->tasks.peek().isEmpty());
    const QString reread = u"GET /branches/"_s + branch.id;
    const QString figures = reread + u"/dashboard-tasks-summary"_s;
    // The order is checked only once the pending count has been asked, by which time the branch
    // and its figures must already be in the record.
    QTRY_VERIFY_WITH_TIMEOUT(
        pathsOf(_server->recordedRequests()).contains(u"GET /leave-requests/pending-count"_s), 10'000);
    QVERIFY(isSubsequence({reread, figures}, pathsOf(_server->recordedRequests())));
}

void TestBranchHomeController::unauthorizedPollEndsTheSession()
{
    platform::ManualTimers time;
    BranchHomeController *controller = _open(_branchOf("org_admin"));
    _awaitStartUp(controller);
    // The token is replaced only after start-up, so the first request to be refused belongs to the
    // poll.
    QVERIFY(platform::KeyValueStore::defaultBox().putString(TokenStorage::kAccessTokenKey, u"expired-token"_s));
    QSignalSpy finished(controller, &BranchHomeController::livePollCycleFinished);
    time.advance(BranchHomeController::kLivePollInterval);
    QVERIFY(finished.wait(10'000));
    // A cycle makes several requests, yet the user may be sent away only once.
    QCOMPARE(_env->unauthorizedNavigations(), 1);
    QVERIFY(!TokenStorage::accessToken().has_value());
}

void TestBranchHomeController::branchPickedInThePromptBecomesTheCurrentBranch()
{
    const BranchItem first = _branchOf("org_admin");
    // Added before the controller opens, so that the list it reads at start-up already holds a
    // second branch to pick.
    testsupport::addBranchWithStaff(*_server, 1, "P");
    BranchHomeController *controller = _open(first);
    _awaitStartUp(controller);
    const QList<BranchItem> branches = controller->allBranches();
    QVERIFY(branches.size() > 1);

    PickAnotherBranch prompts;
    // The installed set points at a local object, so the previous set is kept and put back before
    // that object goes out of scope. This works because the picker asks and answers within the one
    // call.
    const testsupport::PromptSet before = testsupport::installPrompts(&prompts);
    controller->openBranchPicker();
    testsupport::installPrompts(before);
    QCOMPARE(prompts.offered.size(), branches.size());
    QCOMPARE(prompts.current, first.id);
    QVERIFY(!prompts.picked.isEmpty());
    QCOMPARE(controller->currentBranch.peek().id, prompts.picked);
}

void TestBranchHomeController::navIndexOutsideTheTabsChangesNothing()
{
    // Built directly and with an empty branch, since only the index handling is tested and no
    // start-up is awaited.
    BranchHomeController controller(BranchItem {});
    QSignalSpy changed(&controller.navIndex, &platform::ObservableBase::changed);
    controller.setNavIndex(5);
    controller.setNavIndex(-1);
    QCOMPARE(changed.count(), 0);
    // The first call moves to tab 3 and the other two find it already selected. The reload tick
    // must rise on all three, so choosing the open statistics tab again still reloads it.
    for (int i = 0; i < 3; ++i)
        controller.setNavIndex(3);
    QCOMPARE(controller.statisticsReloadTick.peek(), 3);
    QCOMPARE(controller.navIndex.peek(), 3);
}

void TestBranchHomeController::profileWorkerWatchesTheRegisteredProfileController()
{
    platform::ManualTimers time; // no poll tick: only the worker can carry the change
    BranchHomeController *controller = _open(_branchOf("branch_admin"));
    _awaitStartUp(controller);
    auto *me = platform::ControllerRegistry::instance().find<MeProfileController>();
    // The worker can only follow a profile controller that is registered, started and still open.
    QVERIFY(me && me->isStarted() && !me->isClosed());
    QTRY_VERIFY_WITH_TIMEOUT(me->profile.peek().has_value(), 5000);
    // The demo branch administrator attends and can be given tasks himself.
    QTRY_VERIFY_WITH_TIMEOUT(controller->selfAttendanceEnabled.peek(), 5000);
    QVERIFY(controller->selfTasksEnabled.peek());

    // A change of the registered profile reaches the workspace without any refresh of its own.
    me->profile.update([](std::optional<MeProfile> &profile) { profile->role = u"org_admin"_s; });
    // Giving the profile a manager's role must switch off both self-service flags and empty the
    // proxy employee id, so that nothing of the administrator's own record stays behind.
    QTRY_VERIFY_WITH_TIMEOUT(!controller->selfAttendanceEnabled.peek(), 5000);
    QTRY_VERIFY_WITH_TIMEOUT(!controller->selfTasksEnabled.peek(), 5000);
    QCOMPARE(controller->selfTasksProxyEmployeeId.peek(), std::nullopt);
}

// What a and b mean depends on the kind. For tasks they are those open today and all those open,
// for salaries a is the number due, and for late staff a is the headcount that goes with the
// names. Unused columns hold 0 or an empty list.
void TestBranchHomeController::wordedLines_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<qint64>("a");
    QTest::addColumn<qint64>("b");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("expected");
    const QStringList none;
    // The LL suffix matters: QTest compares a value's type with its column, and a plain int would
    // not match qint64.
    QTest::newRow("tasks: nothing open") << u"tasks"_s << false << 0LL << 0LL << none << u"لا توجد مهام غير منجزة"_s;
    QTest::newRow("tasks: only other days")
        << u"tasks"_s << false << 0LL << 5LL << none << u"لا مهام غير منجزة مستحقة اليوم · إجمالي غير المكتملة: 5"_s;
    QTest::newRow("tasks: all of them today")
        << u"tasks"_s << false << 2LL << 2LL << none << u"اليوم: 2 مهمة غير منجزة"_s;
    QTest::newRow("tasks: today and more")
        << u"tasks"_s << false << 2LL << 7LL << none << u"اليوم: 2 غير منجزة · إجمالي غير المكتملة: 7"_s;
    QTest::newRow("tasks: Kurdish today and more")
        << u"tasks"_s << true << 2LL << 7LL << none << u"ئەمڕۆ: 2 نەکۆتایی نەهاتوو · کۆی نەکۆتاییەکان: 7"_s;
    QTest::newRow("salaries: three due") << u"salaries"_s << false << 3LL << 0LL << none
                                         << u"لديك 3 رواتب مستحقة للدفع"_s;
    QTest::newRow("salaries: Kurdish three due")
        << u"salaries"_s << true << 3LL << 0LL << none << u"3 مووچەی پێویستت هەیە بۆ پارەدان"_s;
    QTest::newRow("salaries: none due") << u"salaries"_s << false << 0LL << 0LL << none
                                        << u"لا توجد رواتب مستحقة اليوم"_s;
    // Names are sorted before the list is cut to the count, so B and A with a count of 1 give A,
    // not the first name passed in.
    QTest::newRow("late: one of two names, sorted")
        << u"late"_s << false << 1LL << 0LL << QStringList {u"B"_s, u"A"_s} << u"A"_s;
    QTest::newRow("late: two named") << u"late"_s << false << 2LL << 0LL << QStringList {u"B"_s, u"A"_s} << u"A، B"_s;
    // The count promises two people but only one name is known. A dash takes the second place, and
    // no "and 0 others" is added.
    QTest::newRow("late: two with one name has no zero others")
        << u"late"_s << false << 2LL << 0LL << QStringList {u"A"_s} << u"A، —"_s;
    // The blank name is dropped, leaving A and B. The remainder comes from the count, 3 - 2 = 1
    // other, so the person without a name is still counted.
    QTest::newRow("late: three with a blank name")
        << u"late"_s << false << 3LL << 0LL << QStringList {u"B"_s, u"  "_s, u"A"_s} << u"A، B و 1 آخرين"_s;
    // At most two names are shown even when three are known, and the rest is 5 - 2 = 3 others.
    QTest::newRow("late: Kurdish five") << u"late"_s << true << 5LL << 0LL << QStringList {u"C"_s, u"A"_s, u"B"_s}
                                        << u"A، B و 3 کەسی تر"_s;
    // With no usable name the line says that nobody is late, although the count is 2. The next row
    // is the reverse: a count of 0 wins over a name that was passed in.
    QTest::newRow("late: counted but every name blank")
        << u"late"_s << false << 2LL << 0LL << QStringList {u" "_s} << u"لا يوجد متأخرون اليوم"_s;
    QTest::newRow("late: none") << u"late"_s << true << 0LL << 0LL << QStringList {u"A"_s}
                                << u"ئەمڕۆ هیچ دواکەوتوو نییە"_s;
}

void TestBranchHomeController::wordedLines()
{
    QFETCH(QString, kind);
    QFETCH(bool, kurdish);
    QFETCH(qint64, a);
    QFETCH(qint64, b);
    QFETCH(QStringList, names);
    QFETCH(QString, expected);
    // Has to be in place before the line is made, because the wording functions take no language
    // argument. It lasts until the end of this row's run.
    const testsupport::TextLanguageScope language(kurdish);
    // A kind other than tasks or salaries falls through to the late line, so a misspelt kind in a
    // row would be tested as that.
    QString line;
    if (kind == u"tasks"_s)
        line = BranchDashboardWording::tasksLine(a, b);
    else if (kind == u"salaries"_s)
        line = BranchDashboardWording::salariesLine(a);
    else
        line = BranchDashboardWording::lateLine(a, names);
    QCOMPARE(line, expected);
}

QTEST_MAIN(TestBranchHomeController)
#include "tst_branch_home_controller.moc"
