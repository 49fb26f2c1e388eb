/*
 * Loads attendance rows for a date range page by page into one growing list. The range state is
 * set before page 1 is requested, because each fetch works out its dates from that state when it
 * runs. First-page loads advance the generation counter and further pages only read it, so a
 * reload makes a further page still under way drop its answer. A failed fetch ends in the
 * observables, not as an exception for the caller.
 */
#include "controller/attendance/employee_my_attendance_controller.h"

#include "controller/attendance/own_employee_state.h"
#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "service_layer/attendance_api_service.h"

#include "platform/detach.h"

#include <QDate>
#include <QPointer>

#include <exception>

using namespace Qt::StringLiterals;

namespace corvantile {

EmployeeMyAttendanceController::EmployeeMyAttendanceController(QObject *parent)
    : platform::Controller(parent)
{ }

EmployeeMyAttendanceController::~EmployeeMyAttendanceController() = default;

QCoro::Task<> EmployeeMyAttendanceController::syncTerminalThenLoad()
{
    // The page may close while the home reads again, so the object is checked before it is used
    // after the wait.
    QPointer self(this);
    co_await OwnEmployeeState::send(OwnEmployeeChange::attendance);
    if (!self)
        co_return;
    co_await loadFirstPage();
}

QCoro::Task<AttendanceListResult> EmployeeMyAttendanceController::_fetch(qint64 page) const
{
    const auto [from, to] = currentRange();
    AttendanceFilter filter;
    filter.workDateFrom = ymdApi(from);
    filter.workDateTo = ymdApi(to);
    co_return co_await AttendanceApiService().fetchAttendance(kPageSize, page, filter);
}

QCoro::Task<> EmployeeMyAttendanceController::loadFirstPage()
{
    co_await _loadFirstPage(false);
}

QCoro::Task<> EmployeeMyAttendanceController::refresh()
{
    co_await _loadFirstPage(true);
}

QCoro::Task<> EmployeeMyAttendanceController::_loadFirstPage(bool keepShown)
{
    // Advanced before anything else, so loads already waiting become outdated. If one load took 5
    // and this one takes 6, the first finds 5 != 6 on its return and leaves the list alone.
    const quint64 generation = ++_generation;
    // An answer of this range is on show: it stays until the new one.
    const bool keep = keepShown && !loading.peek() && !errorText.peek();
    // Cleared only after keep has read it: a refresh after an error has no answer worth keeping
    // and runs as a fresh load.
    errorText.set(std::nullopt);
    notCurrentText.set(std::nullopt);
    // A further page under way will return without touching its flags, so its loadingMore must be
    // dropped here, or canLoadNextPage() would stay false.
    loadingMore.set(false);
    if (!keep) {
        loading.set(true);
        _page = 1;
        hasMore.set(true);
    }

    QPointer self(this);
    AttendanceListResult answer;
    std::exception_ptr failure;
    try {
        answer = co_await _fetch(1);
    } catch (...) {
        failure = std::current_exception();
    }
    // self is tested first, because reading _generation needs the object to be alive.
    if (!self || generation != _generation)
        co_return;
    if (failure && keep) {
        // _rows, _page and hasMore are untouched on this path, so paging can go on from the last
        // page held.
        notCurrentText.set(displayMessage(failure));
        co_return;
    }
    if (failure) {
        _rows.clear();
        Q_EMIT rowsReset();
        errorText.set(displayMessage(failure));
        loading.set(false);
        co_return;
    }
    _page = 1;
    // Must come before the move below, since hasMoreAfter() may count answer.items.
    hasMore.set(hasMoreAfter(answer));
    _rows = std::move(answer.items);
    Q_EMIT rowsReset();
    loading.set(false);
}

bool EmployeeMyAttendanceController::canLoadNextPage() const
{
    return hasMore.peek() && !loading.peek() && !loadingMore.peek();
}

QCoro::Task<> EmployeeMyAttendanceController::loadNextPage()
{
    if (!canLoadNextPage())
        co_return;
    const quint64 generation = _generation;
    const qint64 requested = _page + 1;
    // Set before the first wait, so a second call in the meantime is refused and the same page is
    // not requested twice.
    loadingMore.set(true);

    QPointer self(this);
    AttendanceListResult answer;
    bool failed = false;
    try {
        answer = co_await _fetch(requested);
    } catch (...) {
        failed = true;
    }
    // A reload since the request started owns the list now, and its own flags.
    if (!self || generation != _generation)
        co_return;
    if (failed) {
        // Stops further paging after a failure, until a first page loads again and sets hasMore
        // anew.
        hasMore.set(false);
        loadingMore.set(false);
        co_return;
    }
    _page = requested;
    // Taken before the append: with 25 rows held and 10 arriving, the signal carries first 25 and
    // count 10.
    const int first = int(_rows.size());
    _rows.append(answer.items);
    hasMore.set(hasMoreAfter(answer));
    if (!answer.items.isEmpty())
        Q_EMIT rowsAppended(first, int(answer.items.size()));
    loadingMore.set(false);
}

void EmployeeMyAttendanceController::setRangeMode(MyAttendanceRange mode)
{
    if (mode == rangeMode.peek())
        return;
    rangeMode.set(mode);
    if (mode != MyAttendanceRange::day)
        pickedDay.set(std::nullopt);
    platform::detach(this, loadFirstPage());
}

QCoro::Task<> EmployeeMyAttendanceController::pickDay()
{
    const QDate today = OrganizationTimezone::orgTodayDateOnly().toQDate();
    const QDate initial = pickedDay.peek() ? pickedDay.peek()->toQDate() : today;
    QPointer self(this);
    const std::optional<QDate> chosen = co_await CommonPrompts::current().pickDate(initial, QDate(2020, 1, 1), today);
    if (!self || !chosen)
        co_return;
    // Set directly, because setRangeMode() returns early when day is already the mode, and
    // otherwise would start a load before the new day is stored.
    rangeMode.set(MyAttendanceRange::day);
    pickedDay.set(CivilDate::fromQDate(*chosen));
    co_await loadFirstPage();
}

std::pair<CivilDate, CivilDate> EmployeeMyAttendanceController::currentRange() const
{
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    switch (rangeMode.peek()) {
    case MyAttendanceRange::week:
        return {weekStartSunday(today), weekEndSaturday(today)};
    case MyAttendanceRange::month: {
        // The whole month, days still ahead included: for February 2024, the 1st plus 28 days
        // gives the 29th.
        const QDate first(today.year, today.month, 1);
        return {CivilDate::fromQDate(first), CivilDate::fromQDate(first.addDays(first.daysInMonth() - 1))};
    }
    case MyAttendanceRange::day:
        break;
    }
    // Day mode without a picked day means today.
    const CivilDate day = pickedDay.peek().value_or(today);
    return {day, day};
}

// Wednesday 15 May 2024 has weekday 3, so it goes back three days to Sunday 12 May; a Sunday stays
// where it is.
CivilDate EmployeeMyAttendanceController::weekStartSunday(const CivilDate &date)
{
    const QDate day = date.toQDate();
    // ISO weekdays run Monday 1 to Sunday 7; Sunday counts as 0 here.
    return CivilDate::fromQDate(day.addDays(-(day.dayOfWeek() % 7)));
}

CivilDate EmployeeMyAttendanceController::weekEndSaturday(const CivilDate &date)
{
    return CivilDate::fromQDate(weekStartSunday(date).toQDate().addDays(6));
}

QString EmployeeMyAttendanceController::ymdApi(const CivilDate &date)
{
    return u"%1-%2-%3"_s.arg(date.year).arg(date.month, 2, 10, QLatin1Char('0')).arg(date.day, 2, 10, QLatin1Char('0'));
}

bool EmployeeMyAttendanceController::hasMoreAfter(const AttendanceListResult &answer)
{
    // With no page count, 25 rows mean more and 24 mean the end. A list of exactly 50 costs a
    // third, empty fetch, which then ends the paging.
    if (answer.pages < 1)
        return answer.items.size() >= kPageSize;
    return answer.page < answer.pages;
}

} // namespace corvantile

#include "moc_employee_my_attendance_controller.cpp"
