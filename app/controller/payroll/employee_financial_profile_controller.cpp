/*
 * Loads one employee's pay for the current month and publishes it as one observable state. start()
 * queues load(), which hands the fetching and sums to loadEmployeeMonthPay() and copies the result
 * into state. A reload keeps the earlier movements and figures in place, through a failure too.
 */
#include "controller/payroll/employee_financial_profile_controller.h"

#include "controller/payroll/employee_month_pay.h"
#include "core/display_message.h"
#include "rules/daily_wage_attendance.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

namespace corvantile {

EmployeeFinancialProfileController::EmployeeFinancialProfileController(
    const QString &employeeId, std::optional<QString> profileImageUrl, QObject *parent)
    : QObject(parent)
    , _employeeId(employeeId.trimmed())
{
    // The image known to the caller stands in until a load answers.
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
        // Without an id the state goes back to its defaults, with default figures instead of none,
        // so it reads as finished.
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
        std::optional<EmployeeMonthPay> pay
            = co_await loadEmployeeMonthPay(this, _employeeId, kMovementCount, PayoutsFailure::FailsLoad);
        // None means this controller is gone, so it is tested before _ticket, a member, is read.
        if (!pay || ticket != _ticket)
            co_return;
        state.update([&pay](EmployeeFinancialProfileState &s) {
            s.loading = false;
            s.error.reset();
            s.movements = std::move(pay->movements);
            s.salaryType = pay->salaryType;
            s.salaryAmount = pay->salary;
            s.completeDays = pay->completeDays;
            s.figures = pay->figures;
            s.loadedImageUrl = pay->profileImageUrl;
        });
    } catch (const std::exception &failure) {
        // A fetch can throw after the controller was destroyed; self has to be tested before
        // _ticket.
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeFinancialProfileState &s) {
            s.loading = false;
            s.error = message;
        });
    }
}

} // namespace corvantile

#include "moc_employee_financial_profile_controller.cpp"
