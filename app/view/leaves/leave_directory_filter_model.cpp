/*
 * Narrows the leave directory to the rows that match a lower-cased search needle, reading the
 * source model's prepared lower-case texts, so letter case is folded once per load and not for
 * every row on every keystroke.
 */
#include "view/leaves/leave_directory_filter_model.h"

#include "rules/leave_directory.h"
#include "view/leaves/leave_directory_model.h"

namespace corvantile {

LeaveDirectoryFilterModel::LeaveDirectoryFilterModel(LeaveDirectoryModel *source, QObject *parent)
    : QSortFilterProxyModel(parent)
    , _source(source)
{
    setSourceModel(source);
}

LeaveDirectoryFilterModel::~LeaveDirectoryFilterModel() = default;

void LeaveDirectoryFilterModel::setQuery(const QString &query)
{
    // "  Sara " becomes "sara", so typing a trailing space leaves the needle equal and skips a
    // needless refiltering.
    const QString needle = query.trimmed().toLower();
    if (needle == _needle)
        return;
    _needle = needle;
    invalidateFilter();
}

int LeaveDirectoryFilterModel::matchCount() const
{
    // The "all" row passes every filter, so it is taken off: with it and three matching people
    // rowCount() is 4 and the result 3.
    return rowCount() - (_source->hasAllRow() ? 1 : 0);
}

bool LeaveDirectoryFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    return _source->isAllRow(sourceRow)
        || leaveDirectoryMatchesLowered(_source->lowerName(sourceRow), _source->lowerRoleLabel(sourceRow), _needle);
}

} // namespace corvantile

#include "moc_leave_directory_filter_model.cpp"
