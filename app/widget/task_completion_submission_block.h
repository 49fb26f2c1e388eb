#pragma once

#include <QWidget>

namespace corvantile {

struct TaskListRow;

// What the employee sent with a completion: under a divider and a heading, the proof photo and the note. Draws
// nothing unless the stored status is "completed" and a trimmed note or image path is there.
class TaskCompletionSubmissionBlock final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskCompletionSubmissionBlock)

public:
    explicit TaskCompletionSubmissionBlock(const TaskListRow &task, QWidget *parent = nullptr);
    ~TaskCompletionSubmissionBlock() override;

    [[nodiscard]] static bool shouldShow(const TaskListRow &task);
};

} // namespace corvantile
