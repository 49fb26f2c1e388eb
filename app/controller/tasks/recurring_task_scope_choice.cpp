/*
 * Settles the scope without a dialog when there is nothing to choose between, and otherwise passes
 * the question to the current TasksPrompts.
 */
#include "controller/tasks/recurring_task_scope_choice.h"

#include "controller/tasks/tasks_prompts.h"

#include <limits>

namespace corvantile {

QCoro::Task<std::optional<RecurringTaskScope>> pickRecurringTaskScopeGet(bool isDelete, qint64 seriesCount)
{
    if (seriesCount <= 1)
        co_return RecurringTaskScope::single;
    // Capped before the narrowing cast: 3000000000 is passed on as 2147483647 instead of wrapping
    // to a negative number.
    const int shown = static_cast<int>(std::min<qint64>(seriesCount, std::numeric_limits<int>::max()));
    co_return co_await TasksPrompts::current().pickRecurringTaskScope(isDelete, shown);
}

} // namespace corvantile
