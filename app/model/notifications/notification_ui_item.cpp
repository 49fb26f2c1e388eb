/*
 * Copies an inbox row and clears its unread flag, leaving the source unchanged.
 */
#include "model/notifications/notification_ui_item.h"

namespace corvantile {

NotificationUiItem NotificationUiItem::copyWith() const
{
    NotificationUiItem read = *this;
    read.isUnread = false;
    return read;
}

} // namespace corvantile
