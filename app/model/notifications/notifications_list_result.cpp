/*
 * Reads one page of notifications, building each row through NotificationListRow::fromApi.
 */
#include "model/notifications/notifications_list_result.h"

namespace corvantile {

NotificationsListResult NotificationsListResult::fromApi(const json::Json &obj, qint64 requestedPage)
{
    json::requireObject(obj);
    NotificationsListResult result;
    result.items = json::objectList<NotificationListRow>(obj, "items", &NotificationListRow::fromApi);
    result.page = json::integer(obj, "page", requestedPage);
    // The two reads after this one drop their values; they only make a value that is not a number
    // an error.
    result.pages = json::integer(obj, "pages");
    (void)json::integer(obj, "limit");
    (void)json::integer(obj, "total");
    return result;
}

} // namespace corvantile
