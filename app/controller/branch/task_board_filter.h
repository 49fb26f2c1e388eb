#pragma once

#include "core/civil_date.h"
#include "model/branch/branch_task_item.h"
#include "rules/task_board_period.h"

#include <QHash>
#include <QList>
#include <QString>

#include <limits>
#include <optional>
#include <vector>

namespace corvantile {

// The task board's shown tasks, worked out once per change of the loaded tasks or of the filters and kept until
// the next. Each task's day, due instant, status and assignee are read once when the tasks change, so that a pass
// compares numbers only. The overdue filter also follows the clock: its answer is kept until the first due instant
// it left out for being still ahead.
class TaskBoardFilter
{
public:
    struct Choice
    {
        std::optional<TaskPeriodWindow> window;
        // 0 all, 1 overdue, 2 in progress, 3 completed.
        int status = 0;
        // Trimmed; blank for every assignee.
        QString employeeId;
    };

    // The loaded tasks changed: their keys are read again at the next shown().
    void tasksChanged();
    // The filters changed: the next shown() passes over the tasks again.
    void choiceChanged();
    [[nodiscard]] const QList<BranchTaskItem> &shown(
        const QList<BranchTaskItem> &tasks, const Choice &choice, qint64 nowMsSinceEpoch);

private:
    enum class Status : quint8 { other, overdue, inProgress, completed };
    struct Key
    {
        CivilDate day;
        qint64 dueMs = 0;
        Status status = Status::other;
        int employee = -1;
    };
    static constexpr qint64 kForever = std::numeric_limits<qint64>::max();

    void _readKeys(const QList<BranchTaskItem> &tasks);
    [[nodiscard]] bool _statusMatches(const Key &key, int status, qint64 now, qint64 &changesAt) const;
    void _pass(const QList<BranchTaskItem> &tasks, const Choice &choice, qint64 now);

    std::vector<Key> _keys;
    // Each trimmed assignee id as a number, so that the employee filter compares numbers.
    QHash<QString, int> _employeeNumbers;
    bool _keysRead = false;
    bool _passed = false;
    // When the kept answer may change with the clock alone.
    qint64 _validUntilMs = kForever;
    QList<BranchTaskItem> _shown;
};

} // namespace corvantile
