#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

// The fields of PATCH /employees/{id} that a caller names. A plain value goes out only when given; a group whose
// include flag is set always goes out, its missing values as null. The phone is the one plain value sent as
// null (when it is blank). Suspension sends only isActive; a transfer sends nothing but the branch id.
struct EmployeeUpdateRequest
{
    std::optional<QString> employeeNumber;
    std::optional<QString> fullName;
    std::optional<QString> jobTitle;
    std::optional<double> salary;
    std::optional<QString> salaryType;
    std::optional<QString> phone;
    std::optional<bool> isActive;
    std::optional<QString> newPassword; // sent exactly as typed, unless blank

    bool includeWorkTimes = false;
    std::optional<QString> workStartTime;
    std::optional<QString> workEndTime;

    bool includeFirstSalaryPayout = false;
    std::optional<QDateTime> firstSalaryPayoutAtUtc;

    bool includeFirstWorkDay = false;
    std::optional<QDateTime> firstWorkDayAtUtc;

    std::optional<bool> isDelegate;
    std::optional<bool> fullDayAbsenceDeductionEnabled;
    std::optional<bool> flexibleWorkHoursEnabled;

    bool includeFlexibleRequiredWorkHours = false;
    std::optional<double> flexibleRequiredWorkHours;

    bool includeAutoInstantFingerprint = false;
    std::optional<bool> autoInstantFingerprintEnabled;
    std::optional<QString> autoInstantFingerprintTime;
    std::optional<QList<int>> autoInstantFingerprintWeekdays;
    std::optional<qint64> autoInstantFingerprintDurationMinutes;
    std::optional<double> autoInstantFingerprintFixedDeduction;

    bool includeLeaveQuotas = false;
    std::optional<qint64> monthlyPaidDailyLeaveQuota;
    std::optional<qint64> monthlyPaidTimedLeaveQuota;

    bool includeDeductionRates = false;
    std::optional<double> checkInDeductionPerMinute;
    std::optional<double> checkOutDeductionPerMinute;

    bool includeAllowedLateMinutes = false;
    std::optional<qint64> allowedLateMinutes;

    bool includeAllowedEarlyCheckoutMinutes = false;
    std::optional<qint64> allowedEarlyCheckoutMinutes;

    bool includeWorkingWeekdays = false;
    std::optional<QList<int>> workingWeekdays;

    // "branch_id" first, then the named keys in the server's order.
    [[nodiscard]] json::Json toJson(const QString &branchId) const;
};

} // namespace corvantile
