/*
 * Reads the user's notifications page by page, fetches the unread count, marks single entries as
 * read and sends management alerts. Marking an entry returns no new count, so a caller showing one
 * has to fetch it again. A failure status throws in all four methods.
 */
#include "service_layer/notifications_api_service.h"

#include "core/corvantile_api_client.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace corvantile {

QCoro::Task<NotificationsListResult> NotificationsApiService::fetchNotifications(qint64 page) const
{
    const ApiQuery query {{u"page"_s, QString::number(page)}, {u"limit"_s, u"25"_s}};
    const ApiResponse response = co_await CorvantileApiClient::get(u"/notifications"_s, true, query);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب الإشعارات"));
    // The requested page number is handed to the parser along with the answer.
    co_return NotificationsListResult::fromApi(response.jsonObject(), page);
}

QCoro::Task<qint64> NotificationsApiService::fetchUnreadNotificationsCount() const
{
    const ApiResponse response = co_await CorvantileApiClient::get(u"/notifications/unread-count"_s, true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل جلب عدد الإشعارات"));
    co_return json::integer(response.jsonObject(), "count");
}

QCoro::Task<> NotificationsApiService::markNotificationRead(QString id) const
{
    const QString trimmed = id.trimmed();
    // Checked after trimming, since an id of spaces would otherwise leave the path without a
    // usable segment.
    if (trimmed.isEmpty())
        co_return;
    const ApiResponse response = co_await CorvantileApiClient::postJson(
        u"/notifications/"_s + pathSegment(trimmed) + u"/read"_s, json::Json::object(), true);
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل تعليم الإشعار كمقروء"));
}

QCoro::Task<> NotificationsApiService::createNotification(QString message, QString recipientUserId) const
{
    json::Json body = json::Json::object();
    // The title is fixed and not passed through translate(), so it stays Arabic whatever the
    // sender's interface language.
    body["title"] = "تنبيه من الإدارة";
    body["body"] = message.trimmed().toStdString();
    if (!recipientUserId.isEmpty())
        body["recipient_user_id"] = recipientUserId.toStdString();
    const ApiResponse response = co_await CorvantileApiClient::postJson(u"/notifications"_s, body, true);
    // Stricter than the other calls here: even a 201 or 204 is reported as a failure to send.
    response.requireSuccess(QCoreApplication::translate("ServerFailures", "فشل إرسال الإشعار"), SuccessStatus::Only200);
}

} // namespace corvantile
