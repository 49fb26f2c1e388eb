/*
 * Reads and changes organisation-wide settings, namely work times and the value of a reward point,
 * and requests deletion of the account. The two settings follow one pattern: a GET reads them, a
 * PATCH changes them, and both answers go through the same fromApi(), so a caller can show the
 * result of a save without reading again. Failure statuses throw, and nothing is cached.
 */
#include "service_layer/organization_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

namespace corvantile {

using namespace Qt::StringLiterals;

QCoro::Task<OrganizationWorkTimes> OrganizationApiService::fetchWorkTimes() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(u"/organizations/work-times"_s, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب أوقات الدوام"));
    co_return OrganizationWorkTimes::fromApi(response.jsonObject());
}

QCoro::Task<OrganizationWorkTimes> OrganizationApiService::updateWorkTimes(QList<DailyWorkTimeSlot> dailyWorkTimes,
    QString defaultWorkEndTime, QString defaultWorkStartTime, QList<int> workingWeekdays) const
{
    // The end time comes before the start time in the parameter list. Both are QString, so swapped
    // arguments would compile and be sent under the wrong keys.
    json::Json body = {{"default_work_start_time", defaultWorkStartTime.toStdString()},
        {"default_work_end_time", defaultWorkEndTime.toStdString()}};
    // An empty list means "not given" and leaves the key out, so this method cannot be used to
    // send a week without working days. The copy into std::vector gives the JSON library a
    // standard container to turn into an array.
    if (!workingWeekdays.isEmpty())
        body["working_weekdays"] = std::vector<int>(workingWeekdays.begin(), workingWeekdays.end());
    // As with the weekdays, an empty list is not sent, so it cannot serve to clear the daily
    // slots.
    if (!dailyWorkTimes.isEmpty()) {
        json::Json slotList = json::Json::array();
        for (const DailyWorkTimeSlot &slot : dailyWorkTimes)
            slotList.push_back(slot.toJson());
        body["daily_work_times"] = std::move(slotList);
    }
    const ApiResponse response
        = co_await CorvantileApiClient::patchJson(u"/organizations/work-times"_s, std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حفظ أوقات الدوام"));
    // Returns what the server answered, not the arguments, so the caller should take over this
    // value after saving.
    co_return OrganizationWorkTimes::fromApi(response.jsonObject());
}

QCoro::Task<OrganizationRewardPoints> OrganizationApiService::fetchRewardPoints() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(u"/organizations/reward-points"_s, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب إعدادات النقاط"));
    co_return OrganizationRewardPoints::fromApi(response.jsonObject());
}

QCoro::Task<OrganizationRewardPoints> OrganizationApiService::patchRewardPoints(double rewardPointIqdValue) const
{
    // The value is sent as given; no range is checked on this side.
    json::Json body = {{"reward_point_iqd_value", rewardPointIqdValue}};
    const ApiResponse response
        = co_await CorvantileApiClient::patchJson(u"/organizations/reward-points"_s, std::move(body));
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حفظ إعدادات النقاط"));
    co_return OrganizationRewardPoints::fromApi(response.jsonObject());
}

QCoro::Task<> OrganizationApiService::deleteOrganizationAccount(QString currentPassword) const
{
    json::Json body = {{"current_password", currentPassword.toStdString()}};
    const ApiResponse response
        = co_await CorvantileApiClient::postJson(u"/organizations/delete-account"_s, std::move(body), true);
    // Any other status throws, even another 2xx one, so a caller that gets past the await knows
    // the server answered exactly 200.
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل حذف الحساب"), SuccessStatus::Only200);
}

} // namespace corvantile
