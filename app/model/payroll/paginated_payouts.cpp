/*
 * Reads one page of salary payouts, keeping the records and the page count.
 */
#include "model/payroll/paginated_payouts.h"

namespace corvantile {

PaginatedPayouts PaginatedPayouts::fromJson(const json::Json &obj)
{
    json::requireObject(obj);
    PaginatedPayouts result;
    // Anything but an array leaves the list empty.
    if (const json::Json *items = json::find(obj, "items"); items && items->is_array()) {
        for (const json::Json &element : *items) {
            // A payout object with an unreadable date is not skipped; its error ends the whole
            // page.
            if (element.is_object())
                result.items.append(FinancePayoutRecord::fromJson(element));
        }
    }
    (void)json::integer(obj, "total");
    (void)json::integer(obj, "page");
    result.pages = json::integer(obj, "pages");
    return result;
}

} // namespace corvantile
