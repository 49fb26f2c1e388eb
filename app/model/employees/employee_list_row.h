/*
 * Defines the short employee record for lists, filled by fromApi and compared member by member.
 */
#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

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
    // Also the fallback that fromApi hands to the reader, so changing it changes how answers
    // without a type are read.
    QString salaryType = u"monthly"_s;
    std::optional<QString> profileImageUrl;
    bool faceEncodingSaved = false;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> firstSalaryPayoutAt;
    QString effectiveWorkStartTime = u"09:00"_s;
    QString effectiveWorkEndTime = u"17:00"_s;
    bool isDelegate = false;

    [[nodiscard]] static EmployeeListRow fromApi(const json::Json &obj);

    // Compares all members, so a change in one of them makes two rows differ; a new member joins
    // the comparison by itself.
    [[nodiscard]] bool operator==(const EmployeeListRow &) const = default;
};

} // namespace corvantile
