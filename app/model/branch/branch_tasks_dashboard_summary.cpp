/*
 * Copies four task counts from the server's answer into a plain value, narrowing each from 64 bits
 * to int. The counts are taken as sent, with no check of one against another.
 */
#include "model/branch/branch_tasks_dashboard_summary.h"

namespace corvantile {

BranchTasksDashboardSummary BranchTasksDashboardSummary::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchTasksDashboardSummary summary;
    summary.openAll = static_cast<int>(json::integer(obj, "open_all"));
    summary.openToday = static_cast<int>(json::integer(obj, "open_today"));
    summary.overdueToday = static_cast<int>(json::integer(obj, "overdue_today"));
    summary.completedToday = static_cast<int>(json::integer(obj, "completed_today"));
    return summary;
}

} // namespace corvantile
