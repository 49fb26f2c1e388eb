/*
 * Holds one leave request as plain values: fromApi fills it from a JSON object, and the comparison
 * tells whether two copies of a request differ.
 */
#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One leave request that an employee filed.
struct LeaveRequestRow
{
    QString id;
    QString employeeId;
    QString employeeName;
    std::optional<QString> jobTitle;
    std::optional<QString> profileImageUrl;
    // "daily", "daily_paid", "daily_unpaid" or "timed".
    QString leaveKind;
    // Dates and times stay as text; the struct itself checks neither their form nor their order.
    QString startDate;
    QString endDate;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<QString> note;
    std::optional<QString> attachmentUrl;
    // "pending", "approved", "rejected" or "cancelled".
    QString status = u"pending"_s;
    std::optional<QString> rejectionReason;
    QDateTime createdAt;
    std::optional<int> monthlyPaidDailyLeaveQuota;
    std::optional<int> monthlyPaidTimedLeaveQuota;

    [[nodiscard]] static LeaveRequestRow fromApi(const json::Json &obj);

    // Takes in every field, so an absent optional differs from one that holds an empty text.
    friend bool operator==(const LeaveRequestRow &, const LeaveRequestRow &) = default;
};

} // namespace corvantile
