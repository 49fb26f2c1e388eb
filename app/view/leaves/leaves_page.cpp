/*
 * Draws the leave hub, where the user picks daily or timed leave and opens the matching form, or
 * goes on to the requests inbox or the log. The page's own state is _choice: tapping a choice card
 * writes it and schedules a rebuild, which redraws both cards, and the footer button reads it to
 * decide which form to push. The inbox link and its marker also depend on the stored role and the
 * current workspace, both read during build. Without a current navigator a tap on a link or the
 * button does nothing.
 */
#include "view/leaves/leaves_page.h"

#include "controller/branch/workspace.h"
#include "core/token_storage.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "view/leaves/leave_page_frame.h"
#include "view/leaves/leave_timed_request_page.h"
#include "view/leaves/manager_grant_leave_page.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"
#include "widget/wrapped_label.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

// The box comes without a layout; the caller adds its own.
QWidget *card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
    return box;
}

// A missing role becomes an empty string, which matches neither name, so the answer is false.
bool isManager()
{
    const QString role = TokenStorage::userRole().value_or(QString());
    return role == u"org_admin"_s || role == u"branch_admin"_s;
}

} // namespace

LeavesPage::LeavesPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(u"leavesPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The zero delay holds the notice back until control returns to the event loop, after the
    // constructor has finished. With the page as context, the notice is dropped if the page is
    // destroyed before then.
    QTimer::singleShot(0, this, [] { Workspace::send(WorkspaceNotice::leaveRequestsChanged); });
}

LeavesPage::~LeavesPage() = default;

// Lays out an icon tile, the title above the subtitle, and a chevron that can carry a red dot.
// Name also makes the dot's object name: leavesRequestsLink gives leavesRequestsLinkMarker, which
// exists only while marker is true.
QWidget *LeavesPage::_linkCard(const QString &name, const QString &icon, const QString &title, const QString &subtitle,
    bool marker, QWidget *parent, std::function<void()> tap)
{
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row, {AppColors::surface(), AppColors::cardBorder(), px(16), 1});
    auto *shadow = new QGraphicsDropShadowEffect(row);
    shadow->setBlurRadius(px(14));
    shadow->setOffset(0, px(3));
    // An alpha of 18 out of 255 is about 7 percent, which leaves a faint shadow under the card.
    shadow->setColor(QColor(15, 23, 42, 18));
    // The row takes ownership of the effect. A widget holds one effect at a time, so setting
    // another would delete this one.
    row->setGraphicsEffect(shadow);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(12), px(12), px(12));
    line->setSpacing(px(12));
    auto *tile = new QLabel(row);
    tile->setFixedSize(px(48), px(48));
    tile->setAlignment(Qt::AlignCenter);
    kit::paintCard(tile, {AppColors::skyTint(), QColor(), px(12), 0});
    tile->setPixmap(assetIcon(icon, AppColors::sky(), px(24), devicePixelRatioF()));
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(passiveLabel(title, 15, QFont::Bold, AppColors::primary(), row));
    texts->addWidget(passiveLabel(subtitle, 12, QFont::Normal, AppColors::bodyText(), row));
    line->addLayout(texts, 1);
    auto *chevron = new QLabel(row);
    // The label is fixed at 24 around an icon of 20, so its size is the same with and without the
    // dot.
    chevron->setFixedSize(px(24), px(24));
    chevron->setPixmap(assetIcon(u"chevron_left"_s, AppColors::bodyText(), px(20), devicePixelRatioF()));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (marker) {
        // The dot is a child of the chevron and in no layout, so it lies over the icon and takes
        // no room in the row. It also shares the chevron's mouse transparency, so a click on it
        // still reaches the row.
        auto *dot = new QWidget(chevron);
        dot->setObjectName(name + u"Marker"_s);
        dot->setFixedSize(px(9), px(9));
        kit::paintCard(dot, {AppColors::error(), QColor(), px(9) / 2, 0});
        // Move takes physical coordinates that are not mirrored, so the dot sits in the top left
        // corner even in this right-to-left page.
        dot->move(0, 0);
    }
    line->addWidget(chevron);
    connect(row, &TapTile::tapped, this, std::move(tap));
    return row;
}

// Draws a title and description above a radio row. Only that row takes taps; the rest of the card
// does not.
QWidget *LeavesPage::_choiceCard(const QString &name, const QString &title, const QString &description,
    LeaveChoice value, const QString &radioLabel, QWidget *parent)
{
    QWidget *box = card(name, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    column->addWidget(passiveLabel(title, 15, QFont::Bold, AppColors::appBarTitle(), box));
    column->addWidget(passiveLabel(description, 13, QFont::Normal, AppColors::bodyText(), box));
    // Worked out anew in each build. With _choice at daily, the daily card gets the filled check
    // and primary edge, and the timed card the empty circle.
    const bool selected = value == _choice;
    const QString rowName = name + u"Radio"_s;
    auto *row = new TapTile(box);
    row->setObjectName(rowName);
    row->setProperty("selected", selected);
    row->setCursor(Qt::PointingHandCursor);
    kit::paintCard(row,
        {selected ? AppColors::selectedBackground() : AppColors::pageBackground(),
            selected ? AppColors::primary() : AppColors::border(), px(12), 1});
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->setSpacing(px(10));
    auto *radio = new QLabel(row);
    radio->setPixmap(assetIcon(selected ? u"check_circle_filled"_s : u"circle"_s,
        selected ? AppColors::primary() : AppColors::mutedText(), px(22), devicePixelRatioF()));
    radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(radio);
    line->addWidget(passiveLabel(radioLabel, 14, QFont::DemiBold, AppColors::appBarTitle(), row), 1);
    // The tap does not restyle the row. It stores the value and lets the rebuild redraw both cards
    // from _choice, so the earlier selection clears by itself and two rows cannot both look
    // selected.
    connect(row, &TapTile::tapped, this, [this, value] {
        _choice = value;
        scheduleRebuild();
    });
    column->addWidget(row);
    return box;
}

// Pushes the form for the current choice. The factories ignore their argument and create the page
// without a parent.
void LeavesPage::_openChosen()
{
    auto *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    // Daily is handled by the else branch, so a value added to LeaveChoice would open the daily
    // form until it gets a branch of its own.
    if (_choice == LeaveChoice::timed)
        platform::detach(this, navigator->pushPage([](const QVariant &) { return new LeaveTimedRequestPage; }));
    else
        platform::detach(this, navigator->pushPage([](const QVariant &) { return new ManagerGrantLeavePage; }));
}

void LeavesPage::build(QWidget *content)
{
    //: A text of the leaves page.
    const PageFrame frame = leavePageFrame(content, tr("الإجازات"), u"leavesBody"_s, px(720), px(12));
    QVBoxLayout *column = frame.column();
    QWidget *holder = frame.body();

    auto *picture = new AssetPicture(u":/assets/vacation.png"_s, holder);
    picture->setObjectName(u"leavesPicture"_s);
    picture->setFixedSize(px(150), px(100));
    column->addWidget(picture, 0, Qt::AlignHCenter);

    QWidget *info = card(u"leavesInfoCard"_s, holder);
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(px(14), px(12), px(14), px(12));
    infoColumn->setSpacing(px(6));
    //: A label of the leaves page.
    infoColumn->addWidget(passiveLabel(tr("أنواع الإجازات"), 15, QFont::Bold, AppColors::appBarTitle(), info));
    infoColumn->addWidget(
        passiveLabel(tr("اختر نوع الإجازة المناسبة. الإجازة اليومية لها خياران (براتب / بدون راتب). الإجازة "
                        "الزمنية تكون لمدة زمنية محددة."),
            13, QFont::Normal, AppColors::secondaryText(), info));
    column->addWidget(info);

    // The inbox link appears only for org_admin and branch_admin; the log link and the choice
    // cards below appear for every role.
    if (isManager()) {
        // There may be no current workspace; that counts as nothing pending, and the link is then
        // shown without its marker.
        const Workspace *workspace = Workspace::current();
        const bool pending = workspace && workspace->hasPendingLeaveRequests.get();
        //: A text of the leaves page.
        column->addWidget(_linkCard(u"leavesRequestsLink"_s, u"pending_actions"_s, tr("طلبات الإجازات"),
            tr("طلبات الموظفين — موافقة أو رفض"), pending, holder, [this] {
                // The inbox refreshes the pending marker itself when it closes.
                if (auto *navigator = platform::Navigator::current())
                    platform::detach(this, navigator->push(routes::branchLeaveRequests));
            }));
    }
    //: A text of the leaves page.
    column->addWidget(_linkCard(u"leavesLogLink"_s, u"event_note"_s, tr("سجل الاجازات"),
        tr("عرض الإجازات وفلترتها بالموظف/مدير الفرع أو التاريخ"), false, holder, [this] {
            // Looked up at the tap and not kept from the build, so the handler holds no navigator
            // pointer that could go stale.
            if (auto *navigator = platform::Navigator::current())
                platform::detach(this, navigator->push(routes::branchLeavesLog));
        }));
    //: A text of the leaves page.
    column->addWidget(_choiceCard(u"leavesDailyChoice"_s, tr("الإجازة اليومية"),
        tr("حدّد فترة الإجازة (من يوم إلى يوم). قرار البراتب للمشرف."), LeaveChoice::daily,
        //: The choice on the leaves page's daily leave card, beside its radio mark.
        tr("إجازة يومية"), holder));
    //: A text of the leaves page.
    column->addWidget(_choiceCard(u"leavesTimedChoice"_s, tr("الإجازة الزمنية"),
        tr("لمدة معينة (مثلاً من تاريخ إلى تاريخ)."), LeaveChoice::timed, tr("اختيار الإجازة الزمنية"), holder));
    // Takes up the spare height, so the cards stay together at the top.
    column->addStretch(1);

    //: A text of the leaves page.
    leaveSubmitFooter(frame, u"leaves"_s, tr("اجازة"), true, false, px(720), [this] {
        // Goes through the page, so _choice is read at the moment of the tap.
        _openChosen();
    })->setObjectName(u"leavesOpen"_s);
}

} // namespace corvantile

#include "moc_leaves_page.cpp"
