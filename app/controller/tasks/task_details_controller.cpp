/*
 * Adds a manager's actions to the loading done by the base class: start() runs the first
 * refresh(), waiveDeduction() writes to the server and openEdit() hands the task to the form. A
 * successful action renews the shown task, either through _applyAnswer() with the row the server
 * returned or through another refresh(). The checks for editing, deduction and waiving read that
 * same shown task, so they follow whichever row landed last.
 */
#include "controller/tasks/task_details_controller.h"

#include "core/display_message.h"
#include "routes.h"
#include "service_layer/tasks_api_service.h"
#include "utils/app_colors.h"

#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/snackbar.h"

#include <QPointer>
#include <QVariantMap>

#include <cmath>
#include <exception>

/* TRANSLATOR corvantile::TaskDetailsController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

void showSnackbar(const QString &title, const QString &message, std::optional<QColor> background)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    platform::Snackbar snackbar;
    snackbar.title = title;
    snackbar.message = message;
    // White text goes only with a given background; without one the snackbar keeps its own default
    // colours.
    if (background) {
        snackbar.background = background;
        snackbar.textColor = QColor(Qt::white);
    }
    navigator->showSnackbar(snackbar);
}

} // namespace

TaskDetailsController::TaskDetailsController(const QVariant &argument, QObject *parent)
    : TaskDetailsLoadController(argument, genericName(), parent)
{ }

TaskDetailsController::~TaskDetailsController() = default;

void TaskDetailsController::start()
{
    // refresh() returns at once for an empty id and would leave loading at its initial true, so
    // the flag is lowered here.
    if (taskId.peek().isEmpty()) {
        errorText.set(tr("بيانات المهمة غير صالحة"));
        loading.set(false);
        return;
    }
    platform::detach(this, refresh());
}

QCoro::Task<> TaskDetailsController::waiveDeduction()
{
    // waiving doubles as the lock against a second press: it is raised before the first suspension
    // and lowered on success and on failure.
    if (waiving.peek() || taskId.peek().isEmpty())
        co_return;
    waiving.set(true);
    // Turns null if the controller is destroyed during the request, so it is tested after the
    // await, on the failure path too, before a member is used.
    QPointer self(this);
    TaskUpdate update;
    update.deductionAmount = 0;
    try {
        TaskListRow row = co_await TasksApiService().updateTask(taskId.peek(), update);
        if (!self)
            co_return;
        // This also outdates a refresh() still running, which could otherwise put the old
        // deduction back on show.
        _applyAnswer(std::move(row));
        waiving.set(false);
        //: A text of the task details screen.
        showSnackbar(tr("تم"), tr("تم إلغاء الخصم المرجعي لهذه المهمة"), AppColors::forestDark());
    } catch (...) {
        if (!self)
            co_return;
        waiving.set(false);
        //: A text of the task details screen.
        showSnackbar(tr("خطأ"), displayMessage(std::current_exception()), std::nullopt);
    }
}

QCoro::Task<> TaskDetailsController::openEdit()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || !canEdit())
        co_return;
    QPointer self(this);
    const QVariantMap arguments {{u"task_id"_s, taskId.peek()}};
    const QVariant result = co_await navigator->push(routes::branchAddTask, arguments);
    // The type check comes first because toBool() alone would also accept a non-empty string or a
    // number.
    if (self && result.typeId() == QMetaType::Bool && result.toBool())
        co_await self->refresh();
}

bool TaskDetailsController::canEdit() const
{
    const std::optional<TaskListRow> &shown = task.peek();
    return shown && shown->status != u"completed"_s;
}

bool TaskDetailsController::showsDeduction() const
{
    const std::optional<TaskListRow> &shown = task.peek();
    return shown && shown->deductionAmount > 0;
}

bool TaskDetailsController::canWaive() const
{
    const std::optional<TaskListRow> &shown = task.peek();
    // showsDeduction() stands first because it also proves that a task is shown; only then may
    // shown be dereferenced.
    return showsDeduction() && shown->status == u"completed"_s && shown->completedLate;
}

QString TaskDetailsController::amountText(double amount)
{
    // Going through an integer avoids the exponent QString::number() gives a large double:
    // 1234567.0 would read "1.23457e+06".
    return QString::number(std::llround(amount));
}

} // namespace corvantile

#include "moc_task_details_controller.cpp"
