/*
 * Appends one extra row to the rows a subclass reports for as long as a next page loads, and
 * announces its coming and going to attached views.
 */
#include "widget/paged_list_model.h"

namespace corvantile {

PagedListModel::PagedListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

PagedListModel::~PagedListModel() = default;

int PagedListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : loadedRowCount() + (_loadingMore ? 1 : 0);
}

void PagedListModel::setLoadingMore(bool on)
{
    if (on == _loadingMore)
        return;
    // With 20 loaded rows the extra row is row 20, both when it comes and when it goes.
    const int row = loadedRowCount();
    if (on) {
        beginInsertRows({}, row, row);
        _loadingMore = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, row, row);
        _loadingMore = false;
        endRemoveRows();
    }
}

} // namespace corvantile

#include "moc_paged_list_model.cpp"
