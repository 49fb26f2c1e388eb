#pragma once

#include "core/civil_date.h"
#include "model/tasks/task_list_row.h"

#include <QAbstractListModel>
#include <QList>

namespace corvantile {

// One tab of the employee's task list: a header row per present section (overdue, today, tomorrow, later) followed
// by its tasks in list order; empty sections are left out.
class EmployeeTasksListModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTasksListModel)

public:
    enum Role {
        IsHeaderRole = Qt::UserRole + 1,
        SectionKeyRole, // headers
        CountRole, // headers
        TitleRole,
        StatusRole, // the raw status
        DueLineRole,
        TaskIndexRole, // index into tasks()
        ProofNoteRole, // cards of completed tasks with proof: the trimmed note, or the photo-only line
        ProofImageRole, // the resolved proof photo URL, "" without one
    };

    explicit EmployeeTasksListModel(QObject *parent = nullptr);
    ~EmployeeTasksListModel() override;

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    void setTasks(QList<TaskListRow> tasks, const CivilDate &anchor);
    [[nodiscard]] const QList<TaskListRow> &tasks() const { return _tasks; }
    [[nodiscard]] int headerCount() const;

private:
    struct Entry
    {
        bool header = false;
        QString sectionKey;
        int count = 0;
        int taskIndex = -1;
        QString proofNote;
        QString proofImage;
    };
    QList<TaskListRow> _tasks;
    QList<Entry> _entries;
};

} // namespace corvantile
