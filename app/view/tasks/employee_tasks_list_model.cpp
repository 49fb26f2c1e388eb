#include "view/tasks/employee_tasks_list_model.h"

#include "core/resolved_upload_url.h"
#include "rules/employee_task_sections.h"
#include "utils/employee_task_due_line.h"
#include "widget/task_completion_submission_block.h"

#include <array>

namespace corvantile {

using namespace Qt::StringLiterals;

EmployeeTasksListModel::EmployeeTasksListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

EmployeeTasksListModel::~EmployeeTasksListModel() = default;

int EmployeeTasksListModel::rowCount(const QModelIndex &parent) const
{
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
        return entry.taskIndex;
    case DueLineRole:
        // Worked out for the rows that are drawn only.
        return entry.header ? QString() : employeeTaskDueLine(_tasks.at(entry.taskIndex));
    case ProofNoteRole:
        return entry.proofNote;
    case ProofImageRole:
        return entry.proofImage;
    case Qt::DisplayRole:
    case TitleRole:
        return entry.header ? entry.sectionKey : _tasks.at(entry.taskIndex).title;
    case StatusRole:
        return entry.header ? QVariant() : QVariant(_tasks.at(entry.taskIndex).status);
    default:
        return {};
    }
}

void EmployeeTasksListModel::setTasks(QList<TaskListRow> tasks, const CivilDate &anchor, bool centralKurdish)
{
    beginResetModel();
    _centralKurdish = centralKurdish;
    _tasks = std::move(tasks);
    _entries.clear();
    std::array<QList<int>, kEmployeeTaskSections.size()> bySection;
    for (int i = 0; i < _tasks.size(); ++i)
        bySection.at(std::size_t(employeeTaskSection(_tasks.at(i), anchor))).append(i);
    for (const EmployeeTaskSection section : kEmployeeTaskSections) {
        const QList<int> &members = bySection.at(std::size_t(section));
        if (members.isEmpty())
            continue;
        _entries.append({true, employeeTaskSectionKey(section), int(members.size()), -1, {}, {}});
        for (const int i : members) {
            const TaskListRow &task = _tasks.at(i);
            Entry card {false, {}, 0, i, {}, {}};
            if (TaskCompletionSubmissionBlock::shouldShow(task)) {
                card.proofImage = resolvedUploadUrl(task.completionImageUrl).value_or(QString());
                card.proofNote = task.completionNote.value_or(QString()).trimmed();
                if (card.proofNote.isEmpty())
                    card.proofNote
                        = centralKurdish ? u"وێنە هاوپێچ کرا لەگەڵ تەواوکردن"_s : u"تم إرفاق صورة مع الإكمال"_s;
            }
            _entries.append(std::move(card));
        }
    }
    endResetModel();
}

} // namespace corvantile
