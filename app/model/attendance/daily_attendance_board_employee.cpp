/*
 * Turns the server's answer for one work date into a list of employee rows. The board's reader
 * passes every entry of "items" to the row reader, which picks the fields by key. Late minutes
 * stay optional all the way through, so an entry without a figure is not mistaken for one with 0
 * minutes.
 */
#include "model/attendance/daily_attendance_board_employee.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Narrows the 64-bit value to int but carries a missing one over as none: 0 gives an optional
// holding 0, no value gives nullopt.
std::optional<int> minutes(const json::Json &obj, std::string_view key)
{
    const std::optional<qint64> value = json::optInteger(obj, key);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

} // namespace

DailyAttendanceBoardEmployee DailyAttendanceBoardEmployee::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    DailyAttendanceBoardEmployee row;
    row.employeeId = json::text(obj, "employee_id");
    row.fullName = json::text(obj, "full_name");
    row.jobTitle = json::text(obj, "job_title");
    row.profileImageUrl = json::optText(obj, "profile_image_url");
    row.arrivalPresence = json::text(obj, "arrival_presence");
    row.arrivalTimeLabel = json::text(obj, "arrival_time_label");
    row.arrivalLateMinutes = minutes(obj, "arrival_late_minutes");
    row.departurePresence = json::text(obj, "departure_presence");
    row.departureTimeLabel = json::text(obj, "departure_time_label");
    row.departureLateMinutes = minutes(obj, "departure_late_minutes");
    // These fallbacks repeat the struct's own initial values, so a change to one must be made to
    // the other as well.
    row.effectiveWorkStartTime = json::text(obj, "effective_work_start_time", u"09:00"_s);
    row.effectiveWorkEndTime = json::text(obj, "effective_work_end_time", u"17:00"_s);
    row.isDelegate = json::boolean(obj, "is_delegate");
    return row;
}

BranchDailyAttendanceBoardResult BranchDailyAttendanceBoardResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchDailyAttendanceBoardResult result;
    result.workDate = json::text(obj, "work_date");
    result.items = json::objectList<DailyAttendanceBoardEmployee>(obj, "items", &DailyAttendanceBoardEmployee::fromApi);
    return result;
}

} // namespace corvantile
