#include "controller/branch/branch_home_controller.h"

#include "controller/account/me_profile_controller.h"
#include "controller/branch/branch_dashboard_wording.h"
#include "controller/branch/branch_home_parts.h"
#include "controller/branch/branch_prompts.h"
#include "controller/branch/branch_roster_controller.h"
#include "controller/branch/branch_task_board_controller.h"
#include "controller/branch/workspace.h"
#include "controller/branches/branches_controller.h"
#include "controller/notifications/unread_count_notice.h"
#include "controller/show_alert.h"
#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "core/user_roles.h"
#include "model/branch/branch_cache.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/leave_requests_api_service.h"
#include "service_layer/notifications_api_service.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/key_value_store.h"
#include "platform/navigator.h"
#include "platform/timer.h"
#include "platform/worker.h"

#include <QMetaObject>

#include <memory>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString storedRole()
{
    return TokenStorage::userRole().value_or(QString());
}

} // namespace

Q_LOGGING_CATEGORY(lcBranchHome, "corvantile.branch_home")

BranchHomeController::BranchHomeController(BranchItem branch, QObject *parent)
    : platform::Controller(parent)
    , currentBranch(branch)
    , dashboardTasksLine(BranchDashboardWording::kNotLoaded)
    , dashboardLateLine(BranchDashboardWording::kNotLoaded)
    , dashboardSalariesLine(BranchDashboardWording::kNotLoaded)
    , _initialBranch(std::move(branch))
{
    connect(&UnreadCountNotice::instance(), &UnreadCountNotice::counted, this,
        &BranchHomeController::applyUnreadNotificationsCount);
}

BranchHomeController::~BranchHomeController() = default;

void BranchHomeController::onInit()
{
    _attachWorkspace();
    auto &registry = platform::ControllerRegistry::instance();
    if (registry.isRegistered<MeProfileController>()) {
        MeProfileController *me = registry.find<MeProfileController>();
        _meProfileWorker = platform::ever(this, me->profile, [this](const std::optional<MeProfile> &) {
            QMetaObject::invokeMethod(
                this, [this] { platform::detach(this, _refreshOwnProfiles()); }, Qt::QueuedConnection);
        });
    }
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _startUp()); }, Qt::QueuedConnection);
}

void BranchHomeController::onClose()
{
    _stopTerminalCloudRefreshTimer();
    if (_meProfileWorker)
        _meProfileWorker->dispose();
}

void BranchHomeController::_attachWorkspace()
{
    // The binding registers the workspace first; a home started on its own brings one.
    _workspace = platform::ControllerRegistry::instance().put(std::make_unique<Workspace>());
    _workspace->branch.set(currentBranch.peek());
    _workspace->branches.set(allBranches());
    connect(&currentBranch, &platform::ObservableBase::changed, this, [this] {
        if (_workspace)
            _workspace->branch.set(currentBranch.peek());
    });
    connect(&accessibleBranches, &platform::ObservableBase::changed, this, [this] {
        if (_workspace)
            _workspace->branches.set(allBranches());
    });
    connect(_workspace, &Workspace::noticed, this, &BranchHomeController::_onNotice);
    connect(_workspace, &Workspace::tasksOfDayAsked, this, &BranchHomeController::focusTaskListOnNewTaskDueDate);
}

BranchRosterController *BranchHomeController::_roster()
{
    auto &registry = platform::ControllerRegistry::instance();
    return registry.isRegistered<BranchRosterController>() ? registry.find<BranchRosterController>() : nullptr;
}

BranchTaskBoardController *BranchHomeController::_board()
{
    auto &registry = platform::ControllerRegistry::instance();
    return registry.isRegistered<BranchTaskBoardController>() ? registry.find<BranchTaskBoardController>() : nullptr;
}

void BranchHomeController::_onNotice(WorkspaceNotice notice, const QObject *sender)
{
    // The tabs reload their own lists; the home keeps its figures and badges.
    if (sender == this || isClosed())
        return;
    switch (notice) {
    case WorkspaceNotice::employeesChanged:
    case WorkspaceNotice::tasksChanged:
    case WorkspaceNotice::financeChanged:
    case WorkspaceNotice::attendanceChanged:
        platform::detach(this, refreshBranchDashboardData(true));
        return;
    case WorkspaceNotice::leaveRequestsChanged:
        platform::detach(this, refreshPendingLeaveRequestsBadge());
        return;
    case WorkspaceNotice::branchChanged:
        // Its modes decide the administrator's own attendance card and the roster's terminal presence.
        platform::detach(this, _afterBranchSettingsChanged());
        return;
    }
}

QCoro::Task<> BranchHomeController::_afterBranchSettingsChanged()
{
    QPointer self(this);
    co_await refreshCurrentBranch(true);
    if (!self || isClosed())
        co_return;
    co_await refreshSelfAttendanceProfile();
}

QCoro::Task<> BranchHomeController::_startUp()
{
    QPointer self(this);
    _applyCachedSelfAttendanceProfile();
    co_await _ensureAccessibleBranchesFromApiAndFixCurrentIfNeeded();
    if (!self || isClosed())
        co_return;
    co_await refreshCurrentBranch(true);
    if (!self || isClosed())
        co_return;
    co_await refreshBranchDashboardData(true);
    if (!self || isClosed())
        co_return;
    co_await refreshUnreadNotificationsBadge();
    if (!self || isClosed())
        co_return;
    co_await refreshPendingLeaveRequestsBadge();
    if (!self || isClosed())
        co_return;
    _ensureTerminalCloudRefreshTimer();
    Q_EMIT startupFinished();
}

bool BranchHomeController::_hasAccessToken()
{
    return !TokenStorage::accessToken().value_or(QString()).isEmpty();
}

bool BranchHomeController::_branchUsesTerminalSync(const QString &mode)
{
    const QString normalised = mode.trimmed().toLower();
    return normalised == u"terminal"_s || normalised == u"hybrid"_s;
}

bool BranchHomeController::_isCurrentBranch(const QString &branchId) const
{
    return currentBranch.peek().id == branchId;
}

bool BranchHomeController::_isCurrent(const Ticket &ticket) const
{
    return ticket.generation == _dashboardGeneration && _isCurrentBranch(ticket.branchId);
}

std::optional<MeProfile> BranchHomeController::meProfile() const
{
    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<MeProfileController>())
        return std::nullopt;
    return registry.find<MeProfileController>()->profile.peek();
}

QString BranchHomeController::ymd(const CivilDate &date)
{
    return u"%1-%2-%3"_s.arg(date.year).arg(date.month, 2, 10, QLatin1Char('0')).arg(date.day, 2, 10, QLatin1Char('0'));
}

void BranchHomeController::_showAlert(const QString &message) const
{
    showAlert(withoutExceptionPrefix(message));
}

QCoro::Task<> BranchHomeController::_ensureAccessibleBranchesFromApiAndFixCurrentIfNeeded()
{
    if (!_hasAccessToken() || !roles::isManagerRole(storedRole()))
        co_return;
    QPointer self(this);
    try {
        const BranchesListResult result = co_await BranchesApiService().fetchAllBranches();
        if (!self)
            co_return;
        accessibleBranches.set(result.items);
        BranchCache::save(result.items);
        if (result.items.isEmpty())
            co_return;
        auto &box = platform::KeyValueStore::defaultBox();
        const QString currentId = currentBranch.peek().id.trimmed();
        for (const BranchItem &branch : result.items) {
            if (branch.id.trimmed() == currentId) {
                box.putString(kLastBranchIdKey, branch.id.trimmed());
                co_return;
            }
        }
        BranchItem replacement = result.items.first();
        for (const BranchItem &branch : result.items) {
            if (branch.active) {
                replacement = branch;
                break;
            }
        }
        currentBranch.set(replacement);
        box.putString(kLastBranchIdKey, replacement.id.trimmed());
    } catch (const std::exception &e) {
        qCDebug(lcBranchHome) << "accessible branches not loaded:" << e.what();
    }
}

QCoro::Task<> BranchHomeController::refreshCurrentBranch(bool silent)
{
    if (!_hasAccessToken())
        co_return;
    QPointer self(this);
    if (!silent)
        branchLoading.set(true);
    const BranchItem asked = currentBranch.peek();
    try {
        const BranchItem fetched = co_await BranchesApiService().fetchBranch(asked.id);
        if (!self)
            co_return;
        // A switch while the answer was on its way: the answer is for a branch no longer shown.
        if (_isCurrentBranch(asked.id)) {
            BranchItem::Changes keepMain;
            keepMain.isMain = currentBranch.peek().isMain;
            currentBranch.set(fetched.copyWith(keepMain));
            BranchRosterController *roster = _roster();
            if (roster && _branchUsesTerminalSync(fetched.employeesAttendanceMode))
                platform::detach(roster, roster->refreshEmployeesAttendanceForAnchorDate());
        }
    } catch (const std::exception &e) {
        if (!self)
            co_return;
        if (!silent) {
            const auto *api = dynamic_cast<const ApiException *>(&e);
            _showAlert(api ? api->message() : QString::fromUtf8(e.what()));
        }
    }
    if (!silent)
        branchLoading.set(false);
}

QCoro::Task<> BranchHomeController::refreshUnreadNotificationsBadge()
{
    if (!_hasAccessToken())
        co_return;
    QPointer self(this);
    try {
        const qint64 count = co_await NotificationsApiService().fetchUnreadNotificationsCount();
        if (self)
            applyUnreadNotificationsCount(count);
    } catch (const std::exception &) { }
}

void BranchHomeController::applyUnreadNotificationsCount(qint64 count)
{
    hasUnreadNotifications.set(count > 0);
}

QCoro::Task<> BranchHomeController::refreshPendingLeaveRequestsBadge()
{
    if (!_hasAccessToken())
        co_return;
    if (!roles::isManagerRole(storedRole())) {
        if (_workspace)
            _workspace->hasPendingLeaveRequests.set(false);
        co_return;
    }
    QPointer self(this);
    const QString branchId = currentBranch.peek().id;
    try {
        const int count = co_await LeaveRequestsApiService().fetchPendingLeaveRequestsCount(branchId.trimmed());
        if (self && _workspace && _isCurrentBranch(branchId))
            _workspace->hasPendingLeaveRequests.set(count > 0);
    } catch (const std::exception &) { }
}

void BranchHomeController::setNavIndex(int index)
{
    if (index < 0 || index >= kTabCount)
        return;
    navIndex.set(index);
    (void)_refreshSelectedTab(index);
}

QCoro::Task<> BranchHomeController::_refreshSelectedTab(int index)
{
    switch (index) {
    case 0:
        co_await _refreshDashboardTab();
        break;
    case 1:
        if (BranchRosterController *roster = _roster())
            co_await roster->refreshSelectedTab();
        break;
    case 2:
        if (BranchTaskBoardController *board = _board())
            co_await board->refreshSelectedTab();
        break;
    case 3:
        statisticsReloadTick.set(statisticsReloadTick.peek() + 1);
        break;
    case 4:
        (void)refreshUnreadNotificationsBadge();
        (void)refreshPendingLeaveRequestsBadge();
        (void)refreshCurrentBranch(true);
        break;
    default:
        break;
    }
}

void BranchHomeController::_ensureTerminalCloudRefreshTimer()
{
    if (_terminalCloudRefreshTimerStarted)
        return;
    _terminalCloudRefreshTimerStarted = true;
    _terminalCloudRefreshTimer = new platform::Timer(this);
    connect(_terminalCloudRefreshTimer, &platform::Timer::timeout, this,
        [this] { platform::detach(this, _pollBranchLiveData()); });
    _terminalCloudRefreshTimer->start(kLivePollInterval);
}

void BranchHomeController::_stopTerminalCloudRefreshTimer()
{
    if (_terminalCloudRefreshTimer) {
        _terminalCloudRefreshTimer->stop();
        _terminalCloudRefreshTimer->deleteLater();
        _terminalCloudRefreshTimer = nullptr;
    }
    _terminalCloudRefreshTimerStarted = false;
}

bool BranchHomeController::isLivePollRunning() const
{
    return _terminalCloudRefreshTimer && _terminalCloudRefreshTimer->isActive();
}

QCoro::Task<> BranchHomeController::_pollBranchLiveData()
{
    if (_livePollInFlight)
        co_return;
    QPointer self(this);
    _livePollInFlight = true;
    try {
        co_await refreshBranchDashboardData(true);
        // A shown list the last load could not renew (or could not fill) is asked again once the server answers.
        const auto unanswered = [](const LoadState &state) { return state.isStale() || state.isFailed(); };
        QPointer<BranchRosterController> roster = _roster();
        if (self && roster && navIndex.peek() == 1) {
            if (unanswered(roster->rosterLoad.peek()))
                co_await roster->refreshSelectedTab();
            else if (roster->employeesLoadedOnce.peek())
                co_await roster->refreshEmployeesAttendanceForAnchorDate();
        }
        QPointer<BranchTaskBoardController> board = _board();
        if (self && board && navIndex.peek() == 2 && unanswered(board->tasksLoad.peek()))
            co_await board->refreshSelectedTab();
    } catch (const std::exception &e) {
        qCWarning(lcBranchHome) << "poll cycle ended:" << e.what();
    }
    if (!self)
        co_return;
    _livePollInFlight = false;
    Q_EMIT livePollCycleFinished();
}

QList<BranchItem> BranchHomeController::allBranches() const
{
    const QList<BranchItem> &accessible = accessibleBranches.peek();
    if (!accessible.isEmpty())
        return accessible;
    // The open branch list's copy; a list not yet made is not started for this.
    auto &registry = platform::ControllerRegistry::instance();
    if (registry.isRegistered<BranchesController>() && registry.isCreated<BranchesController>()) {
        QList<BranchItem> listed = registry.find<BranchesController>()->branches.peek();
        if (!listed.isEmpty())
            return listed;
    }
    return {currentBranch.peek()};
}

void BranchHomeController::openBranchPicker()
{
    const QList<BranchItem> branches = allBranches();
    if (branches.size() <= 1) {
        //: A notice's title of the branch home screen.
        showAlert(tr("الفروع"), tr("لديك فرع واحد فقط حالياً"));
        return;
    }
    BranchPrompts::current().pickBranch(
        branches, currentBranch.peek().id, [self = QPointer(this)](const BranchItem &branch) {
            if (self)
                self->chooseBranch(branch);
        });
}

void BranchHomeController::chooseBranch(const BranchItem &branch)
{
    ++_dashboardGeneration;
    // The figures shown are the old branch's: the new one's load starts from nothing shown.
    dashboardLoad.set(LoadState());
    if (_workspace)
        _workspace->announceBranchChosen();
    currentBranch.set(branch);
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, _afterBranchChosen()); }, Qt::QueuedConnection);
}

QCoro::Task<> BranchHomeController::_afterBranchChosen()
{
    QPointer self(this);
    co_await refreshCurrentBranch(true);
    if (!self || isClosed())
        co_return;
    co_await refreshBranchDashboardData(true);
}

void BranchHomeController::focusTaskListOnNewTaskDueDate(const CivilDate &dueDay)
{
    if (BranchTaskBoardController *board = _board())
        board->showDay(dueDay);
    setNavIndex(2);
}

} // namespace corvantile

#include "moc_branch_home_controller.cpp"
