/*
 * Sorts an employee's task rows into period tabs and into list sections, both relative to an
 * anchor day. A row's due time first becomes a day on the organisation's calendar; the tabs test
 * that day against a date window, the sections compare it with the anchor itself. Unfinished rows
 * whose due day has passed are carried along in both. employeeTaskTabs() filters and splits in one
 * pass and relies on due days computed beforehand from the same list.
 */
#include "rules/employee_task_sections.h"

#include "core/organization_timezone.h"
#include "rules/task_board_period.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

bool isCompleted(const TaskListRow &task)
{
    // Reads the stored status as it is, so a row counts as unfinished until that text is exactly
    // "completed".
    return task.status == u"completed"_s;
}

constexpr std::array kTabPeriods {EmployeeTaskPeriod::today, EmployeeTaskPeriod::week, EmployeeTaskPeriod::month};

// Gives the index that taskPeriodWindow() takes. It skips 1, so it is not the enum's own value: a
// plain cast would turn week into 1 and month into 2.
int periodIndex(EmployeeTaskPeriod period)
{
    switch (period) {
    case EmployeeTaskPeriod::today:
        return 0;
    case EmployeeTaskPeriod::week:
        return 2;
    case EmployeeTaskPeriod::month:
        return 3;
    }
    return 0;
}

TaskPeriodWindow periodWindow(EmployeeTaskPeriod period, const CivilDate &anchor)
{
    // When no window comes back, one that begins and ends on the anchor day stands in.
    return taskPeriodWindow(periodIndex(period), anchor).value_or(TaskPeriodWindow {anchor, anchor});
}

bool dueInWindow(const TaskListRow &task, const CivilDate &due, const TaskPeriodWindow &window)
{
    // Unfinished work carries over: with a window starting on 10 March, an open row due on 8 March
    // matches and a completed one does not. An open row older than all three windows therefore
    // shows in every tab.
    if (!isCompleted(task) && due < window.first)
        return true;
    return window.contains(due);
}

bool employeeMatches(const TaskListRow &task, QStringView employee)
{
    // Only the row's id is trimmed here, so the caller must pass the filter id already trimmed.
    return employee.isEmpty() || QStringView(task.employeeId).trimmed() == employee;
}

} // namespace

bool employeeTaskMatchesStatusFilter(const TaskListRow &task, int statusFilter)
{
    switch (statusFilter) {
    case 1:
        // A pending row passes neither filter 1 nor filter 2, so it shows only when nothing is
        // filtered by status.
        return task.status == u"in_progress"_s || task.status == u"overdue"_s;
    case 2:
        return isCompleted(task);
    default:
        return true;
    }
}

QList<TaskListRow> filterEmployeeTasks(
    const QList<TaskListRow> &tasks, int statusFilter, const QString &employeeFilterId)
{
    const QString employee = employeeFilterId.trimmed();
    QList<TaskListRow> kept;
    for (const TaskListRow &task : tasks) {
        if (!employeeTaskMatchesStatusFilter(task, statusFilter))
            continue;
        if (!employeeMatches(task, employee))
            continue;
        kept.append(task);
    }
    return kept;
}

bool employeeTaskInPeriod(const TaskListRow &task, EmployeeTaskPeriod period, const CivilDate &anchor)
{
    return dueInWindow(task, OrganizationTimezone::dateOnlyOrg(task.dueDate), periodWindow(period, anchor));
}

QList<TaskListRow> filterEmployeeTasksForPeriod(
    const QList<TaskListRow> &tasks, EmployeeTaskPeriod period, const CivilDate &anchor)
{
    QList<TaskListRow> kept;
    for (const TaskListRow &task : tasks)
        if (employeeTaskInPeriod(task, period, anchor))
            kept.append(task);
    return kept;
}

QList<CivilDate> employeeTaskDueDays(const QList<TaskListRow> &tasks)
{
    QList<CivilDate> days;
    days.reserve(tasks.size());
    for (const TaskListRow &task : tasks)
        days.append(OrganizationTimezone::dateOnlyOrg(task.dueDate));
    return days;
}

std::array<EmployeeTaskTab, 3> employeeTaskTabs(const QList<TaskListRow> &tasks, const QList<CivilDate> &dueDays,
    int statusFilter, const QString &employeeFilterId, const CivilDate &anchor)
{
    const QString employee = employeeFilterId.trimmed();
    // The windows depend on the anchor alone, so they are worked out once and not again for each
    // row.
    std::array<TaskPeriodWindow, kTabPeriods.size()> windows;
    for (std::size_t tab = 0; tab < kTabPeriods.size(); ++tab)
        windows.at(tab) = periodWindow(kTabPeriods.at(tab), anchor);
    std::array<EmployeeTaskTab, 3> tabs;
    // The index serves both lists, so dueDays must have the length and order of tasks; a shorter
    // list would be read past its end.
    for (qsizetype i = 0; i < tasks.size(); ++i) {
        const TaskListRow &task = tasks.at(i);
        if (!employeeTaskMatchesStatusFilter(task, statusFilter) || !employeeMatches(task, employee))
            continue;
        // The tabs are tested independently, so one row can land in several of them.
        for (std::size_t tab = 0; tab < tabs.size(); ++tab) {
            if (!dueInWindow(task, dueDays.at(i), windows.at(tab)))
                continue;
            // Both lists grow together, which keeps a row and its due day at the same index within
            // the tab.
            tabs.at(tab).tasks.append(task);
            tabs.at(tab).dueDays.append(dueDays.at(i));
        }
    }
    return tabs;
}

EmployeeTaskSection employeeTaskSection(const TaskListRow &task, const CivilDate &anchor)
{
    return employeeTaskSection(task, OrganizationTimezone::dateOnlyOrg(task.dueDate), anchor);
}

EmployeeTaskSection employeeTaskSection(const TaskListRow &task, const CivilDate &due, const CivilDate &anchor)
{
    // Only unfinished rows can be overdue. With the anchor on 10 March, an open row due on 9 March
    // stops here, while a completed one matches no day test below and ends in later.
    if (!isCompleted(task) && due < anchor)
        return EmployeeTaskSection::overdue;
    if (due == anchor)
        return EmployeeTaskSection::today;
    // QDate does the step, so it crosses month ends: 31 January is followed by 1 February.
    if (due == CivilDate::fromQDate(anchor.toQDate().addDays(1)))
        return EmployeeTaskSection::tomorrow;
    return EmployeeTaskSection::later;
}

QString employeeTaskSectionKey(EmployeeTaskSection section)
{
    switch (section) {
    case EmployeeTaskSection::overdue:
        return u"overdue"_s;
    case EmployeeTaskSection::today:
        return u"today"_s;
    case EmployeeTaskSection::tomorrow:
        return u"tomorrow"_s;
    case EmployeeTaskSection::later:
        break;
    }
    return u"later"_s;
}

QString taskSectionTitle(const QString &key)
{
    // These keys must stay equal to those of employeeTaskSectionKey(); one that differs would
    // appear on screen as the raw key.
    if (key == u"overdue"_s)
        //: A text of the employee task sections.
        return QCoreApplication::translate("EmployeeTaskSections", "متأخرة");
    if (key == u"today"_s)
        //: A text of the employee task sections.
        return QCoreApplication::translate("EmployeeTaskSections", "اليوم");
    if (key == u"tomorrow"_s)
        //: A text of the employee task sections.
        return QCoreApplication::translate("EmployeeTaskSections", "غداً");
    if (key == u"later"_s)
        //: A text of the employee task sections.
        return QCoreApplication::translate("EmployeeTaskSections", "لاحقاً");
    return key;
}

} // namespace corvantile
