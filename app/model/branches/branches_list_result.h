#pragma once

#include "model/branches/branch_item.h"

#include <QList>

namespace corvantile {

// One page of branches (or all of them, with pages 1).
struct BranchesListResult
{
    QList<BranchItem> items;
    qint64 total = 0;
    qint64 pages = 0;

    // "items" of objects; "page" and "limit" must be numbers when present; total defaults to the item count.
    [[nodiscard]] static BranchesListResult fromApi(const json::Json &obj);
};

} // namespace corvantile
