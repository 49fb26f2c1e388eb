// The API client's own cost over the network stack and over the JSON library.
//   1. 2,000 sequential GETs to the in-process stand-in server: CorvantileApiClient against a bare
//      QNetworkAccessManager (goal: ratio <= 1.1).
//   2. A page of 5,000 branches: body to BranchesListResult against a bare parse (goal: ratio <= 1.2).
// The GETs run in alternating slices of 200 per side (order flipped each slice), so drift in the shared machine's
// load hits both sides alike; repeated rounds, the figure is the ratio of the medians.

#include "figures.h"
#include "in_process_stand_in.h"
#include "timing.h"

#include "core/api_config.h"
#include "core/corvantile_api_client.h"
#include "model/branches/branches_list_result.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <qcoro/qcoronetworkreply.h>
#include <qcoro/qcorotask.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

// Not constexpr, because main() can replace it with the first command-line argument.
int kRequests = 2000;
constexpr int kRounds = 7;
constexpr int kBranches = 5000;
const QString kPath = u"/app/support-contact"_s;

// Returns the wall time in milliseconds for count requests sent one after another; each waits for
// the answer to the one before.
QCoro::Task<double> clientSlice(int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        const ApiResponse response = co_await CorvantileApiClient::get(kPath, false);
        // Ends the whole run, since the time of a failed request would distort the ratio.
        if (response.statusCode != 200)
            qFatal("client request failed: %d", response.statusCode);
    }
    co_return double(timer.nsecsElapsed()) / 1e6;
}

// The baseline for clientSlice(): the same count of sequential GETs, with the status checked and
// the body read but not parsed. The manager and the URL are held by reference across each wait, so
// the caller must keep both alive.
QCoro::Task<double> bareSlice(QNetworkAccessManager &manager, const QUrl &url, int count)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < count; ++i) {
        QNetworkRequest request(url);
        request.setRawHeader("Content-Type", "application/json; charset=utf-8");
        request.setRawHeader("Accept", "application/json");
        QNetworkReply *reply = manager.get(request);
        co_await qCoro(reply).waitForFinished();
        if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() != 200)
            qFatal("bare request failed");
        (void)reply->readAll();
        // The manager owns its replies until it is destroyed, so without this they would pile up
        // over all the rounds.
        reply->deleteLater();
    }
    co_return double(timer.nsecsElapsed()) / 1e6;
}

// Builds the response body in memory. The values vary with i, so the records are not identical:
// is_active is false for 0, 7, 14 and so on, and employee_count runs from 0 to 39.
QByteArray branchPage()
{
    json::Json items = json::Json::array();
    for (int i = 0; i < kBranches; ++i) {
        // The number keeps the id's last group at twelve digits: i = 4999 gives 100000004999.
        items.push_back({{"id", "3f2a9c1e-7b4d-4e8a-9f00-" + std::to_string(100000000000 + i)},
            {"name", "فرع رقم " + std::to_string(i)}, {"address", "بغداد، شارع " + std::to_string(i % 97)},
            {"employee_count", i % 40}, {"is_active", i % 7 != 0}, {"latitude", 33.3 + i * 1e-5},
            {"longitude", 44.4 - i * 1e-5}, {"radius_meters", 150.5}, {"employees_attendance_mode", "mobile"},
            {"delegates_attendance_mode", "hybrid"}, {"branch_admins_attendance_mode", "terminal"},
            {"terminal_punch_min_gap_minutes", 30}, {"terminal_check_in_window_minutes", 45},
            {"terminal_check_out_window_minutes", 15}, {"org_id", "o1"}, {"created_at", "2025-06-02T10:00:00.000Z"}});
    }
    const json::Json page = {{"items", items}, {"page", 1}, {"limit", kBranches}, {"total", kBranches}, {"pages", 1}};
    const std::string text = page.dump();
    // Copies the bytes, as text is destroyed on return.
    return QByteArray(text.data(), qsizetype(text.size()));
}

// Times both parses on the same body, one after the other in each round, and compares their
// medians. No network is involved; the response is filled in by hand.
void parseBench()
{
    ApiResponse response;
    response.statusCode = 200;
    response.headers.insert("content-type", "application/json");
    response.body = branchPage();
    std::vector<double> bare;
    std::vector<double> client;
    // Collects the sizes of both results and is read at the end, so the parsing has a visible
    // effect and cannot be optimised away.
    std::size_t sink = 0;
    for (int round = 0; round < 4 * kRounds; ++round) {
        QElapsedTimer timer;
        timer.start();
        // Both sides drop their parsed document inside the timing; the client keeps only its records.
        sink += json::Json::parse(response.body.constData(), response.body.constData() + response.body.size())["items"]
                    .size();
        bare.push_back(double(timer.nsecsElapsed()) / 1e6);

        // Restarted so that storing the bare figure does not count towards the client's time.
        timer.restart();
        const BranchesListResult result = BranchesListResult::fromApi(response.jsonObject());
        sink += std::size_t(result.items.size());
        client.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::printf("parse %d branches (%.1f MB): bare nlohmann %.2f ms, BranchesListResult %.2f ms\n", kBranches,
        double(response.body.size()) / 1e6, bench::median(bare), bench::median(client));
    bench::reportRatio("5,000-branch page parse vs bare JSON parse", bench::median(client) / bench::median(bare), 1.2);
    if (sink == 0)
        std::printf("nothing parsed\n");
}

// Runs the network comparison, then the parse comparison, then quits the application. app and url
// are references used after suspension, so they must outlive the coroutine; main() sees to that by
// staying in exec() until quit().
QCoro::Task<> run(QCoreApplication &app, const QUrl &url)
{
    QNetworkAccessManager bareManager;
    // Warm both connections first.
    (void)co_await CorvantileApiClient::get(kPath, false);
    {
        QNetworkReply *reply = bareManager.get(QNetworkRequest(url));
        co_await qCoro(reply).waitForFinished();
        reply->deleteLater();
    }
    std::vector<double> bare;
    std::vector<double> client;
    constexpr int kSlice = 200;
    for (int round = 0; round < kRounds; ++round) {
        double bareTotal = 0;
        double clientTotal = 0;
        // By default a round has ten slices of 200 per side, the bare side going first in the even
        // ones. A count that is no multiple of 200 ends in a shorter slice: 450 gives 200, 200 and
        // 50.
        for (int done = 0, slice = 0; done < kRequests; done += kSlice, ++slice) {
            const int count = std::min(kSlice, kRequests - done);
            if (slice % 2 == 0) {
                bareTotal += co_await bareSlice(bareManager, url, count);
                clientTotal += co_await clientSlice(count);
            } else {
                clientTotal += co_await clientSlice(count);
                bareTotal += co_await bareSlice(bareManager, url, count);
            }
        }
        // One total per side and round, so the medians below are taken over seven values each.
        bare.push_back(bareTotal);
        client.push_back(clientTotal);
        std::fprintf(stderr, "round %d: bare %.1f ms, client %.1f ms\n", round + 1, bare.back(), client.back());
    }
    std::printf("%d sequential GETs: bare QNetworkAccessManager %.1f ms, CorvantileApiClient %.1f ms\n", kRequests,
        bench::median(bare), bench::median(client));
    bench::reportRatio(
        "sequential GETs vs bare QNetworkAccessManager", bench::median(client) / bench::median(bare), 1.1);
    parseBench();
    app.quit();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc > 1)
        kRequests = std::max(1, std::atoi(argv[1]));
    bench::InProcessStandIn standIn;
    standIn.options.seedDemo = false;
    standIn.start();
    const QUrl url(apiUrl(kPath));

    // Declared outside the lambda, so the task object lives until exec() has returned.
    QCoro::Task<> task;
    // The zero timer starts run() from inside the event loop, which the awaited replies need in
    // order to finish; a quit() made before exec() would also have no effect.
    QTimer::singleShot(0, &app, [&] { task = run(app, url); });
    const int code = app.exec();
    // Done while the application object still exists, as it is destroyed when main() returns.
    CorvantileApiClient::closeIdleConnections();
    return code;
}
