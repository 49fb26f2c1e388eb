/*
 * Lays out the dashboard as one scrolling column: header, load state, the independent sections and
 * the quick actions. A single RefreshRunner, created with the tab, serves both the pull gesture
 * and the retry buttons and ends in the controller's refreshDashboard. build creates the shimmer
 * first, because the header, sections and tiles it then adds all take that shared effect. Taps
 * either change the controller's tab index or push a route on the current navigator. Coroutines
 * and tile callbacks carry guarded controller pointers, since they can outlast the widgets that
 * started them.
 */
#include "view/attendance/employee_dashboard_tab.h"
#include "routes.h"
#include "widget/page_frame.h"

#include "controller/branch/employee_home_controller.h"
#include "utils/app_colors.h"
#include "view/attendance/employee_dashboard_section.h"
#include "widget/asset_picture.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"
#include "platform/shimmer_effect.h"
#include "platform/skeleton_box.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

#include <functional>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

// What one quick-action tile needs to draw itself and react. While loading is true the subtitle is
// not shown and tap is not connected, so both may hold values that are not ready yet.
struct QuickAction
{
    QString name;
    QString title;
    QString subtitle;
    bool loading = false;
    QColor fill;
    QColor ink;
    QString icon;
    std::function<void()> tap;
};

QLabel *icon(const QString &name, const QColor &colour, int size, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(assetIcon(name, colour, px(size), parent->devicePixelRatioF()));
    label->setFixedSize(px(size), px(size));
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Makes a one-line label that ends in an ellipsis when it does not fit, so a long name or subtitle
// cannot add a line to its row. It lets mouse events through to the tile behind it.
MyText *text(
    const QString &name, const QString &value, double size, const QColor &colour, QFont::Weight weight, QWidget *parent)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.maxLines = 1;
    style.overflow = MyText::Overflow::Ellipsis;
    auto *label = new MyText(value, size, style, parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// Builds a row of icon square, two text lines and a chevron. The title is shown at once; only the
// second line waits for data.
QWidget *quickActionTile(const QuickAction &action, platform::ShimmerEffect *shimmer, QWidget *parent)
{
    auto *tile = new TapTile(parent);
    tile->setObjectName(action.name);
    kit::paintCard(tile, {AppColors::surface(), AppColors::border(), px(16), 1});
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(14), px(12), px(14), px(12));
    row->setSpacing(px(12));
    auto *square = new QWidget(tile);
    square->setObjectName(u"quickActionIcon"_s);
    square->setAttribute(Qt::WA_TransparentForMouseEvents);
    square->setFixedSize(px(42), px(42));
    kit::paintCard(square, {action.fill, QColor(), px(12), 0});
    auto *squareRow = new QHBoxLayout(square);
    squareRow->setContentsMargins(0, 0, 0, 0);
    squareRow->addWidget(icon(action.icon, action.ink, 24, square), 0, Qt::AlignCenter);
    row->addWidget(square);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(text(u"quickActionTitle"_s, action.title, 16, AppColors::titleText(), QFont::Bold, tile));
    // The placeholder bar takes the subtitle's place in the column, so the tile keeps its two-line
    // shape while the count is being read.
    if (action.loading) {
        auto *skeleton = new platform::SkeletonBox(shimmer, px(6), tile);
        skeleton->setObjectName(u"quickActionSkeleton"_s);
        skeleton->setFixedSize(px(180), px(14));
        texts->addWidget(skeleton);
    } else {
        texts->addWidget(
            text(u"quickActionSubtitle"_s, action.subtitle, 14, AppColors::bodyText(), QFont::Normal, tile));
    }
    row->addLayout(texts, 1);
    row->addWidget(icon(u"chevron_left"_s, AppColors::mutedText(), 20, tile));
    // A loading tile gets neither the hand cursor nor a connection, so tapping it does nothing
    // until it is built again with its data.
    if (!action.loading) {
        tile->setCursor(Qt::PointingHandCursor);
        // The connection keeps its own copy of the function. That matters because the list holding
        // the action is local to _quickActions and is gone before the first tap.
        QObject::connect(tile, &TapTile::tapped, tile, action.tap);
    }
    return tile;
}

// Taking the guarded pointer by value stores it in the coroutine's frame, so the refresh does not
// rely on the tab still existing. With no controller left it completes at once.
QCoro::Task<> refreshThrough(QPointer<EmployeeHomeController> controller)
{
    if (controller)
        co_await controller->refreshDashboard();
}

// Does nothing when no navigator is current. The push is detached because a tap handler cannot
// wait for the page's task.
void pushRoute(const QString &route)
{
    if (platform::Navigator *navigator = platform::Navigator::current())
        platform::detach(navigator, navigator->push(route));
}

} // namespace

EmployeeDashboardTab::EmployeeDashboardTab(EmployeeHomeController *controller, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
    , _runner(new platform::RefreshRunner([this] { return refreshThrough(_controller); }, this))
{
    setObjectName(u"employeeDashboardTab"_s);
}

EmployeeDashboardTab::~EmployeeDashboardTab() = default;

QCoro::Task<> EmployeeDashboardTab::openNotificationsThenRefreshEmployeeUnread(
    QPointer<EmployeeHomeController> controller)
{
    // Guarded because the current navigator may be missing; in that case the coroutine ends
    // without refreshing the count.
    QPointer<platform::Navigator> navigator = platform::Navigator::current();
    if (!navigator)
        co_return;
    co_await navigator->push(routes::notifications);
    // Tested after the wait, not before it: the notifications page can stay open for long, and the
    // controller may be destroyed meanwhile.
    if (controller)
        co_await controller->refreshUnreadNotificationsOnly();
}

void EmployeeDashboardTab::build(QWidget *content)
{
    if (!_controller)
        return;
    // Owned by content, so it goes away with the widgets it animates. _shimmer is a QPointer and
    // turns null by itself at that moment.
    auto *shimmer = new platform::ShimmerEffect(content);
    shimmer->setColours(AppColors::subtleBorder(), Qt::white);
    // Must be set before _header and _quickActions run, because they take the effect from this
    // member and not as an argument.
    _shimmer = shimmer;

    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"employeeDashboardScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    // Lets the body follow the viewport's width. Together with the disabled horizontal bar, this
    // makes the column scroll vertically only.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fillBackground(scroll->viewport(), AppColors::pageBackground());
    auto *pull = new platform::PullToRefresh(scroll, _runner, content);
    pull->setObjectName(u"employeeDashboardPull"_s);
    pull->setColor(AppColors::primary());
    pull->setStrokeWidth(2.5);
    outer->addWidget(pull);

    auto *body = new QWidget;
    body->setObjectName(u"employeeDashboardBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    fillBackground(body, AppColors::pageBackground());
    // The scroll area takes ownership of the body here, which is why the body is created without a
    // parent.
    scroll->setWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(16), px(16), px(16), px(24));
    column->setSpacing(0);
    column->addWidget(_header(body));
    // Figures a refresh could not renew stay, marked as not current; with none shown the failure has its retry.
    const LoadState &state = _controller->homeLoad.get();
    // The retry function captures this guarded pointer instead of the tab, so a button that
    // outlives the runner does nothing.
    const QPointer<platform::RefreshRunner> runner = _runner;
    const auto retry = [runner] {
        if (runner)
            runner->start();
    };
    // Stale is tested first, so old figures get the slim bar and only a failure that is not stale
    // gets the full failure panel. In any other state nothing is inserted, not even the gap.
    if (state.isStale()) {
        column->addSpacing(px(12));
        column->addWidget(notCurrentBar(state.failure, retry, body));
    } else if (state.isFailed()) {
        column->addSpacing(px(12));
        QWidget *failure = loadFailure(state.failure, retry, body);
        failure->setObjectName(u"employeeHomeLoadFailure"_s);
        column->addWidget(failure);
    }
    using Kind = EmployeeDashboardSection::Kind;
    // The order here is the order on screen. Each section is added even when it has nothing to
    // show, so it can fill itself later without the whole tab being laid out again.
    for (const Kind kind : {Kind::instantFingerprintBanner, Kind::attendanceArea, Kind::delegateHint, Kind::faceHint})
        column->addWidget(new EmployeeDashboardSection(kind, _controller, shimmer, body));
    column->addSpacing(px(20));
    //: A label of the employee dashboard tab.
    auto *heading = text(u"quickAccessHeading"_s, tr("الوصول السريع"), 17, AppColors::titleText(), QFont::Bold, body);
    column->addWidget(heading);
    column->addSpacing(px(10));
    column->addWidget(_quickActions(body));
    // Takes up the spare height when the viewport is taller than the content, which keeps the rows
    // together at the top.
    column->addStretch(1);
}

QWidget *EmployeeDashboardTab::_header(QWidget *parent)
{
    EmployeeHomeController &c = *_controller;
    // This one flag swaps both text lines for placeholders and also leaves the bell unconnected
    // until the profile has loaded.
    const bool loading = !c.profileLoaded.get();
    auto *header = new QWidget(parent);
    header->setObjectName(u"employeeHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(12));
    row->addWidget(new EmployeeDashboardSection(EmployeeDashboardSection::Kind::avatar, _controller, _shimmer, header));

    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    if (loading) {
        // Two bars of different width stand in for the short greeting and the longer name.
        for (const int width : {90, 150}) {
            auto *skeleton = new platform::SkeletonBox(_shimmer, px(6), header);
            skeleton->setObjectName(u"headerSkeleton"_s);
            skeleton->setFixedSize(px(width), px(14));
            texts->addWidget(skeleton);
        }
    } else {
        texts->addWidget(
            text(u"employeeGreeting"_s, c.greeting.get(), 14, AppColors::mutedText(), QFont::Normal, header));
        texts->addWidget(
            text(u"employeeName"_s, c.employeeName.get(), 16, AppColors::secondaryText(), QFont::Bold, header));
    }
    row->addLayout(texts, 1);

    auto *bell = new TapTile(header);
    bell->setObjectName(u"notificationsBell"_s);
    //: A name a screen reader reads of the employee dashboard tab.
    bell->setAccessibleName(tr("الإشعارات"));
    // The bell has no visible text, so the tooltip shows the same words that a screen reader gets.
    bell->setToolTip(bell->accessibleName());
    bell->setFixedSize(px(42), px(42));
    kit::paintCard(bell, {AppColors::surface(), AppColors::border(), px(12), 1});
    auto *bellRow = new QHBoxLayout(bell);
    bellRow->setContentsMargins(0, 0, 0, 0);
    bellRow->addWidget(icon(u"bell"_s, AppColors::secondaryText(), 22, bell), 0, Qt::AlignCenter);
    if (c.unreadNotificationsCount.get() > 0) {
        auto *dot = new QWidget(bell);
        dot->setObjectName(u"unreadDot"_s);
        dot->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The extra 4 makes room for the 2-pixel ring on both sides: if px(9) is 9, the widget is
        // 13 wide and the coloured core stays 9. The ring has the bell's surface colour and
        // separates the dot from the icon.
        dot->setFixedSize(px(9) + 4, px(9) + 4);
        kit::paintCard(dot, {AppColors::failureText(), AppColors::surface(), (px(9) + 4) / 2, 2});
        // The top corner at the end of the line: the left, right to left.
        dot->move(px(3), px(3));
    }
    if (!loading) {
        bell->setCursor(Qt::PointingHandCursor);
        // The coroutine gets its own copy of the guarded pointer and can finish even if the tab
        // closes while the notifications page is open.
        connect(bell, &TapTile::tapped, this,
            [this] { platform::detach(nullptr, openNotificationsThenRefreshEmployeeUnread(_controller)); });
    }
    row->addWidget(bell, 0, Qt::AlignVCenter);
    return header;
}

// Prepares the four tiles as data and then builds them in list order. The first two depend on
// counts and have loading states; the last two are fixed links that work at once.
QWidget *EmployeeDashboardTab::_quickActions(QWidget *parent)
{
    EmployeeHomeController &c = *_controller;
    const int tasks = c.openTasksCount.get();
    const int unread = c.unreadNotificationsCount.get();
    // Zero has its own sentence instead of a "0" in the counting one; 3 open tasks would put "3"
    // into the placeholder.
    QString tasksText
        = tasks == 0 ? tr("لا توجد مهام غير مكتملة") : tr("لديك %1 مهمة غير مكتملة").arg(QString::number(tasks));
    QString unreadText
        = unread == 0 ? tr("لا توجد تنبيهات غير مقروءة") : tr("لديك %1 تنبيهاً غير مقروء").arg(QString::number(unread));
    // Counts never read: no "none" that looks like an answer.
    if (c.homeLoad.get().isFailed()) {
        // After a failed load the line stays blank, while the tile keeps its title and, once its
        // loaded flag is set, its tap.
        tasksText.clear();
        unreadText.clear();
    }
    QPointer<EmployeeHomeController> controller = _controller;
    //: A text of the employee dashboard tab.
    const QList<QuickAction> actions {
        {u"tasksTile"_s, tr("مهامك"), tasksText, !c.tasksLoaded.get(), AppColors::selectedBackground(),
            AppColors::primary(), u"warning"_s,
            [controller] {
                // Index 1 is the tasks entry of the bottom navigation. This switches tabs within
                // the home and pushes no page.
                if (controller)
                    controller->setNavIndex(1);
            }},
        //: A text of the employee dashboard tab.
        {u"notificationsTile"_s, tr("تنبيهاتك"), unreadText, !c.notificationsLoaded.get(),
            AppColors::successBackground(), AppColors::success(), u"bell"_s,
            [controller] { platform::detach(nullptr, openNotificationsThenRefreshEmployeeUnread(controller)); }},
        //: A text of the employee dashboard tab.
        {u"myAttendanceTile"_s, tr("سجل حضوري"), tr("عرض تسجيلات الدخول والخروج والموقع"), false,
            AppColors::skyBackground(), AppColors::primary(), u"fact_check"_s,
            [] { pushRoute(routes::employeeMyAttendance); }},
        //: A text of the employee dashboard tab.
        {u"bonusesDeductionsTile"_s, tr("المكافآت والخصومات"), tr("سجل مخصص — مكافآتك وخصوماتك مع التصفّح"), false,
            AppColors::roseBackground(), AppColors::error(), u"credit_card"_s,
            [] { pushRoute(routes::employeeBonusesDeductions); }},
    };
    auto *box = new QWidget(parent);
    box->setObjectName(u"quickActions"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    for (const QuickAction &action : actions)
        column->addWidget(quickActionTile(action, _shimmer, box));
    return box;
}

} // namespace corvantile

#include "moc_employee_dashboard_tab.cpp"
