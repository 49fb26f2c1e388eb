/*
 * Reduces an employee list row to what a picker needs, and prepares the initials and the search
 * key once.
 */
#include "model/employees/selectable_employee.h"

#include "model/tasks/task_assignee.h"

namespace corvantile {

SelectableEmployee SelectableEmployee::fromRow(const EmployeeListRow &row)
{
    SelectableEmployee employee;
    employee.id = row.id;
    employee.userId = row.userId;
    employee.fullName = row.fullName;
    employee.jobTitle = row.jobTitle;
    employee.initials = initialsFromName(row.fullName);
    employee.isActive = row.isActive;
    if (row.profileImageUrl && !row.profileImageUrl->isEmpty())
        employee.profileImageUrl = row.profileImageUrl;
    // Only the stored name is lower-cased here, so a search text has to be lower-cased too before
    // it is compared.
    employee.searchKey = row.fullName.toLower();
    return employee;
}

} // namespace corvantile
