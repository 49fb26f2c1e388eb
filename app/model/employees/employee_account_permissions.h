#pragma once

#include "core/json_reader.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The type, sign-in data and rights of an employee or branch-administrator account.
struct EmployeeAccountPermissions
{
    QString employeeId;
    QString userId;
    QString accountType = u"employee"_s; // "employee" or "branch_admin"
    QString employeeNumber;
    QString branchId;
    QStringList branchIds;
    std::optional<QString> email;
    bool attendanceEnabled = false;
    bool tasksEnabled = false;
    double salary = 0;
    QString salaryType = u"monthly"_s;
    std::optional<QString> workStartTime;
    std::optional<QString> workEndTime;
    std::optional<QString> effectiveWorkStartTime;
    std::optional<QString> effectiveWorkEndTime;
    std::optional<double> checkInDeductionPerMinute; // a value that is no number gives none
    std::optional<double> checkOutDeductionPerMinute; // likewise
    std::optional<qint64> allowedLateMinutes;
    std::optional<qint64> allowedEarlyCheckoutMinutes;
    bool fullDayAbsenceDeductionEnabled = true;
    bool flexibleWorkHoursEnabled = false;
    std::optional<double> flexibleRequiredWorkHours;
    QStringList leaveManageEmployeeIds;

    [[nodiscard]] bool isBranchAdmin() const { return accountType == u"branch_admin"; }

    [[nodiscard]] static EmployeeAccountPermissions fromApi(const json::Json &obj);
};

} // namespace corvantile
