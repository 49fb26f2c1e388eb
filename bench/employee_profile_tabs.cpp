// The employee profile's finance, attendance and tasks tabs for one employee with 4,000 movements, 2,000 tasks and a
// full month of check-ins and check-outs: each tab's load until its figures are there, against the same requests
// followed by plain summing loops (goal: at most 1.3 for each).

#include "figures.h"
#include "in_process_stand_in.h"
#include "run_task.h"
#include "timing.h"

#include "controller/employees/employee_profile_attendance_controller.h"
#include "controller/employees/employee_profile_finance_controller.h"
#include "controller/employees/employee_profile_tasks_controller.h"
#include "core/organization_timezone.h"
#include "model/employees/employee_detail.h"
#include "model/payroll/finance_payout_record.h"
#include "model/settings/organization_work_times.h"
#include "rules/employee_attendance_log_days.h"
#include "rules/profile_task_month.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "service_layer/organization_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "crypto.h"
#include "database.h"
#include "token.h"
#include "wire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

constexpr int kMovementsPerKind = 2000;
constexpr int kTasks = 2000;
constexpr int kRounds = 5;
constexpr double kGoal = 1.3;

struct Seeded
{
    std::string employeeId;
    std::string token;
};

// Writes straight to the database instead of going through requests. It relies on an org_admin
// user and a branch of the same organization being there already, since the new rows hang on their
// ids. Times are given as organization wall-clock times on days counted from the clock's today, so
// the data stays recent whenever the benchmark runs.
Seeded seed(const std::string &dbPath, const devserver::ServerClock &clock)
{
    devserver::Database db(dbPath);
    const auto manager = db.queryOne("SELECT id, org_id FROM users WHERE role = 'org_admin'").value();
    const std::string orgId = manager["org_id"];
    const std::string branchId = db.queryOne("SELECT id FROM branches WHERE org_id = ?", {orgId}).value()["id"];
    Seeded seeded {devserver::crypto::newId(), {}};
    // One transaction for several thousand inserts, so they are committed together rather than one
    // by one.
    db.transaction([&] {
        const std::string now = clock.isoNow();
        db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, salary, salary_type, "
                   "created_at) VALUES (?, ?, ?, 'موظف القياس', 'محاسب', 1000000, 'monthly', ?)",
            {seeded.employeeId, orgId, branchId, devserver::wire::isoFromOrgWall(clock.orgDate(-400), "08:00")});
        for (int i = 0; i < kMovementsPerKind; ++i) {
            // Spreads the movements over the last 90 days, today included: i = 95 gives 95 % 90 =
            // 5, so five days ago.
            const std::string when = devserver::wire::isoFromOrgWall(clock.orgDate(-(i % 90)), "10:00");
            // Each pass adds one bonus and one deduction, which makes 4,000 movements. The table
            // name is joined into the text because SQL placeholders can stand for values but not
            // for identifiers.
            for (const char *table : {"finance_bonuses", "finance_deductions"})
                db.execute(std::string("INSERT INTO ") + table
                        + " (id, org_id, employee_id, amount, reason, created_at) VALUES (?, ?, ?, ?, 'قياس', ?)",
                    {devserver::crypto::newId(), orgId, seeded.employeeId, 1000.0 + i, when});
        }
        for (int i = 0; i < 30; ++i)
            db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, created_at) "
                       "VALUES (?, ?, ?, 100000, ?)",
                {devserver::crypto::newId(), orgId, seeded.employeeId,
                    devserver::wire::isoFromOrgWall(clock.orgDate(-(i * 3)), "11:00")});
        // "completed" is listed twice, so half of the tasks are completed and a quarter have each
        // other status.
        const char *statuses[] = {"pending", "in_progress", "completed", "completed"};
        for (int i = 0; i < kTasks; ++i)
            db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, status, created_at) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                {devserver::crypto::newTaskId(), orgId, branchId, seeded.employeeId, "مهمة " + std::to_string(i),
                    devserver::wire::isoFromOrgWall(clock.orgDate(i % 60 - 30), "12:00"), statuses[i % 4], now});
        // Today and the 30 days before it reach back to the first of the current month, even on
        // the 31st.
        for (int day = 0; day < 31; ++day) {
            const std::string date = clock.orgDate(-day);
            for (const char *type : {"check_in", "check_out"})
                db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                           "work_date, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {devserver::crypto::newId(), orgId, branchId, seeded.employeeId, type,
                        devserver::wire::isoFromOrgWall(date, std::string(type) == "check_in" ? "09:05" : "17:02"),
                        date, now});
        }
    });
    // Signed for the organization's admin, not for the seeded employee, and valid for one hour,
    // which has to outlast all the rounds.
    seeded.token = devserver::TokenSigner(db, clock).sign(manager["id"], orgId, "org_admin", std::chrono::hours(1));
    return seeded;
}

// Awaits the four requests one after another, then does the least arithmetic that touches each
// record. The id is taken by value because a coroutine keeps its parameters in its own frame,
// where a copy lives on across each co_await.
QCoro::Task<> plainFinance(QString id)
{
    const FinanceApiService finance;
    const QList<FinanceMovement> bonuses = co_await finance.fetchAllBonusesForEmployee(id);
    const QList<FinanceMovement> deductions = co_await finance.getAllSalaryDeductionsByPaging(id);
    const QList<FinancePayoutRecord> payouts = co_await finance.fetchAllPayoutsForEmployee(id);
    const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(id);
    // Volatile keeps the otherwise unused sum from being optimized away. The additions are written
    // out because C++20 deprecates compound assignment to a volatile.
    volatile double sum = employee.salary;
    for (const FinanceMovement &bonus : bonuses)
        sum = sum + bonus.amount;
    for (const FinanceMovement &deduction : deductions)
        sum = sum - deduction.amount;
    for (const FinancePayoutRecord &payout : payouts)
        sum = sum - payout.amountPaid;
}

QCoro::Task<> plainTasks(QString id)
{
    const TasksListResult tasks = co_await TasksApiService().fetchAllTasks({}, id);
    volatile int completed = 0;
    for (const TaskListRow &task : tasks.items)
        if (task.status == u"completed"_s)
            completed = completed + 1;
}

// Fetches the employee first and then the three month requests together. Both dates must be filled
// in before the call.
QCoro::Task<> plainAttendance(QString id, QString from, QString to)
{
    const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(id);
    AttendanceFilter range;
    range.employeeId = id;
    range.workDateFrom = from;
    range.workDateTo = to;
    // A QCoro::Task starts running when it is created, so all three requests are under way before
    // the first co_await below, and their waits can overlap.
    QCoro::Task<AttendanceListResult> attendance = AttendanceApiService().fetchAllAttendance(range);
    QCoro::Task<OrganizationWorkTimes> times = OrganizationApiService().fetchWorkTimes();
    QCoro::Task<QSet<QDate>> leaves = EmployeesApiService().fetchEmployeeLeaveDatesForRange(id, from, to);
    const AttendanceListResult rows = co_await std::move(attendance);
    (void)co_await std::move(times);
    (void)co_await std::move(leaves);
    // Leaves and work times are only waited for; the employee and the rows feed this count, so
    // both results are used.
    volatile int checkIns = employee.isDelegate ? 1 : 0;
    for (const AttendanceListRow &row : rows.items)
        if (row.attendanceType == u"check_in"_s)
            checkIns = checkIns + 1;
}

// Wall-clock milliseconds for one call, waiting included, so a request counts in full only if the
// work returns after it has finished.
double timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::InProcessStandIn standIn;
    standIn.start();
    const Seeded seeded = seed(standIn.dbPath(), standIn.clock());
    standIn.signInClient(seeded.token);
    const QString id = QString::fromStdString(seeded.employeeId);

    // A new controller for each run, so no run starts from the state of an earlier one. The check
    // expects four movements in the state although 4,000 are seeded; a mismatch is printed and the
    // run goes on.
    const auto finance = [&id] {
        EmployeeProfileFinanceController controller(id);
        bench::runTask(controller.load());
        if (controller.state.peek().error || controller.state.peek().movements.size() != 4)
            std::fprintf(stderr, "finance tab failed\n");
    };
    const auto tasks = [&id] {
        EmployeeProfileTasksController controller(
            TaskHistoryEmployeeData {u"موظف"_s, u"محاسب"_s, 0, id, QString(), std::nullopt});
        bench::runTask(controller.load());
        // The month's figures are worked out here, inside the timed call, so they count towards
        // the tab's time.
        const ProfileTaskMonth month = profileTaskMonth(controller.state.peek().tasks);
        if (controller.state.peek().tasks.size() != kTasks || month.total == 0)
            std::fprintf(stderr, "tasks tab failed\n");
    };
    // Shared by reference: the attendance lambda writes them and the plain attendance lambda reads
    // them, also through the copies held in std::function.
    QString from;
    QString to;
    const auto attendance = [&id, &from, &to] {
        EmployeeProfileAttendanceController controller(
            EmployeeProfileAttendanceInputs {id, u"موظف"_s, u"محاسب"_s, std::nullopt, u"09:00"_s, std::nullopt});
        bench::runTask(controller.load());
        if (!controller.state.peek().stats)
            std::fprintf(stderr, "attendance tab failed\n");
        const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
        from = attendanceLogMonthFrom(today.year, today.month);
        to = attendanceLogMonthTo(today.year, today.month, u"09:00"_s, u"17:00"_s);
    };
    // Untimed first runs, so that one-time costs stay out of the rounds.
    finance();
    tasks();
    attendance();

    // std::function lets lambdas of different types sit in one array.
    struct Pair
    {
        const char *name;
        std::function<void()> tab;
        std::function<void()> plain;
    };
    const Pair pairs[] = {
        {"finance", finance, [&id] { bench::runTask(plainFinance(id)); }},
        {"attendance", attendance, [&id, &from, &to] { bench::runTask(plainAttendance(id, from, to)); }},
        {"tasks", tasks, [&id] { bench::runTask(plainTasks(id)); }},
    };
    std::printf("employee profile tabs, %d movements, %d tasks, a month of records (median of %d)\n",
        2 * kMovementsPerKind, kTasks, kRounds);
    for (const Pair &pair : pairs) {
        QList<double> tabMs;
        QList<double> plainMs;
        // Tab and plain take turns within a round, so a slow spell of the machine is likely to
        // touch both.
        for (int round = 0; round < kRounds; ++round) {
            tabMs.append(timed(pair.tab));
            plainMs.append(timed(pair.plain));
        }
        std::printf("  %-10s tab %8.1f ms   plain %8.1f ms\n", pair.name, bench::median(tabMs), bench::median(plainMs));
        bench::reportRatio(std::string("employee profile ") + pair.name + " tab load vs plain requests",
            bench::median(tabMs) / bench::median(plainMs), kGoal);
    }
    return 0;
}
