/*
 * Converts one JSON attendance record into a row, replacing absent times with the current one.
 */
#include "model/attendance/attendance_list_row.h"

#include "core/api_date_time.h"
#include "core/organization_timezone.h"

namespace corvantile {

namespace {

// Only a missing or non-text value takes the fallback; any text, even an empty one, goes to the
// parser.
QDateTime instantOrNow(const json::Json &obj, std::string_view key)
{
    const json::Json *value = json::find(obj, key);
    if (!value || !value->is_string())
        return OrganizationTimezone::orgNowUtc();
    return parseApiDateTime(json::textForm(*value));
}

} // namespace

AttendanceListRow AttendanceListRow::fromApi(const json::Json &obj)
{
    AttendanceListRow row;
    row.id = json::text(obj, "id");
    row.employeeId = json::text(obj, "employee_id");
    row.attendanceType = json::text(obj, "attendance_type");
    row.timestamp = instantOrNow(obj, "timestamp");
    row.workDate = instantOrNow(obj, "work_date");
    // Missing coordinates stay empty instead of 0, which would be a real position.
    row.latitude = json::optNumber(obj, "latitude");
    row.longitude = json::optNumber(obj, "longitude");
    row.faceVerified = json::boolean(obj, "face_verified");
    return row;
}

} // namespace corvantile
