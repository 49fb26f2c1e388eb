#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// A branch administrator's sign-in account; attendance and tasks go through its proxy employee record.
struct BranchAdminUser
{
    QString id; // the user id
    QStringList branchIds;
    QStringList branchNames;
    QString email;
    std::optional<QString> fullName;
    std::optional<QString> phone;
    std::optional<QString> profileImageUrl;
    bool attendanceEnabled = false;
    bool attendanceFaceRegistered = false;
    bool tasksEnabled = false;
    QString salaryType = u"monthly"_s; // "monthly" or "daily"
    double salary = 0;
    std::optional<QDateTime> firstSalaryPayoutAt;
    // "first_salary_payout_at" exactly as received, so that an untouched date goes back unshifted.
    std::optional<QString> firstSalaryPayoutAtText;
    std::optional<QString> proxyEmployeeId;
    std::optional<QString> workStartTime;
    std::optional<QString> workEndTime;
    std::optional<QString> effectiveWorkStartTime;
    std::optional<QString> effectiveWorkEndTime;
    bool isActive = false;
    std::optional<QDateTime> createdAt;

    [[nodiscard]] bool operator==(const BranchAdminUser &) const = default;

    // "salary" may be a number or a numeric text (anything else gives 0).
    [[nodiscard]] static BranchAdminUser fromApi(const json::Json &obj);
    // "daily" when the text, trimmed and in lower case, is "daily"; otherwise "monthly".
    [[nodiscard]] static QString normalizedSalaryType(const QString &type);
    // The first payout text of a picked day: its local midnight in ISO-8601 without a zone ("2025-03-01T00:00:00.000").
    [[nodiscard]] static QString payoutTextOfDay(QDate day);
};

} // namespace corvantile
