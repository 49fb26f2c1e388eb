// Times filteredTasks over 5,000 loaded tasks (week period, overdue filter, one employee) right after its employee
// filter changed, so that it passes over the tasks again, against a bare loop over the same items comparing
// precomputed day numbers; then a read with nothing changed, and one after new tasks. And rebuilding the tasks tab's
// card list for 5,000 tasks against a bare QListView over the same titles. The best of many rounds of each.

#include "client_looks_application.h"
#include "figures.h"
#include "timing.h"

#include "controller/branch/branch_task_board_controller.h"
#include "core/organization_timezone.h"
#include "view/branch/branch_tasks_tab.h"

#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <cstdio>
#include <limits>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

constexpr int kTasks = 5000;
constexpr int kRounds = 100;

// Builds tasks whose fields cycle at different lengths, so that each filter keeps only some of
// them: 40 employees with 125 tasks each, 21 due days and three statuses.
QList<BranchTaskItem> board(const QDate &today)
{
    QList<BranchTaskItem> items;
    const QDateTime noon(today, QTime(9, 0), Qt::UTC);
    for (int i = 0; i < kTasks; ++i) {
        BranchTaskItem item;
        item.id = QString::number(i);
        item.employeeId = QString::number(i % 40);
        item.title = u"مهمة رقم %1"_s.arg(i);
        item.assigneeName = u"موظف %1"_s.arg(i % 40);
        // Due days run from ten before the given day (i = 0) through the day itself (i = 10) to
        // ten after it (i = 20), then start over.
        item.dueAt = noon.addDays(i % 21 - 10);
        item.dueDay = CivilDate::fromQDate(item.dueAt.date());
        item.dueLabel = u"01/05 9:00 ص"_s;
        item.status = i % 3 == 0 ? u"overdue"_s : i % 3 == 1 ? u"pending"_s : u"completed"_s;
        items.append(item);
    }
    return items;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::ClientLooksApplication application(argc, argv);

    // Not registered, so it starts nothing.
    BranchTaskBoardController controller {nullptr};
    // The tasks are dated around the controller's own anchor date, and the bare loop derives its
    // week from the same date.
    const QDate today = controller.taskPeriodAnchorDate.peek().toQDate();
    const QList<BranchTaskItem> items = board(today);
    controller.tasks.set(items);
    controller.tasksHasMore.set(false);
    controller.setTaskPeriod(2);
    controller.setTaskFilter(1);
    controller.setTaskEmployeeFilter(u"7"_s);

    // A first read before the timing, so that the rounds start from a list that has been asked for
    // once.
    qsizetype kept = controller.filteredTasks().size();
    const qint64 filtered = bench::bestNanoseconds(kRounds, [&] {
        // Going by way of employee 8 changes the filter in every round yet ends on 7, the employee
        // the bare loop also selects.
        controller.setTaskEmployeeFilter(u"8"_s);
        controller.setTaskEmployeeFilter(u"7"_s);
        kept = controller.filteredTasks().size();
    });
    const qint64 reread = bench::bestNanoseconds(kRounds, [&] { kept = controller.filteredTasks().size(); });
    // As after a page arrives: every task's keys are read again too.
    const qint64 reload = bench::bestNanoseconds(kRounds, [&] {
        controller.tasks.refresh();
        kept = controller.filteredTasks().size();
    });
    // Qt numbers the days from Monday = 1 to Sunday = 7, so the remainder by 7 is the number of
    // days since Sunday: a Wednesday goes back three days, a Sunday stays. The week then runs
    // through Saturday, six days later.
    const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
    const qint64 first = sunday.toJulianDay();
    const qint64 last = first + 6;
    // Read once, outside the timed loop, so the loop compares plain integers and each round uses
    // the same moment.
    const qint64 now = OrganizationTimezone::orgNowUtc().toMSecsSinceEpoch();
    std::vector<qint64> days;
    std::vector<qint64> dues;
    for (const BranchTaskItem &item : items) {
        days.push_back(item.dueDay.toQDate().toJulianDay());
        dues.push_back(item.dueAt.toMSecsSinceEpoch());
    }
    qsizetype bareKept = 0;
    const qint64 bare = bench::bestNanoseconds(kRounds, [&] {
        QList<BranchTaskItem> out;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const BranchTaskItem &item = items.at(i);
            const auto at = static_cast<std::size_t>(i);
            // The integer day checks come first, so the employee string is compared only for tasks
            // within the week.
            if (days[at] < first || days[at] > last || item.employeeId != u"7"_s)
                continue;
            // Completed tasks are dropped and those marked overdue are kept whatever their time.
            // The rest stay only if already due: a pending task from yesterday is kept, one for
            // tomorrow is not.
            if (item.status == u"completed"_s || (item.status != u"overdue"_s && dues[at] >= now))
                continue;
            // Copying the item into a new list is part of the measured work, as the loop has to
            // yield a list of tasks too.
            out.append(item);
        }
        // Printed beside the controller's count, so that a reader can see whether both sides
        // selected equally many tasks.
        bareKept = out.size();
    });
    std::printf(
        "filteredTasks over %d tasks after a filter change: %.3f ms (%lld kept); bare loop: %.3f ms (%lld kept); "
        "read again unchanged: %.4f ms; after new tasks: %.3f ms\n",
        kTasks, filtered / 1e6, static_cast<long long>(kept), bare / 1e6, static_cast<long long>(bareKept),
        reread / 1e6, reload / 1e6);
    bench::reportRatio("task board filter vs plain loop", static_cast<double>(filtered) / static_cast<double>(bare), 2);

    controller.setTaskPeriod(9);
    controller.setTaskFilter(0);
    controller.clearTaskEmployeeFilter();
    BranchTasksTab tab(nullptr, &controller);
    tab.resize(1280, 720);
    tab.show();
    // The first show and layout are handled here, ahead of the timed rounds.
    QCoreApplication::processEvents();
    int flip = 0;
    const qint64 rebuild = bench::bestNanoseconds(kRounds, [&] {
        controller.taskFilter.set(flip++ % 2 == 0 ? 0 : 9);
        QCoreApplication::processEvents();
    });
    QStringList titles;
    for (const BranchTaskItem &item : items)
        titles << item.title;
    // Declared before the view, so it is destroyed after it and the view never outlives its model.
    QStringListModel plain;
    QListView view;
    view.setModel(&plain);
    view.resize(1280, 720);
    view.show();
    QCoreApplication::processEvents();
    const qint64 bareView = bench::bestNanoseconds(kRounds, [&] {
        // Setting the list resets the model even when the titles are the same, so the view has to
        // lay out again in each round.
        plain.setStringList(titles);
        // The view puts its layout and painting off to the event loop; handling events inside the
        // timed block makes that work count.
        QCoreApplication::processEvents();
    });
    std::printf(
        "card list rebuild for %d tasks: %.3f ms; bare QListView: %.3f ms\n", kTasks, rebuild / 1e6, bareView / 1e6);
    // Without a goal the ratio is shown for information and its status is a dash.
    bench::reportRatio("task board card list rebuild vs bare list",
        static_cast<double>(rebuild) / static_cast<double>(bareView), std::nullopt);
    return 0;
}
