// fetchAllEmployees over 5,000 employees of one branch (50 pages of 100) from the stand-in server, against the
// same 50 pages fetched with the bare API client and parsed with the same record reader. Rounds alternate
// between the two; the figure is the ratio of the medians (goal: at most 1.2).
#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "model/employees/employees_list_result.h"
#include "platform/key_value_store.h"
#include "service_layer/employees_api_service.h"

#include "crypto.h"
#include "database.h"
#include "dev_server.h"
#include "token.h"
#include "wire.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <optional>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

constexpr int kEmployees = 5000;
constexpr int kRounds = 5;
constexpr double kGoal = 1.2;

template <typename T> T run(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    auto runner = [](QCoro::Task<T> inner, std::optional<T> &out, std::exception_ptr &failure,
                      QEventLoop &waiting) -> QCoro::Task<> {
        try {
            out.emplace(co_await std::move(inner));
        } catch (...) {
            failure = std::current_exception();
        }
        waiting.quit();
    };
    auto running = runner(std::move(task), result, error, loop);
    if (!result && !error)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

QCoro::Task<EmployeesListResult> barePages(QString branchId, int pageCount)
{
    EmployeesListResult all;
    for (int page = 1; page <= pageCount; ++page) {
        const ApiQuery query {{u"page"_s, QString::number(page)}, {u"limit"_s, u"100"_s}, {u"branch_id"_s, branchId}};
        const ApiResponse response = co_await CorvantileApiClient::get(u"/employees"_s, true, query);
        EmployeesListResult result = EmployeesListResult::fromApi(response.jsonObject());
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
    db.transaction([&] {
        const std::string now = clock.isoNow();
        db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                   "VALUES (?, ?, 'فرع القياس', 33.3, 44.4, 150, ?)",
            {staff.branchId, orgId, now});
        for (int i = 1; i <= kEmployees; ++i) {
            char number[16];
            std::snprintf(number, sizeof number, "B%05d", i);
            db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, employee_number, salary, "
                       "first_salary_payout_at, created_at) VALUES (?, ?, ?, ?, 'موظف مبيعات', ?, ?, ?, ?)",
                {devserver::crypto::newId(), orgId, staff.branchId, std::string("موظف رقم ") + number, number,
                    750000 + i, now, now});
        }
    });
    staff.token = devserver::TokenSigner(db, clock).sign(manager["id"], orgId, "org_admin", std::chrono::hours(1));
    return staff;
}

double median(QList<double> samples)
{
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    devserver::ServerOptions options;
    options.dbPath = dir.filePath(u"bench.db"_s).toStdString();
    options.seedDemo = true;
    options.passwordHashIterations = 1000;
    devserver::DevServer server(options);
    server.start();
    const Staff staff = seedStaff(options.dbPath, server.clock());

    platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));
    run([](QString token) -> QCoro::Task<bool> {
        co_await TokenStorage::saveSession(token, u"bench"_s, u"org_admin"_s);
        co_return true;
    }(QString::fromStdString(staff.token)));
    ApiConfig::setBaseUrlForTesting(QString::fromStdString(server.baseUrl()));

    const QString branchId = QString::fromStdString(staff.branchId);
    const EmployeesApiService service;
    // One warm-up of each, so both sides start on an open connection and a warm database.
    const auto warm = run(service.fetchAllEmployees(branchId));
    if (warm.items.size() != kEmployees || run(barePages(branchId, 50)).items.size() != kEmployees) {
        std::fprintf(
            stderr, "expected %d employees, got %lld\n", kEmployees, static_cast<long long>(warm.items.size()));
        return 1;
    }
    QList<double> serviceMs;
    QList<double> bareMs;
    for (int round = 0; round < kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        const auto all = run(service.fetchAllEmployees(branchId));
        serviceMs.append(double(timer.nsecsElapsed()) / 1e6);
        timer.restart();
        const auto bare = run(barePages(branchId, 50));
        bareMs.append(double(timer.nsecsElapsed()) / 1e6);
        if (all.items.size() != bare.items.size())
            return 1;
    }
    const double ratio = median(serviceMs) / median(bareMs);
    std::printf("fetchAllEmployees, %d employees in 50 pages: median %.1f ms\n", kEmployees, median(serviceMs));
    std::printf("bare client, same 50 pages parsed:           median %.1f ms\n", median(bareMs));
    std::printf("ratio %.3f (goal <= %.1f): %s\n", ratio, kGoal, ratio <= kGoal ? "within" : "OVER");
    ApiConfig::setBaseUrlForTesting({});
    server.stop();
    return ratio <= kGoal ? 0 : 2;
}
