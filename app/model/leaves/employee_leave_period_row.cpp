/*
 * Builds a granted leave period from one JSON object. Dates and times stay as text, exactly as the
 * reader returns them, and are not checked here.
 */
#include "model/leaves/employee_leave_period_row.h"

#include "model/record_instants.h"

namespace corvantile {

EmployeeLeavePeriodRow EmployeeLeavePeriodRow::fromApi(const json::Json &obj)
{
    EmployeeLeavePeriodRow row;
    row.id = json::text(obj, "id");
    row.employeeId = json::text(obj, "employee_id");
    row.employeeName = json::text(obj, "employee_name");
    row.jobTitle = json::optText(obj, "job_title");
    row.leaveKind = json::optText(obj, "leave_kind");
    row.startDate = json::text(obj, "start_date");
    row.endDate = json::text(obj, "end_date");
    row.startTime = json::optText(obj, "start_time");
    row.endTime = json::optText(obj, "end_time");
    // Keeps "not stated" apart from false, so an unpaid leave is not confused with one whose pay
    // is unknown.
    row.isPaid = json::optBoolean(obj, "is_paid");
    row.note = json::optText(obj, "note");
    row.attachmentUrl = json::optText(obj, "attachment_url");
    row.leaveRequestId = json::optText(obj, "leave_request_id");
    // The fallback is the current time, so createdAt is filled even without a server value.
    row.createdAt = records::instantOrNow(obj, "created_at");
    return row;
}

} // namespace corvantile
