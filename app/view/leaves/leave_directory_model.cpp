/*
 * Serves the loaded directory as a flat list in which an optional fixed row sits at 0 and pushes
 * the entries down by one. Every lookup by row subtracts that offset, and rowCount adds it back.
 * Two lists of lower-cased texts run parallel to the entries and are rebuilt with them, so one
 * index fits all three.
 */
#include "view/leaves/leave_directory_model.h"

#include "utils/row_text.h"

namespace corvantile {

LeaveDirectoryModel::LeaveDirectoryModel(std::optional<AllRow> allRow, QObject *parent)
    : QAbstractListModel(parent)
    , _allRow(std::move(allRow))
{ }

LeaveDirectoryModel::~LeaveDirectoryModel() = default;

void LeaveDirectoryModel::setEntries(QList<LeavePickedEmployee> entries)
{
    // The reset brackets the swap so that attached proxies and views drop their old rows. Pointers
    // from entryAt and views from lowerName or lowerRoleLabel refer into these lists and must not
    // be kept across this call.
    beginResetModel();
    _entries = std::move(entries);
    _lowerNames.clear();
    _lowerRoles.clear();
    _lowerNames.reserve(_entries.size());
    _lowerRoles.reserve(_entries.size());
    for (const LeavePickedEmployee &entry : std::as_const(_entries)) {
        _lowerNames.append(entry.name.toLower());
        _lowerRoles.append(entry.roleLabel.toLower());
    }
    endResetModel();
}

const LeavePickedEmployee *LeaveDirectoryModel::entryAt(int row) const
{
    // With the "all" row present, row 0 gives -1 and so nullptr, and row 3 gives entry 2. Without
    // it, row 3 is entry 3.
    const int at = row - _offset();
    return at >= 0 && at < _entries.size() ? &_entries.at(at) : nullptr;
}

QStringView LeaveDirectoryModel::lowerName(int row) const
{
    const int at = row - _offset();
    return at >= 0 && at < _lowerNames.size() ? QStringView(_lowerNames.at(at)) : QStringView();
}

QStringView LeaveDirectoryModel::lowerRoleLabel(int row) const
{
    const int at = row - _offset();
    return at >= 0 && at < _lowerRoles.size() ? QStringView(_lowerRoles.at(at)) : QStringView();
}

int LeaveDirectoryModel::rowCount(const QModelIndex &parent) const
{
    // A flat list has no children, so a valid parent must report zero rows.
    return parent.isValid() ? 0 : int(_entries.size()) + _offset();
}

QVariant LeaveDirectoryModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (isAllRow(index.row())) {
        switch (role) {
        case Qt::DisplayRole:
            return _allRow->title;
        case Qt::AccessibleTextRole:
            return rowText({_allRow->title, _allRow->subtitle});
        case RoleLabelRole:
            return _allRow->subtitle;
        case AllRowRole:
            return true;
        default:
            return {};
        }
    }
    // Dereferencing is sound here: the bounds check and the "all" branch above leave just rows
    // that map to an entry.
    const LeavePickedEmployee &entry = *entryAt(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return entry.name;
    case Qt::AccessibleTextRole:
        return rowText({entry.name, entry.roleLabel});
    case IdRole:
        return entry.id;
    case RoleLabelRole:
        return entry.roleLabel;
    case ImageUrlRole:
        // An entry without a photo gives an invalid QVariant, not an empty string, so a reader can
        // tell that no address was set.
        return entry.profileImageUrl ? QVariant(*entry.profileImageUrl) : QVariant();
    case AllRowRole:
        return false;
    default:
        return {};
    }
}

QHash<int, QByteArray> LeaveDirectoryModel::roleNames() const
{
    // Starts from the base names so that the standard roles keep theirs beside the added ones.
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "employeeId");
    names.insert(RoleLabelRole, "roleLabel");
    names.insert(ImageUrlRole, "profileImageUrl");
    names.insert(AllRowRole, "allRow");
    return names;
}

} // namespace corvantile

#include "moc_leave_directory_model.cpp"
