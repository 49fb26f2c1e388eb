/*
 * Builds a leave request row from one JSON object, after checking that it is an object.
 * Descriptive texts that may be absent are read as optionals, the status falls back to "pending",
 * and the creation time falls back to the current UTC time. The monthly quotas pass through a
 * small helper that narrows them to int.
 */
#include "model/leaves/leave_request_row.h"

#include "core/api_date_time.h"

#include "platform/clock.h"

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

std::optional<int> optWhole(const json::Json &obj, std::string_view key)
{
    // Converts only a value that exists, so a missing quota stays none and a quota of 0 stays 0.
    const std::optional<qint64> value = json::optInteger(obj, key);
    return value ? std::optional<int>(static_cast<int>(*value)) : std::nullopt;
}

} // namespace

LeaveRequestRow LeaveRequestRow::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    LeaveRequestRow row;
    row.id = json::text(obj, "id");
    row.employeeId = json::text(obj, "employee_id");
    row.employeeName = json::text(obj, "employee_name");
    row.jobTitle = json::optText(obj, "job_title");
    row.profileImageUrl = json::optText(obj, "profile_image_url");
    row.leaveKind = json::text(obj, "leave_kind");
    row.startDate = json::text(obj, "start_date");
    row.endDate = json::text(obj, "end_date");
    row.startTime = json::optText(obj, "start_time");
    row.endTime = json::optText(obj, "end_time");
    row.note = json::optText(obj, "note");
    row.attachmentUrl = json::optText(obj, "attachment_url");
    row.status = json::text(obj, "status", u"pending"_s);
    row.rejectionReason = json::optText(obj, "rejection_reason");
    const json::Json *created = json::find(obj, "created_at");
    row.createdAt
        = created && created->is_string() ? parseApiDateTime(json::textForm(*created)) : platform::Clock::nowUtc();
    row.monthlyPaidDailyLeaveQuota = optWhole(obj, "monthly_paid_daily_leave_quota");
    row.monthlyPaidTimedLeaveQuota = optWhole(obj, "monthly_paid_timed_leave_quota");
    return row;
}

} // namespace corvantile
