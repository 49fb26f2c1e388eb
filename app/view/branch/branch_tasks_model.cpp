/*
 * Holds the shown tasks, the selected ids and the footer state for the list, with one extra row
 * after the last task. Three tasks therefore give four rows, and row 3 is the footer; an empty
 * list still has row 0 as its footer. New tasks reset the model, while footer and selection
 * changes only announce the rows they touch.
 */
#include "view/branch/branch_tasks_model.h"

#include "utils/row_text.h"
#include "view/branch/branch_task_card_delegate.h"

namespace corvantile {

BranchTasksModel::BranchTasksModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

BranchTasksModel::~BranchTasksModel() = default;

int BranchTasksModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(_tasks.size()) + 1;
}

QVariant BranchTasksModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    // The footer row passes the index check above because rowCount() includes it, so it has to be
    // told apart before _tasks is read.
    if (!isTaskRow(index.row()))
        return role == FooterRole            ? QVariant(static_cast<int>(_footer))
            : role == Qt::AccessibleTextRole ? QVariant(_footerText())
                                             : QVariant();
    const BranchTaskItem &item = _tasks.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return item.title;
    case Qt::AccessibleTextRole:
        return rowText(
            {item.title, BranchTaskCardDelegate::statusStyle(item.status).label, item.assigneeName, item.dueLabel});
    case IdRole:
        return item.id;
    case SelectedRole:
        return _selected.contains(item.id);
    default:
        return {};
    }
}

QString BranchTasksModel::_footerText() const
{
    switch (_footer) {
    case Footer::hint:
        // The delegate's translation context is used so that the spoken hint is the same text as
        // the painted one.
        return BranchTaskCardDelegate::tr("اسحب للأسفل لعرض المزيد");
    case Footer::loading:
        return loadingRowText();
    case Footer::none:
        break;
    }
    return {};
}

void BranchTasksModel::setTasks(QList<BranchTaskItem> tasks)
{
    // A reset invalidates row numbers and indexes held outside; the footer state and the selected
    // ids survive it.
    beginResetModel();
    _tasks = std::move(tasks);
    endResetModel();
}

void BranchTasksModel::setFooter(Footer footer)
{
    if (_footer == footer)
        return;
    _footer = footer;
    const QModelIndex last = index(static_cast<int>(_tasks.size()));
    Q_EMIT dataChanged(last, last);
}

void BranchTasksModel::setSelection(bool selectionMode, const QStringList &selectedIds)
{
    _selectionMode = selectionMode;
    _selected = selectedIds;
    // Without tasks index(0) would be the footer and the end index invalid, so nothing is
    // announced.
    if (!_tasks.isEmpty())
        Q_EMIT dataChanged(index(0), index(static_cast<int>(_tasks.size()) - 1));
}

} // namespace corvantile

#include "moc_branch_tasks_model.cpp"
