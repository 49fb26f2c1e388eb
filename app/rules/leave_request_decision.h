#pragma once

#include "model/leaves/leave_request_row.h"

#include <QString>

namespace corvantile {

// "daily", "daily_paid" and "daily_unpaid".
[[nodiscard]] bool isDailyLeaveKind(const QString &kind);
[[nodiscard]] inline bool isTimedLeaveKind(const QString &kind)
{
    return kind == u"timed";
}
// Whether the request's own monthly paid quota settles the pay: a daily request carrying the daily quota, a timed
// one carrying the timed quota (0 counts). The other kind's quota is never looked at.
[[nodiscard]] bool leaveQuotaSettlesPay(const LeaveRequestRow &request);
// Whether approving asks paid or unpaid: a daily or timed request without its quota. Any other kind goes as paid.
[[nodiscard]] bool leaveApprovalAsksPaid(const LeaveRequestRow &request);
// The period as sent: a timed request's start date with its times ("date · start – end"), otherwise the start
// date alone when it equals the end date, else both joined by " — ".
[[nodiscard]] QString leaveRequestDateLine(const LeaveRequestRow &request);

} // namespace corvantile
