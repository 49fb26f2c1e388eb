/*
 * Shows the notifications inbox: an app bar, a row of tabs and a list that can be pulled to reload
 * and loads further pages. State lives in the controller; taps and scrolling call it, and its
 * observables lead back to _syncList(), which updates the model, then the overlays, then schedules
 * the filler. The ring, the empty text and the failure holder lie over the list's viewport and are
 * placed by hand. Without a registered controller only the app bar is built.
 */
#include "view/notifications/notifications_page.h"

#include "controller/notifications/notifications_controller.h"
#include "utils/app_colors.h"
#include "view/notifications/notification_card_delegate.h"
#include "view/notifications/notification_list_model.h"
#include "view/notifications/notification_tab_button.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/keyboard_rows.h"
#include "widget/list_load_marks.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/paged_list_filler.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/view_environment.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHBoxLayout>
#include <QListView>
#include <QScrollBar>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;
using platform::px;

namespace {

// Read once at static initialization, so a later change of the page colour is not picked up here.
const QColor kBackground = AppColors::pageBackground();

} // namespace

NotificationsPage::NotificationsPage(QWidget *parent)
    : QWidget(parent)
    , _controller(platform::ControllerRegistry::instance().find<NotificationsController>())
{
    setObjectName(u"notificationsPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, kBackground);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    _bar = _appBar();
    column->addWidget(_bar);
    // Connected before the controller check, so the bar is relabelled even on a page that has no
    // controller.
    connect(&platform::ViewEnvironment::instance(), &platform::ViewEnvironment::localeChanged, this,
        &NotificationsPage::_relabel);
    // Everything below needs the controller. After this return the list, filler and marks are not
    // set, which is why _relabel() makes the same check.
    if (!_controller)
        return;
    _tabStrip = _tabRow(this);
    column->addWidget(_tabStrip);
    _notCurrent = new QWidget(this);
    _notCurrent->setObjectName(u"notificationsNotCurrent"_s);
    auto *barLine = new QVBoxLayout(_notCurrent);
    barLine->setContentsMargins(px(16), 0, px(16), px(4));
    _notCurrent->hide();
    column->addWidget(_notCurrent);
    column->addWidget(_listArea(this), 1);
    // Made after _listArea(), which creates the failure holder passed here. The retry holds the
    // controller through a QPointer and does nothing once it is gone.
    _marks = std::make_unique<ListLoadMarks>(
        _failureHolder, _notCurrent, u"notificationsLoadFailure"_s, [controller = QPointer(_controller)] {
            if (controller)
                platform::detach(controller, controller->reloadFromApi());
        });
    // One handler serves all five sources because the rows, the indicator and the overlays depend
    // on them in combination. It reads the current values itself, so it does not matter which
    // source changed.
    for (platform::ObservableBase *source : std::initializer_list<platform::ObservableBase *> {&_controller->rows,
             &_controller->tabIndex, &_controller->loading, &_controller->loadingMore, &_controller->listLoad})
        connect(source, &platform::ObservableBase::changed, this, &NotificationsPage::_syncList);
    // Only the start of a load resumes the filler; the change back to not loading passes through
    // here without effect.
    connect(&_controller->loading, &platform::ObservableBase::changed, this, [this] {
        if (_controller->loading.peek())
            _filler->resume();
    });
    // The first run shows the state the controller already has, since the connections above report
    // only later changes. It uses the marks and the filler, so both must exist by now.
    _syncList();
}

NotificationsPage::~NotificationsPage() = default;

// An index that matches neither case gets the label for all notifications.
QString NotificationsPage::tabLabel(int index)
{
    switch (index) {
    case NotificationsController::kTabUnread:
        //: A text of the notifications page.
        return tr("غير مقروءة");
    case NotificationsController::kTabSystem:
        //: A text of the notifications page.
        return tr("النظام");
    default:
        //: A text of the notifications page.
        return tr("الكل");
    }
}

QString NotificationsPage::emptyText()
{
    return tr("لا توجد إشعارات في هذا التبويب");
}

// Builds a new bar on each call but does not place it; the constructor and _relabel() put it into
// the column. Its texts are translated at this moment, so a new language needs a new bar.
QWidget *NotificationsPage::_appBar()
{
    auto *leading = new QWidget(this);
    auto *row = new QHBoxLayout(leading);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(4));
    row->addWidget(CorvantileAppBar::leadingBack({}, leading));
    auto *square = new QWidget(leading);
    square->setObjectName(u"logoSquare"_s);
    square->setFixedSize(px(34), px(34));
    kit::paintCard(square, {AppColors::primary(), QColor(), px(10), 0});
    auto *inside = new QVBoxLayout(square);
    inside->setContentsMargins(px(5), px(5), px(5), px(5));
    inside->addWidget(new AssetPicture(u":/assets/logo.svg"_s, square));
    row->addWidget(square);
    CorvantileAppBar::Options bar;
    bar.leading = leading;
    bar.leadingWidth = 96;
    bar.backgroundColor = kBackground;
    //: A text of the notifications page.
    return new CorvantileAppBar(tr("الاشعارات"), bar, this);
}

// Builds the strip and appends its buttons to _tabs, so a caller that rebuilds it must clear _tabs
// first. The loop relies on the tab constants being consecutive from kTabAll to kTabSystem.
QWidget *NotificationsPage::_tabRow(QWidget *parent)
{
    auto *strip = new QWidget(parent);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(px(16), px(12), px(16), px(8));
    row->setSpacing(px(8));
    for (int index = NotificationsController::kTabAll; index <= NotificationsController::kTabSystem; ++index) {
        auto *tab = new NotificationTabButton(tabLabel(index), _controller->tabIndex.peek() == index, strip);
        tab->setObjectName(u"tab%1"_s.arg(index));
        row->addWidget(tab, 1);
        _tabs.append(tab);
        // The click only asks the controller for the filter. The buttons change their look when
        // tabIndex changes, so they follow a change from elsewhere as well.
        connect(tab, &QAbstractButton::clicked, this,
            [this, index] { platform::detach(_controller, _controller->setFilter(index)); });
    }
    // The strip is the context object, so this connection ends when _relabel() deletes the strip.
    // Tied to the page, it would stay and each relabelling would add another. Positions in _tabs
    // are compared directly with the tab index.
    connect(&_controller->tabIndex, &platform::ObservableBase::changed, strip, [this] {
        for (int index = 0; index < _tabs.size(); ++index)
            _tabs.at(index)->setChosen(index == _controller->tabIndex.peek());
    });
    return strip;
}

// Creates the model, the list, its overlays and the filler, and returns the pull-to-refresh widget
// built around the list, which is what goes into the column.
QWidget *NotificationsPage::_listArea(QWidget *parent)
{
    _model = new NotificationListModel(this);
    _list = new QListView;
    _list->setObjectName(u"notificationList"_s);
    _list->setFrameShape(QFrame::NoFrame);
    // The room around the rows is the list's viewport margin, which only a sheet sets from outside the list.
    _list->setStyleSheet(u"QListView { background: transparent; padding: %1px %2px 0 %2px; }"_s.arg(px(4)).arg(px(16)));
    _list->viewport()->setAutoFillBackground(false);
    _list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Makes the scroll bar count pixels, the unit in which _onScroll() compares against
    // kLoadMoreDistance.
    _list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Lays the rows out again when the list is resized; card heights depend on the width through
    // text wrapping.
    _list->setResizeMode(QListView::Adjust);
    _list->setSelectionMode(QAbstractItemView::NoSelection);
    _list->setModel(_model);
    _list->setItemDelegate(new NotificationCardDelegate(_list));
    // Shared by mouse and keyboard. The indicator row has no id, so activating it does nothing.
    const auto open = [this](const QModelIndex &index) {
        const QString id = index.data(NotificationListModel::IdRole).toString();
        if (!id.isEmpty())
            platform::detach(_controller, _controller->markAsRead(id));
    };
    connect(_list, &QListView::clicked, this, open);
    KeyboardRows::attach(_list, open);
    connect(_list->verticalScrollBar(), &QScrollBar::valueChanged, this, &NotificationsPage::_onScroll);
    _filler = new PagedListFiller(_list, kLoadMoreDistance, _fillerSource());
    // The filler's wish for more pages decides between ring and empty text, so the overlays are
    // checked again when it settles, even if no observable changed.
    connect(_filler, &PagedListFiller::settled, this, &NotificationsPage::_syncOverlays);

    // The first load's ring and the empty text sit over the list, so that the list can always be pulled.
    auto *ring = new platform::ProgressRing(_list->viewport());
    ring->setObjectName(u"firstLoadRing"_s);
    ring->setColor(AppColors::primary());
    ring->setFixedSize(px(36), px(36));
    _firstLoadRing = ring;
    _empty = _emptyLabel();
    // Lets clicks and drags through to the list beneath; the empty label does the same.
    _firstLoadRing->setAttribute(Qt::WA_TransparentForMouseEvents);
    _failureHolder = new QWidget(_list->viewport());
    new QVBoxLayout(_failureHolder);
    // The viewport can change size without the page doing so, and its overlays are in no layout,
    // so its resize events are watched directly.
    _list->viewport()->installEventFilter(this);

    auto *refresh = new platform::PullToRefresh(
        _list,
        [controller = QPointer(_controller)]() -> QCoro::Task<> {
            if (controller)
                co_await controller->reloadFromApi();
        },
        parent);
    refresh->setObjectName(u"notificationsRefresh"_s);
    refresh->setColor(AppColors::primary());
    return refresh;
}

MyText *NotificationsPage::_emptyLabel()
{
    MyText::Style style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignHCenter;
    auto *empty = new MyText(emptyText(), 15, style, _list->viewport());
    empty->setObjectName(u"emptyText"_s);
    empty->setAttribute(Qt::WA_TransparentForMouseEvents);
    return empty;
}

void NotificationsPage::_relabel()
{
    // Only the texts are made again: the list, its rows and its place stay.
    QWidget *oldBar = _bar;
    // The new bar takes the old one's place in the column. replaceWidget() hands back the old
    // layout item, which is deleted here; the old widget is not part of it and is deleted
    // separately.
    _bar = _appBar();
    delete layout()->replaceWidget(oldBar, _bar);
    delete oldBar;
    if (!_controller)
        return;
    QWidget *oldTabs = _tabStrip;
    // Cleared before _tabRow() appends the new buttons, as the old pointers are about to dangle.
    // The new buttons take their chosen state from the controller.
    _tabs.clear();
    _tabStrip = _tabRow(this);
    delete layout()->replaceWidget(oldTabs, _tabStrip);
    delete oldTabs;
    // isHidden() tells whether the label itself was hidden. isVisible() would also be false
    // whenever the page is not on screen, and the state would be lost.
    const bool emptyShown = !_empty->isHidden();
    delete _empty;
    _empty = _emptyLabel();
    _empty->setVisible(emptyShown);
    _marks->forget();
    // Also gives the new empty label its width and position, which it lacks after being made
    // again.
    _syncOverlays();
    // The cards are painted, not built from widgets, so they need a repaint of their own.
    _list->viewport()->update();
}

// Brings the list in line with the controller. The order matters: the items go in first, then the
// indicator row after them, and only then can the ring be set on the last row.
void NotificationsPage::_syncList()
{
    const bool firstLoad = _controller->loading.peek() && _controller->rows.peek().isEmpty();
    // During a first load the list is empty. A reload with rows already present keeps showing them
    // until new ones arrive.
    const QList<NotificationUiItem> shown = firstLoad ? QList<NotificationUiItem> {} : _controller->filteredItems();
    _model->setItems(shown);
    // A tab without cards gets no indicator row; the ring over the list stands for the loading
    // there.
    _model->setShowsIndicator(!shown.isEmpty() && _controller->loadingMore.peek());
    if (_model->showsIndicator()) {
        const QModelIndex last = _model->index(_model->rowCount() - 1);
        // The view ties the widget to its row, so it moves along when cards are inserted above it,
        // and repeated calls must not make a second ring. A model reset or the removal of the row
        // drops the widget, and the next call with an indicator makes a new one.
        if (!_list->indexWidget(last)) {
            auto *holder = new QWidget;
            auto *row = new QHBoxLayout(holder);
            // Keeps the ring above the gap that the delegate adds to the row: 24 for the ring and
            // 14 below it, in design units.
            row->setContentsMargins(0, 0, 0, px(NotificationCardDelegate::kGapDesignHeight));
            auto *ring = new platform::ProgressRing(holder);
            ring->setObjectName(u"loadMoreRing"_s);
            ring->setColor(AppColors::primary());
            ring->setFixedSize(
                px(NotificationCardDelegate::kIndicatorDesignSize), px(NotificationCardDelegate::kIndicatorDesignSize));
            row->addWidget(ring, 0, Qt::AlignCenter);
            _list->setIndexWidget(last, holder);
        }
    }
    _syncOverlays();
    // Comes last, so the filler is scheduled after the rows have changed.
    _filler->schedule();
}

// Shows at most one of the ring and the empty text, and neither after a failure. With 20 rows
// loaded, none unread and the unread tab chosen, the ring turns while more pages are wanted or
// loading; once none are, the empty text replaces it.
void NotificationsPage::_syncOverlays()
{
    const bool firstLoad = _controller->loading.peek() && _controller->rows.peek().isEmpty();
    const bool nothing = firstLoad || _controller->filteredItems().isEmpty();
    // A tab that matches nothing loaded yet waits for the pages still to come before it says so.
    const bool morePages = _controller->loadingMore.peek() || _filler->wantsMore();
    const bool failed = _marks->sync(_controller->listLoad.peek());
    _firstLoadRing->setVisible(!failed && (firstLoad || (nothing && morePages)));
    _empty->setVisible(!failed && !firstLoad && nothing && !morePages);
    _placeOverlays();
}

PagedListFiller::Source NotificationsPage::_fillerSource() const
{
    PagedListFiller::Source source;
    // Nothing loaded yet is a first page still coming or one that failed, not a list to fill.
    source.hasMore = [this] { return _controller->hasMore.peek() && !_controller->rows.peek().isEmpty(); };
    source.busy = [this] { return _controller->loading.peek() || _controller->loadingMore.peek(); };
    // Counts all loaded rows, not those of the chosen tab, so a page without a match for the tab
    // still raises the number.
    source.loadedCount = [this] { return _controller->rows.peek().size(); };
    // Holds the controller weakly, so a call after its destruction finishes without loading.
    source.loadMore = [controller = QPointer(_controller)]() -> QCoro::Task<> {
        if (controller)
            co_await controller->loadMoreIfNeeded();
    };
    return source;
}

bool NotificationsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (_list && watched == _list->viewport() && event->type() == QEvent::Resize)
        _placeOverlays();
    // The event is only observed and passed on, so the viewport still handles its own resize.
    return QWidget::eventFilter(watched, event);
}

void NotificationsPage::_placeOverlays()
{
    const QRect area = _list->viewport()->rect();
    _failureHolder->setGeometry(area);
    // Aligns the two centres. In an area of 400 by 600 a ring of 36 goes to 199 - 17 = 182 and 299
    // - 17 = 282.
    _firstLoadRing->move(area.center() - _firstLoadRing->rect().center());
    _empty->setFixedWidth(area.width());
    // The label's height depends on how its text wraps at this width, so it is asked for the full
    // width before being centred.
    _empty->move(0, (area.height() - _empty->heightForWidth(area.width())) / 2);
}

void NotificationsPage::_onScroll(int value)
{
    _filler->resume();
    const QScrollBar *bar = _list->verticalScrollBar();
    // Runs for each scroll step within the distance, so loadMoreIfNeeded() may be called many
    // times in a row near the end.
    if (value >= bar->maximum() - kLoadMoreDistance)
        platform::detach(_controller, _controller->loadMoreIfNeeded());
}

} // namespace corvantile

#include "moc_notifications_page.cpp"
