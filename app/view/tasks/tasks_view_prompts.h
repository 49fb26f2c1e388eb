#pragma once

#include "controller/tasks/tasks_prompts.h"

namespace corvantile {

// The screen's answers to what the task pages ask: the app's dialogs and sheets over the current navigator.
class TasksViewPrompts final : public TasksPrompts
{
public:
    TasksViewPrompts() = default;
    ~TasksViewPrompts() override;

    // The one instance the route table installs.
    [[nodiscard]] static TasksViewPrompts &instance();

    QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScope(bool isDelete, int seriesCount) override;
    QCoro::Task<QVariant> pickVisitStop() override;
    QCoro::Task<std::optional<TaskListRow>> completeTask(TaskCompletionFormRequest request) override;
    QCoro::Task<> openVisitFaceCapture(VisitFaceCaptureRequest request) override;
};

} // namespace corvantile
