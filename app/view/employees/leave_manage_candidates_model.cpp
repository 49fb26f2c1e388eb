/*
 * Serves a searchable, checkable list of employees to a view. The full list is kept with
 * lower-cased search texts, and _shown holds the positions in it that match the query, so
 * filtering copies no rows. Checks are stored by id, apart from both lists, and so survive a new
 * query or new rows.
 */
#include "view/employees/leave_manage_candidates_model.h"

namespace corvantile {

LeaveManageCandidatesModel::LeaveManageCandidatesModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

LeaveManageCandidatesModel::~LeaveManageCandidatesModel() = default;

// The search texts are lower-cased once here rather than on each query. The positions in _shown
// belong to the old list, so _filter must follow any change of _all.
void LeaveManageCandidatesModel::setRows(const QList<EmployeeListRow> &rows)
{
    _all.clear();
    _all.reserve(rows.size());
    for (const EmployeeListRow &row : rows)
        _all.push_back({row, row.fullName.toLower(), row.employeeNumber.toLower(), row.jobTitle.toLower()});
    _filter();
}

// Compares the cleaned-up text: going from "ali" to " Ali " changes nothing and spares the view a
// reset.
void LeaveManageCandidatesModel::setQuery(const QString &query)
{
    const QString next = query.trimmed().toLower();
    if (next == _query)
        return;
    _query = next;
    _filter();
}

// Replaces the whole set and refreshes only the check state, without a reset. With no rows shown
// the last index would be -1, so no signal is sent.
void LeaveManageCandidatesModel::setChecked(const QStringList &ids)
{
    _checked = QSet<QString>(ids.begin(), ids.end());
    if (!_shown.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(_shown.size()) - 1), {Qt::CheckStateRole});
}

// A row stays if any one of the three texts contains the query; an empty query keeps them all.
void LeaveManageCandidatesModel::_filter()
{
    beginResetModel();
    _shown.clear();
    for (int i = 0; i < _all.size(); ++i) {
        const Candidate &each = _all.at(i);
        if (_query.isEmpty() || each.name.contains(_query) || each.number.contains(_query) || each.job.contains(_query))
            _shown.push_back(i);
    }
    endResetModel();
}

int LeaveManageCandidatesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_shown.size());
}

// The view's row is a position in _shown, which in turn leads to the entry in _all. A blank job
// title is replaced by the employee number as the subtitle.
QVariant LeaveManageCandidatesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _shown.size())
        return {};
    const EmployeeListRow &row = _all.at(_shown.at(index.row())).row;
    switch (role) {
    case Qt::DisplayRole:
        return row.fullName;
    case subtitleRole:
        return row.jobTitle.trimmed().isEmpty() ? row.employeeNumber : row.jobTitle;
    case idRole:
        return row.id;
    case Qt::CheckStateRole:
        return _checked.contains(row.id) ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

// Takes a row as the view shows it, and gives an empty string when it is out of range.
QString LeaveManageCandidatesModel::idAt(int row) const
{
    return row >= 0 && row < _shown.size() ? _all.at(_shown.at(row)).row.id : QString();
}

} // namespace corvantile

#include "moc_leave_manage_candidates_model.cpp"
