#include "view/payroll/salary_summary_log_page.h"

#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "core/resolved_upload_url.h"
#include "utils/app_colors.h"
#include "utils/app_time_format.h"
#include "utils/salary_log_period_labels.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/payout_cancel_dialog.h"
#include "view/payroll/payout_edit_dialog.h"
#include "widget/asset_picture.h"
#include "widget/cached_net_image.h"
#include "widget/corvantile_app_bar.h"
#include "widget/deduction_card.h"
#include "widget/granular_date_picker_dialog.h"
#include "widget/my_text.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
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

using platform::px;

namespace {

constexpr int kNextPageDistance = 240;
const QColor kWarning = AppColors::amberDeep();
const QColor kFailure = AppColors::failureText();
const QColor kCancelledAmount = AppColors::mutedText();
const QString kUnknown = u"—"_s;

MyTextStyle styled(
    std::optional<QColor> color, std::optional<QFont::Weight> weight = {}, std::optional<Qt::Alignment> align = {})
{
    MyTextStyle style;
    style.color = color;
    style.fontWeight = weight;
    style.textAlign = align;
    return style;
}

QString plainOrUnknown(const std::optional<double> &amount)
{
    return amount ? formatMoney(*amount) : kUnknown;
}

QString remainingOrUnknown(const std::optional<double> &amount)
{
    return amount ? formatMoneyKeepingMinus(*amount) : kUnknown;
}

QFrame *card(const QString &name, QWidget *parent, const QColor &border = AppColors::cardBorder())
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), border, platform::pxRadius(14), 1});
    return box;
}

QWidget *badge(const QString &text, const QColor &color, QWidget *parent)
{
    auto *pill = new QFrame(parent);
    kit::paintCard(pill, {AppColors::mix(Qt::white, color, 0.12), QColor(), platform::pxRadius(10), 0});
    auto *row = new QHBoxLayout(pill);
    row->setContentsMargins(platform::px(10), platform::px(2), platform::px(10), platform::px(2));
    row->addWidget(new MyText(text, 12, styled(color, QFont::Bold), pill));
    return pill;
}

QString arabicWeekday(const QDate &date)
{
    //: Monday, the weekday of a payout's day in the salary log.
    static constexpr std::array<const char *, 7> names
        = {QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الاثنين"),
            //: Tuesday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الثلاثاء"),
            //: Wednesday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الأربعاء"),
            //: Thursday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الخميس"),
            //: Friday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الجمعة"),
            //: Saturday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "السبت"),
            //: Sunday, the weekday of a payout's day in the salary log.
            QT_TRANSLATE_NOOP("corvantile::SalarySummaryLogPage", "الأحد")};
    return SalarySummaryLogPage::tr(names.at(static_cast<std::size_t>(date.dayOfWeek() - 1)));
}

QString payoutHeaderDate(const FinancePayoutRecord &payout)
{
    const CivilDate day = OrganizationTimezone::dateOnlyOrg(payout.createdAt);
    //: A text of the salary summary log page.
    return SalarySummaryLogPage::tr("%1، %2").arg(
        arabicWeekday(day.toQDate()), day.toQDate().toString(u"yyyy/MM/dd"_s));
}

QString duesLabel(const FinancePayoutRecord &payout)
{
    const CivilDate day = payoutSettlementDay(payout);
    return salary_log_labels::monthYear(day.year, day.month);
}

QWidget *infoBox(const QString &name, const QString &icon, const QString &label, const QString &value, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    auto *disc = new QLabel(box);
    disc->setPixmap(assetIcon(icon, AppColors::primary(), px(18), box->devicePixelRatioF()));
    disc->setAlignment(Qt::AlignCenter);
    disc->setFixedSize(px(34), px(34));
    kit::paintCard(disc, {AppColors::selectedBackground(), QColor(), px(17), 0});
    row->addWidget(disc);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(0);
    texts->addWidget(new MyText(label, 12, styled(AppColors::bodyText()), box));
    auto *amount = new MyText(value, 15, styled(AppColors::titleText(), QFont::Bold), box);
    amount->setObjectName(name);
    texts->addWidget(amount);
    row->addLayout(texts, 1);
    return box;
}

QWidget *centred(const QString &name, const QString &text, const QColor &color, QWidget *parent)
{
    auto *label = new MyText(text, 14, styled(color, {}, Qt::AlignCenter), parent);
    label->setObjectName(name);
    return label;
}

QWidget *spinner(const QString &name, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *row = new QHBoxLayout(box);
    auto *ring = new platform::ProgressRing(box);
    ring->setObjectName(name);
    ring->setColor(AppColors::primary());
    ring->setFixedSize(px(32), px(32));
    row->addWidget(ring, 0, Qt::AlignCenter);
    return box;
}

QWidget *placeholderCard(int index, QWidget *parent)
{
    QFrame *box = card(u"salaryPlaceholder_%1"_s.arg(index), parent);
    auto *column = new QVBoxLayout(box);
    auto *head = new QHBoxLayout;
    head->addWidget(
        //: A text of the salary summary log page.
        new MyText(SalarySummaryLogPage::tr("مثال توضيحي"), 15, styled(AppColors::titleText(), QFont::Bold), box), 1);
    //: A text of the salary summary log page.
    head->addWidget(badge(SalarySummaryLogPage::tr("تجريبي"), AppColors::bodyText(), box));
    column->addLayout(head);
    column->addWidget(new MyText(SalarySummaryLogPage::tr("افتح سجل موظف مرتبط بالخادم لعرض الأرقام الحقيقية"), 13,
        styled(AppColors::bodyText()), box));
    return box;
}

} // namespace

SalarySummaryLogPage::SalarySummaryLogPage(SalarySummaryLogRequest request, QWidget *parent)
    : platform::View(parent)
    , _controller(new SalarySummaryLogController(std::move(request), this))
{
    setObjectName(u"salarySummaryLogPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    _controller->start();
}

SalarySummaryLogPage::~SalarySummaryLogPage() = default;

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
    if (_controller->tab.get() == SalarySummaryTab::salaries)
        _addSalaries(inner, list);
    else
        _addDeductions(inner, list);
    list->addStretch(1);
    kit::setSeeThroughWidget(scroll, inner);
    _scroll = scroll;
    // A rebuild keeps the place in the list.
    const int keep = _scrollValue;
    QTimer::singleShot(0, scroll, [scroll, keep] { scroll->verticalScrollBar()->setValue(keep); });
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &SalarySummaryLogPage::_onScrolled);
    QPointer<SalarySummaryLogController> controller(_controller);
    column->addWidget(new platform::PullToRefresh(
                          scroll,
                          [controller]() -> QCoro::Task<> {
                              if (controller)
                                  co_await controller->refresh();
                          },
                          content),
        1);
}

void SalarySummaryLogPage::_onScrolled(int value)
{
    _scrollValue = value;
    if (!_scroll || _controller->tab.peek() != SalarySummaryTab::deductions)
        return;
    const QScrollBar *bar = _scroll->verticalScrollBar();
    if (bar->maximum() > 0 && value >= bar->maximum() - px(kNextPageDistance))
        platform::detach(this, _controller->loadMovementsNextPage());
}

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
    const auto personIcon = [size](QWidget *into) -> QWidget * {
        auto *icon = new QLabel(into);
        icon->setPixmap(assetIcon(u"person"_s, AppColors::bodyText(), int(size * 0.5), into->devicePixelRatioF()));
        icon->setAlignment(Qt::AlignCenter);
        icon->setFixedSize(size, size);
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
    QFrame *bar = card(u"salaryLogTabs"_s, parent);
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
        const SalarySummaryTab tab = value;
        connect(button, &QPushButton::clicked, this, [this, tab] { _controller->selectTab(tab); });
        row->addWidget(button, 1);
    }
    return bar;
}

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
    strip->setFixedHeight(inner->sizeHint().height() + px(6));
    return strip;
}

void SalarySummaryLogPage::_addSalaries(QWidget *parent, QVBoxLayout *column)
{
    if (_controller->isSampleMode()) {
        for (int i = 0; i < 3; ++i)
            column->addWidget(placeholderCard(i, parent));
        return;
    }
    const SalaryLogFinance &finance = _controller->finance.get();
    if (finance.loading) {
        column->addWidget(spinner(u"financeLoading"_s, parent));
        return;
    }
    if (finance.warning) {
        auto *warning = new MyText(*finance.warning, 13, styled(kWarning, QFont::Bold), parent);
        warning->setObjectName(u"financeWarning"_s);
        column->addWidget(warning);
    }
    const SalaryLogSummary summary = _controller->summary();
    column->addWidget(_summaryCard(summary, finance.mayManage, parent));
    if (!summary.otherRows.isEmpty()) {
        const QString chip = salary_log_labels::activeChip(_controller->period.get());
        const QString heading
            = summary.primary ? tr("عمليات صرف أخرى (%1)").arg(chip) : tr("سجل عمليات الصرف (%1)").arg(chip);
        auto *title = new MyText(heading, 15, styled(AppColors::titleText(), QFont::Bold), parent);
        title->setObjectName(u"payoutRowsHeading"_s);
        column->addWidget(title);
        for (const FinancePayoutRecord &payout : summary.otherRows)
            column->addWidget(_payoutRow(payout, finance.mayManage, parent));
    } else if (summary.rows.isEmpty() && finance.payouts) {
        column->addWidget(
            centred(u"noPayoutHint"_s, tr("لا توجد عملية صرف في هذه الفترة؛ يعرض الكارد أعلاه ملخص الشهر الحالي."),
                AppColors::bodyText(), parent));
    }
}

QWidget *SalarySummaryLogPage::_summaryCard(const SalaryLogSummary &summary, bool mayManage, QWidget *parent)
{
    QFrame *box = card(u"salarySummaryCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(16), px(14), px(16), px(14));
    column->setSpacing(px(10));
    auto *head = new QHBoxLayout;
    const std::optional<FinancePayoutRecord> &primary = summary.primary;
    const QString headerText
        = primary ? payoutHeaderDate(*primary) : salary_log_labels::refMonth(_controller->period.get());
    auto *header = new MyText(headerText, 15, styled(AppColors::titleText(), QFont::Bold), box);
    header->setObjectName(u"summaryHeader"_s);
    head->addWidget(header, 1);
    //: The badge of a salary log card that sums a month up.
    const QString monthSummary = tr("ملخص الشهر");
    auto *kind = badge(
        //: A text of the salary summary log page.
        primary ? tr("عملية ناجحة") : monthSummary, primary ? AppColors::primary() : AppColors::bodyText(), box);
    kind->setObjectName(u"summaryBadge"_s);
    head->addWidget(kind);
    if (primary && mayManage)
        head->addWidget(_payoutMenu(*primary, box));
    column->addLayout(head);
    const QString total = primary ? formatMoney(primary->amountPaid) : plainOrUnknown(summary.base);
    auto *totalLine = new MyText(tr("اجمالي الراتب: %1").arg(total), 14, styled(AppColors::secondaryText()), box);
    totalLine->setObjectName(u"summaryTotal"_s);
    column->addWidget(totalLine);
    auto *boxes = new QHBoxLayout;
    const QString paid = primary ? formatMoney(primary->amountPaid) : plainOrUnknown(summary.paid);
    const QString remaining = remainingOrUnknown(primary ? summary.primaryRemaining : summary.remaining);
    //: A text of the salary summary log page.
    boxes->addWidget(infoBox(u"summaryPaid"_s, u"check_circle"_s, tr("المبلغ المدفوع"), paid, box), 1);
    auto *divider = new QFrame(box);
    divider->setFrameShape(QFrame::VLine);
    kit::setTextColour(divider, AppColors::border());
    boxes->addWidget(divider);
    //: A text of the salary summary log page.
    boxes->addWidget(infoBox(u"summaryRemaining"_s, u"pending_actions"_s, tr("المبلغ المتبقي"), remaining, box), 1);
    column->addLayout(boxes);
    return box;
}

QWidget *SalarySummaryLogPage::_payoutMenu(const FinancePayoutRecord &payout, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(u"payoutMenu_%1"_s.arg(payout.id));
    button->setIcon(QIcon(assetIcon(u"more_vert"_s, AppColors::bodyText(), px(20), parent->devicePixelRatioF())));
    //: A tooltip of the salary summary log page.
    button->setToolTip(tr("خيارات الصرف"));
    button->setAccessibleName(button->toolTip());
    button->setPopupMode(QToolButton::InstantPopup);
    button->setAutoRaise(true);
    kit::hideMenuArrow(button);
    auto *menu = new QMenu(button);
    //: A text of the salary summary log page.
    QAction *edit = menu->addAction(tr("تعديل الصرف"));
    edit->setData(u"edit"_s);
    //: A text of the salary summary log page.
    QAction *cancel = menu->addAction(tr("إلغاء التسجيل"));
    cancel->setData(u"cancel"_s);
    connect(edit, &QAction::triggered, this, [this, payout] { editPayout(payout); });
    connect(cancel, &QAction::triggered, this, [this, payout] { cancelPayout(payout); });
    button->setMenu(menu);
    return button;
}

QWidget *SalarySummaryLogPage::_payoutRow(const FinancePayoutRecord &payout, bool mayManage, QWidget *parent)
{
    const bool cancelled = payout.isCancelled();
    QFrame *box
        = card(u"payoutRow_%1"_s.arg(payout.id), parent, cancelled ? AppColors::mutedText() : AppColors::cardBorder());
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(14), px(10), px(10), px(10));
    auto *column = new QVBoxLayout;
    column->setSpacing(px(2));
    column->addWidget(
        new MyText(AppTimeFormat::dayMonthAndTime12hOrg(payout.createdAt), 12, styled(AppColors::mutedText()), box));
    const QString note = payout.note.value_or(QString()).trimmed();
    //: A title of the salary summary log page.
    QString title = note.isEmpty() ? tr("صرف راتب") : note;
    if (cancelled)
        //: A text of the salary summary log page.
        title += tr(" — ملغاة");
    auto *titleText = new MyText(title, 15, styled(AppColors::titleText(), QFont::Bold), box);
    titleText->setObjectName(u"payoutTitle"_s);
    column->addWidget(titleText);
    //: A text of the salary summary log page.
    column->addWidget(new MyText(tr("مستحقات: %1").arg(duesLabel(payout)), 13, styled(AppColors::bodyText()), box));
    const QString reason = payout.cancelReason.value_or(QString()).trimmed();
    if (cancelled && !reason.isEmpty()) {
        auto *reasonText = new MyText(reason, 13, styled(kFailure), box);
        reasonText->setObjectName(u"payoutCancelReasonText"_s);
        column->addWidget(reasonText);
    }
    auto *amount = new MyText(formatMoney(payout.amountPaid), 15,
        styled(cancelled ? kCancelledAmount : AppColors::primary(), QFont::Bold), box);
    amount->setObjectName(u"payoutAmount"_s);
    column->addWidget(amount);
    row->addLayout(column, 1);
    if (mayManage && !cancelled)
        row->addWidget(_payoutMenu(payout, box), 0, Qt::AlignTop);
    return box;
}

void SalarySummaryLogPage::_addDeductions(QWidget *parent, QVBoxLayout *column)
{
    if (_controller->isSampleMode()) {
        for (const bool bonus : {true, false, true, false})
            column->addWidget(new DeductionCard(bonus, parent));
        return;
    }
    const SalaryLogMovements &state = _controller->movements.get();
    if (state.loading) {
        column->addWidget(spinner(u"movementsLoading"_s, parent));
        return;
    }
    if (state.error) {
        column->addWidget(centred(u"movementsError"_s, *state.error, kFailure, parent));
        return;
    }
    const QList<const FinanceMovement *> merged = _controller->mergedMovements();
    if (merged.isEmpty()) {
        column->addWidget(centred(u"movementsEmpty"_s, salary_log_labels::emptyHint(_controller->period.get()),
            AppColors::bodyText(), parent));
        return;
    }
    auto *total
        = new MyText(tr("إجمالي السجلات: %1").arg(state.total), 13, styled(AppColors::bodyText(), QFont::Bold), parent);
    total->setObjectName(u"movementsTotal"_s);
    column->addWidget(total);
    QPointer<SalarySummaryLogController> controller(_controller);
    const platform::RefreshAction reload = [controller]() -> QCoro::Task<> {
        if (controller)
            co_await controller->reloadAfterChange();
    };
    for (const FinanceMovement *movement : merged)
        column->addWidget(new FinanceMovementCard(*movement, reload, std::nullopt, parent));
    if (state.loadingMore)
        column->addWidget(spinner(u"movementsLoadingMore"_s, parent));
}

void SalarySummaryLogPage::openPeriodPicker()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || _controller->isSampleMode())
        return;
    const SalaryLogCalendarFilter initial = _controller->pickerInitial();
    QPointer<SalarySummaryLogController> controller(_controller);
    platform::detach(this,
        [](platform::Navigator &nav, SalaryLogCalendarFilter start, int maxYear,
            QPointer<SalarySummaryLogController> into) -> QCoro::Task<> {
            const std::optional<GranularDatePickResult> picked = co_await GranularDatePickerDialog::show(
                nav, start.year, start.month, start.day, maxYear, GranularDatePickerLook::salaryLog());
            if (!picked || !into)
                co_return;
            if (picked->cleared)
                into->applyCalendarPick(std::nullopt);
            else
                into->applyCalendarPick(
                    SalaryLogCalendarFilter {picked->year.value_or(start.year), picked->month, picked->day});
        }(*navigator, initial, SalarySummaryLogController::pickerMaxYear(), controller));
}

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
            const std::optional<QString> reason = co_await PayoutCancelDialog::show(nav);
            if (reason && into)
                co_await into->cancelPayout(record, *reason);
        }(*navigator, payout, controller));
}

} // namespace corvantile

#include "moc_salary_summary_log_page.cpp"
