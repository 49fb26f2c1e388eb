#pragma once

#include "model/leaves/leave_log_entry.h"

#include <QAbstractListModel>
#include <QList>

namespace corvantile {

// The shown lines of the leave log; the display role is the employee's name.
class LeaveLogModel final : public QAbstractListModel
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(LeaveLogModel)

public:
    explicit LeaveLogModel(QObject *parent = nullptr);
    ~LeaveLogModel() override;

    void setEntries(QList<LeaveLogEntry> entries);
    [[nodiscard]] const QList<LeaveLogEntry> &entries() const { return _entries; }
    [[nodiscard]] const LeaveLogEntry &entryAt(int row) const { return _entries.at(row); }

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;

private:
    QList<LeaveLogEntry> _entries;
};

} // namespace corvantile
