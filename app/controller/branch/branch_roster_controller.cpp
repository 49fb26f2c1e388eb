/*
 * Loads a branch's employees page by page and keeps a second list narrowed by presence for the
 * view. Page-1 loads take a new generation, go through _loadFirstPage to _loadEmployeesPage, and
 * an answer is written only while its ticket still matches the generation and the branch.
 * Scrolling appends further pages under the current generation; typing starts a debounced page-1
 * load. Presence arrives separately and is held back while the list scrolls, then applied when
 * scrolling goes idle. Coroutines here keep a QPointer to the controller and test it after a wait,
 * because the controller can be destroyed meanwhile.
 */
#include "controller/branch/branch_roster_controller.h"

#include "controller/branch/branch_employee_presence_label.h"
#include "controller/branch/branch_roster_parts.h"
#include "controller/common_prompts.h"
#include "core/organization_timezone.h"
#include "service_layer/branches_api_service.h"

#include "platform/detach.h"
#include "platform/timer.h"

namespace corvantile {

using namespace Qt::StringLiterals;
using branch_roster::hasAccessToken;
using branch_roster::ymd;

BranchRosterController::BranchRosterController(Workspace *workspace, QObject *parent)
    : platform::Controller(parent)
    , employeeAttendanceAnchorDate(OrganizationTimezone::orgTodayDateOnly())
    , _workspace(workspace)
{ }

BranchRosterController::~BranchRosterController() = default;

void BranchRosterController::onInit()
{
    // The baseline that _onBranchChanged compares with; without it the first change notice for the
    // same branch would empty the roster.
    _loadedBranchId = branchId();
    if (!_workspace)
        return;
    connect(&_workspace->branch, &platform::ObservableBase::changed, this, &BranchRosterController::_onBranchChanged);
    connect(_workspace, &Workspace::noticed, this, &BranchRosterController::_onNotice);
    connect(_workspace, &Workspace::branchChosen, this, &BranchRosterController::_reset);
}

void BranchRosterController::onClose()
{
    if (_employeeSearchDebounce)
        _employeeSearchDebounce->stop();
    if (_employeesScrollIdleTimer)
        _employeesScrollIdleTimer->stop();
}

QString BranchRosterController::branchId() const
{
    return _workspace ? _workspace->branch.peek().id : QString();
}

void BranchRosterController::_onBranchChanged()
{
    // A fresh copy of the same branch keeps the roster; another branch empties it.
    if (branchId() != _loadedBranchId)
        _reset();
}

void BranchRosterController::_onNotice(WorkspaceNotice notice, const QObject *sender)
{
    // _afterRowChange announces with this controller as the sender and then reloads by itself, so
    // reacting to its own notice would load page 1 twice.
    if (notice != WorkspaceNotice::employeesChanged || sender == this || isClosed())
        return;
    platform::detach(this, notifyEmployeesListChanged());
}

// Returns the list to its unloaded state without requesting anything; ensureEmployeesLoaded or
// refreshSelectedTab loads it again. The presence filter and the anchor day are kept.
void BranchRosterController::_reset()
{
    _loadedBranchId = branchId();
    const auto clear = [](auto &list) { list.clear(); };
    employees.update(clear);
    filteredEmployees.update(clear);
    employeeSearchQuery.set(QString());
    _employeeNamesById.clear();
    // Invalidates the tickets of running loads. Their answers no longer clear the loading flags,
    // which is why the flags are cleared here.
    ++_generation;
    _employeesNextPage = 1;
    // A held patch belongs to the roster being emptied, so it goes together with its pending flag.
    _deferredRosterPresencePatch.reset();
    _employeesPresencePatchPending = false;
    employeesLoadedOnce.set(false);
    employeesHasMore.set(true);
    employeesLoading.set(false);
    employeesLoadingMore.set(false);
    rosterLoad.set(LoadState());
}

// The generation catches a newer load of the same branch; the branch id catches a workspace that
// has moved on before _reset has run.
bool BranchRosterController::_isCurrentRoster(const Ticket &ticket) const
{
    return ticket.generation == _generation && ticket.branchId == branchId();
}

QString BranchRosterController::employeeAnchorYmd() const
{
    return ymd(employeeAttendanceAnchorDate.peek());
}

QCoro::Task<> BranchRosterController::loadMoreEmployeesIfNeeded(bool replace)
{
    if (employeesLoadingMore.peek())
        co_return;
    if (!replace && !employeesHasMore.peek())
        co_return;
    if (!hasAccessToken())
        co_return;
    // Uses the current generation instead of taking a new one, so a page-1 load started later
    // makes this answer stale.
    co_await _loadEmployeesPage(replace, _rosterTicket());
}

// Returns true when the answer was written and false when it came too late; a failed request
// throws. The search text and the day are read before the wait, so later edits do not alter a
// request under way.
QCoro::Task<bool> BranchRosterController::_loadEmployeesPage(bool replace, Ticket ticket)
{
    QPointer self(this);
    // Set for page 1 as well, which keeps the scroll handler from asking for a next page until
    // page 1 has settled.
    employeesLoadingMore.set(true);
    const int page = replace ? 1 : _employeesNextPage;
    const QString query = employeeSearchQuery.peek().trimmed();
    const std::optional<QString> search = query.isEmpty() ? std::nullopt : std::optional<QString>(query);
    const QString day = employeeAnchorYmd();
    BranchEmployeesRosterResult result;
    try {
        result = co_await BranchesApiService().fetchBranchEmployeesRoster(ticket.branchId, page, search, day);
    } catch (const std::exception &) {
        // A superseded request leaves the flag alone, since by then it describes the newer load.
        if (self && _isCurrentRoster(ticket))
            employeesLoadingMore.set(false);
        throw;
    }
    // A newer page-1 load or a branch switch owns the roster now.
    if (!self || !_isCurrentRoster(ticket))
        co_return false;

    QList<BranchEmployeeItem> items;
    items.reserve(result.items.size());
    for (const BranchEmployeeRosterItem &row : result.items) {
        items.append(BranchEmployeeItem::fromRosterItem(row));
        const QString id = row.employeeId.trimmed();
        const QString name = row.fullName.trimmed();
        // Names gather across pages and searches, so an id can still be resolved after a search
        // has taken its row off the list. _reset and _removeEmployeeLocally take names out.
        if (!id.isEmpty() && !name.isEmpty())
            _employeeNamesById.insert(id, name);
    }
    const bool hasRows = !items.isEmpty();
    // Page 1 is set even when empty, so that old rows disappear; an empty further page changes
    // nothing and sends no change.
    if (replace)
        employees.set(std::move(items));
    else if (hasRows)
        employees.update([&](QList<BranchEmployeeItem> &list) { list.append(items); });
    _refreshFilteredEmployees();
    // Without a usable page count, a page that held rows is taken to mean there may be another.
    // With pages = 3, page 2 gives 2 < 3, so there is more and the next page becomes 3; page 3
    // gives 3 < 3, so paging ends and the number stays 3.
    const bool more = result.pages <= 0 ? hasRows : page < result.pages;
    employeesHasMore.set(more);
    if (replace)
        _employeesNextPage = more ? 2 : 1;
    else if (more)
        ++_employeesNextPage;
    employeesLoadingMore.set(false);
    co_return true;
}

QCoro::Task<> BranchRosterController::refreshEmployeesPaging(bool silent)
{
    if (!hasAccessToken())
        co_return;
    if (!silent)
        employeesLoading.set(true);
    // Supersedes an appending request still running, whose answer is then dropped.
    const Ticket ticket {++_generation, branchId()};
    // Rows kept through a failed reload keep their paging, so the next page is not page 1 again.
    const bool loadedOnce = employeesLoadedOnce.peek();
    const int nextPage = _employeesNextPage;
    const bool hasMore = employeesHasMore.peek();
    // The superseded request will not clear this flag any more, because its ticket no longer
    // matches.
    employeesLoadingMore.set(false);
    employeesLoadedOnce.set(false);
    _employeesNextPage = 1;
    employeesHasMore.set(true);
    QPointer self(this);
    try {
        co_await _loadFirstPage(ticket);
    } catch (const std::exception &) {
        // _loadFirstPage has already recorded the failure in rosterLoad when the exception gets
        // here, so isStale tells whether old rows are still shown. If pages 1 to 3 of 5 were
        // loaded, the next page goes back to 4 and scrolling continues from there.
        if (self && _isCurrentRoster(ticket) && rosterLoad.peek().isStale()) {
            _employeesNextPage = nextPage;
            employeesHasMore.set(hasMore);
            employeesLoadedOnce.set(loadedOnce);
        }
        throw;
    }
}

QCoro::Task<> BranchRosterController::ensureEmployeesLoaded()
{
    if (!hasAccessToken() || employeesLoadedOnce.peek())
        co_return;
    co_await _reloadEmployeesForCurrentSearch();
}

// Unlike refreshEmployeesPaging, this drops the old rows at once, so a failure has no earlier
// paging to restore.
QCoro::Task<> BranchRosterController::_reloadEmployeesForCurrentSearch()
{
    if (!hasAccessToken())
        co_return;
    const Ticket ticket {++_generation, branchId()};
    employeesLoading.set(true);
    employeesLoadingMore.set(false);
    _employeesNextPage = 1;
    employeesHasMore.set(true);
    employees.set({});
    // Rows of another search are not this one's: nothing is shown until it answers.
    rosterLoad.set(LoadState());
    co_await _loadFirstPage(ticket);
}

// The first page of a fresh list; the loading ends with its answer, or with its failure when the list is still
// the one asked for.
QCoro::Task<> BranchRosterController::_loadFirstPage(Ticket ticket)
{
    QPointer self(this);
    bool applied = false;
    try {
        applied = co_await _loadEmployeesPage(true, ticket);
    } catch (const std::exception &error) {
        if (self && _isCurrentRoster(ticket)) {
            employeesLoading.set(false);
            rosterLoad.set(rosterLoad.peek().failedWith(error));
        }
        // Passed on so that refreshEmployeesPaging can put its saved paging back and callers can
        // log the failure.
        throw;
    }
    // Not applied means a newer load or a reset took over, and the flags below are then its to
    // set.
    if (!self || !applied)
        co_return;
    employeesLoadedOnce.set(true);
    employeesLoading.set(false);
    rosterLoad.set(LoadState::answered());
}

void BranchRosterController::retryRoster()
{
    rosterLoad.set(rosterLoad.peek().retrying());
    // refreshSelectedTab catches the load's failure itself, so nothing escapes from the detached
    // task.
    platform::detach(this, refreshSelectedTab());
}

QCoro::Task<> BranchRosterController::notifyEmployeesListChanged()
{
    if (employeesLoadedOnce.peek())
        co_await refreshEmployeesPaging(true);
}

QCoro::Task<> BranchRosterController::refreshSelectedTab()
{
    QPointer self(this);
    // The reload below is silent, so the first load has to show its loading state from here; rows
    // already on screen stay without it.
    if (!employeesLoadedOnce.peek() && employees.peek().isEmpty())
        employeesLoading.set(true);
    try {
        co_await refreshEmployeesPaging(true);
    } catch (const std::exception &e) {
        qCDebug(lcRoster) << "roster not loaded:" << e.what();
        co_return;
    }
    // Started after page 1 was written, so that the presence request takes the new generation and
    // finds the rows it patches.
    if (self && !isClosed())
        platform::detach(this, refreshEmployeesAttendanceForAnchorDate());
}

QCoro::Task<> BranchRosterController::_afterRowChange()
{
    if (_workspace)
        _workspace->announce(WorkspaceNotice::employeesChanged, this);
    co_await notifyEmployeesListChanged();
}

// Changes the two values without a request or a new narrowing; filteredEmployees follows at the
// next _refreshFilteredEmployees, such as the one after a page load.
void BranchRosterController::showOnly(int filterIndex)
{
    employeeFilterIndex.set(filterIndex);
    employeeSearchQuery.set(QString());
}

void BranchRosterController::setEmployeeFilter(int index)
{
    // Valid indexes run from 0 to 5; others leave the filter unchanged.
    if (index < 0 || index >= kEmployeeFilterCount)
        return;
    employeeFilterIndex.set(index);
    _refreshFilteredEmployees();
}

void BranchRosterController::setEmployeeSearchQuery(const QString &text)
{
    employeeSearchQuery.set(text);
    // Created on first use and kept, so the timeout is connected once. The reload reads the query
    // when the timer fires and therefore searches for the latest text.
    if (!_employeeSearchDebounce) {
        _employeeSearchDebounce = new platform::Timer(this);
        connect(_employeeSearchDebounce, &platform::Timer::timeout, this,
            [this] { platform::detach(this, _reloadEmployeesForCurrentSearch()); });
    }
    _employeeSearchDebounce->startOnce(kEmployeeSearchDebounce);
}

void BranchRosterController::_refreshFilteredEmployees()
{
    const int index = employeeFilterIndex.peek();
    if (index <= 0) {
        filteredEmployees.set(employees.peek());
        return;
    }
    // Filter index 3 selects the presence whose value is 2. The order of BranchEmployeePresence is
    // thus tied to the order of the filters, and changing one means changing the other.
    const auto wanted = static_cast<BranchEmployeePresence>(index - 1);
    QList<BranchEmployeeItem> narrowed;
    for (const BranchEmployeeItem &item : employees.peek()) {
        if (item.presence == wanted)
            narrowed.append(item);
    }
    filteredEmployees.set(std::move(narrowed));
}

void BranchRosterController::_syncFilteredEmployeesAfterPresencePatch(const QList<qsizetype> &rows)
{
    // Under a presence filter a patched row may have to enter or leave the list, so positions in
    // employees do not fit it and the list is built again.
    if (employeeFilterIndex.peek() != 0) {
        _refreshFilteredEmployees();
        return;
    }
    const QList<BranchEmployeeItem> &all = employees.peek();
    // Differing sizes mean the two lists do not line up row by row, so the whole list is copied.
    if (filteredEmployees.peek().size() != all.size()) {
        filteredEmployees.set(all);
        return;
    }
    // The same positions hold the same items but for the patched rows.
    filteredEmployees.update([&](QList<BranchEmployeeItem> &list) {
        for (const qsizetype row : rows)
            list[row] = all.at(row);
        Q_EMIT filteredEmployeesRowsReplaced(rows);
    });
}

QCoro::Task<> BranchRosterController::pickEmployeeAttendanceAnchorDate()
{
    QPointer self(this);
    const QDate anchor = employeeAttendanceAnchorDate.peek().toQDate();
    // The range follows the current anchor: from 2025-03-10 it runs from 2024-01-01 to 2027-12-31.
    const QDate first(anchor.year() - 1, 1, 1);
    const QDate last(anchor.year() + 2, 12, 31);
    const std::optional<QDate> picked = co_await CommonPrompts::current().pickDate(anchor, first, last);
    if (!self || isClosed() || !picked || !picked->isValid())
        co_return;
    employeeAttendanceAnchorDate.set(CivilDate::fromQDate(*picked));
    try {
        // The roster request carries the day, so a new day needs page 1 again. The new generation
        // also drops a presence answer for the previous day.
        co_await refreshEmployeesPaging(true);
    } catch (const std::exception &e) {
        qCDebug(lcRoster) << "roster of the picked day not loaded:" << e.what();
    }
}

void BranchRosterController::notifyEmployeesScrollNearEnd()
{
    if (_employeesNearEndBusy || !employeesHasMore.peek() || employeesLoadingMore.peek())
        return;
    // Set before the task starts and cleared when it ends, so repeated scroll events cannot start
    // a second one. After a failure the page number is unchanged, and the next scroll asks for the
    // same page.
    _employeesNearEndBusy = true;
    // Captures nothing and takes the pointer as a parameter, because a coroutine keeps its
    // parameters but not the captures of a lambda that is gone.
    const auto next = [](QPointer<BranchRosterController> self) -> QCoro::Task<> {
        try {
            co_await self->loadMoreEmployeesIfNeeded();
        } catch (const std::exception &e) {
            qCDebug(lcRoster) << "next roster page not loaded:" << e.what();
        }
        if (self)
            self->_employeesNearEndBusy = false;
    };
    platform::detach(this, next(QPointer(this)));
}

void BranchRosterController::notifyEmployeesTabScrollActivity()
{
    _employeesTabScrolling = true;
    if (!_employeesScrollIdleTimer) {
        _employeesScrollIdleTimer = new platform::Timer(this);
        connect(_employeesScrollIdleTimer, &platform::Timer::timeout, this,
            &BranchRosterController::_onEmployeesTabScrollIdle);
    }
    _employeesScrollIdleTimer->startOnce(kEmployeesScrollIdle);
}

void BranchRosterController::_onEmployeesTabScrollIdle()
{
    // Cleared first, since the presence request below would otherwise find the list still
    // scrolling and put its result off again.
    _employeesTabScrolling = false;
    if (!_employeesPresencePatchPending)
        return;
    _employeesPresencePatchPending = false;
    // A held map comes from the presence endpoint and is keyed by employee id, so it still fits if
    // rows have moved.
    if (_deferredRosterPresencePatch) {
        const RosterPresenceMap held = std::move(*_deferredRosterPresencePatch);
        _deferredRosterPresencePatch.reset();
        _applyRosterPresencePatch(held);
        return;
    }
    // Pending without a map means the fallback finished during scrolling and discarded its result,
    // so presence is asked for again.
    platform::detach(this, refreshEmployeesAttendanceForAnchorDate());
}

} // namespace corvantile

#include "moc_branch_roster_controller.cpp"
