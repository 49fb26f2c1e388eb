#pragma once

#include <QList>
#include <QString>

namespace corvantile {

struct TaskListRow;

// The employee profile's summary of the tasks due in the organisation's current month, by effective status.
struct ProfileTaskMonth
{
    int total = 0;
    int completed = 0;
    int inProgress = 0;
    int overdue = 0;
    int notStarted = 0;
    int percent = 0; // completed of total, rounded halves away from zero
    double fraction = 0; // 0..1

    // "مكتملة ‎1 / 3", or the no-task line.
    [[nodiscard]] QString countLine() const;
    // The first advice line that applies.
    [[nodiscard]] QString advice() const;

    friend bool operator==(const ProfileTaskMonth &, const ProfileTaskMonth &) = default;
};

// Counts the tasks whose due date (organisation zone) falls in the current organisation month.
[[nodiscard]] ProfileTaskMonth profileTaskMonth(const QList<TaskListRow> &tasks);
// How many tasks, of any month, are not completed.
[[nodiscard]] int profileOpenTaskCount(const QList<TaskListRow> &tasks);

} // namespace corvantile
