// The branch home left open with its live poll running against the stand-in server (a separate process, so that
// the server's work is not counted): the client's CPU time over the run as a share of one core (goal: < 2 %),
// and the longest stretch the UI thread spent on one event during the run (goal: no poll tick over 16 ms).
//   bench_branch_home_poll [seconds]   (60 by default)

#include "controller/branch/branch_home_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "core/token_storage.h"
#include "route_table.h"
#include "service_layer/auth_api_service.h"
#include "service_layer/branches_api_service.h"
#include "utils/app_fonts.h"

#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>

using namespace Qt::StringLiterals;

using namespace corvantile;

namespace {

// Times every event the UI thread delivers at the outermost level.
class TimedApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (_depth > 0 || !_measuring)
            return _deliver(receiver, event);
        QElapsedTimer timer;
        timer.start();
        const bool handled = _deliver(receiver, event);
        const qint64 ns = timer.nsecsElapsed();
        longestNs = std::max(longestNs, ns);
        if (ns > 16'000'000)
            ++over16ms;
        return handled;
    }

    void startMeasuring() { _measuring = true; }
    void stopMeasuring() { _measuring = false; }

    qint64 longestNs = 0;
    int over16ms = 0;

private:
    bool _deliver(QObject *receiver, QEvent *event)
    {
        ++_depth;
        const bool handled = QApplication::notify(receiver, event);
        --_depth;
        return handled;
    }

    int _depth = 0;
    bool _measuring = false;
};

double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

int freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

template <typename T> T wait(QCoro::Task<T> task)
{
    QEventLoop loop;
    std::optional<T> result;
    std::exception_ptr error;
    bool finished = false;
    [](QCoro::Task<T> running, std::optional<T> &into, std::exception_ptr &failure, bool &over,
        QEventLoop &done) -> QCoro::Task<> {
        try {
            into.emplace(co_await std::move(running));
        } catch (...) {
            failure = std::current_exception();
        }
        over = true;
        done.quit();
    }(std::move(task), result, error, finished, loop);
    if (!finished)
        loop.exec();
    if (error)
        std::rethrow_exception(error);
    return std::move(*result);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 60;

    QTemporaryDir dir;
    const int port = freePort();
    QProcess server;
    server.setProgram(QCoreApplication::applicationDirPath() + u"/corvantile_devserver"_s);
    server.setArguments({u"--port"_s, QString::number(port), u"--db"_s, dir.filePath(u"bench.db"_s), u"--seed-demo"_s});
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.start();
    if (!server.waitForStarted())
        qFatal("the stand-in server did not start");
    const QString baseUrl = u"http://127.0.0.1:%1"_s.arg(port);
    ApiConfig::setBaseUrlForTesting(baseUrl);
    platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));

    // The seed hashes the demo passwords first: ask until the server answers.
    std::optional<AuthLoginResult> session;
    for (int attempt = 0; attempt < 120 && !session; ++attempt) {
        try {
            session = wait(AuthApiService().login(u"manager@rafidain-demo.iq"_s, std::nullopt, u"Manager#2026"_s));
        } catch (...) { }
        if (!session) {
            QEventLoop pause;
            QTimer::singleShot(500, &pause, &QEventLoop::quit);
            pause.exec();
        }
    }
    if (!session)
        qFatal("could not sign in to the stand-in server");
    [](AuthLoginResult s) -> QCoro::Task<> {
        co_await TokenStorage::saveSession(s.accessToken, u"manager@rafidain-demo.iq"_s, s.role);
    }(*session);
    QCoreApplication::processEvents();
    const BranchesListResult branches = wait(BranchesApiService().fetchAllBranches());

    loadAppFonts();
    platform::ControllerRegistry::instance().put(
        std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
    platform::Navigator navigator;
    navigator.setRoutes(RouteTable::routes());
    navigator.view()->setLayoutDirection(Qt::RightToLeft);
    navigator.view()->resize(1280, 720);
    navigator.view()->show();
    (void)navigator.push(u"/branch/home"_s, QVariant::fromValue(branches.items.first()));
    auto *controller = platform::ControllerRegistry::instance().find<BranchHomeController>();
    int cycles = 0;
    QObject::connect(controller, &BranchHomeController::livePollCycleFinished, controller, [&cycles] { ++cycles; });
    {
        QEventLoop started;
        QObject::connect(controller, &BranchHomeController::startupFinished, &started, &QEventLoop::quit);
        started.exec();
    }

    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    app.startMeasuring();
    QEventLoop run;
    QTimer::singleShot(seconds * 1000, &run, &QEventLoop::quit);
    run.exec();
    app.stopMeasuring();
    const double cpu = cpuSeconds() - cpuBefore;
    const double elapsed = double(wall.elapsed()) / 1000.0;

    const double share = 100.0 * cpu / elapsed;
    const double longestMs = double(app.longestNs) / 1e6;
    std::printf("branch home poll: %.1f s, %d poll cycles\n", elapsed, cycles);
    std::printf("  client CPU time: %.3f s = %.2f %% of one core (goal < 2 %%)\n", cpu, share);
    std::printf("  longest UI-thread event: %.2f ms, events over 16 ms: %d (goal 0)\n", longestMs, app.over16ms);

    platform::ControllerRegistry::instance().clear();
    server.terminate();
    server.waitForFinished(5000);
    return share < 2.0 && app.over16ms == 0 ? 0 : 1;
}
