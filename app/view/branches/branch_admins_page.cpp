/*
 * Shows the branch administrators and passes what the user does with them to
 * BranchAdminsController. build() finds the controller and _body() turns its loading flag, error
 * and list into one state widget, with the add button laid over it. _cards() puts a real card
 * widget on each list row and wires its signals to the controller. The page holds the controller
 * through a QPointer, and its handlers check that pointer before they call. One refresh runner,
 * made in the constructor, serves each list built later.
 */
#include "view/branches/branch_admins_page.h"

#include "controller/branches/branch_admins_controller.h"
#include "utils/app_colors.h"
#include "view/branches/branch_admin_card.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QListView>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using namespace Qt::StringLiterals;

namespace {

// Copied once when the program starts, so a later change of the palette colour would not reach
// this page.
const QColor kPageFill = AppColors::pageBackground();

// The pointer is taken by value, so the coroutine owns its copy. With no controller the refresh
// ends at once and loads nothing.
QCoro::Task<> reload(QPointer<BranchAdminsController> controller)
{
    if (controller)
        co_await controller->loadAll();
}

} // namespace

BranchAdminsPage::BranchAdminsPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"branchAdminsPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The lambda reads _ctl when a refresh runs, not here, where it is still null.
    _runner = new platform::RefreshRunner([this] { return reload(_ctl); }, this);
}

BranchAdminsPage::~BranchAdminsPage() = default;

// Looks the controller up on first use and again if the one held has been destroyed. The result
// may be null, and build() checks for that.
BranchAdminsController *BranchAdminsPage::_controller()
{
    if (!_ctl)
        _ctl = platform::ControllerRegistry::instance().find<BranchAdminsController>();
    return _ctl;
}

void BranchAdminsPage::build(QWidget *content)
{
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.backgroundColor = kPageFill;
    bar.leading = CorvantileAppBar::leadingBack();
    layout->addWidget(new CorvantileAppBar(
        //: Stays Arabic in the Kurdish interface too.
        tr("إدارة مدراء الفروع"), bar, content));
    // Cleared first, so listView() returns null unless _cards() makes a list in this pass.
    _list = nullptr;
    // _body() and the functions it calls use _ctl unchecked, so they must not be reached without a
    // controller. The page then keeps just its app bar.
    if (!_controller()) {
        layout->addStretch(1);
        return;
    }
    layout->addWidget(_body(content), 1);
}

// Needs a live _ctl. The state widget and the add button share the single grid cell, which is what
// makes the button float over the list.
QWidget *BranchAdminsPage::_body(QWidget *parent)
{
    auto *body = new QWidget(parent);
    body->setObjectName(u"branchAdminsBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    fillBackground(body, kPageFill);
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    const bool loading = _ctl->isLoading.get();
    const std::optional<QString> &error = _ctl->errorText.get();
    const QList<BranchAdminUser> &admins = _ctl->admins.get();
    (void)_ctl->branches.get();
    // Stays null in one case: a reload is running, an earlier answer exists and it held no
    // administrators. The page then shows neither ring nor message, just the add button.
    QWidget *state = nullptr;
    // Administrators shown before stay through a reload, and through a failed one under the not-current bar.
    const bool shown = _ctl->answered();
    // The order decides. The ring and the full-page failure are for a page that has never had an
    // answer; after that the list or the empty message wins, even if the last load failed.
    if (loading && !shown) {
        state = new QWidget(body);
        state->setObjectName(u"branchAdminsLoading"_s);
        auto *column = new QVBoxLayout(state);
        auto *ring = new platform::ProgressRing(state);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(3);
        ring->setFixedSize(px(36), px(36));
        column->addWidget(ring, 0, Qt::AlignCenter);
    } else if (error && !error->isEmpty() && !shown) {
        auto *failure = new QWidget(body);
        failure->setObjectName(u"branchAdminsLoadFailure"_s);
        auto *column = new QVBoxLayout(failure);
        column->addStretch(1);
        column->addWidget(loadFailure(
            *error,
            [ctl = _ctl] {
                // A click handler cannot await, so the task is handed to detach() and the handler
                // returns.
                if (ctl)
                    platform::detach(ctl, ctl->loadAll());
            },
            failure));
        column->addStretch(1);
        state = failure;
    } else if (!admins.isEmpty()) {
        state = _cards(body);
    } else if (!loading) {
        state = _message(body,
            //: Stays Arabic in the Kurdish interface too.
            tr("لا يوجد مدراء فروع"));
    }
    // Wraps the state chosen above: after a failed reload the bar sits on top of the old cards, or
    // of the empty message if the last answer had none.
    if (error && shown) {
        auto *column = new QWidget(body);
        auto *stack = new QVBoxLayout(column);
        stack->setContentsMargins(px(16), px(12), px(16), 0);
        stack->setSpacing(0);
        stack->addWidget(notCurrentBar(
            *error,
            [ctl = _ctl] {
                if (ctl)
                    platform::detach(ctl, ctl->loadAll());
            },
            column));
        if (state) {
            // The state has not entered the grid yet, so it can still move under the column, which
            // takes its place there.
            state->setParent(column);
            stack->addWidget(state, 1);
        } else {
            stack->addStretch(1);
        }
        state = column;
    }
    if (state)
        grid->addWidget(state, 0, 0);
    // Created after the state widget, so it stacks above it.
    auto *corner = new QWidget(body);
    auto *cornerLayout = new QVBoxLayout(corner);
    cornerLayout->setContentsMargins(px(20), px(20), px(20), px(20));
    cornerLayout->addWidget(_addButton(corner));
    // The alignment holds the corner to its own size, so cards beside it still get their clicks.
    // Trailing means the left side in this right-to-left page.
    grid->addWidget(corner, 0, 0, Qt::AlignBottom | Qt::AlignTrailing);
    return body;
}

// Returns the pull-to-refresh wrapper, not the list itself; the list is remembered in _list. The
// loading, failure and empty states have no such wrapper.
QWidget *BranchAdminsPage::_cards(QWidget *parent)
{
    auto *list = new QListView;
    list->setObjectName(u"branchAdminsList"_s);
    list->setLayoutDirection(Qt::RightToLeft);
    list->setFrameShape(QFrame::NoFrame);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // Rows are as tall as a card, so scrolling by item would jump a whole card at a time.
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setSpacing(0);
    kit::seeThrough(list);
    // setModel() does not take ownership, so the list is made the model's parent and both go
    // together.
    auto *model = new QStandardItemModel(list);
    const QPointer<BranchAdminsController> ctl = _ctl;
    // The list works on the administrators as they were when it was built.
    const QList<BranchAdminUser> admins = _ctl->admins.peek();
    for (const BranchAdminUser &admin : admins) {
        auto *item = new QStandardItem;
        item->setData(admin.id, Qt::UserRole);
        item->setEditable(false);
        model->appendRow(item);
    }
    // Must come before the loop: setIndexWidget() ignores an index that does not belong to the
    // view's model.
    list->setModel(model);
    for (int row = 0; row < admins.size(); ++row) {
        const BranchAdminUser &admin = admins.at(row);
        auto *holder = new QWidget;
        auto *holderLayout = new QVBoxLayout(holder);
        holderLayout->setContentsMargins(px(16), row == 0 ? px(12) : 0, px(16), px(10));
        auto *card = new BranchAdminCard(admin, _ctl->cardBranchNames(admin), holder);
        holderLayout->addWidget(card);
        // Each handler holds its own copy of the administrator and a guarded controller pointer,
        // so a click stays valid after this function's locals are gone.
        connect(card, &BranchAdminCard::openRequested, this, [ctl, admin] {
            if (ctl)
                ctl->openProfile(admin);
        });
        connect(card, &BranchAdminCard::editRequested, this, [ctl, admin] {
            if (ctl)
                ctl->openEdit(admin);
        });
        connect(card, &BranchAdminCard::permissionsRequested, this, [ctl, admin] {
            if (ctl)
                ctl->openPermissions(admin);
        });
        // Switching and deleting return tasks, unlike the three open calls above, so these two go
        // through detach().
        connect(card, &BranchAdminCard::toggleRequested, this, [ctl, admin] {
            if (ctl)
                platform::detach(ctl, ctl->confirmToggleActive(admin));
        });
        connect(card, &BranchAdminCard::deleteRequested, this, [ctl, admin] {
            if (ctl)
                platform::detach(ctl, ctl->confirmDelete(admin));
        });
        const QModelIndex index = model->index(row, 0);
        // The last row keeps clear of the add button.
        const int extra = row == admins.size() - 1 ? px(90) : 0;
        // These are the final margins. A lone administrator is both first and last: 12 above and
        // 10 + 90 below, in design units.
        holderLayout->setContentsMargins(px(16), row == 0 ? px(12) : 0, px(16), px(10) + extra);
        // Read after the margins are final, since the hint includes them; otherwise the last row
        // would lack its extra space. The width can be 0 because the list stretches rows to its
        // viewport.
        model->itemFromIndex(index)->setSizeHint(QSize(0, holder->sizeHint().height()));
        // The view takes ownership of the holder, and with it the card.
        list->setIndexWidget(index, holder);
    }
    _list = list;
    auto *pull = new platform::PullToRefresh(list, _runner, parent);
    pull->setColor(AppColors::primary());
    return pull;
}

QWidget *BranchAdminsPage::_message(QWidget *parent, const QString &text)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"branchAdminsEmpty"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(24), 0, px(24), 0);
    column->setSpacing(px(12));
    // This stretch and the one after the label centre the message vertically.
    column->addStretch(1);
    MyText::Style style;
    style.color = AppColors::bodyText();
    style.textAlign = Qt::AlignHCenter;
    auto *label = new MyText(text, 15, style, box);
    label->setObjectName(u"branchAdminsMessage"_s);
    column->addWidget(label);
    column->addStretch(1);
    return box;
}

QWidget *BranchAdminsPage::_addButton(QWidget *parent)
{
    auto *add = new QToolButton(parent);
    add->setObjectName(u"branchAdminsAddButton"_s);
    const QString name = tr("إضافة مدير فرع");
    // The button shows an icon alone, so the name is what a screen reader has to go on.
    add->setAccessibleName(name);
    add->setToolTip(name);
    add->setCursor(Qt::PointingHandCursor);
    const int side = px(56);
    add->setFixedSize(side, side);
    add->setIcon(QIcon(assetIcon(u"add"_s, Qt::white, px(28), devicePixelRatioF())));
    add->setIconSize(QSize(px(28), px(28)));
    kit::makeIconButton(add, {AppColors::primary(), QColor(), platform::pxRadius(16), 0});
    auto *shadow = new QGraphicsDropShadowEffect(add);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 70));
    // The button takes ownership of the effect. Its blur and offset are plain pixels, not scaled
    // by px().
    add->setGraphicsEffect(shadow);
    const QPointer<BranchAdminsController> ctl = _ctl;
    connect(add, &QToolButton::clicked, this, [ctl] {
        if (ctl)
            ctl->openAdd();
    });
    return add;
}

} // namespace corvantile

#include "moc_branch_admins_page.cpp"
