/*
 * Maps four terminal operations onto the server's "/integrations/fingerprint" routes and turns the
 * JSON answers into model values. A method builds a query or body, awaits CorvantileApiClient and
 * then judges the answer; nothing is kept between calls, so they may run in any order. They differ
 * in how trouble is reported: listing and linking throw on a failure status, reading the sync
 * settings turns a 404 into no value, and queueing an employee turns a failure status into false.
 */
#include "service_layer/fingerprint_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// Only the id goes through pathSegment(). The tail is appended as it stands, so it must start with
// a slash and already be fit for a URL: id 7 with "/terminal" ends in "/branches/7/terminal".
QString branchPath(const QString &branchId, const char *tail)
{
    return u"/integrations/fingerprint/branches/"_s + pathSegment(branchId) + QLatin1String(tail);
}

} // namespace

QCoro::Task<QList<FingerprintTerminalInfo>> FingerprintApiService::fetchTerminals(QString branchId) const
{
    ApiQuery query;
    // Without an id the parameter is left out altogether, so the request carries no branch filter.
    if (!branchId.isEmpty())
        query.append({u"branch_id"_s, branchId});
    const ApiResponse response
        = co_await CorvantileApiClient::get(u"/integrations/fingerprint/terminals"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب أجهزة البصمة"));
    const json::Json list = response.json();
    QList<FingerprintTerminalInfo> terminals;
    if (!list.is_array())
        co_return terminals;
    for (const json::Json &element : list) {
        if (element.is_object())
            terminals.append(FingerprintTerminalInfo::fromApi(element));
    }
    co_return terminals;
}

QCoro::Task<FingerprintTerminalInfo> FingerprintApiService::linkBranchTerminal(
    QString apiPassword, QString branchId, QString lanIp, QString name, QString serialNumber) const
{
    // Thrown inside a coroutine, so the caller meets it on awaiting the task, not at the call
    // itself.
    if (branchId.isEmpty())
        throw ApiException(QCoreApplication::translate("ServerFailures", "معرّف الفرع غير صالح"));
    json::Json body = {{"name", name.trimmed().toStdString()}, {"serial_number", serialNumber.trimmed().toStdString()},
        {"vendor", "aiface"}};
    // A blank address or password leaves its key out of the body, while name and serial number are
    // sent even when blank.
    if (!lanIp.trimmed().isEmpty())
        body["lan_ip"] = lanIp.trimmed().toStdString();
    if (!apiPassword.trimmed().isEmpty())
        body["api_password"] = apiPassword.trimmed().toStdString();
    const ApiResponse response
        = co_await CorvantileApiClient::putJson(branchPath(branchId, "/terminal"), std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل ربط جهاز البصمة"));
    const json::Json answer = response.json();
    if (!answer.is_object())
        throw ApiException(QCoreApplication::translate("ServerFailures", "استجابة غير متوقعة من السيرفر"));
    co_return FingerprintTerminalInfo::fromApi(answer);
}

QCoro::Task<std::optional<AifaceSyncConfig>> FingerprintApiService::fetchAifaceSyncConfig(QString branchId) const
{
    if (branchId.isEmpty())
        co_return std::nullopt;
    const ApiResponse response = co_await CorvantileApiClient::get(branchPath(branchId, "/aiface-sync-config"), true);
    // Has to stand before requireSuccess(), or a branch without settings would reach the caller as
    // a failure.
    if (response.statusCode == 404)
        co_return std::nullopt;
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب إعدادات جهاز البصمة"));
    const json::Json answer = response.json();
    if (!answer.is_object())
        co_return std::nullopt;
    co_return AifaceSyncConfig::fromApi(answer);
}

QCoro::Task<bool> FingerprintApiService::queueEmployeePushToTerminal(
    QString branchId, QString employeeNumber, QString fullName, std::optional<QString> imageBase64) const
{
    if (branchId.isEmpty())
        co_return false;
    json::Json body = {{"employee_number", employeeNumber.toStdString()}, {"full_name", fullName.toStdString()}};
    // Trimming only decides whether there is an image; the text itself is sent untrimmed.
    if (imageBase64 && !imageBase64->trimmed().isEmpty())
        body["image_base64"] = imageBase64->toStdString();
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(branchPath(branchId, "/queue-employee-push"), std::move(body), true);
    if (!response.isSuccess())
        co_return false;
    // Covers the reading of the answer only. An exception from the awaited request lies outside
    // this block and still reaches the caller.
    try {
        const json::Json answer = response.json();
        const json::Json *queued = answer.is_object() ? json::find(answer, "queued_commands") : nullptr;
        // The type test keeps get<double>() from throwing on a non-number. A count of 2 gives
        // true; 0, the text "2" or a missing key gives false.
        if (queued && !queued->is_number())
            co_return false;
        co_return queued && queued->get<double>() > 0;
    } catch (const ApiParseError &) {
        co_return false;
    }
}

} // namespace corvantile
