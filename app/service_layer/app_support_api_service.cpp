/*
 * Fetches the support contact without a token and parses the answer only after the success check,
 * which is given a translated failure text.
 */
#include "service_layer/app_support_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

QCoro::Task<AppSupportContact> AppSupportApiService::fetchSupportContact() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(u"/app/support-contact"_s, false);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب رقم دعم التطبيق"));
    co_return AppSupportContact::fromApi(response.jsonObject());
}

} // namespace corvantile
