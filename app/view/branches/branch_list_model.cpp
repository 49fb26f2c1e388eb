/*
 * Serves a fixed list of branches to a view, one row each; the list is set at construction and
 * never changed here, so other branches need a new model.
 */
#include "view/branches/branch_list_model.h"

#include "utils/row_text.h"

namespace corvantile {

BranchListModel::BranchListModel(QList<BranchItem> branches, QObject *parent)
    : QAbstractListModel(parent)
    , _branches(std::move(branches))
{ }

BranchListModel::~BranchListModel() = default;

int BranchListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_branches.size());
}

QVariant BranchListModel::data(const QModelIndex &index, int role) const
{
    // An index that is invalid, of another model or out of range gives an empty value, so at()
    // below gets only an existing row.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BranchItem &branch = _branches.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return branch.name;
    case Qt::AccessibleTextRole:
        return rowText({branch.name, branch.address});
    case BranchRole:
        return QVariant::fromValue(branch);
    default:
        return {};
    }
}

} // namespace corvantile

#include "moc_branch_list_model.cpp"
