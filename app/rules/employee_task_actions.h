#pragma once

#include "model/tasks/task_list_row.h"

namespace corvantile {

// What the actions block of the employee's task details offers, the first rule that applies.
enum class EmployeeTaskAction {
    busy, // a start or a check-in runs: a ring instead of any button
    acknowledge, // completed: "حسناً" closing with false
    start, // pending: "بدء التنفيذ"
    visitStopsPending, // a visit with stops, some unvisited: the hint, no button
    visitStopsAllDone, // a visit with stops, all visited: the disabled green button
    complete, // started, overdue or unknown: "تأكيد إكمال المهمة" (after the overdue note when overdue)
};

// Decides over the effective status, the kind and the stops; never looks at the user.
[[nodiscard]] EmployeeTaskAction employeeTaskAction(const TaskListRow &task, bool busy);

} // namespace corvantile
