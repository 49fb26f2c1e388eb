#pragma once

#include "model/employees/employee_account_permissions.h"

namespace corvantile {

// The answer to a change of account permissions: {permissions, role_changed, credentials_revision}, or the bare
// permissions object.
struct EmployeeAccountPermissionsPatchResult
{
    EmployeeAccountPermissions permissions;
    bool roleChanged = false; // the account's user has to sign in again

    [[nodiscard]] static EmployeeAccountPermissionsPatchResult fromApi(const json::Json &obj);
};

} // namespace corvantile
