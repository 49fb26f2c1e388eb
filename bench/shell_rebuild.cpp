// Times the two whole-interface rebuilds of the shell against one 60 Hz frame (16 ms): a language switch with
// five pages open, and a window resize. Each sample is the rebuild of every open page plus painting the window.
// The language switch also stores the choice, on the store's thread while the views rebuild: it is timed until
// the window has painted the new language, once more until the choice is on disk, and once for the views alone.
#include "figures.h"

#include "controller/settings/locale_controller.h"
#include "main.h"

#include "corvantile_app.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "platform/view.h"
#include "platform/view_environment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>

using namespace Qt::StringLiterals;

namespace {

constexpr double kFrameBudgetMs = 16.0;
constexpr int kSamples = 40;

struct Figures
{
    double medianMs = 0;
    double worstMs = 0;
    // The first change of a run meets what nothing has drawn yet (the other language's face, its glyphs).
    double firstMs = 0;
};

// Each sample runs until the window has painted the change; `settle`, untimed, then ends what the change left
// running in the background.
Figures measure(
    const std::function<void(int)> &change, QMainWindow &window, const std::function<void()> &settle = nullptr)
{
    QList<double> samples;
    for (int round = 0; round < kSamples; ++round) {
        QElapsedTimer timer;
        timer.start();
        change(round);
        QCoreApplication::processEvents();
        platform::View::flushPendingRebuilds();
        (void)window.grab();
        samples.append(double(timer.nsecsElapsed()) / 1e6);
        if (settle)
            settle();
    }
    const double first = samples.constFirst();
    std::sort(samples.begin(), samples.end());
    return Figures {samples.at(samples.size() / 2), samples.constLast(), first};
}

void report(const char *what, const Figures &figures, std::optional<double> budgetMs)
{
    std::printf("%-45s median %6.2f ms  worst %6.2f ms  first %6.2f ms\n", what, figures.medianMs, figures.worstMs,
        figures.firstMs);
    bench::reportMs(std::string(what) + ", worst", figures.worstMs, budgetMs);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir dir;
    platform::KeyValueStore::openDefault(dir.filePath(u"box.json"_s));

    QMainWindow window;
    corvantile::startApp(window);
    auto *app = window.findChild<corvantile::CorvantileApp *>();
    auto &navigator = app->navigator();
    for (const char *route : {"/branches", "/branch/branch-admins", "/branch/leaves", "/notifications"})
        (void)navigator.push(QString::fromLatin1(route));
    QCoreApplication::processEvents();
    std::printf("pages open: %lld\n", static_cast<long long>(navigator.pages().size()));

    auto &language = corvantile::LocaleController::find();
    const auto localeOf = [](int round) {
        return round % 2 == 0 ? corvantile::LocaleController::kurdish() : corvantile::LocaleController::arabic();
    };
    std::optional<QCoro::Task<>> storing;
    report("language switch, five pages",
        measure([&](int round) { storing.emplace(language.setLocale(localeOf(round))); }, window,
            [&storing] {
                QCoro::waitFor(std::move(*storing));
                storing.reset();
            }),
        kFrameBudgetMs);
    report("language switch, until the choice is on disk",
        measure([&](int round) { QCoro::waitFor(language.setLocale(localeOf(round))); }, window), std::nullopt);
    report("language switch, of which the views alone",
        measure(
            [](int round) {
                QCoro::waitFor(platform::ViewEnvironment::instance().switchLocale(
                    round % 2 == 0 ? corvantile::LocaleController::kurdish() : corvantile::LocaleController::arabic()));
            },
            window),
        std::nullopt);
    report("window resize, five pages",
        measure([&window](int round) { window.resize(round % 2 == 0 ? QSize(1366, 768) : QSize(1280, 600)); }, window),
        kFrameBudgetMs);
    return 0;
}
