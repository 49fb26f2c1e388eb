#include "model/tasks/task_assignee.h"

#include "model/payroll/finance_entry_person.h"

namespace corvantile {

QString initialsFromName(const QString &name)
{
    // The finance people picker draws its badges by the same rule.
    return financeEntryInitials(name);
}

} // namespace corvantile
