/*
 * Checks that the server's answer is an object, then reads the tasks switch and the optional proxy
 * employee id from it.
 */
#include "model/branches/branch_admin_tasks_profile.h"

namespace corvantile {

BranchAdminTasksProfile BranchAdminTasksProfile::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    BranchAdminTasksProfile profile;
    profile.enabled = json::boolean(obj, "enabled");
    profile.proxyEmployeeId = json::optText(obj, "proxy_employee_id");
    return profile;
}

} // namespace corvantile
