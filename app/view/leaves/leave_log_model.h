#pragma once

#include "model/leaves/leave_log_entry.h"

#include <QAbstractListModel>
#include <QList>

namespace corvantile {

// The shown lines of the leave log; the display role is the employee's name. With a header row, row 0 holds the
// page's header (a widget the view places there) and the entries follow it, so the header scrolls with them.
class LeaveLogModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveLogModel)

public:
    explicit LeaveLogModel(QObject *parent = nullptr);
    ~LeaveLogModel() override;

    void setEntries(QList<LeaveLogEntry> entries, bool withHeaderRow = false);
    // Shows new entries by removing, inserting and changing rows where their ids allow, otherwise by removing every
    // entry's row and inserting the new ones; the header row stays.
    void followEntries(const QList<LeaveLogEntry> &entries);
    [[nodiscard]] const QList<LeaveLogEntry> &entries() const { return _entries; }
    [[nodiscard]] bool isHeaderRow(int row) const { return _headerRow && row == 0; }
    // The entry shown in a row that is not the header row.
    [[nodiscard]] const LeaveLogEntry &entryAt(int row) const { return _entries.at(row - (_headerRow ? 1 : 0)); }
    // The height the header row takes (its size hint role).
    void setHeaderHeight(int height);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    void _replaceEntries(const QList<LeaveLogEntry> &entries);

    QList<LeaveLogEntry> _entries;
    bool _headerRow = false;
    int _headerHeight = 0;
};

} // namespace corvantile
