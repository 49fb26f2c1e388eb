/*
 * Finds the signed-in employee's record, then pages through that person's bonuses or deductions
 * for a range of days. bootstrap() stores the employee id in state, and the page loads return at
 * once while it is missing. Changes of segment, range mode or picked day write the state first and
 * then load page 1, which reads its filters from there. _choice ties each request to the filters
 * it was sent for, so a late answer cannot mix with a newer list.
 */
#include "controller/payroll/employee_rewards_deductions_controller.h"

#include "controller/account/me_profile_controller.h"
#include "controller/common_prompts.h"
#include "controller/payroll/own_employee_record.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "model/payroll/paginated_finance_movements.h"
#include "service_layer/auth_api_service.h"
#include "service_layer/finance_api_service.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"

#include <QPointer>
#include <QTimer>

#include <cmath>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Without a page count, a full page is taken as a sign of more: 25 items give true, 24 give false.
// With one, page 2 of 3 gives true and page 3 of 3 gives false.
bool mayFollow(const PaginatedFinanceMovements &answer)
{
    if (answer.pages < 1)
        return answer.items.size() >= EmployeeRewardsDeductionsController::kPageSize;
    return answer.page < answer.pages;
}

// Segment 1 asks for deductions, any other value for bonuses. The arguments are by value so they
// outlive the suspension.
QCoro::Task<PaginatedFinanceMovements> fetchPage(int segment, QString employeeId, qint64 page, CivilDateRange range)
{
    const FinanceApiService finance;
    if (segment == 1)
        co_return co_await finance.getSalaryDeductionsPage(std::move(employeeId),
            EmployeeRewardsDeductionsController::kPageSize, page, range.first.toIsoDate(), range.last.toIsoDate());
    co_return co_await finance.fetchBonusesPage(std::move(employeeId), EmployeeRewardsDeductionsController::kPageSize,
        page, range.first.toIsoDate(), range.last.toIsoDate());
}

// The profile the app holds already, else the server's.
QCoro::Task<MeProfile> ownProfile()
{
    platform::ControllerRegistry &registry = platform::ControllerRegistry::instance();
    if (registry.isRegistered<MeProfileController>() && registry.isCreated<MeProfileController>()) {
        // A controller that exists but holds no profile yet falls through to the server request.
        if (const std::optional<MeProfile> held = registry.find<MeProfileController>()->profile.peek())
            co_return *held;
    }
    co_return co_await AuthApiService().fetchMe();
}

} // namespace

EmployeeRewardsDeductionsController::EmployeeRewardsDeductionsController(QObject *parent)
    : QObject(parent)
{ }

EmployeeRewardsDeductionsController::~EmployeeRewardsDeductionsController() = default;

void EmployeeRewardsDeductionsController::start()
{
    QTimer::singleShot(0, this, [this] { platform::detach(this, bootstrap()); });
}

QCoro::Task<> EmployeeRewardsDeductionsController::bootstrap()
{
    QPointer self(this);
    // bootstrapping stays set until page 1 answers or a step fails; meanwhile loadNextPage() does
    // nothing.
    state.update([](EmployeeRewardsDeductionsState &s) {
        s.bootstrapping = true;
        s.error.reset();
    });
    std::optional<QString> id;
    try {
        const MeProfile me = co_await ownProfile();
        if (!self)
            co_return;
        id = co_await findOwnEmployeeId(me);
        if (!self)
            co_return;
    } catch (const std::exception &failure) {
        // The controller may have been destroyed while the request was out, so self is tested
        // before state is touched.
        if (!self)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message](EmployeeRewardsDeductionsState &s) {
            s.bootstrapping = false;
            s.error = message;
        });
        co_return;
    }
    // No matching record is not an exception, so it gets its own message. Clearing employeeId
    // makes later page loads return without a request.
    if (!id || id->isEmpty()) {
        const QString message = tr("تعذر تحديد حساب الموظف.");
        state.update([&message](EmployeeRewardsDeductionsState &s) {
            s.employeeId.reset();
            s.bootstrapping = false;
            s.error = message;
        });
        co_return;
    }
    // Must come before the load, which takes the id from state.
    state.update([&id](EmployeeRewardsDeductionsState &s) { s.employeeId = id; });
    co_await loadFirstPage();
}

QCoro::Task<> EmployeeRewardsDeductionsController::loadFirstPage()
{
    co_await _loadFirstPage(false);
}

QCoro::Task<> EmployeeRewardsDeductionsController::refresh()
{
    co_await _loadFirstPage(true);
}

QCoro::Task<> EmployeeRewardsDeductionsController::_loadFirstPage(bool keepShown)
{
    const EmployeeRewardsDeductionsState &before = state.peek();
    if (!before.employeeId || before.employeeId->isEmpty())
        co_return;
    // From here on, answers to first or next pages asked for earlier fail their choice test and
    // are dropped.
    const quint64 choice = ++_choice;
    // The filters are copied before the update and the await, since state can change while the
    // request is out.
    const int segment = before.segment;
    const QString id = *before.employeeId;
    const CivilDateRange range = currentRange();
    // An answer of this choice is on show: it stays until the new one.
    const bool keep = keepShown && !before.bootstrapping && !before.reloading && !before.error;
    QPointer self(this);
    state.update([keep](EmployeeRewardsDeductionsState &s) {
        s.error.reset();
        s.notCurrent.reset();
        // A next page dropped by the new choice returns without clearing this flag; left set, it
        // would block further paging.
        s.loadingMore = false;
        if (keep)
            return;
        s.reloading = true;
        s.page = 1;
        s.hasMore = true;
        s.items.clear();
    });
    try {
        PaginatedFinanceMovements answer = co_await fetchPage(segment, id, 1, range);
        if (!self || choice != _choice)
            co_return;
        const bool more = mayFollow(answer);
        state.update([&answer, more](EmployeeRewardsDeductionsState &s) {
            s.items = std::move(answer.items);
            s.page = 1;
            // The total comes from page 1; later pages leave it as it is.
            s.total = answer.total;
            s.hasMore = more;
            s.reloading = false;
            s.bootstrapping = false;
        });
    } catch (const std::exception &failure) {
        if (!self || choice != _choice)
            co_return;
        const QString message = displayMessage(failure);
        state.update([&message, keep](EmployeeRewardsDeductionsState &s) {
            // With rows still shown the failure goes to notCurrent; with none it goes to error.
            if (keep)
                s.notCurrent = message;
            else
                s.error = message;
            s.reloading = false;
            s.bootstrapping = false;
        });
    }
}

QCoro::Task<> EmployeeRewardsDeductionsController::loadNextPage()
{
    const EmployeeRewardsDeductionsState &before = state.peek();
    // loadingMore allows one next page at a time, so repeated scroll triggers do not fetch the
    // same page twice.
    if (!before.employeeId || before.employeeId->isEmpty() || !before.hasMore || before.loadingMore || before.reloading
        || before.bootstrapping)
        co_return;
    // Read without raising it: a next page belongs to the choice in force and is dropped once
    // another first page starts.
    const quint64 choice = _choice;
    const qint64 page = before.page + 1;
    const int segment = before.segment;
    const QString id = *before.employeeId;
    const CivilDateRange range = currentRange();
    QPointer self(this);
    state.update([](EmployeeRewardsDeductionsState &s) { s.loadingMore = true; });
    try {
        PaginatedFinanceMovements answer = co_await fetchPage(segment, id, page, range);
        if (!self || choice != _choice)
            co_return;
        const bool more = mayFollow(answer);
        state.update([&answer, more, page](EmployeeRewardsDeductionsState &s) {
            // The page number moves on with the answer, not with the request.
            s.page = page;
            s.items.append(answer.items);
            s.hasMore = more;
            s.loadingMore = false;
        });
    } catch (const std::exception &) {
        if (!self || choice != _choice)
            co_return;
        // A failed next page ends paging without an error message; hasMore can be set again by a
        // first page.
        state.update([](EmployeeRewardsDeductionsState &s) {
            s.loadingMore = false;
            s.hasMore = false;
        });
    }
}

void EmployeeRewardsDeductionsController::setSegment(int index)
{
    if (index == state.peek().segment)
        return;
    // Stored even when no employee id is known yet: the load then returns at once, and the first
    // page of bootstrap() uses this segment.
    state.update([index](EmployeeRewardsDeductionsState &s) { s.segment = index; });
    platform::detach(this, loadFirstPage());
}

void EmployeeRewardsDeductionsController::setRangeMode(OwnFinanceRangeMode mode)
{
    if (mode == state.peek().rangeMode && mode != OwnFinanceRangeMode::day)
        return;
    state.update([mode](EmployeeRewardsDeductionsState &s) {
        s.rangeMode = mode;
        // Leaving the day mode forgets the day, so the calendar next opens on today.
        if (mode != OwnFinanceRangeMode::day)
            s.pickedDay.reset();
    });
    platform::detach(this, loadFirstPage());
}

QCoro::Task<> EmployeeRewardsDeductionsController::pickCalendarDay()
{
    QPointer self(this);
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // The calendar opens on the day picked before, else on today, which is also its last day.
    const CivilDate initial = state.peek().pickedDay.value_or(today);
    const std::optional<QDate> picked
        = co_await CommonPrompts::current().pickDate(initial.toQDate(), QDate(2020, 1, 1), today.toQDate());
    // A cancelled or invalid pick leaves the mode, the day and the list as they were.
    if (!self || !picked || !picked->isValid())
        co_return;
    // Mode and day change in one update, so the range is not read with one new and the other old.
    state.update([&picked](EmployeeRewardsDeductionsState &s) {
        s.rangeMode = OwnFinanceRangeMode::day;
        s.pickedDay = CivilDate::fromQDate(*picked);
    });
    co_await loadFirstPage();
}

CivilDateRange EmployeeRewardsDeductionsController::currentRange() const
{
    const EmployeeRewardsDeductionsState &s = state.peek();
    return ownFinanceRange(s.rangeMode, OrganizationTimezone::orgTodayDateOnly(), s.pickedDay);
}

double EmployeeRewardsDeductionsController::sumLoaded() const
{
    double sum = 0;
    // Signs are dropped before adding: -5000 and 3000 give 8000. Pages not loaded yet are not
    // counted.
    for (const FinanceMovement &movement : state.peek().items)
        sum += std::abs(movement.amount);
    return sum;
}

} // namespace corvantile

#include "moc_employee_rewards_deductions_controller.cpp"
