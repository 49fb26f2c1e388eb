// Time from process start to the first painted frame: the client's start against a bare Qt Widgets
// window. Run without arguments; it starts itself as a child in each mode, several times, interleaved.
//   bench_startup [runs]      (default 15 runs of each)

#include "host_start.h"
#include "main_host_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

qint64 monotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Prints the moment the first paint event has been handled, then leaves.
class FirstPaintApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool isPaint = event->type() == QEvent::Paint;
        const bool result = QApplication::notify(receiver, event);
        if (isPaint && !_painted) {
            _painted = true;
            std::printf("painted %lld\n", static_cast<long long>(monotonicNanoseconds()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return result;
    }

private:
    bool _painted = false;
};

int runChild(int argc, char *argv[], bool client)
{
    FirstPaintApplication application(argc, argv);
    // Keep the user's real data folders out of it.
    QStandardPaths::setTestModeEnabled(true);
    if (client) {
        prepareHostApplication();
        MainHostWindow window;
        startHost(window);
        return QApplication::exec();
    }
    QMainWindow window;
    window.resize(1280, 720);
    window.show();
    return QApplication::exec();
}

// Milliseconds from just before the child is started to its first paint; negative on failure.
double measureOnce(const QString &program, const QString &mode, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const qint64 started = monotonicNanoseconds();
    child.start(program, {mode});
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return -1;
    const QByteArray output = child.readAllStandardOutput();
    const qsizetype at = output.indexOf("painted ");
    if (at < 0)
        return -1;
    const qint64 painted = output.mid(at + 8).trimmed().toLongLong();
    return double(painted - started) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--child-bare") == 0)
        return runChild(argc, argv, false);
    if (argc > 1 && qstrcmp(argv[1], "--child-client") == 0)
        return runChild(argc, argv, true);

    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 15;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")) && !environment.contains(QStringLiteral("DISPLAY"))
        && !environment.contains(QStringLiteral("WAYLAND_DISPLAY")))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const QString platformName = environment.value(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("default"));
    const QString program = QCoreApplication::applicationFilePath();

    // One unmeasured start of each warms the file cache.
    measureOnce(program, QStringLiteral("--child-bare"), environment);
    measureOnce(program, QStringLiteral("--child-client"), environment);

    std::vector<double> bare;
    std::vector<double> client;
    for (int run = 0; run < runs; ++run) {
        const double bareMs = measureOnce(program, QStringLiteral("--child-bare"), environment);
        const double clientMs = measureOnce(program, QStringLiteral("--child-client"), environment);
        if (bareMs < 0 || clientMs < 0) {
            std::fprintf(stderr, "run %d: a child did not paint\n", run + 1);
            return 1;
        }
        bare.push_back(bareMs);
        client.push_back(clientMs);
        std::printf("run %2d: bare %7.1f ms   client %7.1f ms\n", run + 1, bareMs, clientMs);
    }
    const double bareMedian = median(bare);
    const double clientMedian = median(client);
    std::printf("platform plugin: %s, runs: %d\n", qPrintable(platformName), runs);
    std::printf("bare window  median %7.1f ms  (min %.1f)\n", bareMedian, *std::min_element(bare.begin(), bare.end()));
    std::printf("client       median %7.1f ms  (min %.1f)\n", clientMedian,
                *std::min_element(client.begin(), client.end()));
    std::printf("ratio client/bare: %.2f (goal <= 1.5)\n", clientMedian / bareMedian);
    return 0;
}
