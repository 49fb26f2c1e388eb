#include "service_layer/branches_api_service.h"

#include "core/corvantile_api_client.h"

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

QString branchPath(const QString &id)
{
    return u"/branches/"_s + pathSegment(id);
}

QCoro::Task<BranchItem> readBranch(QCoro::Task<ApiResponse> request, QString fallback)
{
    const ApiResponse response = co_await std::move(request);
    response.requireSuccess(fallback);
    co_return BranchItem::fromApi(response.jsonObject());
}

} // namespace

QCoro::Task<BranchesListResult> BranchesApiService::fetchBranches(qint64 page) const
{
    ApiQuery query{{u"page"_s, QString::number(page)}, {u"limit"_s, QString::number(kPageSize)}};
    const ApiResponse response = co_await CorvantileApiClient::get(u"/branches"_s, true, std::move(query));
    response.requireSuccess(u"فشل جلب الفروع"_s);
    co_return BranchesListResult::fromApi(response.jsonObject());
}

QCoro::Task<BranchesListResult> BranchesApiService::fetchAllBranches() const
{
    BranchesListResult all;
    for (qint64 page = 1;; ++page) {
        BranchesListResult current = co_await fetchBranches(page);
        const bool empty = current.items.isEmpty();
        all.items.append(std::move(current.items));
        all.total = current.total;
        if (empty || page >= current.pages)
            break;
    }
    all.pages = 1;
    co_return all;
}

QCoro::Task<BranchItem> BranchesApiService::fetchBranch(QString id) const
{
    co_return co_await readBranch(CorvantileApiClient::get(branchPath(id), true), u"فشل جلب بيانات الفرع"_s);
}

QCoro::Task<BranchItem> BranchesApiService::createBranch(QString name, QString address, double latitude,
                                                         double longitude, double radiusMeters) const
{
    json::Json body = {{"name", name.toStdString()},
                       {"latitude", latitude},
                       {"longitude", longitude},
                       {"radius_meters", radiusMeters}};
    if (!address.isEmpty())
        body["address"] = address.toStdString();
    co_return co_await readBranch(CorvantileApiClient::postJson(u"/branches"_s, std::move(body), true), u"فشل إنشاء الفرع"_s);
}

QCoro::Task<BranchItem> BranchesApiService::updateBranch(QString id, QString name, QString address, double latitude,
                                                         double longitude, double radiusMeters) const
{
    json::Json body = {{"name", name.toStdString()},
                       {"address", address.toStdString()},
                       {"latitude", latitude},
                       {"longitude", longitude},
                       {"radius_meters", radiusMeters}};
    co_return co_await readBranch(CorvantileApiClient::patchJson(branchPath(id), std::move(body)), u"فشل تحديث الفرع"_s);
}

QCoro::Task<BranchItem> BranchesApiService::updateBranchAttendanceSettings(QString id, AttendanceSettings s) const
{
    json::Json body = {
        {"employees_attendance_mode", s.employeesAttendanceMode.toStdString()},
        {"delegates_attendance_mode", s.delegatesAttendanceMode.toStdString()},
        {"branch_admins_attendance_mode", s.branchAdminsAttendanceMode.toStdString()},
        {"terminal_punch_min_gap_minutes", s.terminalPunchMinGapMinutes},
        {"terminal_check_in_window_minutes", s.terminalCheckInWindowMinutes},
        {"terminal_check_out_window_minutes", s.terminalCheckOutWindowMinutes},
    };
    co_return co_await readBranch(CorvantileApiClient::patchJson(branchPath(id), std::move(body)), u"فشل تحديث إعدادات الحضور"_s);
}

QCoro::Task<> BranchesApiService::deleteBranch(QString id) const
{
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(branchPath(id));
    response.requireSuccess(u"فشل حذف الفرع"_s);
}

} // namespace corvantile
