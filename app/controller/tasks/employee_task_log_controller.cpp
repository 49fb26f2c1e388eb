/*
 * Keeps the task list of one employee and cuts it to a period on demand, so a new period or anchor
 * date needs no request. The start launches the list load and, where no photo came with the
 * record, a separate photo fetch whose failure stays unseen. The filtered view is computed from
 * the stored list at each call, and the summary is built on that view, so figures and rows agree.
 */
#include "controller/tasks/employee_task_log_controller.h"

#include "controller/branch/workspace.h"
#include "controller/common_prompts.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/organization_timezone.h"
#include "routes.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include "platform/detach.h"
#include "platform/navigator.h"

#include <QPointer>
#include <QTimer>

#include <exception>
#include <utility>

/* TRANSLATOR corvantile::EmployeeTaskLogController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Absent, empty and blank text all become no value: "  " gives nullopt and " b1 " gives "b1".
// Callers then need to test only for presence.
std::optional<QString> nonBlank(const std::optional<QString> &text)
{
    if (!text || text->trimmed().isEmpty())
        return std::nullopt;
    return text->trimmed();
}

} // namespace

// Members are initialised in the order of their declaration, and _employee is declared after
// profileImageUrl. The image path is therefore read before the record is moved from; swapping the
// declarations would break this.
EmployeeTaskLogController::EmployeeTaskLogController(TaskHistoryEmployeeData employee, QObject *parent)
    : platform::Controller(parent)
    , anchorDate(OrganizationTimezone::orgTodayDateOnly())
    , profileImageUrl(nonBlank(employee.profileImagePath))
    , _employee(std::move(employee))
{ }

EmployeeTaskLogController::~EmployeeTaskLogController() = default;

void EmployeeTaskLogController::start()
{
    if (!_employee.hasEmployeeApiContext())
        return;
    platform::detach(this, load());
    if (profileImageUrl.peek())
        return;
    QPointer self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            platform::detach(self, self->_fetchProfileImage());
    });
}

QCoro::Task<> EmployeeTaskLogController::load()
{
    // Each call takes its own number. If call 1 still waits when call 2 starts, _generation is 2,
    // so the answer or error of call 1 is dropped and call 2 alone switches loading off.
    const quint64 ticket = ++_generation;
    loading.set(true);
    listLoad.set(listLoad.peek().retrying());
    // A record without a branch passes an empty string to the service.
    const QString branchId = _employee.branchId.value_or(QString()).trimmed();
    QPointer self(this);
    try {
        TasksListResult result = co_await TasksApiService().fetchAllTasks(branchId, _employee.employeeId.trimmed());
        if (!self || ticket != _generation)
            co_return;
        tasks.update([&result](QList<TaskListRow> &rows) { rows = std::move(result.items); });
        listLoad.set(LoadState::answered());
    } catch (...) {
        if (!self || ticket != _generation)
            co_return;
        listLoad.set(listLoad.peek().failedWith(displayMessage(std::current_exception())));
    }
    loading.set(false);
}

QCoro::Task<> EmployeeTaskLogController::_fetchProfileImage()
{
    QPointer self(this);
    try {
        const EmployeeDetail record = co_await EmployeesApiService().fetchEmployee(_employee.employeeId.trimmed());
        if (self) {
            // A blank path in the record is ignored and leaves the observable as it was.
            if (const std::optional<QString> path = nonBlank(record.profileImageUrl))
                profileImageUrl.set(path);
        }
    } catch (...) {
        // The person icon stays.
        co_return;
    }
}

QCoro::Task<> EmployeeTaskLogController::pickAnchorDate()
{
    // With an anchor of 10 March 2025 the calendar runs from 1 January 2024 to 31 December 2027,
    // and the range moves along with each newly picked year. Without a pick the anchor stays.
    const QDate anchor = anchorDate.peek().toQDate();
    QPointer self(this);
    const std::optional<QDate> picked = co_await CommonPrompts::current().pickDate(
        anchor, QDate(anchor.year() - 1, 1, 1), QDate(anchor.year() + 2, 12, 31));
    if (self && picked)
        self->anchorDate.set(CivilDate::fromQDate(*picked));
}

std::optional<QString> EmployeeTaskLogController::resolveBranchIdForAddTask() const
{
    // The employee's own branch takes precedence; the workspace's branch serves only for a record
    // that has none.
    if (std::optional<QString> own = nonBlank(_employee.branchId))
        return own;
    return Workspace::branchId();
}

QCoro::Task<> EmployeeTaskLogController::openAddTask()
{
    // The branch is settled before navigating, since the form is given it as an argument. Without
    // one the user is told and nothing opens.
    const std::optional<QString> branchId = resolveBranchIdForAddTask();
    if (!branchId) {
        //: A notice's title of the employee task log screen.
        showAlert(tr("تنبيه"), tr("لم يُعرف الفرع لإضافة مهمة."));
        co_return;
    }
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    QVariantMap arguments {{u"branch_id"_s, *branchId}};
    const QString employeeId = _employee.employeeId.trimmed();
    // A blank id is left out of the arguments altogether instead of being passed as an empty
    // preselection.
    if (!employeeId.isEmpty())
        arguments.insert(u"initial_employee_id"_s, employeeId);
    QPointer self(this);
    co_await navigator->push(routes::branchAddTask, arguments);
    if (self)
        co_await self->load();
}

QList<TaskListRow> EmployeeTaskLogController::visible() const
{
    // Both values are read once ahead of the loop, so every task is measured against the same
    // period and anchor.
    const TaskLogPeriod chosen = period.peek();
    const CivilDate anchor = anchorDate.peek();
    QList<TaskListRow> shown;
    for (const TaskListRow &task : tasks.peek()) {
        if (taskDueInPeriod(task.dueDate, chosen, anchor))
            shown.append(task);
    }
    return shown;
}

TaskPeriodSummary EmployeeTaskLogController::summary() const
{
    return summarizeTaskPeriod(visible());
}

} // namespace corvantile

#include "moc_employee_task_log_controller.cpp"
