/*
 * Builds an employee list row from one JSON object, reading each member by its server key. The
 * row's own initial values serve as fallbacks for the salary type and the effective times, so
 * those defaults are written only in the struct.
 */
#include "model/employees/employee_list_row.h"

#include "model/record_instants.h"

namespace corvantile {

EmployeeListRow EmployeeListRow::fromApi(const json::Json &obj)
{
    EmployeeListRow row;
    row.id = json::text(obj, "id");
    row.branchId = json::text(obj, "branch_id");
    row.userId = json::text(obj, "user_id");
    row.fullName = json::text(obj, "full_name");
    row.jobTitle = json::text(obj, "job_title");
    row.employeeNumber = json::text(obj, "employee_number");
    row.isActive = json::boolean(obj, "is_active");
    row.salary = json::number(obj, "salary");
    // Passing the member as its own fallback keeps "monthly" when the reader finds no value.
    row.salaryType = json::text(obj, "salary_type", row.salaryType);
    row.profileImageUrl = json::optTrimmedText(obj, "profile_image_url");
    row.faceEncodingSaved = json::boolean(obj, "face_encoding_saved");
    row.createdAt = records::optInstant(obj, "created_at");
    row.firstSalaryPayoutAt = records::optInstant(obj, "first_salary_payout_at");
    // With no start time in the answer, value_or puts back the 09:00 already in the row.
    row.effectiveWorkStartTime
        = json::optTrimmedText(obj, "effective_work_start_time").value_or(row.effectiveWorkStartTime);
    row.effectiveWorkEndTime = json::optTrimmedText(obj, "effective_work_end_time").value_or(row.effectiveWorkEndTime);
    row.isDelegate = json::boolean(obj, "is_delegate");
    return row;
}

} // namespace corvantile
