#include "controller/attendance/branch_attendance_log_controller.h"
#include "controller/attendance/employee_my_attendance_controller.h"
#include "controller/branch/workspace.h"
#include "controller/branches/branch_admin_actions_log_controller.h"
#include "controller/employees/employee_profile_attendance_controller.h"
#include "controller/employees/employee_profile_finance_controller.h"
#include "controller/employees/employee_profile_tasks_controller.h"
#include "controller/fingerprint/instant_fingerprint_log_controller.h"
#include "controller/reports/attendance_monthly_report_controller.h"
#include "controller/settings/locale_controller.h"
#include "controller/tasks/task_history_controller.h"
#include "service_layer/branches_api_service.h"

#include "platform/controller_registry.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"

#include <QTest>

#include <memory>
#include <mutex>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Sorts the ids, so two lists with the same rows in another order count as equal. The member
// pointer serves rows whose key is not called id, such as the employeeId of the task history.
template <typename Row> QStringList idsOf(const QList<Row> &rows, QString Row::*key = &Row::id)
{
    QStringList ids;
    for (const Row &row : rows)
        ids.append(row.*key);
    ids.sort();
    return ids;
}

} // namespace

// Lists that number their loads: an older load's answer or failure, held by the stand-in until a newer load has
// ended, changes nothing.
class TestLateLoads final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Guards _held and _heldOnce, which _hold() writes and the server's delay callback reads and
    // may clear.
    std::mutex _heldMutex;
    std::string _held; // answers to a target holding this leave late
    bool _heldOnce = false; // only the first such answer
    // Set by the callback when a target matches. It is atomic because the scenarios poll it
    // without taking the mutex.
    std::atomic<bool> _heldAnswered = false;
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    QList<BranchItem> _branches; // the main branch first, as the stand-in lists them

    // Replaces the whole rule; an empty text turns holding off. Use `once` when both loads ask for
    // the same target, as otherwise the newer answer would be delayed too. Resetting _heldAnswered
    // keeps an earlier match from ending a later wait.
    void _hold(const QString &targetPart, bool once = false)
    {
        const std::lock_guard lock(_heldMutex);
        _held = targetPart.toStdString();
        _heldOnce = once;
        _heldAnswered = false;
    }

    // The pattern of the scenarios that switch an input: a first load gives the expected rows, the
    // input changes for the load to be held, then changes back for the newer one. Since the older
    // load asked for something else, its rows would show if they were applied.
    void _attendanceLog(bool olderFails)
    {
        auto &registry = platform::ControllerRegistry::instance();
        // Registered before the log is built, because the log gets no workspace argument; the
        // scenario then switches branches through this pointer.
        Workspace *workspace = registry.put(std::make_unique<Workspace>());
        BranchAttendanceLogController log;
        workspace->branch.set(_branches.at(0));
        awaitTask(log.load());
        const QStringList newer = idsOf(log.rows.peek());
        QVERIFY(!newer.isEmpty());

        BranchItem older = _branches.at(1);
        if (olderFails)
            older.id = u"no-such-branch"_s;
        // Matches just the older request, as the branch ids differ: for the failing row the held
        // text is "branch_id=no-such-branch".
        _hold(u"branch_id="_s + older.id);
        workspace->branch.set(older);
        // A QCoro task starts running when it is called, so the request for the older branch is
        // prepared before the next line switches back. Awaiting here would remove the overlap.
        QCoro::Task<> late = log.load();
        workspace->branch.set(_branches.at(0));
        awaitTask(log.load());
        QCOMPARE(idsOf(log.rows.peek()), newer);
        // Waits until the older load has really ended; without this, the checks below could run
        // before its answer landed. A failure must also stay inside load(), since an exception
        // would come out here.
        awaitTask(std::move(late));
        QCOMPARE(idsOf(log.rows.peek()), newer);
        QCOMPARE(log.listLoad.peek(), LoadState::answered());
        QVERIFY(!log.loading.peek());
    }

    void _instantFingerprintLog(bool olderFails)
    {
        // The branch comes in through the arguments, so this scenario varies the day instead of
        // the workspace's branch.
        InstantFingerprintLogController log(QVariantMap {{u"branch_id"_s, _branches.at(0).id}});
        awaitTask(log.load());
        const QStringList newer = idsOf(log.items.peek());
        QVERIFY(!newer.isEmpty());

        // The day before has no requests; a thirteenth month is refused.
        const CivilDate day = olderFails ? CivilDate {2026, 13, 1} : CivilDate {2026, 5, 12};
        // The text must match the date as the query writes it. CivilDate takes bare numbers, so
        // month 13 can reach the server as 2026-13-01, which a QDate could not express.
        _hold(olderFails ? u"work_date=2026-13-01"_s : u"work_date=2026-05-12"_s);
        log.workDay.set(day);
        QCoro::Task<> late = log.load();
        log.workDay.set(CivilDate::fromQDate(QDate(2026, 5, 13)));
        awaitTask(log.load());
        QCOMPARE(idsOf(log.items.peek()), newer);
        awaitTask(std::move(late));
        QCOMPARE(idsOf(log.items.peek()), newer);
        QCOMPARE(log.logLoad.peek(), LoadState::answered());
        QVERIFY(!log.loading.peek() && !log.refreshing.peek());
    }

    void _taskHistory(bool olderFails)
    {
        auto &registry = platform::ControllerRegistry::instance();
        Workspace *workspace = registry.put(std::make_unique<Workspace>());
        TaskHistoryController history {QVariant()};
        workspace->branch.set(_branches.at(0));
        awaitTask(history.load());
        // Reads the list afresh at each call, so the comparisons below see its current content.
        const auto people
            = [&history] { return idsOf(history.employees.peek(), &TaskHistoryEmployeeData::employeeId); };
        const QStringList newer = people();
        QVERIFY(!newer.isEmpty());

        BranchItem older = _branches.at(1);
        if (olderFails)
            older.id = u"no-such-branch"_s;
        _hold(u"branch_id="_s + older.id);
        workspace->branch.set(older);
        QCoro::Task<> late = history.load();
        workspace->branch.set(_branches.at(0));
        awaitTask(history.load());
        QCOMPARE(people(), newer);
        awaitTask(std::move(late));
        QCOMPARE(people(), newer);
        QCOMPARE(history.listLoad.peek(), LoadState::answered());
        QVERIFY(!history.loading.peek());
    }

    void _myAttendance(bool olderFails)
    {
        (void)_env->signInAs(*_server, "employee");
        // Works under the employee session signed in just above, not the org_admin one from
        // init().
        EmployeeMyAttendanceController mine;
        awaitTask(mine.loadFirstPage());
        const QStringList newer = idsOf(mine.rows());
        QVERIFY(!newer.isEmpty());

        // A day of 2020 has no records; a thirteenth month is refused.
        const CivilDate day = olderFails ? CivilDate {2026, 13, 1} : CivilDate {2020, 1, 6};
        _hold(olderFails ? u"work_date_from=2026-13-01"_s : u"work_date_from=2020-01-06"_s);
        // In day mode the picked day goes out as work_date_from, which is what the held text
        // matches.
        mine.rangeMode.set(MyAttendanceRange::day);
        mine.pickedDay.set(day);
        QCoro::Task<> late = mine.loadFirstPage();
        // Goes back to the range the untouched controller used for the expected rows, so both
        // fields have to be restored before the newer load.
        mine.rangeMode.set(MyAttendanceRange::week);
        mine.pickedDay.set(std::nullopt);
        awaitTask(mine.loadFirstPage());
        QCOMPARE(idsOf(mine.rows()), newer);
        awaitTask(std::move(late));
        QCOMPARE(idsOf(mine.rows()), newer);
        QCOMPARE(mine.errorText.peek(), std::nullopt);
        QVERIFY(!mine.loading.peek());
    }

    // The same load twice, a bonus given in between: the first one's answer, read before it, lands last.
    void _profileFinance(bool)
    {
        // Changes the data over a second connection, so the controller learns of the bonus only by
        // loading again. The unnamed parameter is there to fit the Scenario signature.
        const testsupport::DevServerHttp http(*_server);
        const std::string manager = http.signInAs("org_admin");
        const nlohmann::ordered_json staff = http.get("/employees?limit=1", manager).json;
        const QString employeeId = QString::fromStdString(staff["items"][0]["id"].get<std::string>());
        EmployeeProfileFinanceController finance(employeeId);
        awaitTask(finance.load());
        const QStringList before = idsOf(finance.state.peek().movements);

        // Both loads send the same target, so only the first match may be held. The closing
        // question mark keeps the POST to /finance/bonus, which has no query, from using up that
        // one match.
        _hold(u"/finance/bonus?"_s, true);
        QCoro::Task<> late = finance.load();
        // The bonus may be given only once the first answer is on its way; given sooner, both
        // answers could contain it and the last comparison would prove nothing.
        QTRY_VERIFY(_heldAnswered);
        QCOMPARE(
            http.post("/finance/bonus", {{"employee_id", employeeId.toStdString()}, {"amount", 7000}}, manager).status,
            201);
        awaitTask(finance.load());
        const QStringList newer = idsOf(finance.state.peek().movements);
        // Makes sure that the two answers differ, so a late overwrite would be noticed.
        QVERIFY(newer != before);
        awaitTask(std::move(late));
        QCOMPARE(idsOf(finance.state.peek().movements), newer);
        QCOMPARE(finance.state.peek().error, std::nullopt);
        QVERIFY(!finance.state.peek().loading);
    }

    // The same load twice, a task deleted in between: the first one's answer, read before it, lands last.
    void _profileTasks(bool)
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string manager = http.signInAs("org_admin");
        // Starts from an existing task and takes its employee, which guarantees a list with at
        // least one row to delete.
        const nlohmann::ordered_json task = http.get("/tasks?limit=1", manager).json["items"][0];
        TaskHistoryEmployeeData employee;
        employee.employeeId = QString::fromStdString(task["employee_id"].get<std::string>());
        EmployeeProfileTasksController tasks(employee);
        awaitTask(tasks.load());
        const QStringList before = idsOf(tasks.state.peek().tasks);
        QVERIFY(before.contains(QString::fromStdString(task["id"].get<std::string>())));

        // "/tasks?" matches the list request but not the DELETE, whose target goes on with
        // "/tasks/" and the id.
        _hold(u"/tasks?"_s, true);
        QCoro::Task<> late = tasks.load();
        QTRY_VERIFY(_heldAnswered);
        QCOMPARE(http.del("/tasks/" + task["id"].get<std::string>(), manager).status, 200);
        awaitTask(tasks.load());
        const QStringList newer = idsOf(tasks.state.peek().tasks);
        QCOMPARE(newer.size(), before.size() - 1);
        awaitTask(std::move(late));
        QCOMPARE(idsOf(tasks.state.peek().tasks), newer);
        QCOMPARE(tasks.state.peek().error, std::nullopt);
        QVERIFY(!tasks.state.peek().loading);
    }

    // The same load twice, a check-in cancelled in between: the first one's answer, read before it, lands last.
    void _profileAttendance(bool)
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string manager = http.signInAs("org_admin");
        EmployeeProfileAttendanceInputs inputs;
        inputs.employeeId
            = QString::fromStdString(http.get("/employees?limit=1", manager).json["items"][0]["id"].get<std::string>());
        EmployeeProfileAttendanceController attendance(inputs);
        awaitTask(attendance.load());
        // Keeps its own list, so the iterator found below stays valid while later loads replace
        // the rows in the state.
        const QList<AttendanceListRow> before = attendance.state.peek().rows;
        const auto checkIn = std::ranges::find(before, u"check_in"_s, &AttendanceListRow::attendanceType);
        QVERIFY(checkIn != before.end());

        // "/attendance?" does not occur in "/attendance/manager-manual?...", so the cancellation
        // below goes through undelayed.
        _hold(u"/attendance?"_s, true);
        QCoro::Task<> late = attendance.load();
        QTRY_VERIFY(_heldAnswered);
        const QString day = checkIn->workDate.date().toString(Qt::ISODate);
        // The check-in is addressed by type, employee and day rather than by row id, so the day is
        // taken from the row found above.
        QCOMPARE(http.del("/attendance/manager-manual?attendance_type=check_in&employee_id="
                             + inputs.employeeId.toStdString() + "&work_date=" + day.toStdString(),
                         manager)
                     .status,
            204);
        awaitTask(attendance.load());
        const QStringList newer = idsOf(attendance.state.peek().rows);
        QCOMPARE(newer.size(), before.size() - 1);
        awaitTask(std::move(late));
        QCOMPARE(idsOf(attendance.state.peek().rows), newer);
        QCOMPARE(attendance.state.peek().error, std::nullopt);
        QVERIFY(!attendance.state.peek().loading);
    }

    void _attendanceReport(bool olderFails)
    {
        auto &registry = platform::ControllerRegistry::instance();
        Workspace *workspace = registry.put(std::make_unique<Workspace>());
        AttendanceMonthlyReportController report(2026, 5);
        workspace->branch.set(_branches.at(0));
        awaitTask(report.load());
        // Keeps whole rows and not just ids, so a changed figure within a row would fail the
        // comparison as well.
        const QList<AttendanceMonthlyReportRow> newer = report.rows.peek();
        QVERIFY(!newer.isEmpty());

        BranchItem older = _branches.at(1);
        if (olderFails)
            older.id = u"no-such-branch"_s;
        _hold(u"branch_id="_s + older.id);
        workspace->branch.set(older);
        QCoro::Task<> late = report.load();
        workspace->branch.set(_branches.at(0));
        awaitTask(report.load());
        QVERIFY(report.rows.peek() == newer);
        awaitTask(std::move(late));
        QVERIFY(report.rows.peek() == newer);
        QCOMPARE(report.error.peek(), std::nullopt);
        QVERIFY(!report.loading.peek() && report.rowsMatchShownMonth());
    }

    void _branchAdminActionsLog(bool olderFails)
    {
        // Its own first load has to finish before the scenario starts one, or a third load would
        // mix into the overlap.
        BranchAdminActionsLogController log;
        // It loads today's actions on its first turn.
        QTRY_VERIFY(!log.items.peek().isEmpty() && !log.isLoading.peek());
        const QString period = u"month"_s;
        awaitTask(log.load(period));
        const QStringList newer = idsOf(log.items.peek());
        QVERIFY(!newer.isEmpty());

        // A month of 2020 has no actions; a thirteenth month is refused.
        const CivilDate day = olderFails ? CivilDate {2026, 13, 1} : CivilDate {2020, 1, 6};
        _hold(olderFails ? u"date=2026-13-01"_s : u"date=2020-01-06"_s);
        // Remembered before it is overwritten, as the newer load must ask for the same month as
        // the expected rows.
        const CivilDate today = log.anchorDay.peek();
        log.anchorDay.set(day);
        QCoro::Task<> late = log.load(period);
        log.anchorDay.set(today);
        awaitTask(log.load(period));
        QCOMPARE(idsOf(log.items.peek()), newer);
        awaitTask(std::move(late));
        QCOMPARE(idsOf(log.items.peek()), newer);
        QCOMPARE(log.errorText.peek(), std::nullopt);
        QVERIFY(!log.isLoading.peek());
    }

    using Scenario = void (TestLateLoads::*)(bool olderFails);
    // One line of the scenario table. failureToo is false for the scenarios that ignore their
    // flag, where a second row would just repeat the first.
    struct List
    {
        const char *name;
        Scenario scenario;
        bool failureToo = true; // an older load can be made to fail
    };
    // Built anew at each call; the data rows carry an index into it, so the order must not depend
    // on anything that changes between calls.
    static QList<List> _lists()
    {
        return {{"branch attendance log", &TestLateLoads::_attendanceLog},
            {"instant fingerprint log", &TestLateLoads::_instantFingerprintLog},
            {"branch administrators' actions log", &TestLateLoads::_branchAdminActionsLog},
            {"monthly attendance report", &TestLateLoads::_attendanceReport},
            {"task history", &TestLateLoads::_taskHistory},
            {"employee's own attendance", &TestLateLoads::_myAttendance},
            {"employee profile's pay", &TestLateLoads::_profileFinance, false},
            {"employee profile's tasks", &TestLateLoads::_profileTasks, false},
            {"employee profile's attendance", &TestLateLoads::_profileAttendance, false}};
    }

private Q_SLOTS:
    void initTestCase()
    {
        startStandIn(true, [this](devserver::ServerOptions &options) {
            // Called with each request target, and returns 0 when nothing is held or the target
            // does not match.
            options.answerDelayFor = [this](const std::string &, const std::string &target) {
                const std::lock_guard lock(_heldMutex);
                if (_held.empty() || target.find(_held) == std::string::npos)
                    return 0;
                // Cleared at the first match, so the same request sent again is answered without
                // delay.
                if (_heldOnce)
                    _held.clear();
                _heldAnswered = true;
                // Must stay longer than a newer load takes; otherwise the older answer lands first
                // and the row passes without testing the order.
                return 600;
            };
        });
    }

    void init()
    {
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        auto &registry = platform::ControllerRegistry::instance();
        // Registered before the sign-in and the branch request, so that a language is set when
        // they run.
        registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        (void)_env->signInAs(*_server, "org_admin");
        _branches = awaitTask(BranchesApiService().fetchAllBranches()).items;
        // The scenarios use index 0 for the newer load and index 1 for the older one.
        QVERIFY(_branches.size() >= 2);
    }

    void cleanup()
    {
        // A scenario that stops early leaves its rule in place, which could delay requests of the
        // next row. The registry is then emptied before the environment that its controllers
        // worked in goes away.
        _hold({});
        platform::ControllerRegistry::instance().clear();
        _env.reset();
    }

    void anOlderLoadLandingLastChangesNothing_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("olderFails");
        for (int list = 0; list < _lists().size(); ++list) {
            // Six scenarios get two rows and the three profile ones get one, which makes 15 rows.
            QTest::addRow("%s: an older answer", _lists().at(list).name) << list << false;
            if (_lists().at(list).failureToo)
                QTest::addRow("%s: an older failure", _lists().at(list).name) << list << true;
        }
    }

    void anOlderLoadLandingLastChangesNothing()
    {
        // A failed check returns from the scenario alone, not from here, so nothing that relies on
        // its success may follow the call.
        QFETCH(int, list);
        QFETCH(bool, olderFails);
        (this->*_lists().at(list).scenario)(olderFails);
    }
};

QTEST_GUILESS_MAIN(TestLateLoads)
#include "tst_late_loads.moc"
