/*
 * Serves a list of notification items to the view, followed by an optional indicator row that is
 * not part of the items. setItems() compares the new list with the held one and announces the
 * smallest change it recognises, falling back to a reset. The indicator is switched separately and
 * sits at row _items.size(), so it moves down as items are appended.
 */
#include "view/notifications/notification_list_model.h"

#include "utils/row_text.h"

#include <algorithm>

namespace corvantile {

NotificationListModel::NotificationListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

NotificationListModel::~NotificationListModel() = default;

int NotificationListModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return static_cast<int>(_items.size()) + (_indicator ? 1 : 0);
}

QVariant NotificationListModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The valid index was checked above, so a row past the items can only be the indicator. It
    // answers IsIndicatorRole and the accessible text; other roles, IdRole among them, come back
    // empty.
    const bool indicator = index.row() >= _items.size();
    if (role == IsIndicatorRole)
        return indicator;
    if (indicator)
        return role == Qt::AccessibleTextRole ? QVariant(loadingRowText()) : QVariant();
    const NotificationUiItem &item = _items.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item.title;
    case Qt::AccessibleTextRole:
        return rowText({item.title, item.body, item.timeText});
    case ItemRole:
        return QVariant::fromValue(item);
    case IdRole:
        return item.id;
    default:
        return {};
    }
}

QHash<int, QByteArray> NotificationListModel::roleNames() const
{
    return {{Qt::DisplayRole, "title"}, {ItemRole, "item"}, {IdRole, "id"}, {IsIndicatorRole, "isIndicator"}};
}

void NotificationListModel::setItems(const QList<NotificationUiItem> &items)
{
    const qsizetype held = _items.size();
    // Growth counts as appending only if the held items are an unchanged prefix. Going from 20 to
    // 35 items inserts rows 20 to 34, ahead of a shown indicator. An empty model also takes this
    // path.
    const bool grows = items.size() > held && std::equal(_items.cbegin(), _items.cend(), items.cbegin());
    if (grows) {
        beginInsertRows({}, static_cast<int>(held), static_cast<int>(items.size() - 1));
        _items = items;
        endInsertRows();
        return;
    }
    if (items.size() == held - 1) {
        // One card gone (read on the unread tab): removed alone, so that the list stays where it was.
        const auto split = std::mismatch(items.cbegin(), items.cend(), _items.cbegin());
        // The first difference marks the candidate, and the rest must match once it is skipped.
        // From A B C D to A B D the difference is at row 2, and D equals D, so only row 2 goes. If
        // the last item left, the remaining range is empty and matches. Any other difference falls
        // through to the reset.
        const auto gone = static_cast<int>(split.second - _items.cbegin());
        if (std::equal(split.first, items.cend(), split.second + 1)) {
            beginRemoveRows({}, gone, gone);
            _items = items;
            endRemoveRows();
            return;
        }
    }
    // With an equal count the rows stay and all cards are announced as changed, whichever of them
    // differ. An empty list has no index to announce.
    if (items.size() == held) {
        _items = items;
        if (held > 0)
            Q_EMIT dataChanged(index(0), index(static_cast<int>(held - 1)));
        return;
    }
    beginResetModel();
    _items = items;
    endResetModel();
}

void NotificationListModel::setShowsIndicator(bool shows)
{
    // Without this return, a repeated call would announce an inserted or removed row while
    // rowCount() stayed the same.
    if (shows == _indicator)
        return;
    const int row = static_cast<int>(_items.size());
    if (shows) {
        beginInsertRows({}, row, row);
        _indicator = true;
        endInsertRows();
    } else {
        beginRemoveRows({}, row, row);
        _indicator = false;
        endRemoveRows();
    }
}

} // namespace corvantile

#include "moc_notification_list_model.cpp"
