/*
 * Shows one employee's salary log: a fixed header above a pull-to-refresh list that holds two
 * tabs, a strip of period chips and the chosen tab's content. Tab and period live in the
 * SalarySummaryLogController that the page owns; clicks call the controller, and build() makes the
 * widgets anew from its state. The page itself carries the scroll position from one build to the
 * next. The date picker and the payout dialogs run as detached coroutines, which check after the
 * dialog closes that the controller still exists.
 */
#include "view/payroll/salary_summary_log_page.h"

#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/salary_log_period_labels.h"
#include "view/payroll/payout_cancel_dialog.h"
#include "view/payroll/payout_edit_dialog.h"
#include "view/payroll/payroll_view_parts.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/corvantile_app_bar.h"
#include "widget/granular_date_picker_dialog.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

/* TRANSLATOR corvantile::SalarySummaryLogPage

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile {

using payroll_view_parts::card;
using payroll_view_parts::styled;
using platform::px;

namespace {

// In design units; px() scales it where it is used.
constexpr int kNextPageDistance = 240;

} // namespace

// The controller is a child of the page and so is deleted with it. It starts last, once the page's
// own setup is done.
SalarySummaryLogPage::SalarySummaryLogPage(SalarySummaryLogRequest request, QWidget *parent)
    : platform::View(parent)
    , _controller(new SalarySummaryLogController(std::move(request), this))
{
    setObjectName(u"salarySummaryLogPage"_s);
    // Set on the page itself, whatever direction the app has; child widgets inherit it.
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    _controller->start();
}

SalarySummaryLogPage::~SalarySummaryLogPage() = default;

// The request is moved into the builder but copied into the page, as a const lambda can't give up
// its capture.
QCoro::Task<QVariant> SalarySummaryLogPage::open(platform::Navigator &navigator, SalarySummaryLogRequest request)
{
    const platform::PageBuilder builder
        = [request = std::move(request)](const QVariant &) -> QWidget * { return new SalarySummaryLogPage(request); };
    return navigator.pushPage(builder);
}

void SalarySummaryLogPage::build(QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(_appBar(content));

    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"salaryLogList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *inner = new QWidget;
    inner->setObjectName(u"salaryLogBody"_s);
    auto *list = new QVBoxLayout(inner);
    list->setContentsMargins(px(16), px(12), px(16), px(16));
    list->setSpacing(px(10));
    list->addWidget(_tabBar(inner));
    list->addWidget(_chipStrip(inner));
    // The tab decides which rows are built, so only one tab's content exists at a time.
    if (_controller->tab.get() == SalarySummaryTab::salaries)
        _addSalaries(inner, list);
    else
        _addDeductions(inner, list);
    list->addStretch(1);
    kit::setSeeThroughWidget(scroll, inner);
    _scroll = scroll;
    // A rebuild keeps the place in the list.
    const int keep = _scrollValue;
    // A new scroll area has no range until it is laid out, and a value set now would be clamped to
    // 0, so the position is set from the event loop. The timer uses a copy taken beforehand,
    // because changes of the new bar overwrite _scrollValue through the connection below. With the
    // scroll area as context, the timer is dropped if the area is deleted first.
    QTimer::singleShot(0, scroll, [scroll, keep] { scroll->verticalScrollBar()->setValue(keep); });
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &SalarySummaryLogPage::_onScrolled);
    QPointer<SalarySummaryLogController> controller(_controller);
    column->addWidget(new platform::PullToRefresh(
                          scroll,
                          [controller]() -> QCoro::Task<> {
                              // A refresh may run after the controller is gone; it then ends at
                              // once.
                              if (controller)
                                  co_await controller->refresh();
                          },
                          content),
        1);
}

// Stores the position for the next rebuild on both tabs, but loads further pages only for
// deductions. With px(240) equal to 240 and a maximum of 1000, loading starts from 760; each
// further change of value in that stretch calls loadMovementsNextPage() again.
void SalarySummaryLogPage::_onScrolled(int value)
{
    _scrollValue = value;
    if (!_scroll || _controller->tab.peek() != SalarySummaryTab::deductions)
        return;
    const QScrollBar *bar = _scroll->verticalScrollBar();
    // A maximum of 0 means that the content fits or isn't laid out yet, which is no sign of having
    // scrolled to the end.
    if (bar->maximum() > 0 && value >= bar->maximum() - px(kNextPageDistance))
        platform::detach(this, _controller->loadMovementsNextPage());
}

// Sample mode drops the period line and the calendar button, in line with openPeriodPicker(),
// which refuses to open there.
QWidget *SalarySummaryLogPage::_appBar(QWidget *parent)
{
    const SalarySummaryLogRequest &request = _controller->request();
    auto *bar = new QFrame(parent);
    bar->setObjectName(u"salaryLogAppBar"_s);
    bar->setProperty(kit::kKindProperty, u"header"_s);
    // At least 76, and as high as its three lines: squeezed lower, the name loses the foot of its line.
    bar->setMinimumHeight(px(76));
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(8), 0, px(16), 0);
    row->setSpacing(px(12));
    row->addWidget(CorvantileAppBar::leadingBack({}, bar));
    const int size = px(46);
    // Serves both as the avatar when there is no photo URL and as the image's error element. It
    // captures the size by value, since the image may call it after this method has returned.
    const auto personIcon = [size](QWidget *into) -> QWidget * {
        auto *icon = new QLabel(into);
        icon->setPixmap(assetIcon(u"person"_s, AppColors::bodyText(), int(size * 0.5), into->devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        icon->setFixedSize(size, size);
        // A radius of half the side turns the square into a circle.
        kit::paintCard(icon, {AppColors::subtleBorder(), QColor(), size / 2, 0});
        return icon;
    };
    const std::optional<QString> url = resolvedUploadUrl(_controller->effectiveProfileImage());
    if (url && !url->isEmpty()) {
        CachedNetImage::Options options;
        options.circular = true;
        options.errorElement = personIcon;
        auto *avatar = new CachedNetImage(*url, QSize(size, size), options, bar);
        avatar->setObjectName(u"salaryLogAvatar"_s);
        row->addWidget(avatar);
    } else {
        QWidget *avatar = personIcon(bar);
        avatar->setObjectName(u"salaryLogAvatar"_s);
        row->addWidget(avatar);
    }
    auto *names = new QVBoxLayout;
    names->setSpacing(0);
    // This stretch and the one at the end centre the lines vertically, whether two or three are
    // shown.
    names->addStretch(1);
    auto *name = new MyText(request.name, 17, styled(AppColors::appBarTitle(), QFont::Bold), bar);
    name->setObjectName(u"salaryLogName"_s);
    names->addWidget(name);
    names->addWidget(new MyText(request.role, 13, styled(AppColors::bodyText()), bar));
    if (!_controller->isSampleMode()) {
        //: A text of the salary summary log page.
        const QString kind = _controller->tab.get() == SalarySummaryTab::deductions ? tr("الحركات") : tr("الرواتب");
        auto *period = new MyText(kind + u": "_s + salary_log_labels::periodSubtitle(_controller->period.get()), 12,
            styled(AppColors::primary(), QFont::Bold), bar);
        period->setObjectName(u"salaryLogPeriodLine"_s);
        names->addWidget(period);
    }
    names->addStretch(1);
    row->addLayout(names, 1);
    if (!_controller->isSampleMode()) {
        auto *calendar = new QToolButton(bar);
        calendar->setObjectName(u"salaryLogCalendarButton"_s);
        // Marked only for a period picked in the calendar; a preset chip leaves the button plain.
        const bool active = _controller->period.get().calendar().has_value();
        calendar->setIcon(QIcon(assetIcon(u"calendar"_s, active ? AppColors::primary() : AppColors::bodyText(), px(20),
            calendar->devicePixelRatioF())));
        //: A tooltip of the salary summary log page.
        calendar->setToolTip(tr("اختيار الفترة"));
        calendar->setAccessibleName(calendar->toolTip());
        // Its icon, the tool button's own margin around it, and a padding.
        calendar->setFixedSize(calendar->iconSize() + QSize(6, 5) + 2 * QSize(px(6), px(6)));
        if (active)
            kit::makeIconButton(calendar, {AppColors::selectedBackground(), QColor(), px(10), 0});
        else
            calendar->setAutoRaise(true);
        connect(calendar, &QToolButton::clicked, this, &SalarySummaryLogPage::openPeriodPicker);
        row->addWidget(calendar);
    }
    return bar;
}

QWidget *SalarySummaryLogPage::_tabBar(QWidget *parent)
{
    QFrame *bar = card(u"salaryLogTabs"_s, AppColors::cardBorder(), parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    const SalarySummaryTab selected = _controller->tab.get();
    //: A text of the salary summary log page.
    const std::array<std::pair<SalarySummaryTab, QString>, 2> tabs {{{SalarySummaryTab::salaries, tr("الرواتب")},
        //: The tab of the salary log with the deductions and bonuses.
        {SalarySummaryTab::deductions, tr("الخصومات والمكافآت")}}};
    for (const auto &[value, label] : tabs) {
        auto *button = new QPushButton(label, bar);
        button->setObjectName(value == SalarySummaryTab::salaries ? u"salariesTab"_s : u"deductionsTab"_s);
        const bool on = value == selected;
        if (on) {
            kit::makeFilled(button, AppColors::primary(), px(10));
            kit::setPadding(button, QSize(px(9), px(9)));
        } else {
            kit::makeTextButton(button, AppColors::bodyText(), QSize(px(9), px(9)));
        }
        kit::setTextFont(button, 0, QFont::Bold);
        // The click handler outlives the local array, so it holds its own copy of the tab.
        const SalarySummaryTab tab = value;
        connect(button, &QPushButton::clicked, this, [this, tab] { _controller->selectTab(tab); });
        row->addWidget(button, 1);
    }
    return bar;
}

// Period choices in a row that scrolls sideways. A calendar filter puts a pill in front, whose
// label reopens the picker and whose cross removes the filter; the preset chips follow in either
// case.
QWidget *SalarySummaryLogPage::_chipStrip(QWidget *parent)
{
    auto *strip = new QScrollArea(parent);
    strip->setObjectName(u"salaryLogChips"_s);
    strip->setFrameShape(QFrame::NoFrame);
    strip->setWidgetResizable(true);
    strip->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    inner->setObjectName(u"salaryLogChipRow"_s);
    auto *row = new QHBoxLayout(inner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(8));
    const SalaryLogPeriod &period = _controller->period.get();
    if (period.calendar()) {
        auto *pill = new QFrame(inner);
        pill->setObjectName(u"calendarChip"_s);
        kit::paintCard(pill, {AppColors::primary(), QColor(), px(16), 0});
        auto *pillRow = new QHBoxLayout(pill);
        pillRow->setContentsMargins(px(10), px(2), px(6), px(2));
        auto *label = new QPushButton(salary_log_labels::activeChip(period), pill);
        label->setIcon(QIcon(assetIcon(u"calendar"_s, AppColors::primary(), px(16), pill->devicePixelRatioF())));
        label->setObjectName(u"calendarChipLabel"_s);
        kit::makeTextButton(label, AppColors::surface());
        kit::setTextFont(label, 0, QFont::Bold);
        connect(label, &QPushButton::clicked, this, &SalarySummaryLogPage::openPeriodPicker);
        auto *clear = new QToolButton(pill);
        clear->setObjectName(u"calendarChipClear"_s);
        clear->setIcon(QIcon(assetIcon(u"close"_s, AppColors::primary(), px(16), pill->devicePixelRatioF())));
        clear->setToolTip(tr("إزالة تصفية التقويم"));
        clear->setAccessibleName(clear->toolTip());
        clear->setAutoRaise(true);
        connect(clear, &QToolButton::clicked, this, [this] { _controller->clearCalendarAndReload(); });
        pillRow->addWidget(label);
        pillRow->addWidget(clear);
        row->addWidget(pill);
    }
    for (int chip = 0; chip < SalaryLogPeriod::kChipCount; ++chip) {
        auto *button = new QPushButton(salary_log_labels::chipLabel(chip), inner);
        button->setObjectName(u"periodChip_%1"_s.arg(chip));
        // A calendar filter outranks the presets: while it is set no chip is marked, whatever
        // number period.chip() holds.
        const bool on = !period.calendar() && period.chip() == chip;
        button->setProperty("selected", on);
        kit::makeOutlined(button,
            {on ? AppColors::selectedBackground() : AppColors::surface(),
                on ? AppColors::primaryLight() : AppColors::border(), px(16), 1},
            on ? AppColors::primary() : AppColors::bodyText());
        kit::setPadding(button, QSize(px(14), px(6)));
        kit::setTextFont(button, 0, on ? QFont::Bold : QFont::Normal);
        connect(button, &QPushButton::clicked, this, [this, chip] { _controller->chooseChip(chip); });
        row->addWidget(button);
    }
    row->addStretch(1);
    kit::setSeeThroughWidget(strip, inner);
    // Measured after the chips are added, as the hint comes from them. Without a fixed height the
    // scroll area could claim more room than its one row needs.
    strip->setFixedHeight(inner->sizeHint().height() + px(6));
    return strip;
}

void SalarySummaryLogPage::openPeriodPicker()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || _controller->isSampleMode())
        return;
    const SalaryLogCalendarFilter initial = _controller->pickerInitial();
    QPointer<SalarySummaryLogController> controller(_controller);
    // What the coroutine needs goes in as parameters, which its frame keeps; captures would be
    // lost with the temporary lambda while the dialog is open. The two payout methods below follow
    // the same rule.
    platform::detach(this,
        [](platform::Navigator &nav, SalaryLogCalendarFilter start, int maxYear,
            QPointer<SalarySummaryLogController> into) -> QCoro::Task<> {
            const std::optional<GranularDatePickResult> picked = co_await GranularDatePickerDialog::show(
                nav, start.year, start.month, start.day, maxYear, GranularDatePickerLook::salaryLog());
            // No result means that the dialog was left without a choice, so the filter stays as it
            // is.
            if (!picked || !into)
                co_return;
            // Clearing removes the filter, unlike leaving the dialog. A pick without a year takes
            // the starting year: opened on 2024 with only month 5 picked, it applies 2024 and
            // month 5.
            if (picked->cleared)
                into->applyCalendarPick(std::nullopt);
            else
                into->applyCalendarPick(
                    SalaryLogCalendarFilter {picked->year.value_or(start.year), picked->month, picked->day});
        }(*navigator, initial, SalarySummaryLogController::pickerMaxYear(), controller));
}

// The record is copied into the coroutine, because the caller's reference may not last while the
// dialog is open. The dialog starts from the values editInputFor() draws from the record, and the
// edit is submitted only if entries came back and the controller still exists.
void SalarySummaryLogPage::editPayout(const FinancePayoutRecord &payout)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    QPointer<SalarySummaryLogController> controller(_controller);
    platform::detach(this,
        [](platform::Navigator &nav, FinancePayoutRecord record,
            QPointer<SalarySummaryLogController> into) -> QCoro::Task<> {
            const PayoutEditInput start = SalarySummaryLogController::editInputFor(record);
            const std::optional<PayoutEditInput> entries = co_await PayoutEditDialog::show(nav, start);
            if (entries && into)
                co_await into->submitPayoutEdit(record, *entries);
        }(*navigator, payout, controller));
}

void SalarySummaryLogPage::cancelPayout(const FinancePayoutRecord &payout)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    QPointer<SalarySummaryLogController> controller(_controller);
    platform::detach(this,
        [](platform::Navigator &nav, FinancePayoutRecord record,
            QPointer<SalarySummaryLogController> into) -> QCoro::Task<> {
            // An empty optional means that nothing is to be cancelled; any returned text, even an
            // empty one, goes on to the controller as the reason.
            const std::optional<QString> reason = co_await PayoutCancelDialog::show(nav);
            if (reason && into)
                co_await into->cancelPayout(record, *reason);
        }(*navigator, payout, controller));
}

} // namespace corvantile

#include "moc_salary_summary_log_page.cpp"
