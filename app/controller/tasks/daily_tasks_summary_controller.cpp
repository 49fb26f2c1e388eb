/*
 * Builds a branch's task summary for today: it fetches employees and tasks together, keeps the
 * tasks due on the organization's current day, and derives the lists and figures from them. The
 * load stores the items once, and the getters work from those items and the filters at each call.
 * The employee filter narrows both the list and the figures, while the status filter narrows only
 * the list. When loads overlap, a generation number lets only the newest one write its result.
 */
#include "controller/tasks/daily_tasks_summary_controller.h"

#include "controller/branch/workspace.h"
#include "controller/show_alert.h"
#include "core/civil_day_math.h"
#include "core/display_message.h"
#include "core/first_failure.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "rules/task_status_rules.h"
#include "utils/app_time_format.h"

#include "platform/detach.h"

#include <QHash>
#include <QPointer>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

/* TRANSLATOR corvantile::DailyTasksSummaryController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

namespace {

const QString kCompleted = u"completed"_s;
const QString kInProgress = u"in_progress"_s;
const QString kPending = u"pending"_s;
const QString kOverdue = u"overdue"_s;

bool hasToken()
{
    const std::optional<QString> token = TokenStorage::accessToken();
    return token && !token->isEmpty();
}

QString orDash(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? u"—"_s : trimmed;
}

} // namespace

DailyTasksSummaryController::DailyTasksSummaryController(std::optional<QString> routeBranchId, QObject *parent)
    : platform::Controller(parent)
    , _routeBranchId(std::move(routeBranchId))
{ }

DailyTasksSummaryController::~DailyTasksSummaryController() = default;

void DailyTasksSummaryController::onInit()
{
    // Queued, so the load starts from the event loop after initialization has returned. With this
    // object as the context, Qt drops the call if the controller is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, loadFromApi()); }, Qt::QueuedConnection);
}

QList<DailyTasksEmployeeOption> DailyTasksSummaryController::optionsFrom(const QList<EmployeeListRow> &employees)
{
    QList<DailyTasksEmployeeOption> options;
    options.reserve(employees.size());
    for (const EmployeeListRow &employee : employees)
        options.append({employee.id, orDash(employee.fullName), orDash(employee.jobTitle), employee.profileImageUrl});
    return options;
}

// Overdue tasks are shown as paused, since that is the value this mapping gives them. A status it
// does not know is shown as pending.
DailyTaskStatus DailyTasksSummaryController::statusFor(const QString &effectiveStatus)
{
    if (effectiveStatus == kCompleted)
        return DailyTaskStatus::completed;
    if (effectiveStatus == kInProgress)
        return DailyTaskStatus::inProgress;
    if (effectiveStatus == kOverdue)
        return DailyTaskStatus::paused;
    return DailyTaskStatus::pending;
}

// Pending leaves the switch and gets the bell. There is no default case, so a compiler can warn
// when a new status is added without an icon.
QString DailyTasksSummaryController::iconFor(DailyTaskStatus status)
{
    switch (status) {
    case DailyTaskStatus::completed:
        return u"check_circle"_s;
    case DailyTaskStatus::inProgress:
        return u"play_circle"_s;
    case DailyTaskStatus::paused:
        return u"pause_circle"_s;
    case DailyTaskStatus::pending:
        break;
    }
    return u"bell"_s;
}

QList<DailyTaskItem> DailyTasksSummaryController::itemsDueOn(
    const QList<TaskListRow> &tasks, const QList<EmployeeListRow> &employees, const CivilDate &today)
{
    // Points into the caller's employee list instead of copying rows, which holds because the map
    // is used only within this call. If an id occurs twice, the later row wins.
    QHash<QString, const EmployeeListRow *> byId;
    byId.reserve(employees.size());
    for (const EmployeeListRow &employee : employees)
        byId.insert(employee.id, &employee);
    // The organisation day as a half-open range of instants, so that no task is converted to the zone to be kept.
    const qint64 dayStart = OrganizationTimezone::wallToUtc(today, QTime(0, 0)).toMSecsSinceEpoch();
    // The end is the next day's midnight converted on its own, not the start plus 24 hours, so a
    // day of 23 or 25 hours is still covered exactly.
    const qint64 dayEnd = OrganizationTimezone::wallToUtc(civil::addDays(today, 1), QTime(0, 0)).toMSecsSinceEpoch();
    QList<DailyTaskItem> kept;
    for (const TaskListRow &task : tasks) {
        if (!task.dueDate.isValid())
            continue;
        const qint64 due = task.dueDate.toMSecsSinceEpoch();
        // A task due at 00:00 today is kept, and one due at 00:00 tomorrow belongs to tomorrow.
        if (due < dayStart || due >= dayEnd)
            continue;
        DailyTaskItem item;
        item.taskId = task.id;
        item.employeeId = task.employeeId;
        item.title = task.title;
        // The order matters: the shown status comes from this effective status, and the icon from
        // the shown status.
        item.apiStatus = taskEffectiveApiStatus(task.status, task.dueDate);
        item.status = statusFor(item.apiStatus);
        item.icon = iconFor(item.status);
        // An id missing from the map gives a null pointer. The task is then still listed, but
        // without an assignee name or image.
        if (const EmployeeListRow *assignee = byId.value(task.employeeId)) {
            item.assigneeName = assignee->fullName;
            item.assigneeImageUrl = assignee->profileImageUrl;
        }
        item.dueLabel = AppTimeFormat::dayMonthAndTime12hOrg(task.dueDate);
        item.dueDate = task.dueDate;
        kept.append(std::move(item));
    }
    return kept;
}

// The branch given by the route wins over the workspace's, unless it is blank.
std::optional<QString> DailyTasksSummaryController::_resolveBranchId() const
{
    if (_routeBranchId && !_routeBranchId->trimmed().isEmpty())
        return _routeBranchId->trimmed();
    return Workspace::branchId();
}

QCoro::Task<> DailyTasksSummaryController::loadFromApi()
{
    if (!hasToken())
        co_return;
    const std::optional<QString> branchId = _resolveBranchId();
    if (!branchId) {
        //: A notice's title of the daily tasks summary screen.
        showAlert(tr("تنبيه"), tr("تعذر تحديد الفرع. افتح الملخص من لوحة الفرع."));
        co_return;
    }
    QPointer self(this);
    // Each load takes the next number and compares it after its awaits. If load 1 is slow and load
    // 2 starts meanwhile, load 1 finds 2 and returns without writing, leaving isLoading to load 2.
    const quint64 ticket = ++_generation;
    summaryLoad.set(summaryLoad.peek().retrying());
    // Raised only when summaryLoad has nothing shown yet, so a reload over existing figures does
    // not raise it.
    isLoading.set(!summaryLoad.peek().isShown());
    // Both lists at once: a slow server costs one time limit, not two. Each is awaited to its end before a failure
    // is read.
    QCoro::Task<EmployeesListResult> employeesAsk = _employees.fetchAllEmployees(*branchId);
    QCoro::Task<TasksListResult> tasksAsk = _tasks.fetchAllTasks(*branchId);
    std::exception_ptr failure;
    const EmployeesListResult employees = co_await answerOrFirstFailure(std::move(employeesAsk), failure);
    const TasksListResult tasks = co_await answerOrFirstFailure(std::move(tasksAsk), failure);
    // A newer load has the last word.
    if (!self || ticket != _generation)
        co_return;
    if (failure) {
        summaryLoad.set(summaryLoad.peek().failedWith(displayMessage(failure)));
    } else {
        // The employees' answer also fills the picker, so ensureEmployeesLoaded usually has
        // nothing left to fetch. On failure the earlier options and items stay in place.
        employeeOptions.set(optionsFrom(employees.items));
        employeesLoaded.set(true);
        employeesFailure.set({});
        items.set(itemsDueOn(tasks.items, employees.items, OrganizationTimezone::orgTodayDateOnly()));
        summaryLoad.set(LoadState::answered());
    }
    isLoading.set(false);
}

// Loads the picker's employees only if none are listed; a load that answered with an empty list is
// tried again at the next call. Unlike the main load, it ends without an alert when no branch is
// known.
QCoro::Task<> DailyTasksSummaryController::ensureEmployeesLoaded()
{
    if (!hasToken())
        co_return;
    if (employeesLoaded.peek() && !employeeOptions.peek().isEmpty())
        co_return;
    const std::optional<QString> branchId = _resolveBranchId();
    if (!branchId)
        co_return;
    QPointer self(this);
    employeesLoading.set(true);
    employeesFailure.set({});
    try {
        const EmployeesListResult employees = co_await _employees.fetchAllEmployees(*branchId);
        if (!self)
            co_return;
        employeeOptions.set(optionsFrom(employees.items));
        employeesLoaded.set(true);
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        // Options listed before stay; with none the picker says why, never "no employees".
        if (employeeOptions.peek().isEmpty())
            employeesFailure.set(displayMessage(failure));
    }
    employeesLoading.set(false);
}

// 0 shows all tasks, 1 those in progress and 2 the completed ones. Other values are ignored and
// the current filter stays.
void DailyTasksSummaryController::setFilter(int filter)
{
    if (filter >= 0 && filter <= 2)
        statusFilter.set(filter);
}

// A missing or blank id means no filter, so blank text cannot hide all the tasks.
void DailyTasksSummaryController::setEmployeeFilter(const std::optional<QString> &employeeId)
{
    const QString trimmed = employeeId.value_or(QString()).trimmed();
    employeeFilterId.set(trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed));
}

void DailyTasksSummaryController::clearEmployeeFilter()
{
    employeeFilterId.set(std::nullopt);
}

// Completed and overdue are treated as final. Other statuses are worked out again from the due
// date at each call instead of being taken as they were at loading.
QString DailyTasksSummaryController::statusNow(const DailyTaskItem &item)
{
    if (item.apiStatus == kCompleted || item.apiStatus == kOverdue)
        return item.apiStatus;
    return taskEffectiveApiStatus(item.apiStatus, item.dueDate);
}

QList<DailyTaskItem> DailyTasksSummaryController::_employeeFilteredTasks() const
{
    const QString wanted = employeeFilterId.get().value_or(QString()).trimmed();
    if (wanted.isEmpty())
        return items.get();
    QList<DailyTaskItem> kept;
    for (const DailyTaskItem &item : items.get()) {
        // Both ids are compared trimmed, so stray spaces in the server's data do not hide a task.
        if (item.employeeId.trimmed() == wanted)
            kept.append(item);
    }
    return kept;
}

QList<DailyTaskItem> DailyTasksSummaryController::filteredItems() const
{
    QList<DailyTaskItem> kept = _employeeFilteredTasks();
    const int filter = statusFilter.get();
    if (filter == 0)
        return kept;
    // Only 1 and 2 get this far, because 0 has returned above and setFilter admits nothing higher.
    const QString wanted = filter == 1 ? kInProgress : kCompleted;
    kept.removeIf([&wanted](const DailyTaskItem &item) { return statusNow(item) != wanted; });
    return kept;
}

// Counts over the employee's tasks and ignores the status filter, so the figures stay the same
// while the user switches the list between statuses.
int DailyTasksSummaryController::_countNow(const QString &status) const
{
    const QList<DailyTaskItem> tasks = _employeeFilteredTasks();
    return int(std::count_if(
        tasks.cbegin(), tasks.cend(), [&status](const DailyTaskItem &item) { return statusNow(item) == status; }));
}

int DailyTasksSummaryController::totalTasks() const
{
    return int(_employeeFilteredTasks().size());
}

int DailyTasksSummaryController::completedCount() const
{
    return _countNow(kCompleted);
}

int DailyTasksSummaryController::inProgressCount() const
{
    return _countNow(kInProgress);
}

int DailyTasksSummaryController::pendingCount() const
{
    return _countNow(kPending);
}

int DailyTasksSummaryController::overdueCount() const
{
    return _countNow(kOverdue);
}

int DailyTasksSummaryController::percentRounded() const
{
    const int total = totalTasks();
    // Multiplying by 100.0 makes the division a floating one: 2 of 3 gives 66.67, rounded to 67.
    // With no tasks the result is 0 and nothing is divided.
    return total <= 0 ? 0 : int(std::round(completedCount() * 100.0 / total));
}

double DailyTasksSummaryController::completionRate() const
{
    const int total = totalTasks();
    // The same share as a fraction from 0 to 1. The cast comes before the division, so 1 of 4
    // gives 0.25 where integers would give 0.
    return total <= 0 ? 0.0 : std::clamp(double(completedCount()) / total, 0.0, 1.0);
}

} // namespace corvantile

#include "moc_daily_tasks_summary_controller.cpp"
