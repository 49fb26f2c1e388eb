#include "view/leaves/leave_log_model.h"

namespace corvantile {

LeaveLogModel::LeaveLogModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

LeaveLogModel::~LeaveLogModel() = default;

void LeaveLogModel::setEntries(QList<LeaveLogEntry> entries)
{
    beginResetModel();
    _entries = std::move(entries);
    endResetModel();
}

int LeaveLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_entries.size());
}

QVariant LeaveLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _entries.size() || role != Qt::DisplayRole)
        return {};
    return _entries.at(index.row()).employeeName;
}

} // namespace corvantile
