#pragma once

#include "model/leaves/leave_picked_employee.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace platform {
class Navigator;
}

namespace corvantile {

// The leave pickers, opened as bottom sheets over the navigator. Both read the stored role first: a branch
// administrator picks employees only. The branch comes from resolveLeavePickerBranchId.

// One person: the entry tapped, or none for "الكل", the close button or a dismissal.
[[nodiscard]] QCoro::Task<std::optional<LeavePickedEmployee>> pickEmployeeForLeave(platform::Navigator &navigator);

// Several people or every employee of the branch, seeded with the previous choice; none when dismissed.
[[nodiscard]] QCoro::Task<std::optional<LeaveEmployeesPickResult>> pickEmployeesForLeave(platform::Navigator &navigator,
    std::optional<QString> branchIdOverride, bool initialAllBranchEmployees,
    QList<LeavePickedEmployee> initialEmployees);

} // namespace corvantile
