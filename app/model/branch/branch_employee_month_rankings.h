#pragma once

#include "model/branch/employee_month_ranking_row.h"

#include <QList>

namespace corvantile {

// The employees of a branch ranked for one month, in the server's order.
struct BranchEmployeeMonthRankings
{
    QList<EmployeeMonthRankingRow> rows;

    [[nodiscard]] static BranchEmployeeMonthRankings fromApi(const json::Json &obj);
};

} // namespace corvantile
