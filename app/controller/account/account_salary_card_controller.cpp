/*
 * Computes the amount due in one coroutine: it settles the employee id, fetches bonuses,
 * deductions and payouts one after another, counts complete attendance days for a daily wage, and
 * hands the lot to computeMonthSalary. The figure, the error text and the loading flag go out
 * through observables, and finished() follows success and failure alike. The controller may be
 * destroyed during any await, so a QPointer is tested before members are touched again.
 */
#include "controller/account/account_salary_card_controller.h"

#include "core/api_exception.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/account/me_profile.h"
#include "rules/daily_wage_attendance.h"
#include "rules/month_salary_rule.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/finance_api_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace { } // namespace

AccountSalaryCardController::AccountSalaryCardController(QObject *parent)
    : QObject(parent)
{ }

AccountSalaryCardController::~AccountSalaryCardController() = default;

// A blank id counts as missing. The profile's own id wins over the fallback source; with neither,
// the exception thrown here becomes the error text in loadDue().
QString AccountSalaryCardController::_resolveEmployeeId(const MeProfile &profile) const
{
    if (QString own = profile.employeeId.value_or(QString()).trimmed(); !own.isEmpty())
        return own;
    if (_fallbackEmployeeId) {
        if (QString fallback = _fallbackEmployeeId().trimmed(); !fallback.isEmpty())
            return fallback;
    }
    throw ApiException(tr("لم يُعثر على ملف الموظف لحسابك."));
}

QCoro::Task<> AccountSalaryCardController::loadDue(MeProfile profile)
{
    if (_started)
        co_return;
    // Set before the first await, so a call made while the fetches run returns at once. It is not
    // cleared afterwards, so a failed load is not repeated either.
    _started = true;
    QPointer self(this);
    isLoading.set(true);
    error.set(std::nullopt);
    dueAmount.set(std::nullopt);
    try {
        const QString employeeId = _resolveEmployeeId(profile);
        // Fixed once before the fetches, so that attendance and salary are worked out for the same
        // month even if the month turns while they run.
        const SalaryMonth month = SalaryMonth::containing(OrganizationTimezone::orgNowUtc());
        const FinanceApiService finance;
        const QList<FinanceMovement> bonuses = co_await finance.fetchAllBonusesForEmployee(employeeId);
        if (!self)
            co_return;
        const QList<FinanceMovement> deductions = co_await finance.getAllSalaryDeductionsByPaging(employeeId);
        if (!self)
            co_return;
        const QList<FinancePayoutRecord> payouts = co_await finance.fetchAllPayoutsForEmployee(employeeId);
        if (!self)
            co_return;
        // Stays 0 for the other salary types, which skip the attendance request.
        qint64 completeDays = 0;
        if (isDailySalaryType(profile.salaryType)) {
            AttendanceFilter filter;
            filter.employeeId = employeeId;
            const AttendanceListResult attendance = co_await AttendanceApiService().fetchAllAttendance(filter);
            if (!self)
                co_return;
            completeDays = countCompleteAttendanceDaysInMonth(attendance.items, month.year(), month.month());
        }
        const double base = monthBaseSalary(profile.salary, profile.salaryType, completeDays);
        dueAmount.set(computeMonthSalary(month, base, bonuses, deductions, payouts).due());
    } catch (const ApiException &failure) {
        if (self)
            error.set(withoutExceptionPrefix(failure.message()));
    } catch (const std::exception &failure) {
        if (self)
            error.set(withoutExceptionPrefix(QString::fromUtf8(failure.what())));
    }
    // The catch blocks fall through to here, so this test also covers a controller destroyed while
    // a request was failing.
    if (!self)
        co_return;
    isLoading.set(false);
    Q_EMIT finished();
}

} // namespace corvantile

#include "moc_account_salary_card_controller.cpp"
