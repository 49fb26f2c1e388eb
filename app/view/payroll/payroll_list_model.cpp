/*
 * Serves the payroll cards as list rows; setCards() compares the new list with the old to pick the
 * mildest signal that covers the change.
 */
#include "view/payroll/payroll_list_model.h"

#include "utils/row_text.h"

#include <algorithm>

namespace corvantile {

PayrollListModel::PayrollListModel(QObject *parent)
    : QAbstractListModel(parent)
{ }

PayrollListModel::~PayrollListModel() = default;

void PayrollListModel::setCards(QList<PayrollCard> cards)
{
    if (cards == _cards)
        return;
    // The same employees in the same order need only dataChanged, which leaves scrolling and
    // selection alone; an added, removed or moved row resets the model.
    const bool sameRows = cards.size() == _cards.size()
        && std::equal(cards.cbegin(), cards.cend(), _cards.cbegin(),
            [](const PayrollCard &a, const PayrollCard &b) { return a.employeeId == b.employeeId; });
    if (sameRows) {
        _cards = std::move(cards);
        // The list is not empty here: two empty lists are equal and returned above, so the last
        // index is at least 0.
        Q_EMIT dataChanged(index(0), index(int(_cards.size()) - 1));
        return;
    }
    beginResetModel();
    _cards = std::move(cards);
    endResetModel();
}

int PayrollListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_cards.size());
}

QVariant PayrollListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= _cards.size())
        return {};
    const PayrollCard &shown = _cards.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return shown.name;
    case Qt::AccessibleTextRole:
        return rowText({shown.name, shown.jobTitle, shown.chipText});
    case employeeIdRole:
        return shown.employeeId;
    case jobTitleRole:
        return shown.jobTitle;
    case chipTextRole:
        return shown.chipText;
    default:
        return {};
    }
}

} // namespace corvantile

#include "moc_payroll_list_model.cpp"
