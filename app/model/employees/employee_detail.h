/*
 * Holds the full record of one employee, which fromApi builds from a JSON object. Optional members
 * keep "no value" apart from an empty or zero one, while plain members with an initialiser start
 * from a usable default. Working times and weekdays come in two forms, an optional value and an
 * effective one that starts filled, so readers of the effective form need no fallback.
 */
#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One employee in full, as the form, the profile and the attendance, leave and payroll screens need it.
// Weekdays are 1 (Monday) to 7 (Sunday); times of day "HH:mm" as the server sends them.
struct EmployeeDetail
{
    QString id;
    QString branchId;
    QString employeeNumber;
    QString fullName;
    QString jobTitle;
    double salary = 0;
    QString salaryType = u"monthly"_s;
    std::optional<QString> notes;
    std::optional<QString> phone;
    std::optional<QString> profileImageUrl;
    QStringList idDocumentUrls;
    bool faceEncodingSaved = false;
    std::optional<QString> faceEnrollmentImageUrl;
    bool isActive = false;
    std::optional<QDateTime> createdAt;
    std::optional<QString> workStartTime;
    std::optional<QString> workEndTime;
    // Unlike the optional pair above, these hold a time from the start: 09:00 to 17:00 until other
    // values are set.
    QString effectiveWorkStartTime = u"09:00"_s;
    QString effectiveWorkEndTime = u"17:00"_s;
    bool usesOrganizationDefaultWorkTimes = false;
    std::optional<QDateTime> firstSalaryPayoutAt;
    std::optional<QDateTime> firstWorkDay;
    bool isDelegate = false;
    // None and 0 are different here: 0 is a quota of zero, none means that no quota is given.
    std::optional<qint64> monthlyPaidDailyLeaveQuota;
    std::optional<qint64> monthlyPaidTimedLeaveQuota;
    std::optional<double> checkInDeductionPerMinute;
    std::optional<double> checkOutDeductionPerMinute;
    std::optional<qint64> allowedLateMinutes;
    std::optional<qint64> allowedEarlyCheckoutMinutes;
    bool fullDayAbsenceDeductionEnabled = true;
    bool flexibleWorkHoursEnabled = false;
    std::optional<double> flexibleRequiredWorkHours;
    bool autoInstantFingerprintEnabled = false;
    std::optional<QString> autoInstantFingerprintTime;
    std::optional<QList<int>> autoInstantFingerprintWeekdays;
    std::optional<qint64> autoInstantFingerprintDurationMinutes;
    std::optional<double> autoInstantFingerprintFixedDeduction;
    std::optional<QList<int>> workingWeekdays;
    // The initialiser may call a function declared further down, because default member
    // initialisers see the complete class.
    QList<int> effectiveWorkingWeekdays = defaultWorkingWeekdays();
    bool showMobileAttendanceCard = true;

    // Sunday to Thursday, Sunday first.
    [[nodiscard]] static QList<int> defaultWorkingWeekdays() { return {7, 1, 2, 3, 4}; }

    [[nodiscard]] static EmployeeDetail fromApi(const json::Json &obj);
};

} // namespace corvantile
