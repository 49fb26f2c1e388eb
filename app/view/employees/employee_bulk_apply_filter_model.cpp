/*
 * Narrows the source rows to those whose prepared search keys contain the current query. setQuery
 * stores the normalised query and invalidates the filter, and filterAcceptsRow then tests that
 * stored text against the source model's keys.
 */
#include "view/employees/employee_bulk_apply_filter_model.h"

#include "view/employees/employee_bulk_apply_list_model.h"

namespace corvantile {

EmployeeBulkApplyFilterModel::EmployeeBulkApplyFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{ }

EmployeeBulkApplyFilterModel::~EmployeeBulkApplyFilterModel() = default;

void EmployeeBulkApplyFilterModel::setQuery(const QString &query)
{
    const QString needle = query.trimmed().toLower();
    // Typing that changes only case or outer spaces, such as "Ali" to " ali ", costs no new
    // filtering.
    if (needle == _needle)
        return;
    _needle = needle;
    invalidateFilter();
}

bool EmployeeBulkApplyFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (_needle.isEmpty())
        return true;
    const auto *model = qobject_cast<const EmployeeBulkApplyListModel *>(sourceModel());
    // Another source model has no keys, so its rows pass.
    if (!model)
        return true;
    const QStringList &keys = model->searchKeys(sourceRow);
    return std::any_of(keys.cbegin(), keys.cend(), [this](const QString &key) { return key.contains(_needle); });
}

} // namespace corvantile

#include "moc_employee_bulk_apply_filter_model.cpp"
