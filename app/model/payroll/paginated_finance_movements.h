#pragma once

#include "core/json_reader.h"
#include "model/payroll/finance_movement.h"

#include <QList>

namespace corvantile {

// One page of bonuses or of deductions.
struct PaginatedFinanceMovements
{
    QList<FinanceMovement> items;
    qint64 total = 0;
    qint64 page = 0;
    qint64 pages = 0;

    // Elements of "items" that are not objects are skipped; a missing "page" gives requestedPage.
    [[nodiscard]] static PaginatedFinanceMovements fromJson(
        const json::Json &obj, FinanceMovementKind kind, qint64 requestedPage);
};

// A page of deductions has the same fields as a page of bonuses.
using SalaryDeductionsPage = PaginatedFinanceMovements;

} // namespace corvantile
