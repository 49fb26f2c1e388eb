// The task history of one branch with 500 employees and 20,000 tasks, load to list (both requests, the counts,
// the sorted records), against the same two requests followed by a plain counting loop (goal: at most 1.3).
// Then the task log's period switch over 5,000 tasks of one employee: filter and figures within one 16 ms frame.

#include "figures.h"
#include "in_process_stand_in.h"
#include "run_task.h"
#include "timing.h"

#include "controller/tasks/employee_task_log_controller.h"
#include "controller/tasks/task_history_controller.h"
#include "core/api_config.h"
#include "rules/task_period_summary.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "crypto.h"
#include "database.h"
#include "token.h"
#include "wire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QVariantMap>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

constexpr int kEmployees = 500;
constexpr int kTasks = 20000;
constexpr int kLogTasks = 5000;
constexpr int kRounds = 5;
constexpr double kGoal = 1.3;
constexpr double kFrameMs = 16;

struct Branch
{
    std::string branchId;
    std::string firstEmployeeId;
    std::string token;
};

Branch seed(const std::string &dbPath, const devserver::ServerClock &clock)
{
    devserver::Database db(dbPath);
    // An org_admin user has to exist before seeding: its org owns the new rows, and its id goes
    // into the token.
    const auto manager = db.queryOne("SELECT id, org_id FROM users WHERE role = 'org_admin'").value();
    const std::string orgId = manager["org_id"];
    Branch branch {devserver::crypto::newId(), {}, {}};
    // One transaction holds all 20,501 inserts (1 branch, 500 employees, 20,000 tasks), so the
    // rows are not committed one at a time, and they share one creation time.
    db.transaction([&] {
        const std::string now = clock.isoNow();
        db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                   "VALUES (?, ?, 'فرع القياس', 33.3, 44.4, 150, ?)",
            {branch.branchId, orgId, now});
        std::vector<std::string> ids;
        for (int i = 1; i <= kEmployees; ++i) {
            ids.push_back(devserver::crypto::newId());
            // The number in the name counts down, 499 for i = 1 and 0 for i = 500, so the
            // employees go in with their numbers in descending order.
            db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, salary, created_at) "
                       "VALUES (?, ?, ?, ?, 'موظف مبيعات', 0, ?)",
                {ids.back(), orgId, branch.branchId, "موظف رقم " + std::to_string(kEmployees - i), now});
        }
        branch.firstEmployeeId = ids.front();
        const char *statuses[] = {"pending", "in_progress", "completed", "completed"};
        // Since 4 divides 500, i % 4 also fixes the status of an employee's tasks. The first
        // employee gets 20,000 / 4 = 5,000 tasks, all pending. The 375 employees whose index is no
        // multiple of 4 get 40 each, in progress for a remainder of 1 and completed for 2 or 3.
        // The other 124 get none.
        for (int i = 0; i < kTasks; ++i) {
            // A quarter of the tasks on the first employee, for its log.
            const std::string &employee = i % 4 == 0 ? ids.front() : ids.at(std::size_t(i) % ids.size());
            // The offset i % 60 - 30 runs from -30 to 29, so due dates fall on both sides of the
            // clock's current day: i = 0 gives -30, i = 45 gives 15, and i = 60 starts again at
            // -30.
            db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, status, created_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {devserver::crypto::newTaskId(), orgId, branch.branchId, employee, "مهمة " + std::to_string(i),
                    devserver::wire::isoFromOrgWall(clock.orgDate(i % 60 - 30), "12:00"), statuses[i % 4], now});
        }
    });
    branch.token = devserver::TokenSigner(db, clock).sign(manager["id"], orgId, "org_admin", std::chrono::hours(1));
    return branch;
}

// The same two requests, then counting in the plainest way.
QCoro::Task<std::size_t> plainLoad(QString branchId)
{
    const EmployeesListResult staff = co_await EmployeesApiService().fetchAllEmployees(branchId);
    const TasksListResult tasks = co_await TasksApiService().fetchAllTasks(branchId);
    std::map<QString, int> counts;
    for (const TaskListRow &task : tasks.items) {
        if (task.status != u"completed"_s)
            ++counts[task.employeeId.trimmed()];
    }
    // Returning a size built from both results keeps the loop's work in use. The sum is never
    // below the staff count, which main's check relies on.
    co_return staff.items.size() + counts.size();
}

QCoro::Task<std::size_t> historyLoad(QString branchId)
{
    // The controller lives in the coroutine frame across the await, and a new one per call means
    // that no round starts with lists loaded by an earlier one.
    TaskHistoryController controller(QVariantMap {{u"branch_id"_s, branchId}});
    co_await controller.load();
    co_return std::size_t(controller.employees.peek().size());
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::InProcessStandIn standIn;
    standIn.start();
    const Branch branch = seed(standIn.dbPath(), standIn.clock());

    standIn.signInClient(branch.token);

    const QString branchId = QString::fromStdString(branch.branchId);
    // This checked run of both loads is outside the timing, so costs of first use stay out of the
    // measured rounds.
    if (bench::runTask(historyLoad(branchId)) != std::size_t(kEmployees)
        || bench::runTask(plainLoad(branchId)) < std::size_t(kEmployees)) {
        std::fprintf(stderr, "unexpected history size\n");
        return 1;
    }
    QList<double> historyMs;
    QList<double> plainMs;
    // The two loads take turns, so a slow spell of the machine tends to fall on both medians
    // rather than on one.
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        (void)bench::runTask(historyLoad(branchId));
        historyMs.append(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        (void)bench::runTask(plainLoad(branchId));
        plainMs.append(double(timer.nsecsElapsed()) / 1e6);
    }
    const double ratio = bench::median(historyMs) / bench::median(plainMs);
    std::printf(
        "task history, %d employees and %d tasks: median %.1f ms\n", kEmployees, kTasks, bench::median(historyMs));
    std::printf("same requests and a plain counting loop:     median %.1f ms\n", bench::median(plainMs));
    bench::reportRatio("task history load vs plain requests", ratio, kGoal);

    TaskHistoryEmployeeData employee;
    employee.displayName = u"موظف"_s;
    employee.employeeId = QString::fromStdString(branch.firstEmployeeId);
    employee.branchId = branchId;
    EmployeeTaskLogController log(employee);
    // The service joins at most 40 pages, so the log's 5,000 tasks are made here from the loaded ones.
    bench::runTask([](EmployeeTaskLogController &controller) -> QCoro::Task<bool> {
        co_await controller.load();
        co_return true;
    }(log));
    QList<TaskListRow> many = log.tasks.peek();
    // The loop below grows the list from its own rows and needs at least one to start from.
    if (many.isEmpty()) {
        std::fprintf(stderr, "the log loaded no tasks\n");
        return 1;
    }
    // Each pass appends one row, so i stays inside the list even when it reaches earlier copies:
    // from 2,000 loaded rows, i runs to 2,999 and the last 1,000 passes copy copies. Due dates
    // move by 0 to 6 days. With 5,000 rows or more already loaded, nothing is added.
    for (qsizetype i = 0; many.size() < kLogTasks; ++i) {
        TaskListRow copy = many.at(i);
        copy.dueDate = copy.dueDate.addDays(i % 7);
        many.append(copy);
    }
    log.tasks.update([&many](QList<TaskListRow> &rows) { rows = std::move(many); });
    QList<double> switchMs;
    for (int round = 0; round < 4 * kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // The cast walks through the period values 0 to 3; neighbouring rounds differ, so from the
        // second round on each set is a real change.
        log.period.set(TaskLogPeriod(round % 4));
        const QList<TaskListRow> visible = log.visible();
        const TaskPeriodSummary summary = summarizeTaskPeriod(visible);
        switchMs.append(double(timer.nsecsElapsed()) / 1e6);
        if (summary.total != visible.size())
            return 1;
    }
    const double worst = *std::max_element(switchMs.begin(), switchMs.end());
    std::printf("log period switch over %d tasks: median %.2f ms\n", kLogTasks, bench::median(switchMs));
    bench::reportMs("task log period switch, worst", worst, kFrameMs);
    ApiConfig::setBaseUrlForTesting({});
    standIn.server().stop();
    return 0;
}
