/*
 * Picks the one action a task's details offer by testing the busy flag, then the effective status,
 * then the visit stops, and returns at the first match.
 */
#include "rules/employee_task_actions.h"

#include "rules/task_status_rules.h"

namespace corvantile {

using namespace Qt::StringLiterals;

EmployeeTaskAction employeeTaskAction(const TaskListRow &task, bool busy)
{
    if (busy)
        return EmployeeTaskAction::busy;
    const QString status = taskEffectiveApiStatus(task.status, task.dueDate);
    if (status == u"completed"_s)
        return EmployeeTaskAction::acknowledge;
    if (status == u"pending"_s)
        return EmployeeTaskAction::start;
    // A visit without stops skips this step and ends as complete, like a task of another kind.
    if (task.kind == u"visit"_s && !task.effectiveVisitLocations().isEmpty())
        return task.visitStopsAllDone() ? EmployeeTaskAction::visitStopsAllDone : EmployeeTaskAction::visitStopsPending;
    return EmployeeTaskAction::complete;
}

} // namespace corvantile
