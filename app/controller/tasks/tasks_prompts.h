#pragma once

#include "controller/prompt_seam.h"
#include "model/tasks/recurring_task_scope.h"
#include "model/tasks/task_list_row.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>
#include <utility>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The completion form of a task: pickImage asks for one image file (none when cancelled); submit uploads and
// records the completion with the trimmed note (none when blank) and the chosen image path ("" for none), and
// throws with the display message on failure.
struct TaskCompletionFormRequest
{
    std::function<QCoro::Task<std::optional<QString>>()> pickImage;
    std::function<QCoro::Task<TaskListRow>(std::optional<QString>, QString)> submit;
};

// The face check-in at one stop of a visit task. freshPosition gives a quick fix (either part missing: none);
// submit sends the Base64 photo with the position known at that moment and gives the success text, or throws with
// the display message; onSuccess runs after the server took it.
struct VisitFaceCaptureRequest
{
    QString taskId;
    QString locationId;
    QString employeeName;
    std::optional<double> latitude;
    std::optional<double> longitude;
    std::function<QCoro::Task<std::pair<std::optional<double>, std::optional<double>>>()> freshPosition;
    using Submit = std::function<QCoro::Task<QString>(QString, std::optional<double>, std::optional<double>)>;
    Submit submit;
    std::function<QCoro::Task<>()> onSuccess;
};

// What the task pages ask of the screen without building a widget: the view layer answers by default
// (TasksViewPrompts), a test installs its own answers and restores the default.
class TasksPrompts : public PromptSeam<TasksPrompts>
{
public:
    TasksPrompts() = default;
    virtual ~TasksPrompts();

    // The question whether an edit (isDelete false) or a deletion of a task of a recurring series of seriesCount
    // tasks applies to this task or to the whole series; none when cancelled or dismissed.
    virtual QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScope(bool isDelete, int seriesCount);
    // The visit stop picker, pushed over the current page: a map with "latitude", "longitude", "radius" and
    // "address", or nothing when the user went back. Answers nothing by default.
    virtual QCoro::Task<QVariant> pickVisitStop();
    // The task completion dialog; the completed row, or none when it was closed without one. Answers none by
    // default.
    virtual QCoro::Task<std::optional<TaskListRow>> completeTask(TaskCompletionFormRequest request);
    // The visit face check-in page, pushed over the current page; completes when it has closed. Answers that do
    // not open it throw std::logic_error.
    virtual QCoro::Task<> openVisitFaceCapture(VisitFaceCaptureRequest request);
};

} // namespace corvantile
