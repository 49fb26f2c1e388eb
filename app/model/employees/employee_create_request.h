#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// The new-employee form as the server takes it (POST /employees).
struct EmployeeCreateRequest
{
    QString branchId;
    QString employeeNumber;
    QString fullName;
    QString jobTitle;
    double salary = 0;
    QString salaryType = u"monthly"_s;
    QString password; // sent exactly as typed
    bool isDelegate = false;
    bool fullDayAbsenceDeductionEnabled = true;
    bool flexibleWorkHoursEnabled = false;
    bool autoInstantFingerprintEnabled = false;

    std::optional<double> flexibleRequiredWorkHours;
    std::optional<QString> autoInstantFingerprintTime;
    std::optional<QList<int>> autoInstantFingerprintWeekdays;
    std::optional<qint64> autoInstantFingerprintDurationMinutes;
    std::optional<double> autoInstantFingerprintFixedDeduction;
    std::optional<QString> phone;
    std::optional<QString> workStartTime;
    std::optional<QString> workEndTime;
    std::optional<qint64> monthlyPaidDailyLeaveQuota;
    std::optional<qint64> monthlyPaidTimedLeaveQuota;
    std::optional<double> checkInDeductionPerMinute;
    std::optional<double> checkOutDeductionPerMinute;
    std::optional<qint64> allowedLateMinutes;
    std::optional<qint64> allowedEarlyCheckoutMinutes;
    std::optional<QList<int>> workingWeekdays;
    std::optional<QDateTime> firstWorkDay;
    std::optional<QDateTime> firstSalaryPayoutAt;

    // Keys in the server's order; the automatic instant-fingerprint details only when it is switched on,
    // the required hours only with flexible hours, a blank phone left out.
    [[nodiscard]] json::Json toJson() const;
};

} // namespace corvantile
