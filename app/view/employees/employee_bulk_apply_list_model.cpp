/*
 * Presents the dialog state's employee list as checkable rows and writes ticks back to that state.
 * It holds no ticks of its own: data asks the state for them, and setData passes them on. Only the
 * lower-cased search keys are stored here, rebuilt inside a model reset when the list changes.
 * Changes to the ticked set or the submitting flag repaint the existing rows instead.
 */
#include "view/employees/employee_bulk_apply_list_model.h"

#include "controller/employees/employee_bulk_apply_dialog_state.h"

namespace corvantile {

EmployeeBulkApplyListModel::EmployeeBulkApplyListModel(EmployeeBulkApplyDialogState *state, QObject *parent)
    : QAbstractListModel(parent)
    , _state(state)
{
    _reset();
    connect(&state->employees, &platform::ObservableBase::changed, this, [this] {
        beginResetModel();
        _reset();
        endResetModel();
    });
    connect(&state->selectedIds, &platform::ObservableBase::changed, this, [this] {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
    });
    // Submitting alters flags, which have no role of their own, so the signal carries no role list
    // and views treat the whole row as changed.
    connect(&state->submitting, &platform::ObservableBase::changed, this, [this] {
        if (rowCount() > 0)
            Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    });
}

EmployeeBulkApplyListModel::~EmployeeBulkApplyListModel() = default;

void EmployeeBulkApplyListModel::_reset()
{
    _keys.clear();
    if (!_state)
        return;
    const QList<EmployeeListRow> &rows = _state->employees.peek();
    _keys.reserve(rows.size());
    for (const EmployeeListRow &row : rows)
        _keys.append({row.fullName.toLower(), row.employeeNumber.toLower(), row.jobTitle.toLower()});
}

int EmployeeBulkApplyListModel::rowCount(const QModelIndex &parent) const
{
    // The keys, one entry per employee, set the row count, so _reset must rebuild them whenever
    // the list changes.
    return parent.isValid() ? 0 : static_cast<int>(_keys.size());
}

QVariant EmployeeBulkApplyListModel::data(const QModelIndex &index, int role) const
{
    // The state may be destroyed before the model; the QPointer is then null and rows yield empty
    // values.
    if (!_state || !index.isValid()
        || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const EmployeeListRow &row = _state->employees.peek().at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return row.fullName;
    case Qt::CheckStateRole:
        return _state->isSelected(row.id) ? Qt::Checked : Qt::Unchecked;
    case IdRole:
        return row.id;
    case NumberRole:
        return row.employeeNumber;
    case JobTitleRole:
        return row.jobTitle;
    case EditedRole:
        // Without the empty check, a row lacking an id would match an edited id that is empty too.
        return !row.id.isEmpty() && row.id == _state->editedEmployeeId();
    case SearchKeyRole:
        return _keys.at(index.row());
    default:
        return {};
    }
}

bool EmployeeBulkApplyListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Going through flags rejects invalid indexes and blocks ticking while a request runs.
    if (!_state || role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsEnabled))
        return false;
    const QString id = _state->employees.peek().at(index.row()).id;
    // Ticking emits the set's change, which repaints every row.
    _state->setSelected(id, value.toInt() == Qt::Checked);
    return true;
}

Qt::ItemFlags EmployeeBulkApplyListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemNeverHasChildren;
    // Rows lose the enabled flag during submission; setData and the row delegate both rely on it.
    if (_state && !_state->submitting.peek())
        result |= Qt::ItemIsEnabled;
    return result;
}

QHash<int, QByteArray> EmployeeBulkApplyListModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(IdRole, "employeeId");
    names.insert(NumberRole, "employeeNumber");
    names.insert(JobTitleRole, "jobTitle");
    names.insert(EditedRole, "edited");
    names.insert(SearchKeyRole, "searchKeys");
    return names;
}

} // namespace corvantile

#include "moc_employee_bulk_apply_list_model.cpp"
