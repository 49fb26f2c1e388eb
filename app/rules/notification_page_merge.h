#pragma once

#include "model/notifications/notification_ui_item.h"

#include <QList>
#include <QSet>
#include <QString>

namespace corvantile {

// The inbox's rows with the set of their ids, so that a further page is merged without looking at the rows held.
class NotificationPageMerge final
{
public:
    [[nodiscard]] const QList<NotificationUiItem> &rows() const { return _rows; }

    // The rows become exactly the page, duplicates included.
    void replace(QList<NotificationUiItem> page);
    // Appends, in order, the rows of the page whose id is not held yet; two rows with one id inside the page are
    // both kept.
    void append(const QList<NotificationUiItem> &page);
    // Puts a row in place of the one at index (same id).
    void replaceAt(qsizetype index, NotificationUiItem row);

private:
    QList<NotificationUiItem> _rows;
    QSet<QString> _ids;
};

} // namespace corvantile
