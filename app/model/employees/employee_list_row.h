#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// An employee as lists show it.
struct EmployeeListRow
{
    QString id;
    QString branchId;
    QString userId;
    QString fullName;
    QString jobTitle;
    QString employeeNumber;
    bool isActive = false;
    double salary = 0;
    QString salaryType = QStringLiteral("monthly");
    std::optional<QString> profileImageUrl;
    bool faceEncodingSaved = false;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> firstSalaryPayoutAt;
    QString effectiveWorkStartTime = QStringLiteral("09:00");
    QString effectiveWorkEndTime = QStringLiteral("17:00");
    bool isDelegate = false;

    [[nodiscard]] static EmployeeListRow fromApi(const json::Json &obj);

    [[nodiscard]] bool operator==(const EmployeeListRow &) const = default;
};

} // namespace corvantile
