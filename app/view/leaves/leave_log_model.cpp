/*
 * Keeps the shown log entries as list rows, with an optional header row in front of them. Every
 * translation between entry and row goes through an offset of 1 when that header row exists and 0
 * otherwise. setEntries() resets the model and decides about the header row; later changes go
 * through followEntries(), which touches entry rows alone, so a widget placed in row 0 survives
 * them.
 */
#include "view/leaves/leave_log_model.h"

#include "utils/row_text.h"
#include "view/leaves/leave_log_entry_delegate.h"

#include "platform/keyed_rows.h"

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

void LeaveLogModel::followEntries(const QList<LeaveLogEntry> &entries)
{
    const auto idOf = [](const LeaveLogEntry &entry) { return entry.id; };
    // Beyond a few runs (a status chip over a long log) one removal and one insertion of every entry cost the list
    // less than a pass per run.
    constexpr int kMostRuns = 8;
    // Into or out of an empty log: one run, without keying the rows.
    if (_entries.isEmpty() || entries.isEmpty()) {
        _replaceEntries(entries);
        return;
    }
    // No value, or more runs than the limit, leads to the full replacement.
    const std::optional<int> runs = platform::keyedRowRuns(_entries, entries, idOf);
    if (!runs || *runs > kMostRuns) {
        _replaceEntries(entries);
        return;
    }
    const int offset = _headerRow ? 1 : 0;
    platform::KeyedRowSink sink;
    // The sink speaks in entry positions, the view in rows: with a header row, removing entries 2
    // to 4 is announced as rows 3 to 5.
    sink.beginRemove = [this, offset](int first, int last) { beginRemoveRows({}, first + offset, last + offset); };
    sink.endRemove = [this] { endRemoveRows(); };
    sink.beginInsert = [this, offset](int first, int last) { beginInsertRows({}, first + offset, last + offset); };
    sink.endInsert = [this] { endInsertRows(); };
    sink.changed = [this, offset](int row) { Q_EMIT dataChanged(index(row + offset), index(row + offset)); };
    platform::followKeyedRows(_entries, entries, idOf, sink);
}

// Rather than a reset, which makes a view drop the header widget it placed in the header row.
void LeaveLogModel::_replaceEntries(const QList<LeaveLogEntry> &entries)
{
    const int offset = _headerRow ? 1 : 0;
    // Each step is skipped when it has no rows, since an empty range would give a last row before
    // the first.
    if (!_entries.isEmpty()) {
        beginRemoveRows({}, offset, offset + static_cast<int>(_entries.size()) - 1);
        _entries.clear();
        endRemoveRows();
    }
    if (!entries.isEmpty()) {
        beginInsertRows({}, offset, offset + static_cast<int>(entries.size()) - 1);
        _entries = entries;
        endInsertRows();
    }
}

// An unchanged height sends no signal, which stops the list from laying itself out again for
// nothing. Without a header row the value is only stored.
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
    // The upper bound matters because entryAt() does not check its row.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // Has to come before any entryAt() call: row 0 would become entry -1. The width of 0 is a
    // filler, as the delegate takes only the height.
    if (isHeaderRow(index.row()))
        return role == Qt::SizeHintRole ? QVariant(QSize(0, _headerHeight)) : QVariant();
    if (role == Qt::AccessibleTextRole)
        return rowText(LeaveLogEntryDelegate::cardLines(entryAt(index.row())));
    return role == Qt::DisplayRole ? QVariant(entryAt(index.row()).employeeName) : QVariant();
}

Qt::ItemFlags LeaveLogModel::flags(const QModelIndex &index) const
{
    // Enabled but not selectable, so the widget in the row stays usable.
    if (index.isValid() && isHeaderRow(index.row()))
        return Qt::ItemIsEnabled;
    return QAbstractListModel::flags(index);
}

} // namespace corvantile

#include "moc_leave_log_model.cpp"
