/*
 * Keeps the inbox rows in step with the server. reloadFromApi() starts a new generation, fetches
 * page 1, passes the unread count on, then fetches further pages if the chosen tab would be empty;
 * setFilter() and loadMoreIfNeeded() use the same fill step. Pages go through _fetchPage(), which
 * puts them into _merge and then sets rows from it, so the merge must be changed first and rows
 * after it. A page answer whose generation is no longer current is dropped, so a slow old page
 * cannot mix with a newer reload.
 */
#include "controller/notifications/notifications_controller.h"

#include "controller/notifications/unread_count_notice.h"
#include "controller/show_alert.h"
#include "core/display_message.h"
#include "core/token_storage.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"

#include "platform/clock.h"
#include "platform/detach.h"

#include <QPointer>

/* TRANSLATOR corvantile::NotificationsController

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// The result stays within the limit, dots included: a body of 161 units keeps its first 157 and
// gains three dots, 160 in all. If unit 157 is the first half of a surrogate pair, 156 are kept.
QString cutBody(const QString &body)
{
    if (body.size() <= NotificationsController::kBodyMaxLength)
        return body;
    qsizetype cut = NotificationsController::kBodyMaxLength - 3;
    // Never keep half of a surrogate pair.
    if (body.at(cut - 1).isHighSurrogate())
        --cut;
    return body.left(cut) + u"..."_s;
}

} // namespace

NotificationsController::NotificationsController(QObject *parent)
    : platform::Controller(parent)
{ }

NotificationsController::~NotificationsController() = default;

void NotificationsController::onInit()
{
    // Queued, so the reload starts from the event loop after onInit() has returned.
    QMetaObject::invokeMethod(
        this, [this] { platform::detach(this, reloadFromApi()); }, Qt::QueuedConnection);
}

QList<NotificationUiItem> NotificationsController::filteredItems() const
{
    const int tab = tabIndex.get();
    const QList<NotificationUiItem> &all = rows.get();
    // A tab that is neither unread nor sent to everyone gets the full list without copying row by
    // row.
    if (tab != kTabUnread && tab != kTabSystem)
        return all;
    QList<NotificationUiItem> kept;
    for (const NotificationUiItem &row : all) {
        if (tab == kTabUnread ? row.isUnread : row.sentToEveryone)
            kept.append(row);
    }
    return kept;
}

QCoro::Task<> NotificationsController::reloadFromApi()
{
    const std::optional<QString> token = TokenStorage::accessToken();
    if (!token || token->isEmpty())
        co_return;
    // From here on, pages still under way for an earlier reload fail the generation test in
    // _fetchPage().
    const quint64 generation = ++_generation;
    loading.set(true);
    listLoad.set(listLoad.peek().retrying());
    loadingMore.set(false);
    _lastPage = 0;
    _pageCount = 1;
    hasMore.set(true);
    QPointer self(this);
    bool answered = false;
    try {
        // False means that a newer reload took over; listLoad is then left for that one to settle.
        answered = co_await _fetchPage(1, true, generation);
        if (!self)
            co_return;
        if (answered)
            listLoad.set(LoadState::answered());
        co_await _refreshServerUnreadCount();
        if (!self)
            co_return;
        co_await _fillFilteredIfNeeded(generation);
        if (!self)
            co_return;
    } catch (const std::exception &failure) {
        if (!self)
            co_return;
        if (generation == _generation) {
            if (rows.peek().isEmpty())
                showAlert(displayMessage(failure));
            // Only page 1 failing makes the rows not current; a later step keeps them current.
            if (!answered)
                listLoad.set(listLoad.peek().failedWith(failure));
        }
    }
    // An overtaken reload must not switch off the indicator of the one that replaced it.
    if (generation == _generation)
        loading.set(false);
}

QCoro::Task<bool> NotificationsController::_fetchPage(qint64 page, bool replace, quint64 generation)
{
    QPointer self(this);
    const NotificationsListResult result = co_await _service.fetchNotifications(page);
    if (!self || generation != _generation)
        co_return false;
    QList<NotificationUiItem> mapped;
    mapped.reserve(result.items.size());
    for (const NotificationListRow &row : result.items)
        mapped.append(_mapRow(row));
    const bool hadRows = !mapped.isEmpty();
    if (replace)
        _merge.replace(std::move(mapped));
    else
        _merge.append(mapped);
    // The page number comes from the answer, and the next request is for this number plus one.
    _lastPage = result.page;
    _pageCount = result.pages;
    // Without a usable page count, rows on this page are taken as a sign of one more: page 1 with
    // rows gives a count of 2 and hasMore true, while an empty page 2 gives a count of 2 and
    // hasMore false.
    if (_pageCount < 1)
        _pageCount = hadRows ? _lastPage + 1 : _lastPage;
    // An empty page ends the paging even when the reported count promises more.
    hasMore.set(hadRows && _lastPage < _pageCount);
    rows.set(_merge.rows());
    co_return true;
}

// A tab can be empty although later pages hold matches. If page 1 has only read rows, the unread
// tab asks for page 2, then 3, and stops at the first match, at the last page, or after
// kMaxFillPages requests. A failed request throws to the caller.
QCoro::Task<> NotificationsController::_fillFilteredIfNeeded(quint64 generation)
{
    QPointer self(this);
    for (int pass = 0; pass < kMaxFillPages; ++pass) {
        if (!hasMore.peek() || tabIndex.peek() == kTabAll || !filteredItems().isEmpty())
            co_return;
        const bool applied = co_await _fetchPage(_lastPage + 1, false, generation);
        if (!self || !applied)
            co_return;
    }
}

QCoro::Task<> NotificationsController::setFilter(int index)
{
    // An index outside the known tabs is ignored and the current tab stays.
    if (index < kTabAll || index > kTabSystem)
        co_return;
    tabIndex.set(index);
    try {
        co_await _fillFilteredIfNeeded(_generation);
    } catch (const std::exception &) {
        // A tab that stays empty says enough.
    }
}

QCoro::Task<> NotificationsController::loadMoreIfNeeded()
{
    if (loading.peek() || loadingMore.peek() || !hasMore.peek() || _loadMoreGuard)
        co_return;
    // Unlike loadingMore, this flag is not reset by a reload, so no second call can start while
    // the first is still waiting.
    _loadMoreGuard = true;
    loadingMore.set(true);
    const quint64 generation = _generation;
    QPointer self(this);
    try {
        const bool applied = co_await _fetchPage(_lastPage + 1, false, generation);
        if (!self)
            co_return;
        // The new page may hold nothing for the chosen tab, so the fill step goes on from there.
        if (applied)
            co_await _fillFilteredIfNeeded(generation);
    } catch (const std::exception &) {
        // Scrolling on asks again.
    }
    if (!self)
        co_return;
    _loadMoreGuard = false;
    loadingMore.set(false);
}

QCoro::Task<> NotificationsController::markAsRead(QString id)
{
    const QString wanted = id.trimmed();
    if (wanted.isEmpty())
        co_return;
    const auto isWanted = [&wanted](const NotificationUiItem &row) { return row.id == wanted; };
    // This reference and the iterator found in it are used only before the first wait, as rows may
    // be replaced during it.
    const QList<NotificationUiItem> &held = rows.peek();
    const auto found = std::find_if(held.cbegin(), held.cend(), isWanted);
    if (found == held.cend() || !found->isUnread)
        co_return;
    QPointer self(this);
    // The server is told first; if that fails, the row stays unread here too.
    try {
        co_await _service.markNotificationRead(wanted);
        if (!self)
            co_return;
    } catch (const std::exception &failure) {
        if (self)
            showAlert(displayMessage(failure));
        co_return;
    }
    // A reload may have changed the rows meanwhile.
    const QList<NotificationUiItem> &now = _merge.rows();
    const auto index = std::find_if(now.cbegin(), now.cend(), isWanted) - now.cbegin();
    // When the row is gone, find_if gives the end and the index equals the size, so nothing is
    // replaced.
    if (index < now.size()) {
        _merge.replaceAt(index, now.at(index).copyWith());
        rows.set(_merge.rows());
    }
    // The count is asked for again rather than lowered by one here, so it also takes in changes
    // made elsewhere.
    co_await _refreshServerUnreadCount();
}

// Failures end here, so a missing count neither marks a reload as failed nor keeps it from filling
// the tab.
QCoro::Task<> NotificationsController::_refreshServerUnreadCount()
{
    QPointer self(this);
    try {
        const qint64 count = co_await _service.fetchUnreadNotificationsCount();
        if (!self)
            co_return;
        _syncHomeUnreadCount(count);
    } catch (const std::exception &) {
        // The bells keep what they show.
    }
}

void NotificationsController::_syncHomeUnreadCount(qint64 count)
{
    UnreadCountNotice::send(count);
}

NotificationUiItem NotificationsController::_mapRow(const NotificationListRow &row)
{
    NotificationUiItem item;
    item.id = row.id;
    item.title = row.title;
    item.body = cutBody(row.body);
    item.timeText = _timeAgoAr(row.createdAt);
    item.isUnread = !row.isRead;
    // A missing recipient and an empty one both mean that the notification went to everyone. This
    // is decided before the title is looked at, so such a row is not shown as an alert whatever
    // its title says.
    item.sentToEveryone = !row.recipientUserId || row.recipientUserId->isEmpty();
    // The server keeps no kind: an alert is told by the title as it was stored (managers' alerts carry
    // "تنبيه من الإدارة").
    if (item.sentToEveryone)
        item.kind = NotificationKind::toEveryone;
    else if (row.title.contains(u"خطأ"_s) || row.title.contains(u"تنبيه"_s))
        item.kind = NotificationKind::alert;
    switch (item.kind) {
    case NotificationKind::toEveryone:
        item.icon = u"megaphone"_s;
        item.foreground = AppColors::late();
        item.background = AppColors::lateBackground();
        break;
    case NotificationKind::alert:
        item.icon = u"error_outline"_s;
        item.foreground = AppColors::redDark();
        item.background = AppColors::redTint();
        break;
    case NotificationKind::plain:
        item.icon = u"bell"_s;
        item.foreground = AppColors::primary();
        item.background = AppColors::illustrationBg();
        break;
    }
    return item;
}

// Each unit is cut down, not rounded: 119 seconds give 1 minute, 23 hours 59 minutes give 23
// hours, 47 hours give 1 day. The full date starts at 8 whole days.
QString NotificationsController::_timeAgoAr(const QDateTime &createdAt)
{
    using namespace std::chrono;
    const microseconds created = milliseconds(createdAt.toMSecsSinceEpoch());
    const microseconds elapsed = platform::Clock::now().time_since_epoch() - created;
    const auto minutes = duration_cast<std::chrono::minutes>(elapsed).count();
    // A creation time ahead of this clock gives a negative age and also reads as "now".
    if (minutes < 1)
        //: A text of the notifications screen.
        return tr("الآن");
    if (minutes < 60)
        return tr("منذ %1 دقيقة").arg(minutes);
    const auto hours = duration_cast<std::chrono::hours>(elapsed).count();
    if (hours < 24)
        return tr("منذ %1 ساعة").arg(hours);
    const auto days = duration_cast<std::chrono::days>(elapsed).count();
    if (days < 8)
        return tr("منذ %1 يوم").arg(days);
    return AppTimeFormat::ymdDotTime12h(createdAt);
}

} // namespace corvantile

#include "moc_notifications_controller.cpp"
