/*
 * Joins a branch's employees with its tasks into records that carry open task counts. load()
 * settles the branch, asks for both lists, passes them to buildRecords() and publishes the outcome
 * through employees and listLoad; filtered() then narrows the published records without another
 * request. Each load() takes a new ticket from _generation, and an answer whose ticket is no
 * longer current is dropped.
 */
#include "controller/tasks/task_history_controller.h"

#include "controller/branch/workspace.h"
#include "core/display_message.h"
#include "core/first_failure.h"
#include "rules/task_period_summary.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include <QPointer>
#include <QVariantMap>

#include <algorithm>
#include <exception>
#include <utility>

/* TRANSLATOR corvantile::TaskHistoryController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString orDash(const QString &text)
{
    // Text of spaces alone counts as blank, so "  " gives "—" as well.
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? u"—"_s : trimmed;
}

} // namespace

TaskHistoryController::TaskHistoryController(QVariant argument, QObject *parent)
    : platform::Controller(parent)
    , _argument(std::move(argument))
{ }

TaskHistoryController::~TaskHistoryController() = default;

std::optional<QString> TaskHistoryController::resolveBranchId() const
{
    if (std::optional<QString> workspace = Workspace::branchId())
        return workspace;
    const QVariantMap map = _argument.toMap();
    // The key is chosen by its presence, not its content: a blank "branch_id" yields no branch
    // even when "branchId" holds one.
    const QVariant given = map.contains(u"branch_id"_s) ? map.value(u"branch_id"_s) : map.value(u"branchId"_s);
    if (given.typeId() == QMetaType::QString && !given.toString().trimmed().isEmpty())
        return given.toString().trimmed();
    return std::nullopt;
}

QCoro::Task<> TaskHistoryController::load()
{
    // Taken before the branch check, so a load that ends there also outdates the requests still
    // running.
    const quint64 ticket = ++_generation;
    loading.set(true);
    listLoad.set(listLoad.peek().retrying());
    const std::optional<QString> branchId = resolveBranchId();
    if (!branchId) {
        loading.set(false);
        // With no branch known the earlier employees have nothing to belong to, so the list is
        // emptied and the failure starts from a fresh LoadState. A failed request instead builds
        // on the present state and leaves the list alone.
        employees.set({});
        listLoad.set(LoadState().failedWith(tr("لم يُعرف الفرع. افتح سجل المهام من شاشة الفرع.")));
        co_return;
    }
    QPointer self(this);
    // Both lists at once, each awaited to its end before a failure is read.
    const EmployeesApiService staffService;
    // Both services are named locals, so they live in the coroutine frame until the tasks started
    // from them have finished.
    const TasksApiService tasksService;
    // A QCoro::Task starts running when it is called, not when it is awaited, so both requests are
    // under way before the first co_await.
    QCoro::Task<EmployeesListResult> staffAsk = staffService.fetchAllEmployees(*branchId);
    QCoro::Task<TasksListResult> tasksAsk = tasksService.fetchAllTasks(*branchId);
    std::exception_ptr failure;
    const EmployeesListResult staff = co_await answerOrFirstFailure(std::move(staffAsk), failure);
    const TasksListResult tasks = co_await answerOrFirstFailure(std::move(tasksAsk), failure);
    if (!self || ticket != _generation)
        co_return;
    // One variable collects the failure of either request, so records are built only when neither
    // reported one; employees without their tasks would all show 0 open tasks.
    if (failure) {
        listLoad.set(listLoad.peek().failedWith(displayMessage(failure)));
    } else {
        employees.set(buildRecords(staff.items, tasks.items, *branchId));
        listLoad.set(LoadState::answered());
    }
    loading.set(false);
}

QList<TaskHistoryEmployeeData> TaskHistoryController::filtered() const
{
    const QString query = searchText.peek().trimmed().toLower();
    const QList<TaskHistoryEmployeeData> &all = employees.peek();
    if (query.isEmpty())
        return all;
    QList<TaskHistoryEmployeeData> matches;
    for (const TaskHistoryEmployeeData &record : all) {
        // Both sides are lowercased, so "ACC" finds "Accountant". A missing name or title is
        // stored as "—", and searching for that dash finds those records.
        if (record.displayName.toLower().contains(query) || record.jobTitle.toLower().contains(query))
            matches.append(record);
    }
    return matches;
}

QList<TaskHistoryEmployeeData> TaskHistoryController::buildRecords(
    const QList<EmployeeListRow> &employees, const QList<TaskListRow> &tasks, const QString &branchId)
{
    const QHash<QString, int> counts = openTaskCountsByEmployee(tasks);
    QList<TaskHistoryEmployeeData> records;
    records.reserve(employees.size());
    for (const EmployeeListRow &employee : employees) {
        TaskHistoryEmployeeData record;
        record.displayName = orDash(employee.fullName);
        record.jobTitle = orDash(employee.jobTitle);
        // value() gives 0 for an employee with no entry in the counts. The id is trimmed for this
        // lookup alone; the record keeps it as it came.
        record.openTasks = counts.value(employee.id.trimmed());
        record.employeeId = employee.id;
        record.branchId = branchId;
        record.profileImagePath = employee.profileImageUrl;
        records.append(std::move(record));
    }
    // QString's operator< compares UTF-16 code units: Latin, then Arabic, then the em dash.
    std::stable_sort(
        records.begin(), records.end(), [](const TaskHistoryEmployeeData &a, const TaskHistoryEmployeeData &b) {
            // Records with equal names compare as neither smaller, and the stable sort then keeps
            // them in the order the employees were given, the "—" ones included.
            return a.displayName < b.displayName;
        });
    return records;
}

} // namespace corvantile

#include "moc_task_history_controller.cpp"
