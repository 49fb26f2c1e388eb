#pragma once

#include <QColor>
#include <QString>

namespace corvantile {

// What a row of the inbox is, which gives its icon and colours: a copy of a notification to everyone, a
// notification whose stored title names an error or an alert, or any other.
enum class NotificationKind { toEveryone, alert, plain };

// One row of the notifications inbox as it is shown.
struct NotificationUiItem
{
    QString id;
    QString title;
    QString body;
    QString timeText;
    NotificationKind kind = NotificationKind::plain;
    // An icon of assets/icons, without ".svg".
    QString icon;
    QColor background;
    QColor foreground;
    bool isUnread = false;
    // No recipient: a copy of a notification to everyone.
    bool sentToEveryone = false;

    // The same row, read.
    [[nodiscard]] NotificationUiItem copyWith() const;
    friend bool operator==(const NotificationUiItem &, const NotificationUiItem &) = default;
};

} // namespace corvantile
