#pragma once

#include "core/civil_date.h"
#include "model/tasks/task_list_row.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace corvantile {

// The periods of one employee's task log around an anchor date, by index.
enum class TaskLogPeriod { today = 0, lastThreeDays = 1, week = 2, month = 3 };

// "اليوم", "اخر 3 ايام", "هذا الاسبوع", "هذا الشهر".
[[nodiscard]] QString taskLogPeriodLabel(TaskLogPeriod period);

// Whether an organisation date lies in the period: the anchor itself; the anchor and the two days before; the
// Sunday-to-Saturday week that holds the anchor; the anchor's month.
[[nodiscard]] bool dateInTaskLogPeriod(const CivilDate &date, TaskLogPeriod period, const CivilDate &anchor);
// The same for a due instant, by its organisation date.
[[nodiscard]] bool taskDueInPeriod(const QDateTime &due, TaskLogPeriod period, const CivilDate &anchor);

// The figures of a period, counted by effective status.
struct TaskPeriodSummary
{
    int completed = 0;
    int inProgress = 0;
    int overdue = 0;
    int notStarted = 0;
    int total = 0;

    // completed × 100 / total, halves away from zero; 0 without tasks.
    [[nodiscard]] int percent() const;
    // completed / total within 0..1; 0 without tasks.
    [[nodiscard]] double fraction() const;
    // "مكتملة ‎2 / 3", or "لا مهام في الفترة المحددة".
    [[nodiscard]] QString completionLine() const;
    [[nodiscard]] QString advice() const;

    friend bool operator==(const TaskPeriodSummary &, const TaskPeriodSummary &) = default;
};

[[nodiscard]] TaskPeriodSummary summarizeTaskPeriod(const QList<TaskListRow> &tasks);

// The number of tasks not completed (overdue included) per trimmed employee id; tasks without one count for nobody.
[[nodiscard]] QHash<QString, int> openTaskCountsByEmployee(const QList<TaskListRow> &tasks);

} // namespace corvantile
