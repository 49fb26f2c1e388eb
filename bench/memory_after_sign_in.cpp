// Resident memory of the client signed in on the branch dashboard (a program linked as the client is, against
// the stand-in as its own program) against a bare Qt Widgets window (a program linked to Qt Widgets alone), each
// measured in a child process of its own, several times.
//   bench_memory_after_sign_in [runs]      (default 3 runs of each)
#include "figures.h"
#include "stand_in_process.h"
#include "timing.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct Resident
{
    double totalMiB = -1;
    double anonymousMiB = 0;
    double fileMiB = 0;
};

// The child's resident memory; a negative total when it failed.
Resident resident(const QString &program, const QStringList &arguments)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!environment.contains(u"QT_QPA_PLATFORM"_s))
        environment.insert(u"QT_QPA_PLATFORM"_s, u"offscreen"_s);
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, arguments);
    if (!child.waitForFinished(90000) || child.exitCode() != 0)
        return {};
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 6 && parts[0] == "rss")
            return {parts[1].toDouble() / 1024.0, parts[3].toDouble() / 1024.0, parts[5].toDouble() / 1024.0};
    }
    return {};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const int runs = argc > 1 ? std::max(1, QByteArray(argv[1]).toInt()) : 3;
    bench::StandInProcess standIn;
    standIn.start();
    // Waits until the seeded server answers.
    (void)standIn.signInManager();
    const QString bareWindow = QCoreApplication::applicationDirPath() + u"/bench_memory_bare_window"_s;
    const QString client = QCoreApplication::applicationDirPath() + u"/bench_memory_client_signed_in"_s;

    std::vector<double> bare;
    std::vector<double> signedIn;
    for (int run = 0; run < runs; ++run) {
        QTemporaryDir scratch;
        const Resident plain = resident(bareWindow, {});
        const Resident dashboard = resident(client, {standIn.baseUrl(), scratch.path()});
        if (plain.totalMiB < 0 || dashboard.totalMiB < 0) {
            std::fprintf(stderr, "run %d: a child did not report its memory\n", run + 1);
            return 1;
        }
        bare.push_back(plain.totalMiB);
        signedIn.push_back(dashboard.totalMiB);
        std::printf("run %d: bare window %.1f MiB (%.1f anonymous, %.1f files), client on the dashboard %.1f MiB (%.1f "
                    "anonymous, %.1f files)\n",
            run + 1, plain.totalMiB, plain.anonymousMiB, plain.fileMiB, dashboard.totalMiB, dashboard.anonymousMiB,
            dashboard.fileMiB);
    }
    bench::report({"resident memory of the bare window", bench::median(bare), "MiB", std::nullopt});
    bench::report({"resident memory signed in on the dashboard", bench::median(signedIn), "MiB", std::nullopt});
    bench::reportRatio(
        "resident memory on the dashboard vs bare window", bench::median(signedIn) / bench::median(bare), 2);
    return 0;
}
