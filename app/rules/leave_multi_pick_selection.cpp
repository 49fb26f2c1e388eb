/*
 * Keeps the picker's choice as a set of ids beside an all-employees flag, and turns it back into
 * employee entries on confirmation. The initial entries are held as well, because ids alone could
 * not rebuild them without a loaded directory.
 */
#include "rules/leave_multi_pick_selection.h"

namespace corvantile {

LeaveMultiPickSelection::LeaveMultiPickSelection(
    QList<LeavePickedEmployee> initialEmployees, bool initialAllBranchEmployees)
    : _initialEmployees(std::move(initialEmployees))
    , _selectAll(initialAllBranchEmployees)
{
    // Reads the member, as the parameter has been moved from by now; std::as_const keeps the loop
    // from detaching the list.
    for (const LeavePickedEmployee &entry : std::as_const(_initialEmployees))
        _selectedIds.insert(entry.id);
}

void LeaveMultiPickSelection::toggleOne(const QString &id, bool selected)
{
    _selectAll = false;
    if (selected)
        _selectedIds.insert(id);
    else
        _selectedIds.remove(id);
}

void LeaveMultiPickSelection::toggleAll(bool selected)
{
    _selectAll = selected;
    if (selected)
        _selectedIds.clear();
}

LeaveEmployeesPickResult LeaveMultiPickSelection::confirm(
    const QList<LeavePickedEmployee> &directory, bool loaded) const
{
    if (!loaded)
        return {_selectAll ? QList<LeavePickedEmployee> {} : _initialEmployees, _selectAll};
    LeaveEmployeesPickResult result;
    result.allBranchEmployees = _selectAll;
    // Walks the directory and not the set, which has no order and holds no names.
    for (const LeavePickedEmployee &entry : directory) {
        if (_selectedIds.contains(entry.id))
            result.employees.append(entry);
    }
    return result;
}

} // namespace corvantile
