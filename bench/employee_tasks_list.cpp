// The employee's task list with 5,000 tasks: a status-chip change that gives the three tabs their new rows (filters,
// periods, sections, due lines, layout and paint of the visible rows) against a plain loop that only sorts the same
// rows into their tabs and sections; then a full scroll of the month tab against a bare QListView over the same titles.

#include "client_looks_application.h"
#include "figures.h"
#include "list_scroll.h"

#include "controller/tasks/employee_tasks_controller.h"
#include "core/api_config.h"
#include "core/organization_timezone.h"
#include "rules/employee_task_sections.h"
#include "view/tasks/employee_tasks_page.h"

#include "platform/controller_registry.h"
#include "platform/view.h"

#include <QElapsedTimer>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTimeZone>
#include <QVBoxLayout>

#include <array>
#include <cstdio>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kRows = 5000;
constexpr int kChanges = 12;

QList<TaskListRow> tasksAround(const QDate &today)
{
    static const std::array statuses {u"pending"_s, u"in_progress"_s, u"completed"_s, u"overdue"_s};
    QList<TaskListRow> rows;
    for (int i = 0; i < kRows; ++i) {
        TaskListRow row;
        row.id = QString::number(i);
        row.employeeId = QString::number(i % 40);
        row.title = u"مهمة رقم %1 لمتابعة العملاء"_s.arg(i);
        // Due from two weeks back to three weeks ahead.
        row.dueDate = QDateTime(today.addDays(i % 35 - 14), QTime(9 + i % 9, 0), QTimeZone::utc());
        row.status = statuses.at(std::size_t(i % 4));
        if (row.status == u"completed"_s && i % 8 == 2)
            row.completionNote = u"تم التسليم"_s;
        rows.append(row);
    }
    return rows;
}

double elapsedMs(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);
    // Nothing listens there: the controller's own first load fails at once and is replaced below.
    ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
    auto &registry = platform::ControllerRegistry::instance();
    registry.put(std::make_unique<EmployeeTasksController>());
    auto *controller = registry.find<EmployeeTasksController>();
    QElapsedTimer wait;
    wait.start();
    while (controller->loading.peek() && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QList<TaskListRow> rows = tasksAround(OrganizationTimezone::orgTodayDateOnly().toQDate());
    controller->errorText.set(std::nullopt);
    controller->tasks.update([&rows](QList<TaskListRow> &all) { all = rows; });
    controller->loading.set(false);

    QWidget window;
    window.resize(720, 900);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *page = new EmployeeTasksPage(&window);
    layout->addWidget(page);
    window.show();
    platform::View::flushPendingRebuilds();
    QCoreApplication::processEvents();

    // A chip change: the three tabs' lists take their new rows and the one shown is painted.
    QElapsedTimer timer;
    timer.start();
    for (int change = 1; change <= kChanges; ++change) {
        controller->setStatusFilter(change % 3);
        platform::View::flushPendingRebuilds();
        QCoreApplication::processEvents();
        page->tabList(page->currentTab())->viewport()->repaint();
    }
    const double rebuild = elapsedMs(timer) / kChanges;

    // The same work without any view: filter, then every tab's rows into their sections.
    const CivilDate anchor = controller->anchorDay.peek();
    std::size_t sorted = 0;
    timer.restart();
    for (int change = 1; change <= kChanges; ++change) {
        const QList<TaskListRow> kept = filterEmployeeTasks(rows, change % 3, {});
        for (const EmployeeTaskPeriod period :
            {EmployeeTaskPeriod::today, EmployeeTaskPeriod::week, EmployeeTaskPeriod::month}) {
            std::array<QList<int>, kEmployeeTaskSections.size()> sections;
            const QList<TaskListRow> tab = filterEmployeeTasksForPeriod(kept, period, anchor);
            for (int i = 0; i < tab.size(); ++i)
                sections.at(std::size_t(employeeTaskSection(tab.at(i), anchor))).append(i);
            for (const QList<int> &section : sections)
                sorted += std::size_t(section.size());
        }
    }
    const double loop = elapsedMs(timer) / kChanges;

    // A full scroll of the month tab, a viewport at a time.
    controller->setStatusFilter(0);
    page->setCurrentTab(2);
    platform::View::flushPendingRebuilds();
    QCoreApplication::processEvents();
    QListView *month = page->tabList(2);
    QStringList titles;
    for (const TaskListRow &row : controller->filteredTasksForPeriod(EmployeeTaskPeriod::month))
        titles.append(row.title);
    const bench::ListScroll tab = bench::scrollThrough(month);
    const QSize viewport = month->viewport()->size();
    auto *bare = new QListView;
    bare->setModel(new QStringListModel(titles, bare));
    bare->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    bare->setUniformItemSizes(true);
    bare->setFixedSize(viewport);
    bare->show();
    QCoreApplication::processEvents();
    const bench::ListScroll plain = bench::scrollThrough(bare);
    delete bare;

    std::printf("tasks: %d, month tab rows %lld, viewport %dx%d\n", kRows, qlonglong(titles.size()), viewport.width(),
        viewport.height());
    std::printf("chip change, three tabs changed   %8.2f ms\n", rebuild);
    std::printf("plain sort into tabs and sections %8.2f ms (%zu placements)\n", loop, sorted / kChanges);
    bench::reportRatio("employee task list chip change vs plain sort", rebuild / loop, 2);
    bench::reportMs("employee task list chip change", rebuild, 16);
    std::printf("month tab scroll                  %8.3f ms per frame in %d frames\n", tab.msPerFrame(), tab.frames);
    std::printf(
        "bare QListView scroll             %8.3f ms per frame in %d frames\n", plain.msPerFrame(), plain.frames);
    bench::reportRatio(
        "employee task month tab paint per frame vs bare list", tab.msPerFrame() / plain.msPerFrame(), 1.5);
    delete page;
    return 0;
}
