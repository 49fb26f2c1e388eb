/*
 * Answers the questions of the leave pages by opening pickers and sheets over the current
 * navigator. Each prompt looks the navigator up, finishes at once with no answer if there is none,
 * and otherwise awaits the matching helper and passes on its result. The class adds no fields, so
 * one shared instance is enough.
 */
#include "view/leaves/leaves_view_prompts.h"

#include "view/leaves/leave_detail_sheet.h"
#include "view/leaves/leave_employee_picker.h"
#include "view/leaves/leave_paid_question_sheet.h"
#include "view/leaves/leave_rejection_sheet.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

LeavesViewPrompts::~LeavesViewPrompts() = default;

// The instance is created on the first call and lives until the program ends; callers must not
// delete it.
LeavesViewPrompts &LeavesViewPrompts::instance()
{
    static LeavesViewPrompts prompts;
    return prompts;
}

QCoro::Task<std::optional<LeavePickedEmployee>> LeavesViewPrompts::pickEmployeeForLeave()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    // The namespace is needed: the bare name would find this member function, which takes no
    // navigator.
    co_return co_await corvantile::pickEmployeeForLeave(*navigator);
}

QCoro::Task<std::optional<LeaveEmployeesPickResult>> LeavesViewPrompts::pickEmployeesForLeave(
    std::optional<QString> branchIdOverride, bool initialAllBranchEmployees,
    QList<LeavePickedEmployee> initialEmployees)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await corvantile::pickEmployeesForLeave(
        *navigator, std::move(branchIdOverride), initialAllBranchEmployees, std::move(initialEmployees));
}

// There are three outcomes: true, false and no value. A caller must not read the missing value as
// unpaid.
QCoro::Task<std::optional<bool>> LeavesViewPrompts::askLeavePaidOnApprove(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await LeavePaidQuestionSheet::ask(*navigator, std::move(employeeName));
}

QCoro::Task<std::optional<QString>> LeavesViewPrompts::askLeaveRejectionReason(QString employeeName)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await LeaveRejectionSheet::ask(*navigator, std::move(employeeName));
}

QCoro::Task<> LeavesViewPrompts::showLeaveDetail(LeaveDetailViewData data)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    co_await showLeaveDetailSheet(*navigator, std::move(data));
}

} // namespace corvantile
