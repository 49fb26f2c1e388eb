#pragma once

#include "model/notifications/notifications_list_result.h"

#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The server area "/notifications": the signed-in user's notifications and alerts sent by the management.
class NotificationsApiService final
{
public:
    [[nodiscard]] QCoro::Task<NotificationsListResult> fetchNotifications(qint64 page) const;
    [[nodiscard]] QCoro::Task<qint64> fetchUnreadNotificationsCount() const;
    // A blank id completes at once without a request.
    [[nodiscard]] QCoro::Task<> markNotificationRead(QString id) const;
    // Sends "تنبيه من الإدارة" with the trimmed message; an empty recipient id goes to everyone. Only 200 succeeds.
    [[nodiscard]] QCoro::Task<> createNotification(QString message, QString recipientUserId) const;
};

} // namespace corvantile
