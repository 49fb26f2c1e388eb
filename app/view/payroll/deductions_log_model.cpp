/*
 * Keeps the loaded deductions and answers the view's questions about them by row. A fresh answer
 * replaces them all through a reset, while a further page goes in as one insertion behind the last
 * deduction. The row for a page on its way has no movement behind it, so data() sorts it out
 * before it reads the list.
 */
#include "view/payroll/deductions_log_model.h"

#include "utils/app_time_format.h"
#include "utils/row_text.h"

namespace corvantile {

DeductionsLogModel::DeductionsLogModel(QObject *parent)
    : PagedListModel(parent)
{ }

DeductionsLogModel::~DeductionsLogModel() = default;

void DeductionsLogModel::setMovements(QList<FinanceMovement> movements)
{
    beginResetModel();
    _movements = std::move(movements);
    endResetModel();
}

void DeductionsLogModel::append(const QList<FinanceMovement> &movements)
{
    // An empty page would give beginInsertRows a last row before the first: with 20 loaded, 20 to
    // 19.
    if (movements.isEmpty())
        return;
    const int first = int(_movements.size());
    // Counted from the deductions, not from rowCount(), so a loading row stays behind the new
    // ones. 20 loaded and 15 new give rows 20 to 34.
    beginInsertRows({}, first, first + int(movements.size()) - 1);
    _movements.append(movements);
    endInsertRows();
}

QVariant DeductionsLogModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (isLoadingMoreRow(index.row()))
        return role == Qt::AccessibleTextRole ? QVariant(loadingRowText()) : QVariant();
    const FinanceMovement &movement = _movements.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return movement.reason.value_or(QString());
    case Qt::AccessibleTextRole:
        return rowText({movement.reason.value_or(QString()), movement.formattedAmountSigned(),
            AppTimeFormat::dayMonthAndTime12hOrg(movement.createdAt)});
    case IdRole:
        return movement.id;
    case EmployeeIdRole:
        return movement.employeeId;
    case AmountRole:
        return movement.amount;
    default:
        return {};
    }
}

QHash<int, QByteArray> DeductionsLogModel::roleNames() const
{
    return {{IdRole, "id"}, {EmployeeIdRole, "employeeId"}, {AmountRole, "amount"}};
}

} // namespace corvantile

#include "moc_deductions_log_model.cpp"
