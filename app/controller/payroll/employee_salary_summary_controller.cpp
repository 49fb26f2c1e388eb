/*
 * Shows the signed-in employee's salary for a month that can be moved back and forth. start() sets
 * the month, then load() goes from the profile to the employee record, the attendance for a daily
 * wage and the finance ledger, and writes them to state together. Those lists are not narrowed to
 * a month when requested, so shiftMonth() needs no new load: figures(), completeDays() and
 * monthMovements() work from state and monthStart at each call.
 */
#include "controller/payroll/employee_salary_summary_controller.h"

#include "controller/payroll/own_employee_record.h"
#include "controller/payroll/payroll_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/employees/employee_detail.h"
#include "rules/daily_wage_attendance.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/auth_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Blank text counts as none, so that value_or() at the caller moves on to its fallback.
std::optional<QString> trimmedLower(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed().toLower();
}

} // namespace

EmployeeSalarySummaryController::EmployeeSalarySummaryController(QObject *parent)
    : QObject(parent)
{ }

EmployeeSalarySummaryController::~EmployeeSalarySummaryController() = default;

// One sign is enough: an employee role, or a non-blank employee number or employee id.
bool EmployeeSalarySummaryController::sessionIsEmployee(const MeProfile &profile)
{
    return isEmployeeSessionRole(profile.role) || !profile.employeeNumber.value_or(QString()).trimmed().isEmpty()
        || !profile.employeeId.value_or(QString()).trimmed().isEmpty();
}

void EmployeeSalarySummaryController::start()
{
    // The month comes from the organisation's wall clock, which can be in another month than UTC
    // around midnight. It is set before the load is queued, so the month is there while the load
    // runs.
    const CivilDate today = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc()).date();
    monthStart.set(CivilDate {today.year, today.month, 1});
    QTimer::singleShot(0, this, [this] { platform::detach(this, load()); });
}

QCoro::Task<> EmployeeSalarySummaryController::load()
{
    const quint64 ticket = ++_ticket;
    QPointer self(this);
    // Figures already shown stay until the answer.
    state.update([](EmployeeSalarySummaryState &s) {
        // Loading is announced until a first answer has been stored; a later reload runs behind
        // the figures shown.
        s.loading = !s.answered;
        s.error.reset();
    });
    try {
        const MeProfile me = co_await AuthApiService().fetchMe();
        if (!self)
            co_return;
        // This and the two throws below end in the same catch as a failed request, so they share
        // its ticket test and error handling.
        if (!sessionIsEmployee(me))
            throw std::runtime_error(tr("هذه الصفحة مخصّصة لحساب الموظف.").toStdString());
        const std::optional<QString> own = co_await findOwnEmployeeId(me);
        if (!self)
            co_return;
        if (!own)
            throw std::runtime_error(tr("لم يُعثر على ملف موظف مرتبط بحسابك.").toStdString());
        if (own->isEmpty())
            throw std::runtime_error(tr("معرّف الموظف غير صالح.").toStdString());
        const QString &id = *own;
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(id);
        if (!self)
            co_return;
        // The profile's own salary and type win over the employee record's. The type is trimmed
        // and lowercased, so " Daily " matches "daily" below.
        const double salary = me.salary.value_or(employee.salary);
        const QString type = trimmedLower(me.salaryType).value_or(employee.salaryType.trimmed().toLower());
        QList<AttendanceListRow> rows;
        // For other salary types rows stays empty and no attendance is requested.
        if (type == u"daily") {
            AttendanceFilter filter;
            filter.employeeId = id;
            rows = (co_await AttendanceApiService().fetchAllAttendance(filter)).items;
            if (!self)
                co_return;
        }
        // A list that cannot be read fails the load: zeros would read as real figures.
        EmployeeFinanceLedger ledger = co_await FinanceApiService().fetchEmployeeLedger(id);
        // The earlier tests look at self alone, so an overtaken load may still send its requests,
        // but it stops here before writing.
        if (!self || ticket != _ticket)
            co_return;
        const QString jobTitle = me.jobTitle.value_or(QString()).trimmed();
        // One update for all fields keeps salary, lists and name from the same load together.
        state.update([&](EmployeeSalarySummaryState &s) {
            s.loading = false;
            s.answered = true;
            s.error.reset();
            s.me = me;
            s.salary = salary;
            s.salaryType = type;
            s.firstWorkDay = employee.firstWorkDay;
            s.attendanceRows = std::move(rows);
            s.employeeId = id;
            s.displayName = me.displayName();
            s.jobTitle = jobTitle.isEmpty() ? u"—"_s : jobTitle;
            s.bonuses = std::move(ledger.bonuses);
            s.deductions = std::move(ledger.deductions);
            s.payouts = std::move(ledger.payouts);
        });
    } catch (const std::exception &failure) {
        if (!self || ticket != _ticket)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeSalarySummaryState &s) {
            // Before any answer, a failure puts the state back to its defaults. After one, the old
            // figures stay beside the error.
            if (!s.answered)
                s = EmployeeSalarySummaryState();
            s.loading = false;
            s.error = message;
        });
    }
}

void EmployeeSalarySummaryController::shiftMonth(int delta)
{
    const CivilDate current = monthStart.peek();
    // Counts months from year 0 so that a shift can cross a year: December 2024 plus 1 is 24300,
    // giving 2025 and month 1; January 2025 minus 1 is 24299, giving 2024 and month 12.
    const int index = current.year * 12 + current.month - 1 + delta;
    monthStart.set(CivilDate {index / 12, index % 12 + 1, 1});
}

bool EmployeeSalarySummaryController::isDaily() const
{
    return isDailySalaryType(state.peek().salaryType);
}

qint64 EmployeeSalarySummaryController::completeDays() const
{
    if (!isDaily())
        return 0;
    const CivilDate month = monthStart.peek();
    // Counts the month shown out of the stored rows, so the result follows shiftMonth().
    return countCompleteAttendanceDaysInMonth(state.peek().attendanceRows, month.year, month.month);
}

double EmployeeSalarySummaryController::salaryAmount() const
{
    const EmployeeSalarySummaryState &s = state.peek();
    // Same order as in load(): the profile's salary first, then the stored one, and 0 before
    // anything has loaded.
    if (s.me && s.me->salary)
        return *s.me->salary;
    return s.salary.value_or(0);
}

MonthSalaryFigures EmployeeSalarySummaryController::figures() const
{
    const EmployeeSalarySummaryState &s = state.peek();
    // The base depends on the first work day, the salary and its type, and on complete days, which
    // are 0 unless the wage is daily.
    const double base = employeeMonthBase(_month(), s.firstWorkDay, salaryAmount(), s.salaryType, completeDays());
    return computeMonthSalary(_month(), base, s.bonuses, s.deductions, s.payouts);
}

QList<FinanceMovement> EmployeeSalarySummaryController::monthMovements() const
{
    const EmployeeSalarySummaryState &s = state.peek();
    const SalaryMonth &month = _month();
    // The newest are picked by pointer; only those shown are copied.
    std::vector<const FinanceMovement *> inMonth;
    // The pointers lead into the lists held by state, so state must not be updated until the
    // copies below are made.
    for (const QList<FinanceMovement> *list : {&s.bonuses, &s.deductions})
        for (const FinanceMovement &movement : *list)
            if (month.containsMs(movement.createdAtMs))
                inMonth.push_back(&movement);
    // Capped at the number found, since partial_sort needs its middle inside the range.
    const auto shown = static_cast<std::ptrdiff_t>(std::min(inMonth.size(), std::size_t(kMonthMovementCount)));
    // Orders just the first shown entries, newest first; movements with the same time come in no
    // fixed order.
    std::partial_sort(inMonth.begin(), inMonth.begin() + shown, inMonth.end(),
        [](const FinanceMovement *a, const FinanceMovement *b) { return a->createdAtMs > b->createdAtMs; });
    QList<FinanceMovement> newest;
    newest.reserve(shown);
    for (std::ptrdiff_t i = 0; i < shown; ++i)
        newest.append(*inMonth[static_cast<std::size_t>(i)]);
    return newest;
}

const SalaryMonth &EmployeeSalarySummaryController::_month() const
{
    const CivilDate start = monthStart.peek();
    // The month is rebuilt when the year or month differs from the cached one. The returned
    // reference points into the cache, so it must not be kept across a change of monthStart.
    if (!_monthCache || _monthCache->year() != start.year || _monthCache->month() != start.month)
        _monthCache.emplace(start.year, start.month);
    return *_monthCache;
}

void EmployeeSalarySummaryController::openSalaryLog(SalarySummaryTab tab) const
{
    const EmployeeSalarySummaryState &s = state.peek();
    // The id is empty until a load has succeeded, and there is no log to open without it.
    if (s.employeeId.isEmpty())
        return;
    PayrollPrompts::current().openSalarySummaryLog(
        SalarySummaryLogRequest {s.employeeId, s.displayName, s.jobTitle, tab, {}});
}

} // namespace corvantile

#include "moc_employee_salary_summary_controller.cpp"
