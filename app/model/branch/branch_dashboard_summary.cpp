/*
 * Copies the attendance counts and late names of a branch from the server's answer into a plain
 * value. The counts are read as 64-bit numbers and narrowed to int, so they are expected to fit.
 */
#include "model/branch/branch_dashboard_summary.h"

namespace corvantile {

BranchDashboardSummary BranchDashboardSummary::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchDashboardSummary summary;
    summary.activeHeadcount = static_cast<int>(json::integer(obj, "active_headcount"));
    summary.absentCount = static_cast<int>(json::integer(obj, "absent_count"));
    summary.attendancePercent = static_cast<int>(json::integer(obj, "attendance_percent"));
    summary.lateCount = static_cast<int>(json::integer(obj, "late_count"));
    summary.lateNames = json::textList(obj, "late_names");
    // Not kept, but a wrong type still makes the answer invalid.
    (void)json::optInteger(obj, "accounted_active");
    return summary;
}

} // namespace corvantile
