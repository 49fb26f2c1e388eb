#pragma once

#include "controller/leaves/leaves_prompts.h"

namespace corvantile {

// The screen's answers to what the leave pages ask: the app's dialogs and sheets over the current navigator.
class LeavesViewPrompts final : public LeavesPrompts
{
public:
    LeavesViewPrompts() = default;
    ~LeavesViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static LeavesViewPrompts &instance();

    QCoro::Task<std::optional<LeavePickedEmployee>> pickEmployeeForLeave() override;
    QCoro::Task<std::optional<LeaveEmployeesPickResult>> pickEmployeesForLeave(std::optional<QString> branchIdOverride,
        bool initialAllBranchEmployees, QList<LeavePickedEmployee> initialEmployees) override;
    QCoro::Task<std::optional<bool>> askLeavePaidOnApprove(QString employeeName) override;
    QCoro::Task<std::optional<QString>> askLeaveRejectionReason(QString employeeName) override;
    QCoro::Task<> showLeaveDetail(LeaveDetailViewData data) override;
};

} // namespace corvantile
