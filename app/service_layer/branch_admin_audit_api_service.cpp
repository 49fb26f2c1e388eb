/*
 * Fetches one page of the log of branch administrators' actions, with the period, day, page and
 * page size as query keys, and parses the answer once the status has passed.
 */
#include "service_layer/branch_admin_audit_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QCoro::Task<BranchAdminActionLogsPageResult> BranchAdminAuditApiService::fetchManagerActions(
    CivilDate anchorDay, qint64 page, QString period) const
{
    // Zero-pads each part to a fixed width, so year 2025, month 3 and day 7 give "2025-03-07".
    // Building it from the plain numbers keeps time zones out of it.
    const QString date = u"%1-%2-%3"_s.arg(anchorDay.year, 4, 10, QLatin1Char('0'))
                             .arg(anchorDay.month, 2, 10, QLatin1Char('0'))
                             .arg(anchorDay.day, 2, 10, QLatin1Char('0'));
    const ApiQuery query {{u"period"_s, period}, {u"date"_s, date}, {u"page"_s, QString::number(page)},
        {u"limit"_s, QString::number(kPageSize)}};
    const ApiResponse response = co_await CorvantileApiClient::get(u"/audit/branch-admin-actions"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب سجل الحركات"));
    co_return BranchAdminActionLogsPageResult::fromApi(response.jsonObject());
}

} // namespace corvantile
