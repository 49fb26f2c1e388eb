#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// Status group of a line in today's task summary; an overdue task is shown as paused.
enum class DailyTaskStatus { pending, inProgress, paused, completed };

// One task in today's task summary.
struct DailyTaskItem
{
    QString taskId;
    QString employeeId;
    QString title;
    DailyTaskStatus status = DailyTaskStatus::pending;
    QString assigneeName = u"—"_s;
    std::optional<QString> assigneeImageUrl;
    QString dueLabel;
    // Name of the status icon among the asset icons.
    QString icon;
    // Effective status text: "pending", "in_progress", "overdue" or "completed".
    QString apiStatus;
    QDateTime dueDate;

    friend bool operator==(const DailyTaskItem &, const DailyTaskItem &) = default;
};

} // namespace corvantile
