/*
 * Shows one employee's attendance a month at a time. start() runs the first load, and shiftMonth()
 * and showMonthOf() change the year and month and load again. loadData() gathers the employee's
 * details, the organisation's work times, the attendance records and the leave dates, and has
 * deriveAttendanceLogMonth() turn them into the days that filteredDays() reads. _generation lets
 * only the newest load publish, and _shownMonth tells whether the days held belong to the month
 * asked for. A manager's add or cancel saves first and then reloads.
 */
#include "controller/attendance/employee_attendance_log_controller.h"

#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "core/user_roles.h"
#include "model/settings/organization_work_times.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/attendance_month_reads.h"
#include "service_layer/employees_api_service.h"

#include "platform/detach.h"

#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::EmployeeAttendanceLogController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

// Duplicates collapse in the set, and an empty list yields the fallback, so the result is empty
// only if the fallback is.
QSet<int> weekdaySet(const QList<int> &weekdays, const QSet<int> &fallback)
{
    QSet<int> set(weekdays.cbegin(), weekdays.cend());
    return set.isEmpty() ? fallback : set;
}

// Uses Qt's day numbers, where Monday is 1 and Sunday is 7.
const QSet<int> kSundayToThursday {7, 1, 2, 3, 4};

} // namespace

EmployeeAttendanceLogController::EmployeeAttendanceLogController(EmployeeAttendanceLogSubject subject, QObject *parent)
    : platform::Controller(parent)
    , _subject(std::move(subject))
{
    // The first month shown follows the organisation's date, which can differ from the machine's
    // around midnight.
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    year.set(today.year);
    month.set(today.month);
    // A blank address leaves photoUrl unset, which is what makes start() look for the photo.
    const QString photo = _subject.profileImageUrl.value_or(QString()).trimmed();
    if (!photo.isEmpty())
        photoUrl.set(photo);
}

EmployeeAttendanceLogController::~EmployeeAttendanceLogController() = default;

void EmployeeAttendanceLogController::start()
{
    // Runs even without an employee id, because loadData() is what reports the missing id. The
    // photo is fetched apart from it, so neither waits for the other.
    platform::detach(this, loadData());
    if (!photoUrl.peek() && !_subject.employeeId.isEmpty())
        platform::detach(this, _tryFetchProfileImage());
}

QString EmployeeAttendanceLogController::workStartHhmm() const
{
    return _subject.effectiveWorkStartTime.value_or(u"09:00"_s);
}

QList<AttendanceLogDay> EmployeeAttendanceLogController::filteredDays() const
{
    return filterAttendanceLogDays(_month.days, filter.get(), _month.noFaceDays);
}

QString EmployeeAttendanceLogController::monthTitle() const
{
    return attendanceLogMonthTitle(year.get(), month.get());
}

bool EmployeeAttendanceLogController::canGoToNextMonth() const
{
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // Pairs compare by year first, then month: (2023, 12) comes before (2024, 1) although 12 is
    // greater than 1.
    return std::pair(year.get(), month.get()) < std::pair(today.year, today.month);
}

bool EmployeeAttendanceLogController::isManager()
{
    const QString role = TokenStorage::userRole().value_or(QString());
    return roles::isManagerRole(role);
}

// Gives nothing unless the user is a manager. The delegate flag and the end of work come from the
// last successful load, so pass a day which that load produced.
std::optional<ManagerDayAttendanceContext> EmployeeAttendanceLogController::managerDayContext(
    const AttendanceLogDay &day) const
{
    if (!isManager())
        return std::nullopt;
    return managerDayContextFromLogDay(day.row.checkInText, day.row.checkOutText, _subject.name, day.hasCheckIn,
        day.hasCheckOut, _delegate, day.row.date > OrganizationTimezone::orgTodayDateOnly(),
        day.row.status == AttendanceDayStatus::leave, day.row.date.toIsoDate(), _workEnd, workStartHhmm());
}

// Resets the month's days only; _delegate and _workEnd describe the employee and stay.
void EmployeeAttendanceLogController::_clearDerived()
{
    _month = AttendanceLogMonth {};
}

QCoro::Task<> EmployeeAttendanceLogController::loadData()
{
    QPointer self(this);
    const quint64 ticket = ++_generation;
    if (_subject.employeeId.isEmpty()) {
        loading.set(false);
        monthLoad.set(LoadState().failedWith(tr("معرّف الموظف غير متوفر.")));
        co_return;
    }
    // Copied before the first wait because the user may move to another month meanwhile; the
    // request, the derived days and _shownMonth must all speak of the same one.
    const int shownYear = year.peek();
    const int shownMonth = month.peek();
    // Another month's days never stand for this one's.
    if (std::pair(shownYear, shownMonth) != _shownMonth) {
        _clearDerived();
        // Stays cleared until a load succeeds, so a retry after a failure also starts from a fresh
        // state.
        _shownMonth = {};
        monthLoad.set(LoadState());
    } else {
        monthLoad.set(monthLoad.peek().retrying());
    }
    loading.set(true);
    const QString employeeId = _subject.employeeId;
    const QString workStart = workStartHhmm();
    try {
        // Started first so that it runs while the employee is fetched. The attendance ask has to
        // wait for the employee, whose end of work goes into the upper end of the range.
        QCoro::Task<OrganizationWorkTimes> workTimes = fetchWorkTimesOrDefaults();
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(employeeId);
        const QString trimmedEnd = employee.effectiveWorkEndTime.trimmed();
        // A blank end of work becomes 17:00, and this one value serves the range, the derivation
        // and the manager's context alike.
        const QString workEndText = trimmedEnd.isEmpty() ? u"17:00"_s : trimmedEnd;
        const QString from = attendanceLogMonthFrom(shownYear, shownMonth);
        const QString to = attendanceLogMonthTo(shownYear, shownMonth, workStart, workEndText);
        AttendanceFilter range;
        range.employeeId = employeeId;
        range.workDateFrom = from;
        range.workDateTo = to;
        QCoro::Task<AttendanceListResult> attendance = AttendanceApiService().fetchAllAttendance(range);
        QCoro::Task<QSet<QDate>> leaves = fetchLeaveDatesOrNone(employeeId, from, to);
        const AttendanceListResult rows = co_await std::move(attendance);
        const OrganizationWorkTimes times = co_await std::move(workTimes);
        const QSet<QDate> leaveDates = co_await std::move(leaves);
        // Nothing below suspends, so a load that passes this check publishes all its results
        // without another load coming in between.
        if (!self || ticket != _generation)
            co_return;
        AttendanceLogInputs inputs;
        inputs.rows = rows.items;
        inputs.createdAt = _subject.employeeCreatedAtUtc;
        inputs.leaveDates = leaveDates;
        // Read after the waits, so a load that runs past midnight works with the new day.
        inputs.today = OrganizationTimezone::orgTodayDateOnly();
        inputs.year = shownYear;
        inputs.month = shownMonth;
        inputs.workStart = workStart;
        inputs.workEnd = workEndText;
        // The fallbacks form a chain: the employee's own weekdays, else the organisation's, else
        // Sunday to Thursday.
        inputs.organizationWeekdays = weekdaySet(times.workingWeekdays, kSundayToThursday);
        inputs.employeeWeekdays = weekdaySet(employee.effectiveWorkingWeekdays, inputs.organizationWeekdays);
        _delegate = employee.isDelegate;
        _workEnd = workEndText;
        _month = deriveAttendanceLogMonth(inputs);
        _shownMonth = {shownYear, shownMonth};
        monthLoad.set(LoadState::answered());
        // Rises after a success and after a failure alike, but not for a load that a newer one has
        // replaced.
        loadTick.set(loadTick.peek() + 1);
        loading.set(false);
    } catch (const std::exception &failure) {
        if (!self || ticket != _generation)
            co_return;
        // The days already held for this month are not touched, so they remain beside the failure.
        monthLoad.set(monthLoad.peek().failedWith(failure));
        loadTick.set(loadTick.peek() + 1);
        loading.set(false);
    }
}

void EmployeeAttendanceLogController::shiftMonth(int delta)
{
    int nextMonth = month.peek() + delta;
    int nextYear = year.peek();
    // Loops rather than a single step, so a shift may span years. January 2024 with -1 gives month
    // 0, then December 2023; November 2022 with +14 gives 25, then 13, then January 2024.
    while (nextMonth < 1) {
        nextMonth += 12;
        --nextYear;
    }
    while (nextMonth > 12) {
        nextMonth -= 12;
        ++nextYear;
    }
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // Checked before anything is set, so a refused shift leaves the month as it was and starts no
    // load.
    if (std::pair(nextYear, nextMonth) > std::pair(today.year, today.month))
        return;
    year.set(nextYear);
    month.set(nextMonth);
    platform::detach(this, loadData());
}

QDate EmployeeAttendanceLogController::pickFirstDate() const
{
    QDate first(2020, 1, 1);
    // The later date wins: an employee created in 2019 still starts at 2020-01-01, one created on
    // 2024-03-20 starts on that day.
    if (_subject.employeeCreatedAtUtc)
        first = std::max(first, OrganizationTimezone::dateOnlyOrg(*_subject.employeeCreatedAtUtc).toQDate());
    return first;
}

QDate EmployeeAttendanceLogController::pickLastDate() const
{
    return OrganizationTimezone::orgTodayDateOnly().toQDate();
}

QDate EmployeeAttendanceLogController::pickInitialDate() const
{
    // Aims at the middle of the shown month and then moves inside the limits. For March 2024 and
    // an employee created on the 20th, the 15th becomes the 20th; if today is the 10th and the
    // employee is older, it becomes the 10th. The upper limit is applied last and wins.
    QDate initial(year.peek(), month.peek(), 15);
    initial = std::max(initial, pickFirstDate());
    return std::min(initial, pickLastDate());
}

// Rejects only invalid dates, so the caller is expected to keep within pickFirstDate() and
// pickLastDate().
void EmployeeAttendanceLogController::showMonthOf(QDate date)
{
    if (!date.isValid())
        return;
    year.set(date.year());
    month.set(date.month());
    platform::detach(this, loadData());
}

QCoro::Task<> EmployeeAttendanceLogController::managerAdd(QString workDate, QString type, QString hhmm)
{
    QPointer self(this);
    // The key joins the date and the record type, so it names one side of one day. It stays set
    // until the reload has ended too.
    busyKey.set(managerCorrectionBusyKey(workDate, type));
    try {
        co_await _actions.addRecord(type, _subject.employeeId, _subject.name, hhmm, workDate);
        // loadData() keeps its own failure in monthLoad, so the alert below is about the save.
        if (self)
            co_await loadData();
    } catch (const std::exception &failure) {
        if (self)
            //: A notice's title of the employee attendance log screen.
            showAlert(tr("تنبيه"), displayMessage(failure));
    }
    if (self)
        busyKey.set(std::nullopt);
}

// Follows the same steps as managerAdd(), without a time: the day and type alone tell which record
// to cancel.
QCoro::Task<> EmployeeAttendanceLogController::managerCancel(QString workDate, QString type)
{
    QPointer self(this);
    busyKey.set(managerCorrectionBusyKey(workDate, type));
    try {
        co_await _actions.cancelRecord(type, _subject.employeeId, _subject.name, workDate);
        if (self)
            co_await loadData();
    } catch (const std::exception &failure) {
        if (self)
            //: A notice's title of the employee attendance log screen.
            showAlert(tr("تنبيه"), displayMessage(failure));
    }
    if (self)
        busyKey.set(std::nullopt);
}

QCoro::Task<> EmployeeAttendanceLogController::_tryFetchProfileImage()
{
    QPointer self(this);
    try {
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(_subject.employeeId);
        const QString photo = employee.profileImageUrl.value_or(QString()).trimmed();
        // The controller may be gone after the wait, so it is checked before the photo is set. An
        // employee without a photo leaves the address unset.
        if (self && !photo.isEmpty())
            photoUrl.set(photo);
    } catch (const std::exception &) {
        // The placeholder stays.
    }
}

} // namespace corvantile

#include "moc_employee_attendance_log_controller.cpp"
