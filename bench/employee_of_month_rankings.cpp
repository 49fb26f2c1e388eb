// Builds the employee of the month page with 2,000 ranked rows and scrolls it from top to bottom, a viewport at a
// time, painting each position, wide (table rows) and narrow (rank cards); against a bare QListView over a
// QStringListModel of the same names in the same window. The rows have no pictures, so nothing goes to the network.
#include "controller/settings/employee_of_month_controller.h"
#include "controller/settings/locale_controller.h"
#include "utils/app_fonts.h"
#include "view/settings/employee_of_month_page.h"

#include "platform/controller_registry.h"
#include "platform/view_environment.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 2000;

struct Run
{
    double buildMs = 0;
    double scrollMs = 0;
    int frames = 0;
};

void scrollThrough(QAbstractScrollArea *list, Run &run)
{
    QScrollBar *bar = list->verticalScrollBar();
    QElapsedTimer timer;
    timer.start();
    for (int value = 0;; value += list->viewport()->height()) {
        bar->setValue(value);
        list->viewport()->repaint();
        ++run.frames;
        if (bar->value() >= bar->maximum())
            break;
    }
    run.scrollMs = double(timer.nsecsElapsed()) / 1e6;
}

Run page(QWidget &window, const BranchEmployeeMonthRankings &ranking)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    // No branch id: nothing is sent, and the rows are handed over as if they had come.
    auto *shown = new EmployeeOfMonthPage(QVariant());
    window.layout()->addWidget(shown);
    shown->controller().error.set(std::nullopt);
    shown->controller().ranking.update(
        [&ranking](std::optional<BranchEmployeeMonthRankings> &rows) { rows = ranking; });
    shown->controller().loading.set(false);
    shown->rebuild();
    QCoreApplication::processEvents();
    run.buildMs = double(timer.nsecsElapsed()) / 1e6;
    scrollThrough(shown->findChild<QAbstractScrollArea *>(u"eomScroll"_s), run);
    delete shown;
    return run;
}

Run bare(QWidget &window, const QStringList &names)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    auto *list = new QListView;
    list->setModel(new QStringListModel(names, list));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    window.layout()->addWidget(list);
    QCoreApplication::processEvents();
    run.buildMs = double(timer.nsecsElapsed()) / 1e6;
    scrollThrough(list, run);
    delete list;
    return run;
}

void report(const char *name, const Run &rows, const Run &plain)
{
    const double rowsTotal = rows.buildMs + rows.scrollMs;
    const double plainTotal = plain.buildMs + plain.scrollMs;
    std::printf("%s: page build %.1f ms, scroll %.1f ms in %d frames (%.3f ms a frame)\n", name, rows.buildMs,
        rows.scrollMs, rows.frames, rows.scrollMs / rows.frames);
    std::printf("%s: bare build %.1f ms, scroll %.1f ms in %d frames (%.3f ms a frame)\n", name, plain.buildMs,
        plain.scrollMs, plain.frames, plain.scrollMs / plain.frames);
    std::printf("%s: ratio build + scroll %.2f, per frame %.2f (goal at most 2)\n", name, rowsTotal / plainTotal,
        (rows.scrollMs / rows.frames) / (plain.scrollMs / plain.frames));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    loadAppFonts();
    auto &registry = platform::ControllerRegistry::instance();
    registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);

    BranchEmployeeMonthRankings ranking;
    QStringList names;
    for (int i = 0; i < kRows; ++i) {
        EmployeeMonthRankingRow row;
        row.rank = i + 1;
        row.fullName = u"موظف رقم %1"_s.arg(i);
        row.jobTitle = u"محاسب"_s;
        row.score = 95 - i * 0.01;
        row.pointsTotal = 40 - i % 50;
        row.attendanceRatePercent = 90;
        row.onTimeRatePercent = 85;
        row.lateDays = i % 4;
        row.workHours = 150.5;
        row.tasksCompleted = 3;
        row.tasksTotal = 5;
        row.taskCompletionPercent = 60;
        ranking.rows.append(row);
        names.append(row.fullName);
    }

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    window.show();
    for (const QSize size : {QSize(1280, 720), QSize(700, 720)}) {
        window.resize(size);
        platform::ViewEnvironment::instance().setWindowSize(size);
        QCoreApplication::processEvents();
        const Run rows = page(window, ranking);
        const Run plain = bare(window, names);
        report(size.width() >= 935 ? "wide (table)" : "narrow (cards)", rows, plain);
    }
    registry.clear();
    return 0;
}
