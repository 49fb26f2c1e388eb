#include "controller/employees/employee_profile_finance_controller.h"

#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/employees/employee_detail.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/daily_wage_attendance.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"

#include <QPointer>

#include <algorithm>

namespace corvantile {

EmployeeProfileFinanceController::EmployeeProfileFinanceController(const QString &employeeId, QObject *parent)
    : QObject(parent)
    , _employeeId(employeeId.trimmed())
{ }

EmployeeProfileFinanceController::~EmployeeProfileFinanceController() = default;

bool EmployeeProfileFinanceController::isDaily() const
{
    return isDailySalaryType(state.get().salaryType);
}

double EmployeeProfileFinanceController::net() const
{
    const MonthSalaryFigures &f = state.get().figures;
    return f.base - f.deductions + f.bonuses;
}

std::optional<double> EmployeeProfileFinanceController::remaining() const
{
    if (state.get().payoutsError)
        return std::nullopt;
    return net() - state.get().figures.paid;
}

QCoro::Task<> EmployeeProfileFinanceController::load()
{
    const quint64 ticket = ++_ticket;
    if (_employeeId.isEmpty()) {
        state.update([](EmployeeProfileFinanceState &s) {
            s = EmployeeProfileFinanceState {};
            s.loading = false;
        });
        co_return;
    }
    QPointer self(this);
    state.update([](EmployeeProfileFinanceState &s) {
        s.loading = true;
        s.error.reset();
    });
    try {
        const FinanceApiService finance;
        const QList<FinanceMovement> bonuses = co_await finance.fetchAllBonusesForEmployee(_employeeId);
        if (!self)
            co_return;
        const QList<FinanceMovement> deductions = co_await finance.getAllSalaryDeductionsByPaging(_employeeId);
        if (!self)
            co_return;
        QList<FinancePayoutRecord> payouts;
        std::optional<QString> payoutsError;
        try {
            payouts = co_await finance.fetchAllPayoutsForEmployee(_employeeId);
        } catch (const std::exception &failure) {
            payoutsError = displayMessage(failure);
        }
        if (!self)
            co_return;
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(_employeeId);
        if (!self)
            co_return;
        const SalaryMonth month = SalaryMonth::containing(OrganizationTimezone::orgNowUtc());
        qint64 completeDays = 0;
        if (isDailySalaryType(employee.salaryType)) {
            AttendanceFilter filter;
            filter.employeeId = _employeeId;
            const AttendanceListResult attendance = co_await AttendanceApiService().fetchAllAttendance(filter);
            if (!self)
                co_return;
            completeDays = countCompleteAttendanceDaysInMonth(attendance.items, month.year(), month.month());
        }
        if (ticket != _ticket)
            co_return;
        QList<FinanceMovement> movements = bonuses + deductions;
        const auto newest = std::min(movements.size(), kMovementCount);
        std::stable_sort(movements.begin(), movements.end(),
            [](const FinanceMovement &a, const FinanceMovement &b) { return a.createdAtMs > b.createdAtMs; });
        movements.resize(newest);
        const double base = monthBaseSalary(employee.salary, employee.salaryType, completeDays);
        const MonthSalaryFigures figures = computeMonthSalary(month, base, bonuses, deductions, payouts);
        state.update([&](EmployeeProfileFinanceState &s) {
            s.loading = false;
            s.error.reset();
            s.movements = std::move(movements);
            s.salaryType = employee.salaryType;
            s.salary = employee.salary;
            s.completeDays = completeDays;
            s.figures = figures;
            s.payoutsError = payoutsError;
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeProfileFinanceState &s) {
            s.loading = false;
            s.error = message;
        });
    }
}

} // namespace corvantile
