#pragma once

#include "model/branches/branch_admin_user.h"
#include "model/employees/employee_list_row.h"
#include "model/payroll/finance_movement.h"

#include <QCoreApplication>
#include <QString>

/* TRANSLATOR FinanceEntryPerson

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

// "AL" for "Ali", "A" for "A", "MH" for "Mona Ali Hasan" (first and last word), "?" for a blank name;
// upper-cased, which leaves Arabic letters as they are.
[[nodiscard]] QString financeEntryInitials(const QString &name);

// A person a bonus or a deduction can be given to: an employee, or a branch administrator through the id of the
// employee record the server keeps for him. The kind only tells the two flows' lists apart.
template <FinanceMovementKind Kind> struct FinanceEntryPerson
{
    QString id;
    QString name;
    QString jobTitle;
    QString employeeNumber;
    QString initials;

    friend bool operator==(const FinanceEntryPerson &, const FinanceEntryPerson &) = default;

    // The row as received; "—" for an empty employee number.
    [[nodiscard]] static FinanceEntryPerson fromEmployeeRow(const EmployeeListRow &row)
    {
        return {row.id, row.fullName, row.jobTitle, row.employeeNumber.isEmpty() ? u"—"_s : row.employeeNumber,
            financeEntryInitials(row.fullName)};
    }
    // The trimmed proxy employee id; the trimmed name, or the e-mail when it is blank; the e-mail as the number.
    [[nodiscard]] static FinanceEntryPerson fromBranchAdmin(const BranchAdminUser &admin)
    {
        const QString fullName = admin.fullName.value_or(QString()).trimmed();
        const QString name = fullName.isEmpty() ? admin.email : fullName;
        return {admin.proxyEmployeeId.value_or(QString()).trimmed(), name,
            //: A text of the finance entry person.
            QCoreApplication::translate("FinanceEntryPerson", "مدير فرع"), admin.email, financeEntryInitials(name)};
    }
};

} // namespace corvantile
