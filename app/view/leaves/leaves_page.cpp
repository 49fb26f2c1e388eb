#include "view/leaves/leaves_page.h"

#include "controller/branch/branch_home_controller.h"
#include "core/token_storage.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "routes.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/leaves/leave_timed_request_page.h"
#include "view/leaves/manager_grant_leave_page.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"

#include <QAbstractButton>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

namespace {

QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &color, QWidget *parent)
{
    auto *label = new QLabel(value, parent);
    label->setWordWrap(true);
    label->setFont(appFontFor(value, platform::pxFont(size), weight));
    label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(color.name()));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

QWidget *card(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(name);
    box->setAttribute(Qt::WA_StyledBackground);
    box->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: %3px; }")
                           .arg(name, AppColors::cardBorder().name())
                           .arg(px(14)));
    return box;
}

BranchHomeController *branchHome()
{
    auto &registry = platform::ControllerRegistry::instance();
    return registry.isRegistered<BranchHomeController>() ? registry.find<BranchHomeController>() : nullptr;
}

bool isManager()
{
    const QString role = TokenStorage::userRole().value_or(QString());
    return role == QStringLiteral("org_admin") || role == QStringLiteral("branch_admin");
}

} // namespace

LeavesPage::LeavesPage(QWidget *parent)
    : platform::View(parent)
{
    setObjectName(QStringLiteral("leavesPage"));
    setLayoutDirection(Qt::RightToLeft);
    QTimer::singleShot(0, this, [] {
        if (BranchHomeController *home = branchHome())
            platform::detach(home, home->refreshPendingLeaveRequestsBadge());
    });
}

LeavesPage::~LeavesPage() = default;

QWidget *LeavesPage::_linkCard(const QString &name, const QString &icon, const QString &title, const QString &subtitle,
    bool marker, QWidget *parent, std::function<void()> tap)
{
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: %3px; }")
                           .arg(name, AppColors::cardBorder().name())
                           .arg(px(16)));
    auto *shadow = new QGraphicsDropShadowEffect(row);
    shadow->setBlurRadius(px(14));
    shadow->setOffset(0, px(3));
    shadow->setColor(QColor(15, 23, 42, 18));
    row->setGraphicsEffect(shadow);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(12), px(12), px(12));
    line->setSpacing(px(12));
    auto *tile = new QLabel(row);
    tile->setFixedSize(px(48), px(48));
    tile->setAlignment(Qt::AlignCenter);
    tile->setStyleSheet(QStringLiteral("background: #E0F2FE; border-radius: %1px;").arg(px(12)));
    tile->setPixmap(assetIcon(icon, QColor(0x0E, 0xA5, 0xE9), px(24), devicePixelRatioF()));
    tile->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(tile);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(text(title, 15, QFont::Bold, AppColors::primary(), row));
    texts->addWidget(text(subtitle, 12, QFont::Normal, AppColors::bodyText(), row));
    line->addLayout(texts, 1);
    auto *chevron = new QLabel(row);
    chevron->setFixedSize(px(24), px(24));
    chevron->setPixmap(assetIcon(QStringLiteral("chevron_left"), AppColors::bodyText(), px(20), devicePixelRatioF()));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (marker) {
        auto *dot = new QWidget(chevron);
        dot->setObjectName(name + QStringLiteral("Marker"));
        dot->setFixedSize(px(9), px(9));
        dot->setAttribute(Qt::WA_StyledBackground);
        dot->setStyleSheet(QStringLiteral("background: #DC2626; border-radius: %1px;").arg(px(9) / 2));
        dot->move(0, 0);
    }
    line->addWidget(chevron);
    connect(row, &TapTile::tapped, this, std::move(tap));
    return row;
}

QWidget *LeavesPage::_choiceCard(const QString &name, const QString &title, const QString &description,
    LeaveChoice value, const QString &radioLabel, QWidget *parent)
{
    QWidget *box = card(name, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    column->addWidget(text(title, 15, QFont::Bold, AppColors::appBarTitle(), box));
    column->addWidget(text(description, 13, QFont::Normal, AppColors::bodyText(), box));
    const bool selected = value == _choice;
    const QString rowName = name + QStringLiteral("Radio");
    auto *row = new TapTile(box);
    row->setObjectName(rowName);
    row->setProperty("selected", selected);
    row->setCursor(Qt::PointingHandCursor);
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(
        QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
            .arg(rowName, selected ? AppColors::selectedBackground().name() : AppColors::pageBackground().name(),
                selected ? AppColors::primary().name() : AppColors::border().name())
            .arg(px(12)));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(12), px(10), px(12), px(10));
    line->setSpacing(px(10));
    auto *radio = new QLabel(row);
    radio->setPixmap(assetIcon(selected ? QStringLiteral("check_circle_filled") : QStringLiteral("circle"),
        selected ? AppColors::primary() : AppColors::mutedText(), px(22), devicePixelRatioF()));
    radio->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(radio);
    line->addWidget(text(radioLabel, 14, QFont::DemiBold, AppColors::appBarTitle(), row), 1);
    connect(row, &TapTile::tapped, this, [this, value] {
        _choice = value;
        scheduleRebuild();
    });
    column->addWidget(row);
    return box;
}

void LeavesPage::_openChosen()
{
    auto *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    if (_choice == LeaveChoice::timed)
        platform::detach(this, navigator->pushPage([](const QVariant &) { return new LeaveTimedRequestPage; }));
    else
        platform::detach(this, navigator->pushPage([](const QVariant &) { return new ManagerGrantLeavePage; }));
}

void LeavesPage::build(QWidget *content)
{
    const AppLocalizations &l10n = viewL10n();
    content->setStyleSheet(QStringLiteral("#viewContent { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(
        new CorvantileAppBar(l10n.pick(QStringLiteral("الإجازات"), QStringLiteral("مۆڵەتەکان")), bar, content));

    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("leavesBody"));
    body->setStyleSheet(QStringLiteral("#leavesBody { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(px(16), px(14), px(16), px(14));
    auto *column = new QVBoxLayout;
    column->setSpacing(px(12));
    auto *holder = new QWidget(body);
    holder->setMaximumWidth(px(720));
    holder->setLayout(column);
    centre->addWidget(holder);

    auto *picture = new AssetPicture(QStringLiteral(":/assets/vacation.png"), holder);
    picture->setObjectName(QStringLiteral("leavesPicture"));
    picture->setFixedSize(px(150), px(100));
    column->addWidget(picture, 0, Qt::AlignHCenter);

    QWidget *info = card(QStringLiteral("leavesInfoCard"), holder);
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(px(14), px(12), px(14), px(12));
    infoColumn->setSpacing(px(6));
    infoColumn->addWidget(text(l10n.pick(QStringLiteral("أنواع الإجازات"), QStringLiteral("جۆرەکانی مۆڵەت")), 15,
        QFont::Bold, AppColors::appBarTitle(), info));
    infoColumn->addWidget(text(
        l10n.pick(QStringLiteral("اختر نوع الإجازة المناسبة. الإجازة اليومية لها خياران (براتب / بدون راتب). الإجازة "
                                 "الزمنية تكون لمدة زمنية محددة."),
            QStringLiteral("جۆری مۆڵەتی گونجاو هەڵبژێرە. مۆڵەتی ڕۆژانە دوو هەڵبژاردەی هەیە (بە مووچە / بێ مووچە). "
                           "مۆڵەتی کاتی بۆ ماوەیەکی دیاریکراوە.")),
        13, QFont::Normal, AppColors::secondaryText(), info));
    column->addWidget(info);

    if (isManager()) {
        BranchHomeController *home = branchHome();
        const bool pending = home && home->hasPendingLeaveRequests.get();
        column->addWidget(_linkCard(QStringLiteral("leavesRequestsLink"), QStringLiteral("pending_actions"),
            l10n.pick(QStringLiteral("طلبات الإجازات"), QStringLiteral("داواکارییەکانی مۆڵەت")),
            l10n.pick(QStringLiteral("طلبات الموظفين — موافقة أو رفض"),
                QStringLiteral("داواکاریی کارمەندان — پەسەند یان ڕەتکردنەوە")),
            pending, holder, [this] {
                // The inbox refreshes the pending marker itself when it closes.
                if (auto *navigator = platform::Navigator::current())
                    platform::detach(this, navigator->push(routes::branchLeaveRequests));
            }));
    }
    column->addWidget(_linkCard(QStringLiteral("leavesLogLink"), QStringLiteral("event_note"),
        l10n.pick(QStringLiteral("سجل الاجازات"), QStringLiteral("تۆماری مۆڵەتەکان")),
        l10n.pick(QStringLiteral("عرض الإجازات وفلترتها بالموظف/مدير الفرع أو التاريخ"),
            QStringLiteral("پیشاندانی مۆڵەتەکان و فلتەرکردنیان بە فەرمانبەر/بەڕێوەبەری لق یان بە بەروار")),
        false, holder, [this] {
            if (auto *navigator = platform::Navigator::current())
                platform::detach(this, navigator->push(routes::branchLeavesLog));
        }));
    column->addWidget(_choiceCard(QStringLiteral("leavesDailyChoice"),
        l10n.pick(QStringLiteral("الإجازة اليومية"), QStringLiteral("مۆڵەتی ڕۆژانە")),
        l10n.pick(QStringLiteral("حدّد فترة الإجازة (من يوم إلى يوم). قرار البراتب للمشرف."),
            QStringLiteral("ماوەی مۆڵەت دیاری بکە (لە ڕۆژێک بۆ ڕۆژێک). بڕیاری مووچە بۆ بەڕێوەبەرە.")),
        LeaveChoice::daily, l10n.pick(QStringLiteral("إجازة يومية"), QStringLiteral("مۆڵەتی ڕۆژانە")), holder));
    column->addWidget(_choiceCard(QStringLiteral("leavesTimedChoice"),
        l10n.pick(QStringLiteral("الإجازة الزمنية"), QStringLiteral("مۆڵەتی کاتی")),
        l10n.pick(QStringLiteral("لمدة معينة (مثلاً من تاريخ إلى تاريخ)."),
            QStringLiteral("بۆ ماوەیەکی دیاریکراو (نموونە: لە بەروار بۆ بەروار)")),
        LeaveChoice::timed,
        l10n.pick(QStringLiteral("اختيار الإجازة الزمنية"), QStringLiteral("هەڵبژاردنی مۆڵەتی کاتی")), holder));
    column->addStretch(1);
    scroll->setWidget(body);
    page->addWidget(scroll, 1);

    auto *bottom = new QWidget(content);
    bottom->setObjectName(QStringLiteral("leavesBottomBar"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("#leavesBottomBar { background: white; border-top: 1px solid %1; }")
                              .arg(AppColors::cardBorder().name()));
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(px(16), px(10), px(16), px(12));
    const QString label = l10n.pick(QStringLiteral("اجازة"), QStringLiteral("مۆڵەت"));
    auto *open = new QPushButton(label, bottom);
    open->setObjectName(QStringLiteral("leavesOpen"));
    open->setCursor(Qt::PointingHandCursor);
    open->setFixedHeight(48);
    open->setMaximumWidth(px(720));
    open->setFont(appFontFor(label, platform::pxFont(16), QFont::ExtraBold));
    open->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %2px; }")
            .arg(AppColors::primary().name())
            .arg(px(12)));
    connect(open, &QPushButton::clicked, this, &LeavesPage::_openChosen);
    bottomRow->addWidget(open);
    page->addWidget(bottom);
}

} // namespace corvantile
