#include "controller/payroll/employee_financial_profile_controller.h"

#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/employees/employee_detail.h"
#include "rules/daily_wage_attendance.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace corvantile {

EmployeeFinancialProfileController::EmployeeFinancialProfileController(
    const QString &employeeId, std::optional<QString> profileImageUrl, QObject *parent)
    : QObject(parent)
    , _employeeId(employeeId.trimmed())
{
    state.update([&profileImageUrl](EmployeeFinancialProfileState &s) { s.loadedImageUrl = profileImageUrl; });
}

EmployeeFinancialProfileController::~EmployeeFinancialProfileController() = default;

bool EmployeeFinancialProfileController::isDaily() const
{
    return isDailySalaryType(state.get().salaryType);
}

void EmployeeFinancialProfileController::start()
{
    QTimer::singleShot(0, this, [this] { platform::detach(this, load()); });
}

QCoro::Task<> EmployeeFinancialProfileController::load()
{
    const quint64 ticket = ++_ticket;
    if (_employeeId.isEmpty()) {
        state.update([](EmployeeFinancialProfileState &s) {
            s = EmployeeFinancialProfileState {};
            s.loading = false;
            s.figures = MonthSalaryFigures {};
        });
        co_return;
    }
    QPointer self(this);
    state.update([](EmployeeFinancialProfileState &s) {
        s.loading = true;
        s.error.reset();
    });
    try {
        const EmployeeFinanceLedger ledger = co_await FinanceApiService().fetchEmployeeLedger(_employeeId);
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
        QList<FinanceMovement> movements = ledger.bonuses + ledger.deductions;
        std::stable_sort(movements.begin(), movements.end(),
            [](const FinanceMovement &a, const FinanceMovement &b) { return a.createdAtMs > b.createdAtMs; });
        movements.resize(std::min(movements.size(), kMovementCount));
        const double base = monthBaseSalary(employee.salary, employee.salaryType, completeDays);
        const MonthSalaryFigures figures
            = computeMonthSalary(month, base, ledger.bonuses, ledger.deductions, ledger.payouts);
        state.update([&](EmployeeFinancialProfileState &s) {
            s.loading = false;
            s.error.reset();
            s.movements = std::move(movements);
            s.salaryType = employee.salaryType;
            s.salaryAmount = employee.salary;
            s.completeDays = completeDays;
            s.figures = figures;
            s.loadedImageUrl = employee.profileImageUrl;
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeFinancialProfileState &s) {
            s.loading = false;
            s.error = message;
            s.loadedImageUrl.reset();
        });
    }
}

} // namespace corvantile
