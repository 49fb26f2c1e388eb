/*
 * Shows the branches with their loading, empty and failed states, an add button and a tutorial
 * laid over the window. The controller comes from the registry and holds the data; build() reads
 * it with get(), so a change makes the page build again with a new list, model and delegate. The
 * scroll offset, the refresh runner and the overlay are kept in members, outside the rebuilt
 * content. Taps go to the controller, while pulls and retries share the one runner.
 */
#include "view/branches/branches_page.h"

#include "controller/branches/branches_controller.h"
#include "utils/app_colors.h"
#include "view/branch/branch_glyph.h"
#include "view/branches/branch_card_delegate.h"
#include "view/branches/branch_list_model.h"
#include "view/branches/branches_list_view.h"
#include "view/branches/branches_tutorial_overlay.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"
#include "platform/view_environment.h"

#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using platform::pxHeight;
using namespace Qt::StringLiterals;

namespace {

// The guarded pointer is taken by value, so the coroutine keeps its own copy; if the controller is
// gone at the start, the refresh ends without doing anything.
QCoro::Task<> loudRefresh(QPointer<BranchesController> controller)
{
    if (controller)
        co_await controller->refreshFromApi(false);
}

QIcon plusIcon(int side)
{
    // Twice the pixels at a device pixel ratio of 2 keep the icon sharp, while the drawing below
    // stays in logical units. A side of 30 gives a pixmap of 60, a pen 3 wide and two strokes from
    // 6 to 24 that cross at 15.
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, side / 10.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(side * 0.2, side / 2.0), QPointF(side * 0.8, side / 2.0));
    p.drawLine(QPointF(side / 2.0, side * 0.2), QPointF(side / 2.0, side * 0.8));
    return QIcon(pixmap);
}

} // namespace

BranchesPage::BranchesPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"branchesPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The lambda reads _ctl when a refresh starts and not here, where no controller has been
    // looked up yet.
    _runner = new platform::RefreshRunner([this] { return loudRefresh(_ctl); }, this);
}

BranchesPage::~BranchesPage()
{
    // The overlay is made for the window and not as part of the page's content, so the page has to
    // remove it itself. If it is already gone the pointer is null, and deleting null does nothing.
    delete _overlay.data();
}

BranchesListView *BranchesPage::listView() const
{
    return _list;
}

BranchesTutorialOverlay *BranchesPage::tutorialOverlay() const
{
    return _overlay;
}

// Asks the registry only while _ctl is empty. The result can still be null, so build() checks it
// once before the helpers use _ctl unchecked.
BranchesController *BranchesPage::_controller()
{
    if (!_ctl)
        _ctl = platform::ControllerRegistry::instance().find<BranchesController>();
    return _ctl;
}

void BranchesPage::build(QWidget *content)
{
    // The position has to be taken before the old list is replaced; _cards() gives it to the new
    // one.
    if (_list)
        _scrollOffset = _list->verticalScrollBar()->value();
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    //: A text of the branches page.
    layout->addWidget(new CorvantileAppBar(tr("الفروع"), bar, content));
    // Without a controller the page is just its bar, with the stretch holding it at the top.
    if (!_controller()) {
        layout->addStretch(1);
        return;
    }
    layout->addWidget(_body(content), 1);
    // The tutorial layer follows the step.
    (void)_ctl->tutorialStep.get();
    // Both tutorial calls come after _body(), which sets _list: the targets are measured on that
    // list.
    _scheduleTutorial();
    _showTutorialStep();
}

// Lays the add button over a main area that holds exactly one of cards, failure or placeholder,
// with a bar above it if the data is stale.
QWidget *BranchesPage::_body(QWidget *parent)
{
    auto *body = new QWidget(parent);
    body->setObjectName(u"branchesBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    fillBackground(body, AppColors::pageBackground());
    auto *grid = new QGridLayout(body);
    grid->setContentsMargins(0, 0, 0, 0);
    // The observed values are read before a state is chosen, so the page follows each of them
    // whichever state it shows.
    const QList<BranchItem> &branches = _ctl->branches.get();
    const bool loading = _ctl->isLoading.get();
    // The permission as it stands now; a profile that loads later counts from the next build.
    const bool canDelete = _ctl->canDeleteBranch();
    const LoadState &state = _ctl->listLoad.get();
    // Cleared first, so that in the states without cards neither the tutorial nor the next build
    // uses the former list; _cards() sets it again.
    _list = nullptr;
    const QPointer<platform::RefreshRunner> runner = _runner;
    const auto retry = [runner] {
        if (runner)
            runner->start();
    };
    auto *main = new QWidget(body);
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Branches a refresh could not renew stay, marked as not current; with none shown the failure has its retry.
    if (state.isStale())
        column->addWidget(notCurrentBar(state.failure, retry, main));
    // Cards come before everything else, so a refresh, running or failed, does not take them off
    // the screen. With no branches, a failure shows only once loading has ended; during a retry
    // the ring takes its place.
    if (!branches.isEmpty()) {
        column->addWidget(_cards(main, canDelete), 1);
    } else if (state.isFailed() && !loading) {
        QWidget *failure = loadFailure(state.failure, retry, main);
        failure->setObjectName(u"branchesLoadFailure"_s);
        column->addWidget(failure, 1);
    } else {
        column->addWidget(_state(main, loading), 1);
    }
    grid->addWidget(main, 0, 0);
    auto *corner = new QWidget(body);
    auto *cornerLayout = new QVBoxLayout(corner);
    cornerLayout->setContentsMargins(px(20), pxHeight(20), px(20), pxHeight(20));
    cornerLayout->addWidget(_addButton(corner));
    // The corner shares the main area's cell and is created later, so it lies on top. Trailing
    // means the left side on this right-to-left page.
    grid->addWidget(corner, 0, 0, Qt::AlignBottom | Qt::AlignTrailing);
    return body;
}

QWidget *BranchesPage::_cards(QWidget *parent, bool canDelete)
{
    // Model and delegate are made without a parent because the list adopts both. peek() is enough
    // here, as _body() has already read the branches with get().
    auto *model = new BranchListModel(_ctl->branches.peek());
    auto *list = new BranchesListView(model, new BranchCardDelegate(canDelete));
    list->setLayoutDirection(Qt::RightToLeft);
    const QPointer<BranchesController> ctl = _ctl;
    connect(list, &BranchesListView::cardTapped, this, [ctl](const BranchItem &branch) {
        if (ctl)
            ctl->openBranch(branch);
    });
    connect(list, &BranchesListView::editTapped, this, [ctl](const BranchItem &branch) {
        if (ctl)
            ctl->editBranch(branch);
    });
    // The delete button and the long press share one handler, so both go through the controller's
    // confirmDelete().
    const auto remove = [ctl](const BranchItem &branch) {
        if (ctl)
            ctl->confirmDelete(branch);
    };
    connect(list, &BranchesListView::deleteTapped, this, remove);
    connect(list, &BranchesListView::cardLongPressed, this, remove);
    _list = list;
    auto *pull = new platform::PullToRefresh(list, _runner, parent);
    pull->setColor(AppColors::primary());
    const int offset = _scrollOffset;
    // A new list has not laid out its rows yet, so its scroll range is still empty and a value set
    // now would be cut to 0. One turn later the range is there. With the list as context, the call
    // is dropped if another build has replaced the list by then.
    QTimer::singleShot(0, list, [list, offset] { list->verticalScrollBar()->setValue(offset); });
    return pull;
}

// Loading ring or empty hint, placed in a scroll area so that pull to refresh works without cards
// too.
QWidget *BranchesPage::_state(QWidget *parent, bool loading)
{
    auto *area = new QScrollArea;
    area->setObjectName(loading ? u"branchesLoading"_s : u"branchesEmpty"_s);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    auto *inner = new QWidget;
    // Three quarters of the window's height, 600 for a window of 800, give the two stretches room
    // to centre the content.
    inner->setMinimumHeight(int(platform::ViewEnvironment::instance().windowSize().height() * 0.75));
    auto *column = new QVBoxLayout(inner);
    column->setContentsMargins(px(24), 0, px(24), 0);
    column->setSpacing(pxHeight(10));
    column->addStretch(1);
    if (loading) {
        auto *ring = new platform::ProgressRing(inner);
        ring->setObjectName(u"branchesLoadingRing"_s);
        ring->setColor(AppColors::primary());
        ring->setStrokeWidth(3);
        ring->setFixedSize(px(36), px(36));
        column->addWidget(ring, 0, Qt::AlignHCenter);
    } else {
        QColor faded = AppColors::bodyText();
        faded.setAlphaF(0.45f);
        column->addWidget(new BranchGlyph(BranchGlyph::Shape::Building, 64, faded, inner), 0, Qt::AlignHCenter);
        MyText::Style titleStyle;
        titleStyle.color = AppColors::appBarTitle();
        titleStyle.fontWeight = QFont::Bold;
        titleStyle.textAlign = Qt::AlignHCenter;
        auto *title = new MyText(tr("لا توجد فروع"), 18, titleStyle, inner);
        title->setObjectName(u"branchesEmptyTitle"_s);
        column->addWidget(title);
        MyText::Style hintStyle;
        hintStyle.color = AppColors::bodyText();
        hintStyle.textAlign = Qt::AlignHCenter;
        auto *hint
            = new MyText(tr("لم يُعثر على فروع من الخادم. اسحب للتحديث أو أضف فرعاً من الزر +"), 14, hintStyle, inner);
        hint->setObjectName(u"branchesEmptyHint"_s);
        column->addWidget(hint);
    }
    column->addStretch(1);
    kit::setSeeThroughWidget(area, inner);
    auto *pull = new platform::PullToRefresh(area, _runner, parent);
    pull->setColor(AppColors::primary());
    return pull;
}

QWidget *BranchesPage::_addButton(QWidget *parent)
{
    auto *add = new QToolButton(parent);
    add->setObjectName(u"branchesAddButton"_s);
    //: A text of the branches page.
    const QString name = tr("إضافة فرع");
    add->setAccessibleName(name);
    add->setToolTip(name);
    add->setCursor(Qt::PointingHandCursor);
    const int side = px(56);
    add->setFixedSize(side, side);
    add->setIcon(plusIcon(px(30)));
    add->setIconSize(QSize(px(30), px(30)));
    kit::makeIconButton(add, {AppColors::primary(), QColor(), platform::pxRadius(14), 0});
    auto *shadow = new QGraphicsDropShadowEffect(add);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 4);
    shadow->setColor(QColor(0, 0, 0, 70));
    add->setGraphicsEffect(shadow);
    const QPointer<BranchesController> ctl = _ctl;
    connect(add, &QToolButton::clicked, this, [ctl] {
        if (ctl)
            ctl->onFabAdd();
    });
    return add;
}

// The overlay lies over the window, so viewport coordinates have to be mapped to it. No list, a
// hidden list or an empty rectangle, as from a list without rows, gives no value.
std::optional<QRect> BranchesPage::_inWindow(const QRect &inViewport) const
{
    if (!_list || inViewport.isEmpty() || !_list->isVisible())
        return std::nullopt;
    return QRect(_list->viewport()->mapTo(window(), inViewport.topLeft()), inViewport.size());
}

// Hands the controller functions rather than finished rectangles, because the rows may not be laid
// out yet. Each one looks up _list when it is called, so after a rebuild it measures the new list.
void BranchesPage::_scheduleTutorial()
{
    BranchesTutorialTargets targets;
    targets.owner = this;
    targets.scrollToTop = [this] {
        // The stored offset is reset as well, so a list whose restore is still to come from a
        // later build starts at the top.
        _scrollOffset = 0;
        if (_list)
            _list->verticalScrollBar()->setValue(0);
    };
    targets.cardRect = [this] { return _list ? _inWindow(_list->firstCardRect()) : std::nullopt; };
    targets.editRect = [this] { return _list ? _inWindow(_list->firstEditRect()) : std::nullopt; };
    _ctl->maybeScheduleTutorial(std::move(targets));
}

// Each build replaces the overlay by one for the present step, or by none if no tutorial runs.
void BranchesPage::_showTutorialStep()
{
    if (_overlay) {
        // Hidden at once but deleted later, since the step can change through one of the overlay's
        // own actions, whose code may still be running.
        _overlay->hide();
        _overlay->deleteLater();
    }
    const std::optional<int> step = _ctl->tutorialStep.peek();
    if (!step)
        return;
    const QPointer<BranchesController> ctl = _ctl;
    BranchesTutorialOverlay::Actions actions;
    actions.next = [ctl] {
        // A missing step counts as the last one, so next does nothing after the tutorial has
        // ended, nor on the last step, which is left through finish or skip.
        if (ctl
            && ctl->tutorialStep.peek().value_or(BranchesController::kTutorialLastStep)
                < BranchesController::kTutorialLastStep)
            ctl->tutorialNext();
    };
    actions.skip = [ctl] {
        if (ctl)
            ctl->tutorialSkip();
    };
    actions.finish = [ctl] {
        if (ctl)
            ctl->tutorialFinish();
    };
    _overlay = new BranchesTutorialOverlay(window(), *step, _ctl->cardRect(), _ctl->editRect(), std::move(actions));
    // A build can also run while the page is hidden, and the overlay must not appear over whatever
    // the window shows then.
    _overlay->setVisible(isVisible());
}

void BranchesPage::showEvent(QShowEvent *event)
{
    platform::View::showEvent(event);
    if (_overlay)
        _overlay->show();
}

// The overlay does not vanish with the page by itself, so it is hidden here and shown again by
// showEvent(), still at the same step.
void BranchesPage::hideEvent(QHideEvent *event)
{
    platform::View::hideEvent(event);
    if (_overlay)
        _overlay->hide();
}

} // namespace corvantile

#include "moc_branches_page.cpp"
