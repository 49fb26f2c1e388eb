#include "controller/branch/employee_home_controller.h"

#include "controller/attendance/attendance_prompts.h"
#include "controller/fingerprint/instant_fingerprint_pending_refresh.h"
#include "controller/notifications/unread_count_notice.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "l10n/app_l10n.h"
#include "model/employees/employee_detail.h"
#include "model/employees/employees_list_result.h"
#include "model/tasks/tasks_list_result.h"
#include "routes.h"
#include "rules/attendance_geofence.h"
#include "rules/employee_shift_times.h"
#include "rules/overnight_checkout_window.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/instant_fingerprint_api_service.h"
#include "service_layer/notifications_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/clock.h"
#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/timer.h"
#include "platform/worker.h"

#include <QLoggingCategory>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace corvantile {

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcEmployeeHome, "corvantile.employee_home")

namespace {

// Its arguments are its own, so the photo flow may hold it past the controller's call.
QCoro::Task<> postAttendance(QString type, QString employeeId, QString photo, GpsPair position)
{
    co_await AttendanceApiService().createAttendance(
        std::move(type), std::move(employeeId), std::move(photo), position.lat, position.lng);
}

const QString kCheckIn = u"check_in"_s;
const QString kCheckOut = u"check_out"_s;
const QString kDash = u"—"_s;
const QString kDefaultStart = u"09:00"_s;
const QString kDefaultEnd = u"17:00"_s;

QString fallbackEmployeeName()
{
    //: A text of the employee home screen.
    return EmployeeHomeController::tr("موظف");
}

int openTaskCount(const QList<TaskListRow> &tasks)
{
    return int(std::count_if(
        tasks.cbegin(), tasks.cend(), [](const TaskListRow &task) { return task.status != u"completed"_s; }));
}

bool nonEmpty(const std::optional<QString> &text)
{
    return text && !text->isEmpty();
}

std::optional<int> tabOf(const QVariant &argument)
{
    if (argument.metaType() != QMetaType::fromType<QVariantMap>())
        return std::nullopt;
    const QVariant tab = argument.toMap().value(u"tab"_s);
    switch (tab.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort: {
        const qlonglong value = tab.toLongLong();
        if (value >= 0 && value <= 2)
            return int(value);
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The page's action after a record was taken; it must not reach a controller that is gone.
QCoro::Task<> refreshAttendanceOf(QPointer<EmployeeHomeController> home)
{
    if (home && !home->isClosed())
        co_await home->refreshAttendanceOnly();
}

} // namespace

EmployeeHomeController::EmployeeHomeController(QVariant routeArgument, QObject *parent)
    : platform::Controller(parent)
    , _routeArgument(std::move(routeArgument))
    , _presenceTimer(new platform::Timer(this))
    , _checkoutTicker(new platform::Timer(this))
    , _terminalRefreshTimer(new platform::Timer(this))
    , _instantFingerprintPollTimer(new platform::Timer(this))
{
    connect(&UnreadCountNotice::instance(), &UnreadCountNotice::counted, this,
        &EmployeeHomeController::applyUnreadNotificationsCount);
    connect(_presenceTimer, &platform::Timer::timeout, this, [this] { _startPresenceCheck(); });
    connect(_checkoutTicker, &platform::Timer::timeout, this, [this] { _refreshCheckoutUi(); });
    connect(_terminalRefreshTimer, &platform::Timer::timeout, this,
        [this] { platform::detach(this, _refreshTerminalDay()); });
    connect(_instantFingerprintPollTimer, &platform::Timer::timeout, this,
        [this] { platform::detach(this, refreshPendingInstantFingerprint()); });
}

EmployeeHomeController::~EmployeeHomeController() = default;

void EmployeeHomeController::onInit()
{
    if (const std::optional<int> tab = tabOf(_routeArgument))
        navIndex.set(*tab);
    _nextIsCheckInWorker = platform::ever(this, nextIsCheckIn, [this](bool checkInNext) {
        if (checkInNext)
            _checkoutTicker->stop();
        else
            _restartCheckoutTicker();
    });
    _navIndexWorker = platform::ever(this, navIndex, [this](int index) {
        if (index == 0)
            platform::detach(this, refreshPendingInstantFingerprint());
    });
    _localeWorker = platform::ever(this, appLocale(), [this](const QLocale &) { _updateGreeting(); });
    auto &registry = platform::ControllerRegistry::instance();
    if (!registry.isRegistered<InstantFingerprintPendingRefresh>())
        registry.put(
            std::make_unique<InstantFingerprintPendingRefresh>(), platform::ControllerRegistry::Lifetime::Permanent);
    registry.find<InstantFingerprintPendingRefresh>()->follow(this);
    _updateGreeting();
    // Once the route's page stands.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (isClosed())
                return;
            platform::detach(this, refreshDashboard());
            platform::detach(this, refreshPendingInstantFingerprint());
        },
        Qt::QueuedConnection);
}

void EmployeeHomeController::onClose()
{
    _terminalRefreshTimer->stop();
    _terminalRefreshTimerStarted = false;
    _instantFingerprintPollTimer->stop();
    _presenceTimer->stop();
    _checkoutTicker->stop();
    if (_nextIsCheckInWorker)
        _nextIsCheckInWorker->dispose();
    if (_navIndexWorker)
        _navIndexWorker->dispose();
    if (_localeWorker)
        _localeWorker->dispose();
}

bool EmployeeHomeController::isPresenceTimerActive() const
{
    return _presenceTimer->isActive();
}

bool EmployeeHomeController::isCheckoutTickerActive() const
{
    return _checkoutTicker->isActive();
}

bool EmployeeHomeController::isTerminalRefreshTimerActive() const
{
    return _terminalRefreshTimer->isActive();
}

bool EmployeeHomeController::isInstantFingerprintPollActive() const
{
    return _instantFingerprintPollTimer->isActive();
}

void EmployeeHomeController::_updateGreeting()
{
    // The device's own hour, not the organisation's.
    const int hour = platform::Clock::nowUtc().toLocalTime().time().hour();
    //: A text of the employee home screen.
    greeting.set(hour > 11 ? tr("مساء الخير") : tr("صباح الخير"));
}

CivilDate EmployeeHomeController::homeWorkDate() const
{
    const CivilDateTime now = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
    return checkoutWorkDate(now, workStartTime.peek(), workEndTime.peek());
}

void EmployeeHomeController::_noteFailure(const std::exception &error)
{
    if (_refreshFailure.isEmpty())
        _refreshFailure = displayMessage(error);
}

QCoro::Task<> EmployeeHomeController::refreshDashboard()
{
    QPointer self(this);
    attendanceCardReady.set(false);
    // Figures already shown stay until the answers replace them.
    homeLoad.set(homeLoad.peek().retrying());
    if (!homeLoad.peek().isShown()) {
        profileLoaded.set(false);
        tasksLoaded.set(false);
        notificationsLoaded.set(false);
    }
    _refreshFailure.clear();
    _updateGreeting();

    co_await _refreshEmployeePart();
    if (!self || isClosed())
        co_return;
    co_await _refreshTasksPart();
    if (!self || isClosed())
        co_return;
    co_await _refreshNotificationsPart();
    if (!self || isClosed())
        co_return;
    homeLoad.set(_refreshFailure.isEmpty() ? LoadState::answered() : homeLoad.peek().failedWith(_refreshFailure));
    co_await refreshAttendanceOnly();
    if (!self || isClosed())
        co_return;

    co_await _refreshBranchGeofenceCache();
    if (!self || isClosed())
        co_return;
    if (!_presenceTimerStarted) {
        _presenceTimerStarted = true;
        _presenceTimer->start(kPresenceInterval);
    }
    co_await updateWorkSitePresence(false);
    if (!self || isClosed())
        co_return;
    if (!nextIsCheckIn.peek())
        _restartCheckoutTicker();
    attendanceCardReady.set(true);
    if (!showMobileAttendanceCard.peek() && !_terminalRefreshTimerStarted) {
        _terminalRefreshTimerStarted = true;
        _terminalRefreshTimer->start(kTerminalRefreshInterval);
    }
    Q_EMIT dashboardRefreshed();
}

QCoro::Task<> EmployeeHomeController::_refreshEmployeePart()
{
    QPointer self(this);
    try {
        const EmployeesListResult list = co_await EmployeesApiService().fetchEmployees();
        if (!self || isClosed())
            co_return;
        // The server lists an employee's own record only.
        const std::optional<EmployeeListRow> own
            = list.items.isEmpty() ? std::nullopt : std::optional<EmployeeListRow>(list.items.first());
        employeeId = own ? std::optional<QString>(own->id) : std::nullopt;
        branchId = own && !own->branchId.isEmpty() ? std::optional<QString>(own->branchId) : std::nullopt;
        employeeName.set(own && !own->fullName.isEmpty() ? own->fullName : fallbackEmployeeName());
        faceRegistered.set(own && own->faceEncodingSaved);
        isDelegate.set(own && own->isDelegate);
        bool detailRead = false;
        if (nonEmpty(employeeId)) {
            try {
                const EmployeeDetail detail = co_await EmployeesApiService().fetchEmployee(*employeeId);
                if (!self || isClosed())
                    co_return;
                workStartTime.set(detail.effectiveWorkStartTime);
                workEndTime.set(detail.effectiveWorkEndTime);
                showMobileAttendanceCard.set(detail.showMobileAttendanceCard);
                detailRead = true;
            } catch (const std::exception &e) {
                qCDebug(lcEmployeeHome) << "own employee detail not loaded:" << e.what();
                if (self)
                    _noteFailure(e);
            }
            if (!self || isClosed())
                co_return;
        }
        // Work hours already shown stay through a failed reload.
        if (!detailRead && !homeLoad.peek().isShown()) {
            workStartTime.set(kDefaultStart);
            workEndTime.set(kDefaultEnd);
            showMobileAttendanceCard.set(true);
        }
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "own employee record not loaded:" << e.what();
        if (!self || isClosed())
            co_return;
        _noteFailure(e);
        // The record already shown stays, its id too, so that what the employee does next still names him.
        if (homeLoad.peek().isShown()) {
            profileLoaded.set(true);
            co_return;
        }
        employeeName.set(fallbackEmployeeName());
        faceRegistered.set(false);
        isDelegate.set(false);
        employeeId.reset();
        branchId.reset();
        workStartTime.set(kDefaultStart);
        workEndTime.set(kDefaultEnd);
    }
    profileLoaded.set(true);
}

QCoro::Task<QList<TaskListRow>> EmployeeHomeController::_fetchEmployeeTasksForHome() const
{
    const TasksApiService tasks;
    if (!nonEmpty(employeeId))
        co_return (co_await tasks.fetchTasks()).items;
    if (isDelegate.peek())
        co_return (co_await tasks.fetchTasks({}, *employeeId, 100, 1)).items;
    co_return (co_await tasks.fetchAllTasks({}, *employeeId)).items;
}

QCoro::Task<> EmployeeHomeController::_refreshTasksPart()
{
    QPointer self(this);
    try {
        const QList<TaskListRow> tasks = co_await _fetchEmployeeTasksForHome();
        if (!self || isClosed())
            co_return;
        openTasksCount.set(openTaskCount(tasks));
        _recomputeDelegateRequiresVisitSite(tasks);
        co_await refreshAttendancePolicyFromServer();
        if (!self || isClosed())
            co_return;
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "own tasks not loaded:" << e.what();
        if (!self || isClosed())
            co_return;
        _noteFailure(e);
        if (!homeLoad.peek().isShown()) {
            openTasksCount.set(0);
            delegateRequiresVisitSite.set(false);
            delegateVisitTaskId.set(QString());
            visitStops.clear();
        }
    }
    tasksLoaded.set(true);
}

QCoro::Task<> EmployeeHomeController::refreshOpenTasksCount()
{
    QPointer self(this);
    try {
        const QList<TaskListRow> tasks = co_await _fetchEmployeeTasksForHome();
        if (self && !isClosed())
            openTasksCount.set(openTaskCount(tasks));
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "open tasks not recounted:" << e.what();
    }
}

QCoro::Task<> EmployeeHomeController::_refreshNotificationsPart()
{
    QPointer self(this);
    std::optional<qint64> count;
    try {
        count = co_await NotificationsApiService().fetchUnreadNotificationsCount();
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "unread count not loaded:" << e.what();
        if (self)
            _noteFailure(e);
    }
    if (!self || isClosed())
        co_return;
    // A count already shown stays through a failed reload.
    if (count || !homeLoad.peek().isShown())
        unreadNotificationsCount.set(int(std::max<qint64>(0, count.value_or(0))));
    notificationsLoaded.set(true);
}

QCoro::Task<QList<AttendanceListRow>> EmployeeHomeController::_fetchTodayAttendance() const
{
    AttendanceFilter filter;
    filter.workDateFrom = homeWorkDate().toIsoDate();
    filter.workDateTo = filter.workDateFrom;
    if (nonEmpty(employeeId))
        filter.employeeId = *employeeId;
    co_return (co_await AttendanceApiService().fetchAttendance(100, 1, filter)).items;
}

QCoro::Task<> EmployeeHomeController::refreshAttendanceOnly()
{
    QPointer self(this);
    const quint64 generation = ++_attendanceGeneration;
    try {
        const QList<AttendanceListRow> rows = co_await _fetchTodayAttendance();
        if (!self || isClosed())
            co_return;
        // A refresh started later has answered already.
        if (generation < _appliedAttendanceGeneration)
            co_return;
        _appliedAttendanceGeneration = generation;
        _applyAttendanceRows(rows);
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "today's records not loaded:" << e.what();
    }
}

QCoro::Task<> EmployeeHomeController::_refreshTerminalDay()
{
    QPointer self(this);
    // The branch may have gone back to attendance in the app: the card then shows again without a reopening.
    co_await refreshAttendancePolicyFromServer();
    if (!self || isClosed())
        co_return;
    co_await refreshAttendanceOnly();
}

void EmployeeHomeController::_applyAttendanceRows(const QList<AttendanceListRow> &rows)
{
    checkInAt.reset();
    const CivilDate day = homeWorkDate();
    QList<AttendanceListRow> today;
    for (const AttendanceListRow &row : rows) {
        if (OrganizationTimezone::dateOnlyOrg(row.workDate) == day)
            today.append(row);
    }
    std::stable_sort(today.begin(), today.end(),
        [](const AttendanceListRow &a, const AttendanceListRow &b) { return a.timestamp < b.timestamp; });

    if (today.isEmpty()) {
        todayAttendanceUi.set(EmployeeTodayAttendanceUi::awaitingCheckIn);
        nextIsCheckIn.set(true);
        workedDurationLabel.set(kDash);
        return;
    }
    const AttendanceListRow &last = today.last();
    if (last.attendanceType == kCheckIn) {
        checkInAt = last.timestamp;
        if (isDelegate.peek()) {
            todayAttendanceUi.set(EmployeeTodayAttendanceUi::delegateOnDuty);
            nextIsCheckIn.set(true);
            workedDurationLabel.set(kDash);
        } else {
            todayAttendanceUi.set(EmployeeTodayAttendanceUi::awaitingCheckOut);
            nextIsCheckIn.set(false);
            workedDurationLabel.set(formatWorkedDuration(checkInAt->toUTC(), OrganizationTimezone::orgNowUtc()));
        }
        return;
    }
    todayAttendanceUi.set(EmployeeTodayAttendanceUi::completedToday);
    nextIsCheckIn.set(true);
    const auto latestCheckIn = std::find_if(
        today.crbegin(), today.crend(), [](const AttendanceListRow &row) { return row.attendanceType == kCheckIn; });
    if (latestCheckIn == today.crend()) {
        workedDurationLabel.set(kDash);
        return;
    }
    checkInAt = latestCheckIn->timestamp;
    workedDurationLabel.set(formatWorkedDuration(*checkInAt, last.timestamp));
}

QString EmployeeHomeController::formatWorkedDuration(const QDateTime &from, const QDateTime &to)
{
    const qint64 seconds = from.secsTo(to);
    if (seconds < 0)
        return kDash;
    //: A text of the employee home screen.
    //: Stays Arabic in the Kurdish interface too.
    return tr("%1:%2 س").arg(seconds / 3600).arg((seconds % 3600) / 60);
}

QString EmployeeHomeController::formatRemain(std::chrono::seconds remaining)
{
    const qint64 seconds = remaining.count();
    if (seconds < 0)
        return u"0"_s;
    const qint64 hours = seconds / 3600;
    const qint64 minutes = (seconds % 3600) / 60;
    if (hours > 0 && minutes > 0)
        //: A text of the employee home screen.
        //: Stays Arabic in the Kurdish interface too.
        return tr("%1س %2د").arg(hours).arg(minutes);
    if (hours > 0)
        //: A text of the employee home screen.
        //: Stays Arabic in the Kurdish interface too.
        return tr("%1س").arg(hours);
    if (minutes < 1)
        return tr("أقل من دقيقة");
    //: A text of the employee home screen.
    //: Stays Arabic in the Kurdish interface too.
    return tr("%1د").arg(minutes);
}

void EmployeeHomeController::_refreshCheckoutUi()
{
    if (nextIsCheckIn.peek())
        return;
    // The end of the shift the home's day belongs to, on the organisation's clock.
    const CivilDateTime end = shiftEndDt(homeWorkDate(), workStartTime.peek(), workEndTime.peek());
    const QDateTime endUtc = OrganizationTimezone::wallToUtc(end.date(), end.time());
    const qint64 remainingMs = OrganizationTimezone::orgNowUtc().msecsTo(endUtc);
    if (remainingMs > 0) {
        checkoutDue.set(false);
        checkoutRemainingLabel.set(formatRemain(std::chrono::seconds(remainingMs / 1000)));
    } else {
        checkoutDue.set(true);
        checkoutRemainingLabel.set(QString());
    }
}

void EmployeeHomeController::_restartCheckoutTicker()
{
    if (isClosed())
        return;
    _checkoutTicker->start(kCheckoutTickInterval);
    _refreshCheckoutUi();
}

void EmployeeHomeController::_recomputeDelegateRequiresVisitSite(const QList<TaskListRow> &tasks)
{
    visitStops.clear();
    std::optional<QString> firstTaskId;
    if (isDelegate.peek()) {
        for (const TaskListRow &task : tasks) {
            if (task.kind != u"visit"_s || task.status == u"completed"_s || !task.nextUncheckedVisitStop())
                continue;
            for (const VisitLocation &stop : task.effectiveVisitLocations()) {
                if (!task.visitedLocationIds.contains(stop.id))
                    visitStops.append({stop, task.id});
            }
            if (!firstTaskId)
                firstTaskId = task.id;
        }
    }
    if (firstTaskId && !visitStops.isEmpty()) {
        delegateRequiresVisitSite.set(true);
        delegateVisitTaskId.set(*firstTaskId);
    } else {
        delegateRequiresVisitSite.set(false);
        delegateVisitTaskId.set(QString());
    }
}

QCoro::Task<> EmployeeHomeController::refreshAttendancePolicyFromServer()
{
    if (!nonEmpty(employeeId))
        co_return;
    QPointer self(this);
    try {
        const EmployeeDetail detail = co_await EmployeesApiService().fetchEmployee(*employeeId);
        if (!self || isClosed())
            co_return;
        showMobileAttendanceCard.set(detail.showMobileAttendanceCard);
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "attendance policy not loaded:" << e.what();
    }
}

QCoro::Task<> EmployeeHomeController::refreshDelegateVisitRequirement(bool refreshGps)
{
    if (!isDelegate.peek() || !nonEmpty(employeeId)) {
        delegateRequiresVisitSite.set(false);
        co_return;
    }
    QPointer self(this);
    try {
        const QList<TaskListRow> tasks = co_await _fetchEmployeeTasksForHome();
        if (!self || isClosed())
            co_return;
        _recomputeDelegateRequiresVisitSite(tasks);
        if (refreshGps) {
            co_await updateWorkSitePresence(false);
            if (!self || isClosed())
                co_return;
        }
        co_await refreshAttendancePolicyFromServer();
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "visit requirement not refreshed:" << e.what();
    }
}

QCoro::Task<> EmployeeHomeController::refreshPendingInstantFingerprint()
{
    QPointer self(this);
    try {
        const QList<InstantFingerprintAssignmentRow> pending = co_await InstantFingerprintApiService().fetchMyPending();
        if (!self || isClosed())
            co_return;
        pendingInstantFingerprint.set(
            pending.isEmpty() ? std::nullopt : std::optional<InstantFingerprintAssignmentRow>(pending.first()));
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "pending instant fingerprint not loaded:" << e.what();
        if (!self || isClosed())
            co_return;
    }
    _ensureInstantFingerprintPollTimer();
}

void EmployeeHomeController::_ensureInstantFingerprintPollTimer()
{
    _instantFingerprintPollTimer->stop();
    if (!isClosed() && pendingInstantFingerprint.peek())
        _instantFingerprintPollTimer->start(kInstantFingerprintPollInterval);
}

QCoro::Task<> EmployeeHomeController::refreshUnreadNotificationsOnly()
{
    if (TokenStorage::accessToken().value_or(QString()).isEmpty())
        co_return;
    co_await _refreshNotificationsPart();
}

void EmployeeHomeController::applyUnreadNotificationsCount(qint64 count)
{
    unreadNotificationsCount.set(int(std::clamp<qint64>(count, 0, std::numeric_limits<int>::max())));
    notificationsLoaded.set(true);
}

void EmployeeHomeController::setNavIndex(int index)
{
    if (index < 0 || index > 2)
        return;
    navIndex.set(index);
    if (index == 0)
        platform::detach(this, refreshDelegateVisitRequirement());
}

QCoro::Task<> EmployeeHomeController::openInstantFingerprintVerify()
{
    const std::optional<InstantFingerprintAssignmentRow> pending = pendingInstantFingerprint.peek();
    platform::Navigator *navigator = platform::Navigator::current();
    if (!pending || pending->id.isEmpty() || !navigator)
        co_return;
    QPointer self(this);
    const QVariantMap argument {
        {u"assignment_id"_s, pending->id},
        {u"remaining_seconds"_s, pending->remainingSeconds},
    };
    co_await navigator->push(routes::employeeInstantFingerprintVerify, argument);
    if (!self || isClosed())
        co_return;
    co_await refreshPendingInstantFingerprint();
}

QCoro::Task<> EmployeeHomeController::syncFingerprintTerminalAttendance()
{
    co_await refreshAttendanceOnly();
}

// Work-site presence and the own check-in and check-out.

bool EmployeeHomeController::_isVisitMode() const
{
    return isDelegate.peek() && delegateRequiresVisitSite.peek();
}

QCoro::Task<> EmployeeHomeController::_refreshBranchGeofenceCache()
{
    branchLat.reset();
    branchLng.reset();
    branchRadiusMeters.reset();
    if (!nonEmpty(branchId))
        co_return;
    QPointer self(this);
    try {
        const BranchItem branch = co_await BranchesApiService().fetchBranch(*branchId);
        if (!self || isClosed())
            co_return;
        branchLat = branch.lat;
        branchLng = branch.lng;
        branchRadiusMeters = branch.radiusMeters;
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "branch geofence not loaded:" << e.what();
    }
}

void EmployeeHomeController::noteLastKnownGps(double latitude, double longitude)
{
    lastLat = latitude;
    lastLng = longitude;
    _writeAttendanceGpsCache(latitude, longitude);
}

void EmployeeHomeController::_startPresenceCheck()
{
    if (!isClosed())
        platform::detach(this, updateWorkSitePresence(false));
}

QCoro::Task<> EmployeeHomeController::updateWorkSitePresence(bool forceFreshGps)
{
    const bool visitMode = _isVisitMode();
    if (visitMode && visitStops.isEmpty()) {
        workSitePresence.set(EmployeeWorkSitePresence::noGeofence);
        co_return;
    }
    if (!visitMode && (!branchLat || !branchLng || !branchRadiusMeters || !(*branchRadiusMeters > 0))) {
        workSitePresence.set(EmployeeWorkSitePresence::noGeofence);
        co_return;
    }
    QPointer self(this);
    workSitePresence.set(EmployeeWorkSitePresence::checking);
    try {
        GpsPair position;
        if (forceFreshGps)
            position = co_await tryGetGpsForAttendance();
        else
            position = co_await tryGetGpsForAttendanceFast();
        if (!self || isClosed())
            co_return;
        if (!position.isComplete()) {
            workSitePresence.set(EmployeeWorkSitePresence::noGps);
            co_return;
        }
        noteLastKnownGps(*position.lat, *position.lng);
        std::optional<EmployeeWorkSitePresence> presence = _presenceAt(position);
        // The quick fix may be a stored one, taken before the employee walked in: it may let him in, but it never
        // keeps him out. Outside is decided on a fresh reading, the check going on meanwhile.
        if (presence == EmployeeWorkSitePresence::outside && !forceFreshGps) {
            const GpsPair fresh = co_await tryGetGpsForAttendance();
            if (!self || isClosed())
                co_return;
            if (fresh.isComplete()) {
                noteLastKnownGps(*fresh.lat, *fresh.lng);
                presence = _presenceAt(fresh);
            }
        }
        workSitePresence.set(presence.value_or(EmployeeWorkSitePresence::noGeofence));
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "presence check failed:" << e.what();
        if (self && !isClosed())
            workSitePresence.set(EmployeeWorkSitePresence::error);
    }
}

std::optional<EmployeeWorkSitePresence> EmployeeHomeController::_presenceAt(const GpsPair &position)
{
    if (_isVisitMode()) {
        for (const auto &[stop, taskId] : std::as_const(visitStops)) {
            const double distance = haversineDistanceMeters(stop.lat, stop.lng, *position.lat, *position.lng);
            if (stop.radiusMeters <= 0 || distance <= stop.radiusMeters) {
                delegateVisitTaskId.set(taskId);
                return EmployeeWorkSitePresence::inside;
            }
        }
        return EmployeeWorkSitePresence::outside;
    }
    if (!branchLat || !branchLng || !branchRadiusMeters)
        return std::nullopt;
    return isGpsWithinBranchRadius(*branchLat, *branchLng, *branchRadiusMeters, *position.lat, *position.lng)
        ? EmployeeWorkSitePresence::inside
        : EmployeeWorkSitePresence::outside;
}

QCoro::Task<> EmployeeHomeController::confirmAtWorkSite()
{
    co_await updateWorkSitePresence(true);
}

bool EmployeeHomeController::_locationAllowsAttendance() const
{
    const EmployeeWorkSitePresence presence = workSitePresence.peek();
    return presence == EmployeeWorkSitePresence::inside || presence == EmployeeWorkSitePresence::noGeofence;
}

QCoro::Task<GpsPair> EmployeeHomeController::_coordsForAttendanceSubmission()
{
    const GpsPair known = peekAttendanceGpsForQuickStart(lastLat, lastLng);
    if (known.isComplete())
        co_return known;
    QPointer self(this);
    const GpsPair fresh = co_await tryGetGpsForAttendanceFast();
    if (self && !isClosed() && fresh.isComplete())
        noteLastKnownGps(*fresh.lat, *fresh.lng);
    co_return fresh;
}

QCoro::Task<> EmployeeHomeController::submitAttendance()
{
    if (isDelegate.peek()) {
        if (todayAttendanceUi.peek() == EmployeeTodayAttendanceUi::delegateOnDuty) {
            //: Stays Arabic in the Kurdish interface too.
            showAlert(tr("تم تسجيل حضورك لهذا اليوم"));
            co_return;
        }
        if (delegateRequiresVisitSite.peek()) {
            co_await openDelegateVisitAttendance();
            co_return;
        }
        if (!nextIsCheckIn.peek()) {
            //: Stays Arabic in the Kurdish interface too.
            showAlert(tr("المندوب لا يسجّل انصرافاً يومياً"));
            co_return;
        }
    }
    if (!nonEmpty(employeeId)) {
        showAlert(tr("تعذر تحديد حساب الموظف. أعد تسجيل الدخول."));
        co_return;
    }
    if (todayAttendanceUi.peek() == EmployeeTodayAttendanceUi::completedToday) {
        showAlert(tr("أكملت تسجيل الحضور والانصراف لهذا اليوم."));
        co_return;
    }
    if (submittingAttendance.peek())
        co_return;
    QPointer self(this);
    submittingAttendance.set(true);
    const QString type = nextIsCheckIn.peek() ? kCheckIn : kCheckOut;
    co_await _submitChecked(type);
    if (!self)
        co_return;
    submittingAttendance.set(false);
    _startPresenceCheck();
}

QCoro::Task<> EmployeeHomeController::_submitChecked(QString attendanceType)
{
    QPointer self(this);
    try {
        if (!faceRegistered.peek()) {
            showAlert(tr("يجب تسجيل بصمة الوجه قبل تسجيل الحضور أو الانصراف."));
            co_return;
        }
        if (_locationAllowsAttendance()) {
            const GpsPair position = co_await _coordsForAttendanceSubmission();
            if (!self || isClosed())
                co_return;
            if (!position.isComplete()) {
                showAlert(tr("فعّل الموقع واسمح بالوصول إليه قبل إتمام التسجيل."));
                co_return;
            }
            AttendanceFaceCaptureRequest request;
            request.employeeName = employeeName.peek();
            request.employeeId = *employeeId;
            request.attendanceType = attendanceType;
            request.latitude = position.lat;
            request.longitude = position.lng;
            request.submit = [type = attendanceType, id = *employeeId, position](
                                 QString photo) { return postAttendance(type, id, std::move(photo), position); };
            request.onDone = [home = QPointer(this)] { return refreshAttendanceOf(home); };
            co_await AttendancePrompts::current().openAttendanceFaceCapture(std::move(request));
            co_return;
        }
        if (workSitePresence.peek() == EmployeeWorkSitePresence::noGps) {
            showAlert(tr("فعّل الموقع واسمح بالوصول إليه للتحقق من أنك داخل نطاق العمل."));
            co_return;
        }
        if (attendanceType == kCheckIn)
            showAlert(tr("يرجى الدخول ضمن نطاق العمل لتسجيل الحضور."));
        else
            showAlert(tr("يجب أن تكون داخل نطاق العمل لتسجيل الانصراف."));
    } catch (const std::exception &e) {
        if (self)
            //: A notice's title of the employee home screen.
            showAlert(tr("خطأ"), displayMessage(e));
    }
}

QCoro::Task<> EmployeeHomeController::openDelegateVisitAttendance()
{
    const QString taskId = delegateVisitTaskId.peek().trimmed();
    if (taskId.isEmpty()) {
        setNavIndex(1);
        //: Stays Arabic in the Kurdish interface too.
        showAlert(tr("افتح مهمة الزيارة وسجّل الحضور عند الموقع"));
        co_return;
    }
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    const QVariantMap argument {{u"task_id"_s, taskId}, {u"assigneeName"_s, employeeName.peek()}};
    co_await navigator->push(routes::employeeTaskDetails, argument);
    if (!self || isClosed())
        co_return;
    co_await refreshDelegateVisitRequirement();
    if (!self || isClosed())
        co_return;
    co_await refreshAttendanceOnly();
}

} // namespace corvantile

#include "moc_employee_home_controller.cpp"
