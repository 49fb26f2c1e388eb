/*
 * Gathers four server answers into one month's attendance statistics, and has two static helpers
 * that turn day counts into a percentage and a caption. load() numbers itself, starts its requests
 * together and awaits them in turn, then writes only if the controller still exists and no newer
 * load has begun. The attendance records and the employee are required, so a failure of either
 * ends in errorText; work times and leave dates have fallbacks.
 */
#include "controller/branches/branch_admin_attendance_controller.h"

#include "controller/reports/settled_task.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/attendance/attendance_list_result.h"
#include "model/employees/employee_detail.h"
#include "model/settings/organization_work_times.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/organization_api_service.h"

#include <QPointer>

#include <cmath>

/* TRANSLATOR corvantile::BranchAdminAttendanceController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

BranchAdminAttendanceController::BranchAdminAttendanceController(
    const QString &employeeId, const QString &workStart, QObject *parent)
    : platform::Controller(parent)
    , _employeeId(employeeId.trimmed())
    , _workStart(workStart.trimmed())
{ }

BranchAdminAttendanceController::~BranchAdminAttendanceController() = default;

int BranchAdminAttendanceController::ratePercent(qint64 present, qint64 workDays)
{
    if (workDays <= 0)
        return 0;
    // The casts keep the division from truncating: 7 of 9 gives 77.8 and becomes 78, 1 of 8 gives
    // 12.5 and becomes 13.
    return int(std::lround(double(present) / double(workDays) * 100.0));
}

QString BranchAdminAttendanceController::rateText(qint64 present, qint64 workDays)
{
    if (workDays <= 0)
        return tr("لا أيام عمل في الفترة المعتمدة");
    // U+200E is a left-to-right mark; it keeps the two numbers in order inside the right-to-left
    // sentence.
    return tr("حضور أو إجازة \u200E%1 / %2").arg(present).arg(workDays);
}

QCoro::Task<> BranchAdminAttendanceController::load()
{
    // Becomes null when the controller is destroyed during an await, so it is tested before any
    // member is touched.
    QPointer self(this);
    const quint64 generation = ++_generation;
    if (_employeeId.isEmpty()) {
        isLoading.set(false);
        errorText.set(tr("معرّف الموظف غير متوفر."));
        co_return;
    }
    isLoading.set(true);
    errorText.set(std::nullopt);
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const QDate first(today.year, today.month, 1);
    const QString from = first.toString(Qt::ISODate);
    // The last day comes from stepping back one day from the next month's first, which handles
    // every length: 1 February 2024, 1 March, 29 February.
    const QString to = first.addMonths(1).addDays(-1).toString(Qt::ISODate);
    AttendanceFilter filter;
    filter.employeeId = _employeeId;
    // settle() holds a failure in the result, so one failed request does not stop the others from
    // being awaited.
    auto attendanceTask = settle(AttendanceApiService().fetchAllAttendance(filter));
    auto employeeTask = settle(EmployeesApiService().fetchEmployee(_employeeId));
    auto workTimesTask = settle(OrganizationApiService().fetchWorkTimes());
    auto leavesTask = settle(EmployeesApiService().fetchEmployeeLeaveDatesForRange(_employeeId, from, to));
    Settled<AttendanceListResult> attendance = co_await std::move(attendanceTask);
    Settled<EmployeeDetail> employee = co_await std::move(employeeTask);
    Settled<OrganizationWorkTimes> workTimes = co_await std::move(workTimesTask);
    Settled<QSet<QDate>> leaves = co_await std::move(leavesTask);
    if (!self || generation != _generation)
        co_return;
    try {
        if (attendance.failure)
            std::rethrow_exception(attendance.failure);
        if (employee.failure)
            std::rethrow_exception(employee.failure);
        // A failed request and an empty list both end in the same five default days.
        QList<int> weekdays = workTimes.value ? workTimes.value->workingWeekdays : QList<int> {7, 1, 2, 3, 4};
        if (weekdays.isEmpty())
            weekdays = {7, 1, 2, 3, 4};
        // The employee's own start time wins, then the one given to the constructor, then 09:00.
        // The end time has no constructor value to fall back on.
        QString start = employee.value->effectiveWorkStartTime.trimmed();
        if (start.isEmpty())
            start = _workStart.isEmpty() ? u"09:00"_s : _workStart;
        QString end = employee.value->effectiveWorkEndTime.trimmed();
        if (end.isEmpty())
            end = u"17:00"_s;
        // A failed leave request counts as no leave dates.
        stats.set(computeEmployeeMonthAttendanceStats(attendance.value->items, std::nullopt,
            leaves.value.value_or(QSet<QDate> {}), today, today.month, today.year, end, start, weekdays));
        errorText.set(std::nullopt);
    } catch (...) {
        errorText.set(displayMessage(std::current_exception()));
        // Clears the figures of an earlier load so that they do not stand beside the new error.
        stats.set(std::nullopt);
    }
    isLoading.set(false);
}

} // namespace corvantile

#include "moc_branch_admin_attendance_controller.cpp"
