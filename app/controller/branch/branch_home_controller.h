#pragma once

#include "controller/branch/branch_home_keys.h"
#include "core/civil_date.h"
#include "model/account/me_profile.h"
#include "model/branch/branch_employee_item.h"
#include "model/branch/branch_employee_presence_item.h"
#include "model/branch/branch_task_item.h"
#include "model/branches/branch_item.h"
#include "model/employees/employee_list_row.h"
#include "model/tasks/tasks_list_result.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariant>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <optional>
#include <utility>

namespace platform {
class Timer;
class Worker;
} // namespace platform

namespace corvantile {

using namespace Qt::StringLiterals;

// The branch workspace: while open it is the one holder of the current branch. It keeps the dashboard figures
// fresh with a live poll, switches branches and holds the badges and the signed-in manager's own profiles.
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
    platform::Observable<bool> hasPendingLeaveRequests {false};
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

    // The roster: what the roster and the task board loaded for the current branch; a branch switch empties it.
    static constexpr std::chrono::milliseconds kEmployeeSearchDebounce {350};
    static constexpr std::chrono::milliseconds kEmployeesScrollIdle {450};
    static constexpr int kEmployeeFilterCount = 6;
    platform::Observable<QList<BranchEmployeeItem>> employees;
    // employees narrowed by employeeFilterIndex: 0 all, else the presence at position index − 1.
    platform::Observable<QList<BranchEmployeeItem>> filteredEmployees;
    platform::Observable<int> employeeFilterIndex {0};
    platform::Observable<QString> employeeSearchQuery;
    platform::Observable<CivilDate> employeeAttendanceAnchorDate;
    platform::Observable<bool> employeesLoading {false};
    platform::Observable<bool> employeesLoadingMore {false};
    platform::Observable<bool> employeesLoadedOnce {false};
    platform::Observable<bool> employeesHasMore {true};

    // The task board: pages of the current branch's tasks, narrowed on the client by period, status and employee.
    static constexpr int kTasksPageSize = 25;
    platform::Observable<QList<BranchTaskItem>> tasks;
    platform::Observable<bool> tasksLoading {false};
    platform::Observable<bool> tasksLoadingMore {false};
    platform::Observable<bool> tasksLoaded {false};
    platform::Observable<bool> tasksHasMore {true};
    // 0 all, 1 overdue, 2 in progress, 3 completed.
    platform::Observable<int> taskFilter {0};
    // 0 the anchor day, 1 the three days ending on it, 2 its Sunday-to-Saturday week, 3 its month.
    platform::Observable<int> taskPeriod {0};
    platform::Observable<CivilDate> taskPeriodAnchorDate;
    platform::Observable<std::optional<QString>> taskEmployeeFilterId;
    // Every employee of the current branch, whatever the roster's search and paging: the board's assignee names
    // and pictures and its employee picker. A branch switch empties it; a change to the staff makes it stale.
    platform::Observable<QList<EmployeeListRow>> branchStaff;
    platform::Observable<bool> branchStaffLoading {false};
    platform::Observable<bool> branchStaffLoaded {false};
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
    [[nodiscard]] int dashboardTodayOverdueIncompleteCount() const { return dashboardOverdueTasksToday.get(); }
    [[nodiscard]] int dashboardOpenIncompleteTasksAllDays() const { return dashboardOpenTasksAll.get(); }

    // Page 1 again; the rows shown stay until it answers. Fails with the page's error.
    [[nodiscard]] QCoro::Task<> refreshEmployeesPaging(bool silent = false);
    // One page: page 1 replacing the rows, or the next one appended. Fails with the request's error.
    [[nodiscard]] QCoro::Task<> loadMoreEmployeesIfNeeded(bool replace = false);
    [[nodiscard]] QCoro::Task<> ensureEmployeesLoaded();
    // A silent page-1 reload once the roster was loaded; after an edit elsewhere.
    [[nodiscard]] QCoro::Task<> notifyEmployeesListChanged();
    // Presence of the loaded rows on the anchor day; never fails.
    [[nodiscard]] QCoro::Task<> refreshEmployeesAttendanceForAnchorDate();
    void setEmployeeFilter(int index);
    void setEmployeeSearchQuery(const QString &text);
    [[nodiscard]] QCoro::Task<> pickEmployeeAttendanceAnchorDate();
    void notifyEmployeesScrollNearEnd();
    void notifyEmployeesTabScrollActivity();
    [[nodiscard]] bool isEmployeesTabScrolling() const { return _employeesTabScrolling; }
    [[nodiscard]] const QHash<QString, QString> &employeeNamesById() const { return _employeeNamesById; }
    // Row actions; each reports by snackbar.
    [[nodiscard]] QCoro::Task<> setEmployeeActiveState(bool active, BranchEmployeeItem item);
    [[nodiscard]] QCoro::Task<> deleteEmployeeWithConfirm(BranchEmployeeItem item);
    [[nodiscard]] QCoro::Task<> transferEmployeeWithBranchPicker(BranchEmployeeItem item);
    // "yyyy-MM-dd" of the anchor day.
    [[nodiscard]] QString employeeAnchorYmd() const;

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

    // Page 1 again after emptying the list; a page still on its way is dropped. Fails with the page's error.
    [[nodiscard]] QCoro::Task<> refreshTasksPaging(bool silent = false);
    // The next page, unless one is on its way, paging ended or nobody is signed in. Fails with the page's error,
    // and the next call asks for the same page again.
    [[nodiscard]] QCoro::Task<> loadMoreTasksIfNeeded();
    // The loaded tasks of the period, status filter and employee filter, computed on every call.
    [[nodiscard]] QList<BranchTaskItem> filteredTasks() const;
    // Each ignores an index outside 0..3.
    void setTaskPeriod(int index);
    void setTaskFilter(int index);
    [[nodiscard]] QCoro::Task<> pickTaskPeriodAnchorDate();
    // A blank id clears the filter; the name is for the caller's own use.
    void setTaskEmployeeFilter(const QString &employeeId, const QString &employeeName = {});
    void clearTaskEmployeeFilter();
    // The task editor after creating a task: that day, all statuses, the employee filter kept; the tasks tab opens.
    void focusTaskListOnNewTaskDueDate(const CivilDate &dueDay);
    // Asks (the scope for a series), deletes, reloads; reports by snackbar and never fails to the caller.
    [[nodiscard]] QCoro::Task<> confirmAndDeleteTask(BranchTaskItem item);
    // One occurrence, no question; fails before anything is removed.
    [[nodiscard]] QCoro::Task<> deleteTaskDirect(QString taskId);
    // Loads branchStaff unless it is loaded or loading; a failure leaves it unloaded and is not passed on.
    [[nodiscard]] QCoro::Task<> ensureBranchStaffLoaded();
    [[nodiscard]] const QHash<QString, std::optional<QString>> &employeeImagesById() const
    {
        return _employeeImagesById;
    }

    [[nodiscard]] QList<BranchItem> allBranches() const;
    // One branch or none: a snackbar; several: the bottom sheet of branches.
    void openBranchPicker();
    // A row of the branch picker: empties the tab caches, makes the branch current and reloads it.
    void chooseBranch(const BranchItem &branch);

    [[nodiscard]] bool isLivePollRunning() const;
    [[nodiscard]] bool isLivePollInFlight() const { return _livePollInFlight; }
    // The signed-in user's profile, when the profile controller holds one.
    [[nodiscard]] std::optional<MeProfile> meProfile() const;

    // "2026-03-07".
    [[nodiscard]] static QString ymd(const CivilDate &date);
    // The registered workspace controller; none outside a workspace or while it leaves with its route.
    [[nodiscard]] static BranchHomeController *registered();
    // The branch the registered workspace shows; none outside a workspace or without a branch.
    [[nodiscard]] static std::optional<QString> workspaceBranchId();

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

    // Which roster load an answer belongs to: a page-1 load or a branch switch takes a new generation.
    using RosterPresenceMap = QHash<QString, BranchEmployeePresenceItem>;

    [[nodiscard]] QCoro::Task<> _startUp();
    [[nodiscard]] Ticket _rosterTicket() const { return {_employeeSearchGeneration, currentBranch.peek().id}; }
    [[nodiscard]] bool _isCurrentRoster(const Ticket &ticket) const;
    [[nodiscard]] QCoro::Task<bool> _loadEmployeesPage(bool replace, Ticket ticket);
    [[nodiscard]] QCoro::Task<> _reloadEmployeesForCurrentSearch();
    [[nodiscard]] QCoro::Task<> _refreshSelectedEmployeesTab();
    [[nodiscard]] QCoro::Task<> _presenceFallback(Ticket ticket, CivilDate day);
    void _refreshFilteredEmployees();
    void _syncFilteredEmployeesAfterPresencePatch();
    void _applyRosterPresencePatchOrDefer(RosterPresenceMap map);
    void _applyRosterPresencePatch(const RosterPresenceMap &map);
    void _patchEmployeesPresenceFallback(const QHash<QString, QDateTime> &checkIns, const QSet<QString> &onLeave);
    void _commitPresencePatch(QList<BranchEmployeeItem> patched);
    [[nodiscard]] static QCoro::Task<> _moveEmployee(
        QPointer<BranchHomeController> self, QString employeeId, QString origin, BranchItem target);
    void _onEmployeesTabScrollIdle();
    void _removeEmployeeLocally(const QString &id);
    [[nodiscard]] QCoro::Task<> _ensureAccessibleBranchesFromApiAndFixCurrentIfNeeded();
    void _applyCachedSelfAttendanceProfile();
    [[nodiscard]] QCoro::Task<> _refreshOwnProfiles();
    [[nodiscard]] QCoro::Task<> _refreshSelectedTab(int index);
    [[nodiscard]] QCoro::Task<> _refreshSelectedTasksTab();
    [[nodiscard]] Ticket _tasksTicket() const { return {_tasksGeneration, currentBranch.peek().id}; }
    [[nodiscard]] bool _isCurrentTasks(const Ticket &ticket) const;
    [[nodiscard]] QCoro::Task<> _loadTasksPage(Ticket ticket);
    [[nodiscard]] QCoro::Task<> _loadBranchStaff();
    // Names and pictures by employee id: what the roster and the staff loaded so far.
    using AssigneeLookups = std::pair<QHash<QString, QString>, QHash<QString, std::optional<QString>>>;
    [[nodiscard]] AssigneeLookups _assigneeLookups() const;
    [[nodiscard]] bool _isOverdueFilterMatch(const BranchTaskItem &item, const QDateTime &now) const;
    void _removeTasksWhere(const std::function<bool(const BranchTaskItem &)> &match);
    [[nodiscard]] QCoro::Task<> _refreshDashboardTab();
    [[nodiscard]] QCoro::Task<> _pollBranchLiveData();
    [[nodiscard]] QCoro::Task<> _afterBranchChosen();
    [[nodiscard]] QCoro::Task<> _dashboardSteps(Ticket ticket);
    // Pushes the route and waits for it to close; the page's result, none without a navigator.
    [[nodiscard]] static QCoro::Task<QVariant> _open(QString route, QVariant argument = {});
    [[nodiscard]] QVariantMap _branchArguments(bool withName = false) const;
    void _ensureTerminalCloudRefreshTimer();
    void _stopTerminalCloudRefreshTimer();
    void _resetBranchTabCaches();
    void _showAlert(const QString &message) const;
    [[nodiscard]] bool _isCurrent(const Ticket &ticket) const;
    [[nodiscard]] bool _isCurrentBranch(const QString &branchId) const;
    [[nodiscard]] static bool _hasAccessToken();
    [[nodiscard]] static bool _branchUsesTerminalSync(const QString &mode);

    BranchItem _initialBranch;
    platform::Timer *_terminalCloudRefreshTimer = nullptr;
    bool _terminalCloudRefreshTimerStarted = false;
    bool _livePollInFlight = false;
    QPointer<platform::Worker> _meProfileWorker;
    quint64 _dashboardGeneration = 0;
    quint64 _employeeSearchGeneration = 0;
    int _employeesNextPage = 1;
    bool _employeesNearEndBusy = false;
    bool _employeesTabScrolling = false;
    bool _employeesPresencePatchPending = false;
    std::optional<RosterPresenceMap> _deferredRosterPresencePatch;
    platform::Timer *_employeeSearchDebounce = nullptr;
    platform::Timer *_employeesScrollIdleTimer = nullptr;
    QHash<QString, QString> _employeeNamesById;
    QHash<QString, std::optional<QString>> _employeeImagesById;
    quint64 _tasksGeneration = 0;
    int _tasksPage = 1;
    quint64 _eomGeneration = 0;
    // The branch whose employee-of-the-month preview is shown.
    QString _eomPreviewBranch;
};

} // namespace corvantile
