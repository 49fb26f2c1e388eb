#pragma once

#include "controller/prompt_seam.h"
#include "model/leaves/leave_detail_view_data.h"
#include "model/leaves/leave_picked_employee.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

namespace corvantile {

// What the leave pages ask of the screen without building a widget: the view layer answers by default
// (LeavesViewPrompts), a test installs its own answers and restores the default.
class LeavesPrompts : public PromptSeam<LeavesPrompts>
{
public:
    LeavesPrompts() = default;
    virtual ~LeavesPrompts();

    // The leave pickers over the leave directory: one person (none for "all", the close button or a dismissal),
    // or several people or every employee of the branch seeded with the previous choice (none when dismissed).
    virtual QCoro::Task<std::optional<LeavePickedEmployee>> pickEmployeeForLeave();
    virtual QCoro::Task<std::optional<LeaveEmployeesPickResult>> pickEmployeesForLeave(
        std::optional<QString> branchIdOverride, bool initialAllBranchEmployees,
        QList<LeavePickedEmployee> initialEmployees);
    // Whether an approved leave request is paid (true) or unpaid (false); none when cancelled.
    virtual QCoro::Task<std::optional<bool>> askLeavePaidOnApprove(QString employeeName);
    // The rejection sheet of a leave request: the reason as typed (possibly blank) when confirmed, else none.
    virtual QCoro::Task<std::optional<QString>> askLeaveRejectionReason(QString employeeName);
    // The read-only detail sheet of one leave; completes when it has closed.
    virtual QCoro::Task<> showLeaveDetail(LeaveDetailViewData data);
};

} // namespace corvantile
