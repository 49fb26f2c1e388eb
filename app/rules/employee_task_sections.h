#pragma once

#include "core/civil_date.h"
#include "model/tasks/task_list_row.h"

#include <QList>
#include <QString>

#include <array>

namespace corvantile {

// The tabs of the employee's task list around an anchor day.
enum class EmployeeTaskPeriod { today, week, month };

// The list sections in display order.
enum class EmployeeTaskSection { overdue, today, tomorrow, later };
inline constexpr std::array kEmployeeTaskSections {EmployeeTaskSection::overdue, EmployeeTaskSection::today,
    EmployeeTaskSection::tomorrow, EmployeeTaskSection::later};

// Status filter 1 keeps the stored "in_progress" and "overdue", 2 "completed"; 0 and any other number keep all.
[[nodiscard]] bool employeeTaskMatchesStatusFilter(const TaskListRow &task, int statusFilter);
// The rows that pass the status filter and, when the trimmed employee id is not blank, belong to that employee;
// order kept.
[[nodiscard]] QList<TaskListRow> filterEmployeeTasks(
    const QList<TaskListRow> &tasks, int statusFilter, const QString &employeeFilterId);
// Whether a row shows in the tab: due inside the period, or unfinished and due before it.
[[nodiscard]] bool employeeTaskInPeriod(const TaskListRow &task, EmployeeTaskPeriod period, const CivilDate &anchor);
[[nodiscard]] QList<TaskListRow> filterEmployeeTasksForPeriod(
    const QList<TaskListRow> &tasks, EmployeeTaskPeriod period, const CivilDate &anchor);
// One tab's rows in list order, each with its due day on the organisation's calendar.
struct EmployeeTaskTab
{
    QList<TaskListRow> tasks;
    QList<CivilDate> dueDays;
};

// Each row's due day on the organisation's calendar, in list order.
[[nodiscard]] QList<CivilDate> employeeTaskDueDays(const QList<TaskListRow> &tasks);
// The today, week and month tabs of the rows that pass filterEmployeeTasks(), in one pass; dueDays is
// employeeTaskDueDays() of tasks.
[[nodiscard]] std::array<EmployeeTaskTab, 3> employeeTaskTabs(const QList<TaskListRow> &tasks,
    const QList<CivilDate> &dueDays, int statusFilter, const QString &employeeFilterId, const CivilDate &anchor);
// Relative to the anchor: unfinished and due before it overdue; due on it today; the day after tomorrow; else later.
[[nodiscard]] EmployeeTaskSection employeeTaskSection(const TaskListRow &task, const CivilDate &anchor);
// The same with the task's due day already known.
[[nodiscard]] EmployeeTaskSection employeeTaskSection(
    const TaskListRow &task, const CivilDate &due, const CivilDate &anchor);
[[nodiscard]] QString employeeTaskSectionKey(EmployeeTaskSection section);
// The title of a section key ("overdue", "today", "tomorrow", "later"); any other key is its own title.
[[nodiscard]] QString taskSectionTitle(const QString &key);

} // namespace corvantile
