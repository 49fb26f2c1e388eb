/*
 * Loads the tasks together with the screen's title and, for roles other than employee, a list of
 * employees to filter by. The first load is queued from onInit, and another follows when a task's
 * page closes with true. Each load takes a ticket that it shares with the employee directory
 * fetch, so a slow older load cannot overwrite a newer one. Filters and anchor day are held as
 * observables and applied to the stored list on request, without asking the server again.
 */
#include "controller/tasks/employee_tasks_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "core/token_storage.h"
#include "routes.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPointer>
#include <QVariantMap>

#include <exception>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Gives blank names and job titles a visible label, and trims the others.
QString orDash(const QString &text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? u"—"_s : trimmed;
}

} // namespace

EmployeeTasksController::EmployeeTasksController(QObject *parent)
    : platform::Controller(parent)
    , anchorDay(OrganizationTimezone::orgTodayDateOnly())
{
    // The cached due days describe one state of the list, so a change to tasks drops them and the
    // next taskDueDays() call builds them again.
    connect(&tasks, &platform::ObservableBase::changed, this, [this] { _taskDueDays.reset(); });
}

EmployeeTasksController::~EmployeeTasksController() = default;

void EmployeeTasksController::onInit()
{
    // Reads the organisation's date anew, in case the day has turned since construction.
    anchorDay.set(OrganizationTimezone::orgTodayDateOnly());
    // Once the route's page stands.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The controller may have been closed between queuing this call and running it.
            if (!isClosed())
                platform::detach(this, loadTasks());
        },
        Qt::QueuedConnection);
}

bool EmployeeTasksController::isEmployeeRole() const
{
    return TokenStorage::userRole().value_or(QString()) == u"employee"_s;
}

QCoro::Task<> EmployeeTasksController::loadTasks()
{
    const quint64 ticket = ++_loadTicket;
    // _answered turns true with the first list received. Until then a load raises the loading
    // flag; later ones run behind the tasks already shown.
    if (!_answered)
        loading.set(true);
    errorText.set(std::nullopt);
    notCurrentText.set(std::nullopt);
    QPointer self(this);
    std::exception_ptr failure;
    try {
        if (isEmployeeRole()) {
            const EmployeesListResult own = co_await EmployeesApiService().fetchEmployees();
            if (!self || ticket != _loadTicket)
                co_return;
            // For this role the first row of the answer is taken as the user's own record. An
            // empty answer or a blank name leads to the generic word.
            const QString name = own.items.isEmpty() ? QString() : own.items.first().fullName.trimmed();
            //: A text of the employee tasks screen.
            displayName.set(name.isEmpty() ? tr("موظف") : name);
        } else {
            //: A text of the employee tasks screen.
            displayName.set(tr("إدارة المهام"));
            // Waits for the directory before asking for tasks. A failed request is caught inside,
            // so it does not keep the task list from loading.
            co_await _loadEmployeesDirectoryIfPossible(ticket);
            if (!self || ticket != _loadTicket)
                co_return;
        }
        TasksListResult all = co_await TasksApiService().fetchAllTasks();
        if (!self || ticket != _loadTicket)
            co_return;
        tasks.update([&all](QList<TaskListRow> &rows) { rows = std::move(all.items); });
        _answered = true;
    } catch (...) {
        // Kept for after the block, so that a single ticket test there covers success and failure.
        failure = std::current_exception();
    }
    // A newer load owns the list and the loading flag.
    if (!self || ticket != _loadTicket)
        co_return;
    // Once a list has been received, a failure only marks it as not current. Before that, the
    // failure becomes the page's error and the list is emptied.
    if (failure && _answered) {
        notCurrentText.set(displayMessage(failure));
    } else if (failure) {
        errorText.set(displayMessage(failure));
        tasks.update([](QList<TaskListRow> &rows) { rows.clear(); });
    }
    loading.set(false);
}

QCoro::Task<> EmployeeTasksController::_loadEmployeesDirectoryIfPossible(quint64 ticket)
{
    const std::optional<QString> branchId = Workspace::branchId();
    QPointer self(this);
    QList<EmployeeTasksEmployeeOption> options;
    try {
        const EmployeesListResult all = co_await EmployeesApiService().fetchAllEmployees(branchId);
        for (const EmployeeListRow &row : all.items)
            options.append({row.id, orDash(row.fullName), orDash(row.jobTitle)});
    } catch (...) {
        // A failed request yields an empty directory, which then replaces the options of an
        // earlier load.
        options.clear();
    }
    if (self && ticket == _loadTicket)
        employees.set(std::move(options));
}

void EmployeeTasksController::setStatusFilter(int index)
{
    statusFilterIndex.set(index);
}

void EmployeeTasksController::setEmployeeFilter(const QString &employeeId)
{
    // Blank input means no filter, the same state clearEmployeeFilter() sets.
    const QString id = employeeId.trimmed();
    employeeFilterId.set(id.isEmpty() ? std::nullopt : std::optional<QString>(id));
}

void EmployeeTasksController::clearEmployeeFilter()
{
    employeeFilterId.set(std::nullopt);
}

void EmployeeTasksController::setAnchorDay(const CivilDate &day)
{
    anchorDay.set(day);
}

QCoro::Task<> EmployeeTasksController::pickAnchorDay()
{
    QPointer self(this);
    const std::optional<QDate> chosen = co_await CommonPrompts::current().pickDate(
        anchorDay.peek().toQDate(), QDate(2020, 1, 1), QDate(2100, 12, 31));
    if (self && chosen)
        setAnchorDay(CivilDate::fromQDate(*chosen));
}

QCoro::Task<> EmployeeTasksController::openTask(TaskListRow task)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QPointer self(this);
    const QVariantMap argument {{u"task"_s, QVariant::fromValue(task)}, {u"assigneeName"_s, displayName.peek()}};
    const QVariant result = co_await navigator->push(routes::employeeTaskDetails, argument);
    // The type is tested because toBool() also converts other results: the string "yes" would
    // count as true. Only a real bool of true, sent on completion, triggers the reload.
    if (self && !isClosed() && result.typeId() == QMetaType::Bool && result.toBool())
        co_await loadTasks();
}

const QList<CivilDate> &EmployeeTasksController::taskDueDays() const
{
    // Relies on one entry per task: a cache of 3 days beside 4 tasks is rebuilt even if no change
    // signal has cleared it. The returned reference points into the cache, so it must not be kept
    // across a change to tasks.
    if (!_taskDueDays || _taskDueDays->size() != tasks.peek().size())
        _taskDueDays = employeeTaskDueDays(tasks.peek());
    return *_taskDueDays;
}

QList<TaskListRow> EmployeeTasksController::filteredTasks() const
{
    // An unset employee filter is handed over as an empty string.
    return filterEmployeeTasks(tasks.get(), statusFilterIndex.get(), employeeFilterId.get().value_or(QString()));
}

QList<TaskListRow> EmployeeTasksController::filteredTasksForPeriod(EmployeeTaskPeriod period) const
{
    // Works on the result of filteredTasks(), so the status and employee filters apply before the
    // period does.
    return filterEmployeeTasksForPeriod(filteredTasks(), period, anchorDay.get());
}

} // namespace corvantile

#include "moc_employee_tasks_controller.cpp"
