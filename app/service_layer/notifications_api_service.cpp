#include "service_layer/notifications_api_service.h"

#include "core/corvantile_api_client.h"

namespace corvantile {

QCoro::Task<NotificationsListResult> NotificationsApiService::fetchNotifications(qint64 page) const
{
    const ApiQuery query {
        {QStringLiteral("page"), QString::number(page)}, {QStringLiteral("limit"), QStringLiteral("25")}};
    const ApiResponse response = co_await CorvantileApiClient::get(QStringLiteral("/notifications"), true, query);
    response.requireSuccess(QStringLiteral("فشل جلب الإشعارات"));
    co_return NotificationsListResult::fromApi(response.jsonObject(), page);
}

QCoro::Task<qint64> NotificationsApiService::fetchUnreadNotificationsCount() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(QStringLiteral("/notifications/unread-count"), true);
    response.requireSuccess(QStringLiteral("فشل جلب عدد الإشعارات"));
    co_return json::integer(response.jsonObject(), "count");
}

QCoro::Task<> NotificationsApiService::markNotificationRead(QString id) const
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        co_return;
    const ApiResponse response = co_await CorvantileApiClient::postJson(
        QStringLiteral("/notifications/") + pathSegment(trimmed) + QStringLiteral("/read"), json::Json::object(), true);
    response.requireSuccess(QStringLiteral("فشل تعليم الإشعار كمقروء"));
}

QCoro::Task<> NotificationsApiService::createNotification(QString message, QString recipientUserId) const
{
    json::Json body = json::Json::object();
    body["title"] = "تنبيه من الإدارة";
    body["body"] = message.trimmed().toStdString();
    if (!recipientUserId.isEmpty())
        body["recipient_user_id"] = recipientUserId.toStdString();
    const ApiResponse response = co_await CorvantileApiClient::postJson(QStringLiteral("/notifications"), body, true);
    response.requireSuccess(QStringLiteral("فشل إرسال الإشعار"), SuccessStatus::Only200);
}

} // namespace corvantile
