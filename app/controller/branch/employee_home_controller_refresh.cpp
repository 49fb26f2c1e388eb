/*
 * Loads the home's data from the server and turns it into the values the page shows.
 * refreshDashboard runs its parts one after another because each feeds the next: the employee
 * record gives the id, branch, hours and delegate flag, the tasks give the visit stops, and the
 * presence check needs the stops or the branch's fence. Failures in the record, tasks and
 * notifications parts are collected into homeLoad, while failures of today's records, the fence
 * and the policy are only logged. Smaller refreshes reuse the same steps for a single change or
 * for the terminal poll.
 */
#include "controller/branch/employee_home_controller.h"

#include "controller/attendance/own_employee_state.h"
#include "controller/branch/employee_home_parts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/employees/employee_detail.h"
#include "model/employees/employees_list_result.h"
#include "model/tasks/tasks_list_result.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/notifications_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/timer.h"

#include <algorithm>

namespace corvantile {

using namespace Qt::StringLiterals;
using employee_home::kCheckIn;
using employee_home::kDash;
using employee_home::nonEmpty;

namespace {

const QString kDefaultStart = u"09:00"_s;

const QString kDefaultEnd = u"17:00"_s;

QString fallbackEmployeeName()
{
    //: A text of the employee home screen.
    return EmployeeHomeController::tr("موظف");
}

int openTaskCount(const QList<TaskListRow> &tasks)
{
    // Every status other than exactly "completed" counts as open, an empty or unknown one
    // included.
    return int(std::count_if(
        tasks.cbegin(), tasks.cend(), [](const TaskListRow &task) { return task.status != u"completed"_s; }));
}

} // namespace

// The dashboard's refresh: the employee, today's attendance, the tasks and the notifications.
void EmployeeHomeController::_noteFailure(const std::exception &error)
{
    // Later failures of the same refresh are ignored, so the user sees the one that came first.
    if (_refreshFailure.isEmpty())
        _refreshFailure = displayMessage(error);
}

QCoro::Task<> EmployeeHomeController::refreshDashboard()
{
    QPointer self(this);
    // Numbers overlapping refreshes: if 2 starts while 1 is waiting, 1 later finds the ticket at 2
    // and leaves homeLoad alone, though it still finishes its other steps.
    const quint64 ticket = ++_dashboardTicket;
    attendanceCardReady.set(false);
    // Figures already shown stay until the answers replace them.
    homeLoad.set(homeLoad.peek().retrying());
    // The loaded flags drop only on a load with nothing shown yet; a reload keeps the old figures
    // visible instead of placeholders.
    if (!homeLoad.peek().isShown()) {
        profileLoaded.set(false);
        tasksLoaded.set(false);
        notificationsLoaded.set(false);
    }
    _refreshFailure.clear();
    _updateGreeting();

    // Must come first: the tasks are asked for by the id and delegate flag set here, and the fence
    // by the branch id.
    co_await _refreshEmployeePart();
    if (!self || isClosed())
        co_return;
    co_await _refreshTasksPart();
    if (!self || isClosed())
        co_return;
    co_await _refreshNotificationsPart();
    if (!self || isClosed())
        co_return;
    // Decided before today's records are read, so a failure there does not mark the whole home as
    // not current.
    if (ticket == _dashboardTicket)
        homeLoad.set(_refreshFailure.isEmpty() ? LoadState::answered() : homeLoad.peek().failedWith(_refreshFailure));
    // Comes after the employee part because the work date it asks for depends on the shift's
    // hours.
    co_await refreshAttendanceOnly();
    if (!self || isClosed())
        co_return;

    co_await _refreshBranchGeofenceCache();
    if (!self || isClosed())
        co_return;
    // Later refreshes leave the running timer alone, so reloading often does not keep pushing the
    // periodic check back.
    if (!_presenceTimerStarted) {
        _presenceTimerStarted = true;
        _presenceTimer->start(kPresenceInterval);
    }
    co_await updateWorkSitePresence(false);
    if (!self || isClosed())
        co_return;
    // The shift hours may have changed in this refresh while nextIsCheckIn stayed false, so the
    // countdown is recalculated here and not left to the watcher alone.
    if (!nextIsCheckIn.peek())
        _restartCheckoutTicker();
    attendanceCardReady.set(true);
    // Polling starts only when attendance is taken outside the app, and then runs until onClose,
    // so the card can come back when the policy changes.
    if (!showMobileAttendanceCard.peek() && !_terminalRefreshTimerStarted) {
        _terminalRefreshTimerStarted = true;
        _terminalRefreshTimer->start(kTerminalRefreshInterval);
    }
    Q_EMIT dashboardRefreshed();
}

void EmployeeHomeController::_setEmployeeId(std::optional<QString> id)
{
    // Both copies are written together, so the other screens and this controller name the same
    // employee.
    OwnEmployeeState::instance().employeeId = id;
    employeeId = std::move(id);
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
        // An empty list clears the id, and the steps below then fall back to the placeholder name
        // and false flags.
        _setEmployeeId(own ? std::optional<QString>(own->id) : std::nullopt);
        branchId = own && !own->branchId.isEmpty() ? std::optional<QString>(own->branchId) : std::nullopt;
        employeeName.set(own && !own->fullName.isEmpty() ? own->fullName : fallbackEmployeeName());
        faceRegistered.set(own && own->faceEncodingSaved);
        isDelegate.set(own && own->isDelegate);
        // Stays false both when there is no id and when the detail could not be read; either way
        // the default hours apply if nothing was shown before.
        bool detailRead = false;
        if (nonEmpty(employeeId)) {
            // Caught separately, so a failed detail leaves the name, branch and flags from the
            // list in place and only adds its failure to the refresh.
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
        // First load without a record: the values are put back to neutral ones, so nothing can be
        // submitted under an unknown id.
        employeeName.set(fallbackEmployeeName());
        faceRegistered.set(false);
        isDelegate.set(false);
        _setEmployeeId(std::nullopt);
        branchId.reset();
        workStartTime.set(kDefaultStart);
        workEndTime.set(kDefaultEnd);
    }
    // Means the attempt has ended, successful or not; the outcome is told by homeLoad.
    profileLoaded.set(true);
}

QCoro::Task<QList<TaskListRow>> EmployeeHomeController::_fetchEmployeeTasksForHome() const
{
    const TasksApiService tasks;
    // Without an id the request carries no employee filter.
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
        // Only the rows fetched are counted, which for a delegate are those of the single bounded
        // request.
        openTasksCount.set(openTaskCount(tasks));
        _recomputeDelegateRequiresVisitSite(tasks);
        // Handles its own errors, so the catch below deals with the tasks alone.
        co_await refreshAttendancePolicyFromServer();
        if (!self || isClosed())
            co_return;
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "own tasks not loaded:" << e.what();
        if (!self || isClosed())
            co_return;
        _noteFailure(e);
        // On a first load the visit values are cleared with the count, so the presence check falls
        // back to the branch's fence. On a reload the earlier stops stay in use.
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
        // Only logged: this recount is no dashboard refresh, so homeLoad is not touched.
        qCDebug(lcEmployeeHome) << "open tasks not recounted:" << e.what();
    }
}

QCoro::Task<> EmployeeHomeController::_refreshNotificationsPart()
{
    QPointer self(this);
    // Optional, to tell a failed fetch from a real 0: a failure keeps a count already shown and
    // becomes 0 only on a first load.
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
    // The same date at both ends asks for a single work date, the one homeWorkDate gives, which in
    // an overnight shift may be yesterday's.
    filter.workDateFrom = homeWorkDate().toIsoDate();
    filter.workDateTo = filter.workDateFrom;
    if (nonEmpty(employeeId))
        filter.employeeId = *employeeId;
    co_return (co_await AttendanceApiService().fetchAttendance(100, 1, filter)).items;
}

QCoro::Task<> EmployeeHomeController::refreshAttendanceOnly()
{
    QPointer self(this);
    // The number is taken before the wait, in the order of starting. If 1 and 2 run together and 2
    // answers first, 1 is dropped; if 2 fails, nothing is marked as applied and the answer to 1
    // still counts.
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
    // Cleared first, so a day without a check-in does not keep the time of an earlier one.
    checkInAt.reset();
    // Computed anew after the wait, so rows fetched just before the work date changed are not
    // shown as the new day's.
    const CivilDate day = homeWorkDate();
    QList<AttendanceListRow> today;
    for (const AttendanceListRow &row : rows) {
        if (OrganizationTimezone::dateOnlyOrg(row.workDate) == day)
            today.append(row);
    }
    // The last record decides the state, so the order must be by time. The sort is stable: of two
    // records with equal timestamps, the one listed later by the server stays last.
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
        // A delegate has no daily check-out, so the check-in alone puts him on duty and starts
        // neither countdown nor worked time.
        if (isDelegate.peek()) {
            todayAttendanceUi.set(EmployeeTodayAttendanceUi::delegateOnDuty);
            nextIsCheckIn.set(true);
            workedDurationLabel.set(kDash);
        } else {
            todayAttendanceUi.set(EmployeeTodayAttendanceUi::awaitingCheckOut);
            // This change makes the watcher from onInit start the countdown.
            nextIsCheckIn.set(false);
            // Runs up to the present moment and is set only when records are applied, so it moves
            // on with each attendance refresh and not with the one-second ticker.
            workedDurationLabel.set(formatWorkedDuration(checkInAt->toUTC(), OrganizationTimezone::orgNowUtc()));
        }
        return;
    }
    todayAttendanceUi.set(EmployeeTodayAttendanceUi::completedToday);
    nextIsCheckIn.set(true);
    // Searched from the end, so only the last stretch is measured: in 09:00, out 12:00, in 13:00,
    // out 17:30 gives 4 hours 30 minutes.
    const auto latestCheckIn = std::find_if(
        today.crbegin(), today.crend(), [](const AttendanceListRow &row) { return row.attendanceType == kCheckIn; });
    // Records without any check-in still count as a completed day, but there is no start to
    // measure from.
    if (latestCheckIn == today.crend()) {
        workedDurationLabel.set(kDash);
        return;
    }
    checkInAt = latestCheckIn->timestamp;
    workedDurationLabel.set(formatWorkedDuration(*checkInAt, last.timestamp));
}

void EmployeeHomeController::_recomputeDelegateRequiresVisitSite(const QList<TaskListRow> &tasks)
{
    // Emptied before the delegate test, so an employee who is no longer a delegate keeps no stops.
    visitStops.clear();
    std::optional<QString> firstTaskId;
    if (isDelegate.peek()) {
        for (const TaskListRow &task : tasks) {
            // Skips other kinds of task, finished visits and visits with no unchecked stop left.
            if (task.kind != u"visit"_s || task.status == u"completed"_s || !task.nextUncheckedVisitStop())
                continue;
            for (const VisitLocation &stop : task.effectiveVisitLocations()) {
                // Visited stops are left out, so standing at one no longer counts as inside: of A,
                // B and C with A visited, B and C remain.
                if (!task.visitedLocationIds.contains(stop.id))
                    visitStops.append({stop, task.id});
            }
            // The first open visit in list order is the default to open, until a presence check
            // matches a stop of another task.
            if (!firstTaskId)
                firstTaskId = task.id;
        }
    }
    // The flag and the id change together, so visit mode is switched on only with a task to open
    // and a stop to measure against.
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
        // Only the card's policy is taken over; the shift hours in the same answer wait for the
        // next dashboard refresh.
        showMobileAttendanceCard.set(detail.showMobileAttendanceCard);
    } catch (const std::exception &e) {
        qCDebug(lcEmployeeHome) << "attendance policy not loaded:" << e.what();
    }
}

QCoro::Task<> EmployeeHomeController::refreshDelegateVisitRequirement(bool refreshGps)
{
    // Dropping the flag leaves visit mode, so the next presence check uses the branch's fence.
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
        // Comes after the recomputation, because the check measures against the stops just
        // collected. Callers that run their own check later pass false.
        if (refreshGps) {
            co_await updateWorkSitePresence(false);
            if (!self || isClosed())
                co_return;
        }
        co_await refreshAttendancePolicyFromServer();
    } catch (const std::exception &e) {
        // A failed task fetch leaves the earlier requirement and stops in force.
        qCDebug(lcEmployeeHome) << "visit requirement not refreshed:" << e.what();
    }
}

} // namespace corvantile
