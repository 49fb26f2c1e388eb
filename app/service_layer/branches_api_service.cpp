/*
 * Covers the server's "/branches" area: the list, single branches with their settings, and the
 * read-only views of one branch such as dashboards, presence and roster. Operations that answer
 * with a branch run through readBranch, and the views run through branchGet, which builds the path
 * and checks the status. Each method then only parses its own result type. fetchAllBranches sits
 * on top of fetchBranches and merges its pages into one result.
 */
#include "service_layer/branches_api_service.h"

#include "core/corvantile_api_client.h"
#include "service_layer/page_loop.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Puts the id into the path as one segment, without trimming it or refusing a blank one; that is
// left to the callers.
QString branchPath(const QString &id)
{
    return u"/branches/"_s + pathSegment(id);
}

// Shared by reading, creating and both ways of updating a branch. The request arrives as a task
// and is moved into co_await, since a task can't be copied.
QCoro::Task<BranchItem> readBranch(QCoro::Task<ApiResponse> request, QString fallback)
{
    const ApiResponse response = co_await std::move(request);
    response.requireSuccess(fallback);
    co_return BranchItem::fromApi(response.jsonObject());
}

// The trimmed work date as the only query key, or no query when it is blank.
ApiQuery workDateQuery(const QString &workDate)
{
    const QString date = workDate.trimmed();
    return date.isEmpty() ? ApiQuery {} : ApiQuery {{u"work_date"_s, date}};
}

// Returns the response with its status already checked, so callers go straight to parsing. The
// parameters are values and not references because the coroutine still uses the fallback after it
// has been suspended.
QCoro::Task<ApiResponse> branchGet(QString id, QString tail, ApiQuery query, QString fallback)
{
    const QString path = branchPath(id) + tail;
    // Not const, unlike the responses elsewhere, so that co_return can move it out instead of
    // copying it.
    ApiResponse response = co_await CorvantileApiClient::get(path, true, std::move(query));
    response.requireSuccess(fallback);
    co_return response;
}

} // namespace

// Gives a single page of kPageSize branches; the page number is sent without a range check.
QCoro::Task<BranchesListResult> BranchesApiService::fetchBranches(qint64 page) const
{
    ApiQuery query {{u"page"_s, QString::number(page)}, {u"limit"_s, QString::number(kPageSize)}};
    const ApiResponse response = co_await CorvantileApiClient::get(u"/branches"_s, true, std::move(query));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب الفروع"));
    co_return BranchesListResult::fromApi(response.jsonObject());
}

QCoro::Task<BranchesListResult> BranchesApiService::fetchAllBranches() const
{
    // Captures this, so the service object must live until the returned task has finished. The
    // lambda itself stays in this coroutine's frame while collectPages is awaited.
    const auto fetchPage = [this](qint64 page) { return fetchBranches(page); };
    BranchesListResult all = co_await page_loop::collectPages<BranchesListResult>(fetchPage);
    // The result now holds the branches of all collected pages, so it is marked as a single page;
    // otherwise a caller that goes by the page count would ask for more.
    all.pages = 1;
    co_return all;
}

QCoro::Task<BranchItem> BranchesApiService::fetchBranch(QString id) const
{
    co_return co_await readBranch(CorvantileApiClient::get(branchPath(id), true),
        QCoreApplication::translate("ServerFailures", "فشل جلب بيانات الفرع"));
}

QCoro::Task<BranchItem> BranchesApiService::createBranch(
    QString name, QString address, double latitude, double longitude, double radiusMeters) const
{
    json::Json body = {{"name", name.toStdString()}, {"latitude", latitude}, {"longitude", longitude},
        {"radius_meters", radiusMeters}};
    // Only a truly empty address is left out. Neither name nor address is trimmed, so an address
    // of spaces would be sent; the caller trims its input.
    if (!address.isEmpty())
        body["address"] = address.toStdString();
    co_return co_await readBranch(CorvantileApiClient::postJson(u"/branches"_s, std::move(body), true),
        QCoreApplication::translate("ServerFailures", "فشل إنشاء الفرع"));
}

// Sends the address even when it is empty, unlike createBranch, so that an existing address can be
// replaced by an empty one. All the other values go along too, so the caller passes the unchanged
// ones as well.
QCoro::Task<BranchItem> BranchesApiService::updateBranch(
    QString id, QString name, QString address, double latitude, double longitude, double radiusMeters) const
{
    json::Json body = {{"name", name.toStdString()}, {"address", address.toStdString()}, {"latitude", latitude},
        {"longitude", longitude}, {"radius_meters", radiusMeters}};
    co_return co_await readBranch(CorvantileApiClient::patchJson(branchPath(id), std::move(body)),
        QCoreApplication::translate("ServerFailures", "فشل تحديث الفرع"));
}

// Uses the same path and method as updateBranch but a separate set of keys, so saving attendance
// settings does not send name, address or position. All six settings go out together; the caller
// fills in those it does not change.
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
    co_return co_await readBranch(CorvantileApiClient::patchJson(branchPath(id), std::move(body)),
        QCoreApplication::translate("ServerFailures", "فشل تحديث إعدادات الحضور"));
}

// Completes without a value once the status is accepted; the body of the answer is not read.
QCoro::Task<> BranchesApiService::deleteBranch(QString id) const
{
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(branchPath(id));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف الفرع"));
}

// A work date with text is sent trimmed; a blank one leaves the query empty, so the choice of day
// is the server's.
QCoro::Task<BranchDashboardSummary> BranchesApiService::fetchBranchDashboardSummary(QString id, QString workDate) const
{
    const ApiResponse response = co_await branchGet(id, u"/dashboard-summary"_s, workDateQuery(workDate),
        QCoreApplication::translate("ServerFailures", "فشل جلب ملخص لوحة الفرع"));
    co_return BranchDashboardSummary::fromApi(response.jsonObject());
}

// Takes one number out of the salaries summary, "due_today_monthly", and drops the rest of the
// answer.
QCoro::Task<qint64> BranchesApiService::fetchBranchDashboardSalariesDueTodayMonthly(QString id, QString workDate) const
{
    const ApiResponse response = co_await branchGet(id, u"/dashboard-salaries-summary"_s, workDateQuery(workDate),
        QCoreApplication::translate("ServerFailures", "فشل جلب ملخص الرواتب"));
    co_return json::integer(response.jsonObject(), "due_today_monthly");
}

QCoro::Task<BranchTasksDashboardSummary> BranchesApiService::fetchBranchDashboardTasksSummary(
    QString id, QString workDate) const
{
    const ApiResponse response = co_await branchGet(id, u"/dashboard-tasks-summary"_s, workDateQuery(workDate),
        QCoreApplication::translate("ServerFailures", "فشل جلب ملخص المهام"));
    co_return BranchTasksDashboardSummary::fromApi(response.jsonObject());
}

// Year and month are independent: with only month 3 given, the query is just month=3, and with
// neither it is empty.
QCoro::Task<BranchEmployeeMonthRankings> BranchesApiService::fetchEmployeeMonthRankings(
    QString id, std::optional<int> year, std::optional<int> month) const
{
    ApiQuery query;
    if (year)
        query.append({u"year"_s, QString::number(*year)});
    if (month)
        query.append({u"month"_s, QString::number(*month)});
    const ApiResponse response = co_await branchGet(id, u"/employee-month-rankings"_s, std::move(query),
        QCoreApplication::translate("ServerFailures", "فشل جلب ترتيب موظف الشهر"));
    co_return BranchEmployeeMonthRankings::fromApi(response.jsonObject());
}

// Always sends the work_date key, even if the date is blank, whereas workDateQuery would leave it
// out; callers are expected to give a day.
QCoro::Task<BranchEmployeesPresenceResult> BranchesApiService::fetchBranchEmployeesPresence(
    QString id, QString workDate) const
{
    ApiQuery query {{u"work_date"_s, workDate.trimmed()}};
    const ApiResponse response = co_await branchGet(id, u"/employees-presence"_s, std::move(query),
        QCoreApplication::translate("ServerFailures", "فشل جلب حضور الموظفين"));
    co_return BranchEmployeesPresenceResult::fromApi(response.jsonObject());
}

// Page and limit are part of every request, with the roster's own page size. Date and search are
// added only when they have text: page 2 with search " Ali " and a blank date sends page=2, the
// limit and search=Ali.
QCoro::Task<BranchEmployeesRosterResult> BranchesApiService::fetchBranchEmployeesRoster(
    QString id, qint64 page, std::optional<QString> search, QString workDate) const
{
    ApiQuery query {{u"page"_s, QString::number(page)}, {u"limit"_s, QString::number(kRosterPageSize)}};
    if (!workDate.trimmed().isEmpty())
        query.append({u"work_date"_s, workDate.trimmed()});
    if (search && !search->trimmed().isEmpty())
        query.append({u"search"_s, search->trimmed()});
    const ApiResponse response = co_await branchGet(id, u"/employees-roster"_s, std::move(query),
        QCoreApplication::translate("ServerFailures", "فشل جلب قائمة الموظفين"));
    co_return BranchEmployeesRosterResult::fromApi(response.jsonObject());
}

// Passes an empty query, as the caller has no day to choose here.
QCoro::Task<BranchDailyAttendanceBoardResult> BranchesApiService::fetchDailyAttendanceBoard(QString id) const
{
    const ApiResponse response = co_await branchGet(
        id, u"/daily-attendance-board"_s, {}, QCoreApplication::translate("ServerFailures", "فشل جلب ملخص الحضور"));
    co_return BranchDailyAttendanceBoardResult::fromApi(response.jsonObject());
}

QCoro::Task<BranchLeaveDatesMap> BranchesApiService::fetchBranchLeaveDatesMap(
    QString id, QString workDateFrom, QString workDateTo) const
{
    const QString branchId = id.trimmed();
    // A blank id completes with an empty map and sends nothing, so a screen with no branch
    // selected needs no special case. The caller can't tell this from a branch without leave.
    if (branchId.isEmpty())
        co_return BranchLeaveDatesMap {};
    // Both ends of the range are sent as given, with no trimming and no check that the first is
    // not after the second.
    ApiQuery query {{u"work_date_from"_s, workDateFrom}, {u"work_date_to"_s, workDateTo}};
    const ApiResponse response = co_await branchGet(branchId, u"/leave-dates-map"_s, std::move(query),
        QCoreApplication::translate("ServerFailures", "فشل جلب إجازات الفرع"));
    co_return BranchLeaveDatesMap::fromApi(response.jsonObject());
}

} // namespace corvantile
