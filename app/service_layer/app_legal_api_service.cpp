/*
 * Reads, saves and deletes the privacy policy, with all three calls on one path and told apart by
 * their HTTP method. Each awaits the answer and requires success with a translated message; the
 * two calls that return a policy parse the body only after that check.
 */
#include "service_layer/app_legal_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

const QString kPath = u"/app/privacy-policy"_s;

} // namespace

QCoro::Task<PrivacyPolicy> AppLegalApiService::fetchPrivacyPolicy() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(kPath, false);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب شروط الخصوصية"));
    co_return PrivacyPolicy::fromApi(response.jsonObject());
}

QCoro::Task<PrivacyPolicy> AppLegalApiService::upsertPrivacyPolicy(QString title, QString body) const
{
    json::Json request = {{"title", title.toStdString()}, {"body", body.toStdString()}};
    const ApiResponse response = co_await CorvantileApiClient::putJson(kPath, std::move(request));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حفظ شروط الخصوصية"));
    // The returned policy is built from the server's answer, not from the texts that were sent.
    co_return PrivacyPolicy::fromApi(response.jsonObject());
}

QCoro::Task<> AppLegalApiService::deletePrivacyPolicy() const
{
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(kPath);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف شروط الخصوصية"));
}

} // namespace corvantile
