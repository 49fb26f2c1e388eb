/*
 * Reads one page of the branch roster, each entry of "items" becoming a row. The rows hold the
 * server's texts unchanged; BranchEmployeeItem::fromRosterItem later trims the id, maps the
 * presence code and fills in a blank time label.
 */
#include "model/branch/branch_employee_roster_item.h"

#include "core/record_readers.h"

using namespace Qt::StringLiterals;

namespace corvantile {

BranchEmployeeRosterItem BranchEmployeeRosterItem::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchEmployeeRosterItem item;
    item.employeeId = json::text(obj, "employee_id");
    item.fullName = json::text(obj, "full_name");
    item.jobTitle = json::text(obj, "job_title");
    item.profileImageUrl = json::optText(obj, "profile_image_url");
    // The fallbacks differ on purpose of meaning: without these keys an employee counts as active
    // but as having no saved face encoding.
    item.isActive = strictBoolean(obj, "is_active", true);
    item.faceEncodingSaved = strictBoolean(obj, "face_encoding_saved", false);
    item.effectiveWorkStartTime = json::text(obj, "effective_work_start_time", u"09:00"_s);
    item.effectiveWorkEndTime = json::text(obj, "effective_work_end_time", u"17:00"_s);
    item.presence = json::text(obj, "presence");
    item.timeLabel = json::text(obj, "time_label");
    return item;
}

BranchEmployeesRosterResult BranchEmployeesRosterResult::fromApi(const json::Json &obj)
{
    // Page, limit and total are read only so that a wrong type is noticed; of the paging figures
    // just the page count is kept.
    json::requireObject(obj);
    (void)json::optInteger(obj, "page");
    (void)json::optInteger(obj, "limit");
    (void)json::optInteger(obj, "total");
    BranchEmployeesRosterResult result;
    result.pages = static_cast<int>(json::integer(obj, "pages"));
    result.items = json::objectList<BranchEmployeeRosterItem>(obj, "items", &BranchEmployeeRosterItem::fromApi);
    return result;
}

} // namespace corvantile
