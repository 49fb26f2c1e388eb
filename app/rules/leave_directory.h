#pragma once

#include "model/branches/branch_admin_user.h"
#include "model/employees/employee_list_row.h"
#include "model/leaves/leave_picked_employee.h"

#include <QList>
#include <QString>

namespace corvantile {

struct LeaveDirectoryLabels
{
    // The role line of an employee without a job title.
    QString defaultEmployeeRole;
    // The role line of every branch administrator.
    QString branchAdminRole;
};

// The leave directory: the active employees in server order, then the active administrators that have a proxy
// employee record (under that id, named by the full name or else the e-mail); one entry per trimmed id, the
// first wins, blank ids dropped. Nothing is sorted.
[[nodiscard]] QList<LeavePickedEmployee> buildLeaveDirectory(
    const QList<EmployeeListRow> &employees, const QList<BranchAdminUser> &admins, const LeaveDirectoryLabels &labels);

// The pickers' search: the query trimmed and lower-cased; empty matches everybody, else a name or role label that
// contains it.
[[nodiscard]] bool leaveDirectoryMatches(const LeavePickedEmployee &entry, const QString &query);
// The same test over texts already lower-cased, the needle trimmed too (for lists that keep them).
[[nodiscard]] bool leaveDirectoryMatchesLowered(QStringView name, QStringView roleLabel, QStringView needle);

} // namespace corvantile
