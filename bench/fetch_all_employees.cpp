// fetchAllEmployees over 4,000 employees of one branch (40 pages of 100, the most an all-pages read takes) from the
// stand-in server, against the same 40 pages fetched with the bare API client and parsed with the same record reader.
// Rounds alternate between the two; the figure is the ratio of the medians (goal: at most 1.2).

#include "figures.h"
#include "in_process_stand_in.h"
#include "run_task.h"
#include "timing.h"

#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "model/employees/employees_list_result.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/page_loop.h"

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
#include <optional>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

// Both figures follow the service's own limits, so the seeded branch fills each page to the end:
// 40 pages of 100 make 4,000 employees. The bare side writes its limit out as the text 100, so the
// two have to be changed together; with a larger service limit it would come back short and the
// size check in main would fail.
constexpr int kPages = int(page_loop::kMaxPages);
constexpr int kEmployees = kPages * int(EmployeesApiService::kAllPagesLimit);
constexpr int kRounds = 5;
constexpr double kGoal = 1.2;

// Takes branchId by value because the coroutine's frame then holds its own copy across each
// co_await. Pages are read strictly one after another, the next request going out only once the
// last page is parsed.
QCoro::Task<EmployeesListResult> barePages(QString branchId, int pageCount)
{
    EmployeesListResult all;
    for (int page = 1; page <= pageCount; ++page) {
        const ApiQuery query {{u"page"_s, QString::number(page)}, {u"limit"_s, u"100"_s}, {u"branch_id"_s, branchId}};
        const ApiResponse response = co_await CorvantileApiClient::get(u"/employees"_s, true, query);
        EmployeesListResult result = EmployeesListResult::fromApi(response.jsonObject());
        // Only the items are moved out, so total can still be read from result below; each page
        // overwrites it and the last page's figure stays.
        all.items.append(std::move(result.items));
        all.total = result.total;
    }
    co_return all;
}

struct Staff
{
    std::string branchId;
    std::string token;
};

Staff seedStaff(const std::string &dbPath, const devserver::ServerClock &clock)
{
    devserver::Database db(dbPath);
    const auto manager = db.queryOne("SELECT id, org_id FROM users WHERE role = 'org_admin'").value();
    const std::string orgId = manager["org_id"];
    Staff staff {devserver::crypto::newId(), {}};
    // One transaction around all 4,001 inserts, as a commit for each row would make the seeding
    // far slower.
    db.transaction([&] {
        const std::string now = clock.isoNow();
        db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                   "VALUES (?, ?, 'فرع القياس', 33.3, 44.4, 150, ?)",
            {staff.branchId, orgId, now});
        for (int i = 1; i <= kEmployees; ++i) {
            char number[16];
            // Zero-padded to five digits, so 1 becomes B00001 and 4000 becomes B04000: distinct,
            // and in order when sorted as text.
            std::snprintf(number, sizeof number, "B%05d", i);
            db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, employee_number, salary, "
                       "first_salary_payout_at, created_at) VALUES (?, ?, ?, ?, 'موظف مبيعات', ?, ?, ?, ?)",
                {devserver::crypto::newId(), orgId, staff.branchId, std::string("موظف رقم ") + number, number,
                    750000 + i, now, now});
        }
    });
    // Signed once for the whole run, so the hour has to cover the warm-up and all the rounds.
    staff.token = devserver::TokenSigner(db, clock).sign(manager["id"], orgId, "org_admin", std::chrono::hours(1));
    return staff;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    bench::InProcessStandIn standIn;
    standIn.start();
    const Staff staff = seedStaff(standIn.dbPath(), standIn.clock());

    standIn.signInClient(staff.token);

    const QString branchId = QString::fromStdString(staff.branchId);
    const EmployeesApiService service;
    // One warm-up of each, so both sides start on an open connection and a warm database.
    const auto warm = bench::runTask(service.fetchAllEmployees(branchId));
    // A side that returned fewer records would look faster than it is, so both must give the full
    // count before anything is timed. The bare side's warm-up runs inside this condition: dropping
    // the check would leave that side cold.
    if (warm.items.size() != kEmployees || bench::runTask(barePages(branchId, kPages)).items.size() != kEmployees) {
        std::fprintf(
            stderr, "expected %d employees, got %lld\n", kEmployees, static_cast<long long>(warm.items.size()));
        return 1;
    }
    QList<double> serviceMs;
    QList<double> bareMs;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto all = bench::runTask(service.fetchAllEmployees(branchId));
        serviceMs.append(double(timer.nsecsElapsed()) / 1e6);
        // Restarted after the service's figure is stored, so that the bare time holds its own
        // fetch alone. Both results live until the end of the round, which keeps freeing their
        // records out of either time.
        timer.restart();
        const auto bare = bench::runTask(barePages(branchId, kPages));
        bareMs.append(double(timer.nsecsElapsed()) / 1e6);
        if (all.items.size() != bare.items.size())
            return 1;
    }
    std::printf(
        "fetchAllEmployees, %d employees in %d pages: median %.1f ms\n", kEmployees, kPages, bench::median(serviceMs));
    std::printf("bare client, same pages parsed:              median %.1f ms\n", bench::median(bareMs));
    // The median of five rounds is the third fastest, so a single slow round does not move the
    // ratio; 110 ms against 100 ms gives 1.1, within the goal.
    bench::reportRatio("fetch all employees vs bare pages", bench::median(serviceMs) / bench::median(bareMs), kGoal);
    ApiConfig::setBaseUrlForTesting({});
    standIn.server().stop();
    return 0;
}
