#include "rules/employee_task_sections.h"

#include "core/organization_timezone.h"
#include "rules/task_board_period.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

bool isCompleted(const TaskListRow &task)
{
    return task.status == u"completed"_s;
}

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

} // namespace

bool employeeTaskMatchesStatusFilter(const TaskListRow &task, int statusFilter)
{
    switch (statusFilter) {
    case 1:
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
        if (!employee.isEmpty() && task.employeeId.trimmed() != employee)
            continue;
        kept.append(task);
    }
    return kept;
}

bool employeeTaskInPeriod(const TaskListRow &task, EmployeeTaskPeriod period, const CivilDate &anchor)
{
    const TaskPeriodWindow window
        = taskPeriodWindow(periodIndex(period), anchor).value_or(TaskPeriodWindow {anchor, anchor});
    const CivilDate due = OrganizationTimezone::dateOnlyOrg(task.dueDate);
    if (!isCompleted(task) && due < window.first)
        return true;
    return window.contains(due);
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

EmployeeTaskSection employeeTaskSection(const TaskListRow &task, const CivilDate &anchor)
{
    const CivilDate due = OrganizationTimezone::dateOnlyOrg(task.dueDate);
    if (!isCompleted(task) && due < anchor)
        return EmployeeTaskSection::overdue;
    if (due == anchor)
        return EmployeeTaskSection::today;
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
    if (key == u"overdue"_s)
        return QCoreApplication::translate("EmployeeTaskSections", "متأخرة");
    if (key == u"today"_s)
        return QCoreApplication::translate("EmployeeTaskSections", "اليوم");
    if (key == u"tomorrow"_s)
        return QCoreApplication::translate("EmployeeTaskSections", "غداً");
    if (key == u"later"_s)
        return QCoreApplication::translate("EmployeeTaskSections", "لاحقاً");
    return key;
}

} // namespace corvantile
