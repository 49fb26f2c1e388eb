#include "model/payroll/finance_payout_record.h"

#include "core/organization_timezone.h"
#include "model/api_instant_fields.h"

namespace corvantile {

FinancePayoutRecord FinancePayoutRecord::fromJson(const json::Json &obj)
{
    FinancePayoutRecord payout;
    payout.id = json::text(obj, "id");
    payout.amountPaid = json::number(obj, "amount_paid");
    payout.createdAt = optionalInstantField(obj, "created_at").value_or(OrganizationTimezone::orgNowUtc().toUTC());
    payout.periodStart = optionalInstantField(obj, "period_start");
    (void)optionalInstantField(obj, "period_end"); // not kept, but an unreadable one is still an error
    payout.note = json::optText(obj, "note");
    payout.cancelledAt = optionalInstantField(obj, "cancelled_at");
    payout.cancelReason = json::optText(obj, "cancel_reason");
    return payout;
}

} // namespace corvantile
