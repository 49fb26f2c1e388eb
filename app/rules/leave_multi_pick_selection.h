#pragma once

#include "model/leaves/leave_picked_employee.h"

#include <QList>
#include <QSet>
#include <QString>

namespace corvantile {

// The choice of the multi-choice leave picker, seeded with the previous one.
class LeaveMultiPickSelection final
{
public:
    LeaveMultiPickSelection(QList<LeavePickedEmployee> initialEmployees, bool initialAllBranchEmployees);

    [[nodiscard]] bool selectAll() const { return _selectAll; }
    // Ticked on screen: never while every employee of the branch is chosen.
    [[nodiscard]] bool isSelected(const QString &id) const { return !_selectAll && _selectedIds.contains(id); }
    [[nodiscard]] const QSet<QString> &selectedIds() const { return _selectedIds; }

    // Ticking or unticking one person ends the all-employees choice.
    void toggleOne(const QString &id, bool selected);
    // Ticking empties the single choices; unticking keeps them.
    void toggleAll(bool selected);

    // The ticked entries of the whole directory, in its order (ids no longer listed fall away). Before the directory
    // has loaded no person could be ticked or unticked, so the previous people come back unchanged (none when the
    // all-employees row is ticked now).
    [[nodiscard]] LeaveEmployeesPickResult confirm(const QList<LeavePickedEmployee> &directory, bool loaded) const;

private:
    QList<LeavePickedEmployee> _initialEmployees;
    QSet<QString> _selectedIds;
    bool _selectAll = false;
};

} // namespace corvantile
