/*
 * Turns attendance reads and writes into server requests, with the manager's manual records on a
 * path of their own. Both fetch-all methods go through the single-page fetch, which they hand to a
 * page collector as a callable. Optional values are left out of a request instead of being sent
 * empty. The writes check the answer but return nothing, so a caller that shows a list has to
 * fetch it again.
 */
#include "service_layer/attendance_api_service.h"

#include "core/corvantile_api_client.h"
#include "service_layer/page_loop.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QString kAttendancePath = u"/attendance"_s;
const QString kManualPath = u"/attendance/manager-manual"_s;
// How many pages of a month's records are asked at once.
constexpr qint64 kParallelPages = 4;

std::string utf8(const QString &text)
{
    return text.toStdString();
}

} // namespace

QCoro::Task<AttendanceListResult> AttendanceApiService::fetchAttendance(
    qint64 limit, qint64 page, AttendanceFilter filter) const
{
    ApiQuery query {{u"page"_s, QString::number(page)}, {u"limit"_s, QString::number(limit)}};
    // The ids and the type are tested untrimmed, so a text of spaces is still sent; the dates
    // below are trimmed first and dropped when blank.
    if (!filter.branchId.isEmpty())
        query.append({u"branch_id"_s, filter.branchId});
    if (!filter.employeeId.isEmpty())
        query.append({u"employee_id"_s, filter.employeeId});
    if (!filter.attendanceType.isEmpty())
        query.append({u"attendance_type"_s, filter.attendanceType});
    if (const QString from = filter.workDateFrom.trimmed(); !from.isEmpty())
        query.append({u"work_date_from"_s, from});
    if (const QString to = filter.workDateTo.trimmed(); !to.isEmpty())
        query.append({u"work_date_to"_s, to});
    const ApiResponse response = co_await CorvantileApiClient::get(kAttendancePath, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب سجلات الحضور"));
    co_return AttendanceListResult::fromApi(response.jsonObject(), page);
}

QCoro::Task<AttendanceListResult> AttendanceApiService::fetchAllAttendance(AttendanceFilter filter) const
{
    // The filter is copied into the callable, which lives in this coroutine's frame until the
    // collector is done. The service itself is held by pointer, so it must outlive the task.
    const auto fetchPage = [this, filter](qint64 page) { return fetchAttendance(100, page, filter); };
    AttendanceListResult all = co_await page_loop::collectPages<AttendanceListResult>(fetchPage);
    // The joined list presents itself as a single page, so a caller that looks at the page count
    // does not ask for more.
    all.page = 1;
    all.pages = 1;
    co_return all;
}

QCoro::Task<AttendanceListResult> AttendanceApiService::fetchAllAttendanceInParallel(
    AttendanceFilter filter, std::function<void(qint64, qint64)> progress) const
{
    const auto fetchPage = [this, filter](qint64 page) { return fetchAttendance(100, page, filter); };
    // With 950 matching records there are 10 pages of 100: the first is read alone, then the other
    // 9 with at most 4 requests open at once.
    AttendanceListResult all
        = co_await page_loop::collectPagesInParallel<AttendanceListResult>(fetchPage, kParallelPages, progress);
    all.page = 1;
    all.pages = 1;
    co_return all;
}

QCoro::Task<> AttendanceApiService::createAttendance(QString attendanceType, QString employeeId,
    QString faceImageBase64, std::optional<double> latitude, std::optional<double> longitude) const
{
    json::Json body = json::Json::object();
    body["employee_id"] = utf8(employeeId);
    body["attendance_type"] = utf8(attendanceType);
    // The client claims no face match: the flag is false even when a photo goes along.
    body["face_verified"] = false;
    // Each coordinate is tested for presence and not for its value, so 0.0 is sent like any other
    // number.
    if (latitude)
        body["latitude"] = *latitude;
    if (longitude)
        body["longitude"] = *longitude;
    if (const QString photo = faceImageBase64.trimmed(); !photo.isEmpty())
        body["image_base64"] = utf8(photo);
    const ApiResponse response = co_await CorvantileApiClient::postJson(kAttendancePath, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تسجيل الحضور"));
}

QCoro::Task<> AttendanceApiService::managerManualCreateAttendance(
    QString attendanceType, QString employeeId, QString timeHhmm, QString workDate) const
{
    json::Json body = json::Json::object();
    body["employee_id"] = utf8(employeeId);
    body["attendance_type"] = utf8(attendanceType);
    body["time_hhmm"] = utf8(timeHhmm);
    // Without a date the key is left out, which leaves the choice of day to the server.
    if (const QString date = workDate.trimmed(); !date.isEmpty())
        body["work_date"] = utf8(date);
    const ApiResponse response = co_await CorvantileApiClient::postJson(kManualPath, body, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إضافة السجل"));
}

QCoro::Task<> AttendanceApiService::managerManualDeleteAttendance(
    QString attendanceType, QString employeeId, QString workDate) const
{
    // The record is named by employee, type and optional date, not by a record id, and these go in
    // the query because the request has no body.
    ApiQuery query {{u"employee_id"_s, employeeId}, {u"attendance_type"_s, attendanceType}};
    if (const QString date = workDate.trimmed(); !date.isEmpty())
        query.append({u"work_date"_s, date});
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(kManualPath, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إلغاء السجل"));
}

} // namespace corvantile
