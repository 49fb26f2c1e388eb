#include "service_layer/app_support_api_service.h"

#include "core/corvantile_api_client.h"

namespace corvantile {

QCoro::Task<AppSupportContact> AppSupportApiService::fetchSupportContact() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(QStringLiteral("/app/support-contact"), false);
    response.requireSuccess(QStringLiteral("فشل جلب رقم دعم التطبيق"));
    co_return AppSupportContact::fromApi(response.jsonObject());
}

} // namespace corvantile
