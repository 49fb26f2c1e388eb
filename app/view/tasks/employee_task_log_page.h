#pragma once

#include "model/tasks/task_history_employee_data.h"
#include "rules/task_period_summary.h"

#include "platform/route.h"
#include "platform/view.h"

namespace corvantile {

class EmployeeTaskLogController;
class TaskLogListModel;

// One employee's tasks for today, the last three days, the week or the month around an anchor date: the period's
// summary beside the list of its tasks, and a button that adds a task for the employee.
class EmployeeTaskLogPage final : public platform::View
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(EmployeeTaskLogPage)

public:
    explicit EmployeeTaskLogPage(TaskHistoryEmployeeData employee, QWidget *parent = nullptr);
    ~EmployeeTaskLogPage() override;

    // Builds the page from a TaskHistoryEmployeeData argument (the placeholder record for anything else).
    [[nodiscard]] static platform::PageBuilder builder();

    [[nodiscard]] EmployeeTaskLogController *controller() const { return _controller; }
    [[nodiscard]] TaskLogListModel *model() const { return _model; }

protected:
    void build(QWidget *content) override;

private:
    [[nodiscard]] QWidget *_buildTopBar(QWidget *parent);
    [[nodiscard]] QWidget *_buildTaskPeriodSummaryPanel(const TaskPeriodSummary &summary, QWidget *parent);
    [[nodiscard]] QWidget *_buildTaskPeriodFilters(QWidget *parent);
    [[nodiscard]] QWidget *_buildSummaryCard(const TaskPeriodSummary &summary, QWidget *parent) const;
    [[nodiscard]] QWidget *_buildTaskLogPanel(QWidget *parent);
    [[nodiscard]] QWidget *_buildTaskLogBody(QWidget *parent);

    EmployeeTaskLogController *_controller = nullptr;
    TaskLogListModel *_model = nullptr;
    TaskLogPeriod _shownPeriod = TaskLogPeriod::today;
};

} // namespace corvantile
