#pragma once

#include "core/json_reader.h"
#include "model/notifications/notification_list_row.h"

#include <QList>

namespace corvantile {

// One page of the signed-in user's notifications.
struct NotificationsListResult
{
    QList<NotificationListRow> items;
    qint64 page = 0;
    qint64 pages = 0;

    // Every element of "items" must be an object; a missing "page" gives requestedPage.
    [[nodiscard]] static NotificationsListResult fromApi(const json::Json &obj, qint64 requestedPage);
};

} // namespace corvantile
