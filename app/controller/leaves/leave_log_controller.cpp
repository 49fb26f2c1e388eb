/*
 * Builds the leave log of one employee or of everybody in the directory, merging leave periods
 * with rejected and cancelled requests. reload() picks _loadEmployee() or _loadEverybody() by
 * selectedEmployee, and stores the sorted result in entries. A change of entries makes
 * shownEntries and counts follow through signals, while a change of day or status refilters
 * without a new request. A change of employee needs a reload(). Each reload takes a generation
 * number, and one that is no longer the latest writes nothing when it ends.
 */
#include "controller/leaves/leave_log_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/leaves/leave_directory.h"
#include "controller/leaves/leaves_prompts.h"
#include "core/display_message.h"
#include "core/first_failure.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/leave_requests_api_service.h"

#include "platform/detach.h"
#include "platform/observable_base.h"

#include <QHash>
#include <QPointer>
#include <QStringList>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// The shared state of the workers that fetch the directory's leave periods.
struct PeriodBatch
{
    QList<LeavePickedEmployee> people;
    QString from;
    QString to;
    // The next person no worker has taken yet.
    qsizetype next = 0;
    // Periods and failures use the index of people, so the result follows the directory's order,
    // whichever answer comes first.
    std::vector<QList<EmployeeLeavePeriodRow>> periods;
    std::vector<std::optional<QString>> failures;
};

// Several of these share one batch and each takes the next person until none is left, which limits
// the requests in flight to the number of workers. The shared pointer is held by value, so the
// batch lives as long as any worker.
QCoro::Task<> fetchPeriodsWorker(std::shared_ptr<PeriodBatch> batch)
{
    while (batch->next < batch->people.size()) {
        // Taken and advanced before the wait, so that no other worker picks the same person.
        const qsizetype index = batch->next++;
        const QString id = batch->people.at(index).id;
        try {
            batch->periods[static_cast<std::size_t>(index)]
                = co_await EmployeesApiService().fetchEmployeeLeavePeriods(id, batch->from, batch->to);
        } catch (const std::exception &failure) {
            // Noted against the person instead of thrown: the worker goes on with the rest.
            batch->failures[static_cast<std::size_t>(index)] = displayMessage(failure);
        }
    }
}

} // namespace

LeaveLogController::LeaveLogController(std::optional<LeavePickedEmployee> employee, QObject *parent)
    : platform::Controller(parent)
{
    // Set without starting a load; the entries stay empty until reload() is called.
    selectedEmployee.set(std::move(employee));
    for (const platform::ObservableBase *filterInput :
        std::initializer_list<const platform::ObservableBase *> {&entries, &selectedDay, &statusFilter})
        connect(filterInput, &platform::ObservableBase::changed, this, &LeaveLogController::_refilter);
    connect(&entries, &platform::ObservableBase::changed, this, &LeaveLogController::_recount);
}

void LeaveLogController::_refilter()
{
    // Recomputed from the full list each time, so clearing a filter brings the hidden entries
    // back.
    shownEntries.set(filterEntries(entries.peek(), selectedDay.peek(), statusFilter.peek()));
}

void LeaveLogController::_recount()
{
    // Counts the whole log, not the filtered view, so the numbers stay put when a day or status is
    // chosen. An entry in none of the three states is left out.
    LeaveLogCounts counted;
    for (const LeaveLogEntry &entry : entries.peek()) {
        if (entry.isApproved())
            ++counted.approved;
        else if (entry.isRejected())
            ++counted.rejected;
        else if (entry.isCancelled())
            ++counted.cancelled;
    }
    counts.set(counted);
}

LeaveLogController::~LeaveLogController() = default;

std::optional<LeavePickedEmployee> LeaveLogController::employeeFromArguments(
    const std::optional<QString> &id, const std::optional<QString> &name, const std::optional<QString> &role)
{
    const QString trimmedId = id.value_or(QString()).trimmed();
    const QString trimmedName = name.value_or(QString()).trimmed();
    // Both id and name are needed; a blank role alone is replaced by a dash.
    if (trimmedId.isEmpty() || trimmedName.isEmpty())
        return std::nullopt;
    const QString trimmedRole = role.value_or(QString()).trimmed();
    return LeavePickedEmployee {trimmedId, trimmedName, trimmedRole.isEmpty() ? u"—"_s : trimmedRole, std::nullopt};
}

std::pair<QDate, QDate> LeaveLogController::window()
{
    const int year = OrganizationTimezone::orgTodayDateOnly().year;
    // From the start of last year to the end of next year: in 2025, from 1 January 2024 to 31
    // December 2026.
    return {QDate(year - 1, 1, 1), QDate(year + 1, 12, 31)};
}

namespace {

// Each name's place in the order of the names, so that ties compare two numbers instead of two strings.
QHash<QString, int> nameRanks(const QList<LeaveLogEntry> &list)
{
    // Repeated names share one key: B, A, B gives A rank 0 and B rank 1.
    QHash<QString, int> ranks;
    for (const LeaveLogEntry &entry : list)
        ranks.insert(entry.employeeName, 0);
    QStringList names = ranks.keys();
    std::sort(names.begin(), names.end());
    for (int rank = 0; rank < names.size(); ++rank)
        ranks[names.at(rank)] = rank;
    return ranks;
}

// Puts list[order[i]] at i, by swapping along each cycle of the permutation rather than copying the list.
void permute(QList<LeaveLogEntry> &list, std::vector<qsizetype> order)
{
    // The order must hold each index once. With a, b, c and order 2, 0, 1, the first swap gives c,
    // b, a and the second c, a, b. Each settled place is set to point to itself, so later starts
    // pass over it.
    for (qsizetype start = 0; start < qsizetype(order.size()); ++start) {
        qsizetype at = start;
        while (order[std::size_t(at)] != start) {
            const qsizetype from = order[std::size_t(at)];
            std::swap(list[at], list[from]);
            order[std::size_t(at)] = at;
            at = from;
        }
        order[std::size_t(at)] = at;
    }
}

} // namespace

// Newest first, and for everybody equal instants go by name. Small keys are sorted instead of the
// entries, which are then moved into place once.
void LeaveLogController::sortEntries(QList<LeaveLogEntry> &list, bool everybody)
{
    // The instants are read once: comparing two QDateTime values converts both every time. An unreadable one
    // sorts after every readable one, as QDateTime orders it.
    struct Key
    {
        qint64 createdMs;
        int nameRank;
        qsizetype index;
    };
    // For one employee the ranks are all 0, leaving equal instants to the index.
    const QHash<QString, int> ranks = everybody ? nameRanks(list) : QHash<QString, int>();
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i) {
        const LeaveLogEntry &entry = list.at(i);
        const QDateTime &created = entry.createdAt;
        keys.push_back({created.isValid() ? created.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min(),
            everybody ? ranks.value(entry.employeeName) : 0, i});
    }
    // The index last keeps equal entries in their order, as a stable sort would.
    std::sort(keys.begin(), keys.end(), [](const Key &a, const Key &b) {
        if (a.createdMs != b.createdMs)
            return a.createdMs > b.createdMs;
        if (a.nameRank != b.nameRank)
            return a.nameRank < b.nameRank;
        return a.index < b.index;
    });
    std::vector<qsizetype> order;
    order.reserve(keys.size());
    for (const Key &key : keys)
        order.push_back(key.index);
    permute(list, std::move(order));
}

QList<LeaveLogEntry> LeaveLogController::filterEntries(
    const QList<LeaveLogEntry> &list, const std::optional<QDate> &day, LeaveLogStatusFilter status)
{
    // With nothing to filter the list is returned as it is; Qt shares its data instead of copying
    // the entries.
    if (!day && status == LeaveLogStatusFilter::all)
        return list;
    QList<LeaveLogEntry> out;
    out.reserve(list.size());
    for (const LeaveLogEntry &entry : list) {
        if (day && !leaveLogEntryOverlapsDay(entry, *day))
            continue;
        // An entry that is neither approved, rejected nor cancelled passes under the filter for
        // all and under no other.
        if ((status == LeaveLogStatusFilter::approved && !entry.isApproved())
            || (status == LeaveLogStatusFilter::rejected && !entry.isRejected())
            || (status == LeaveLogStatusFilter::cancelled && !entry.isCancelled()))
            continue;
        out.append(entry);
    }
    return out;
}

bool LeaveLogController::canManageLeaves()
{
    // A missing role becomes an empty text, which matches neither role and so refuses.
    const QString role = TokenStorage::userRole().value_or(QString());
    return role == u"org_admin"_s || role == u"branch_admin"_s;
}

QCoro::Task<> LeaveLogController::reload()
{
    QPointer self(this);
    const quint64 generation = ++_generation;
    const std::optional<LeavePickedEmployee> employee = selectedEmployee.peek();
    // An empty id stands for everybody, so that one comparison with _shownFor covers both kinds of
    // selection.
    const QString selection = employee ? employee->id : QString();
    // The entries shown are of this selection: they stay through a failure.
    const bool keep = listLoad.peek().isShown() && selection == _shownFor;
    if (!keep)
        listLoad.set(LoadState());
    loading.set(true);
    error.set(std::nullopt);
    Loaded loaded;
    std::optional<QString> failure;
    try {
        // GCC 12 runs both awaits of a conditional expression: one statement each.
        if (employee)
            loaded = co_await _loadEmployee(*employee);
        else
            loaded = co_await _loadEverybody();
    } catch (const std::exception &thrown) {
        failure = displayMessage(thrown);
    }
    // The newer reload has already raised loading and will lower it, so a stale one must leave it
    // alone.
    if (!self || generation != _generation)
        co_return;
    if (failure) {
        // The entries belong to another selection, or none was shown, so they must not stand
        // beside this failure.
        if (!keep)
            entries.set({});
        listLoad.set(listLoad.peek().failedWith(*failure));
    } else {
        // Some people's periods may have failed while the rest arrived: the log still counts as
        // answered, and error holds one line for each of them.
        error.set(loaded.failures.isEmpty() ? std::nullopt : std::optional(loaded.failures.join(QLatin1Char('\n'))));
        // Setting the entries also runs _refilter() and _recount().
        entries.set(std::move(loaded.entries));
        _shownFor = selection;
        listLoad.set(LoadState::answered());
    }
    loading.set(false);
}

QCoro::Task<LeaveLogController::Loaded> LeaveLogController::_loadEmployee(LeavePickedEmployee employee)
{
    const auto [from, to] = window();
    const QString branch = Workspace::branchId().value_or(QString());
    // The periods and the refused or cancelled requests at once; both end before a failure goes on.
    const EmployeesApiService service;
    QCoro::Task<QList<EmployeeLeavePeriodRow>> periodsAsk
        = service.fetchEmployeeLeavePeriods(employee.id, from.toString(Qt::ISODate), to.toString(Qt::ISODate));
    QCoro::Task<QList<LeaveLogEntry>> requestsAsk = _fetchRejectedAndCancelled(branch, employee.id, from, to);
    std::exception_ptr failure;
    const QList<EmployeeLeavePeriodRow> periods = co_await answerOrFirstFailure(std::move(periodsAsk), failure);
    const QList<LeaveLogEntry> requests = co_await answerOrFirstFailure(std::move(requestsAsk), failure);
    // One failed ask fails the whole load, so an employee's log is never shown with half its
    // sources.
    if (failure)
        std::rethrow_exception(failure);
    Loaded loaded;
    loaded.entries.reserve(periods.size() + requests.size());
    for (const EmployeeLeavePeriodRow &period : periods)
        loaded.entries.append(LeaveLogEntry::fromLeavePeriod(period));
    loaded.entries.append(requests);
    // The periods were added first, so at equal instants they stay ahead of the requests.
    sortEntries(loaded.entries, false);
    co_return loaded;
}

QCoro::Task<LeaveLogController::Loaded> LeaveLogController::_loadEverybody()
{
    const std::optional<QString> branch = Workspace::branchId();
    const QList<LeavePickedEmployee> people = co_await fetchLeaveDirectory(branch, leavePickerIncludesBranchAdmins());
    Loaded loaded;
    // Nobody in the directory means an empty log, and no further request goes out.
    if (people.isEmpty())
        co_return loaded;
    const auto [from, to] = window();
    auto batch = std::make_shared<PeriodBatch>();
    batch->people = people;
    batch->from = from.toString(Qt::ISODate);
    batch->to = to.toString(Qt::ISODate);
    // Sized before the workers start, because they write by index and do not append.
    batch->periods.resize(static_cast<std::size_t>(people.size()));
    batch->failures.resize(static_cast<std::size_t>(people.size()));
    // The refused or cancelled requests go out beside the periods.
    QCoro::Task<QList<LeaveLogEntry>> requestsAsk
        = _fetchRejectedAndCancelled(branch.value_or(QString()), QString(), from, to);
    std::vector<QCoro::Task<>> workers;
    // No more workers than people: with two people, at most two are started.
    const qsizetype count = std::min<qsizetype>(kMaxPeriodRequestsInFlight, people.size());
    for (qsizetype index = 0; index < count; ++index)
        workers.push_back(fetchPeriodsWorker(batch));
    // The workers have been running since they were created, so waiting for them in turn does not
    // make them run one after another.
    for (QCoro::Task<> &worker : workers)
        co_await worker;
    qsizetype periodCount = 0;
    for (const QList<EmployeeLeavePeriodRow> &periods : batch->periods)
        periodCount += periods.size();
    loaded.entries.reserve(periodCount);
    for (std::size_t index = 0; index < batch->periods.size(); ++index) {
        for (const EmployeeLeavePeriodRow &period : batch->periods[index])
            loaded.entries.append(LeaveLogEntry::fromLeavePeriod(period));
        // Gives "name: reason", in directory order.
        if (batch->failures[index])
            loaded.failures.append(people.at(static_cast<qsizetype>(index)).name + u": "_s + *batch->failures[index]);
    }
    // Unlike one person's periods, a failure here is thrown and fails the whole load.
    const QList<LeaveLogEntry> requests = co_await std::move(requestsAsk);
    loaded.entries.append(requests);
    sortEntries(loaded.entries, true);
    co_return loaded;
}

// An empty employee id is what _loadEverybody() passes to ask for no single person. The arguments
// are taken by value because the coroutine outlives the call that started it.
QCoro::Task<QList<LeaveLogEntry>> LeaveLogController::_fetchRejectedAndCancelled(
    QString branchId, QString employeeId, QDate from, QDate to)
{
    const LeaveRequestsApiService service;
    // Both asks at once; both end before a failure goes on.
    QCoro::Task<QList<LeaveRequestRow>> rejectedAsk = service.fetchLeaveRequests(branchId, u"rejected"_s, employeeId);
    QCoro::Task<QList<LeaveRequestRow>> cancelledAsk = service.fetchLeaveRequests(branchId, u"cancelled"_s, employeeId);
    std::exception_ptr failure;
    QList<LeaveRequestRow> requests = co_await answerOrFirstFailure(std::move(rejectedAsk), failure);
    const QList<LeaveRequestRow> cancelled = co_await answerOrFirstFailure(std::move(cancelledAsk), failure);
    requests.append(cancelled);
    if (failure)
        std::rethrow_exception(failure);
    QList<LeaveLogEntry> out;
    for (const LeaveRequestRow &request : requests) {
        LeaveLogEntry entry = LeaveLogEntry::fromLeaveRequest(request);
        // The asks carry no dates, so the window is applied to the answers here.
        if (leaveLogEntryInDateWindow(entry, from, to))
            out.append(std::move(entry));
    }
    co_return out;
}

QCoro::Task<> LeaveLogController::pickEmployee()
{
    QPointer self(this);
    const std::optional<LeavePickedEmployee> picked = co_await LeavesPrompts::current().pickEmployeeForLeave();
    // A dismissed picker leaves the selection and the log untouched.
    if (!self || !picked)
        co_return;
    // Set first, because reload() reads the selection when it starts.
    selectedEmployee.set(picked);
    co_await reload();
}

QCoro::Task<> LeaveLogController::pickDay()
{
    QPointer self(this);
    const QDate today = OrganizationTimezone::orgTodayDateOnly().toQDate();
    const QDate initial = selectedDay.peek().value_or(today);
    // In 2025 the calendar runs from 1 January 2024 to 31 December 2027.
    const std::optional<QDate> day = co_await CommonPrompts::current().pickDate(
        initial, QDate(today.year() - 1, 1, 1), QDate(today.year() + 2, 12, 31));
    if (!self || !day)
        co_return;
    // No request follows: the change signal refilters the entries already loaded.
    selectedDay.set(day);
}

void LeaveLogController::showEverybody()
{
    selectedEmployee.set(std::nullopt);
    // Detached because this is a plain function that cannot wait; reload() keeps its own failures
    // in listLoad.
    platform::detach(this, reload());
}

} // namespace corvantile

#include "moc_leave_log_controller.cpp"
