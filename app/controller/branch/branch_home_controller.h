#pragma once

#include "controller/branch/branch_home_keys.h"
#include "controller/branch/workspace.h"
#include "core/civil_date.h"
#include "core/load_state.h"
#include "model/account/me_profile.h"
#include "model/branches/branch_item.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <optional>
#include <utility>

namespace platform {
class Timer;
class Worker;
} // namespace platform

namespace corvantile {

using namespace Qt::StringLiterals;

class BranchRosterController;
class BranchTaskBoardController;

// The branch workspace's home: while open it is the one holder of the current branch, which it publishes through
// the workspace. It keeps the dashboard figures fresh with a live poll and after the workspace's notices, switches
// branches, selects the tabs (the roster and the task board are controllers of their own) and holds the badges and
// the signed-in manager's own profiles.
class BranchHomeController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(BranchHomeController)

public:
    static constexpr std::chrono::milliseconds kLivePollInterval {3000};
    static constexpr int kTabCount = 5;
    static inline const QString kLastBranchIdKey = u"last_branch_id"_s;
    static inline const QString kSelfAttendanceCacheKey = u"branch_admin_attendance_profile_cache_v1"_s;

    explicit BranchHomeController(BranchItem branch, QObject *parent = nullptr);
    ~BranchHomeController() override;

    [[nodiscard]] const BranchItem &initialBranch() const { return _initialBranch; }

    // Branch context.
    platform::Observable<BranchItem> currentBranch;
    platform::Observable<QList<BranchItem>> accessibleBranches;
    platform::Observable<bool> branchLoading {false};
    // Navigation: 0 dashboard, 1 employees, 2 tasks, 3 statistics, 4 more.
    platform::Observable<int> navIndex {0};
    platform::Observable<int> statisticsReloadTick {0};
    // Badges.
    platform::Observable<bool> hasUnreadNotifications {false};
    // The signed-in branch administrator as task assignee and as attendee.
    platform::Observable<bool> selfTasksEnabled {false};
    platform::Observable<std::optional<QString>> selfTasksProxyEmployeeId;
    platform::Observable<bool> selfAttendanceEnabled {false};

    // Dashboard figures of the current branch's today.
    platform::Observable<int> dashboardAttendancePercent {0};
    platform::Observable<int> dashboardAbsentCount {0};
    platform::Observable<int> dashboardLateCount {0};
    platform::Observable<int> dashboardActiveHeadcount {0};
    platform::Observable<int> dashboardOpenTasksToday {0};
    platform::Observable<int> dashboardOpenTasksAll {0};
    platform::Observable<int> dashboardOverdueTasksToday {0};
    platform::Observable<int> dashboardCompletedTasksToday {0};
    platform::Observable<QString> dashboardTasksLine;
    platform::Observable<QString> dashboardLateLine;
    platform::Observable<QString> dashboardSalariesLine;
    platform::Observable<bool> eomPreviewLoading {false};
    platform::Observable<std::optional<QString>> eomLeaderName;
    platform::Observable<double> eomLeaderScore {0};
    // The figures above against the server: loading until the first answer, then shown (or not current after a
    // failed refresh), or failed with none shown yet.
    platform::Observable<LoadState> dashboardLoad;

    // A sign-out from the more tab is running.
    platform::Observable<bool> loggingOut {false};

    // Ignored outside 0..4; selecting the selected tab reloads it again.
    void setNavIndex(int index);
    [[nodiscard]] QCoro::Task<> refreshCurrentBranch(bool silent = false);
    [[nodiscard]] QCoro::Task<> refreshUnreadNotificationsBadge();
    void applyUnreadNotificationsCount(qint64 count);
    [[nodiscard]] QCoro::Task<> refreshPendingLeaveRequestsBadge();
    [[nodiscard]] QCoro::Task<> refreshSelfTasksProfile();
    [[nodiscard]] QCoro::Task<> refreshSelfAttendanceProfile();
    // Never fails to the caller; silent only hides an unexpected error.
    [[nodiscard]] QCoro::Task<> refreshBranchDashboardData(bool silent = false);
    [[nodiscard]] QCoro::Task<> refreshEomPreview();
    // The failure view's and the not-current bar's retry: the figures are asked again.
    void retryDashboard();
    [[nodiscard]] int dashboardTodayOverdueIncompleteCount() const { return dashboardOverdueTasksToday.get(); }
    [[nodiscard]] int dashboardOpenIncompleteTasksAllDays() const { return dashboardOpenTasksAll.get(); }

    // Dashboard actions: each opens its screen by route name and refreshes what the screen may have changed once it
    // closes.
    void onQuickAction(BranchQuickActionKey key);
    void onDailyEventTap(BranchDailyEventKey key);
    void openDailyTasksSummary();
    void openDailyAttendanceSummary();
    [[nodiscard]] QCoro::Task<> onNotificationsTap();
    // More tab: the screen of a row (nothing for the language row, which opens its sheet in the view).
    void onMoreMenuTap(MoreMenuKey key);
    // Signs out unless a sign-out is running; a failure shows the alert snackbar and leaves the row tappable.
    [[nodiscard]] QCoro::Task<> onLogoutTap();
    // Two confirmations, then the organisation's deletion; a refusal shows "فشل الحذف" with the server's text.
    [[nodiscard]] QCoro::Task<> onDeleteOrganizationAccountTap();

    [[nodiscard]] QList<BranchItem> allBranches() const;
    // One branch or none: a snackbar; several: the bottom sheet of branches.
    void openBranchPicker();
    // A row of the branch picker: makes the branch current (the tabs empty themselves) and reloads it.
    void chooseBranch(const BranchItem &branch);
    // The task board after creating a task: that day, all statuses, the employee filter kept; the tasks tab opens.
    void focusTaskListOnNewTaskDueDate(const CivilDate &dueDay);

    [[nodiscard]] bool isLivePollRunning() const;
    [[nodiscard]] bool isLivePollInFlight() const { return _livePollInFlight; }
    // The signed-in user's profile, when the profile controller holds one.
    [[nodiscard]] std::optional<MeProfile> meProfile() const;

    // What the other screens see of this workspace: the branch, the pending-leave marker and the notices.
    [[nodiscard]] Workspace *workspace() const { return _workspace; }

    // "2026-03-07".
    [[nodiscard]] static QString ymd(const CivilDate &date);

Q_SIGNALS:
    void startupFinished();
    void livePollCycleFinished();

protected:
    void onInit() override;
    void onClose() override;

private:
    // Which refresh an answer belongs to: answers of an older refresh or of another branch are dropped.
    struct Ticket
    {
        quint64 generation = 0;
        QString branchId;
    };

    [[nodiscard]] QCoro::Task<> _startUp();
    void _attachWorkspace();
    void _onNotice(WorkspaceNotice notice, const QObject *sender);
    [[nodiscard]] QCoro::Task<> _afterBranchSettingsChanged();
    [[nodiscard]] QCoro::Task<> _ensureAccessibleBranchesFromApiAndFixCurrentIfNeeded();
    void _applyCachedSelfAttendanceProfile();
    [[nodiscard]] QCoro::Task<> _refreshOwnProfiles();
    [[nodiscard]] QCoro::Task<> _refreshSelectedTab(int index);
    [[nodiscard]] QCoro::Task<> _refreshDashboardTab();
    [[nodiscard]] QCoro::Task<> _pollBranchLiveData();
    [[nodiscard]] QCoro::Task<> _afterBranchChosen();
    [[nodiscard]] QCoro::Task<> _dashboardSteps(Ticket ticket);
    // Pushes the route and waits for it to close; the page's result, none without a navigator.
    [[nodiscard]] static QCoro::Task<QVariant> _open(QString route, QVariant argument = {});
    [[nodiscard]] QVariantMap _branchArguments(bool withName = false) const;
    void _ensureTerminalCloudRefreshTimer();
    void _stopTerminalCloudRefreshTimer();
    [[nodiscard]] static BranchRosterController *_roster();
    [[nodiscard]] static BranchTaskBoardController *_board();
    void _showAlert(const QString &message) const;
    [[nodiscard]] bool _isCurrent(const Ticket &ticket) const;
    [[nodiscard]] bool _isCurrentBranch(const QString &branchId) const;
    [[nodiscard]] static bool _hasAccessToken();
    [[nodiscard]] static bool _branchUsesTerminalSync(const QString &mode);

    BranchItem _initialBranch;
    QPointer<Workspace> _workspace;
    platform::Timer *_terminalCloudRefreshTimer = nullptr;
    bool _terminalCloudRefreshTimerStarted = false;
    bool _livePollInFlight = false;
    QPointer<platform::Worker> _meProfileWorker;
    quint64 _dashboardGeneration = 0;
    quint64 _eomGeneration = 0;
    // The branch whose employee-of-the-month preview is shown.
    QString _eomPreviewBranch;
};

} // namespace corvantile
