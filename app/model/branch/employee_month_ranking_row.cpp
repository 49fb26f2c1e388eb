/*
 * Reads one employee's row of the monthly ranking. Counts and percentages go through the lenient
 * whole-number reader, scores and hours through the lenient real one, so a new numeric field
 * should use the same pair. The rank is the server's and is not worked out from the row's
 * position.
 */
#include "model/branch/employee_month_ranking_row.h"

#include "core/record_readers.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Narrows the lenient reader's result to int, which suits the small counts and percentages read
// with it.
int whole(const json::Json &obj, std::string_view key)
{
    return static_cast<int>(lenientWholeNumber(obj, key));
}

} // namespace

EmployeeMonthRankingRow EmployeeMonthRankingRow::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    EmployeeMonthRankingRow row;
    row.rank = whole(obj, "rank");
    row.fullName = json::text(obj, "full_name", u"—"_s);
    row.profileImageUrl = json::optTrimmedText(obj, "profile_image_url");
    row.jobTitle = json::optTrimmedText(obj, "job_title");
    row.score = lenientReal(obj, "score");
    row.pointsTotal = lenientReal(obj, "points_total");
    row.attendanceRatePercent = whole(obj, "attendance_rate_percent");
    row.onTimeRatePercent = whole(obj, "on_time_rate_percent");
    row.lateDays = whole(obj, "late_days");
    row.absentDays = whole(obj, "absent_days");
    row.workHours = lenientReal(obj, "work_hours");
    row.tasksCompleted = whole(obj, "tasks_completed");
    row.tasksTotal = whole(obj, "tasks_total");
    row.tasksOverdue = whole(obj, "tasks_overdue");
    row.taskCompletionPercent = whole(obj, "task_completion_percent");
    row.ifpTotal = whole(obj, "ifp_total");
    row.ifpCompleted = whole(obj, "ifp_completed");
    row.ifpMissed = whole(obj, "ifp_missed");
    // The key is looked up first because whole() returns a plain int and could not report a
    // missing value. Without the test, an employee with no figure would look like one with a
    // measured percentage.
    if (json::find(obj, "ifp_compliance_percent"))
        row.ifpCompliancePercent = whole(obj, "ifp_compliance_percent");
    return row;
}

} // namespace corvantile
