#pragma once

#include "core/json_reader.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvantile {

// One notification as the server sends it.
struct NotificationListRow
{
    QString id;
    QString title;
    QString body;
    std::optional<QString> recipientUserId; // none or empty: sent to everyone
    QDateTime createdAt;
    bool isRead = false;

    // "is_read" counts as read for true and for the text "true".
    [[nodiscard]] static NotificationListRow fromApi(const json::Json &obj);
};

} // namespace corvantile
