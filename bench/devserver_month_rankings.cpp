// Times the stand-in's employee-month-rankings answer for a branch of 150 employees with a month of punches, leave
// days and tasks, against the plain employee list of the same branch (one page of 150), both over HTTP to the server
// running in-process on a free port, as the client asks for them.

#include "figures.h"

#include "crypto.h"
#include "database.h"
#include "dev_server.h"
#include "wire.h"

#include <httplib.h>

#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

// Also used as the limit of the plain list request, so that one page holds the whole branch.
constexpr int kStaff = 150;
constexpr int kRepeats = 20;

// A Wednesday late in the month, so the ranked month has most of its days behind it.
std::chrono::system_clock::time_point pinnedNow()
{
    using namespace std::chrono;
    // 07:00 UTC on a fixed date, so the seeded days and the ranked month are the same whenever the
    // benchmark runs.
    return sys_days {year {2026} / month {5} / day {27}} + hours {7};
}

// Needs at least one organisation, and takes the one created first. Dates come from the clock
// passed in, which must be the server's own for the punches to fall in the month it ranks.
std::string addBranch(devserver::Database &db, const devserver::ServerClock &clock)
{
    const std::string orgId = db.queryOne("SELECT id FROM organizations ORDER BY created_at LIMIT 1").value()["id"];
    const std::string branchId = devserver::crypto::newId();
    const std::string now = clock.isoNow();
    db.transaction([&] {
        db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                   "VALUES (?, ?, 'فرع القياس', 33.3, 44.4, 150, ?)",
            {branchId, orgId, now});
        for (int i = 0; i < kStaff; ++i) {
            const std::string id = devserver::crypto::newId();
            db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, employee_number, salary, created_at) "
                       "VALUES (?, ?, ?, ?, ?, 1000, ?)",
                {id, orgId, branchId, "موظف " + std::to_string(i), "B" + std::to_string(i), now});
            // Runs from 26 days ago to yesterday: with 27 May as today, from 1 May to 26 May.
            // Today itself gets no punches.
            for (int offset = -26; offset < 0; ++offset) {
                const std::string date = clock.orgDate(offset);
                // Leaves absences that shift from one employee to the next. The remainder is zero
                // for negative multiples too: employee 0 misses offsets -18 and -9 and has punches
                // on the other 24 days.
                if ((i + offset) % 9 == 0)
                    continue;
                // A late arrival where the sum is a multiple of five: employee 0 comes at 09:20 on
                // offsets -25, -20, -15, -10 and -5, and at 08:50 otherwise.
                const char *arrival = (i + offset) % 5 == 0 ? "09:20" : "08:50";
                // Two rows a day. Both carry the same work date, while the timestamp is converted
                // from the organisation's wall time.
                for (const auto &[type, time] : {std::pair {"check_in", arrival}, std::pair {"check_out", "17:05"}})
                    db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, "
                               "timestamp, work_date, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                        {devserver::crypto::newId(), orgId, branchId, id, std::string(type),
                            devserver::wire::isoFromOrgWall(date, time), date, now});
            }
            // Two days of paid leave, three and two days ago. The loop above does not skip them,
            // so most employees have both punches and leave there.
            db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                       "is_paid, created_at) VALUES (?, ?, ?, 'daily_paid', ?, ?, 1, ?)",
                {devserver::crypto::newId(), orgId, id, clock.orgDate(-3), clock.orgDate(-2), now});
        }
    });
    return branchId;
}

// Gives the mean over the repeats, with the HTTP round trip included, or -1 as soon as one request
// fails. Callers must test for a negative value before using it.
double millisecondsPerAnswer(httplib::Client &client, const std::string &path, const httplib::Headers &headers)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i) {
        const auto answer = client.Get(path, headers);
        // An empty result means that no answer came at all, so it has to be ruled out before the
        // status is read.
        if (!answer || answer->status != 200) {
            std::fprintf(stderr, "%s failed\n", path.c_str());
            return -1;
        }
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count() / kRepeats;
}

} // namespace

int main()
{
    QTemporaryDir dir;
    devserver::ServerOptions options;
    options.dbPath = dir.filePath(QStringLiteral("bench.db")).toStdString();
    options.seedDemo = true;
    options.passwordHashIterations = 1000;
    // The server runs on the pinned time, and addBranch reads it back through server.clock(), so
    // both agree on what today is.
    options.clock = [] { return pinnedNow(); };
    devserver::DevServer server(options);
    std::string branchId;
    {
        // Done between constructing the server and starting it: the demo organisation must already
        // be there, and the braces close this connection before the first request is served.
        devserver::Database db(options.dbPath);
        branchId = addBranch(db, server.clock());
    }
    // The port is known only once the server has started, so the client is created after this.
    const int port = server.start();
    httplib::Client client("127.0.0.1", port);
    const auto signIn = client.Post(
        "/auth/login", R"({"email": "manager@rafidain-demo.iq", "password": "Manager#2026"})", "application/json");
    if (!signIn || signIn->status != 200) {
        std::fprintf(stderr, "sign-in failed\n");
        return 1;
    }
    // The token from the sign-in goes with both kinds of request.
    const httplib::Headers headers {
        {"Authorization", "Bearer " + nlohmann::json::parse(signIn->body)["access_token"].get<std::string>()}};
    const std::string rankings = "/branches/" + branchId + "/employee-month-rankings";
    const std::string list = "/employees?branch_id=" + branchId + "&limit=" + std::to_string(kStaff);
    (void)millisecondsPerAnswer(client, rankings, headers); // warm the caches of both
    (void)millisecondsPerAnswer(client, list, headers);
    const double ranked = millisecondsPerAnswer(client, rankings, headers);
    const double plain = millisecondsPerAnswer(client, list, headers);
    // Both measurements are finished, so the server is stopped before the results are judged, also
    // when one of them failed.
    server.stop();
    // A -1 from either side would make the ratio meaningless, so nothing is reported and the exit
    // code is 1.
    if (ranked < 0 || plain < 0)
        return 1;
    std::printf("employee-month-rankings of %d employees: %.2f ms per answer; plain list of them: %.2f ms\n", kStaff,
        ranked, plain);
    // No goal is passed: the ratio is reported for information.
    bench::reportRatio("stand-in month rankings answer vs plain list answer", ranked / plain, std::nullopt);
    return 0;
}
