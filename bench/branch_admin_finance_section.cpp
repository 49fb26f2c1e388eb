// A branch administrator's finance section for a proxy employee with 3,000 movements (1,500 bonuses, 1,500
// deductions) and 100 payouts, from the in-process stand-in: the load and the section built from it, against the
// same pages fetched with a bare QNetworkAccessManager and parsed (goal: ratio of the medians at most 1.3). Also
// the longest UI-thread stall while the section loads (goal: none over 16 ms).

#include "figures.h"
#include "in_process_stand_in.h"
#include "run_task.h"
#include "timing.h"

#include "controller/payroll/employee_financial_profile_controller.h"
#include "core/json_reader.h"
#include "view/branches/branch_admin_finance_section.h"

#include "crypto.h"
#include "database.h"
#include "token.h"
#include "wire.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <QUrlQuery>

#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <functional>
#include <string>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

// At 100 rows a page, 1,500 rows are 15 pages of each kind. With one page of payouts and the
// employee's own record, a bare round comes to 15 + 15 + 1 + 1 = 32 requests, if the server keeps
// to the asked limit.
constexpr int kMovementsPerKind = 1500;
constexpr int kPayouts = 100;
constexpr int kRounds = 7;
constexpr double kGoal = 1.3;
constexpr double kStallGoalMs = 16;

struct Seeded
{
    std::string employeeId;
    std::string token;
};

// Needs a database that already holds an org_admin user and a branch in that user's organisation,
// since both are read with .value(). The id is made here, before the inserts, because the
// movements and payouts refer to it and the caller needs it afterwards.
Seeded seed(const std::string &dbPath, const devserver::ServerClock &clock)
{
    devserver::Database db(dbPath);
    const auto manager = db.queryOne("SELECT id, org_id FROM users WHERE role = 'org_admin'").value();
    const std::string orgId = manager["org_id"];
    const std::string branchId = db.queryOne("SELECT id FROM branches WHERE org_id = ?", {orgId}).value()["id"];
    Seeded seeded {devserver::crypto::newId(), {}};
    // One transaction holds all 3,101 inserts (the employee, 3,000 movements, 100 payouts), so
    // they are committed together and not row by row.
    db.transaction([&] {
        db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, job_title, salary, salary_type, "
                   "is_branch_admin_proxy, created_at) VALUES (?, ?, ?, 'مدير القياس', 'مدير فرع', 1500000, "
                   "'monthly', 1, ?)",
            {seeded.employeeId, orgId, branchId, devserver::wire::isoFromOrgWall(clock.orgDate(-400), "08:00")});
        for (int i = 0; i < kMovementsPerKind; ++i) {
            // The days repeat after 120, so each kind has 13 rows on each of the 60 latest days
            // and 12 on each of the 60 before them (12 * 120 + 60 = 1,500).
            const std::string when = devserver::wire::isoFromOrgWall(clock.orgDate(-(i % 120)), "10:00");
            for (const char *table : {"finance_bonuses", "finance_deductions"})
                db.execute(std::string("INSERT INTO ") + table
                        + " (id, org_id, employee_id, amount, reason, created_at) VALUES (?, ?, ?, ?, 'قياس', ?)",
                    {devserver::crypto::newId(), orgId, seeded.employeeId, 1000.0 + i, when});
        }
        // One payout every four days: the oldest lies 99 * 4 = 396 days back, still after the
        // employee's creation 400 days back.
        for (int i = 0; i < kPayouts; ++i)
            db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, created_at) "
                       "VALUES (?, ?, ?, 100000, ?, ?)",
                {devserver::crypto::newId(), orgId, seeded.employeeId,
                    devserver::wire::isoFromOrgWall(clock.orgDate(-(i * 4)), "00:00"),
                    devserver::wire::isoFromOrgWall(clock.orgDate(-(i * 4)), "11:00")});
    });
    // Signed for the organisation's manager and valid for an hour, which has to cover the warm-up
    // and the rounds. The client under test and the bare requests both use this token.
    seeded.token = devserver::TokenSigner(db, clock).sign(manager["id"], orgId, "org_admin", std::chrono::hours(1));
    return seeded;
}

// Every page of one list, as the services ask for them, parsed; the sum of one amount field.
QCoro::Task<double> barePages(QNetworkAccessManager &manager, const QString &base, const QByteArray &token,
    const QString &id, const QString &path, const char *field)
{
    double sum = 0;
    // The page count starts at 1 so that the first request goes out, then follows what each answer
    // says: a "pages" of 15 gives 15 turns. An answer without that field counts as a single page
    // and ends the loop. Pages are fetched one after another, never side by side.
    for (int page = 1, pages = 1; page <= pages; ++page) {
        QUrl url(base + path);
        url.setQuery(QUrlQuery {{u"employee_id"_s, id}, {u"page"_s, QString::number(page)}, {u"limit"_s, u"100"_s}});
        QNetworkRequest request(url);
        request.setRawHeader("Accept", "application/json");
        request.setRawHeader("Authorization", "Bearer " + token);
        QNetworkReply *reply = manager.get(request);
        // Suspends until the reply is finished, which leaves the event loop free to turn in the
        // meantime.
        co_await qCoro(reply).waitForFinished();
        // The bytes are taken out before the reply is handed to deleteLater, so the parsing below
        // does not depend on the reply.
        const QByteArray body = reply->readAll();
        reply->deleteLater();
        const json::Json parsed = json::Json::parse(body.constData(), body.constData() + body.size());
        for (const json::Json &item : parsed["items"])
            sum += item.value(field, 0.0);
        pages = parsed.value("pages", 1);
    }
    co_return sum;
}

// The strings are taken by value so that the coroutine keeps its own copies while suspended, and
// barePages can hold references to them. The manager is a reference and must outlive the task.
QCoro::Task<> bareFinance(QNetworkAccessManager &manager, QString base, QByteArray token, QString id)
{
    // Volatile, so that the additions have to be carried out and the parsing that feeds them
    // cannot be dropped as unused.
    volatile double sum = 0;
    for (const auto &[path, field] : {std::pair {u"/finance/bonus"_s, "amount"},
             std::pair {u"/finance/deductions"_s, "amount"}, std::pair {u"/finance/payouts"_s, "amount_paid"}}) {
        const double part = co_await barePages(manager, base, token, id, path, field);
        sum = sum + part;
    }
    // The employee's record is fetched last, after the three lists, and its salary joins the sum
    // so that this answer is parsed and read as well.
    QNetworkRequest request(QUrl(base + u"/employees/"_s + id));
    request.setRawHeader("Authorization", "Bearer " + token);
    QNetworkReply *reply = manager.get(request);
    co_await qCoro(reply).waitForFinished();
    const QByteArray body = reply->readAll();
    reply->deleteLater();
    sum = sum + json::Json::parse(body.constData(), body.constData() + body.size()).value("salary", 0.0);
}

// The work's wall time, and the longest gap between two turns of the event loop meanwhile.
std::pair<double, double> timed(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    QElapsedTimer sinceTick;
    sinceTick.start();
    double longest = 0;
    QTimer ticker;
    // A zero interval makes the timer fire on each pass of the event loop, so the time between two
    // ticks is how long one pass held the thread.
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
        sinceTick.restart();
    });
    ticker.start();
    work();
    ticker.stop();
    // Work done after the last tick never reaches the lambda, so the closing stretch is measured
    // here. With ticks at 3 and 5 ms and the work over at 30 ms, the result is 25 ms, not 3.
    longest = std::max(longest, double(sinceTick.nsecsElapsed()) / 1e6);
    return {double(timer.nsecsElapsed()) / 1e6, longest};
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    bench::InProcessStandIn standIn;
    standIn.start();
    const Seeded seeded = seed(standIn.dbPath(), standIn.clock());
    standIn.signInClient(seeded.token);
    const QString base = standIn.baseUrl();
    const QString id = QString::fromStdString(seeded.employeeId);
    const QByteArray token = QByteArray::fromStdString(seeded.token);
    BranchAdminUser admin;
    admin.email = u"bench@rafidain-demo.iq"_s;

    // The controller is new on each call, so no round starts with the figures of the one before.
    // The section keeps to a shorter life than the controller it points to: declared later, it is
    // destroyed first.
    const auto section = [&id, &admin] {
        EmployeeFinancialProfileController controller(id, std::nullopt);
        bench::runTask(controller.load());
        const BranchAdminFinanceSection shown(&controller, admin, true, {});
        if (controller.state.peek().error || !controller.state.peek().figures)
            std::fprintf(stderr, "finance section failed\n");
    };
    QNetworkAccessManager manager;
    const auto bare = [&] { bench::runTask(bareFinance(manager, base, token, id)); };
    // One untimed run of each side, so that first-use costs stay out of the medians.
    section();
    bare();

    QList<double> sectionMs;
    QList<double> bareMs;
    double longestStall = 0;
    // The two sides take turns within a round, so a slow spell of the machine tends to touch both.
    for (int round = 0; round < kRounds; ++round) {
        const auto [ms, stall] = timed(section);
        sectionMs.append(ms);
        // The stall is the worst of all rounds, not a median, as the goal allows none over the
        // limit. The bare side's stall is discarded.
        longestStall = std::max(longestStall, stall);
        bareMs.append(timed(bare).first);
    }
    std::printf("branch admin finance section, %d movements + %d payouts (median of %d)\n", 2 * kMovementsPerKind,
        kPayouts, kRounds);
    std::printf("  section %8.1f ms   bare pages %8.1f ms\n", bench::median(sectionMs), bench::median(bareMs));
    bench::reportRatio("finance section load vs bare pages", bench::median(sectionMs) / bench::median(bareMs), kGoal);
    bench::reportMs("finance section longest UI-thread stall", longestStall, kStallGoalMs);
    return 0;
}
