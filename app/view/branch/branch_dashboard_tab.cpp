#include "view/branch/branch_dashboard_tab.h"

#include "controller/account/me_profile_controller.h"
#include "controller/branch/branch_dashboard_wording.h"
#include "controller/branch/branch_home_controller.h"
#include "core/user_roles.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "view/branch/branch_admin_self_attendance_card.h"
#include "view/branch/branch_glyph.h"
#include "widget/my_text.h"
#include "widget/tap_tile.h"

#include "platform/controller_registry.h"
#include "platform/design_size.h"
#include "platform/view_environment.h"

#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

namespace {

const QString kPlaceholder = u"…"_s;

MyText *text(QWidget *parent, const QString &name, const QString &value, double size, QColor color,
    QFont::Weight weight = QFont::Normal)
{
    MyText::Style style;
    style.color = color;
    style.fontWeight = weight;
    style.maxLines = 1;
    style.overflow = MyText::Overflow::Ellipsis;
    auto *label = new MyText(value, size, style, parent);
    label->setObjectName(name);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

} // namespace

BranchDashboardTab::BranchDashboardTab(BranchHomeController *controller, QColor cardBackground, QWidget *parent)
    : platform::View(parent)
    , _controller(controller)
    , _cardBackground(cardBackground)
{
    setObjectName(u"branchDashboardTab"_s);
}

BranchDashboardTab::~BranchDashboardTab() = default;

void BranchDashboardTab::build(QWidget *content)
{
    if (!_controller)
        return;
    BranchHomeController &c = *_controller;
    const AppLocalizations &l10n = viewL10n();
    const bool loading = c.branchLoading.get()
        || c.dashboardTasksLine.get().trimmed() == BranchDashboardWording::kNotLoaded
        || c.dashboardLateLine.get().trimmed() == BranchDashboardWording::kNotLoaded;

    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"dashboardScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(u"QScrollArea { background: %1; }"_s.arg(AppColors::workspaceBackground().name()));
    outer->addWidget(scroll);
    auto *body = new QWidget;
    body->setObjectName(u"dashboardBody"_s);
    body->setAttribute(Qt::WA_StyledBackground);
    body->setStyleSheet(u"#dashboardBody { background: %1; }"_s.arg(AppColors::workspaceBackground().name()));
    scroll->setWidget(body);
    auto *column = new QVBoxLayout(body);
    column->setContentsMargins(px(24), px(20), px(24), px(24));
    column->setSpacing(px(16));

    column->addWidget(_header(body));

    auto &registry = platform::ControllerRegistry::instance();
    if (registry.isRegistered<MeProfileController>()) {
        const std::optional<MeProfile> &profile = registry.find<MeProfileController>()->profile.get();
        if (profile && roles::isBranchAdmin(profile->role))
            column->addWidget(new BranchAdminSelfAttendanceCard(&c, body));
    }

    const int openToday = c.dashboardOpenTasksToday.get();
    const int overdue = c.dashboardOverdueTasksToday.get();
    const int completed = c.dashboardCompletedTasksToday.get();
    const int dueToday = std::clamp(openToday - overdue, 0, std::max(0, openToday));
    const int headcount = c.dashboardActiveHeadcount.get();
    const int absent = c.dashboardAbsentCount.get();
    const int late = c.dashboardLateCount.get();
    const int present = std::clamp(headcount - absent - late, 0, std::max(0, headcount));
    const int percent = c.dashboardAttendancePercent.get();

    auto *cards = new QHBoxLayout;
    cards->setSpacing(px(16));
    QList<QPair<QString, QString>> taskLegend;
    QList<QPair<QString, QString>> attendanceLegend;
    if (!loading) {
        taskLegend = {{u"متأخرة"_s, QString::number(overdue)}, {u"اليوم"_s, QString::number(dueToday)},
            {u"مكتملة"_s, QString::number(completed)}};
        if (headcount > 0)
            attendanceLegend = {{u"حاضر"_s, QString::number(present)}, {u"متأخر"_s, QString::number(late)},
                {u"غائب"_s, QString::number(absent)}};
    }
    cards->addWidget(_figuresCard(body, u"tasksInsightCard"_s, u"المهام النشطة"_s,
                         loading ? kPlaceholder : QString::number(openToday), taskLegend),
        1);
    cards->addWidget(_figuresCard(body, u"attendanceInsightCard"_s, u"حضور أو إجازة"_s,
                         loading ? kPlaceholder : QString::number(percent) + u"%"_s, attendanceLegend),
        1);
    column->addLayout(cards);

    column->addWidget(text(body, u"dailyEventsTitle"_s, l10n.pick(u"الاحداث اليومية"_s, u"ڕووداوە ڕۆژانەکان"_s), 17,
        AppColors::appBarTitle(), QFont::Bold));
    column->addWidget(_eventRow(body, u"openTasksEvent"_s, l10n.pick(u"المهام غير المنجزة"_s, u"ئەرکی تەواو نەکراو"_s),
        loading ? kPlaceholder : c.dashboardTasksLine.get()));
    column->addWidget(_eventRow(body, u"lateTodayEvent"_s, l10n.pick(u"المتأخرين اليوم"_s, u"دواکەوتووانی ئەمڕۆ"_s),
        loading ? kPlaceholder : c.dashboardLateLine.get()));
    column->addWidget(_eventRow(body, u"dueSalariesEvent"_s, l10n.pick(u"الرواتب المستحقة"_s, u"مووچەی پێویست"_s),
        loading ? kPlaceholder : c.dashboardSalariesLine.get()));
    column->addStretch(1);
}

QWidget *BranchDashboardTab::_header(QWidget *parent) const
{
    BranchHomeController &c = *_controller;
    const AppLocalizations &l10n = viewL10n();
    auto *header = new QWidget(parent);
    header->setObjectName(u"dashboardHeader"_s);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);

    auto *branchButton = new TapTile(header);
    branchButton->setObjectName(u"branchButton"_s);
    auto *buttonRow = new QHBoxLayout(branchButton);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->setSpacing(px(10));
    auto *logo = new QWidget(branchButton);
    logo->setObjectName(u"branchLogo"_s);
    logo->setAttribute(Qt::WA_StyledBackground);
    logo->setAttribute(Qt::WA_TransparentForMouseEvents);
    logo->setFixedSize(px(42), px(42));
    logo->setStyleSheet(
        u"#branchLogo { background: %1; border-radius: %2px; }"_s.arg(AppColors::primary().name()).arg(px(10)));
    auto *logoLayout = new QHBoxLayout(logo);
    logoLayout->setContentsMargins(0, 0, 0, 0);
    logoLayout->addWidget(new BranchGlyph(BranchGlyph::Shape::Building, 22, Qt::white, logo), 0, Qt::AlignCenter);
    buttonRow->addWidget(logo);
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    names->addWidget(text(branchButton, u"currentBranchCaption"_s, l10n.pick(u"الفرع الحالي"_s, u"لقی ئێستا"_s), 12,
        AppColors::bodyText()));
    auto *nameRow = new QHBoxLayout;
    nameRow->setSpacing(px(6));
    if (c.branchLoading.get()) {
        auto *spinner = text(branchButton, u"branchLoadingIndicator"_s, u"⟳"_s, 14, AppColors::primary());
        nameRow->addWidget(spinner);
    }
    auto *name = text(
        branchButton, u"currentBranchName"_s, c.currentBranch.get().name, 16, AppColors::appBarTitle(), QFont::Bold);
    name->setMaximumWidth(px(160));
    nameRow->addWidget(name);
    nameRow->addWidget(new BranchGlyph(BranchGlyph::Shape::ChevronDown, 18, AppColors::bodyText(), branchButton));
    names->addLayout(nameRow);
    buttonRow->addLayout(names);
    connect(branchButton, &TapTile::tapped, _controller.data(), &BranchHomeController::openBranchPicker);
    row->addWidget(branchButton);
    row->addStretch(1);

    auto *bell = new QWidget(header);
    bell->setObjectName(u"notificationsBell"_s);
    bell->setAttribute(Qt::WA_StyledBackground);
    bell->setFixedSize(px(44), px(44));
    bell->setStyleSheet(
        u"#notificationsBell { background: white; border-radius: %1px; border: 1px solid %2; }"_s.arg(px(22)).arg(
            AppColors::border().name()));
    auto *bellLayout = new QHBoxLayout(bell);
    bellLayout->setContentsMargins(0, 0, 0, 0);
    bellLayout->addWidget(
        new BranchGlyph(BranchGlyph::Shape::Bell, 22, AppColors::appBarTitle(), bell), 0, Qt::AlignCenter);
    if (c.hasUnreadNotifications.get()) {
        auto *dot = new QWidget(bell);
        dot->setObjectName(u"unreadDot"_s);
        dot->setAttribute(Qt::WA_StyledBackground);
        dot->setFixedSize(px(12), px(12));
        dot->setStyleSheet(
            u"#unreadDot { background: #B42318; border: 2px solid white; border-radius: %1px; }"_s.arg(px(6)));
        dot->move(px(4), px(4));
    }
    row->addWidget(bell);
    return header;
}

QWidget *BranchDashboardTab::_figuresCard(QWidget *parent, const QString &name, const QString &title,
    const QString &bigNumber, const QList<QPair<QString, QString>> &legend) const
{
    auto *card = new QWidget(parent);
    card->setObjectName(name);
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(
        u"#%1 { background: %2; border: 1px solid white; border-radius: %3px; }"_s.arg(name, _cardBackground.name())
            .arg(px(18)));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(px(18), px(16), px(18), px(16));
    column->setSpacing(px(6));
    column->addWidget(text(card, u"figureTitle"_s, title, 14, AppColors::bodyText(), QFont::DemiBold));
    column->addWidget(text(card, u"figureNumber"_s, bigNumber, 30, AppColors::appBarTitle(), QFont::ExtraBold));
    for (const auto &[label, count] : legend) {
        auto *line = new QHBoxLayout;
        line->addWidget(text(card, u"legendLabel"_s, label, 13, AppColors::bodyText()));
        line->addStretch(1);
        line->addWidget(
            text(card, u"legendCount"_s, QString(QChar(0x200E)) + count, 13, AppColors::appBarTitle(), QFont::Bold));
        column->addLayout(line);
    }
    column->addStretch(1);
    return card;
}

QWidget *BranchDashboardTab::_eventRow(
    QWidget *parent, const QString &name, const QString &title, const QString &line) const
{
    auto *row = new QWidget(parent);
    row->setObjectName(name);
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(u"#%1 { background: white; border-radius: %2px; }"_s.arg(name).arg(px(14)));
    auto *column = new QVBoxLayout(row);
    column->setContentsMargins(px(16), px(12), px(16), px(12));
    column->setSpacing(px(2));
    column->addWidget(text(row, u"eventTitle"_s, title, 15, AppColors::appBarTitle(), QFont::Bold));
    column->addWidget(text(row, u"eventLine"_s, line, 13, AppColors::bodyText()));
    return row;
}

} // namespace corvantile
