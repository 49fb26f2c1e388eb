/*
 * Reads one page of branches, handing each entry of "items" to BranchItem::fromApi. The items come
 * first because their count is the fallback for the total.
 */
#include "model/branches/branches_list_result.h"

namespace corvantile {

BranchesListResult BranchesListResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchesListResult result;
    result.items = json::objectList<BranchItem>(obj, "items", &BranchItem::fromApi);
    (void)json::optNumber(obj, "page");
    (void)json::optNumber(obj, "limit");
    result.total = json::integer(obj, "total", result.items.size());
    result.pages = json::integer(obj, "pages");
    return result;
}

} // namespace corvantile
