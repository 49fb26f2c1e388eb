// Time from process start to the first painted frame: the client's start (a program linked as the client is)
// against a bare Qt Widgets window (a program linked to Qt Widgets alone), several times, interleaved.
//   bench_startup [runs]      (default 15 runs of each)

#include "figures.h"
#include "timing.h"

#include <QCoreApplication>
#include <QProcess>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Milliseconds from just before the child is started to each of its marks; empty on failure.
std::map<std::string, double> measureOnce(const QString &program, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNanoseconds();
    child.start(program, {});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return {};
    std::map<std::string, double> marks;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 3 && parts[0] == "mark")
            marks[parts[1].toStdString()] = double(parts[2].toLongLong() - started) / 1e6;
    }
    if (!marks.contains("painted"))
        return {};
    return marks;
}

// Each step's median, in the order the child reached them, and the time since the step before.
void printSteps(const char *side, const std::map<std::string, std::vector<double>> &marks)
{
    std::vector<std::pair<double, std::string>> steps;
    for (const auto &[name, ms] : marks)
        steps.emplace_back(bench::median(ms), name);
    std::sort(steps.begin(), steps.end());
    std::printf("%s steps (median ms from start, +ms since the step before):", side);
    double before = 0;
    for (const auto &[ms, name] : steps) {
        std::printf(" %s %.1f (+%.1f)", name.c_str(), ms, ms - before);
        before = ms;
    }
    std::printf("\n");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"QT_QPA_PLATFORM"_s) && !environment.contains(u"DISPLAY"_s)
        && !environment.contains(u"WAYLAND_DISPLAY"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    const QString platformName = environment.value(u"QT_QPA_PLATFORM"_s, u"default"_s);
    const QString bareWindow = QCoreApplication::applicationDirPath() + u"/bench_startup_bare_window"_s;
    const QString clientWindow = QCoreApplication::applicationDirPath() + u"/bench_startup_client_window"_s;

    // One unmeasured start of each warms the file cache.
    measureOnce(bareWindow, environment);
    measureOnce(clientWindow, environment);

    std::map<std::string, std::vector<double>> bare;
    std::map<std::string, std::vector<double>> client;
    for (int run = 0; run < runs; ++run) {
        const auto bareMarks = measureOnce(bareWindow, environment);
        const auto clientMarks = measureOnce(clientWindow, environment);
        if (bareMarks.empty() || clientMarks.empty()) {
            std::fprintf(stderr, "run %d: a child did not paint\n", run + 1);
            return 1;
        }
        for (const auto &[name, ms] : bareMarks)
            bare[name].push_back(ms);
        for (const auto &[name, ms] : clientMarks)
            client[name].push_back(ms);
        std::printf(
            "run %2d: bare %7.1f ms   client %7.1f ms\n", run + 1, bareMarks.at("painted"), clientMarks.at("painted"));
    }
    const double bareMedian = bench::median(bare["painted"]);
    const double clientMedian = bench::median(client["painted"]);
    std::printf("platform plugin: %s, runs: %d\n", qPrintable(platformName), runs);
    std::printf("bare window  median %7.1f ms  (min %.1f)\n", bareMedian,
        *std::min_element(bare["painted"].begin(), bare["painted"].end()));
    std::printf("client       median %7.1f ms  (min %.1f)\n", clientMedian,
        *std::min_element(client["painted"].begin(), client["painted"].end()));
    printSteps("client", client);
    printSteps("bare", bare);
    bench::reportRatio("start to first painted frame vs bare window", clientMedian / bareMedian, 1.3);
    return 0;
}
