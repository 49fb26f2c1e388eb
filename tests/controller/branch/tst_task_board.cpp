#include "bindings/branch_home_binding.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/tasks/tasks_prompts.h"
#include "core/organization_timezone.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/controller_registry.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// What happens to the workspace while a page of tasks is on its way.
using WorkspaceChange = std::function<void(Workspace &)>;

// Answers both questions a deletion can raise with preset values and notes each one, so a test can
// tell which of them was asked.
class ScriptedPrompts final : public CommonPrompts, public TasksPrompts
{
public:
    std::optional<RecurringTaskScope> scope;
    bool confirm = true;
    QStringList asked;
    QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScope(bool isDelete, int count) override
    {
        // The flag is written as a number: deleting from a series of four tasks is noted as "scope
        // 1 4".
        asked << u"scope %1 %2"_s.arg(isDelete).arg(count);
        co_return scope;
    }
    QCoro::Task<bool> confirmDeletion(QString title, QString, QString, QString) override
    {
        asked << u"plain "_s + title;
        co_return confirm;
    }
};

// One task of the board, due that many minutes from the test clock's now.
BranchTaskItem boardTask(const QString &id, const QString &employee, const QString &status, int minutesAhead)
{
    BranchTaskItem item;
    item.id = id;
    item.employeeId = employee;
    item.status = status;
    item.dueAt = testsupport::workingMorning().addSecs(qint64(minutesAhead) * 60);
    // The day is taken in the organisation's zone, where a late UTC instant can already belong to
    // the next day. The period goes by dueDay, the overdue check by dueAt.
    item.dueDay = OrganizationTimezone::dateOnlyOrg(item.dueAt);
    return item;
}

// On the anchor day: a (e1, pending, in two hours), c (e2, completed), d (e1, in progress, in an hour); b (e2,
// overdue) the day before.
QList<BranchTaskItem> boardOfTheDay()
{
    // The list is not in order of due time, which would be b, c, d, a; the expected results keep
    // the order given here. The blanks around c's employee id make the employee filter trim the
    // task's side as well as its own argument.
    return {boardTask(u"a"_s, u"e1"_s, u"pending"_s, 120), boardTask(u"b"_s, u"e2"_s, u"overdue"_s, -24 * 60),
        boardTask(u"c"_s, u" e2 "_s, u"completed"_s, -30), boardTask(u"d"_s, u"e1"_s, u"in_progress"_s, 60)};
}

// Keeps the order of the items, so comparing the ids also checks the order in which tasks are
// shown.
QStringList idsOf(const QList<BranchTaskItem> &items)
{
    QStringList ids;
    for (const BranchTaskItem &item : items)
        ids.append(item.id);
    return ids;
}

using BoardChange = std::function<void(BranchTaskBoardController &)>;

} // namespace

// Makes the two function types known to Qt's meta-type system, so a column of test data can hold
// them. The macro has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(WorkspaceChange)
Q_DECLARE_METATYPE(BoardChange)

class TestTaskBoard final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Without a page count in the answers, the board has to find the end of the list by
        // itself, from a page with no tasks.
        startStandIn(true, [](devserver::ServerOptions &options) {
            options.tasksWithoutPages = true;
            options.delayedTasksPage = 1;
            options.delayedTasksPageMs = 0;
        });
    }
    void init()
    {
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        freshControllers();
        _prompts = std::make_unique<ScriptedPrompts>();
        // The set found here comes back in cleanup before _prompts is freed, so no pointer to a
        // deleted object stays installed.
        _previous = testsupport::installPrompts(_prompts.get());
    }
    void cleanup()
    {
        testsupport::installPrompts(_previous);
        _prompts.reset();
        clearControllers();
        _env.reset();
    }

    // The shown tasks are kept between reads and worked out again after any of their inputs changes.
    void shownTasksFollowEachInput_data()
    {
        QTest::addColumn<BoardChange>("change");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("status filter") << BoardChange([](auto &c) { c.setTaskFilter(3); }) << QStringList {u"c"_s};
        QTest::newRow("employee filter, trimmed")
            << BoardChange([](auto &c) { c.setTaskEmployeeFilter(u"e2 "_s); }) << QStringList {u"c"_s};
        QTest::newRow("an employee with no task")
            << BoardChange([](auto &c) { c.setTaskEmployeeFilter(u"e9"_s); }) << QStringList {};
        // Period 1 reaches beyond the anchor day, so b from the day before joins the other three.
        QTest::newRow("period") << BoardChange([](auto &c) { c.setTaskPeriod(1); })
                                << QStringList {u"a"_s, u"b"_s, u"c"_s, u"d"_s};
        QTest::newRow("anchor day") << BoardChange([](auto &c) {
            c.taskPeriodAnchorDate.set(CivilDate::fromQDate(c.taskPeriodAnchorDate.peek().toQDate().addDays(-1)));
        }) << QStringList {u"b"_s};
        // Only a's dueDay changes, while the length of the list and its ids stay the same. a
        // leaves the day although its dueAt is still on it.
        QTest::newRow("a task edited in place") << BoardChange([](auto &c) {
            c.tasks.update([](QList<BranchTaskItem> &all) { all[0].dueDay = all[1].dueDay; });
        }) << QStringList {u"c"_s, u"d"_s};
        QTest::newRow("new tasks") << BoardChange([](auto &c) {
            c.tasks.set({boardTask(u"x"_s, u"e1"_s, u"pending"_s, 10)});
        }) << QStringList {u"x"_s};
        // At first nothing is listed: b is overdue but belongs to the day before, and c is
        // completed. 90 minutes later d, due after 60, has passed and a, due after 120, has not.
        // The read inside the change makes the board keep the empty answer before the clock moves.
        QTest::newRow("the clock alone, under the overdue filter") << BoardChange([](auto &c) {
            c.setTaskFilter(1);
            QCOMPARE(idsOf(c.filteredTasks()), QStringList {});
            testsupport::TestClock::set(testsupport::workingMorning().addSecs(90 * 60));
        }) << QStringList {u"d"_s};
    }
    void shownTasksFollowEachInput()
    {
        QFETCH(BoardChange, change);
        QFETCH(QStringList, shown);
        testsupport::TestClock::reset();
        // With no workspace the board works on the tasks set by hand, and no server is asked.
        BranchTaskBoardController board {nullptr};
        board.tasks.set(boardOfTheDay());
        // This read has to come before the change, so that there is a kept answer which could be
        // out of date afterwards.
        QCOMPARE(idsOf(board.filteredTasks()), (QStringList {u"a"_s, u"c"_s, u"d"_s}));
        change(board);
        QCOMPARE(idsOf(board.filteredTasks()), shown);
        // Nothing changed since the last read, so the kept answer must give the same ids.
        QCOMPARE(idsOf(board.filteredTasks()), shown);
        testsupport::TestClock::reset();
    }

    // Under the overdue filter a kept answer gives way as the clock passes each left-out due time.
    void overdueFilterFollowsTheClock()
    {
        testsupport::TestClock::reset();
        BranchTaskBoardController board {nullptr};
        board.tasks.set(boardOfTheDay());
        board.setTaskFilter(1);
        QCOMPARE(idsOf(board.filteredTasks()), QStringList {});
        // d is due after 60 minutes and a after 120, and the steps lie one minute on either side
        // of each: nothing at 59, d at 61, still d alone at 119, both at 121. One board serves all
        // the steps, and only the clock changes between the reads.
        for (const auto &[minutes, shown] : {std::pair {59, QStringList {}}, std::pair {61, QStringList {u"d"_s}},
                 std::pair {119, QStringList {u"d"_s}}, std::pair {121, QStringList {u"a"_s, u"d"_s}}}) {
            testsupport::TestClock::set(testsupport::workingMorning().addSecs(qint64(minutes) * 60));
            QCOMPARE(idsOf(board.filteredTasks()), shown);
        }
        testsupport::TestClock::reset();
    }

    void withoutPageCountPagingStopsAtTheFirstEmptyPage()
    {
        BranchTaskBoardController *c = _open();
        awaitTask(c->refreshTasksPaging());
        QCOMPARE(c->tasks.peek().size(), 25);
        QVERIFY(c->tasksHasMore.peek());
        // Each page is awaited before the next is asked for, and the loop ends when tasksHasMore
        // goes down.
        while (c->tasksHasMore.peek())
            awaitTask(c->loadMoreTasksIfNeeded());
        QVERIFY(c->tasks.peek().size() > 25);
        QVERIFY(c->tasksLoaded.peek());
        // Every row got a name: the row's own, else the looked-up one (nameless demo rows), else "—" (the pool task).
        int dashes = 0;
        for (const BranchTaskItem &item : c->tasks.peek()) {
            QVERIFY(!item.assigneeName.isEmpty());
            dashes += item.assigneeName == u"—"_s ? 1 : 0;
        }
        QCOMPARE(dashes, 1);
    }

    void branchSwitchDropsThePageOnItsWay()
    {
        BranchTaskBoardController *c = _open();
        // The task is held instead of awaited. QCoro tasks start running at once, so the load is
        // already under way when the branch changes.
        auto inFlight = c->refreshTasksPaging(true);
        BranchItem other = _home()->currentBranch.peek();
        other.id = u"another-branch"_s;
        _home()->chooseBranch(other);
        awaitTask(std::move(inFlight));
        // The former branch's page must not be shown or counted as loaded, yet the loading flag
        // has to go down.
        QVERIFY(c->tasks.peek().isEmpty());
        QVERIFY(!c->tasksLoaded.peek());
        QVERIFY(!c->tasksLoadingMore.peek());
    }

    void reloadSupersedesAPageInFlight()
    {
        BranchTaskBoardController *c = _open();
        awaitTask(c->refreshTasksPaging());
        auto second = c->loadMoreTasksIfNeeded();
        // Shows that page 2 is still on its way; otherwise the reload would have nothing to
        // supersede.
        QVERIFY(c->tasksLoadingMore.peek());
        awaitTask(c->refreshTasksPaging());
        // Awaited as well, so both loads have ended before the list is checked, whichever answer
        // came first.
        awaitTask(std::move(second));
        // Only the reload's page 1: the superseded page 2 was dropped.
        QCOMPARE(c->tasks.peek().size(), 25);
        // The size alone would not show a row listed twice; 25 different ids do.
        QSet<QString> ids;
        for (const BranchTaskItem &item : c->tasks.peek())
            ids.insert(item.id);
        QCOMPARE(ids.size(), 25);
    }

    void statusAndEmployeeFilters()
    {
        BranchTaskBoardController *c = _open();
        awaitTask(c->refreshTasksPaging());
        while (c->tasksHasMore.peek())
            awaitTask(c->loadMoreTasksIfNeeded());
        c->setTaskPeriod(9); // ignored
        QCOMPARE(c->taskPeriod.peek(), 0);
        c->setTaskPeriod(3);
        c->setTaskFilter(2);
        const QList<BranchTaskItem> inProgress = c->filteredTasks();
        QVERIFY(!inProgress.isEmpty());
        // The clock passes the due time of every in-progress task: still listed as in progress, also as overdue.
        QDateTime latest;
        for (const BranchTaskItem &item : inProgress) {
            QCOMPARE(item.status, u"in_progress"_s);
            // The first item replaces the invalid start value. After the loop latest is the last
            // of the due times, so a minute past it each of these tasks is late.
            latest = latest.isValid() ? std::max(latest, item.dueAt) : item.dueAt;
        }
        testsupport::TestClock::set(latest.addSecs(60));
        // Filter 2 goes by the stored status, which the clock does not change, while filter 1 goes
        // by the due time too, so the same tasks appear under both.
        QCOMPARE(c->filteredTasks().size(), inProgress.size());
        c->setTaskFilter(1);
        QSet<QString> overdue;
        for (const BranchTaskItem &item : c->filteredTasks())
            overdue.insert(item.id);
        for (const BranchTaskItem &item : inProgress)
            QVERIFY(overdue.contains(item.id));
        testsupport::TestClock::reset();

        c->setTaskFilter(0);
        const QString someone = inProgress.first().employeeId;
        // Blanks around the id are trimmed away. A filter made of blanks alone, further down,
        // leaves no filter at all.
        c->setTaskEmployeeFilter(u"  "_s + someone + u" "_s);
        for (const BranchTaskItem &item : c->filteredTasks())
            QCOMPARE(item.employeeId, someone);
        c->setTaskEmployeeFilter(u" "_s);
        QCOMPARE(c->taskEmployeeFilterId.peek(), std::nullopt);
    }

    void focusOnANewTaskKeepsTheEmployeeFilterAndReloads()
    {
        BranchTaskBoardController *c = _open();
        // Period and status are moved away from 0 first, so that the focus visibly resets them;
        // the employee is set to show that it does not.
        c->setTaskPeriod(2);
        c->setTaskFilter(3);
        c->setTaskEmployeeFilter(u"e1"_s);
        QSignalSpy loaded(&c->tasksLoaded, &platform::ObservableBase::changed);
        _home()->focusTaskListOnNewTaskDueDate({2026, 5, 20});
        QCOMPARE(c->taskPeriodAnchorDate.peek(), (CivilDate {2026, 5, 20}));
        QCOMPARE(c->taskPeriod.peek(), 0);
        QCOMPARE(c->taskFilter.peek(), 0);
        QCOMPARE(c->taskEmployeeFilterId.peek(), std::optional(u"e1"_s));
        QCOMPARE(_home()->navIndex.peek(), 2);
        // The focus starts the reload itself and hands back no task to await, so its answer is
        // waited for by repeated checks.
        QTRY_VERIFY_WITH_TIMEOUT(c->tasksLoaded.peek(), 10'000);
    }

    void seriesScopeRemovesTheWholeSeries()
    {
        BranchTaskBoardController *c = _open();
        awaitTask(c->refreshTasksPaging());
        while (c->tasksHasMore.peek())
            awaitTask(c->loadMoreTasksIfNeeded());
        // Copies, because deleting and loading change the list these tasks come from.
        std::optional<BranchTaskItem> ofSeries;
        std::optional<BranchTaskItem> ofOne;
        for (const BranchTaskItem &item : c->tasks.peek()) {
            // A task can carry a series id and still not be part of a series by this test. Such a
            // task must get the plain question, not the one about the scope.
            if (item.isPartOfRecurringSeries())
                ofSeries = item;
            else if (item.recurringSeriesId)
                ofOne = item;
        }
        QVERIFY(ofSeries && ofOne);
        // The answer is no, so this call tests only which question is asked.
        _prompts->confirm = false;
        awaitTask(c->confirmAndDeleteTask(*ofOne));
        QVERIFY(_prompts->asked.last().startsWith(u"plain "_s));

        // confirm is still false, so the chosen scope alone has to carry the deletion; the last
        // noted question shows that no plain one followed.
        _prompts->scope = RecurringTaskScope::series;
        awaitTask(c->confirmAndDeleteTask(*ofSeries));
        QCOMPARE(_prompts->asked.last(), u"scope 1 4"_s);
        // The pages that remain are loaded too, so the check below covers the whole list and not
        // just its beginning.
        while (c->tasksHasMore.peek())
            awaitTask(c->loadMoreTasksIfNeeded());
        for (const BranchTaskItem &item : c->tasks.peek())
            QVERIFY(item.recurringSeriesId != ofSeries->recurringSeriesId);
    }

    // Page 2 is refused once: the loaded tasks stay, and the next call asks for page 2 again.
    void aFailedPageKeepsTheTasksAndIsAskedForAgain()
    {
        testsupport::DevServerFixture server(true, [](devserver::ServerOptions &options) {
            options.failingTasksPage = 2;
            options.recordRequests = true;
        });
        // One environment at a time: the fixture's own goes first.
        _env.reset();
        // make_unique builds the new environment before the assignment frees the old one, so the
        // separate reset above cannot be folded into this line.
        _env = std::make_unique<testsupport::ApiTestEnvironment>(server.baseUrl());
        BranchTaskBoardController *c = _open(server);
        awaitTask(c->refreshTasksPaging());
        const QList<BranchTaskItem> first = c->tasks.peek();
        QCOMPARE(first.size(), 25);
        bool refused = false;
        // The refusal has to reach the caller as an exception, but the board must already be in
        // order again when it does.
        try {
            awaitTask(c->loadMoreTasksIfNeeded());
        } catch (const std::exception &) {
            refused = true;
        }
        QVERIFY(refused);
        QCOMPARE(c->tasks.peek().size(), first.size());
        QCOMPARE(c->tasks.peek().first().id, first.first().id);
        // tasksHasMore stays up and tasksLoadingMore is down, which leaves the board ready to ask
        // for the same page again.
        QVERIFY(c->tasksHasMore.peek());
        QVERIFY(!c->tasksLoadingMore.peek());

        awaitTask(c->loadMoreTasksIfNeeded());
        QVERIFY(c->tasks.peek().size() > first.size());
        QStringList pages;
        for (const devserver::RecordedRequest &request : server.recordedRequests())
            if (request.method == "GET" && request.path == "/tasks")
                pages.append(QUrlQuery(QString::fromStdString(request.query)).queryItemValue(u"page"_s));
        // The start-up may have read tasks as well, so only the last three requests count: page 1,
        // the refused page 2 and page 2 again.
        QCOMPARE(pages.mid(pages.size() - 3), (QStringList {u"1"_s, u"2"_s, u"2"_s}));
    }

    // A task row without the assignee's name, whose employee the roster has not loaded (its search finds someone
    // else): the board names the person and takes the picture from the whole branch's staff.
    void namelessRowsAreNamedFromTheWholeStaff()
    {
        BranchTaskBoardController *c = _open();
        const QString branchId = c->branchId();
        const TasksListResult all = awaitTask(TasksApiService().fetchAllTasks(branchId));
        const EmployeesListResult staff = awaitTask(EmployeesApiService().fetchAllEmployees(branchId));
        // A name made of blanks counts as missing. Rows without an employee are passed over, as
        // there is nobody to look up for them.
        const auto nameless = std::find_if(all.items.cbegin(), all.items.cend(), [](const TaskListRow &row) {
            return !row.employeeId.isEmpty() && row.assigneeName.value_or(QString()).trimmed().isEmpty();
        });
        QVERIFY(nameless != all.items.cend());
        const auto assignee = std::find_if(staff.items.cbegin(), staff.items.cend(),
            [&nameless](const EmployeeListRow &row) { return row.id == nameless->employeeId; });
        const auto other = std::find_if(staff.items.cbegin(), staff.items.cend(),
            [&nameless](const EmployeeListRow &row) { return row.id != nameless->employeeId; });
        QVERIFY(assignee != staff.items.cend() && other != staff.items.cend());

        auto *roster = platform::ControllerRegistry::instance().find<BranchRosterController>();
        // Searching for someone else keeps the assignee out of the roster, and the loop below
        // confirms it; otherwise a name taken from the roster would pass this test too.
        roster->employeeSearchQuery.set(other->fullName);
        awaitTask(roster->refreshEmployeesPaging());
        QVERIFY(!roster->employees.peek().isEmpty());
        for (const BranchEmployeeItem &employee : roster->employees.peek())
            QVERIFY(employee.id != assignee->id);
        awaitTask(c->refreshTasksPaging());
        while (c->tasksHasMore.peek())
            awaitTask(c->loadMoreTasksIfNeeded());
        const auto item = std::find_if(c->tasks.peek().cbegin(), c->tasks.peek().cend(),
            [&nameless](const BranchTaskItem &task) { return task.id == nameless->id; });
        QVERIFY(item != c->tasks.peek().cend());
        QCOMPARE(item->assigneeName, assignee->fullName.trimmed());
        QCOMPARE(item->assigneeImageUrl, assignee->profileImageUrl);
    }

    void workspaceBranchChangeWhileAPageIsOnItsWay_data()
    {
        QTest::addColumn<WorkspaceChange>("change");
        QTest::addColumn<bool>("answerKept");
        QTest::newRow("a re-read copy of the shown branch keeps the answer") << WorkspaceChange(
            [](Workspace &workspace) {
                // The branch value does change, but its id stays the same, so the board must go by
                // the id and keep the load.
                BranchItem copy = workspace.branch.peek();
                copy.name += u" (2)"_s;
                workspace.branch.set(copy);
            }) << true;
        QTest::newRow("another branch drops the answer and empties the board") << WorkspaceChange(
            [](Workspace &workspace) {
                BranchItem other = workspace.branch.peek();
                other.id = u"another-branch"_s;
                workspace.branch.set(other);
            }) << false;
        // The branch value is untouched here; the announcement alone has to count as a new choice.
        QTest::newRow("the shown branch picked again drops the answer")
            << WorkspaceChange([](Workspace &workspace) { workspace.announceBranchChosen(); }) << false;
    }
    // The board over a workspace of its own, no home: it follows the workspace's branch by itself.
    void workspaceBranchChangeWhileAPageIsOnItsWay()
    {
        QFETCH(WorkspaceChange, change);
        QFETCH(bool, answerKept);
        // Signs in directly, since _open would bring the home in as well.
        _env->signInAs(*_server, "org_admin");
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        auto &registry = platform::ControllerRegistry::instance();
        // Put first because the board is given a pointer to it; the registry owns both.
        Workspace *workspace = registry.put(std::make_unique<Workspace>());
        workspace->branch.set(all.items.first());
        auto *board = registry.put(std::make_unique<BranchTaskBoardController>(workspace));

        auto inFlight = board->refreshTasksPaging();
        QVERIFY(board->tasksLoadingMore.peek());
        change(*workspace);
        awaitTask(std::move(inFlight));
        QCOMPARE(!board->tasks.peek().isEmpty(), answerKept);
        QCOMPARE(board->tasksLoaded.peek(), answerKept);
        // Whether the answer was kept or dropped, both flags have to go down, or the board would
        // look busy with no load running.
        QVERIFY(!board->tasksLoading.peek());
        QVERIFY(!board->tasksLoadingMore.peek());
    }

private:
    BranchTaskBoardController *_open() { return _open(*_server); }
    BranchTaskBoardController *_open(testsupport::DevServerFixture &server)
    {
        _env->signInAs(server, "org_admin");
        const BranchesListResult all = awaitTask(BranchesApiService().fetchAllBranches());
        // Has to run before _home() is used below, as it sets up the controllers that the registry
        // then finds.
        BranchHomeBinding().dependencies(QVariant::fromValue(all.items.first()));
        QSignalSpy started(_home(), &BranchHomeController::startupFinished);
        // QVERIFY cannot be used in a function that returns a value, so a start-up that takes
        // longer than 10 seconds ends the whole run.
        if (!started.wait(10'000))
            qFatal("start-up did not finish");
        return platform::ControllerRegistry::instance().find<BranchTaskBoardController>();
    }
    // Looked up anew on each call, so no pointer is kept past clearControllers.
    static BranchHomeController *_home()
    {
        return platform::ControllerRegistry::instance().find<BranchHomeController>();
    }

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<ScriptedPrompts> _prompts;
    testsupport::PromptSet _previous;
};

QTEST_MAIN(TestTaskBoard)
#include "tst_task_board.moc"
