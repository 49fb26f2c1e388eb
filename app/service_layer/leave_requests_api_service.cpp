/*
 * Lists leave requests, counts the pending ones and sends the decision on a single request. Both
 * decisions share decisionPath() and return the row the server answers with, so a caller can
 * replace its own copy without reloading the list. A failure status throws, except in the count,
 * which falls back to 0. Nothing is stored between calls.
 */
#include "service_layer/leave_requests_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// The action is appended without encoding, so it must be a plain path word; the callers pass
// "approve" and "reject".
QString decisionPath(const QString &requestId, const QString &action)
{
    return u"/leave-requests/"_s + pathSegment(requestId.trimmed()) + u'/' + action;
}

} // namespace

QCoro::Task<QList<LeaveRequestRow>> LeaveRequestsApiService::fetchLeaveRequests(
    QString branchId, QString status, QString employeeId) const
{
    // The status is sent even when empty, whereas a blank branch or employee id drops its filter.
    ApiQuery query {{u"status"_s, status}};
    if (!branchId.trimmed().isEmpty())
        query.append({u"branch_id"_s, branchId.trimmed()});
    if (!employeeId.trimmed().isEmpty())
        query.append({u"employee_id"_s, employeeId.trimmed()});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/leave-requests"_s, true, query);
    // requireSuccess() ends the method by throwing, so the parsing below sees successful answers
    // only. The check around it means the translated text is looked up only on failure.
    if (!response.isSuccess())
        response.requireSuccess(QCoreApplication::translate("LeaveRequestsApiService", "فشل تحميل الطلبات"));
    co_return json::objectList<LeaveRequestRow>(response.jsonObject(), "items", &LeaveRequestRow::fromApi);
}

QCoro::Task<int> LeaveRequestsApiService::fetchPendingLeaveRequestsCount(QString branchId) const
{
    ApiQuery query;
    if (!branchId.trimmed().isEmpty())
        query.append({u"branch_id"_s, branchId.trimmed()});
    const ApiResponse response = co_await CorvantileApiClient::get(u"/leave-requests/pending-count"_s, true, query);
    // Only the status is softened to 0; exceptions from the request or from reading the answer are
    // not caught here.
    if (!response.isSuccess())
        co_return 0;
    co_return static_cast<int>(json::integer(response.jsonObject(), "count"));
}

QCoro::Task<LeaveRequestRow> LeaveRequestsApiService::approveLeaveRequest(QString requestId, bool isPaid) const
{
    const QString path = decisionPath(requestId, u"approve"_s);
    // Sent for false too, so an unpaid approval is stated in the body rather than implied by a
    // missing key.
    json::Json body = {{"is_paid", isPaid}};
    const ApiResponse response = co_await CorvantileApiClient::postJson(path, std::move(body), true);
    if (!response.isSuccess())
        //: A text of the leave requests api service.
        response.requireSuccess(QCoreApplication::translate("LeaveRequestsApiService", "فشل الموافقة"));
    co_return LeaveRequestRow::fromApi(response.jsonObject());
}

QCoro::Task<LeaveRequestRow> LeaveRequestsApiService::rejectLeaveRequest(QString reason, QString requestId) const
{
    const QString path = decisionPath(requestId, u"reject"_s);
    // Starts as an object because a default JSON value is null, and without a reason the body
    // would then be null instead of {}.
    json::Json body = json::Json::object();
    if (!reason.trimmed().isEmpty())
        body["reason"] = reason.trimmed().toStdString();
    const ApiResponse response = co_await CorvantileApiClient::postJson(path, std::move(body), true);
    if (!response.isSuccess())
        //: A text of the leave requests api service.
        response.requireSuccess(QCoreApplication::translate("LeaveRequestsApiService", "فشل الرفض"));
    co_return LeaveRequestRow::fromApi(response.jsonObject());
}

} // namespace corvantile
