/*
 * Turns one JSON object into a notification row, with a fallback for a creation time or a read
 * flag of the wrong type.
 */
#include "model/notifications/notification_list_row.h"

#include "core/api_date_time.h"
#include "core/organization_timezone.h"

namespace corvantile {

NotificationListRow NotificationListRow::fromApi(const json::Json &obj)
{
    NotificationListRow row;
    row.id = json::text(obj, "id");
    row.title = json::text(obj, "title");
    row.body = json::text(obj, "body");
    row.recipientUserId = json::optText(obj, "recipient_user_id");
    const json::Json *createdAt = json::find(obj, "created_at");
    // An empty text still goes to the parser; the current instant stands in only when the field is
    // missing or not a text.
    row.createdAt = createdAt && createdAt->is_string() ? parseApiDateTime(json::textForm(*createdAt))
                                                        : OrganizationTimezone::orgNowUtc();
    const json::Json *isRead = json::find(obj, "is_read");
    // The match is exact: the number 1 and the text "True" both leave the row unread.
    row.isRead = isRead
        && ((isRead->is_boolean() && isRead->get<bool>())
            || (isRead->is_string() && isRead->get_ref<const std::string &>() == "true"));
    return row;
}

} // namespace corvantile
