#include "rules/leave_request_decision.h"

using namespace Qt::StringLiterals;

namespace corvantile {

bool isDailyLeaveKind(const QString &kind)
{
    return kind == u"daily" || kind == u"daily_paid" || kind == u"daily_unpaid";
}

bool leaveQuotaSettlesPay(const LeaveRequestRow &request)
{
    if (isDailyLeaveKind(request.leaveKind))
        return request.monthlyPaidDailyLeaveQuota.has_value();
    if (isTimedLeaveKind(request.leaveKind))
        return request.monthlyPaidTimedLeaveQuota.has_value();
    return false;
}

bool leaveApprovalAsksPaid(const LeaveRequestRow &request)
{
    const bool known = isDailyLeaveKind(request.leaveKind) || isTimedLeaveKind(request.leaveKind);
    return known && !leaveQuotaSettlesPay(request);
}

QString leaveRequestDateLine(const LeaveRequestRow &request)
{
    if (isTimedLeaveKind(request.leaveKind)) {
        const QString start = request.startTime.value_or(QString());
        if (start.isEmpty())
            return request.startDate;
        return request.startDate + u" · "_s + start + u" – "_s + request.endTime.value_or(QString());
    }
    if (request.startDate == request.endDate)
        return request.startDate;
    // Right-to-left marks around the dash show the start date first to a right-to-left reader whatever the
    // line's direction: between two bare dates a left-to-right line would show the end date first.
    return u"\u200F"_s + request.startDate + u"\u200F — \u200F"_s + request.endDate;
}

} // namespace corvantile
