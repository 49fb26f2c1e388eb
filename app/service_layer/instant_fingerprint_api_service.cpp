/*
 * Sends on-demand presence checks to the server and reads back their state over the
 * "/instant-fingerprint" routes. One side creates a batch for a branch and reads its log; the
 * other lists the user's own pending requests and answers one with an image. The link between the
 * two is the request id, which verify() puts into its path. No state is held here, and a failure
 * status throws in all four methods.
 */
#include "service_layer/instant_fingerprint_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QCoro::Task<InstantFingerprintCreateResult> InstantFingerprintApiService::createBatch(QString branchId,
    int durationMinutes, QStringList employeeIds, std::optional<double> fixedDeductionAmount, bool targetAll) const
{
    // Made an array explicitly: a default JSON value is null, so an empty id list would otherwise
    // be sent as null instead of [].
    json::Json ids = json::Json::array();
    for (const QString &id : employeeIds)
        ids.push_back(id.toStdString());
    json::Json body = {{"branch_id", branchId.trimmed().toStdString()}, {"duration_minutes", durationMinutes},
        {"target_all", targetAll}, {"employee_ids", std::move(ids)}};
    // No value, 0, a negative amount and NaN all fail this test, and the key is then absent from
    // the body.
    if (fixedDeductionAmount && *fixedDeductionAmount > 0)
        body["fixed_deduction_amount"] = *fixedDeductionAmount;
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(u"/instant-fingerprint"_s, std::move(body), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إرسال البصمة الفورية"));
    co_return InstantFingerprintCreateResult::fromApi(response.jsonObject());
}

QCoro::Task<QList<InstantFingerprintAssignmentRow>> InstantFingerprintApiService::fetchMyPending() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(u"/instant-fingerprint/my/pending"_s, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب البصمة الفورية"));
    const json::Json list = response.json();
    QList<InstantFingerprintAssignmentRow> rows;
    if (!list.is_array())
        co_return rows;
    for (const json::Json &element : list) {
        // Elements are checked, not skipped: this loop has no branch that drops an unfit one and
        // carries on.
        json::requireObject(element);
        rows.append(InstantFingerprintAssignmentRow::fromApi(element));
    }
    co_return rows;
}

QCoro::Task<InstantFingerprintAssignmentRow> InstantFingerprintApiService::verify(
    QString requestId, QString imageBase64) const
{
    // The id is trimmed before it becomes a path segment, so stray spaces are not encoded into the
    // URL.
    const QString path = u"/instant-fingerprint/"_s + pathSegment(requestId.trimmed()) + u"/verify"_s;
    json::Json body = {{"image_base64", imageBase64.trimmed().toStdString()}};
    const ApiResponse response = co_await CorvantileApiClient::postJson(path, std::move(body), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل التحقق من البصمة"));
    co_return InstantFingerprintAssignmentRow::fromApi(response.jsonObject());
}

QCoro::Task<InstantFingerprintLogPageData> InstantFingerprintApiService::fetchBranchLog(
    QString branchId, QString status, QString workDate) const
{
    // All five parameters are sent, even when a text is empty. Branch and date are trimmed, but
    // the status goes as given. Page and limit are fixed, so later entries cannot be reached
    // through this method.
    const ApiQuery query {{u"branch_id"_s, branchId.trimmed()}, {u"work_date"_s, workDate.trimmed()},
        {u"status"_s, status}, {u"page"_s, u"1"_s}, {u"limit"_s, u"50"_s}};
    const ApiResponse response = co_await CorvantileApiClient::get(u"/instant-fingerprint/log"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تحميل السجل"));
    co_return InstantFingerprintLogPageData::fromApi(response.jsonObject());
}

} // namespace corvantile
