/*
 * Lays out the branch dashboard as one scrolling column and sends its taps to the branch home
 * controller. build() reads the controller's current figures, settles once whether they are still
 * loading, and passes that answer to the helpers that make the cards and event rows, so these
 * change from skeletons to figures together. The helpers dereference the controller unchecked and
 * rely on build() having tested it. Two things are carried from one build to the next: the scroll
 * position and, where they survive, the donut charts. Pulling down runs the refresh coroutine set
 * up in the constructor.
 */
#include "view/branch/branch_dashboard_tab.h"

#include "controller/account/me_profile_controller.h"
#include "controller/branch/branch_dashboard_insights.h"
#include "controller/branch/branch_dashboard_wording.h"
#include "controller/branch/branch_home_controller.h"
#include "core/user_roles.h"
#include "utils/app_colors.h"
#include "view/branch/branch_admin_self_attendance_card.h"
#include "widget/icon_label.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/donut_chart.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"
#include "platform/shimmer_effect.h"
#include "platform/skeleton_box.h"
#include "platform/view_environment.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using Insights = BranchDashboardInsights;
using Shape = BranchGlyph::Shape;

using namespace Qt::StringLiterals;

namespace {

const QString kPlaceholder = u"—"_s;
// An invisible character with a strong left-to-right direction. Put before a legend count, it
// makes the digits a left-to-right text of their own within the right-to-left interface.
const QChar kLeftToRightMark(0x200E);

// Makes a label that ends in an ellipsis when its text does not fit into maxLines. The label lets
// mouse events through, because it usually lies on a TapTile that has to receive the tap; without
// that, pressing on the words could miss the tile.
MyText *text(QWidget *parent, const QString &name, const QString &value, double size, QColor color,
    QFont::Weight weight = QFont::Normal, int maxLines = 1)
{
    MyText::Style style;
    style.color = color;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    style.overflow = MyText::Overflow::Ellipsis;
    auto *label = new MyText(value, size, style, parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Takes the side in design units and scales the box itself, while the glyph gets 55 % of the
// unscaled side: 40 gives a glyph of 22, 44 one of 24.2. It lets mouse events through to the tile
// beneath it.
QWidget *iconSquare(QWidget *parent, Shape shape, const QColor &tint, const QColor &colour, int side = 40)
{
    auto *square = new QWidget(parent);
    square->setObjectName(u"iconSquare"_s);
    square->setAttribute(Qt::WA_TransparentForMouseEvents);
    square->setFixedSize(px(side), px(side));
    kit::paintCard(square, {tint, QColor(), px(12), 0});
    auto *layout = new QHBoxLayout(square);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new BranchGlyph(shape, side * 0.55, colour, square), 0, Qt::AlignCenter);
    return square;
}

// The radius is in design units and is scaled here, so callers pass plain numbers such as 16 or
// 14.
void paintWhiteCard(QWidget *widget, int radius)
{
    kit::paintCard(widget, {AppColors::surface(), AppColors::cardBorder(), px(radius), 1});
}

// The radius of 4 is half of the side of 8, which makes the square a circle.
QWidget *legendDot(QWidget *parent, const QColor &colour)
{
    auto *dot = new QWidget(parent);
    dot->setObjectName(u"legendDot"_s);
    dot->setFixedSize(px(8), px(8));
    kit::paintCard(dot, {colour, QColor(), px(4), 0});
    return dot;
}

} // namespace

BranchDashboardTab::BranchDashboardTab(BranchHomeController *controller, QColor cardBackground, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
    , _cardBackground(cardBackground)
    , _shimmer(new platform::ShimmerEffect(this))
    , _refresh(new platform::RefreshRunner(
          [self = QPointer(this)]() -> QCoro::Task<> {
              // The runner calls this later, when the tab or its controller may be gone, so both
              // are tested before the first use.
              if (!self || !self->_controller)
                  co_return;
              // Copied into a local because locals live in the coroutine's own frame, while
              // captures live in the lambda object. After the first await the code touches this
              // copy and no capture.
              QPointer<BranchHomeController> home = self->_controller;
              // The branch comes first and the figures second, one after the other. If the
              // controller is destroyed during the first await, the second request is skipped.
              co_await home->refreshCurrentBranch(false);
              if (home)
                  co_await home->refreshBranchDashboardData(false);
          },
          this))
{
    setObjectName(u"branchDashboardTab"_s);
}

BranchDashboardTab::~BranchDashboardTab() = default;

// Dereferences the controller without a test, so call it only after build() has checked the
// pointer. Besides the two load states it looks at the tasks and late lines: as long as either
// still holds the kNotLoaded text, the tab counts as loading, even if no request is running. Both
// lines are trimmed before the comparison.
bool BranchDashboardTab::_loading() const
{
    const BranchHomeController &c = *_controller;
    return c.branchLoading.get() || c.dashboardLoad.get().isLoading()
        || c.dashboardTasksLine.get().trimmed() == BranchDashboardWording::kNotLoaded
        || c.dashboardLateLine.get().trimmed() == BranchDashboardWording::kNotLoaded;
}

void BranchDashboardTab::build(QWidget *content)
{
    // With no controller there is nothing to read, and the content is left without a layout.
    if (!_controller)
        return;
    BranchHomeController &c = *_controller;
    // Taken once per build, so the two cards and the three event rows cannot disagree about it.
    const bool loading = _loading();

    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"dashboardScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the width of the viewport; the column then scrolls in height instead of
    // keeping a width of its own.
    scroll->setWidgetResizable(true);
    // The viewport gets the same colour as the body, so no seam shows where the body does not
    // cover it.
    fillBackground(scroll->viewport(), AppColors::workspaceBackground());
    auto *pull = new platform::PullToRefresh(scroll, _refresh, content);
    pull->setObjectName(u"dashboardPullToRefresh"_s);
    pull->setColor(AppColors::primary());
    outer->addWidget(pull);
    auto *body = new QWidget;
    body->setObjectName(u"dashboardBody"_s);
    fillBackground(body, AppColors::workspaceBackground());
    // The scroll area takes ownership of the body, which was created without a parent.
    scroll->setWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(24), px(20), px(24), px(24));
    column->setSpacing(px(16));

    column->addWidget(_header(body));

    auto &registry = platform::ControllerRegistry::instance();
    // The profile controller is looked up only once its registration is confirmed, and its profile
    // may still be empty. The attendance card is added when a profile is present and its role is
    // that of a branch admin; in the other cases the column simply goes on without it.
    if (registry.isRegistered<MeProfileController>()) {
        const std::optional<MeProfile> &profile = registry.find<MeProfileController>()->profile.get();
        if (profile && roles::isBranchAdmin(profile->role))
            column->addWidget(new BranchAdminSelfAttendanceCard(&c, body));
    }

    const LoadState &figures = c.dashboardLoad.get();
    // Holds its own copy of the guarded pointer, so a retry tapped after the controller has gone
    // does nothing. The stale bar and the failure box share it.
    const auto retry = [controller = _controller] {
        if (controller)
            controller->retryDashboard();
    };
    // Stale figures stay visible: the bar is added above them and the cards are still built below,
    // because the next test asks for a failed load only.
    if (figures.isStale())
        column->addWidget(notCurrentBar(figures.failure, retry, body));
    // One failure box stands in for both cards. The event rows are left out further down for the
    // same reason, while the quick actions and the employee bar remain usable.
    if (figures.isFailed()) {
        QWidget *failure = loadFailure(figures.failure, retry, body);
        failure->setObjectName(u"dashboardLoadFailure"_s);
        column->addWidget(failure);
    } else {
        auto *cards = new QHBoxLayout;
        cards->setSpacing(px(16));
        // Equal stretch factors give the two cards the same share of the width, whatever they
        // contain.
        cards->addWidget(_tasksCard(body, loading), 1);
        cards->addWidget(_attendanceCard(body, loading), 1);
        column->addLayout(cards);
    }

    column->addWidget(
        //: A label of the branch dashboard tab.
        text(body, u"quickActionsTitle"_s, tr("الوصول السريع"), 17, AppColors::appBarTitle(), QFont::Bold));
    column->addWidget(_quickActions(body));
    column->addWidget(_employeeOfMonthBar(body));

    // These rows show lines from the same load as the cards, so a failed load removes the title
    // and the rows together.
    if (!figures.isFailed()) {
        column->addWidget(
            //: A label of the branch dashboard tab.
            text(body, u"dailyEventsTitle"_s, tr("الاحداث اليومية"), 17, AppColors::appBarTitle(), QFont::Bold));
        column->addWidget(_eventRow(body, BranchDailyEventKey::openTasks, Shape::Warning, AppColors::redTint(),
            AppColors::redDark(), c.dashboardTasksLine.get(), loading));
        column->addWidget(_eventRow(body, BranchDailyEventKey::lateToday, Shape::CalendarBusy,
            AppColors::lateBackground(), AppColors::late(), c.dashboardLateLine.get(), loading));
        column->addWidget(_eventRow(body, BranchDailyEventKey::dueSalaries, Shape::Payments, AppColors::greenTint(),
            AppColors::greenDark(), c.dashboardSalariesLine.get(), loading));
    }
    // Takes up spare height when the column is shorter than the viewport, which keeps the widgets
    // packed at the top.
    column->addStretch(1);

    // The list is built again on every change of the figures; it keeps where the user had scrolled to.
    QScrollBar *bar = scroll->verticalScrollBar();
    // Each build makes a new scroll bar, so the position is followed again for each one and kept
    // in the tab itself.
    connect(bar, &QScrollBar::valueChanged, this, [this](int value) { _scrollValue = value; });
    // A new bar has no range until the layout has run, and setValue() clamps to the range: a saved
    // 300 would become 0 if set now. The zero timer waits for the event loop. The value is copied
    // at once, so later changes of _scrollValue do not affect it, and the bar as context cancels
    // the call if it is destroyed first.
    QTimer::singleShot(0, bar, [bar, value = _scrollValue] { bar->setValue(value); });
}

QWidget *BranchDashboardTab::_header(QWidget *parent) const
{
    BranchHomeController &c = *_controller;
    auto *header = new QWidget(parent);
    header->setObjectName(u"dashboardHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    auto *branchButton = new TapTile(header);
    branchButton->setObjectName(u"branchButton"_s);
    auto *buttonRow = new QHBoxLayout(branchButton);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(px(10));
    // The shared helper paints a radius of 12 and sets its own object name; the two lines below
    // replace both for the logo.
    auto *logo = iconSquare(branchButton, Shape::Building, AppColors::primary(), Qt::white, 42);
    logo->setObjectName(u"branchLogo"_s);
    kit::paintCard(logo, {AppColors::primary(), QColor(), px(10), 0});
    buttonRow->addWidget(logo);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    //: A label of the branch dashboard tab.
    names->addWidget(text(branchButton, u"currentBranchCaption"_s, tr("الفرع الحالي"), 12, AppColors::bodyText()));
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(px(6));
    // The sync icon is placed before the name and does not replace it, so the name held by the
    // controller stays readable while the branch loads.
    if (c.branchLoading.get()) {
        QLabel *spinner = iconLabel(u"sync"_s, AppColors::primary(), px(14), branchButton);
        spinner->setObjectName(u"branchLoadingIndicator"_s);
        nameRow->addWidget(spinner);
    }
    auto *name = text(
        branchButton, u"currentBranchName"_s, c.currentBranch.get().name, 16, AppColors::appBarTitle(), QFont::Bold);
    nameRow->addWidget(name);
    nameRow->addWidget(new BranchGlyph(Shape::ChevronDown, 18, AppColors::bodyText(), branchButton));
    names->addLayout(nameRow);
    buttonRow->addLayout(names);
    // The controller is the receiver, so Qt drops the connection when it is destroyed and a later
    // tap has no effect.
    connect(branchButton, &TapTile::tapped, _controller.data(), &BranchHomeController::openBranchPicker);
    row->addWidget(branchButton);
    row->addStretch(1);

    auto *bell = new TapTile(header);
    bell->setObjectName(u"notificationsBell"_s);
    //: A name a screen reader reads of the branch dashboard tab.
    bell->setAccessibleName(tr("الإشعارات"));
    // Reuses the translated accessible name, so the tooltip and the screen reader cannot drift
    // apart.
    bell->setToolTip(bell->accessibleName());
    bell->setFixedSize(px(44), px(44));
    // A radius of 22 on a side of 44 makes the bell's background a circle.
    kit::paintCard(bell, {AppColors::surface(), AppColors::border(), px(22), 1});
    auto *shadow = new QGraphicsDropShadowEffect(bell);
    shadow->setBlurRadius(px(10));
    shadow->setOffset(0, px(2));
    shadow->setColor(QColor(15, 23, 42, 30));
    // The widget takes ownership of the effect, and an effect serves one widget at a time, so each
    // bell needs its own.
    bell->setGraphicsEffect(shadow);
    auto *bellLayout = new QHBoxLayout(bell);
    bellLayout->setContentsMargins(0, 0, 0, 0);
    bellLayout->addWidget(new BranchGlyph(Shape::Bell, 22, AppColors::appBarTitle(), bell), 0, Qt::AlignCenter);
    if (c.hasUnreadNotifications.get()) {
        auto *dot = new QWidget(bell);
        dot->setObjectName(u"unreadDot"_s);
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
        dot->setFixedSize(px(12), px(12));
        kit::paintCard(dot, {AppColors::failureText(), AppColors::surface(), px(6), 2});
        // The dot is placed by hand and not by the layout, so that it can overlap the bell near
        // its left edge. A fixed position like this is not mirrored with the layout direction. Its
        // border of 2 in the surface colour sets it off from the glyph.
        dot->move(px(4), px(4));
    }
    // The handler starts a coroutine, which is detached because a signal has nobody to await it.
    // With the controller as context, the lambda runs only while the controller exists.
    connect(bell, &TapTile::tapped, _controller.data(),
        [controller = _controller] { platform::detach(controller, controller->onNotificationsTap()); });
    row->addWidget(bell);
    return header;
}

// Makes the tappable frame that both insight cards fill. It is returned as a plain QWidget, and
// the callers cast it back to TapTile to connect the tap. If another type were created here, that
// cast would give null and the connection would not be made.
QWidget *BranchDashboardTab::_insightShell(QWidget *parent, const QString &name) const
{
    auto *shell = new TapTile(parent);
    shell->setObjectName(name);
    kit::paintCard(shell, {_cardBackground, AppColors::surface(), px(18), 1});
    auto *shadow = new QGraphicsDropShadowEffect(shell);
    shadow->setBlurRadius(px(12));
    shadow->setOffset(0, px(2));
    shadow->setColor(QColor(15, 23, 42, 18));
    shell->setGraphicsEffect(shadow);
    return shell;
}

QWidget *BranchDashboardTab::_badge(QWidget *parent, const QString &name, bool loading, const QString &value,
    const QColor &pill, const QColor &textColour) const
{
    // Both variants carry the same object name, so a search by name finds the badge in either
    // state. The skeleton has a fixed size, while the real badge grows with its text.
    if (loading) {
        auto *skeleton = new platform::SkeletonBox(_shimmer, -1, parent);
        skeleton->setObjectName(name);
        skeleton->setFixedSize(px(56), px(24));
        return skeleton;
    }
    auto *badge = new QWidget(parent);
    badge->setObjectName(name);
    // Lets a press on the badge reach the card underneath.
    badge->setAttribute(Qt::WA_TransparentForMouseEvents);
    kit::paintCard(badge, {pill, QColor(), px(12), 0});
    auto *layout = new QHBoxLayout(badge);
    layout->setContentsMargins(px(10), px(3), px(10), px(3));
    layout->addWidget(text(badge, u"badgeText"_s, value, 12, textColour, QFont::Bold));
    return badge;
}

// Works on the caller's own pointer: the first call creates the chart and stores it there, and
// later calls move that chart under the new card. If the chart was destroyed with an earlier card,
// the QPointer has become null and a new one is made. The texts in the hole are made anew each
// time, the chart and its layout are not.
QWidget *BranchDashboardTab::_donut(QPointer<platform::DonutChart> &donut, const platform::ChartSections &sections,
    const QString &centre, QWidget *parent)
{
    if (!donut) {
        donut = new platform::DonutChart(parent);
        auto *hole = new QVBoxLayout(donut);
        hole->setContentsMargins(0, 0, 0, 0);
        hole->setSpacing(0);
    } else {
        donut->setParent(parent);
    }
    // The donut outlives rebuilds, so each one brings the current window's scale.
    donut->setHoleRadius(px(34));
    donut->setThickness(px(40));
    donut->setGap(px(2));
    // Fetched from the chart, so the code below works for a new chart and a reused one alike. It
    // relies on the layout being the QVBoxLayout installed above.
    auto *hole = qobject_cast<QVBoxLayout *>(donut->layout());
    // takeAt() hands over the item but not the widget in it, so both are deleted. Index 0 is taken
    // each time because the rest move up. For a stretch, widget() is null and deleting it does
    // nothing.
    while (QLayoutItem *item = hole->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // This stretch and the one after the caption centre the two texts vertically in the hole.
    hole->addStretch(1);
    hole->addWidget(
        text(donut, u"donutCentre"_s, centre, 16, AppColors::primary(), QFont::ExtraBold), 0, Qt::AlignHCenter);
    //: A label of the branch dashboard tab.
    hole->addWidget(text(donut, u"donutCaption"_s, tr("اليوم"), 11, AppColors::bodyText()), 0, Qt::AlignHCenter);
    hole->addStretch(1);
    donut->setSections(sections);
    // setParent() hides a widget, even under a visible parent, so a reused chart would stay
    // invisible without this.
    donut->show();
    return donut;
}

// Splits today's tasks into overdue, due and completed. The same three counts go to the donut and
// to the legend beside it, so the two show the same figures; the number of open tasks for today
// stands in the centre and again in large type.
QWidget *BranchDashboardTab::_tasksCard(QWidget *parent, bool loading)
{
    const BranchHomeController &c = *_controller;
    const int openToday = c.dashboardOpenTasksToday.get();
    const int overdue = c.dashboardTodayOverdueIncompleteCount();
    const int completed = c.dashboardCompletedTasksToday.get();
    const int dueToday = Insights::dueTodayNotOverdue(openToday, overdue);
    // Also weighs the incomplete tasks of all days, a count that appears nowhere else on the card.
    const Insights::Badge badge
        = Insights::tasksBadge(loading, c.dashboardOpenIncompleteTasksAllDays(), openToday, overdue);

    QWidget *shell = _insightShell(parent, u"tasksInsightCard"_s);
    auto *column = new QVBoxLayout(shell);
    column->setContentsMargins(px(18), px(16), px(18), px(16));
    column->setSpacing(px(10));
    auto *head = new QHBoxLayout;
    head->addWidget(new BranchGlyph(Shape::Checklist, 22, AppColors::primary(), shell));
    head->addStretch(1);
    // The badge has its own skeleton flag in the Insights result, so this does not pass loading
    // directly.
    head->addWidget(_badge(shell, u"tasksStatusBadge"_s, badge.skeleton, badge.text, badge.pill, badge.textColour));
    column->addLayout(head);
    auto *row = new QHBoxLayout;
    row->setSpacing(px(14));
    auto *figures = new QVBoxLayout;
    figures->setSpacing(px(4));
    if (loading) {
        auto *donutSkeleton = new platform::SkeletonBox(_shimmer, -1, shell);
        // The donut's hole radius of 34 and its thickness of 40 make 74, so 148 is its full
        // diameter. The skeleton holds that space and the card does not jump when the figures
        // arrive.
        donutSkeleton->setFixedSize(px(148), px(148));
        row->addWidget(donutSkeleton);
        for (const int width : {90, 60}) {
            auto *line = new platform::SkeletonBox(_shimmer, px(6), shell);
            // The two lines stand for the title and the number: 90 wide and 14 high, then 60 wide
            // and 30 high, matching the text sizes 14 and 30 used once loaded.
            line->setFixedSize(px(width), px(width == 90 ? 14 : 30));
            figures->addWidget(line);
        }
    } else {
        // Reached only when not loading; during loading the stored chart is left alone.
        row->addWidget(_donut(
            _tasksDonut, Insights::tasksSections(overdue, dueToday, completed), QString::number(openToday), shell));
        figures->addWidget(text(shell, u"figureTitle"_s,
            //: A label of the branch dashboard tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("المهام النشطة"), 14, AppColors::bodyText(), QFont::DemiBold));
        figures->addWidget(
            text(shell, u"figureNumber"_s, QString::number(openToday), 30, AppColors::appBarTitle(), QFont::ExtraBold));
        //: A text of the branch dashboard tab.
        //: Stays Arabic in the Kurdish interface too.
        const QList<std::tuple<QColor, QString, int>> legend {{Insights::overdueColour(), tr("متأخرة"), overdue},
            //: A text of the branch dashboard tab.
            //: Stays Arabic in the Kurdish interface too.
            {AppColors::primary(), tr("اليوم", "the legend's tasks due today"), dueToday},
            //: A text of the branch dashboard tab.
            //: Stays Arabic in the Kurdish interface too.
            {Insights::completedColour(), tr("مكتملة"), completed}};
        // Each row has the dot and label at the start and the count at the end, pushed apart by
        // the stretch. The middle label has a translation note of its own because the donut's
        // caption uses the same Arabic word and may need another translation.
        for (const auto &[colour, label, count] : legend) {
            auto *line = new QHBoxLayout;
            line->addWidget(legendDot(shell, colour));
            line->addWidget(text(shell, u"legendLabel"_s, label, 12, AppColors::bodyText()));
            line->addStretch(1);
            line->addWidget(text(shell, u"legendCount"_s, kLeftToRightMark + QString::number(count), 12,
                AppColors::appBarTitle(), QFont::Bold));
            figures->addLayout(line);
        }
    }
    // Keeps the figures at the top when the donut is taller than they are.
    figures->addStretch(1);
    row->addLayout(figures, 1);
    column->addLayout(row);
    // The cast is needed because the shell is held as a QWidget, which has no tapped signal.
    connect(qobject_cast<TapTile *>(shell), &TapTile::tapped, _controller.data(),
        &BranchHomeController::openDailyTasksSummary);
    return shell;
}

// Follows the same plan as the tasks card, with people in place of tasks. The number present on
// time is derived from the headcount, the absent and the late, and those values feed the donut,
// the legend and the badge. The percentage is not computed from them here but taken ready from the
// controller.
QWidget *BranchDashboardTab::_attendanceCard(QWidget *parent, bool loading)
{
    const BranchHomeController &c = *_controller;
    const int headcount = c.dashboardActiveHeadcount.get();
    const int absent = c.dashboardAbsentCount.get();
    const int late = c.dashboardLateCount.get();
    const int present = Insights::presentOnTime(headcount, absent, late);
    // Formatted once, so the centre of the donut and the large number show the same text.
    const QString percent = QString::number(c.dashboardAttendancePercent.get()) + u"%"_s;
    const Insights::Badge badge = Insights::attendanceBadge(loading, headcount, absent, late);

    QWidget *shell = _insightShell(parent, u"attendanceInsightCard"_s);
    auto *column = new QVBoxLayout(shell);
    column->setContentsMargins(px(18), px(16), px(18), px(16));
    column->setSpacing(px(10));
    auto *head = new QHBoxLayout;
    head->addWidget(new BranchGlyph(Shape::Calendar, 22, AppColors::primary(), shell));
    head->addStretch(1);
    head->addWidget(
        _badge(shell, u"attendanceStatusBadge"_s, badge.skeleton, badge.text, badge.pill, badge.textColour));
    column->addLayout(head);
    auto *row = new QHBoxLayout;
    row->setSpacing(px(14));
    auto *figures = new QVBoxLayout;
    figures->setSpacing(px(4));
    if (loading) {
        auto *donutSkeleton = new platform::SkeletonBox(_shimmer, -1, shell);
        donutSkeleton->setFixedSize(px(148), px(148));
        row->addWidget(donutSkeleton);
        for (const int width : {90, 60}) {
            auto *line = new platform::SkeletonBox(_shimmer, px(6), shell);
            // The same skeleton sizes as on the tasks card, so the two cards look alike while they
            // load.
            line->setFixedSize(px(width), px(width == 90 ? 14 : 30));
            figures->addWidget(line);
        }
    } else {
        row->addWidget(
            _donut(_attendanceDonut, Insights::attendanceSections(headcount, present, late, absent), percent, shell));
        figures->addWidget(text(shell, u"figureTitle"_s,
            //: Stays Arabic in the Kurdish interface too.
            tr("حضور أو إجازة"), 14, AppColors::bodyText(), QFont::DemiBold));
        figures->addWidget(text(shell, u"figureNumber"_s, percent, 30, AppColors::appBarTitle(), QFont::ExtraBold));
        // With a headcount of zero the three counts would say nothing, so the legend is left out;
        // the donut, the title and the percentage are still shown.
        if (headcount > 0) {
            //: A text of the branch dashboard tab.
            //: Stays Arabic in the Kurdish interface too.
            const QList<std::tuple<QColor, QString, int>> legend {{Insights::completedColour(), tr("حاضر"), present},
                //: A text of the branch dashboard tab.
                //: Stays Arabic in the Kurdish interface too.
                {Insights::lateColour(), tr("متأخر"), late},
                //: A text of the branch dashboard tab.
                //: Stays Arabic in the Kurdish interface too.
                {Insights::overdueColour(), tr("غائب"), absent}};
            for (const auto &[colour, label, count] : legend) {
                auto *line = new QHBoxLayout;
                line->addWidget(legendDot(shell, colour));
                line->addWidget(text(shell, u"legendLabel"_s, label, 12, AppColors::bodyText()));
                line->addStretch(1);
                line->addWidget(text(shell, u"legendCount"_s, kLeftToRightMark + QString::number(count), 12,
                    AppColors::appBarTitle(), QFont::Bold));
                figures->addLayout(line);
            }
        }
    }
    figures->addStretch(1);
    row->addLayout(figures, 1);
    column->addLayout(row);
    connect(qobject_cast<TapTile *>(shell), &TapTile::tapped, _controller.data(),
        &BranchHomeController::openDailyAttendanceSummary);
    return shell;
}

// Makes one tile per entry of a table, in the table's order. To add an action, add an entry; its
// label comes from BranchHomeKeys and its tap goes to onQuickAction() with the same key.
QWidget *BranchDashboardTab::_quickActions(QWidget *parent) const
{
    const QColor blueTint = AppColors::illustrationBg();
    // The entries below are filled by position, so the order of these fields must match them.
    struct Tile
    {
        BranchQuickActionKey key;
        Shape shape;
        QColor tint;
        QColor colour;
    };
    const QList<Tile> tiles {
        {BranchQuickActionKey::sendAlert, Shape::Bell, blueTint, AppColors::primary()},
        {BranchQuickActionKey::addTask, Shape::Checklist, blueTint, AppColors::primary()},
        {BranchQuickActionKey::addEmployee, Shape::PersonPlus, blueTint, AppColors::primary()},
        {BranchQuickActionKey::payBonus, Shape::Gift, AppColors::greenTint(), AppColors::greenDark()},
        {BranchQuickActionKey::instantFingerprint, Shape::FocusFrame, AppColors::tealSoft(), AppColors::teal()},
        {BranchQuickActionKey::salaryDeduction, Shape::Wallet, AppColors::redTint(), AppColors::redDark()},
    };
    auto *strip = new QWidget(parent);
    strip->setObjectName(u"quickActions"_s);
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(12));
    for (const Tile &tile : tiles) {
        auto *button = new TapTile(strip);
        button->setObjectName(u"quickTile"_s);
        // The tiles share one object name; this property tells them apart.
        button->setProperty("key", int(tile.key));
        paintWhiteCard(button, 16);
        auto *column = new QVBoxLayout(button);
        column->setContentsMargins(px(8), px(14), px(8), px(12));
        column->setSpacing(px(8));
        column->addWidget(iconSquare(button, tile.shape, tile.tint, tile.colour, 44), 0, Qt::AlignHCenter);
        // Two lines are allowed here, unlike the one-line default, because a tile gets just a
        // sixth of the row's width.
        MyText *label = text(button, u"quickTileLabel"_s, BranchHomeKeys::label(tile.key), 13, AppColors::appBarTitle(),
            QFont::DemiBold, 2);
        column->addWidget(label);
        // The key is copied into the lambda: the tile is a reference into a local list that is
        // gone before the first tap.
        connect(button, &TapTile::tapped, _controller.data(), [controller = _controller, key = tile.key] {
            if (controller)
                controller->onQuickAction(key);
        });
        row->addWidget(button, 1);
    }
    return strip;
}

// Shows the leader of the month, with two other texts for when there is none to show. The tap
// takes the same route as the quick tiles, through onQuickAction(), with a key that has no tile in
// the strip.
QWidget *BranchDashboardTab::_employeeOfMonthBar(QWidget *parent) const
{
    const BranchHomeController &c = *_controller;
    const QColor amber = AppColors::amberText();
    auto *bar = new TapTile(parent);
    bar->setObjectName(u"employeeOfMonthBar"_s);
    kit::paintCard(bar, {AppColors::amberBackground(), AppColors::amberLight(), px(16), 1});
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(16), px(12), px(16), px(12));
    row->setSpacing(px(12));
    row->addWidget(iconSquare(bar, Shape::Trophy, AppColors::amberSoft(), amber));
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(2));
    //: A label of the branch dashboard tab.
    lines->addWidget(text(bar, u"eomTitle"_s, tr("موظف الشهر"), 15, AppColors::appBarTitle(), QFont::Bold));
    const bool loading = c.eomPreviewLoading.get();
    // A missing name and one made of spaces both end up empty here, and so count as no leader.
    const QString leader = c.eomLeaderName.get().value_or(QString()).trimmed();
    QString second;
    // Loading is tested first, so a name left from an earlier load is not shown while a new one is
    // on its way.
    if (loading)
        second = u"..."_s;
    else if (!leader.isEmpty())
        //: A text of the branch dashboard tab.
        second = tr("المتصدر: ") + leader;
    else
        second = tr("عرض الترتيب والإحصائيات");
    lines->addWidget(text(bar, u"eomLine"_s, second, 13, amber));
    row->addLayout(lines, 1);
    // The score belongs to a name, so it appears under the same condition as the leader's line. It
    // has one decimal: 92 is written as 92.0.
    if (!loading && !leader.isEmpty()) {
        auto *chip = new QWidget(bar);
        chip->setObjectName(u"eomScore"_s);
        kit::paintCard(chip, {AppColors::amberSoft(), QColor(), px(10), 0});
        auto *chipLayout = new QHBoxLayout(chip);
        chipLayout->setContentsMargins(px(10), px(3), px(10), px(3));
        chipLayout->addWidget(
            text(chip, u"eomScoreText"_s, QString::number(c.eomLeaderScore.get(), 'f', 1), 13, amber, QFont::Bold));
        row->addWidget(chip);
    }
    row->addWidget(new BranchGlyph(Shape::ChevronLeft, 18, AppColors::bodyText(), bar));
    connect(bar, &TapTile::tapped, _controller.data(), [controller = _controller] {
        if (controller)
            controller->onQuickAction(BranchQuickActionKey::employeeOfMonth);
    });
    return bar;
}

// Makes one row whose title comes from the key and whose second line comes from the caller. While
// loading, a skeleton takes the place of that second line alone, so the title can be read and the
// row can be tapped from the start.
QWidget *BranchDashboardTab::_eventRow(QWidget *parent, BranchDailyEventKey key, Shape glyph, const QColor &tint,
    const QColor &iconColour, const QString &line, bool loading) const
{
    // Indexed by the key's numeric value, so the names must keep the order of the enumerators,
    // counted from zero. A new event key needs a name here, because at() does not accept an index
    // beyond the end.
    static const QStringList names {u"openTasksEvent"_s, u"lateTodayEvent"_s, u"dueSalariesEvent"_s};
    // The reference stays valid because the list is static and lives on after the call.
    const QString &name = names.at(int(key));
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    paintWhiteCard(row, 14);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(px(16), px(12), px(16), px(12));
    layout->setSpacing(px(12));
    layout->addWidget(iconSquare(row, glyph, tint, iconColour));
    auto *column = new QVBoxLayout;
    column->setSpacing(px(4));
    column->addWidget(
        text(row, u"eventTitle"_s, BranchHomeKeys::title(key), 15, AppColors::appBarTitle(), QFont::Bold));
    if (loading) {
        auto *skeleton = new platform::SkeletonBox(_shimmer, px(6), row);
        skeleton->setObjectName(u"eventLineSkeleton"_s);
        skeleton->setFixedSize(px(180), px(14));
        column->addWidget(skeleton);
    } else {
        column->addWidget(text(row, u"eventLine"_s, line, 13, AppColors::bodyText()));
    }
    // Gives the texts the spare width, which pushes the chevron to the end of the row.
    layout->addLayout(column, 1);
    layout->addWidget(new BranchGlyph(Shape::ChevronLeft, 18, AppColors::bodyText(), row));
    // Captures the key and a guarded pointer by value, as the parameters are gone by the time of
    // the tap.
    connect(row, &TapTile::tapped, _controller.data(), [controller = _controller, key] {
        if (controller)
            controller->onDailyEventTap(key);
    });
    return row;
}

} // namespace corvantile

#include "moc_branch_dashboard_tab.cpp"
