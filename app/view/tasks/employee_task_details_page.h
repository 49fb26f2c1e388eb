#pragma once

#include "platform/view.h"

#include <QVariant>

namespace corvantile {

class EmployeeTaskDetailsController;
struct TaskListRow;

// "/employee/task-details": the employee's view of one task with its start, completion and visit check-ins.
class EmployeeTaskDetailsPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTaskDetailsPage)

public:
    explicit EmployeeTaskDetailsPage(const QVariant &argument, QWidget *parent = nullptr);
    ~EmployeeTaskDetailsPage() override;

    [[nodiscard]] EmployeeTaskDetailsController *controller() const { return _controller; }
    // The window width below 720, else 0.88 of it, at most 1040.
    [[nodiscard]] static int contentMaxWidth(int windowWidth);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_buildBody(const TaskListRow &task, QWidget *parent);
    [[nodiscard]] QWidget *_buildMainColumn(const TaskListRow &task, bool completed, QWidget *parent);
    [[nodiscard]] QWidget *_buildSideColumn(const TaskListRow &task, const QString &status, QWidget *parent);
    [[nodiscard]] QWidget *_buildActions(const TaskListRow &task, QWidget *parent);
    [[nodiscard]] QWidget *_buildVisitStops(const TaskListRow &task, bool completed, QWidget *parent);

    EmployeeTaskDetailsController *_controller = nullptr;
};

} // namespace corvantile
