/*
 * Shows the leave requests awaiting a decision as cards that can be opened, approved or rejected.
 * The controller holds the state and does the work; build() lays out the whole page from its
 * loading, error, request, busy and stale values, and the other methods each make one section.
 * Taps and button presses start controller coroutines that run detached, so no handler waits for a
 * result. The constructor starts the first load, while a pull or the not-current bar reloads
 * through the shared refresh runner and the retry button calls load() directly.
 */
#include "view/leaves/leave_requests_inbox_page.h"

#include "controller/branch/workspace.h"
#include "controller/leaves/leave_requests_inbox_controller.h"
#include "rules/leave_request_decision.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/task_assignee_avatar.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The pixmap is rendered for the parent's pixel ratio at this moment, so the parent must be the
// widget it will sit in. Mouse events pass through, which lets a press on an icon reach the tile
// beneath it.
QLabel *icon(const QString &name, const QColor &color, int side, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, color, px(side), parent->devicePixelRatioF()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A small rounded label for a status or a kind. The font is picked from the value itself, and
// mouse events pass through to the tile beneath.
QLabel *chip(const QString &value, const QColor &colour, const QColor &fill, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setObjectName(u"leaveRequestChip"_s);
    label->setFont(appFontFor(value, platform::pxFont(11), QFont::Bold));
    kit::setTextColour(label, colour);
    kit::paintCard(label, {fill, QColor(), px(9), 0});
    label->setContentsMargins(px(8), px(2), px(8), px(2));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A bordered button in its colours, or in the greys of a disabled one; set once it is enabled or not.
void paintButton(QPushButton *button, const QColor &fill, const QColor &ink, const QColor &border)
{
    // Read once, so a later setEnabled() would leave the colours chosen here. isEnabled() is also
    // false while a parent widget is disabled.
    const bool enabled = button->isEnabled();
    kit::makeOutlined(button,
        {enabled ? fill : AppColors::subtleBorder(), enabled ? border : AppColors::border(), px(10)},
        enabled ? ink : AppColors::mutedText());
}

} // namespace

LeaveRequestsInboxPage::LeaveRequestsInboxPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new LeaveRequestsInboxController(this))
{
    setObjectName(u"leaveRequestsInboxPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The runner awaits the load, so a refresh lasts as long as the load does. The weak pointer
    // turns a refresh into a no-op once the controller is gone.
    _refresh = new platform::RefreshRunner(
        [controller = QPointer(_controller)]() -> QCoro::Task<> {
            if (controller)
                co_await controller->load();
        },
        this);
    // A constructor cannot await, so the first load runs detached and the page starts out without
    // requests.
    platform::detach(_controller, _controller->load());
}

LeaveRequestsInboxPage::~LeaveRequestsInboxPage()
{
    // Closing the inbox brings the workspace's pending marker up to date.
    Workspace::send(WorkspaceNotice::leaveRequestsChanged);
}

QWidget *LeaveRequestsInboxPage::_header(QWidget *parent) const
{
    const LeaveRequestsInboxController &c = *_controller;
    auto *box = new QWidget(parent);
    box->setObjectName(u"inboxHeader"_s);
    kit::paintCard(box, {AppColors::surface(), AppColors::cardBorder(), px(16)});
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(14), px(12), px(14), px(12));
    row->setSpacing(px(12));
    auto *tile = new QWidget(box);
    tile->setObjectName(u"inboxHeaderTile"_s);
    tile->setFixedSize(px(46), px(46));
    kit::paintCard(tile, {AppColors::skyTint(), QColor(), px(12), 0});
    auto *tileLayout = new QVBoxLayout(tile);
    tileLayout->setContentsMargins(0, 0, 0, 0);
    tileLayout->addWidget(icon(u"pending_actions"_s, AppColors::primary(), 24, tile), 0, Qt::AlignCenter);
    row->addWidget(tile, 0, Qt::AlignTop);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(4));
    texts->addWidget(
        passiveLabel(tr("طلبات الموظفين — موافقة أو رفض"), 16, QFont::ExtraBold, AppColors::appBarTitle(), box));
    const qsizetype count = c.requests.get().size();
    // The count appears only for a settled, non-empty list. With three requests the line starts
    // with 3; during a reload it disappears although the three cards stay, and for none the empty
    // state speaks instead.
    if (!c.loading.get() && !c.error.get() && count > 0) {
        // The number is joined in front of the translated text, whose leading space separates the
        // two, so a translation must keep that space.
        QLabel *line = passiveLabel(
            QString::number(count) + tr(" طلب بانتظار المراجعة"), 13, QFont::Bold, AppColors::primary(), box);
        line->setObjectName(u"inboxCount"_s);
        texts->addWidget(line);
    }
    texts->addWidget(passiveLabel(tr("اسحب للأسفل لتحديث القائمة"), 12, QFont::Normal, AppColors::bodyText(), box));
    row->addLayout(texts, 1);
    return box;
}

// The message in a tinted box, with the retry button below it and outside the box. build() shows
// it in place of the request cards.
QWidget *LeaveRequestsInboxPage::_errorBox(const QString &message, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    auto *box = new QWidget(holder);
    box->setObjectName(u"inboxError"_s);
    kit::paintCard(box, {AppColors::roseBackground(), AppColors::roseBorder(), px(12)});
    auto *inner = new QVBoxLayout(box);
    inner->setContentsMargins(px(14), px(12), px(14), px(12));
    QLabel *label = passiveLabel(message, 14, QFont::DemiBold, AppColors::failureText(), box);
    label->setObjectName(u"inboxErrorText"_s);
    inner->addWidget(label);
    column->addWidget(box);
    //: A text of the leave requests inbox page.
    const QString retryText = tr("إعادة المحاولة");
    auto *retry = new QPushButton(retryText, holder);
    retry->setObjectName(u"inboxRetry"_s);
    retry->setCursor(Qt::PointingHandCursor);
    retry->setMinimumHeight(px(42));
    retry->setFont(appFontFor(retryText, platform::pxFont(14), QFont::Bold));
    paintButton(retry, AppColors::primary(), AppColors::surface(), AppColors::primary());
    // With the controller as context the connection ends when it is destroyed, so the plain
    // pointer in the lambda is not used after that.
    connect(retry, &QPushButton::clicked, _controller,
        [controller = _controller] { platform::detach(controller, controller->load()); });
    column->addWidget(retry);
    return holder;
}

QWidget *LeaveRequestsInboxPage::_emptyState(QWidget *parent) const
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"inboxEmpty"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, px(40), 0, px(40));
    column->setSpacing(px(10));
    column->addWidget(icon(u"inbox"_s, AppColors::mutedText(), 52, box), 0, Qt::AlignHCenter);
    QLabel *label = passiveLabel(tr("لا توجد طلبات معلّقة."), 15, QFont::DemiBold, AppColors::bodyText(), box);
    label->setObjectName(u"inboxEmptyText"_s);
    label->setAlignment(Qt::AlignCenter);
    column->addWidget(label);
    return box;
}

// A card has two separate press areas: the upper tile, which opens the details, and the row of
// buttons below it. busy tells whether an action on this request is running; it disables both
// buttons but leaves the details open to taps.
QWidget *LeaveRequestsInboxPage::_card(const LeaveRequestRow &request, bool busy, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"leaveRequestCard"_s);
    // All cards share one object name, so the id is what tells them apart.
    card->setProperty("requestId", request.id);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), px(16)});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(10));

    // The tile must get the presses made on its contents, so the avatar, icons, chips and note box
    // let mouse events through. A new child that should not swallow the tap needs the same
    // attribute.
    auto *upper = new TapTile(card);
    upper->setObjectName(u"leaveRequestDetails"_s);
    upper->setCursor(Qt::PointingHandCursor);
    auto *upperColumn = new QVBoxLayout(upper);
    upperColumn->setContentsMargins(0, 0, 0, 0);
    upperColumn->setSpacing(px(8));
    auto *top = new QHBoxLayout;
    top->setSpacing(px(10));
    auto *avatar = new TaskAssigneeAvatar(request.employeeName, request.profileImageUrl, 22, upper);
    avatar->setAttribute(Qt::WA_TransparentForMouseEvents);
    top->addWidget(avatar, 0, Qt::AlignTop);
    auto *who = new QVBoxLayout;
    who->setSpacing(px(4));
    QLabel *name = passiveLabel(request.employeeName, 15, QFont::Bold, AppColors::appBarTitle(), upper);
    name->setObjectName(u"leaveRequestName"_s);
    who->addWidget(name);
    // A missing job title and one of blanks only are treated alike: neither adds a line.
    if (const QString job = request.jobTitle.value_or(QString()).trimmed(); !job.isEmpty())
        who->addWidget(passiveLabel(job, 12, QFont::Normal, AppColors::bodyText(), upper));
    auto *chips = new QHBoxLayout;
    chips->setSpacing(px(6));
    chips->addWidget(
        chip(LeaveRequestsInboxController::statusLabel(), AppColors::late(), AppColors::lateBackground(), upper));
    QLabel *kind = chip(
        LeaveRequestsInboxController::kindLabel(request.leaveKind), AppColors::sky(), AppColors::skyTint(), upper);
    kind->setObjectName(u"leaveRequestKind"_s);
    chips->addWidget(kind);
    chips->addStretch(1);
    who->addLayout(chips);
    top->addLayout(who, 1);
    auto *when = new QVBoxLayout;
    when->setSpacing(px(4));
    when->addWidget(icon(u"calendar"_s, AppColors::primary(), 18, upper), 0, Qt::AlignHCenter);
    QLabel *dates = passiveLabel(leaveRequestDateLine(request), 13, QFont::Bold, AppColors::primary(), upper);
    dates->setObjectName(u"leaveRequestDates"_s);
    // The dates stay on one line and take the width they need; the name column has the stretch and
    // gets what is left.
    dates->setWordWrap(false);
    when->addWidget(dates);
    top->addLayout(when);
    upperColumn->addLayout(top);
    // The note is tested and shown trimmed, so a note of spaces adds no empty box.
    if (const QString note = request.note.value_or(QString()).trimmed(); !note.isEmpty()) {
        auto *noteBox = new QWidget(upper);
        noteBox->setObjectName(u"leaveRequestNote"_s);
        noteBox->setAttribute(Qt::WA_TransparentForMouseEvents);
        kit::paintCard(noteBox, {AppColors::pageBackground(), QColor(), px(10), 0});
        auto *noteRow = new QHBoxLayout(noteBox);
        noteRow->setContentsMargins(px(10), px(8), px(10), px(8));
        noteRow->addWidget(icon(u"note"_s, AppColors::bodyText(), 16, noteBox), 0, Qt::AlignTop);
        noteRow->addWidget(passiveLabel(note, 13, QFont::Normal, AppColors::secondaryText(), noteBox), 1);
        upperColumn->addWidget(noteBox);
    }
    // Only the presence of an address matters here. The mark has no action of its own: a tap on it
    // opens the details like the rest of the tile.
    if (!request.attachmentUrl.value_or(QString()).trimmed().isEmpty()) {
        auto *mark = new QHBoxLayout;
        mark->setSpacing(px(6));
        mark->addWidget(icon(u"attach"_s, AppColors::primary(), 16, upper));
        //: A label of the leave requests inbox page.
        QLabel *attached = passiveLabel(tr("المرفق"), 13, QFont::Bold, AppColors::primary(), upper);
        attached->setObjectName(u"leaveRequestAttachment"_s);
        mark->addWidget(attached);
        mark->addStretch(1);
        upperColumn->addLayout(mark);
    }
    upperColumn->addWidget(passiveLabel(tr("اضغط لعرض التفاصيل"), 11, QFont::Normal, AppColors::mutedText(), upper));
    column->addWidget(upper);
    // The request is captured by value, because the reference points into the controller's list,
    // which a reload may replace before the tap comes.
    connect(upper, &TapTile::tapped, _controller,
        [controller = _controller, request] { platform::detach(controller, controller->showDetail(request)); });

    auto *divider = new QWidget(card);
    // One plain pixel and not px(1), so the line stays thin at every design scale.
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::sectionDivider(), QColor(), 0, 0});
    column->addWidget(divider);
    auto *actions = new QHBoxLayout;
    actions->setSpacing(px(10));
    //: A text of the leave requests inbox page.
    const QString rejectText = tr("رفض");
    auto *reject = new QPushButton(rejectText, card);
    reject->setObjectName(u"leaveRequestReject"_s);
    // Must come before paintButton(), which picks the normal or the grey colours from the enabled
    // state.
    reject->setEnabled(!busy);
    reject->setCursor(Qt::PointingHandCursor);
    reject->setMinimumHeight(px(40));
    reject->setFont(appFontFor(rejectText, platform::pxFont(14), QFont::Bold));
    paintButton(reject, AppColors::surface(), AppColors::error(), AppColors::redBorder());
    //: A text of the leave requests inbox page.
    const QString approveText = tr("موافقة");
    // While busy the button has no text, which leaves its middle free for the ring. The font is
    // still picked from the approve text, as an empty string says nothing about the script.
    auto *approve = new QPushButton(busy ? QString() : approveText, card);
    approve->setObjectName(u"leaveRequestApprove"_s);
    approve->setEnabled(!busy);
    approve->setCursor(Qt::PointingHandCursor);
    approve->setMinimumHeight(px(40));
    approve->setFont(appFontFor(approveText, platform::pxFont(14), QFont::Bold));
    paintButton(approve, AppColors::primary(), AppColors::surface(), AppColors::primary());
    // The ring sits on the approve button whichever action is running, since the busy set holds
    // request ids and not the kind of action.
    if (busy)
        platform::ProgressRing::centreIn(approve, Qt::white, 18)->setObjectName(u"leaveRequestApproveRing"_s);
    actions->addWidget(reject, 1);
    actions->addWidget(approve, 1);
    column->addLayout(actions);
    // Here too the handler keeps its own copy of the request, so the decision applies to the
    // request this card was drawn from.
    connect(reject, &QPushButton::clicked, _controller,
        [controller = _controller, request] { platform::detach(controller, controller->reject(request)); });
    connect(approve, &QPushButton::clicked, _controller,
        [controller = _controller, request] { platform::detach(controller, controller->approve(request)); });
    return card;
}

// Creates all widgets of the page anew under content. Values are read from the controller at the
// start of the list section and not changed here, so the sections agree with each other.
void LeaveRequestsInboxPage::build(QWidget *content)
{
    const LeaveRequestsInboxController &c = *_controller;
    // The offset is read before _scroll is pointed at the new area further down. On the first
    // build there is no area yet and the stored value is left alone.
    if (_scroll)
        _scrollValue = _scroll->verticalScrollBar()->value();
    fillBackground(content, AppColors::pageBackground());
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    //: A text of the leave requests inbox page.
    page->addWidget(new CorvantileAppBar(tr("طلبات الإجازات"), bar, content));

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"inboxScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // The body follows the width of the area, so long texts wrap; this is needed because the
    // horizontal scroll bar is switched off.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget;
    body->setObjectName(u"inboxBody"_s);
    fillBackground(body, AppColors::pageBackground());
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(px(16), px(14), px(16), px(24));
    auto *holder = new QWidget(body);
    // On a wide window the column stops growing at this width and the page background fills the
    // rest.
    holder->setMaximumWidth(px(kMaxContentWidth));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(12));
    centre->addWidget(holder);

    column->addWidget(_header(holder));
    const bool loading = c.loading.get();
    const std::optional<QString> error = c.error.get();
    const QList<LeaveRequestRow> &requests = c.requests.get();
    const QSet<QString> &busy = c.busy.get();
    // What follows depends on the combination. A first load shows the bar and the large ring; a
    // reload with three requests shows the bar above the three cards; a settled load without
    // requests shows the empty state; an error shows its box and no cards, even if requests are
    // still held.
    if (loading) {
        QProgressBar *progress = kit::busyBar(holder, AppColors::primaryLight(), AppColors::primary());
        progress->setObjectName(u"inboxProgress"_s);
        progress->setFixedHeight(px(3));
        column->addWidget(progress);
    }
    if (error)
        column->addWidget(_errorBox(*error, holder));
    // Requests a reload could not renew stay, marked as not current.
    if (const LoadState &state = c.listLoad.get(); state.isStale()) {
        // The bar starts the same runner as the pull gesture, held weakly so that a press after
        // its destruction does nothing.
        const QPointer<platform::RefreshRunner> refresh = _refresh;
        column->addWidget(notCurrentBar(
            state.failure,
            [refresh] {
                if (refresh)
                    refresh->start();
            },
            holder));
    }
    if (!loading && !error && requests.isEmpty())
        column->addWidget(_emptyState(holder));
    if (!error) {
        // The busy set is looked up by id, so an action on one request leaves the buttons of the
        // others usable.
        for (const LeaveRequestRow &request : requests)
            column->addWidget(_card(request, busy.contains(request.id), holder));
    }
    // The large ring is for a list with nothing to show yet; once there are cards, the thin bar
    // alone marks a reload.
    if (loading && !error && requests.isEmpty()) {
        auto *ring = new platform::ProgressRing(holder);
        ring->setObjectName(u"inboxLoadingRing"_s);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(32), px(32));
        column->addWidget(ring, 0, Qt::AlignHCenter);
    }
    // Takes up the spare height, so a short list stays at the top and its cards are not pulled
    // apart.
    column->addStretch(1);
    scroll->setWidget(body);
    auto *pull = new platform::PullToRefresh(scroll, _refresh, content);
    pull->setObjectName(u"inboxPull"_s);
    pull->setColor(AppColors::primary());
    page->addWidget(pull, 1);
    _scroll = scroll;
    scroll->verticalScrollBar()->setValue(_scrollValue);
}

} // namespace corvantile

#include "moc_leave_requests_inbox_page.cpp"
