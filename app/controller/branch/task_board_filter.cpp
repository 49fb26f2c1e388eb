/*
 * Answers which tasks the board lists, through two layers of kept results. _readKeys turns the
 * tasks into number keys, and _pass runs those keys through the assignee, window and status
 * choices, in that order. Two flags tell which layer is stale: new tasks clear both, a new choice
 * clears the second. The caller has to report either change, since shown itself checks just the
 * task count and the clock.
 */
#include "controller/branch/task_board_filter.h"

#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;

void TaskBoardFilter::tasksChanged()
{
    _keysRead = false;
    _passed = false;
}

void TaskBoardFilter::choiceChanged()
{
    _passed = false;
}

const QList<BranchTaskItem> &TaskBoardFilter::shown(
    const QList<BranchTaskItem> &tasks, const Choice &choice, qint64 nowMsSinceEpoch)
{
    // A differing count forces a new reading even without tasksChanged(), because _pass uses a
    // key's index to fetch its task.
    if (!_keysRead || _keys.size() != std::size_t(tasks.size())) {
        _readKeys(tasks);
        _passed = false;
    }
    if (!_passed || nowMsSinceEpoch >= _validUntilMs)
        _pass(tasks, choice, nowMsSinceEpoch);
    return _shown;
}

void TaskBoardFilter::_readKeys(const QList<BranchTaskItem> &tasks)
{
    _keys.clear();
    _keys.reserve(std::size_t(tasks.size()));
    _employeeNumbers.clear();
    for (const BranchTaskItem &item : tasks) {
        Key key;
        key.day = item.dueDay;
        // An unknown due instant sorts before every other, as QDateTime orders them.
        key.dueMs = item.dueAt.isValid() ? item.dueAt.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min();
        if (item.status == u"overdue"_s)
            key.status = Status::overdue;
        else if (item.status == u"in_progress"_s)
            key.status = Status::inProgress;
        else if (item.status == u"completed"_s)
            key.status = Status::completed;
        const QString employee = item.employeeId.trimmed();
        auto numbered = _employeeNumbers.constFind(employee);
        // Numbers run from 0 in order of first appearance, so the ids a, b, a become 0, 1, 0.
        if (numbered == _employeeNumbers.cend())
            numbered = _employeeNumbers.insert(employee, int(_employeeNumbers.size()));
        key.employee = *numbered;
        _keys.push_back(key);
    }
    _keysRead = true;
}

// A task still ahead of the clock under the overdue filter lowers changesAt to its due instant.
bool TaskBoardFilter::_statusMatches(const Key &key, int status, qint64 now, qint64 &changesAt) const
{
    switch (status) {
    case 1:
        if (key.status == Status::overdue)
            return true;
        if (key.status == Status::completed)
            return false;
        if (key.dueMs < now)
            return true;
        // With a task due at 1000 and now at 900, the answer is kept until 1000. The pass at 1000
        // still leaves the task out, and the one at 1001 lets it in.
        changesAt = std::min(changesAt, key.dueMs);
        return false;
    case 2:
        return key.status == Status::inProgress;
    case 3:
        return key.status == Status::completed;
    default:
        return true;
    }
}

void TaskBoardFilter::_pass(const QList<BranchTaskItem> &tasks, const Choice &choice, qint64 now)
{
    const auto numbered = _employeeNumbers.constFind(choice.employeeId);
    const bool everyone = choice.employeeId.isEmpty();
    // An id no loaded task has keeps none.
    const int employee = numbered == _employeeNumbers.cend() ? -1 : *numbered;
    _shown.clear();
    _validUntilMs = kForever;
    for (std::size_t at = 0; at < _keys.size(); ++at) {
        const Key &key = _keys[at];
        if (!everyone && key.employee != employee)
            continue;
        if (choice.window && !choice.window->contains(key.day))
            continue;
        // Asked last, so that a task dropped for its assignee or day does not shorten
        // _validUntilMs.
        if (!_statusMatches(key, choice.status, now, _validUntilMs))
            continue;
        _shown.append(tasks.at(qsizetype(at)));
    }
    _passed = true;
}

} // namespace corvantile
