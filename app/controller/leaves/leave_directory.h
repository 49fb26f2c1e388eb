#pragma once

#include "model/leaves/leave_picked_employee.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The leave directory of a branch (none: no branch filter): its active employees and, with includeBranchAdmins,
// its active administrators through their proxy employee records, labelled in the given language. Fails with the
// employee listing's error; a failing administrator listing leaves the employees only.
[[nodiscard]] QCoro::Task<QList<LeavePickedEmployee>> fetchLeaveDirectory(
    std::optional<QString> branchId, bool includeBranchAdmins);

// The branch of a picker: the override, else the open workspace's branch, else "branch_id" (or "branchId") of the
// current route's arguments; the first that is not blank, trimmed.
[[nodiscard]] std::optional<QString> resolveLeavePickerBranchId(const std::optional<QString> &override = {});

// Administrators are listed unless the signed-in user is a branch administrator (stored role).
[[nodiscard]] bool leavePickerIncludesBranchAdmins();

} // namespace corvantile
