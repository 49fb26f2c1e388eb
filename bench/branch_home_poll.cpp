// The branch home left open with its live poll running against the stand-in server (a separate process, so that
// the server's work is not counted): the client's CPU time over the run as a share of one core (goal: < 0.5 %),
// and the longest stretch the UI thread spent on one event during the run (goal: no poll tick over 16 ms).
//   bench_branch_home_poll [seconds]   (60 by default)

#include "client_looks_application.h"
#include "figures.h"
#include "run_task.h"
#include "stand_in_process.h"

#include "controller/branch/branch_home_controller.h"
#include "route_table.h"
#include "service_layer/branches_api_service.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TimedApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(5, std::atoi(argv[1])) : 60;

    bench::StandInProcess standIn;
    standIn.start();
    standIn.signInManager();
    const BranchesListResult branches = bench::runTask(BranchesApiService().fetchAllBranches());

    bench::useClientLooks();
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
    std::printf("  client CPU time: %.3f s, longest UI-thread event: %.2f ms\n", cpu, longestMs);
    bench::report({"idle dashboard client CPU, share of one core", share, "%", 0.5});
    bench::report({"idle dashboard UI-thread events over 16 ms", double(app.over16ms), "", 0});

    platform::ControllerRegistry::instance().clear();
    return 0;
}
