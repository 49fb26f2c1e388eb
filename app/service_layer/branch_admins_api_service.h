#pragma once

#include "core/json_reader.h"
#include "model/branches/branch_admin_attendance_profile.h"
#include "model/branches/branch_admin_create_request.h"
#include "model/branches/branch_admin_patch_request.h"
#include "model/branches/branch_admin_tasks_profile.h"
#include "model/branches/branch_admin_user.h"
#include "model/employees/employee_account_permissions.h"
#include "model/employees/employee_account_permissions_patch_result.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvantile {

// The server's "/branch-admins" area. Holds no state; every failure is an ApiException with the display message.
class BranchAdminsApiService final
{
public:
    // A blank branch id sends no query. An answer that is not a list gives none; elements that are not objects
    // are skipped.
    [[nodiscard]] QCoro::Task<QList<BranchAdminUser>> fetchBranchAdmins(std::optional<QString> branchId = {}) const;
    // A blank address gives false without a request.
    [[nodiscard]] QCoro::Task<bool> isAdminEmailAvailable(
        QString email, std::optional<QString> excludeUserId = {}) const;
    [[nodiscard]] QCoro::Task<BranchAdminUser> createBranchAdmin(BranchAdminCreateRequest request) const;
    [[nodiscard]] QCoro::Task<BranchAdminUser> patchBranchAdmin(QString userId, BranchAdminPatchRequest request) const;
    [[nodiscard]] QCoro::Task<> deleteBranchAdmin(QString userId) const;
    [[nodiscard]] QCoro::Task<BranchAdminUser> uploadBranchAdminProfileImage(QString filePath, QString userId) const;
    [[nodiscard]] QCoro::Task<BranchAdminAttendanceProfile> fetchAttendanceProfile(QString userId) const;
    [[nodiscard]] QCoro::Task<BranchAdminAttendanceProfile> setAttendanceEnabled(bool enabled, QString userId,
        std::optional<QString> workStartTime = {}, std::optional<QString> workEndTime = {}) const;
    [[nodiscard]] QCoro::Task<BranchAdminTasksProfile> fetchTasksProfile(QString userId) const;

    [[nodiscard]] QCoro::Task<EmployeeAccountPermissions> fetchAccountPermissions(QString userId) const;
    [[nodiscard]] QCoro::Task<EmployeeAccountPermissionsPatchResult> patchAccountPermissions(
        QString userId, json::Json body) const;
};

} // namespace corvantile
