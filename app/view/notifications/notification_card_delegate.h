#pragma once

#include "model/notifications/notification_ui_item.h"

#include <QRect>
#include <QStringList>
#include <QStyledItemDelegate>

namespace corvantile {

// One inbox card, right to left: the icon square in the row's colours, the title over the body (at most four
// lines, then an ellipsis; none when the body is empty), and at the end the unread dot over the time text.
class NotificationCardDelegate final : public QStyledItemDelegate
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationCardDelegate)

public:
    static constexpr int kGapDesignHeight = 14;
    static constexpr int kBodyMaxLines = 4;
    static constexpr int kIndicatorDesignSize = 24;

    // Where the parts of a card of the given width go; rects relative to the card's top left.
    struct Layout
    {
        QRect card;
        QRect icon;
        QRect title;
        QStringList titleLines;
        QRect body;
        QStringList bodyLines;
        QRect dot;
        QRect time;
    };

    explicit NotificationCardDelegate(QObject *parent = nullptr);
    ~NotificationCardDelegate() override;

    [[nodiscard]] static Layout layoutFor(const NotificationUiItem &item, int width);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};

} // namespace corvantile
