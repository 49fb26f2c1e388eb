/*
 * Answers for when no other prompts are installed: each question completes at once with no value,
 * which a caller such as ManagerGrantLeaveController::pickEmployees() treats as a dismissal, and
 * the detail sheet ends without showing anything.
 */
#include "controller/leaves/leaves_prompts.h"

namespace corvantile {

LeavesPrompts::~LeavesPrompts() = default;

QCoro::Task<std::optional<LeavePickedEmployee>> LeavesPrompts::pickEmployeeForLeave()
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<LeaveEmployeesPickResult>> LeavesPrompts::pickEmployeesForLeave(
    std::optional<QString>, bool, QList<LeavePickedEmployee>)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<bool>> LeavesPrompts::askLeavePaidOnApprove(QString)
{
    co_return std::nullopt;
}

QCoro::Task<std::optional<QString>> LeavesPrompts::askLeaveRejectionReason(QString)
{
    co_return std::nullopt;
}

QCoro::Task<> LeavesPrompts::showLeaveDetail(LeaveDetailViewData)
{
    co_return;
}

} // namespace corvantile
