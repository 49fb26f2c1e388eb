/*
 * Grows a list of rows page by page while a hash set of their ids screens out rows already held;
 * replace and append keep the two in step.
 */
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
    for (const NotificationUiItem &row : page) {
        if (!_ids.contains(row.id))
            _rows.append(row);
    }
    // Only after the page: ids that repeat inside it are all kept.
    for (qsizetype index = heldBefore; index < _rows.size(); ++index)
        _ids.insert(_rows.at(index).id);
}

void NotificationPageMerge::replaceAt(qsizetype index, NotificationUiItem row)
{
    if (index < 0 || index >= _rows.size())
        return;
    // The id set is not touched here, so a row with another id would leave it out of step and
    // mislead the next append.
    _rows[index] = std::move(row);
}

} // namespace corvantile
