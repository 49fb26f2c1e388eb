/*
 * A series needs a non-empty id and a count above 1; a missing count is taken as 0 and fails.
 */
#include "model/branch/branch_task_item.h"

namespace corvantile {

bool BranchTaskItem::isPartOfRecurringSeries() const
{
    return recurringSeriesId && !recurringSeriesId->isEmpty() && recurringSeriesCount.value_or(0) > 1;
}

} // namespace corvantile
