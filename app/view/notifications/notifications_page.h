#pragma once

#include "widget/paged_list_filler.h"

#include <QList>
#include <QWidget>

#include <memory>

class QListView;

namespace corvantile {

class ListLoadMarks;
class MyText;
class NotificationListModel;
class NotificationTabButton;
class NotificationsController;

// The signed-in user's notifications: the tabs all, unread and system, the cards of the chosen tab with further
// pages loaded near the end of the list, pull to refresh, and a tap that marks a card read. A view over the
// route's NotificationsController; the list keeps its place while pages are appended and when the language
// changes, which relabels the bar, the tabs and the empty text. A failed reload keeps the cards, marked as not
// current; with none held the failure view with its retry takes the list's place.
class NotificationsPage final : public QWidget
{
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(NotificationsPage)

public:
    // Unscaled distance from the end of the list at which the next page is asked for.
    static constexpr int kLoadMoreDistance = 240;

    explicit NotificationsPage(QWidget *parent = nullptr);
    ~NotificationsPage() override;

    [[nodiscard]] static QString tabLabel(int index);
    [[nodiscard]] static QString emptyText();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    [[nodiscard]] QWidget *_appBar();
    [[nodiscard]] QWidget *_tabRow(QWidget *parent);
    [[nodiscard]] QWidget *_listArea(QWidget *parent);
    [[nodiscard]] MyText *_emptyLabel();
    void _relabel();
    void _syncList();
    void _syncOverlays();
    void _placeOverlays();
    void _onScroll(int value);
    [[nodiscard]] PagedListFiller::Source _fillerSource() const;

    NotificationsController *_controller = nullptr;
    QWidget *_bar = nullptr;
    QWidget *_tabStrip = nullptr;
    NotificationListModel *_model = nullptr;
    QListView *_list = nullptr;
    QWidget *_firstLoadRing = nullptr;
    MyText *_empty = nullptr;
    PagedListFiller *_filler = nullptr;
    QWidget *_notCurrent = nullptr;
    QWidget *_failureHolder = nullptr;
    std::unique_ptr<ListLoadMarks> _marks;
    QList<NotificationTabButton *> _tabs;
};

} // namespace corvantile
