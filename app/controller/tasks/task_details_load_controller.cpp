/*
 * Fills the observables of a details page, first from the opening arguments and then from the
 * server through refresh(). refresh() and _applyAnswer() share _generation: each raises it, and a
 * running load compares its own ticket after every await and leaves without touching anything once
 * it has been overtaken. Lowering loading and refreshing is therefore up to whichever of the two
 * came last.
 */
#include "controller/tasks/task_details_load_controller.h"

#include "core/display_message.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/tasks_api_service.h"

#include <QPointer>
#include <QVariantMap>

#include <exception>
#include <utility>

namespace corvantile {

using namespace Qt::StringLiterals;

TaskDetailsLoadController::TaskDetailsLoadController(const QVariant &argument, const QString &unnamed, QObject *parent)
    : platform::Controller(parent)
    , assigneeName(unnamed)
{
    const QVariantMap map = argument.toMap();
    const QVariant name = map.value(u"assigneeName"_s);
    if (name.typeId() == QMetaType::QString && !name.toString().isEmpty())
        assigneeName.set(name.toString());
    const QVariant row = map.value(u"task"_s);
    if (row.userType() == qMetaTypeId<TaskListRow>()) {
        TaskListRow given = row.value<TaskListRow>();
        taskId.set(given.id);
        task.update([&given](std::optional<TaskListRow> &shown) { shown = std::move(given); });
    }
    const QVariant id = map.value(u"task_id"_s);
    if (taskId.peek().isEmpty() && id.typeId() == QMetaType::QString)
        taskId.set(id.toString());
}

TaskDetailsLoadController::~TaskDetailsLoadController() = default;

void TaskDetailsLoadController::_applyAnswer(TaskListRow row)
{
    // Loads still waiting now find their ticket stale and return before lowering the flags, which
    // is why both are lowered here.
    ++_generation;
    task.update([&row](std::optional<TaskListRow> &shown) { shown = std::move(row); });
    loading.set(false);
    refreshing.set(false);
}

QCoro::Task<> TaskDetailsLoadController::refresh()
{
    const QString id = taskId.peek();
    if (id.isEmpty())
        co_return;
    const quint64 ticket = ++_generation;
    // refreshing marks a reload behind a task already on show, loading a load with nothing to show
    // yet.
    if (task.peek())
        refreshing.set(true);
    else
        loading.set(true);
    errorText.set(std::nullopt);
    QPointer self(this);
    try {
        TaskListRow row = co_await TasksApiService().fetchTask(id);
        if (!self || ticket != _generation)
            co_return;
        // Copied out now because row is moved from in the update that follows.
        const QString employeeId = row.employeeId.trimmed();
        // The task shows as soon as it is in; the assignee's photo and name follow.
        task.update([&row](std::optional<TaskListRow> &shown) { shown = std::move(row); });
        if (!employeeId.isEmpty()) {
            std::optional<QString> image;
            QString fetchedName;
            try {
                const EmployeeDetail employee = co_await EmployeesApiService().fetchEmployee(employeeId);
                image = employee.profileImageUrl;
                fetchedName = employee.fullName.trimmed();
            } catch (...) {
                // The task is already on show, so a failed employee request must not become its
                // error; it counts as a record without picture or name.
                image.reset();
                fetchedName.clear();
            }
            // Placed after the inner catch so that it covers an answer and a failure alike.
            if (!self || ticket != _generation)
                co_return;
            // Set even when empty, so a picture from an earlier load does not stay beside an
            // assignee who has none.
            assigneeImageUrl.set(image);
            const QString current = assigneeName.peek().trimmed();
            // A blank fetched name is not taken over, which leaves the generic name on show rather
            // than an empty text.
            if ((current.isEmpty() || current == _genericAssigneeName()) && !fetchedName.isEmpty())
                assigneeName.set(fetchedName);
        }
    } catch (...) {
        // The failure of an overtaken load is dropped too; it would otherwise put an error over a
        // newer answer.
        if (!self || ticket != _generation)
            co_return;
        errorText.set(displayMessage(std::current_exception()));
    }
    loading.set(false);
    refreshing.set(false);
}

} // namespace corvantile

#include "moc_task_details_load_controller.cpp"
