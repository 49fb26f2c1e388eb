#pragma once

#include "model/branches/branch_admin_action_log_row.h"

#include <QList>

namespace corvantile {

// One page of the branch administrators' action log.
struct BranchAdminActionLogsPageResult
{
    QList<BranchAdminActionLogRow> items;
    qint64 pages = 1;

    // "items" must hold objects; "page", "limit" and "total" are checked as numbers; "pages" missing gives 1.
    [[nodiscard]] static BranchAdminActionLogsPageResult fromApi(const json::Json &obj);
};

} // namespace corvantile
