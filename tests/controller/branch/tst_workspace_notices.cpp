#include "bindings/branch_home_binding.h"
#include "controller/auth/auth_prompts.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_prompts.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/employees/employee_profile_controller.h"
#include "controller/employees/employees_prompts.h"
#include "controller/settings/branch_attendance_settings_controller.h"
#include "core/organization_timezone.h"
#include "service_layer/branches_api_service.h"

#include "platform/controller_registry.h"
#include "platform/manual_timers.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Says yes to every question a change asks.
class AgreeingPrompts final : public AuthPrompts, public BranchPrompts, public CommonPrompts, public EmployeesPrompts
{
public:
    QCoro::Task<> showFeedback(Feedback, QString, QString) override { co_return; }
    // Sign-out is the one question declined; the suspension and deletion confirmations below
    // return true at once, so a change awaiting them goes on without a user.
    QCoro::Task<bool> confirmSignOut(QString, QString, QString) override { co_return false; }
    // The callback is never called, so no branch is ever picked through this prompt.
    void pickBranch(QList<BranchItem>, QString, std::function<void(const BranchItem &)>) override { }
    QCoro::Task<bool> confirmEmployeeSuspension(QString) override { co_return true; }
    QCoro::Task<bool> confirmDeletion(QString, QString, QString, QString) override { co_return true; }
};

// Stops with qFatal on an empty list because QVERIFY leaves by a plain return, which a function
// returning a value can't use.
BranchItem firstBranch()
{
    const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
    if (all.items.isEmpty())
        qFatal("the demo lists no branch");
    return all.items.first();
}

} // namespace

// A change made on one screen, given the open workspace's home.
using Change = std::function<void(BranchHomeController &)>;
// Lets a std::function travel through QTest's data table, where addColumn and QFETCH need a
// registered meta-type.
Q_DECLARE_METATYPE(Change)

// A change made on one screen reaches the dashboard figures through the workspace's notices: nothing else
// refreshes them here, the live poll's timer never fires.
class TestWorkspaceNotices final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase() { startStandIn(true); }
    void init()
    {
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        freshControllers();
        _prompts = std::make_unique<AgreeingPrompts>();
        _previous = testsupport::installPrompts(_prompts.get());
    }
    void cleanup()
    {
        // The earlier prompts go back in before _prompts is destroyed, since the installed set was
        // made from its raw pointer.
        testsupport::installPrompts(_previous);
        _prompts.reset();
        clearControllers();
        _env.reset();
    }

    void aChangeOnAnotherScreenReachesTheFigures_data()
    {
        // headcountDrops picks which figure must fall by one: active headcount when true, open
        // tasks when false.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("headcountDrops");
        QTest::newRow("an employee suspended on the roster") << Change(&suspendOnTheRoster) << true;
        QTest::newRow("an employee suspended on his profile") << Change(&suspendOnTheProfile) << true;
        QTest::newRow("an open task deleted on the board") << Change(&deleteOpenTaskOnTheBoard) << false;
    }
    void aChangeOnAnotherScreenReachesTheFigures()
    {
        QFETCH(Change, change);
        QFETCH(bool, headcountDrops);
        // Created ahead of the home so that timers are already under manual control when it
        // starts, and kept until the test function ends.
        platform::ManualTimers frozen;
        _env->signInAs(*_server, "org_admin");
        BranchHomeBinding().dependencies(QVariant::fromValue(firstBranch()));
        auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
        // wait() counts only signals that arrive while it runs, so nothing may spin the event loop
        // between finding the home and waiting on this spy.
        QSignalSpy started(home, &BranchHomeController::startupFinished);
        QVERIFY(started.wait(10'000));
        // Starting figures are read from the home, not written as constants, so the test doesn't
        // depend on the demo's exact numbers. Both must be above zero, or there would be nothing
        // to take one from.
        const int headcount = home->dashboardActiveHeadcount.peek();
        const int openTasks = home->dashboardOpenTasksAll.peek();
        QVERIFY(headcount > 0 && openTasks > 0);

        change(*home);
        // The figure may arrive after the change itself has returned, hence the retry for up to
        // ten seconds. A headcount of 12 must become exactly 11; a larger drop fails too.
        if (headcountDrops)
            QTRY_COMPARE_WITH_TIMEOUT(home->dashboardActiveHeadcount.peek(), headcount - 1, 10'000);
        else
            QTRY_COMPARE_WITH_TIMEOUT(home->dashboardOpenTasksAll.peek(), openTasks - 1, 10'000);
        QVERIFY(!home->isLivePollInFlight());
    }

    // The branch's attendance modes saved on their page reach the home's branch without a poll.
    void savedBranchSettingsReachTheHome()
    {
        platform::ManualTimers frozen;
        _env->signInAs(*_server, "org_admin");
        BranchHomeBinding().dependencies(QVariant::fromValue(firstBranch()));
        auto *home = platform::ControllerRegistry::instance().find<BranchHomeController>();
        QSignalSpy started(home, &BranchHomeController::startupFinished);
        QVERIFY(started.wait(10'000));
        const BranchItem branch = home->currentBranch.peek();
        // Picks a mode that differs from the current one: "mobile" becomes "hybrid", anything else
        // becomes "mobile". Saving the same value would let the final comparison pass without any
        // update.
        const QString mode = branch.delegatesAttendanceMode == u"mobile"_s ? u"hybrid"_s : u"mobile"_s;

        BranchAttendanceSettingsController settings(
            QVariantMap {{u"branch_id"_s, branch.id}, {u"branch_name"_s, branch.name}});
        // Loading comes first and must leave no error, so the new mode is set on top of the
        // branch's stored settings.
        awaitTask(settings.load());
        QVERIFY(!settings.error.peek());
        settings.delegatesMode.set(mode);
        awaitTask(settings.save());
        // currentBranch is read again on each retry; the branch copied above keeps the old mode.
        QTRY_COMPARE_WITH_TIMEOUT(home->currentBranch.peek().delegatesAttendanceMode, mode, 10'000);
        QVERIFY(!home->isLivePollInFlight());
    }

private:
    // Refreshes the roster and returns a copy of the first active row, which stays valid when a
    // suspension later changes the list. Only rows present after the refresh are searched; no
    // further page is requested.
    static BranchEmployeeItem _activeEmployee(BranchRosterController &roster)
    {
        awaitTask(roster.refreshEmployeesPaging());
        const QList<BranchEmployeeItem> rows = roster.employees.peek();
        const auto active
            = std::find_if(rows.cbegin(), rows.cend(), [](const BranchEmployeeItem &row) { return row.isActive; });
        if (active == rows.cend())
            qFatal("the demo branch has no active employee");
        return *active;
    }
    static void suspendOnTheRoster(BranchHomeController &)
    {
        auto *roster = platform::ControllerRegistry::instance().find<BranchRosterController>();
        awaitTask(roster->setEmployeeActiveState(false, _activeEmployee(*roster)));
    }
    // Takes the employee from the roster but suspends through a separate profile controller, which
    // lives only for this call and gets its branch id from the open home.
    static void suspendOnTheProfile(BranchHomeController &home)
    {
        auto *roster = platform::ControllerRegistry::instance().find<BranchRosterController>();
        const BranchEmployeeItem someone = _activeEmployee(*roster);
        EmployeeProfileController profile({someone.id, home.currentBranch.peek().id, someone.name, someone.jobTitle});
        awaitTask(profile.load());
        awaitTask(profile.setEmployeeActive(false));
    }
    static void deleteOpenTaskOnTheBoard(BranchHomeController &)
    {
        auto *board = platform::ControllerRegistry::instance().find<BranchTaskBoardController>();
        awaitTask(board->refreshTasksPaging());
        // Keeps loading until the board reports no more, so a suitable task on a later page is
        // found too.
        while (board->tasksHasMore.peek())
            awaitTask(board->loadMoreTasksIfNeeded());
        const QList<BranchTaskItem> rows = board->tasks.peek();
        // Skips completed tasks, tasks of a recurring series and tasks with no employee id. The
        // row's check expects the open count to fall by exactly one, so the deletion must concern
        // one open task.
        const auto open = std::find_if(rows.cbegin(), rows.cend(), [](const BranchTaskItem &row) {
            return row.status != u"completed"_s && !row.isPartOfRecurringSeries() && !row.employeeId.isEmpty();
        });
        if (open == rows.cend())
            qFatal("the demo branch has no open single task");
        awaitTask(board->confirmAndDeleteTask(*open));
    }

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<AgreeingPrompts> _prompts;
    // The prompt set that init replaced, held until cleanup puts it back.
    testsupport::PromptSet _previous;
};

// No widget is created in these tests, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(TestWorkspaceNotices)
#include "tst_workspace_notices.moc"
