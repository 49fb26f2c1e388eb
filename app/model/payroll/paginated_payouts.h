#pragma once

#include "core/json_reader.h"
#include "model/payroll/finance_payout_record.h"

#include <QList>

namespace corvantile {

// One page of salary payouts.
struct PaginatedPayouts
{
    QList<FinancePayoutRecord> items;
    qint64 pages = 0;

    // Elements of "items" that are not objects are skipped; "total" and "page" must be numbers when present.
    [[nodiscard]] static PaginatedPayouts fromJson(const json::Json &obj);
};

} // namespace corvantile
