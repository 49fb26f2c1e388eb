/*
 * Gathers one employee's finance lists, record and, for a daily wage, attendance, then works out
 * the current month's pay from them. The requests run in sequence, and owner is tested after each
 * so that no further one starts for a screen that has closed. A failure reaches the caller as an
 * exception, except a payouts failure the caller chose to tolerate.
 */
#include "controller/payroll/employee_month_pay.h"

#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/employees/employee_detail.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/daily_wage_attendance.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"

#include <algorithm>

namespace corvantile {

// The parameters are taken by value because the coroutine frame must keep them across suspensions.
QCoro::Task<std::optional<EmployeeMonthPay>> loadEmployeeMonthPay(
    QPointer<const QObject> owner, QString employeeId, qsizetype movementCount, PayoutsFailure payoutsFailure)
{
    const FinanceApiService finance;
    const QList<FinanceMovement> bonuses = co_await finance.fetchAllBonusesForEmployee(employeeId);
    if (!owner)
        co_return std::nullopt;
    const QList<FinanceMovement> deductions = co_await finance.getAllSalaryDeductionsByPaging(employeeId);
    if (!owner)
        co_return std::nullopt;
    EmployeeMonthPay pay;
    QList<FinancePayoutRecord> payouts;
    if (payoutsFailure == PayoutsFailure::FailsLoad) {
        payouts = co_await finance.fetchAllPayoutsForEmployee(employeeId);
    } else {
        try {
            payouts = co_await finance.fetchAllPayoutsForEmployee(employeeId);
        } catch (const std::exception &failure) {
            // payouts stays empty here, so the figures are still computed.
            pay.payoutsError = displayMessage(failure);
        }
    }
    if (!owner)
        co_return std::nullopt;
    const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(employeeId);
    if (!owner)
        co_return std::nullopt;
    // One month value serves the attendance count, the base and the figures, so they agree even if
    // the month turns during the attendance fetch.
    const SalaryMonth month = SalaryMonth::containing(OrganizationTimezone::orgNowUtc());
    if (isDailySalaryType(employee.salaryType)) {
        AttendanceFilter filter;
        filter.employeeId = employeeId;
        const AttendanceListResult attendance = co_await AttendanceApiService().fetchAllAttendance(filter);
        if (!owner)
            co_return std::nullopt;
        pay.completeDays = countCompleteAttendanceDaysInMonth(attendance.items, month.year(), month.month());
    }
    // Bonuses go first and the sort is stable, so a bonus stays ahead of a deduction with the same
    // time.
    pay.movements = bonuses + deductions;
    std::stable_sort(pay.movements.begin(), pay.movements.end(),
        [](const FinanceMovement &a, const FinanceMovement &b) { return a.createdAtMs > b.createdAtMs; });
    // The minimum keeps resize() from padding a short list: with a limit of 8, 3 movements stay 3
    // and 20 become 8.
    pay.movements.resize(std::min(pay.movements.size(), movementCount));
    const double base
        = employeeMonthBase(month, employee.firstWorkDay, employee.salary, employee.salaryType, pay.completeDays);
    // Takes the full lists, not the shortened pay.movements, so the limit does not change the
    // sums.
    pay.figures = computeMonthSalary(month, base, bonuses, deductions, payouts);
    pay.salaryType = employee.salaryType;
    pay.salary = employee.salary;
    pay.profileImageUrl = employee.profileImageUrl;
    co_return pay;
}

} // namespace corvantile
