#pragma once

#include "core/json_reader.h"

namespace corvantile {

// Task counts of a branch on one work date.
struct BranchTasksDashboardSummary
{
    int openAll = 0;
    int openToday = 0;
    int overdueToday = 0;
    int completedToday = 0;

    [[nodiscard]] static BranchTasksDashboardSummary fromApi(const json::Json &obj);
};

} // namespace corvantile
