/*
 * Shows the log of branch admin actions: a filter card on top and, below it, a loading ring, a
 * failure message, an empty message or a scrolling list of cards. The build reads the controller's
 * values with get(), so a change to them builds the view again. Because that replaces the scroll
 * area, the scroll position is kept in a member and put back once the new list has its range.
 * Nearing the end of the list asks the controller for more rows, and tapping a card opens a bottom
 * sheet with the row's JSON.
 */
#include "view/branches/branch_admin_actions_log_body.h"

#include "controller/branches/branch_admin_actions_log_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/branches/branch_admin_filter_card.h"
#include "view/branches/branch_admin_log_card.h"
#include "view/branches/branch_admin_view_parts.h"
#include "widget/asset_picture.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

/* TRANSLATOR corvantile::BranchAdminActionsLogBody

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;
namespace parts = branch_admin_parts;

namespace {

// Shared by the retry buttons and the pull gesture. The pointer is taken by value so the coroutine
// holds its own copy, and a controller that is already gone makes it finish at once.
QCoro::Task<> reload(QPointer<BranchAdminActionsLogController> controller)
{
    if (controller)
        co_await controller->refresh();
}

} // namespace

BranchAdminActionsLogBody::BranchAdminActionsLogBody(BranchAdminActionsLogController *controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
{
    setObjectName(u"actionsLogBody"_s);
}

BranchAdminActionsLogBody::~BranchAdminActionsLogBody() = default;

void BranchAdminActionsLogBody::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    // With the controller gone the view stays empty; _filterCard and _listArea use the pointer
    // without testing it and rely on this check.
    if (!_controller)
        return;
    auto *filterRow = new QWidget(content);
    auto *filterLayout = new QVBoxLayout(filterRow);
    filterLayout->setContentsMargins(px(16), 0, px(16), 0);
    filterLayout->addWidget(_filterCard(filterRow));
    column->addWidget(filterRow);
    column->addWidget(_listArea(content), 1);
}

// A label that is empty or only spaces counts as no filter: the card then shows the general text
// and gets an empty clear function. Otherwise clear removes the filter through the controller.
QWidget *BranchAdminActionsLogBody::_filterCard(QWidget *parent)
{
    const QString label = _controller->branchAdminFilterLabel.get().trimmed();
    // The callbacks capture this guarded pointer instead of the view, so a tap after the
    // controller is destroyed does nothing.
    const QPointer<BranchAdminActionsLogController> controller = _controller;
    std::function<void()> clear;
    if (!label.isEmpty())
        clear = [controller] {
            if (controller)
                controller->clearBranchAdminFilter();
        };
    return new BranchAdminFilterCard(
        //: A text of the branch admin actions log body.
        label.isEmpty() ? tr("الكل") : label,
        [controller] {
            if (controller)
                platform::detach(controller, controller->openBranchAdminFilter());
        },
        clear, parent);
}

// Picks what fills the area below the filter, testing in order: loading, failed, then rows or the
// empty message. A stale state still shows its rows, under a bar that carries the failure and a
// retry.
QWidget *BranchAdminActionsLogBody::_listArea(QWidget *parent)
{
    // All four values are read before the first return, although three results are dropped. This
    // way the view depends on them whichever branch is taken, while the code further down gets at
    // the rows through visibleItems() and peek().
    const LoadState &state = _controller->listLoad.get();
    (void)_controller->items.get();
    (void)_controller->branchAdminEmailFilter.get();
    (void)_controller->isLoadingMore.get();
    if (state.isLoading()) {
        auto *holder = new QWidget(parent);
        holder->setObjectName(u"actionsLogLoading"_s);
        auto *layout = new QVBoxLayout(holder);
        layout->addWidget(parts::busyRing(u"actionsLogRing"_s, 36, holder), 0, Qt::AlignCenter);
        // A full load starts the next list at the top; a rebuild that does not pass through here
        // keeps the old position.
        _scrollValue = 0;
        return holder;
    }
    const QPointer<BranchAdminActionsLogController> controller = _controller;
    const auto retry = [controller] {
        if (controller)
            platform::detach(controller, reload(controller));
    };
    if (state.isFailed()) {
        auto *holder = new QWidget(parent);
        holder->setObjectName(u"actionsLogLoadFailure"_s);
        auto *layout = new QVBoxLayout(holder);
        layout->addStretch(1);
        layout->addWidget(loadFailure(state.failure, retry, holder));
        layout->addStretch(1);
        return holder;
    }
    const QList<BranchAdminActionLogRow> rows = _controller->visibleItems();
    QWidget *shown = rows.isEmpty() ? _message(parent, tr("لا توجد حركات")) : _cards(parent, rows);
    if (!state.isStale())
        return shown;
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(px(16), 0, px(16), 0);
    column->addWidget(notCurrentBar(state.failure, retry, holder));
    // The list or message was made for the outer parent, so it moves under the holder that now
    // stacks it below the bar.
    shown->setParent(holder);
    column->addWidget(shown, 1);
    return holder;
}

// Builds one card per row inside a scroll area wrapped for pull to refresh, with a small ring at
// the end while more rows are loading.
QWidget *BranchAdminActionsLogBody::_cards(QWidget *parent, const QList<BranchAdminActionLogRow> &rows)
{
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"actionsLogList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    kit::seeThrough(scroll);
    auto *inner = new QWidget;
    inner->setObjectName(u"actionsLogCards"_s);
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(16), 0, px(16), px(16));
    column->setSpacing(px(8));
    // Each callback copies its row, because the list passed in does not outlive the build while
    // the cards do.
    for (const BranchAdminActionLogRow &row : rows)
        column->addWidget(new BranchAdminLogCard(
            row, [row] { openDetails(row); }, inner));
    if (_controller->isLoadingMore.peek())
        column->addWidget(parts::busyRing(u"actionsLogMoreRing"_s, 24, inner), 0, Qt::AlignCenter);
    column->addStretch(1);
    kit::setSeeThroughWidget(scroll, inner);
    _scroll = scroll;
    // Every movement is remembered for the next rebuild and may bring the end near enough to load
    // more.
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        _scrollValue = value;
        _loadMoreIfNearEnd();
    });
    // A new scroll area has no range until its contents are laid out, so the position is restored
    // here and not right after creation. The bar clamps it: a stored 800 with a maximum of 500
    // lands on 500. Checking for more here also covers a list too short to scroll, which would
    // never report a movement.
    connect(scroll->verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (_scroll)
            _scroll->verticalScrollBar()->setValue(_scrollValue);
        _loadMoreIfNearEnd();
    });
    const QPointer<BranchAdminActionsLogController> controller = _controller;
    return new platform::PullToRefresh(
        scroll, [controller] { return reload(controller); }, parent);
}

// Called on every scroll and range change, so it must be cheap to call repeatedly: it stops when
// there are no more pages or a load is already running.
void BranchAdminActionsLogBody::_loadMoreIfNearEnd()
{
    if (!_scroll || !_controller || !_controller->hasMorePages() || _controller->isLoadingMore.peek())
        return;
    const QScrollBar *bar = _scroll->verticalScrollBar();
    // The distance left is maximum minus value, so 1900 of 2000 leaves 100. On a list that cannot
    // scroll it is 0, which counts as near the end.
    if (bar->maximum() - bar->value() <= px(kLoadMoreDistance))
        platform::detach(_controller, _controller->loadMore());
}

QWidget *BranchAdminActionsLogBody::_message(QWidget *parent, const QString &text)
{
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"actionsLogEmpty"_s);
    auto *layout = new QVBoxLayout(holder);
    layout->addStretch(1);
    MyText *shown = parts::text(text, 14, AppColors::bodyText(), holder, {}, 0, Qt::AlignCenter);
    shown->setObjectName(u"actionsLogMessage"_s);
    layout->addWidget(shown);
    layout->addStretch(1);
    return holder;
}

// Opens a sheet with the row's title, a close button and its details as read-only JSON. It uses
// only the row and the current navigator, so the card callbacks need no pointer to this view.
void BranchAdminActionsLogBody::openDetails(const BranchAdminActionLogRow &row)
{
    // Checked before any widget is made, since the sheet has no parent and would otherwise be left
    // without an owner.
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    auto *sheet = new QWidget;
    sheet->setObjectName(u"actionDetailsSheet"_s);
    sheet->setLayoutDirection(Qt::RightToLeft);
    kit::paintTopCard(sheet, {AppColors::surface(), QColor(), platform::pxRadius(18), 0});
    auto *column = new QVBoxLayout(sheet);
    column->setContentsMargins(px(16), px(14), px(16), px(16));
    auto *head = new QHBoxLayout;
    MyText *title = parts::text(
        BranchAdminActionsLogController::actionTitle(row), 15, AppColors::titleText(), sheet, QFont::Bold);
    title->setObjectName(u"actionDetailsTitle"_s);
    head->addWidget(title, 1);
    auto *close = new QToolButton(sheet);
    close->setObjectName(u"actionDetailsClose"_s);
    close->setAutoRaise(true);
    close->setIcon(QIcon(assetIcon(u"close"_s, AppColors::bodyText(), px(18), sheet->devicePixelRatioF())));
    // The sheet is the context object, so the connection ends with it. The navigator is looked up
    // again at the click and not kept from the time of opening.
    connect(close, &QToolButton::clicked, sheet, [sheet] {
        if (platform::Navigator *nav = platform::Navigator::current())
            nav->closeOverlay(sheet);
    });
    head->addWidget(close);
    column->addLayout(head);
    auto *json = new QPlainTextEdit(sheet);
    json->setObjectName(u"actionDetailsJson"_s);
    json->setReadOnly(true);
    // The sheet runs right to left, but JSON must read left to right. This sets the widget's
    // direction, and the text option below does the same for the document's paragraphs.
    json->setLayoutDirection(Qt::LeftToRight);
    // Long lines scroll sideways instead of wrapping, which keeps the JSON's own line structure.
    json->setLineWrapMode(QPlainTextEdit::NoWrap);
    json->setFixedHeight(px(360));
    json->setFont(appFontFor(u"{}"_s, platform::pxFont(12), QFont::Normal));
    QTextOption leftToRight(Qt::AlignLeft);
    leftToRight.setTextDirection(Qt::LeftToRight);
    json->document()->setDefaultTextOption(leftToRight);
    json->setPlainText(BranchAdminActionsLogController::detailsJson(row));
    column->addWidget(json);
    (void)navigator->showBottomSheet(sheet);
}

} // namespace corvantile

#include "moc_branch_admin_actions_log_body.cpp"
