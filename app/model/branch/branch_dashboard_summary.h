#pragma once

#include "core/json_reader.h"

#include <QStringList>

namespace corvantile {

// Attendance of a branch on one work date.
struct BranchDashboardSummary
{
    int activeHeadcount = 0;
    int absentCount = 0;
    int attendancePercent = 0;
    int lateCount = 0;
    // Names of the late employees; null entries are left out.
    QStringList lateNames;

    [[nodiscard]] static BranchDashboardSummary fromApi(const json::Json &obj);
};

} // namespace corvantile
