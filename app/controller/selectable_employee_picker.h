#pragma once

#include "model/employees/employee_list_row.h"
#include "model/employees/selectable_employee.h"

#include "platform/observable.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace corvantile {

// The employee choice of a manager's request: a search over the names, single employees in the order they were
// ticked, or all of them. After any change of the selection, selectAll is on exactly when every listed employee
// is ticked and there is at least one; only toggleSelectAll(value) sets it as asked.
class SelectableEmployeePicker final : public QObject
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SelectableEmployeePicker)

public:
    struct Options
    {
        // Inactive employees are left out of the list.
        bool activeOnly = false;
    };

    explicit SelectableEmployeePicker(Options options, QObject *parent = nullptr);
    ~SelectableEmployeePicker() override;

    // The search box's text; searchQuery follows it on every change.
    platform::Observable<QString> searchController;
    platform::Observable<QString> searchQuery;
    platform::Observable<bool> assigneesExpanded {false};
    platform::Observable<bool> selectAll {false};
    // Insertion-ordered, without duplicates.
    platform::Observable<QStringList> selectedIds;
    platform::Observable<QList<SelectableEmployee>> employees;

    // The employees whose lower-cased name holds the trimmed, lower-cased search text; all for an empty text.
    [[nodiscard]] QList<SelectableEmployee> filteredEmployees() const;
    [[nodiscard]] bool isSelected(const QString &id) const;

    // Replaces the list (keeping the server's order), then drops ticked ids that are no longer listed.
    void setEmployees(const QList<EmployeeListRow> &rows);
    // Ticks that one employee alone when it is listed; an unknown id changes nothing.
    void preselect(const QString &id);
    // Drops ticked ids that no listed employee has, then restores the invariant.
    void pruneSelection();

    void toggleEmployee(const QString &id);
    void toggleSelectAll(bool value);
    void openAssigneesExpanded();
    void toggleAssigneesExpanded();

    // The ids of the employees, in list order.
    [[nodiscard]] QStringList employeeIds() const;

private:
    void _syncSelectAllState();

    Options _options;
};

} // namespace corvantile
