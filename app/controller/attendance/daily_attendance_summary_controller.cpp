/*
 * Keeps a branch's board for one work date as two lists, arrivals and departures, and derives the
 * counts, the percentage and the filtered rows from the list of the selected tab. onInit() queues
 * a first load and starts a repeating timer, and each answered load fills both lists from one
 * response. _loadInFlight keeps loads from overlapping, while _reloadQueued makes another load
 * follow the running one after a manual change. Adding or cancelling a record does not edit the
 * rows directly; it saves and then reloads.
 */
#include "controller/attendance/daily_attendance_summary_controller.h"

#include "controller/branch/workspace.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "routes.h"

#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/timer.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::DailyAttendanceSummaryController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

using Kind = AttendancePresenceKind;

QString alertTitle()
{
    //: A text of the daily attendance summary screen.
    return DailyAttendanceSummaryController::tr("تنبيه");
}

// Codes are matched exactly and whatever is not listed counts as absent: "Late" with a capital
// letter gives absent, not late.
Kind sharedPresence(const QString &code)
{
    if (code == u"present"_s)
        return Kind::onTime;
    if (code == u"late"_s)
        return Kind::late;
    if (code == u"vacation"_s)
        return Kind::onLeave;
    if (code == u"suspended"_s)
        return Kind::suspended;
    return Kind::absent;
}

// A blank label becomes a dash; any other is passed on unchanged, outer spaces included.
QString shownTime(const QString &label)
{
    return label.trimmed().isEmpty() ? u"—"_s : label;
}

// Fills only what both sides share. arrivalRow() and departureRow() must still set the time, the
// kind, the late minutes and the side.
AttendanceSummaryEmployee commonRow(const DailyAttendanceBoardEmployee &employee)
{
    AttendanceSummaryEmployee row;
    row.employeeId = employee.employeeId;
    row.name = employee.fullName;
    row.jobTitle = employee.jobTitle;
    row.profileImageUrl = employee.profileImageUrl;
    row.effectiveWorkStartTime = employee.effectiveWorkStartTime;
    row.effectiveWorkEndTime = employee.effectiveWorkEndTime;
    row.isDelegate = employee.isDelegate;
    return row;
}

// No value means no status filter, which covers chip 0 and unknown numbers. No chip maps to
// delegatePresent, so those rows appear only when the status is not filtered.
std::optional<Kind> chipKind(int chip)
{
    switch (chip) {
    case 1:
        return Kind::onTime;
    case 2:
        return Kind::absent;
    case 3:
        return Kind::late;
    case 4:
        return Kind::onLeave;
    case 5:
        return Kind::suspended;
    default:
        return std::nullopt;
    }
}

} // namespace

DailyAttendanceSummaryController::DailyAttendanceSummaryController(QObject *parent)
    : platform::Controller(parent)
{ }

DailyAttendanceSummaryController::~DailyAttendanceSummaryController() = default;

void DailyAttendanceSummaryController::onInit()
{
    // Queued, so the first load starts from the event loop after onInit() has returned and the
    // timer exists.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, loadFromApi()); }, Qt::QueuedConnection);
    _reloadTimer = new platform::Timer(this);
    // A tick during a running load is simply skipped by loadFromApi(), not queued.
    connect(_reloadTimer, &platform::Timer::timeout, this, [this] { platform::detach(this, loadFromApi()); });
    _reloadTimer->start(kReloadInterval);
}

void DailyAttendanceSummaryController::onClose()
{
    // The pointer is null until onInit() has run. Only the timer stops here; a load already
    // running goes on to its end.
    if (_reloadTimer)
        _reloadTimer->stop();
}

AttendancePresenceKind DailyAttendanceSummaryController::arrivalPresenceFromApi(const QString &code)
{
    return sharedPresence(code.trimmed());
}

AttendancePresenceKind DailyAttendanceSummaryController::departurePresenceFromApi(const QString &code)
{
    const QString trimmed = code.trimmed();
    // This code is known on the departure side only; as an arrival code it would fall through to
    // absent.
    return trimmed == u"delegate_present"_s ? Kind::delegatePresent : sharedPresence(trimmed);
}

AttendanceSummaryEmployee DailyAttendanceSummaryController::arrivalRow(const DailyAttendanceBoardEmployee &employee)
{
    AttendanceSummaryEmployee row = commonRow(employee);
    row.timeLabel = shownTime(employee.arrivalTimeLabel);
    row.kind = arrivalPresenceFromApi(employee.arrivalPresence);
    row.lateMinutes = employee.arrivalLateMinutes;
    row.isDeparture = false;
    return row;
}

AttendanceSummaryEmployee DailyAttendanceSummaryController::departureRow(const DailyAttendanceBoardEmployee &employee)
{
    AttendanceSummaryEmployee row = commonRow(employee);
    row.timeLabel = shownTime(employee.departureTimeLabel);
    row.kind = departurePresenceFromApi(employee.departurePresence);
    row.lateMinutes = employee.departureLateMinutes;
    row.isDeparture = true;
    return row;
}

// A row must pass both tests: chip 3 with the query " ali " keeps late rows whose name or job
// title contains "ali". The order of the rows is kept.
QList<AttendanceSummaryEmployee> DailyAttendanceSummaryController::filterRows(
    const QList<AttendanceSummaryEmployee> &rows, int chip, const QString &query)
{
    const std::optional<Kind> kind = chipKind(chip);
    const QString wanted = query.trimmed().toLower();
    QList<AttendanceSummaryEmployee> kept;
    for (const AttendanceSummaryEmployee &row : rows) {
        if (kind && row.kind != *kind)
            continue;
        if (!wanted.isEmpty() && !row.name.toLower().contains(wanted) && !row.jobTitle.toLower().contains(wanted))
            continue;
        kept.append(row);
    }
    return kept;
}

void DailyAttendanceSummaryController::setArrivalTab(int tab)
{
    if (tab != 0 && tab != 1)
        return;
    arrivalTab.set(tab);
    // The chip goes back to 0 so that a status picked for one side does not filter the other. The
    // search text stays.
    selectedChip.set(0);
}

void DailyAttendanceSummaryController::setChip(int chip)
{
    if (chip >= 0 && chip < kChipCount)
        selectedChip.set(chip);
}

QString DailyAttendanceSummaryController::setSearchQuery(const QString &text)
{
    searchQuery.set(text);
    return text;
}

// Hands out a reference to the list inside the observable, so use it at once and do not hold it
// across a set() or an await.
const QList<AttendanceSummaryEmployee> &DailyAttendanceSummaryController::_activeList() const
{
    return arrivalTab.get() != 0 ? departureEmployees.get() : arrivalEmployees.get();
}

QList<AttendanceSummaryEmployee> DailyAttendanceSummaryController::filteredEmployees() const
{
    return filterRows(_activeList(), selectedChip.get(), searchQuery.get());
}

// Counts the whole active tab, ignoring the chip and the search, so the figures stay the same
// while the user filters.
int DailyAttendanceSummaryController::_countOf(AttendancePresenceKind kind) const
{
    const QList<AttendanceSummaryEmployee> &rows = _activeList();
    return int(std::count_if(
        rows.cbegin(), rows.cend(), [kind](const AttendanceSummaryEmployee &row) { return row.kind == kind; }));
}

// Suspended people are left out of the base. With 10 rows, 1 suspended and 2 absent, the headcount
// is 9.
int DailyAttendanceSummaryController::totalHeadcount() const
{
    return int(_activeList().size()) - _countOf(Kind::suspended);
}

// Counts everyone in the headcount who is not absent, so late, on-leave and delegate rows are
// included, unlike in summaryPresent(). With a headcount of 9 and 2 absent this gives 7.
int DailyAttendanceSummaryController::presentCount() const
{
    return totalHeadcount() - _countOf(Kind::absent);
}

int DailyAttendanceSummaryController::summaryPresent() const
{
    return _countOf(Kind::onTime);
}

int DailyAttendanceSummaryController::summaryLate() const
{
    return _countOf(Kind::late);
}

int DailyAttendanceSummaryController::summaryAbsent() const
{
    return _countOf(Kind::absent);
}

int DailyAttendanceSummaryController::summaryOnLeave() const
{
    return _countOf(Kind::onLeave);
}

int DailyAttendanceSummaryController::summarySuspended() const
{
    return _countOf(Kind::suspended);
}

int DailyAttendanceSummaryController::percentRounded() const
{
    const int total = totalHeadcount();
    // The total is 0 for an empty list or when everyone is suspended, hence the guard before
    // dividing. 7 of 9 is 77.8 and shows as 78.
    return total <= 0 ? 0 : int(std::round(presentCount() * 100.0 / total));
}

// The same ratio as percentRounded(), but unrounded and as a fraction: 7 of 9 gives about 0.778.
double DailyAttendanceSummaryController::completionRate() const
{
    const int total = totalHeadcount();
    return total <= 0 ? 0.0 : std::clamp(double(presentCount()) / total, 0.0, 1.0);
}

std::optional<QString> DailyAttendanceSummaryController::_resolveBranchId()
{
    if (const platform::Navigator *navigator = platform::Navigator::current()) {
        // A missing argument, one that is not a map, or a map without the key all end as an empty
        // string, and the open workspace's branch is used instead.
        const QString fromRoute = navigator->currentArgument().toMap().value(u"branch_id"_s).toString();
        if (!fromRoute.trimmed().isEmpty())
            return fromRoute.trimmed();
    }
    return Workspace::branchId();
}

QCoro::Task<> DailyAttendanceSummaryController::loadFromApi()
{
    if (_loadInFlight)
        co_return;
    const std::optional<QString> token = TokenStorage::accessToken();
    if (!token || token->isEmpty())
        co_return;
    if (!Workspace::current())
        co_return;
    QPointer self(this);
    // Set with no suspension since the check above, so a second caller cannot slip in between.
    _loadInFlight = true;
    co_await _loadOnce();
    // A loop, because another change may be saved during the follow-up load. The flag is cleared
    // before that load, not after, so such a change is not lost.
    while (self && _reloadQueued) {
        _reloadQueued = false;
        co_await _loadOnce();
    }
    if (self)
        _loadInFlight = false;
}

QCoro::Task<> DailyAttendanceSummaryController::_loadOnce()
{
    QPointer self(this);
    // Shown figures stay through the reload and through its failure.
    summaryLoad.set(summaryLoad.peek().retrying());
    // Remembered before the wait, so that the end of this run switches off only the skeleton it
    // switched on itself.
    const bool showsSkeleton = !summaryLoad.peek().isShown();
    if (showsSkeleton)
        isLoading.set(true);
    const std::optional<QString> branchId = _resolveBranchId();
    if (!branchId) {
        showAlert(alertTitle(), tr("لم يُحدد الفرع."));
    } else {
        try {
            const BranchDailyAttendanceBoardResult board = co_await _branches.fetchDailyAttendanceBoard(*branchId);
            if (!self)
                co_return;
            // Both lists follow the board's order, so an employee has the same index in each.
            QList<AttendanceSummaryEmployee> arrivals;
            QList<AttendanceSummaryEmployee> departures;
            arrivals.reserve(board.items.size());
            departures.reserve(board.items.size());
            for (const DailyAttendanceBoardEmployee &employee : board.items) {
                arrivals.append(arrivalRow(employee));
                departures.append(departureRow(employee));
            }
            workDate.set(board.workDate);
            arrivalEmployees.set(std::move(arrivals));
            departureEmployees.set(std::move(departures));
            summaryLoad.set(LoadState::answered());
        } catch (const std::exception &failure) {
            if (self)
                summaryLoad.set(summaryLoad.peek().failedWith(failure));
        }
    }
    if (self && showsSkeleton)
        isLoading.set(false);
}

// A running load may have read the board before the change was saved, so one more is queued. In
// that case this returns at once without waiting for the queued load.
QCoro::Task<> DailyAttendanceSummaryController::_reloadAfterChange()
{
    if (_loadInFlight) {
        _reloadQueued = true;
        co_return;
    }
    co_await loadFromApi();
}

void DailyAttendanceSummaryController::onViewFullRecords()
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        platform::detach(navigator, navigator->push(routes::branchAttendanceLog));
}

// The row and the time are taken by value because the coroutine uses them across suspensions.
QCoro::Task<> DailyAttendanceSummaryController::addManagerAttendance(AttendanceSummaryEmployee row, QString timeHhmm)
{
    QPointer self(this);
    busyEmployeeId.set(row.employeeId);
    // Read before the first wait, so switching tabs while the request runs does not change which
    // record is written.
    const QString type = isDepartureTab() ? u"check_out"_s : u"check_in"_s;
    try {
        co_await _actions.addRecord(type, row.employeeId, row.name, timeHhmm, workDate.peek());
        // A failed reload is recorded in summaryLoad by _loadOnce(), so the alert below speaks of
        // the save.
        if (self)
            co_await _reloadAfterChange();
    } catch (const std::exception &failure) {
        if (self)
            showAlert(alertTitle(), displayMessage(failure));
    }
    if (self)
        busyEmployeeId.set(QString());
}

// Takes the same course as addManagerAttendance(), with no time to send: mark the row busy, send,
// reload, then clear the mark.
QCoro::Task<> DailyAttendanceSummaryController::cancelManagerAttendance(AttendanceSummaryEmployee row)
{
    QPointer self(this);
    busyEmployeeId.set(row.employeeId);
    const QString type = isDepartureTab() ? u"check_out"_s : u"check_in"_s;
    try {
        co_await _actions.cancelRecord(type, row.employeeId, row.name, workDate.peek());
        if (self)
            co_await _reloadAfterChange();
    } catch (const std::exception &failure) {
        if (self)
            showAlert(alertTitle(), displayMessage(failure));
    }
    if (self)
        busyEmployeeId.set(QString());
}

} // namespace corvantile

#include "moc_daily_attendance_summary_controller.cpp"
