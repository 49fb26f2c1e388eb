/*
 * Reads one page of the action log, handing each entry to the row's own reader. A single page is
 * assumed until the answer gives a count.
 */
#include "model/branches/branch_admin_action_logs_page_result.h"

namespace corvantile {

BranchAdminActionLogsPageResult BranchAdminActionLogsPageResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchAdminActionLogsPageResult result;
    result.items = json::objectList<BranchAdminActionLogRow>(obj, "items", &BranchAdminActionLogRow::fromApi);
    (void)json::optNumber(obj, "page");
    (void)json::optNumber(obj, "limit");
    (void)json::optNumber(obj, "total");
    // Passes the member's initial value as the fallback, so the default of 1 is set in the struct
    // alone.
    result.pages = json::integer(obj, "pages", result.pages);
    return result;
}

} // namespace corvantile
