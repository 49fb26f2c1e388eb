/*
 * Shows employees their own bonuses or deductions for a week, a month or one picked day, as a
 * read-only list. The controller owns the state; build lays out the header, the controls and the
 * body from it, and taps, pulls and scrolling go back to the controller as calls that change that
 * state. The widgets are made anew in each build, so what must outlast them sits in page fields:
 * the previous and shown choices with their timers, and the scroll position. Build updates the
 * choice fields first, because the buttons work out their animation from them.
 */
#include "view/payroll/employee_rewards_deductions_page.h"

#include "controller/payroll/employee_rewards_deductions_controller.h"
#include "core/money_format.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/app_time_format.h"
#include "view/payroll/payroll_view_parts.h"
#include "widget/animated_choice_button.h"
#include "widget/app_icon.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/finance_movement_reason.h"
#include "widget/finance_movement_settlement_chip.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using payroll_view_parts::styled;
using platform::px;

namespace {

// The two tones of one kind of movement, picked together so that header, pill and tiles agree.
struct KindColours
{
    // The strong tone: the middle of the header gradient, the bar at the edge of a tile and the
    // text of its amount.
    QColor accent;
    // The soft tone: the icon in the header pill and the paper behind a tile's amount.
    QColor badge;
};

// Segment 1 is deductions and gives rose; any other value, including 0 for bonuses, gives emerald.
KindColours coloursOf(int segment)
{
    return segment == 1 ? KindColours {AppColors::rose(), AppColors::roseSoft()}
                        : KindColours {AppColors::emerald(), AppColors::emeraldSoft()};
}

// A widget holds one graphics effect at a time and owns it, so calling this replaces an effect set
// earlier. The alpha of 20 out of 255 leaves the shadow at about 8 percent.
void softShadow(QWidget *widget)
{
    auto *shadow = new QGraphicsDropShadowEffect(widget);
    shadow->setBlurRadius(px(14));
    shadow->setOffset(0, px(3));
    shadow->setColor(QColor(15, 23, 42, 20));
    widget->setGraphicsEffect(shadow);
}

// The radius is in design units and is scaled here, so callers pass the plain number, such as 14
// or 16.
QFrame *whiteBox(const QString &name, int radius, QWidget *parent)
{
    auto *box = new QFrame(parent);
    box->setObjectName(name);
    kit::paintCard(box, {AppColors::surface(), AppColors::border(), platform::pxRadius(radius)});
    softShadow(box);
    return box;
}

// The size is in design units too, and fixing both sides keeps a layout from stretching the ring.
platform::ProgressRing *spinner(const QString &name, int size, QWidget *parent)
{
    auto *ring = new platform::ProgressRing(parent);
    ring->setObjectName(name);
    ring->setFixedSize(px(size), px(size));
    return ring;
}

} // namespace

// The controller is created with the page as its parent, which ties its lifetime to the page. It
// is started last, once the page has its name, direction and background.
EmployeeRewardsDeductionsPage::EmployeeRewardsDeductionsPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeRewardsDeductionsController(this))
{
    setObjectName(u"employeeRewardsDeductionsPage"_s);
    // Child widgets inherit this direction, so the first item added to a horizontal row stands at
    // the right.
    setLayoutDirection(Qt::RightToLeft);
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::pageBackground());
    _controller->start();
}

EmployeeRewardsDeductionsPage::~EmployeeRewardsDeductionsPage() = default;

// Notes changes of segment and range before any widget is made, then stacks the header and
// controls above the body. Rebuilding with an unchanged choice leaves the timers running, so a
// button made halfway through an animation can carry on from there.
void EmployeeRewardsDeductionsPage::build(QWidget *content)
{
    const EmployeeRewardsDeductionsState &s = _controller->state.get();
    // Going from bonuses to deductions, for example, sets the previous segment to 0 and the shown
    // one to 1 and restarts the timer. The old value has to be saved before it is overwritten.
    if (s.segment != _shownSegment) {
        _previousSegment = _shownSegment;
        _shownSegment = s.segment;
        _segmentChanged.start();
    }
    // The same bookkeeping for the range, with its own timer, so that changing one choice does not
    // replay the animation of the other.
    if (s.rangeMode != _shownRange) {
        _previousRange = _shownRange;
        _shownRange = s.rangeMode;
        _rangeChanged.start();
    }
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The controls overlap the lower edge of the header by 18.
    auto *top = new QWidget(content);
    auto *stack = new QGridLayout(top);
    stack->setContentsMargins(0, 0, 0, 0);
    stack->setSpacing(0);
    // The header spans rows 0 and 1 and the controls span rows 1 and 2, so row 1 belongs to both
    // and forms the overlap. The controls are created second, which puts them above the header
    // where they meet.
    stack->addWidget(_header(top), 0, 0, 2, 1);
    stack->setRowMinimumHeight(1, px(18));
    stack->addWidget(_controls(top), 1, 0, 2, 1);
    column->addWidget(top);
    // The stretch gives the body all the height left over, so the list scrolls while the header
    // and controls stay in place.
    column->addWidget(_body(content), 1);
}

// Builds the dark band with the back button, the pill naming the current kind, the title and a
// note. The gradient takes its middle colour from the kind, so the band changes along with the
// segment.
QWidget *EmployeeRewardsDeductionsPage::_header(QWidget *parent)
{
    const bool isBonus = _controller->state.peek().segment == 0;
    const KindColours colours = coloursOf(_controller->state.peek().segment);
    QColor accent = colours.accent;
    accent.setAlphaF(0.85F);
    auto *band = new QFrame(parent);
    band->setObjectName(u"rewardsHeader"_s);
    // The first arg call fills both places of %1 with the radius; the second fills %2, %3 and %4
    // with the accent, title and slate colours. The gradient runs from the top right to the bottom
    // left. The selector names this frame, so the rule does not reach its children and depends on
    // the object name above. name() drops alpha, hence the separate css call for the translucent
    // accent.
    band->setStyleSheet(u"#rewardsHeader { border-bottom-left-radius: %1px; border-bottom-right-radius: %1px; "
                        "background: qlineargradient(x1:1, y1:0, x2:0, y2:1, stop:0 %3, stop:0.5 %2, stop:1 %4); }"_s
                            .arg(platform::pxRadius(28))
                            .arg(AppColors::css(accent), AppColors::titleText().name(), AppColors::slateDark().name()));
    auto *column = new QVBoxLayout(band);
    // The deep bottom margin keeps the note clear of the controls: of its 34 units, 18 go to the
    // overlap and 16 remain as a gap.
    column->setContentsMargins(px(16), px(10), px(16), px(34));
    column->setSpacing(px(8));
    auto *row = new QHBoxLayout;
    QAbstractButton *back = CorvantileAppBar::leadingBack({}, band);
    // Replaces the button's icon with a white one that can be seen on the dark band.
    back->setIcon(AppIcon::icon(AppIcon::Glyph::BackChevron, Qt::white, 22));
    row->addWidget(back);
    row->addStretch(1);
    auto *pill = new QFrame(band);
    pill->setObjectName(u"rewardsKindPill"_s);
    // Keeps the pill at the size of its content instead of letting the row stretch it.
    pill->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    QColor veil = AppColors::surface();
    veil.setAlpha(36);
    kit::paintCard(pill, {veil, QColor(), px(14), 0});
    auto *pillRow = new QHBoxLayout(pill);
    pillRow->setContentsMargins(px(10), px(4), px(10), px(4));
    pillRow->setSpacing(px(6));
    auto *pillIcon = new QLabel(pill);
    pillIcon->setPixmap(
        assetIcon(isBonus ? u"gift"_s : u"remove_circle"_s, colours.badge, px(16), pillIcon->devicePixelRatioF()));
    pillRow->addWidget(pillIcon);
    //: The pill of an employee's bonuses and deductions page while it shows the bonuses.
    const QString bonusesText = tr("مكافآت");
    //: The pill of an employee's bonuses and deductions page while it shows the deductions.
    const QString deductionsText = tr("خصومات");
    auto *kind = new MyText(isBonus ? bonusesText : deductionsText, 12, styled(Qt::white, QFont::Bold), pill);
    kind->setObjectName(u"rewardsKindWord"_s);
    pillRow->addWidget(kind);
    row->addWidget(pill, 0, Qt::AlignVCenter);
    column->addLayout(row);
    column->addWidget(
        //: A text of the employee rewards deductions page.
        new MyText(tr("مكافآتي وخصوماتي"), 22, styled(Qt::white, QFont::ExtraBold, Qt::AlignRight), band));
    QColor note(Qt::white);
    note.setAlphaF(0.82F);
    MyTextStyle noteStyle = styled(note, {}, Qt::AlignRight);
    noteStyle.height = 1.35;
    column->addWidget(new MyText(tr("سجل المبالغ والأسباب حسب ما سجّلته الإدارة — للاطلاع فقط"), 13, noteStyle, band));
    return band;
}

// Stacks the range bar, the picked day, the segment buttons and the summary. The day line needs
// both day mode and a picked day, so a day still held in the state does not show under the week or
// month tab.
QWidget *EmployeeRewardsDeductionsPage::_controls(QWidget *parent)
{
    const EmployeeRewardsDeductionsState &s = _controller->state.peek();
    auto *block = new QWidget(parent);
    auto *column = new QVBoxLayout(block);
    column->setContentsMargins(px(16), 0, px(16), px(8));
    column->setSpacing(px(10));
    column->addWidget(_rangeBar(block));
    if (s.rangeMode == OwnFinanceRangeMode::day && s.pickedDay) {
        auto *line = new MyText(
            //: A text of the employee rewards deductions page.
            tr("عرض يوم: ") + AppTimeFormat::ymdSlash(QDateTime(s.pickedDay->toQDate(), QTime(0, 0), Qt::UTC), false),
            12, styled(AppColors::bodyText(), {}, Qt::AlignRight), block);
        line->setObjectName(u"pickedDayLine"_s);
        column->addWidget(line);
    }
    column->addWidget(_segmentControl(block));
    // Counts and sums only from an answer, never zeros while it loads or after it failed.
    if (!s.bootstrapping && !s.error && !s.reloading)
        column->addWidget(_summaryStrip(block));
    return block;
}

// Builds the week and month tabs with the calendar button beside them. Day mode has no tab: both
// tabs are then unselected and the calendar button takes the tint instead.
QWidget *EmployeeRewardsDeductionsPage::_rangeBar(QWidget *parent)
{
    const OwnFinanceRangeMode mode = _controller->state.peek().rangeMode;
    auto *bar = new QWidget(parent);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(px(10));
    QFrame *tabs = whiteBox(u"rangeTabs"_s, 14, bar);
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setContentsMargins(px(4), px(4), px(4), px(4));
    tabRow->setSpacing(px(4));
    const auto tab = [&](const QString &name, const QString &label, OwnFinanceRangeMode tabMode) {
        AnimatedChoiceButton::Look look;
        look.durationMs = 180;
        // Before the first recorded change the timer is invalid, and passing the full 180 ms shows
        // the tab in its final look. Going from week to month, a rebuild after 120 ms passes 120,
        // with the week tab going from selected to unselected and the month tab the other way.
        const int elapsed = _rangeChanged.isValid() ? static_cast<int>(_rangeChanged.elapsed()) : look.durationMs;
        auto *button = new AnimatedChoiceButton(label, look, _previousRange == tabMode, mode == tabMode, elapsed, tabs);
        button->setObjectName(name);
        // The handler copies tabMode because it runs long after this local function has returned.
        connect(button, &QAbstractButton::clicked, this, [this, tabMode] { _controller->setRangeMode(tabMode); });
        tabRow->addWidget(button, 1);
    };
    //: A tab of the employee rewards deductions page.
    tab(u"rangeWeekTab"_s, tr("هذا الأسبوع"), OwnFinanceRangeMode::week);
    //: A tab of the employee rewards deductions page.
    tab(u"rangeMonthTab"_s, tr("هذا الشهر"), OwnFinanceRangeMode::month);
    row->addWidget(tabs, 1);
    const bool dayMode = mode == OwnFinanceRangeMode::day;
    auto *calendar = new QToolButton(bar);
    calendar->setObjectName(u"calendarButton"_s);
    calendar->setFixedSize(px(46), px(46));
    calendar->setCursor(Qt::PointingHandCursor);
    //: The tooltip of the calendar button of an employee's bonuses and deductions page once a day is picked.
    const QString changeDay = tr("تغيير اليوم");
    //: The tooltip of the calendar button of an employee's bonuses and deductions page that picks a day.
    const QString pickDay = tr("اختيار يوم");
    calendar->setToolTip(dayMode ? changeDay : pickDay);
    // The button has an icon and no text, so screen readers need this name; it follows the tooltip
    // as the mode changes.
    calendar->setAccessibleName(calendar->toolTip());
    QColor tint = AppColors::primary();
    tint.setAlphaF(0.12F);
    calendar->setIconSize(QSize(px(22), px(22)));
    calendar->setIcon(QIcon(assetIcon(u"calendar_today"_s, dayMode ? AppColors::primary() : AppColors::bodyText(),
        px(22), calendar->devicePixelRatioF())));
    kit::makeIconButton(
        calendar, {dayMode ? tint : AppColors::surface(), AppColors::border(), platform::pxRadius(14), 1});
    // Picking a day is a task that a clicked slot cannot wait for, so it is detached with the page
    // as its context.
    connect(calendar, &QToolButton::clicked, this, [this] { platform::detach(this, _controller->pickCalendarDay()); });
    row->addWidget(calendar);
    return bar;
}

// Builds the bonuses and deductions buttons. Their indexes, 0 and 1, are the segment values the
// rest of the page tests, so the two must change together.
QWidget *EmployeeRewardsDeductionsPage::_segmentControl(QWidget *parent)
{
    const int segment = _controller->state.peek().segment;
    QFrame *box = whiteBox(u"segmentControl"_s, 16, parent);
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(px(4), px(4), px(4), px(4));
    row->setSpacing(px(4));
    const auto button = [&](const QString &name, const QString &label, const QString &icon, int index) {
        AnimatedChoiceButton::Look look;
        look.icon = icon;
        look.fontSize = 14;
        look.durationMs = 200;
        // Works as in the range tabs, but with the segment's own timer and a length of 200 ms.
        const int elapsed = _segmentChanged.isValid() ? static_cast<int>(_segmentChanged.elapsed()) : look.durationMs;
        auto *choice = new AnimatedChoiceButton(label, look, _previousSegment == index, segment == index, elapsed, box);
        choice->setObjectName(name);
        connect(choice, &QAbstractButton::clicked, this, [this, index] { _controller->setSegment(index); });
        row->addWidget(choice, 1);
    };
    //: A button of the employee rewards deductions page.
    button(u"segmentBonuses"_s, tr("المكافآت"), u"verified"_s, 0);
    //: A button of the employee rewards deductions page.
    button(u"segmentDeductions"_s, tr("الخصومات"), u"remove_circle"_s, 1);
    return box;
}

// Shows the number of records and the sum of amounts in the colours of the current kind. The count
// is the total from the state, while the sum comes from sumLoaded and is labelled as the displayed
// amounts, so it should not be read as the sum of every counted record.
QWidget *EmployeeRewardsDeductionsPage::_summaryStrip(QWidget *parent)
{
    const EmployeeRewardsDeductionsState &s = _controller->state.peek();
    const bool isBonus = s.segment == 0;
    const QColor ink = isBonus ? AppColors::emeraldText() : AppColors::roseText();
    const QColor paper = isBonus ? AppColors::emeraldBackground() : AppColors::roseBackground();
    QColor edge = ink;
    edge.setAlphaF(0.2F);
    auto *strip = new QFrame(parent);
    strip->setObjectName(u"summaryStrip"_s);
    kit::paintCard(strip, {paper, edge, platform::pxRadius(14), 1});
    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(px(14), px(10), px(14), px(10));
    row->setSpacing(px(10));
    auto *icon = new QLabel(strip);
    icon->setPixmap(assetIcon(u"fact_check"_s, ink, px(22), icon->devicePixelRatioF()));
    row->addWidget(icon);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(2));
    auto *count = new MyText(
        //: A text of the employee rewards deductions page.
        tr("السجلات: ") + QString::number(s.total), 13, styled(AppColors::titleText(), QFont::ExtraBold), strip);
    count->setObjectName(u"summaryCount"_s);
    lines->addWidget(count);
    auto *sum = new MyText(tr("مجموع المبالغ المعروضة: ") + formatMoney(_controller->sumLoaded()), 12,
        styled(AppColors::slateText(), QFont::DemiBold), strip);
    sum->setObjectName(u"summarySum"_s);
    lines->addWidget(sum);
    row->addLayout(lines, 1);
    return strip;
}

// Picks one of three views in order: the first loading ring, the failure with its retry, or the
// scrolling list. The first two return early, so pull to refresh exists just for the list.
QWidget *EmployeeRewardsDeductionsPage::_body(QWidget *parent)
{
    const EmployeeRewardsDeductionsState &s = _controller->state.peek();
    if (s.bootstrapping) {
        auto *wrap = new QWidget(parent);
        auto *centre = new QVBoxLayout(wrap);
        centre->addWidget(spinner(u"bootstrapLoading"_s, 34, wrap), 0, Qt::AlignCenter);
        return wrap;
    }
    if (s.error) {
        QWidget *failure = loadFailure(
            *s.error, [this] { platform::detach(this, _controller->bootstrap()); }, parent);
        failure->setObjectName(u"rewardsLoadFailure"_s);
        return failure;
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"rewardsList"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *inner = new QWidget;
    inner->setObjectName(u"rewardsListBody"_s);
    auto *list = new QVBoxLayout(inner);
    list->setContentsMargins(px(16), px(8), px(16), px(24));
    list->setSpacing(px(10));
    // This bar comes before the branches below, so it can stand above the spinner, the tiles or
    // the empty text.
    if (s.notCurrent)
        list->addWidget(notCurrentBar(
            *s.notCurrent, [this] { platform::detach(this, _controller->refresh()); }, inner));
    // Reloading hides tiles still in the state behind a spinner. Clearing the saved position here,
    // before it is copied below, makes the new list open at the top.
    if (s.reloading) {
        _scrollValue = 0;
        list->addWidget(spinner(u"firstPageLoading"_s, 30, inner), 0, Qt::AlignHCenter);
    } else if (!s.items.isEmpty()) {
        for (const FinanceMovement &movement : s.items)
            list->addWidget(_tile(movement, inner));
        // The ring goes under the tiles already shown, so loading a further page does not take
        // them away.
        if (s.loadingMore)
            list->addWidget(spinner(u"nextPageLoading"_s, 22, inner), 0, Qt::AlignHCenter);
    } else {
        const bool isBonus = s.segment == 0;
        auto *icon = new QLabel(inner);
        icon->setPixmap(assetIcon(isBonus ? u"badge"_s : u"clipboard_list"_s, AppColors::emptyStateIcon(), px(64),
            icon->devicePixelRatioF()));
        list->addSpacing(px(40));
        list->addWidget(icon, 0, Qt::AlignHCenter);
        // The first part ends in a space because the range hint is joined straight on: deductions
        // with the month range read as one sentence, "لا توجد خصومات في هذا الشهر".
        auto *empty = new MyText((isBonus ? tr("لا توجد مكافآت ") : tr("لا توجد خصومات ")) + _emptyRangeHint(), 14,
            styled(AppColors::bodyText(), {}, Qt::AlignCenter), inner);
        empty->setObjectName(u"rewardsEmpty"_s);
        list->addWidget(empty);
    }
    // Takes up spare height so that a short list stays at the top.
    list->addStretch(1);
    kit::setSeeThroughWidget(scroll, inner);
    _scroll = scroll;
    // Copied by value, since signals from the new scroll bar can overwrite the field before the
    // timer fires.
    const int keep = _scrollValue;
    // The new bar has no range until the list is laid out, and setting a value now would be
    // clamped. Waiting for the event loop lets a list left at 640 return to 640 after a rebuild,
    // or to the maximum if it has become shorter. With the scroll area as context, the call is
    // dropped if that area is deleted first.
    QTimer::singleShot(0, scroll, [scroll, keep] { scroll->verticalScrollBar()->setValue(keep); });
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &EmployeeRewardsDeductionsPage::_onScrolled);
    // The refresh callback is kept by another widget, so it holds a guarded pointer and finishes
    // at once if the controller is gone.
    QPointer<EmployeeRewardsDeductionsController> controller(_controller);
    return new platform::PullToRefresh(
        scroll,
        [controller]() -> QCoro::Task<> {
            if (controller)
                co_await controller->refresh();
        },
        parent);
}

// Builds the card of one movement: a coloured edge, title, signed amount, settlement chip if any,
// and time. The colours follow the selected segment, while the fallback title follows the
// movement's own kind.
QWidget *EmployeeRewardsDeductionsPage::_tile(const FinanceMovement &movement, QWidget *parent)
{
    const KindColours colours = coloursOf(_controller->state.peek().segment);
    auto *tile = new QFrame(parent);
    tile->setObjectName(u"movementTile"_s);
    kit::paintCard(tile, {AppColors::surface(), AppColors::border(), platform::pxRadius(16), 1});
    softShadow(tile);
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Right to left: the accent bar along the right edge.
    auto *bar = new QFrame(tile);
    bar->setFixedWidth(px(5));
    kit::paintCard(bar, {colours.accent, QColor(), px(5), 0});
    row->addWidget(bar);
    auto *column = new QVBoxLayout;
    column->setContentsMargins(px(12), px(12), px(14), px(12));
    column->setSpacing(px(6));
    auto *head = new QHBoxLayout;
    // Just the reason part of the split is used here, so a task id carried in the text does not
    // show in the title.
    const QString reason = splitFinanceMovementReasonAndTaskId(movement.reason).reason;
    //: The title of a bonus tile on an employee's bonuses and deductions page that has no reason.
    const QString bonusWord = tr("مكافأة");
    //: The title of a deduction tile on an employee's bonuses and deductions page that has no reason.
    const QString deductionWord = tr("خصم");
    const QString kindWord = movement.kind == FinanceMovementKind::bonus ? bonusWord : deductionWord;
    // An empty reason falls back to the word for the kind, so a tile is not left without a title.
    auto *title = new MyText(reason.isEmpty() ? kindWord : reason, 15,
        styled(AppColors::titleText(), QFont::ExtraBold, Qt::AlignRight, 3), tile);
    title->setObjectName(u"tileTitle"_s);
    head->addWidget(title, 1, Qt::AlignTop);
    auto *badge = new QLabel(movement.formattedAmountSigned(), tile);
    badge->setObjectName(u"tileAmount"_s);
    // The font is chosen from the label's text, so the text has to be set before this line.
    badge->setFont(appFontFor(badge->text(), platform::pxFont(13), QFont::ExtraBold));
    kit::paintCard(badge, {colours.badge, QColor(), platform::pxRadius(10), 0});
    kit::setTextColour(badge, colours.accent);
    badge->setContentsMargins(px(10), px(4), px(10), px(4));
    head->addWidget(badge, 0, Qt::AlignTop);
    column->addLayout(head);
    // Movements not yet applied in a salary payout get no chip, and the time moves up under the
    // title.
    if (movement.appliedInSalaryPayout())
        column->addWidget(new FinanceMovementSettlementChip(movement, tile), 0, Qt::AlignRight);
    auto *time = new MyText(
        AppTimeFormat::dayMonthAndTime12hOrg(movement.createdAt), 12, styled(AppColors::mutedText()), tile);
    time->setObjectName(u"tileTime"_s);
    column->addWidget(time);
    row->addLayout(column, 1);
    return tile;
}

// Gives the ending of the empty-list sentence. Day mode leaves the switch for the last return,
// which also covers a value outside the enum; without a default case, compilers can warn when a
// new mode is not handled.
QString EmployeeRewardsDeductionsPage::_emptyRangeHint() const
{
    switch (_controller->state.peek().rangeMode) {
    case OwnFinanceRangeMode::week:
        return tr("في هذا الأسبوع");
    case OwnFinanceRangeMode::month:
        return tr("في هذا الشهر");
    case OwnFinanceRangeMode::day:
        break;
    }
    return tr("في اليوم المحدّد");
}

// Remembers the position for the next build and asks for another page near the end of the list.
// Restoring the position after a rebuild also comes through here.
void EmployeeRewardsDeductionsPage::_onScrolled(int value)
{
    _scrollValue = value;
    if (!_scroll)
        return;
    const QScrollBar *bar = _scroll->verticalScrollBar();
    // A list that fits has a maximum of 0 and would otherwise count as being at its end. If the
    // distance came to 300 pixels and the maximum were 1000, loading would start from 700. Each
    // further scroll step in that zone calls again, so loadNextPage must cope with repeated calls.
    if (bar->maximum() > 0 && value >= bar->maximum() - px(kNextPageDistance))
        platform::detach(this, _controller->loadNextPage());
}

} // namespace corvantile

#include "moc_employee_rewards_deductions_page.cpp"
