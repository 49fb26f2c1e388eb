#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// One leave period granted to an employee; dates "yyyy-MM-dd" (end inclusive), times "HH:mm" for a timed leave.
struct EmployeeLeavePeriodRow
{
    QString id;
    QString employeeId;
    QString employeeName;
    std::optional<QString> jobTitle;
    std::optional<QString> leaveKind; // "daily", "daily_paid", "daily_unpaid", "timed"
    QString startDate;
    QString endDate;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<bool> isPaid;
    std::optional<QString> note;
    std::optional<QString> attachmentUrl;
    std::optional<QString> leaveRequestId;
    QDateTime createdAt; // missing or unreadable gives the time of parsing

    // "is_paid" must be a boolean or null, or the parse fails.
    [[nodiscard]] static EmployeeLeavePeriodRow fromApi(const json::Json &obj);
};

} // namespace corvantile
