/*
 * Joins three separate answers into the one value that monthly statistics are computed from.
 * fetch() wraps each request in settle(), which holds a failure as a value, so all three are
 * awaited before any failure is rethrown. weekdaysOf() is also usable on its own by callers that
 * fetch the work times themselves.
 */
#include "controller/reports/branch_month_attendance.h"

#include "controller/reports/settled_task.h"
#include "model/attendance/attendance_list_result.h"
#include "model/employees/employees_list_result.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/organization_api_service.h"

namespace corvantile {

QList<int> BranchMonthAttendance::weekdaysOf(const std::optional<OrganizationWorkTimes> &workTimes)
{
    // Days are numbered from Monday as 1 to Sunday as 7, so the fallback list starts with Sunday.
    if (!workTimes || workTimes->workingWeekdays.isEmpty())
        return {7, 1, 2, 3, 4};
    return workTimes->workingWeekdays;
}

QCoro::Task<BranchMonthAttendance> BranchMonthAttendance::fetch(
    std::optional<QString> branchId, QString from, QString to, std::function<void(qint64, qint64)> progress)
{
    AttendanceFilter filter;
    filter.branchId = branchId.value_or(QString());
    filter.workDateFrom = from;
    filter.workDateTo = to;
    auto employeesTask = settle(EmployeesApiService().fetchAllEmployees(branchId));
    auto attendanceTask = settle(AttendanceApiService().fetchAllAttendanceInParallel(filter, std::move(progress)));
    auto workTimesTask = settle(OrganizationApiService().fetchWorkTimes());
    Settled<EmployeesListResult> employees = co_await std::move(employeesTask);
    Settled<AttendanceListResult> attendance = co_await std::move(attendanceTask);
    Settled<OrganizationWorkTimes> workTimes = co_await std::move(workTimesTask);
    // If both requests failed, the employees' failure is the one the caller sees.
    if (employees.failure)
        std::rethrow_exception(employees.failure);
    if (attendance.failure)
        std::rethrow_exception(attendance.failure);
    BranchMonthAttendance month;
    for (const EmployeeListRow &employee : employees.value->items)
        if (employee.isActive)
            month.activeEmployees.append(employee);
    // Records are not filtered by active employee, so some may belong to people absent from
    // activeEmployees.
    month.records = std::move(attendance.value->items);
    // A failed work times request leaves the value empty, which selects the fallback weekdays
    // instead of throwing.
    month.workingWeekdays = weekdaysOf(workTimes.value);
    co_return month;
}

} // namespace corvantile
