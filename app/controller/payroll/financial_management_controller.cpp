/*
 * Builds the list of people to be paid in a branch and works out whose salary is due. A load
 * fetches employees and branch administrators, turns them into one kind of row, publishes the
 * list, and then decides the daily-paid rows one after another, since each needs its own
 * attendance and finance records. Monthly rows need no request: dueFacts derives their days from a
 * date in the row. Each load takes a new number from _pass, and after every wait an older load
 * finds its number outdated and stops without writing.
 */
#include "controller/payroll/financial_management_controller.h"

#include "controller/branch/workspace.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "model/attendance/attendance_list_result.h"
#include "model/branches/branch_admin_user.h"
#include "model/employees/employees_list_result.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/daily_wage_attendance.h"
#include "rules/month_salary_rule.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"
#include "utils/payment_due_chip.h"

#include <QPointer>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// A missing and an invalid time both become empty, so later code has a single case to test.
std::optional<QDateTime> inUtc(const std::optional<QDateTime> &instant)
{
    if (!instant || !instant->isValid())
        return std::nullopt;
    return instant->toUTC();
}

} // namespace

FinancialManagementController::FinancialManagementController(int initialFilter, QObject *parent)
    : platform::Controller(parent)
    , filterIndex(initialFilter)
{ }

FinancialManagementController::~FinancialManagementController() = default;

int FinancialManagementController::initialFilterFrom(std::optional<qint64> argument)
{
    // The range is checked on the 64-bit value before narrowing; otherwise 4294967297 could turn
    // into 1 and pass as a real filter.
    if (!argument || *argument < 0 || *argument >= kFinMgmtFilterCount)
        return 0;
    return int(*argument);
}

void FinancialManagementController::setFilter(int index)
{
    filterIndex.set(index);
}

void FinancialManagementController::setSearch(const QString &text)
{
    searchText.set(text);
}

PaymentDueFacts FinancialManagementController::dueFacts(const EmployeeListRow &row) const
{
    PaymentDueFacts facts;
    facts.active = row.isActive;
    facts.daily = isDailySalaryType(row.salaryType);
    // A daily row has three outcomes: still loading, decided, or neither, when its check has not
    // started or has failed. Only a decided row gets dailyDue.
    if (facts.daily) {
        facts.dailyLoading = dailyDueLoading.peek().contains(row.id);
        const auto found = dailyDueById.peek().constFind(row.id);
        if (found != dailyDueById.peek().cend())
            facts.dailyDue = *found;
    } else if (facts.active) {
        // The day count is worked out for active monthly rows alone; an inactive one keeps the
        // default of the struct.
        facts.daysUntilDue = monthlyDaysUntilDue(salaryDueAnchor(row));
    }
    return facts;
}

QList<EmployeeListRow> FinancialManagementController::visibleRows() const
{
    // Filters 1 and 2 ask two separate questions, not one and its opposite, so a row that is
    // neither due nor not due appears under neither. Any other index shows everyone.
    const int filter = filterIndex.peek();
    const QString needle = searchText.peek().trimmed().toLower();
    QList<EmployeeListRow> shown;
    for (const EmployeeListRow &row : rows.peek()) {
        if (filter == 1 && !isPaymentDue(row))
            continue;
        if (filter == 2 && !isPaymentNotDue(row))
            continue;
        if (!needle.isEmpty() && !row.fullName.toLower().contains(needle) && !row.jobTitle.toLower().contains(needle))
            continue;
        shown.append(row);
    }
    return shown;
}

QCoro::Task<> FinancialManagementController::load()
{
    QPointer self(this);
    // Raised even before the token check, so a load still running from before sign-out cannot put
    // its rows back afterwards.
    const quint64 pass = ++_pass;
    const std::optional<QString> token = TokenStorage::accessToken();
    if (!token || token->isEmpty()) {
        loading.set(false);
        // Starts from a fresh state and empties the rows: without a session, figures from an
        // earlier load must not stay on show.
        listLoad.set(LoadState().failedWith(tr("يجب تسجيل الدخول")));
        rows.set({});
        co_return;
    }
    loading.set(true);
    listLoad.set(listLoad.peek().retrying());
    try {
        // Read once, so both lists belong to the same branch even if it is switched during the
        // waits.
        const std::optional<QString> branchId = Workspace::branchId();
        const EmployeesListResult employees = co_await EmployeesApiService().fetchAllEmployees(branchId);
        if (!self || pass != _pass)
            co_return;
        // This call catches its own failures and returns an empty list, so a refused administrator
        // list does not cost the employees.
        const QList<EmployeeListRow> admins = co_await _loadBranchManagerFinanceRows(branchId);
        if (!self || pass != _pass)
            co_return;
        QList<EmployeeListRow> kept;
        QSet<QString> seen;
        // Employees come before administrators, so for a shared id the real employee row wins over
        // the built one.
        for (const QList<EmployeeListRow> *part : {&employees.items, &admins}) {
            for (const EmployeeListRow &row : *part) {
                const QString id = row.id.trimmed();
                if (id.isEmpty() || seen.contains(id))
                    continue;
                seen.insert(id);
                kept.append(row);
            }
        }
        // Both must be emptied before the daily pass: it skips ids found in either, so an old
        // answer, or a loading mark left by an overtaken pass, would keep a row from being decided
        // again.
        dailyDueById.set({});
        dailyDueLoading.set({});
        rows.set(std::move(kept));
        listLoad.set(LoadState::answered());
        // The list counts as loaded here, before the daily rows are decided; their states fill in
        // one by one afterwards.
        loading.set(false);
    } catch (...) {
        if (!self || pass != _pass)
            co_return;
        // The rows are left alone, so a failed reload keeps the earlier list beside its message,
        // and no daily pass follows.
        listLoad.set(listLoad.peek().failedWith(displayMessage(std::current_exception())));
        loading.set(false);
        co_return;
    }
    co_await _loadDailyDueStates(pass);
}

QCoro::Task<QList<EmployeeListRow>> FinancialManagementController::_loadBranchManagerFinanceRows(
    std::optional<QString> branchId)
{
    QList<EmployeeListRow> built;
    try {
        const QList<BranchAdminUser> admins = co_await BranchAdminsApiService().fetchBranchAdmins(branchId);
        //: A job title of the financial management screen.
        const QString jobTitle = tr("مدير فرع");
        for (const BranchAdminUser &admin : admins) {
            const QString proxy = admin.proxyEmployeeId.value_or(QString()).trimmed();
            if (proxy.isEmpty())
                continue;
            EmployeeListRow row;
            // The row carries the administrator's employee record as its id and the account as
            // userId, because attendance and finance are later fetched by row id.
            row.id = proxy;
            row.branchId = admin.branchIds.isEmpty() ? QString() : admin.branchIds.first();
            row.userId = admin.id;
            const QString name = admin.fullName.value_or(QString()).trimmed();
            row.fullName = name.isEmpty() ? admin.email : name;
            row.jobTitle = jobTitle;
            row.employeeNumber = admin.email;
            row.isActive = admin.isActive;
            row.salary = admin.salary;
            // Brings the type down to two values; whatever is not recognised as daily counts as
            // monthly.
            row.salaryType = isDailySalaryType(admin.salaryType) ? u"daily"_s : u"monthly"_s;
            row.profileImageUrl = admin.profileImageUrl;
            row.createdAt = inUtc(admin.createdAt);
            row.firstSalaryPayoutAt = inUtc(admin.firstSalaryPayoutAt);
            built.append(std::move(row));
        }
    } catch (...) {
        // All or nothing: a failure halfway through the mapping must not leave part of the
        // administrators in the list.
        built.clear();
    }
    co_return built;
}

QCoro::Task<> FinancialManagementController::_loadDailyDueStates(quint64 pass)
{
    QPointer self(this);
    // The loop runs over its own copy, since a newer load may replace rows during the waits.
    QList<EmployeeListRow> daily;
    for (const EmployeeListRow &row : rows.peek())
        if (row.isActive && isDailySalaryType(row.salaryType))
            daily.append(row);
    // Year and month are fixed once for the whole pass, so a pass running over midnight at the end
    // of a month judges every row by the same month.
    const CivilDateTime now = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
    for (const EmployeeListRow &row : daily) {
        if (!self || pass != _pass)
            co_return;
        if (dailyDueById.peek().contains(row.id) || dailyDueLoading.peek().contains(row.id))
            continue;
        // Marked before the wait, so dueFacts reports this row as loading while its records are
        // fetched.
        dailyDueLoading.update([&row](QSet<QString> &ids) { ids.insert(row.id); });
        const std::optional<bool> due = co_await _decideDaily(row, now.year, now.month);
        // A newer load has cleared and restarted the states; this pass no longer speaks for them.
        if (!self || pass != _pass)
            co_return;
        // An undecided result stores nothing, but the loading mark still goes, so the row ends as
        // unknown and not as loading forever.
        if (due)
            dailyDueById.update([&row, &due](QHash<QString, bool> &states) { states.insert(row.id, *due); });
        dailyDueLoading.update([&row](QSet<QString> &ids) { ids.remove(row.id); });
    }
}

// The row is taken by value because the coroutine outlives the call expression's references across
// its waits.
QCoro::Task<std::optional<bool>> FinancialManagementController::_decideDaily(EmployeeListRow row, int year, int month)
{
    const QString id = row.id.trimmed();
    try {
        AttendanceFilter filter;
        // Only the employee is filtered, so attendance arrives for all months and is narrowed to
        // the asked month by the count below.
        filter.employeeId = id;
        const AttendanceListResult attendance = co_await AttendanceApiService().fetchAllAttendance(filter);
        const FinanceApiService finance;
        const QList<FinanceMovement> bonuses = co_await finance.fetchAllBonusesForEmployee(id);
        const QList<FinanceMovement> deductions = co_await finance.getAllSalaryDeductionsByPaging(id);
        const QList<FinancePayoutRecord> payouts = co_await finance.fetchAllPayoutsForEmployee(id);
        const qint64 completeDays = countCompleteAttendanceDaysInMonth(attendance.items, year, month);
        const double base = monthBaseSalary(row.salary, row.salaryType, completeDays);
        const MonthSalaryFigures figures
            = computeMonthSalary(SalaryMonth(year, month), base, bonuses, deductions, payouts);
        // Sums of doubles can leave a tiny rest such as 0.0000001, which must not count as owed; a
        // remaining 0.01 still does.
        co_return figures.remaining() > 0.001;
    } catch (...) {
        // Empty means "could not tell". Returning false would present a failed request as a salary
        // already settled.
        co_return std::nullopt;
    }
}

} // namespace corvantile

#include "moc_financial_management_controller.cpp"
