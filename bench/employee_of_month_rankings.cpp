// Builds the employee of the month page with 2,000 ranked rows and scrolls it from top to bottom, a viewport at a
// time, painting each position, wide (table rows) and narrow (rank cards); against a bare QListView over a
// QStringListModel of the same names in the same window. The rows have no pictures, so nothing goes to the network.

#include "client_looks_application.h"
#include "list_scroll.h"

#include "controller/settings/employee_of_month_controller.h"
#include "view/settings/employee_of_month_page.h"

#include "platform/view_environment.h"

#include <QAbstractScrollArea>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QVBoxLayout>

#include <cstdio>
#include <string>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 2000;

struct Run
{
    double buildMs = 0;
    bench::ListScroll scroll;
};

Run page(QWidget &window, const BranchEmployeeMonthRankings &ranking)
{
    Run run;
    QElapsedTimer timer;
    timer.start();
    // No branch id: nothing is sent, and the rows are handed over as if they had come.
    auto *shown = new EmployeeOfMonthPage(QVariant());
    window.layout()->addWidget(shown);
    shown->controller().rankingLoad.set(LoadState::answered());
    shown->controller().ranking.update(
        [&ranking](std::optional<BranchEmployeeMonthRankings> &rows) { rows = ranking; });
    shown->controller().loading.set(false);
    shown->rebuild();
    QCoreApplication::processEvents();
    run.buildMs = double(timer.nsecsElapsed()) / 1e6;
    run.scroll = bench::scrollThrough(shown->findChild<QAbstractScrollArea *>(u"eomScroll"_s));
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
    run.scroll = bench::scrollThrough(list);
    delete list;
    return run;
}

void report(const std::string &name, const Run &rows, const Run &plain)
{
    std::printf("%s: page build %.1f ms, bare build %.1f ms\n", name.c_str(), rows.buildMs, plain.buildMs);
    bench::reportTallerRows(name, rows.scroll, plain.scroll, kRows, 2.0);
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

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
        report(size.width() >= 935 ? "employee of the month, wide (table)" : "employee of the month, narrow (cards)",
            rows, plain);
    }
    return 0;
}
