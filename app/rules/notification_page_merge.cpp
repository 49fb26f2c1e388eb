#include "rules/notification_page_merge.h"

namespace corvantile {

void NotificationPageMerge::replace(QList<NotificationUiItem> page)
{
    _rows = std::move(page);
    _ids.clear();
    _ids.reserve(_rows.size());
    for (const NotificationUiItem &row : std::as_const(_rows))
        _ids.insert(row.id);
}

void NotificationPageMerge::append(const QList<NotificationUiItem> &page)
{
    const qsizetype heldBefore = _rows.size();
    _rows.reserve(heldBefore + page.size());
    QList<QString> added;
    added.reserve(page.size());
    for (const NotificationUiItem &row : page) {
        if (_ids.contains(row.id))
            continue;
        _rows.append(row);
        added.append(row.id);
    }
    // Only after the page: ids that repeat inside it are all kept.
    for (const QString &id : std::as_const(added))
        _ids.insert(id);
}

void NotificationPageMerge::replaceAt(qsizetype index, NotificationUiItem row)
{
    if (index < 0 || index >= _rows.size())
        return;
    _rows[index] = std::move(row);
}

} // namespace corvantile
