/*
 * Answers each question as if it had been dismissed, and treats a call to open the face capture
 * page as a programming error.
 */
#include "controller/tasks/tasks_prompts.h"

#include <stdexcept>

namespace corvantile {

TasksPrompts::~TasksPrompts() = default;

QCoro::Task<std::optional<RecurringTaskScope>> TasksPrompts::pickRecurringTaskScope(bool, int)
{
    co_return std::nullopt;
}

QCoro::Task<QVariant> TasksPrompts::pickVisitStop()
{
    co_return QVariant();
}

QCoro::Task<std::optional<TaskListRow>> TasksPrompts::completeTask(TaskCompletionFormRequest)
{
    co_return std::nullopt;
}

QCoro::Task<> TasksPrompts::openVisitFaceCapture(VisitFaceCaptureRequest)
{
    // The co_return after it is never reached but makes this a coroutine, so the exception
    // surfaces where the task is awaited, not at the call.
    throw std::logic_error("these prompts do not open the visit face capture page");
    co_return;
}

} // namespace corvantile
