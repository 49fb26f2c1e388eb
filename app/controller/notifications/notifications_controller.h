#pragma once

#include "core/load_state.h"
#include "model/notifications/notification_list_row.h"
#include "model/notifications/notification_ui_item.h"
#include "rules/notification_page_merge.h"
#include "service_layer/notifications_api_service.h"

#include "platform/controller.h"
#include "platform/observable.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvantile {

// The signed-in user's notifications inbox: pages of 25 merged into one list, three tabs over it (all, unread,
// sent to everyone), marking read, and the server's unread count handed to the home that is open.
class NotificationsController final : public platform::Controller
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationsController)

public:
    static constexpr int kTabAll = 0;
    static constexpr int kTabUnread = 1;
    static constexpr int kTabSystem = 2;
    // Further pages a tab that shows nothing may fetch at once.
    static constexpr int kMaxFillPages = 20;
    static constexpr qsizetype kBodyMaxLength = 160;

    explicit NotificationsController(QObject *parent = nullptr);
    ~NotificationsController() override;

    platform::Observable<int> tabIndex {kTabAll};
    platform::Observable<bool> loading {false};
    platform::Observable<bool> loadingMore {false};
    platform::Observable<bool> hasMore {true};
    platform::Observable<QList<NotificationUiItem>> rows;
    // Page 1 against the server: a failed reload keeps the rows held, marked as not current.
    platform::Observable<LoadState> listLoad;

    [[nodiscard]] QList<NotificationUiItem> filteredItems() const;

    // Never throw. A failed reload is shown only while no rows are held; further pages fail silently.
    [[nodiscard]] QCoro::Task<> reloadFromApi();
    [[nodiscard]] QCoro::Task<> setFilter(int index);
    [[nodiscard]] QCoro::Task<> loadMoreIfNeeded();
    [[nodiscard]] QCoro::Task<> markAsRead(QString id);

    [[nodiscard]] static NotificationUiItem _mapRow(const NotificationListRow &row);
    // Arabic in both languages; the date and time from 8 days on.
    [[nodiscard]] static QString _timeAgoAr(const QDateTime &createdAt);

protected:
    void onInit() override;

private:
    // False when the answer belongs to an older reload and was dropped.
    [[nodiscard]] QCoro::Task<bool> _fetchPage(qint64 page, bool replace, quint64 generation);
    [[nodiscard]] QCoro::Task<> _fillFilteredIfNeeded(quint64 generation);
    [[nodiscard]] QCoro::Task<> _refreshServerUnreadCount();
    static void _syncHomeUnreadCount(qint64 count);

    NotificationsApiService _service;
    NotificationPageMerge _merge;
    qint64 _lastPage = 0;
    qint64 _pageCount = 1;
    bool _loadMoreGuard = false;
    // Counts reloads; a page answer of an earlier one is dropped.
    quint64 _generation = 0;
};

} // namespace corvantile
