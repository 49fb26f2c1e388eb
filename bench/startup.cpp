// Time from process start to the first painted frame: the client's start (a program linked as the client is)
// against a bare Qt Widgets window (a program linked to Qt Widgets alone), and against the same window drawing the
// client's first-frame text (its three lines, in the bundled face and weights), several times, interleaved.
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
    steps.reserve(marks.size());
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
    const std::vector<std::pair<const char *, QString>> children {
        {"bare", QCoreApplication::applicationDirPath() + u"/bench_startup_bare_window"_s},
        {"text", QCoreApplication::applicationDirPath() + u"/bench_startup_text_window"_s},
        {"client", QCoreApplication::applicationDirPath() + u"/bench_startup_client_window"_s},
    };

    // One unmeasured start of each warms the file cache.
    for (const auto &[side, program] : children)
        measureOnce(program, environment);

    std::map<std::string, std::map<std::string, std::vector<double>>> marks;
    for (int run = 0; run < runs; ++run) {
        std::printf("run %2d:", run + 1);
        for (const auto &[side, program] : children) {
            const auto childMarks = measureOnce(program, environment);
            if (childMarks.empty()) {
                std::fprintf(stderr, "run %d: the %s window did not paint\n", run + 1, side);
                return 1;
            }
            for (const auto &[name, ms] : childMarks)
                marks[side][name].push_back(ms);
            std::printf("   %s %7.1f ms", side, childMarks.at("painted"));
        }
        std::printf("\n");
    }
    std::printf("platform plugin: %s, runs: %d\n", qPrintable(platformName), runs);
    for (const auto &[side, program] : children) {
        const std::vector<double> &painted = marks[side]["painted"];
        std::printf("%-7s median %7.1f ms  (min %.1f)\n", side, bench::median(painted),
            *std::min_element(painted.begin(), painted.end()));
    }
    for (const auto &[side, program] : children)
        printSteps(side, marks[side]);
    const double clientMedian = bench::median(marks["client"]["painted"]);
    bench::reportRatio(
        "start to first painted frame vs bare window", clientMedian / bench::median(marks["bare"]["painted"]), 1.3);
    bench::reportRatio("start to first painted frame vs bare window with the same text",
        clientMedian / bench::median(marks["text"]["painted"]), 1.3);
    return 0;
}
