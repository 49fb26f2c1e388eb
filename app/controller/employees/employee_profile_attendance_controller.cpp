/*
 * Turns one employee's attendance of the current month into statistics and lets a manager correct
 * single days. load() reads the employee record first, because the end of the date range depends
 * on its work times, then gathers rows, organisation work times and leave dates and writes one
 * result into the state. Both corrections run through _correct(), which ends in another load(), so
 * the statistics are computed again from fetched rows. Each load takes a number from _ticket, and
 * one that finds a newer number after waiting drops its result.
 */
#include "controller/employees/employee_profile_attendance_controller.h"

#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "core/user_roles.h"
#include "model/employees/employee_detail.h"
#include "model/settings/organization_work_times.h"
#include "rules/employee_attendance_log_days.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/attendance_month_reads.h"
#include "service_layer/employees_api_service.h"

#include "platform/detach.h"

#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::EmployeeProfileAttendanceController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

// Days count as in Qt, 1 for Monday to 7 for Sunday. load() uses this list when neither the
// employee nor the organisation names a working day.
const QList<int> kSundayToThursday {7, 1, 2, 3, 4};

// The set's weekdays once each, in the order first seen.
QList<int> distinct(const QList<int> &weekdays)
{
    QList<int> out;
    // {7, 1, 7, 2} gives {7, 1, 2}.
    for (int day : weekdays)
        if (!out.contains(day))
            out.append(day);
    return out;
}

} // namespace

EmployeeProfileAttendanceController::EmployeeProfileAttendanceController(
    EmployeeProfileAttendanceInputs inputs, QObject *parent)
    : QObject(parent)
    , _inputs(std::move(inputs))
{ }

EmployeeProfileAttendanceController::~EmployeeProfileAttendanceController() = default;

bool EmployeeProfileAttendanceController::setInputs(EmployeeProfileAttendanceInputs inputs)
{
    // Compared before the move below overwrites _inputs. A new name alone is stored without a
    // load; the day context and the corrections read it from _inputs when they are called.
    const bool changed = inputs.createdAt != _inputs.createdAt || inputs.workStart != _inputs.workStart
        || inputs.profileImageUrl != _inputs.profileImageUrl;
    _inputs = std::move(inputs);
    if (changed)
        platform::detach(this, load());
    return changed;
}

QCoro::Task<> EmployeeProfileAttendanceController::load()
{
    // Taken before the blank-id return, so a load still waiting is outdated by then and cannot
    // write over that error.
    const quint64 ticket = ++_ticket;
    QPointer self(this);
    const QString employeeId = _inputs.employeeId.trimmed();
    if (employeeId.isEmpty()) {
        state.update([](EmployeeProfileAttendanceState &s) {
            s.loading = false;
            s.error = tr("معرّف الموظف غير متوفر.");
            s.stats.reset();
        });
        co_return;
    }
    // The rows and statistics of the previous load stay in the state while this one runs.
    state.update([](EmployeeProfileAttendanceState &s) {
        s.loading = true;
        s.error.reset();
    });
    // Read once, so the date range and the statistics speak of the same month even when midnight
    // passes during the requests.
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const QString from = attendanceLogMonthFrom(today.year, today.month);
    // Copied because setInputs() may replace _inputs during the waits. Up to the check after the
    // three fetches the coroutine works on locals only, so it touches no member of a controller
    // that is gone.
    const std::optional<QDateTime> createdAt = _inputs.createdAt;
    const QString fieldStart = _inputs.workStart;
    try {
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(employeeId);
        const QString recordStart = employee.effectiveWorkStartTime.trimmed();
        const QString recordEnd = employee.effectiveWorkEndTime.trimmed();
        // The record's own times win. A blank start falls back to the start given in the inputs, a
        // blank end to 17:00.
        const QString workStart = recordStart.isEmpty() ? fieldStart : recordStart;
        const QString workEnd = recordEnd.isEmpty() ? u"17:00"_s : recordEnd;
        const QString to = attendanceLogMonthTo(today.year, today.month, workStart, workEnd);
        AttendanceFilter range;
        range.employeeId = employeeId;
        range.workDateFrom = from;
        range.workDateTo = to;
        // QCoro tasks start when called, so these three requests run side by side; awaiting them
        // in turn only collects the results.
        QCoro::Task<AttendanceListResult> attendance = AttendanceApiService().fetchAllAttendance(range);
        QCoro::Task<OrganizationWorkTimes> workTimes = fetchWorkTimesOrDefaults();
        QCoro::Task<QSet<QDate>> leaves = fetchLeaveDatesOrNone(employeeId, from, to);
        const AttendanceListResult rows = co_await std::move(attendance);
        const OrganizationWorkTimes times = co_await std::move(workTimes);
        const QSet<QDate> leaveDates = co_await std::move(leaves);
        // self is tested first, since _ticket is a member and must not be read once the controller
        // is destroyed.
        if (!self || ticket != _ticket)
            co_return;
        QList<int> weekdays = distinct(employee.effectiveWorkingWeekdays);
        // The employee's own weekdays come first, then the organisation's, then the fixed week, so
        // the calculation is not given an empty list.
        if (weekdays.isEmpty())
            weekdays = distinct(times.workingWeekdays);
        if (weekdays.isEmpty())
            weekdays = kSundayToThursday;
        // The end time goes before the start time here, as in attendanceRowDayKey() but unlike
        // attendanceLogMonthTo(). Both are plain strings, so a swap would still compile.
        EmployeeMonthAttendanceStats stats = computeEmployeeMonthAttendanceStats(
            rows.items, createdAt, leaveDates, today, today.month, today.year, workEnd, workStart, weekdays);
        state.update([&](EmployeeProfileAttendanceState &s) {
            s.loading = false;
            s.error.reset();
            s.delegate = employee.isDelegate;
            s.rows = rows.items;
            // Kept beside the rows so that _dayCheckFlags() assigns them to days by the same times
            // as this load used.
            s.workStart = workStart;
            s.workEnd = workEnd;
            s.stats = std::move(stats);
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeProfileAttendanceState &s) {
            s.loading = false;
            s.error = message;
            // A failure clears the statistics, while the rows and work times of the last
            // successful load stay.
            s.stats.reset();
        });
    }
}

// Finds the rows whose work day, as attendanceRowDayKey() gives it, is the date asked for, and
// combines them: one check-in row and one check-out row of that day give {true, true}, no row
// gives {false, false}.
std::pair<bool, bool> EmployeeProfileAttendanceController::_dayCheckFlags(const CivilDate &date) const
{
    const EmployeeProfileAttendanceState &s = state.peek();
    bool checkIn = false;
    bool checkOut = false;
    for (const AttendanceListRow &row : s.rows) {
        if (attendanceRowDayKey(row, s.workEnd, s.workStart) != date)
            continue;
        checkIn = checkIn || row.attendanceType == u"check_in";
        checkOut = checkOut || row.attendanceType == u"check_out";
    }
    return {checkIn, checkOut};
}

std::optional<ManagerDayAttendanceContext> EmployeeProfileAttendanceController::managerDayContext(
    const EmployeeMonthAttendanceDayRow &row) const
{
    if (!roles::isManagerRole(TokenStorage::userRole().value_or(QString())))
        return std::nullopt;
    const EmployeeProfileAttendanceState &s = state.peek();
    const auto [hasCheckIn, hasCheckOut] = _dayCheckFlags(row.date);
    // Only days after today count as future: with today 2026-05-10, the row of 2026-05-11 does and
    // that of 2026-05-10 does not.
    return managerDayContextFromLogDay(row.checkInText, row.checkOutText, _inputs.name, hasCheckIn, hasCheckOut,
        s.delegate, row.date > OrganizationTimezone::orgTodayDateOnly(), row.status == AttendanceDayStatus::leave,
        row.date.toIsoDate(), s.workEnd, s.workStart);
}

QCoro::Task<> EmployeeProfileAttendanceController::managerAdd(QString day, QString type, QString time)
{
    return _correct(std::move(day), std::move(type), std::move(time));
}

QCoro::Task<> EmployeeProfileAttendanceController::managerCancel(QString day, QString type)
{
    return _correct(std::move(day), std::move(type), std::nullopt);
}

// Adds a record when a time is given and cancels one when it is empty. The busy key stays set
// until the reload has ended too, so the day remains marked while its old rows are still in the
// state.
QCoro::Task<> EmployeeProfileAttendanceController::_correct(QString day, QString type, std::optional<QString> time)
{
    QPointer self(this);
    const QString key = managerCorrectionBusyKey(day, type);
    state.update([&key](EmployeeProfileAttendanceState &s) { s.busyKey = key; });
    try {
        if (time)
            co_await _actions.addRecord(type, _inputs.employeeId, _inputs.name, *time, day);
        else
            co_await _actions.cancelRecord(type, _inputs.employeeId, _inputs.name, day);
        // load() catches its own request failures and puts them in state.error, so the notice
        // below speaks of a failed correction, not of a failed reload.
        if (self)
            co_await load();
    } catch (const std::exception &failure) {
        if (self)
            //: A notice's title of the employee profile attendance screen.
            showAlert(tr("تنبيه"), displayMessage(failure));
    }
    if (self)
        state.update([](EmployeeProfileAttendanceState &s) { s.busyKey.reset(); });
}

} // namespace corvantile

#include "moc_employee_profile_attendance_controller.cpp"
