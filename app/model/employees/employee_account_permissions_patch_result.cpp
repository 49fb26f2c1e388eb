/*
 * Reads the answer to a permissions change. The permissions come from the nested object when there
 * is one, else from the answer itself, while the role flag is read from the outer object in both
 * cases.
 */
#include "model/employees/employee_account_permissions_patch_result.h"

namespace corvantile {

EmployeeAccountPermissionsPatchResult EmployeeAccountPermissionsPatchResult::fromApi(const json::Json &obj)
{
    json::requireObject(obj);
    EmployeeAccountPermissionsPatchResult result;
    const json::Json *wrapped = json::optObject(obj, "permissions");
    result.permissions = EmployeeAccountPermissions::fromApi(wrapped ? *wrapped : obj);
    result.roleChanged = json::boolean(obj, "role_changed");
    (void)json::optNumber(obj, "credentials_revision");
    return result;
}

} // namespace corvantile
