#include "view/leaves/leave_log_model.h"

#include <QSize>

namespace corvantile {

LeaveLogModel::LeaveLogModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

LeaveLogModel::~LeaveLogModel() = default;

void LeaveLogModel::setEntries(QList<LeaveLogEntry> entries, bool withHeaderRow)
{
    beginResetModel();
    _entries = std::move(entries);
    _headerRow = withHeaderRow;
    endResetModel();
}

void LeaveLogModel::setHeaderHeight(int height)
{
    if (height == _headerHeight)
        return;
    _headerHeight = height;
    if (_headerRow)
        Q_EMIT dataChanged(index(0), index(0), {Qt::SizeHintRole});
}

int LeaveLogModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_entries.size()) + (_headerRow ? 1 : 0);
}

QVariant LeaveLogModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (isHeaderRow(index.row()))
        return role == Qt::SizeHintRole ? QVariant(QSize(0, _headerHeight)) : QVariant();
    return role == Qt::DisplayRole ? QVariant(entryAt(index.row()).employeeName) : QVariant();
}

Qt::ItemFlags LeaveLogModel::flags(const QModelIndex &index) const
{
    if (index.isValid() && isHeaderRow(index.row()))
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}

} // namespace corvantile
