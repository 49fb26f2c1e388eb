#pragma once

#include "model/leaves/employee_leave_period_row.h"
#include "model/leaves/leave_request_row.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

using namespace Qt::StringLiterals;

// One line of the leave log: a granted leave period (approved) or a rejected or cancelled request.
struct LeaveLogEntry
{
    QString id;
    QString employeeId;
    QString employeeName;
    std::optional<QString> jobTitle;
    std::optional<QString> leaveKind;
    QString startDate;
    QString endDate;
    std::optional<QString> startTime;
    std::optional<QString> endTime;
    std::optional<bool> isPaid;
    std::optional<QString> note;
    std::optional<QString> attachmentUrl;
    std::optional<QString> leaveRequestId;
    QDateTime createdAt;
    QString status;
    std::optional<QString> rejectionReason;

    [[nodiscard]] static LeaveLogEntry fromLeavePeriod(const EmployeeLeavePeriodRow &period);
    [[nodiscard]] static LeaveLogEntry fromLeaveRequest(const LeaveRequestRow &request);
    // The period the entry stands for, to open the period editor on it (status and reason dropped).
    [[nodiscard]] EmployeeLeavePeriodRow toLeavePeriodRow() const;

    [[nodiscard]] bool isApproved() const { return status == u"approved"_s; }
    [[nodiscard]] bool isRejected() const { return status == u"rejected"_s; }
    [[nodiscard]] bool isCancelled() const { return status == u"cancelled"_s; }

    friend bool operator==(const LeaveLogEntry &, const LeaveLogEntry &) = default;
};

// The entry's days meet the window [from, to] (both ends inclusive); false when a date of the entry is unreadable.
[[nodiscard]] bool leaveLogEntryInDateWindow(const LeaveLogEntry &entry, QDate from, QDate to);
// The day lies within the entry's days; false when a date of the entry is unreadable.
[[nodiscard]] bool leaveLogEntryOverlapsDay(const LeaveLogEntry &entry, QDate day);

} // namespace corvantile
