/*
 * Reads one page of movements and stamps each with the caller's kind.
 */
#include "model/payroll/paginated_finance_movements.h"

namespace corvantile {

PaginatedFinanceMovements PaginatedFinanceMovements::fromJson(
    const json::Json &obj, FinanceMovementKind kind, qint64 requestedPage)
{
    json::requireObject(obj);
    PaginatedFinanceMovements result;
    // A missing "items", or one that is not an array, gives an empty page.
    if (const json::Json *items = json::find(obj, "items"); items && items->is_array()) {
        for (const json::Json &element : *items) {
            // An object that FinanceMovement::fromJson cannot read is not skipped: its error ends
            // the whole page.
            if (element.is_object())
                result.items.append(FinanceMovement::fromJson(element, kind));
        }
    }
    result.total = json::integer(obj, "total");
    result.page = json::integer(obj, "page", requestedPage);
    result.pages = json::integer(obj, "pages");
    return result;
}

} // namespace corvantile
