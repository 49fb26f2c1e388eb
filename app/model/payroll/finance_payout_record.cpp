/*
 * Reads one salary payout from JSON and derives the instant that places it in a salary month.
 */
#include "model/payroll/finance_payout_record.h"

#include "core/organization_timezone.h"
#include "model/api_instant_fields.h"

namespace corvantile {

FinancePayoutRecord FinancePayoutRecord::fromJson(const json::Json &obj)
{
    FinancePayoutRecord payout;
    payout.id = json::text(obj, "id");
    payout.amountPaid = json::number(obj, "amount_paid");
    // A payout without a creation time gets the current instant, converted to UTC as the field
    // requires.
    const QDateTime created
        = optionalInstantField(obj, "created_at").value_or(OrganizationTimezone::orgNowUtc().toUTC());
    payout.setMonthInstants(created, optionalInstantField(obj, "period_start"));
    (void)optionalInstantField(obj, "period_end"); // not kept, but an unreadable one is still an error
    payout.note = json::optText(obj, "note");
    payout.cancelledAt = optionalInstantField(obj, "cancelled_at");
    payout.cancelReason = json::optText(obj, "cancel_reason");
    return payout;
}

void FinancePayoutRecord::setMonthInstants(const QDateTime &created, const std::optional<QDateTime> &start)
{
    createdAt = created;
    periodStart = start;
    // Must follow both assignments, because salaryMonthInstant() reads them: created on 2 May with
    // a period start of 1 April, the payout gets the milliseconds of 1 April.
    salaryMonthMs = salaryMonthInstant().toMSecsSinceEpoch();
}

} // namespace corvantile
