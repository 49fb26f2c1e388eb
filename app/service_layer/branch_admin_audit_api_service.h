#pragma once

#include "core/civil_date.h"
#include "model/branches/branch_admin_action_logs_page_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The log of the changes branch administrators made, one page of 30 at a time.
class BranchAdminAuditApiService final
{
public:
    static constexpr int kPageSize = 30;

    // period "today", "week" or "month": the server picks the one that holds anchorDay, the organisation's
    // civil day (sent as "yyyy-MM-dd", no zone conversion).
    [[nodiscard]] QCoro::Task<BranchAdminActionLogsPageResult> fetchManagerActions(
        CivilDate anchorDay, qint64 page, QString period) const;
};

} // namespace corvantile
