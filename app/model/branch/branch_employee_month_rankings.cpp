/*
 * Reads one month's ranking and keeps just its rows. Year and month are read for their type check
 * alone, and entries of "items" that are not objects are skipped.
 */
#include "model/branch/branch_employee_month_rankings.h"

namespace corvantile {

BranchEmployeeMonthRankings BranchEmployeeMonthRankings::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    (void)json::optInteger(obj, "year");
    (void)json::optInteger(obj, "month");
    BranchEmployeeMonthRankings rankings;
    rankings.rows = json::objectList<EmployeeMonthRankingRow>(
        obj, "items", &EmployeeMonthRankingRow::fromApi, json::SkipNonObjects::Yes);
    return rankings;
}

} // namespace corvantile
