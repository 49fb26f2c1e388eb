/*
 * Reads the presence codes and time labels of a branch's employees, one entry at a time from
 * "items". Codes and labels are kept as the server's raw texts, neither trimmed nor mapped to the
 * presence enum here.
 */
#include "model/branch/branch_employee_presence_item.h"

namespace corvantile {

BranchEmployeePresenceItem BranchEmployeePresenceItem::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchEmployeePresenceItem item;
    item.employeeId = json::text(obj, "employee_id");
    item.presence = json::text(obj, "presence");
    item.timeLabel = json::text(obj, "time_label");
    return item;
}

BranchEmployeesPresenceResult BranchEmployeesPresenceResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchEmployeesPresenceResult result;
    result.items = json::objectList<BranchEmployeePresenceItem>(obj, "items", &BranchEmployeePresenceItem::fromApi);
    return result;
}

} // namespace corvantile
