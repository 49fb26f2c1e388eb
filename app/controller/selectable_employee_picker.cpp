/*
 * Keeps the employee list, the ticked ids and the search text of a picker in step with one
 * another. The list comes in through setEmployees(), which prunes the ticks against it; later
 * ticks go through toggleEmployee() or toggleSelectAll(). Changes to single ticks end in
 * _syncSelectAllState(), which works selectAll out again from the two lists.
 */
#include "controller/selectable_employee_picker.h"

#include <QSet>

namespace corvantile {

SelectableEmployeePicker::SelectableEmployeePicker(Options options, QObject *parent)
    : QObject(parent)
    , _options(options)
{
    // Clearing searchController is therefore enough to reset the filter; the methods below never
    // set searchQuery themselves.
    connect(&searchController, &platform::ObservableBase::changed, this,
        [this] { searchQuery.set(searchController.peek()); });
}

SelectableEmployeePicker::~SelectableEmployeePicker() = default;

QList<SelectableEmployee> SelectableEmployeePicker::filteredEmployees() const
{
    const QString query = searchQuery.get().trimmed().toLower();
    const QList<SelectableEmployee> &all = employees.get();
    if (query.isEmpty())
        return all;
    QList<SelectableEmployee> kept;
    for (const SelectableEmployee &employee : all) {
        // A substring match anywhere in the key; only the query is lower-cased here, so searchKey
        // has to be lower-case already.
        if (employee.searchKey.contains(query))
            kept.append(employee);
    }
    return kept;
}

bool SelectableEmployeePicker::isSelected(const QString &id) const
{
    return selectedIds.get().contains(id);
}

QStringList SelectableEmployeePicker::employeeIds() const
{
    QStringList ids;
    ids.reserve(employees.peek().size());
    for (const SelectableEmployee &employee : employees.peek())
        ids.append(employee.id);
    return ids;
}

void SelectableEmployeePicker::setEmployees(const QList<EmployeeListRow> &rows)
{
    QList<SelectableEmployee> listed;
    listed.reserve(rows.size());
    for (const EmployeeListRow &row : rows) {
        if (!_options.activeOnly || row.isActive)
            listed.append(SelectableEmployee::fromRow(row));
    }
    // The new list must be in place before pruning, because pruneSelection() reads the known ids
    // from employees.
    employees.set(std::move(listed));
    pruneSelection();
}

void SelectableEmployeePicker::preselect(const QString &id)
{
    const QString wanted = id.trimmed();
    if (wanted.isEmpty() || !employeeIds().contains(wanted))
        return;
    // Replaces earlier ticks. If this is the only listed employee, the sync below turns selectAll
    // on.
    selectedIds.set({wanted});
    selectAll.set(false);
    _syncSelectAllState();
}

void SelectableEmployeePicker::pruneSelection()
{
    const QStringList listed = employeeIds();
    const QSet<QString> known(listed.cbegin(), listed.cend());
    QStringList kept;
    // Walks the ticked ids rather than the list, so the survivors keep the order in which they
    // were ticked.
    for (const QString &id : selectedIds.peek()) {
        if (known.contains(id))
            kept.append(id);
    }
    selectedIds.set(std::move(kept));
    _syncSelectAllState();
}

void SelectableEmployeePicker::toggleEmployee(const QString &id)
{
    selectAll.set(false);
    QStringList ids = selectedIds.peek();
    // removeOne() tells whether the id was ticked: if so it is now gone, otherwise it joins at the
    // end, so no id is held twice.
    if (!ids.removeOne(id))
        ids.append(id);
    selectedIds.set(std::move(ids));
    _syncSelectAllState();
}

void SelectableEmployeePicker::toggleSelectAll(bool value)
{
    selectAll.set(value);
    if (value) {
        // Takes the whole list, not just the employees the search leaves visible.
        selectedIds.set(employeeIds());
        searchController.set({});
        assigneesExpanded.set(false);
        return;
    }
    selectedIds.set({});
    searchController.set({});
}

void SelectableEmployeePicker::openAssigneesExpanded()
{
    searchController.set({});
    assigneesExpanded.set(true);
}

void SelectableEmployeePicker::toggleAssigneesExpanded()
{
    assigneesExpanded.set(!assigneesExpanded.peek());
    if (assigneesExpanded.peek())
        searchController.set({});
}

void SelectableEmployeePicker::_syncSelectAllState()
{
    const qsizetype count = employees.peek().size();
    // Comparing counts is enough as long as the ticked ids are listed ones without duplicates: 3
    // of 3 turns it on, 2 of 3 off, and an empty list stays off.
    selectAll.set(count > 0 && selectedIds.peek().size() == count);
}

} // namespace corvantile

#include "moc_selectable_employee_picker.cpp"
