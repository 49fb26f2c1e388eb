/*
 * Turns one tab of tasks into a flat list of header rows and card rows, and keeps the attached
 * views in step as the tasks change. setTab() builds the wanted rows with _entriesOf(), compares
 * them by key with the shown ones, and then either resets the model or applies row changes and
 * finishes with _renumber(). A card's taskIndex is a position in _tasks, so _tasks and _entries
 * have to be updated together. data() answers from the prepared entries and works out only due
 * lines and accessible text on request.
 */
#include "view/tasks/employee_tasks_list_model.h"

#include "core/resolved_upload_url.h"
#include "rules/employee_task_sections.h"
#include "rules/task_status_rules.h"
#include "utils/employee_task_due_line.h"
#include "utils/row_text.h"
#include "widget/task_completion_submission_block.h"

#include "platform/keyed_rows.h"

#include <array>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Beyond a few runs (a status chip over interleaved statuses) one reset costs the list less than a pass per run.
constexpr int kMostRuns = 8;

} // namespace

EmployeeTasksListModel::EmployeeTasksListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

EmployeeTasksListModel::~EmployeeTasksListModel() = default;

int EmployeeTasksListModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is itself a row, and rows of a flat list have no children.
    return parent.isValid() ? 0 : int(_entries.size());
}

int EmployeeTasksListModel::headerCount() const
{
    int headers = 0;
    for (const Entry &entry : _entries)
        headers += entry.header ? 1 : 0;
    return headers;
}

QVariant EmployeeTasksListModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, foreign and out-of-range indexes, so at() below stays within _entries.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Entry &entry = _entries.at(index.row());
    switch (role) {
    case IsHeaderRole:
        return entry.header;
    case SectionKeyRole:
        return entry.sectionKey;
    case CountRole:
        return entry.count;
    case TaskIndexRole:
        // Headers answer -1, so a caller has to rule them out before indexing tasks().
        return entry.taskIndex;
    case DueLineRole:
        // Worked out for the rows that are drawn only.
        return entry.header ? QString() : employeeTaskDueLine(entry.due);
    case ProofNoteRole:
        return entry.proofNote;
    case ProofImageRole:
        return entry.proofImage;
    case Qt::DisplayRole:
    case TitleRole:
        return entry.header ? entry.sectionKey : entry.title;
    case StatusRole:
        return entry.header ? QVariant() : QVariant(entry.status);
    case Qt::AccessibleTextRole:
        return entry.header
            ? taskSectionTitle(entry.sectionKey)
            : rowText({entry.title, taskStatusLabel(entry.status), employeeTaskDueLine(entry.due), entry.proofNote});
    default:
        return {};
    }
}

void EmployeeTasksListModel::setTasks(const QList<TaskListRow> &tasks, const CivilDate &anchor)
{
    // The due days run parallel to the tasks: _entriesOf() reads both lists at the same position.
    setTab({tasks, employeeTaskDueDays(tasks)}, anchor);
}

void EmployeeTasksListModel::setTab(const EmployeeTaskTab &tab, const CivilDate &anchor)
{
    const QList<Entry> next = _entriesOf(tab, anchor);
    // The prefix keeps a section key from matching a task id. A header whose count alone changes
    // keeps its key, so it still counts as the same row.
    const auto keyOf = [](const Entry &entry) { return entry.header ? u"#"_s + entry.sectionKey : entry.taskId; };
    const std::optional<int> runs = platform::keyedRowRuns(_entries, next, keyOf);
    // No run count at all also means a reset; 8 runs are still applied row by row, 9 are not.
    if (!runs || *runs > kMostRuns) {
        beginResetModel();
        // Both lists change inside the reset, so a view that reads again afterwards finds indexes
        // that fit the new tasks.
        _tasks = tab.tasks;
        _entries = next;
        endResetModel();
        return;
    }
    platform::KeyedRowSink sink;
    sink.beginRemove = [this](int first, int last) { beginRemoveRows({}, first, last); };
    sink.endRemove = [this] { endRemoveRows(); };
    sink.beginInsert = [this](int first, int last) { beginInsertRows({}, first, last); };
    sink.endInsert = [this] { endInsertRows(); };
    sink.changed = [this](int row) { Q_EMIT dataChanged(index(row), index(row)); };
    platform::followKeyedRows(_entries, next, keyOf, sink);
    _tasks = tab.tasks;
    // Entry's comparison ignores taskIndex, so a card that is otherwise equal may still hold its
    // old position.
    _renumber(next);
}

// The rows now match next but for the places of their tasks in tasks(): one change over the rows that moved.
void EmployeeTasksListModel::_renumber(const QList<Entry> &next)
{
    int first = -1;
    int last = -1;
    for (int row = 0; row < _entries.size(); ++row) {
        // Needs both lists equally long and in the same order. If a task is put in front, cards
        // holding 0 and 1 take 1 and 2; headers hold -1 on both sides and are skipped.
        if (_entries.at(row).taskIndex == next.at(row).taskIndex)
            continue;
        _entries[row].taskIndex = next.at(row).taskIndex;
        first = first < 0 ? row : first;
        last = row;
    }
    if (first >= 0)
        Q_EMIT dataChanged(index(first), index(last), {TaskIndexRole});
}

QList<EmployeeTasksListModel::Entry> EmployeeTasksListModel::_entriesOf(
    const EmployeeTaskTab &tab, const CivilDate &anchor)
{
    // Holds task positions by section value; at() throws if a value falls outside the array.
    std::array<QList<int>, kEmployeeTaskSections.size()> bySection;
    for (int i = 0; i < tab.tasks.size(); ++i)
        bySection.at(std::size_t(employeeTaskSection(tab.tasks.at(i), tab.dueDays.at(i), anchor))).append(i);
    QList<Entry> entries;
    entries.reserve(tab.tasks.size() + qsizetype(bySection.size()));
    // The order of kEmployeeTaskSections decides the order of the headers, whatever order the
    // tasks came in.
    for (const EmployeeTaskSection section : kEmployeeTaskSections) {
        const QList<int> &members = bySection.at(std::size_t(section));
        if (members.isEmpty())
            continue;
        Entry header;
        header.header = true;
        header.sectionKey = employeeTaskSectionKey(section);
        header.count = int(members.size());
        entries.append(std::move(header));
        for (const int i : members)
            entries.append(_cardOf(tab.tasks.at(i), i));
    }
    return entries;
}

EmployeeTasksListModel::Entry EmployeeTasksListModel::_cardOf(const TaskListRow &task, int taskIndex)
{
    Entry card;
    card.taskIndex = taskIndex;
    card.taskId = task.id;
    card.title = task.title;
    card.status = task.status;
    card.due = task.dueDate;
    if (TaskCompletionSubmissionBlock::shouldShow(task)) {
        card.proofImage = resolvedUploadUrl(task.completionImageUrl).value_or(QString());
        // A note of nothing but spaces trims to empty and gets the photo line below.
        card.proofNote = task.completionNote.value_or(QString()).trimmed();
        if (card.proofNote.isEmpty())
            card.proofNote = tr("تم إرفاق صورة مع الإكمال");
    }
    return card;
}

} // namespace corvantile

#include "moc_employee_tasks_list_model.cpp"
