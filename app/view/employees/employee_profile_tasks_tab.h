#pragma once

#include "controller/employees/employee_profile_tasks_controller.h"

#include "platform/view.h"

class QFrame;
class QVBoxLayout;

namespace corvantile {

struct ProfileTaskMonth;

// The profile's tasks tab: this month's completion, status counts and advice beside the first four tasks, which
// open the task details, and the way to the employee's task log.
class EmployeeProfileTasksTab final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeProfileTasksTab)

public:
    explicit EmployeeProfileTasksTab(TaskHistoryEmployeeData employee, QWidget *parent = nullptr);
    ~EmployeeProfileTasksTab() override;

    [[nodiscard]] EmployeeProfileTasksController &controller() const { return *_controller; }
    void openFullLog();
    void openTask(const TaskListRow &task);

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QFrame *_summaryCard(QWidget *parent);
    [[nodiscard]] QWidget *_summaryLoaded(const ProfileTaskMonth &month, QWidget *parent);
    [[nodiscard]] QWidget *_recentColumn(QWidget *parent);
    void _fillRecent(QWidget *list, QVBoxLayout *items);
    [[nodiscard]] QWidget *_taskCard(const TaskListRow &task, QWidget *parent);

    EmployeeProfileTasksController *_controller = nullptr;
};

} // namespace corvantile
