/*
 * Keeps one employee's salary log: what the chosen month owes and has been paid, its payouts, and
 * a paged list of bonuses and deductions. loadFinance fills finance, the two movement loads fill
 * movements, and summary and mergedMovements derive the shown values from them on demand. A change
 * of period goes through _reloadAfterFilterChange, which loads finance first and then the
 * movements if their tab is open. Separate tickets for filter, finance and movements let a later
 * request void an earlier answer. A saved edit or cancellation of a payout ends in a new
 * loadFinance.
 */
#include "controller/payroll/salary_summary_log_controller.h"

#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/typed_number.h"
#include "core/user_roles.h"
#include "model/account/me_profile.h"
#include "model/employees/employee_detail.h"
#include "rules/daily_wage_attendance.h"
#include "rules/month_salary_rule.h"
#include "service_layer/attendance_api_service.h"
#include "service_layer/auth_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"

#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cmath>

/* TRANSLATOR corvantile::SalarySummaryLogController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

constexpr qint64 kRangePageSize = 100;
// With 100 rows a page, 40 pages limit a month to at most 4000 bonuses and 4000 deductions.
constexpr qint64 kMaxRangePages = 40;
constexpr std::chrono::milliseconds kSnackbarDuration {4000};

// A missing bound stays missing, so an open range goes to the service without that date.
std::optional<QString> isoOrNone(const std::optional<CivilDate> &day)
{
    if (!day)
        return std::nullopt;
    return day->toIsoDate();
}

SalaryMonth monthOf(const CivilDate &day)
{
    return {day.year, day.month};
}

} // namespace

// _employeeId is read from _request because the parameter has been moved away by then, while tab
// must read the parameter before that. The members' declaration order decides this, not the order
// written here.
SalarySummaryLogController::SalarySummaryLogController(SalarySummaryLogRequest request, QObject *parent)
    : QObject(parent)
    , tab(request.initialTab)
    , period(SalaryLogPeriod(OrganizationTimezone::orgTodayDateOnly()))
    , _request(std::move(request))
    , _employeeId(_request.employeeId.trimmed())
{ }

SalarySummaryLogController::~SalarySummaryLogController() = default;

void SalarySummaryLogController::start()
{
    if (isSampleMode())
        return;
    // The caller of start returns before the first request begins.
    QTimer::singleShot(0, this, [this] { platform::detach(this, _bootstrap()); });
}

// The tab is tested after the finance load, so a tab chosen in the meantime counts.
QCoro::Task<> SalarySummaryLogController::_bootstrap()
{
    QPointer self(this);
    co_await loadFinance();
    if (self && tab.peek() == SalarySummaryTab::deductions)
        co_await loadMovementsFirstPage();
}

// The deductions tab loads its first page again at each switch to it. The other side loads finance
// only when it holds no payouts and no load is running.
void SalarySummaryLogController::selectTab(SalarySummaryTab next)
{
    if (tab.peek() == next)
        return;
    tab.set(next);
    if (isSampleMode())
        return;
    if (next == SalarySummaryTab::deductions) {
        platform::detach(this, loadMovementsFirstPage());
        return;
    }
    const SalaryLogFinance &shown = finance.peek();
    if ((!shown.payouts || shown.payouts->isEmpty()) && !shown.loading)
        platform::detach(this, loadFinance());
}

void SalarySummaryLogController::chooseChip(int chip)
{
    // A copy is changed first, so a refused chip leaves the period and the loaded data as they
    // were.
    SalaryLogPeriod next = period.peek();
    if (!next.chooseChip(chip))
        return;
    period.set(next);
    if (!isSampleMode())
        platform::detach(this, _reloadAfterFilterChange());
}

// No pick clears the calendar choice. Unlike a chip, this reloads even when the period comes out
// the same.
void SalarySummaryLogController::applyCalendarPick(std::optional<SalaryLogCalendarFilter> pick)
{
    SalaryLogPeriod next = period.peek();
    if (pick)
        next.applyPick(pick->year, pick->month, pick->day);
    else
        next.clearCalendar();
    period.set(next);
    if (!isSampleMode())
        platform::detach(this, _reloadAfterFilterChange());
}

void SalarySummaryLogController::clearCalendarAndReload()
{
    applyCalendarPick(std::nullopt);
}

// Without a pick only the year is preset, taken from the reference day; month and day stay open.
SalaryLogCalendarFilter SalarySummaryLogController::pickerInitial() const
{
    const SalaryLogPeriod &shown = period.peek();
    if (const std::optional<SalaryLogCalendarFilter> &pick = shown.calendar())
        return *pick;
    return {shown.refDay().year, std::nullopt, std::nullopt};
}

int SalarySummaryLogController::pickerMaxYear()
{
    return OrganizationTimezone::orgTodayDateOnly().year + 1;
}

// Runs before the first await of a filter reload, so the page shows loading at once. Finance keeps
// its data and is only flagged, while the movements are emptied if their tab is open.
void SalarySummaryLogController::_beginFilterReload()
{
    finance.update([](SalaryLogFinance &state) { state.loading = true; });
    financeLoad.set(LoadState());
    if (tab.peek() != SalarySummaryTab::deductions)
        return;
    // The movements are asked for only after the finance load. Raising the ticket already here
    // keeps a page of the old period, still under way, from filling the emptied list in between.
    ++_movementsTicket;
    movementsLoad.set(LoadState());
    movements.update([](SalaryLogMovements &state) {
        state = SalaryLogMovements {};
        state.loading = true;
    });
}

QCoro::Task<> SalarySummaryLogController::_reloadAfterFilterChange()
{
    QPointer self(this);
    // When the filter changes twice in quick succession, the first pass stops at the check below
    // and only the second goes on to the movements.
    const quint64 ticket = ++_filterTicket;
    _beginFilterReload();
    co_await loadFinance();
    if (!self || ticket != _filterTicket)
        co_return;
    // The tab may have changed during the finance load. When it is no longer deductions, no page
    // load follows to end the loading flag _beginFilterReload may have set, so it is cleared here.
    if (tab.peek() == SalarySummaryTab::deductions)
        co_await loadMovementsFirstPage();
    else
        movements.update([](SalaryLogMovements &state) { state.loading = false; });
}

// Leaves out _beginFilterReload, so the load states are not reset and the movements shown can
// survive a reload that fails.
QCoro::Task<> SalarySummaryLogController::refresh()
{
    if (isSampleMode())
        co_return;
    QPointer self(this);
    co_await loadFinance();
    if (self && tab.peek() == SalarySummaryTab::deductions)
        co_await loadMovementsFirstPage();
}

// Repeats only the load behind the open tab.
void SalarySummaryLogController::retry()
{
    if (tab.peek() == SalarySummaryTab::deductions) {
        movementsLoad.set(movementsLoad.peek().retrying());
        platform::detach(this, loadMovementsFirstPage());
        return;
    }
    financeLoad.set(financeLoad.peek().retrying());
    platform::detach(this, loadFinance());
}

// Takes the filter route, so with the deductions tab open the old movements are dropped and do not
// come back if the reload fails.
QCoro::Task<> SalarySummaryLogController::reloadAfterChange()
{
    if (isSampleMode())
        co_return;
    co_await _reloadAfterFilterChange();
}

// Each round asks for one page of each kind that still has more: three pages of bonuses and one of
// deductions take three rounds and four requests. A failed page throws out of here and the rows
// gathered so far are dropped, so a failure never passes for a short month.
QCoro::Task<SalaryLogMonthMovements> SalarySummaryLogController::_fetchMonthMovements(
    CivilDate from, CivilDate to) const
{
    const FinanceApiService service;
    const QString fromText = from.toIsoDate();
    const QString toText = to.toIsoDate();
    SalaryLogMonthMovements result;
    qint64 bonusPage = 1;
    qint64 deductionPage = 1;
    bool moreBonuses = true;
    bool moreDeductions = true;
    while (moreBonuses || moreDeductions) {
        if (moreBonuses) {
            const PaginatedFinanceMovements page
                = co_await service.fetchBonusesPage(_employeeId, kRangePageSize, bonusPage, fromText, toText);
            result.bonuses.append(page.items);
            // Page 40 is the last one asked for, even if the server reports more.
            moreBonuses = salaryLogPageHasMore(page.page, page.pages, page.items.size()) && bonusPage < kMaxRangePages;
            ++bonusPage;
        }
        if (moreDeductions) {
            const SalaryDeductionsPage page = co_await service.getSalaryDeductionsPage(
                _employeeId, kRangePageSize, deductionPage, fromText, toText);
            result.deductions.append(page.items);
            moreDeductions
                = salaryLogPageHasMore(page.page, page.pages, page.items.size()) && deductionPage < kMaxRangePages;
            ++deductionPage;
        }
    }
    co_return result;
}

// Each request has its own try, so a failure leaves its own fields empty while the others still
// arrive. The answers gather in next and replace finance in one step at the end, so a
// half-finished load is not shown.
QCoro::Task<> SalarySummaryLogController::loadFinance()
{
    if (isSampleMode())
        co_return;
    QPointer self(this);
    const quint64 ticket = ++_financeTicket;
    // Tested after each await. self comes first because _financeTicket belongs to the controller,
    // which may be gone.
    const auto superseded = [&self, ticket, this] { return !self || ticket != _financeTicket; };
    finance.update([](SalaryLogFinance &state) {
        state.loading = true;
        state.warning.reset();
    });
    SalaryLogFinance next;
    // Whether any ask reached the server: with none, what was shown stays.
    bool reached = false;
    // When several requests fail, the first message is kept.
    const auto noteFailure = [&next](const QString &message) {
        if (!next.warning)
            next.warning = message;
    };
    try {
        const MeProfile me = co_await AuthApiService().fetchMe();
        next.mayManage = roles::isOrgAdmin(me.role) || roles::isBranchAdmin(me.role);
        reached = true;
    } catch (const std::exception &) {
        next.mayManage = false; // no profile: no corrections
    }
    if (superseded())
        co_return;
    // One copy serves the whole load, so the movement range, the payout list and the dues month
    // all follow the same period.
    const SalaryLogPeriod shown = period.peek();
    const SalaryLogDateRange monthRange = shown.refMonthRange();
    try {
        next.refMonthMovements = co_await _fetchMonthMovements(*monthRange.from, *monthRange.to);
        reached = true;
    } catch (const std::exception &failure) {
        noteFailure(displayMessage(failure));
    }
    if (superseded())
        co_return;
    try {
        const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(_employeeId);
        next.salary = employee.salary;
        next.salaryType = employee.salaryType;
        next.firstWorkDay = employee.firstWorkDay;
        next.fetchedImage = employee.profileImageUrl;
        reached = true;
    } catch (const std::exception &) {
        noteFailure(tr("تعذر جلب الراتب الأساسي من الخادم"));
    }
    if (superseded())
        co_return;
    // Attendance matters for daily pay only. If its fetch fails the field stays empty, and
    // _baseFor then gives no base instead of one worked out from 0 days.
    if (next.salary && isDailySalaryType(next.salaryType)) {
        try {
            AttendanceFilter filter;
            filter.employeeId = _employeeId;
            next.attendance = (co_await AttendanceApiService().fetchAllAttendance(filter)).items;
            reached = true;
        } catch (const std::exception &failure) {
            noteFailure(displayMessage(failure));
        }
        if (superseded())
            co_return;
    }
    try {
        next.payouts = co_await FinanceApiService().fetchAllPayoutsForEmployee(_employeeId);
        reached = true;
    } catch (const std::exception &failure) {
        noteFailure(displayMessage(failure));
    }
    if (superseded())
        co_return;
    // The primary payout may settle another month than the one shown. With March shown and a
    // payout settling February, February's movements are fetched as well, so summary can tell what
    // February still owes.
    if (next.payouts) {
        const QList<FinancePayoutRecord> rows = filteredPayoutsForList(*next.payouts, shown);
        if (const std::optional<FinancePayoutRecord> primary = primaryActivePayout(rows)) {
            const CivilDate dues = payoutSettlementDay(*primary);
            if (dues.year != shown.refMonthStart().year || dues.month != shown.refMonthStart().month) {
                // Set before the fetch. If that fails, the month is known but its movements are
                // missing, and _remainingOf gives none.
                next.duesMonth = std::make_pair(dues.year, dues.month);
                const SalaryLogPeriod duesPeriod(CivilDate {dues.year, dues.month, 1});
                const SalaryLogDateRange duesRange = duesPeriod.refMonthRange();
                try {
                    next.duesMonthMovements = co_await _fetchMonthMovements(*duesRange.from, *duesRange.to);
                } catch (const std::exception &failure) {
                    noteFailure(displayMessage(failure));
                }
                if (superseded())
                    co_return;
            }
        }
    }
    // One answered request is enough to replace finance, with gaps where others failed. When none
    // was answered, the old data stays, only its loading flag is cleared, and the first message
    // goes to financeLoad.
    if (!reached) {
        finance.update([](SalaryLogFinance &state) { state.loading = false; });
        financeLoad.set(financeLoad.peek().failedWith(next.warning.value_or(QString())));
        co_return;
    }
    next.loading = false;
    finance.update([&next](SalaryLogFinance &state) { state = std::move(next); });
    financeLoad.set(LoadState::answered());
}

QCoro::Task<> SalarySummaryLogController::loadMovementsFirstPage()
{
    if (isSampleMode())
        co_return;
    QPointer self(this);
    const quint64 ticket = ++_movementsTicket;
    // Rows shown stay through a reload that fails.
    std::optional<SalaryLogMovements> shown;
    // Only the rows of a finished load are kept for a failure. After a filter change loading is
    // already set, so rows of the old period are not brought back under the new one.
    if (movementsLoad.peek().isShown() && !movements.peek().loading)
        shown = movements.peek();
    movements.update([](SalaryLogMovements &state) {
        state = SalaryLogMovements {};
        state.loading = true;
    });
    const SalaryLogDateRange range = period.peek().apiRange();
    const FinanceApiService service;
    // Both kinds at once; each is awaited, so a failure of one never leaves the other running unowned.
    QCoro::Task<PaginatedFinanceMovements> bonusTask
        = service.fetchBonusesPage(_employeeId, kPageSize, 1, isoOrNone(range.from), isoOrNone(range.to));
    QCoro::Task<SalaryDeductionsPage> deductionTask
        = service.getSalaryDeductionsPage(_employeeId, kPageSize, 1, isoOrNone(range.from), isoOrNone(range.to));
    std::optional<PaginatedFinanceMovements> bonuses;
    std::optional<SalaryDeductionsPage> deductions;
    std::optional<QString> error;
    try {
        bonuses = co_await std::move(bonusTask);
    } catch (const std::exception &failure) {
        error = displayMessage(failure);
    }
    // Awaited even when the bonuses have failed; the earlier message then stands.
    try {
        deductions = co_await std::move(deductionTask);
    } catch (const std::exception &failure) {
        if (!error)
            error = displayMessage(failure);
    }
    if (!self || ticket != _movementsTicket)
        co_return;
    // If either kind failed, neither is taken over. The rows kept above return when there are any;
    // otherwise the list stays empty and carries the error itself.
    if (error) {
        movementsLoad.set(movementsLoad.peek().failedWith(*error));
        movements.update([&](SalaryLogMovements &state) {
            state = shown.value_or(SalaryLogMovements {});
            if (!shown)
                state.error = error;
        });
        co_return;
    }
    // Both optionals hold a value from here on, since an empty one would have come with an error.
    movementsLoad.set(LoadState::answered());
    movements.update([&](SalaryLogMovements &state) {
        state = SalaryLogMovements {};
        state.bonuses = bonuses->items;
        state.deductions = deductions->items;
        state.moreBonuses = salaryLogPageHasMore(bonuses->page, bonuses->pages, bonuses->items.size());
        state.moreDeductions = salaryLogPageHasMore(deductions->page, deductions->pages, deductions->items.size());
        state.total = bonuses->total + deductions->total;
    });
}

QCoro::Task<> SalarySummaryLogController::loadMovementsNextPage()
{
    const SalaryLogMovements &shown = movements.peek();
    // One next page runs at a time, and none during a first page, so the same page is not appended
    // twice.
    if (isSampleMode() || shown.loading || shown.loadingMore || (!shown.moreBonuses && !shown.moreDeductions))
        co_return;
    QPointer self(this);
    // The ticket is read, not raised: this page continues the current list, and a first page
    // started meanwhile raises it and voids this answer.
    const quint64 ticket = _movementsTicket;
    // Copied into locals because the state may change during the awaits. A kind that has reached
    // its end is not asked for again.
    const bool askBonuses = shown.moreBonuses;
    const bool askDeductions = shown.moreDeductions;
    const qint64 bonusPage = shown.bonusPage + 1;
    const qint64 deductionPage = shown.deductionPage + 1;
    movements.update([](SalaryLogMovements &state) { state.loadingMore = true; });
    const SalaryLogDateRange range = period.peek().apiRange();
    const FinanceApiService service;
    std::optional<QCoro::Task<PaginatedFinanceMovements>> bonusTask;
    std::optional<QCoro::Task<SalaryDeductionsPage>> deductionTask;
    if (askBonuses)
        bonusTask.emplace(
            service.fetchBonusesPage(_employeeId, kPageSize, bonusPage, isoOrNone(range.from), isoOrNone(range.to)));
    if (askDeductions)
        deductionTask.emplace(service.getSalaryDeductionsPage(
            _employeeId, kPageSize, deductionPage, isoOrNone(range.from), isoOrNone(range.to)));
    std::optional<PaginatedFinanceMovements> bonuses;
    std::optional<SalaryDeductionsPage> deductions;
    bool failed = false;
    try {
        if (bonusTask)
            bonuses = co_await std::move(*bonusTask);
    } catch (const std::exception &) {
        failed = true;
    }
    try {
        if (deductionTask)
            deductions = co_await std::move(*deductionTask);
    } catch (const std::exception &) {
        failed = true;
    }
    // A first page asked for since (a filter change) owns the list now.
    if (!self || ticket != _movementsTicket)
        co_return;
    movements.update([&](SalaryLogMovements &state) {
        state.loadingMore = false;
        // A failure ends paging for both kinds while the rows already listed stay. The next
        // successful first page sets both flags anew.
        if (failed) {
            state.moreBonuses = false;
            state.moreDeductions = false;
            return;
        }
        if (bonuses) {
            // The page number the server reports is kept; if it is 0 or less, the number asked for
            // stands in, so the next request still moves forward.
            state.bonusPage = bonuses->page > 0 ? bonuses->page : bonusPage;
            state.bonuses.append(bonuses->items);
            state.moreBonuses = salaryLogPageHasMore(bonuses->page, bonuses->pages, bonuses->items.size());
        }
        if (deductions) {
            state.deductionPage = deductions->page > 0 ? deductions->page : deductionPage;
            state.deductions.append(deductions->items);
            state.moreDeductions = salaryLogPageHasMore(deductions->page, deductions->pages, deductions->items.size());
        }
    });
}

// None means the base is unknown, which is not the same as 0: either the salary is missing, or it
// is daily and the attendance is. Other salary types pass 0 days, as no attendance was fetched for
// them.
std::optional<double> SalarySummaryLogController::_baseFor(const SalaryMonth &month) const
{
    const SalaryLogFinance &state = finance.peek();
    if (!state.salary)
        return std::nullopt;
    if (!isDailySalaryType(state.salaryType))
        return employeeMonthBase(month, state.firstWorkDay, state.salary, state.salaryType, 0);
    if (!state.attendance)
        return std::nullopt;
    return employeeMonthBase(month, state.firstWorkDay, state.salary, state.salaryType,
        countCompleteAttendanceDaysInMonth(*state.attendance, month.year(), month.month()));
}

// Needs the base, the movements and the payouts together. With one of them missing the result is
// none, so a gap is not shown as an amount.
std::optional<double> SalarySummaryLogController::_remainingOf(
    const SalaryMonth &month, const std::optional<SalaryLogMonthMovements> &monthMovements) const
{
    const SalaryLogFinance &state = finance.peek();
    const std::optional<double> base = _baseFor(month);
    if (!base || !monthMovements || !state.payouts)
        return std::nullopt;
    return computeMonthSalary(month, *base, monthMovements->bonuses, monthMovements->deductions, *state.payouts)
        .remaining();
}

// Without payouts only the base and an empty remaining are given; the rest keeps its defaults.
SalaryLogSummary SalarySummaryLogController::summary() const
{
    const SalaryLogFinance &state = finance.get();
    const SalaryLogPeriod &shown = period.get();
    SalaryLogSummary result;
    const SalaryMonth refMonth = monthOf(shown.refMonthStart());
    result.base = _baseFor(refMonth);
    result.remaining = _remainingOf(refMonth, state.refMonthMovements);
    if (!state.payouts)
        return result;
    // Only paid is read from this result, so a base of 0 and empty movement lists do. The paid
    // amount is thus known even when the salary or the movements failed to load.
    result.paid = computeMonthSalary(refMonth, 0, {}, {}, *state.payouts).paid;
    result.rows = filteredPayoutsForList(*state.payouts, shown);
    result.primary = primaryActivePayout(result.rows);
    // Without a primary payout every row goes to otherRows.
    for (const FinancePayoutRecord &row : std::as_const(result.rows)) {
        if (!result.primary || row.id != result.primary->id)
            result.otherRows.append(row);
    }
    if (result.primary) {
        const CivilDate dues = payoutSettlementDay(*result.primary);
        // Inside the reference month the remaining is already worked out. For another month it is
        // given only if duesMonth names that same month: after a change of period the primary can
        // differ before the new load has finished, and the movements held would then belong to the
        // wrong month.
        if (dues.year == refMonth.year() && dues.month == refMonth.month())
            result.primaryRemaining = result.remaining;
        else if (state.duesMonth == std::make_pair(dues.year, dues.month))
            result.primaryRemaining = _remainingOf(monthOf(dues), state.duesMonthMovements);
    }
    return result;
}

// Hands out pointers instead of copies, so a caller must not keep them past the next change of
// movements.
QList<const FinanceMovement *> SalarySummaryLogController::mergedMovements() const
{
    const SalaryLogMovements &state = movements.get();
    return mergeMovementsNewestFirst(state.bonuses, state.deductions);
}

// An image given with the request wins unless it is blank; the employee record's image is the
// fallback and is none until loaded.
std::optional<QString> SalarySummaryLogController::effectiveProfileImage() const
{
    if (_request.profileImageUrl && !_request.profileImageUrl->trimmed().isEmpty())
        return _request.profileImageUrl;
    return finance.get().fetchedImage;
}

// The month comes from payoutSettlementDay, so the editor opens on the same month that summary
// uses for the payout.
PayoutEditInput SalarySummaryLogController::editInputFor(const FinancePayoutRecord &payout)
{
    PayoutEditInput input;
    const double amount = payout.amountPaid;
    // Whole amounts are written without decimals: 1500 gives "1500" and 1500.5 gives "1500.50".
    input.amountText
        = amount == std::trunc(amount) ? QString::number(std::llround(amount)) : QString::number(amount, 'f', 2);
    input.note = payout.note.value_or(QString());
    const CivilDate dues = payoutSettlementDay(payout);
    input.year = dues.year;
    input.month = dues.month;
    return input;
}

// Shared with the new payout's submit. Grouping commas are removed, so "1,250" reads as 1250.
// Empty text fails the conversion and gives none, while 0 is accepted.
std::optional<double> SalarySummaryLogController::parseEditAmount(const QString &text)
{
    QString digits = asciiNumberText(text.trimmed());
    digits.remove(QLatin1Char(','));
    bool ok = false;
    const double amount = digits.toDouble(&ok);
    if (!ok || !std::isfinite(amount) || amount < 0)
        return std::nullopt;
    return amount;
}

// Both ends are the organisation's wall times turned into UTC. February 2024 runs from day 1 at
// 00:00 to day 29 at 23:59. The month must be 1 to 12, since QDate gives an invalid date 0 days.
std::pair<QDateTime, QDateTime> SalarySummaryLogController::periodBoundsUtc(int year, int month)
{
    const int lastDay = QDate(year, month, 1).daysInMonth();
    return {OrganizationTimezone::wallToUtc(CivilDate {year, month, 1}, QTime(0, 0)),
        OrganizationTimezone::wallToUtc(CivilDate {year, month, lastDay}, QTime(23, 59))};
}

// Payout and input are held by value, so they outlive the caller while the request runs. A failed
// save shows its message and leaves the loaded data alone.
QCoro::Task<> SalarySummaryLogController::submitPayoutEdit(FinancePayoutRecord payout, PayoutEditInput input)
{
    const std::optional<double> amount = parseEditAmount(input.amountText);
    if (!amount) {
        showAlert(QString(), tr("أدخل مبلغاً صالحاً"), kSnackbarDuration);
        co_return;
    }
    QPointer self(this);
    const auto [start, end] = periodBoundsUtc(input.year, input.month);
    // An emptied note goes out as null, so the stored note is cleared.
    const std::optional<QString> note = input.note.trimmed();
    try {
        (void)co_await FinanceApiService().updatePayout(payout.id, *amount, note, start, end);
    } catch (const std::exception &failure) {
        if (self)
            showAlert(QString(), displayMessage(failure), kSnackbarDuration);
        co_return;
    }
    if (!self)
        co_return;
    showAlert(QString(), tr("تم حفظ التعديل"), kSnackbarDuration);
    // The saved values are not written into finance here; the new load brings the row and the
    // remaining from the server.
    co_await loadFinance();
}

// A blank reason is sent as none. A failure is shown and nothing is reloaded.
QCoro::Task<> SalarySummaryLogController::cancelPayout(FinancePayoutRecord payout, QString reason)
{
    QPointer self(this);
    const QString trimmedReason = reason.trimmed();
    const std::optional<QString> sent = trimmedReason.isEmpty() ? std::nullopt : std::optional(trimmedReason);
    try {
        (void)co_await FinanceApiService().cancelPayout(payout.id, sent);
    } catch (const std::exception &failure) {
        if (self)
            showAlert(QString(), displayMessage(failure), kSnackbarDuration);
        co_return;
    }
    if (!self)
        co_return;
    showAlert(QString(), tr("تم إلغاء تسجيل الصرف"), kSnackbarDuration);
    // Reloading lets summary choose the primary payout and work out the remaining again from the
    // server's records.
    co_await loadFinance();
}

} // namespace corvantile

#include "moc_salary_summary_log_controller.cpp"
