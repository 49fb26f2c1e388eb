#include "service_layer/app_legal_api_service.h"

#include "core/corvantile_api_client.h"

namespace corvantile {

namespace {

const QString kPath = QStringLiteral("/app/privacy-policy");

} // namespace

QCoro::Task<PrivacyPolicy> AppLegalApiService::fetchPrivacyPolicy() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(kPath, false);
    response.requireSuccess(QStringLiteral("فشل جلب شروط الخصوصية"));
    co_return PrivacyPolicy::fromApi(response.jsonObject());
}

QCoro::Task<PrivacyPolicy> AppLegalApiService::upsertPrivacyPolicy(QString title, QString body) const
{
    json::Json request = {{"title", title.toStdString()}, {"body", body.toStdString()}};
    const ApiResponse response = co_await CorvantileApiClient::putJson(kPath, std::move(request));
    response.requireSuccess(QStringLiteral("فشل حفظ شروط الخصوصية"));
    co_return PrivacyPolicy::fromApi(response.jsonObject());
}

QCoro::Task<> AppLegalApiService::deletePrivacyPolicy() const
{
    const ApiResponse response = co_await CorvantileApiClient::deleteRequest(kPath);
    response.requireSuccess(QStringLiteral("فشل حذف شروط الخصوصية"));
}

} // namespace corvantile
