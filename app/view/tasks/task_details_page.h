#pragma once

#include "platform/view.h"

#include <QVariant>

namespace corvantile {

class TaskDetailsController;
struct TaskListRow;

// The manager's read-only view of one task: stored status, deduction and its waiver, stops, what the employee
// submitted, the assignee and the timeline; the edit action for a task not completed.
class TaskDetailsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TaskDetailsPage)

public:
    explicit TaskDetailsPage(const QVariant &argument, QWidget *parent = nullptr);
    ~TaskDetailsPage() override;

    [[nodiscard]] TaskDetailsController *controller() const { return _controller; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_buildChips(const TaskListRow &task, QWidget *parent) const;
    [[nodiscard]] QWidget *_buildTask(const TaskListRow &task, QWidget *parent);
    [[nodiscard]] QWidget *_buildDeduction(const TaskListRow &task, QWidget *parent);
    [[nodiscard]] QWidget *_buildAssignee(QWidget *parent) const;
    [[nodiscard]] QWidget *_buildTimeline(const TaskListRow &task, QWidget *parent) const;

    TaskDetailsController *_controller = nullptr;
};

} // namespace corvantile
