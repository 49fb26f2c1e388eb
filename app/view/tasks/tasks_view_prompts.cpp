/*
 * Answers the questions of the task pages by putting a dialog, a form or a page in front of the
 * user and suspending the caller until that has finished. Where a method here needs the navigator,
 * it looks it up at the moment of the call, and without one it ends at once with an empty answer.
 */
#include "view/tasks/tasks_view_prompts.h"

#include "view/tasks/task_complete_form.h"
#include "view/tasks/task_visit_location_picker_page.h"
#include "view/tasks/visit_task_face_capture_page.h"
#include "widget/recurring_task_scope_dialog.h"

#include "platform/navigator.h"

using namespace Qt::StringLiterals;

namespace corvantile {

TasksViewPrompts::~TasksViewPrompts() = default;

TasksViewPrompts &TasksViewPrompts::instance()
{
    static TasksViewPrompts prompts;
    return prompts;
}

QCoro::Task<std::optional<RecurringTaskScope>> TasksViewPrompts::pickRecurringTaskScope(bool isDelete, int seriesCount)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return std::nullopt;
    co_return co_await RecurringTaskScopeDialog::ask(*navigator, isDelete, seriesCount);
}

QCoro::Task<QVariant> TasksViewPrompts::pickVisitStop()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return QVariant();
    // No navigator and the user going back both reach the caller as a result without a stop's map.
    platform::PageBuilder page = [](const QVariant &) { return new TaskVisitLocationPickerPage(); };
    co_return co_await navigator->pushPage(std::move(page));
}

QCoro::Task<std::optional<TaskListRow>> TasksViewPrompts::completeTask(TaskCompletionFormRequest request)
{
    co_return co_await TaskCompleteForm::show(std::move(request));
}

QCoro::Task<> TasksViewPrompts::openVisitFaceCapture(VisitFaceCaptureRequest request)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    // The request is moved into the builder, and each page it makes gets its own copy.
    platform::PageBuilder page = [request = std::move(request)](
                                     const QVariant &) -> QWidget * { return new VisitTaskFaceCapturePage(request); };
    co_await navigator->pushPage(std::move(page));
}

} // namespace corvantile
