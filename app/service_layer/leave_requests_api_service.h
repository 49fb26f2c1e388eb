#pragma once

#include "model/leaves/leave_request_row.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// Employees' leave requests: the lists by status, the pending badge, approval (paid or unpaid) and rejection.
// Fallback error texts follow the interface language.
class LeaveRequestsApiService final
{
public:
    [[nodiscard]] QCoro::Task<QList<LeaveRequestRow>> fetchLeaveRequests(
        QString branchId, QString status, QString employeeId = {}) const;
    // Any unsuccessful status gives 0, so the badge shows nothing.
    [[nodiscard]] QCoro::Task<int> fetchPendingLeaveRequestsCount(QString branchId) const;
    [[nodiscard]] QCoro::Task<LeaveRequestRow> approveLeaveRequest(QString requestId, bool isPaid) const;
    // An empty reason sends an empty object.
    [[nodiscard]] QCoro::Task<LeaveRequestRow> rejectLeaveRequest(QString reason, QString requestId) const;
};

} // namespace corvantile
