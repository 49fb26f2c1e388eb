#pragma once

#include "core/civil_date.h"
#include "model/tasks/task_list_row.h"

#include <QAbstractListModel>
#include <QDateTime>
#include <QList>

namespace corvantile {

struct EmployeeTaskTab;

// One tab of the employee's task list: a header row per present section (overdue, today, tomorrow, later) followed
// by its tasks in list order; empty sections are left out. New tasks change the rows that differ (removed,
// inserted, changed), or reset the list when too many runs of rows would move.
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

    void setTab(const EmployeeTaskTab &tab, const CivilDate &anchor);
    // The same, each task's due day worked out here.
    void setTasks(const QList<TaskListRow> &tasks, const CivilDate &anchor);
    [[nodiscard]] const QList<TaskListRow> &tasks() const { return _tasks; }
    [[nodiscard]] int headerCount() const;

private:
    struct Entry
    {
        bool header = false;
        QString sectionKey;
        int count = 0;
        // Where the card's task sits in tasks(): renumbered by every change, so left out of the comparison.
        int taskIndex = -1;
        QString taskId;
        QString title;
        QString status;
        QDateTime due;
        QString proofNote;
        QString proofImage;

        // The same row showing the same thing.
        friend bool operator==(const Entry &a, const Entry &b)
        {
            return a.header == b.header && a.sectionKey == b.sectionKey && a.count == b.count && a.taskId == b.taskId
                && a.title == b.title && a.status == b.status && a.due == b.due && a.proofNote == b.proofNote
                && a.proofImage == b.proofImage;
        }
    };
    [[nodiscard]] static QList<Entry> _entriesOf(const EmployeeTaskTab &tab, const CivilDate &anchor);
    [[nodiscard]] static Entry _cardOf(const TaskListRow &task, int taskIndex);
    void _renumber(const QList<Entry> &next);

    QList<TaskListRow> _tasks;
    QList<Entry> _entries;
};

} // namespace corvantile
