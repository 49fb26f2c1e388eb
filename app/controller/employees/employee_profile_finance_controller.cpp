/*
 * Loads one employee's pay for the month and derives the net and remaining amounts from it on
 * request. load() fills the figures in one step, and net() and remaining() compute from the
 * current state at each call, so no derived total is stored that could fall out of step.
 */
#include "controller/employees/employee_profile_finance_controller.h"

#include "core/display_message.h"
#include "rules/daily_wage_attendance.h"

#include <QPointer>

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
    // Base 1000, deductions 150 and bonuses 50 give 900. The result is not clamped and may be
    // negative.
    return f.base - f.deductions + f.bonuses;
}

std::optional<double> EmployeeProfileFinanceController::remaining() const
{
    // Without this check an unknown paid amount would be subtracted as if it were a real figure.
    if (state.get().payoutsError)
        return std::nullopt;
    return net() - state.get().figures.paid;
}

QCoro::Task<> EmployeeProfileFinanceController::load()
{
    const quint64 ticket = ++_ticket;
    if (_employeeId.isEmpty()) {
        state.update([](EmployeeProfileFinanceState &s) {
            // Resets the figures and any earlier error as well, not just the loading flag.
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
        std::optional<EmployeeMonthPay> pay
            = co_await loadEmployeeMonthPay(this, _employeeId, kMovementCount, PayoutsFailure::LeavesPaidUnknown);
        // An empty result is tested first, so _ticket is not read in that case.
        if (!pay || ticket != _ticket)
            co_return;
        state.update([&pay](EmployeeProfileFinanceState &s) {
            // Assigns the pay part only; loading and error belong to the derived state and are set
            // separately.
            static_cast<EmployeeMonthPay &>(s) = std::move(*pay);
            s.loading = false;
            s.error.reset();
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

#include "moc_employee_profile_finance_controller.cpp"
