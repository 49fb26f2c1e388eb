/*
 * Fetches the dashboard's figures for one branch and one day and publishes them as observables. A
 * refresh takes a numbered ticket, then awaits its steps in turn: tasks, salaries and attendance,
 * after which it sets the load state and goes on to the employee-of-the-month preview, the
 * manager's own profiles and the leave badge. After a wait it checks that the controller still
 * lives and the ticket is current before going on. The preview has its own generation counter,
 * because it is also refreshed outside that sequence.
 */
#include "controller/branch/branch_home_controller.h"

#include "controller/branch/branch_dashboard_wording.h"
#include "controller/branch/branch_home_parts.h"
#include "core/api_exception.h"
#include "core/organization_timezone.h"
#include "service_layer/branches_api_service.h"

#include "platform/detach.h"

namespace corvantile {

using namespace Qt::StringLiterals;

QCoro::Task<> BranchHomeController::refreshBranchDashboardData(bool silent)
{
    if (!_hasAccessToken())
        co_return;
    QPointer self(this);
    // Taking the next number outdates a refresh still under way: if number 4 is waiting for an
    // answer when this one takes 5, number 4 ends at its next stale() check.
    const Ticket ticket {++_dashboardGeneration, currentBranch.peek().id};
    try {
        co_await _dashboardSteps(ticket);
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        qCWarning(lcBranchHome) << "dashboard refresh ended:" << e.what();
        if (!silent && _isCurrent(ticket)) {
            const auto *api = dynamic_cast<const ApiException *>(&e);
            _showAlert(api ? api->message() : QString::fromUtf8(e.what()));
        }
    }
}

void BranchHomeController::retryDashboard()
{
    // Set before the refresh starts, because a QCoro task runs at once up to its first suspension
    // and its outcome must come after this state.
    dashboardLoad.set(dashboardLoad.peek().retrying());
    platform::detach(this, refreshBranchDashboardData(true));
}

QCoro::Task<> BranchHomeController::_dashboardSteps(Ticket ticket)
{
    QPointer self(this);
    // Also ends once the session is gone (a 401 clears it): the following steps would only ask again.
    const auto stale = [&] { return !self || isClosed() || !_isCurrent(ticket) || !_hasAccessToken(); };
    // Read once, so the three requests ask for the same day even when midnight passes between
    // them.
    const QString workDate = ymd(OrganizationTimezone::orgTodayDateOnly());
    const BranchesApiService branches;

    // A figure whose answer failed keeps what it showed; the first failure marks them all as not current.
    std::optional<QString> failure;
    const auto noteFailure = [&failure](const ApiException &error) {
        if (!failure)
            failure = error.message();
    };
    // Each request has its own catch, so an ApiException in one still lets the next run; another
    // exception leaves the whole sequence for the handler in refreshBranchDashboardData.
    try {
        const BranchTasksDashboardSummary tasksSummary
            = co_await branches.fetchBranchDashboardTasksSummary(ticket.branchId, workDate);
        if (stale())
            co_return;
        dashboardOpenTasksAll.set(tasksSummary.openAll);
        dashboardOpenTasksToday.set(tasksSummary.openToday);
        dashboardOverdueTasksToday.set(tasksSummary.overdueToday);
        dashboardCompletedTasksToday.set(tasksSummary.completedToday);
        dashboardTasksLine.set(
            BranchDashboardWording::tasksLine(dashboardOpenTasksToday.peek(), dashboardOpenTasksAll.peek()));
    } catch (const ApiException &error) {
        if (stale())
            co_return;
        noteFailure(error);
    }

    try {
        const qint64 due = co_await branches.fetchBranchDashboardSalariesDueTodayMonthly(ticket.branchId, workDate);
        if (stale())
            co_return;
        dashboardSalariesLine.set(BranchDashboardWording::salariesLine(due));
    } catch (const ApiException &error) {
        if (stale())
            co_return;
        noteFailure(error);
    }

    try {
        const BranchDashboardSummary summary = co_await branches.fetchBranchDashboardSummary(ticket.branchId, workDate);
        if (stale())
            co_return;
        dashboardAttendancePercent.set(summary.attendancePercent);
        dashboardAbsentCount.set(summary.absentCount);
        dashboardLateCount.set(summary.lateCount);
        dashboardActiveHeadcount.set(summary.activeHeadcount);
        dashboardLateLine.set(BranchDashboardWording::lateLine(summary.lateCount, summary.lateNames));
    } catch (const ApiException &error) {
        if (stale())
            co_return;
        noteFailure(error);
    }
    // If tasks fail with "A" and the summary with "B", the state takes "A", even though the
    // salaries line was updated. The steps below do not count towards it.
    if (failure)
        dashboardLoad.set(dashboardLoad.peek().failedWith(*failure));
    else
        dashboardLoad.set(LoadState::answered());

    co_await refreshEomPreview();
    if (stale())
        co_return;
    co_await refreshSelfAttendanceProfile();
    if (stale())
        co_return;
    co_await refreshSelfTasksProfile();
    if (stale())
        co_return;
    co_await refreshPendingLeaveRequestsBadge();
}

QCoro::Task<> BranchHomeController::refreshEomPreview()
{
    const QString branchId = currentBranch.peek().id;
    if (branchId.trimmed().isEmpty())
        co_return;
    QPointer self(this);
    const quint64 generation = ++_eomGeneration;
    // A poll over a preview already shown for this branch refreshes it in place, without the dots in between.
    if (_eomPreviewBranch != branchId)
        eomPreviewLoading.set(true);
    std::optional<QString> leader;
    double score = 0;
    bool answered = true;
    try {
        const BranchEmployeeMonthRankings rankings = co_await BranchesApiService().fetchEmployeeMonthRankings(branchId);
        if (!rankings.rows.isEmpty()) {
            leader = rankings.rows.first().fullName.trimmed();
            score = rankings.rows.first().score;
        }
    } catch (const std::exception &) {
        answered = false;
    }
    // A superseded call leaves the loading flag alone, because the newer call clears it.
    if (!self || generation != _eomGeneration)
        co_return;
    // A failed ask keeps the leader shown for this branch.
    const bool keep = !answered && _eomPreviewBranch == branchId;
    // A failure while another branch's preview is held counts as an empty result: with
    // _eomPreviewBranch "A" and the current branch "B", keep is false, so the leader becomes none
    // and the score 0 instead of A's leader staying under B.
    if (_isCurrentBranch(branchId) && !keep) {
        eomLeaderName.set(leader);
        eomLeaderScore.set(score);
        _eomPreviewBranch = branchId;
    }
    eomPreviewLoading.set(false);
}

QCoro::Task<> BranchHomeController::_refreshDashboardTab()
{
    QPointer self(this);
    // QCoro tasks start when called, so the four run side by side and the awaits below only
    // collect them. The figures refresh the preview again later, and the generation counter drops
    // the older call's answer if it is still pending.
    QCoro::Task<> figures = refreshBranchDashboardData(true);
    QCoro::Task<> unread = refreshUnreadNotificationsBadge();
    QCoro::Task<> pending = refreshPendingLeaveRequestsBadge();
    QCoro::Task<> eom = refreshEomPreview();
    co_await figures;
    co_await unread;
    co_await pending;
    co_await eom;
    if (!self || isClosed())
        co_return;
    (void)refreshCurrentBranch(true);
}

} // namespace corvantile
