#include "view/leaves/manager_grant_leave_page.h"

#include "controller/leaves/manager_grant_leave_controller.h"
#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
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

} // namespace

ManagerGrantLeavePage::ManagerGrantLeavePage(QWidget *parent)
    : platform::View(parent)
    , _controller(new ManagerGrantLeaveController(this))
{
    setObjectName(QStringLiteral("managerGrantLeavePage"));
    setLayoutDirection(Qt::RightToLeft);
    connect(_controller, &ManagerGrantLeaveController::finished, this, [] {
        if (auto *navigator = platform::Navigator::current())
            navigator->pop();
    });
}

ManagerGrantLeavePage::~ManagerGrantLeavePage() = default;

QWidget *ManagerGrantLeavePage::_pickerRow(
    const QString &name, const QString &label, const QString &value, QWidget *parent, std::function<void()> tap)
{
    auto *row = new TapTile(parent);
    row->setObjectName(name);
    row->setCursor(Qt::PointingHandCursor);
    row->setAttribute(Qt::WA_StyledBackground);
    row->setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: %3px; }")
                           .arg(name, AppColors::cardBorder().name())
                           .arg(px(14)));
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(px(14), px(10), px(14), px(10));
    auto *texts = new QVBoxLayout;
    texts->setSpacing(px(2));
    texts->addWidget(text(label, 12, QFont::Normal, AppColors::bodyText(), row));
    QLabel *shown = text(value, 15, QFont::Bold, AppColors::appBarTitle(), row);
    shown->setObjectName(name + QStringLiteral("Value"));
    texts->addWidget(shown);
    line->addLayout(texts, 1);
    auto *chevron = new QLabel(row);
    chevron->setPixmap(assetIcon(QStringLiteral("chevron_left"), AppColors::bodyText(), px(18), devicePixelRatioF()));
    chevron->setAttribute(Qt::WA_TransparentForMouseEvents);
    line->addWidget(chevron);
    connect(row, &TapTile::tapped, this, std::move(tap));
    return row;
}

QWidget *ManagerGrantLeavePage::_paidCard(QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    ManagerGrantLeaveController &c = *_controller;
    QWidget *box = card(QStringLiteral("grantPaidCard"), parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    column->addWidget(
        text(l10n.pick(QStringLiteral("نوع الإجازة (قرار المشرف)"), QStringLiteral("جۆری مۆڵەت (بڕیاری بەڕێوەبەر)")),
            15, QFont::Bold, AppColors::appBarTitle(), box));
    const bool paid = c.paid.get();
    const auto option = [&](const QString &name, const QString &label, bool selected, bool value) {
        auto *row = new TapTile(box);
        row->setObjectName(name);
        row->setProperty("selected", selected);
        row->setCursor(Qt::PointingHandCursor);
        row->setAttribute(Qt::WA_StyledBackground);
        row->setStyleSheet(
            QStringLiteral("#%1 { background: %2; border: 1px solid %3; border-radius: %4px; }")
                .arg(name, selected ? AppColors::selectedBackground().name() : AppColors::pageBackground().name(),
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
        line->addWidget(text(label, 14, QFont::DemiBold, AppColors::appBarTitle(), row), 1);
        connect(row, &TapTile::tapped, _controller, [controller = _controller, value] { controller->paid.set(value); });
        column->addWidget(row);
    };
    option(QStringLiteral("grantPaidRow"), l10n.pick(QStringLiteral("براتب"), QStringLiteral("بە مووچە")), paid, true);
    option(QStringLiteral("grantUnpaidRow"), l10n.pick(QStringLiteral("بدون راتب"), QStringLiteral("بێ مووچە")), !paid,
        false);
    return box;
}

void ManagerGrantLeavePage::build(QWidget *content)
{
    const AppLocalizations &l10n = viewL10n();
    ManagerGrantLeaveController &c = *_controller;
    content->setStyleSheet(QStringLiteral("#viewContent { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    page->addWidget(new CorvantileAppBar(
        l10n.pick(QStringLiteral("منح إجازة يومية"), QStringLiteral("دانی مۆڵەتی ڕۆژانە")), bar, content));

    auto *scroll = new QScrollArea(content);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto *body = new QWidget;
    body->setObjectName(QStringLiteral("grantBody"));
    body->setStyleSheet(QStringLiteral("#grantBody { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(px(16), px(14), px(16), px(14));
    auto *column = new QVBoxLayout;
    column->setSpacing(px(10));
    auto *holder = new QWidget(body);
    holder->setMaximumWidth(px(kMaxContentWidth));
    holder->setLayout(column);
    centre->addWidget(holder);

    QWidget *info = card(QStringLiteral("grantInfoCard"), holder);
    auto *infoColumn = new QVBoxLayout(info);
    infoColumn->setContentsMargins(px(14), px(12), px(14), px(12));
    infoColumn->addWidget(
        text(l10n.pick(QStringLiteral("اختر الموظفين والفترة، ثم حدّد براتب أو بدون راتب. بدون راتب "
                                      "(يومي/شهري): يُخصم يوم عمل = الراتب ÷ 30 من الراتب المعروض."),
                 QStringLiteral("فەرمانبەران و ماوە هەڵبژێرە، پاشان بە مووچە یان بێ مووچە دیاری بکە. بێ "
                                "مووچە (ڕۆژانە/مانگانە): ڕۆژی کار = مووچە ÷ 30 لە مووچەی پیشاندراو "
                                "لێدەبرێت.")),
            13, QFont::Normal, AppColors::secondaryText(), info));
    column->addWidget(info);
    QPointer<ManagerGrantLeaveController> controller(_controller);
    const auto run = [controller](QCoro::Task<> (ManagerGrantLeaveController::*step)()) {
        return [controller, step] {
            if (controller)
                platform::detach(controller, (controller->*step)());
        };
    };
    column->addWidget(_pickerRow(QStringLiteral("grantEmployeesRow"),
        l10n.pick(QStringLiteral("الموظفون"), QStringLiteral("فەرمانبەران")), c.employeesSummary(l10n), holder,
        run(&ManagerGrantLeaveController::pickEmployees)));
    const std::optional<QDate> start = c.startDay.get();
    const std::optional<QDate> end = c.endDay.get();
    column->addWidget(
        _pickerRow(QStringLiteral("grantStartRow"), l10n.pick(QStringLiteral("من تاريخ"), QStringLiteral("لە بەرواری")),
            start ? ManagerGrantLeaveController::dayLabel(*start)
                  : l10n.pick(QStringLiteral("اختر بداية الإجازة"), QStringLiteral("دەستپێکی مۆڵەت هەڵبژێرە")),
            holder, run(&ManagerGrantLeaveController::pickStart)));
    column->addWidget(
        _pickerRow(QStringLiteral("grantEndRow"), l10n.pick(QStringLiteral("إلى تاريخ"), QStringLiteral("تا بەرواری")),
            end ? ManagerGrantLeaveController::dayLabel(*end)
                : l10n.pick(QStringLiteral("اختر نهاية الإجازة"), QStringLiteral("کۆتایی مۆڵەت هەڵبژێرە")),
            holder, run(&ManagerGrantLeaveController::pickEnd)));
    column->addWidget(_paidCard(holder));
    column->addStretch(1);
    scroll->setWidget(body);
    page->addWidget(scroll, 1);

    auto *bottom = new QWidget(content);
    bottom->setObjectName(QStringLiteral("grantBottomBar"));
    bottom->setAttribute(Qt::WA_StyledBackground);
    bottom->setStyleSheet(QStringLiteral("#grantBottomBar { background: white; border-top: 1px solid %1; }")
                              .arg(AppColors::cardBorder().name()));
    auto *bottomRow = new QHBoxLayout(bottom);
    bottomRow->setContentsMargins(px(16), px(10), px(16), px(12));
    const bool busy = c.submitting.get();
    const QString label = l10n.pick(QStringLiteral("اجازة"), QStringLiteral("مۆڵەت"));
    auto *submit = new QPushButton(busy ? QString() : label, bottom);
    submit->setObjectName(QStringLiteral("grantSubmit"));
    submit->setEnabled(!busy);
    submit->setCursor(Qt::PointingHandCursor);
    submit->setFixedHeight(48);
    submit->setMaximumWidth(px(kMaxContentWidth));
    submit->setFont(appFontFor(label, platform::pxFont(16), QFont::ExtraBold));
    submit->setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: %3px; } "
                       "QPushButton:disabled { background: %2; }")
            .arg(AppColors::primary().name(), AppColors::primaryDisabled().name())
            .arg(px(12)));
    if (busy)
        platform::ProgressRing::centreIn(submit, Qt::white, 20)->setObjectName(QStringLiteral("grantSubmitProgress"));
    connect(submit, &QPushButton::clicked, this, run(&ManagerGrantLeaveController::submit));
    bottomRow->addWidget(submit);
    page->addWidget(bottom);
}

} // namespace corvantile
