/*
 * Turns the state held by the month's controller into one scrolling page. The constructor starts
 * the first load without waiting for it; build then reads the controller's loading flag, load
 * state and ranking and chooses between the ranked view and a spinner, failure or empty view.
 * Month changes and retries go back to the controller, and the pull gesture reaches the same load
 * through the refresh runner. The widgets copy what they show at build time, so new controller
 * values appear only through another build. Two widths travel down: the content width picks a
 * layout, the column width sizes it.
 */
#include "view/settings/employee_of_month_page.h"

#include "controller/settings/employee_of_month_controller.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_content_width.h"
#include "utils/salary_month_label.h"
#include "view/settings/eom_champion_card.h"
#include "view/settings/eom_podium_section.h"
#include "view/settings/eom_ranking_list_view.h"
#include "view/settings/eom_table_row_delegate.h"
#include "view/settings/settings_icon_label.h"
#include "view/settings/settings_text_label.h"
#include "widget/asset_picture.h"
#include "widget/corvantile_app_bar.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvantile {

using namespace Qt::StringLiterals;

namespace {

// These are evaluated once, during static initialisation, so the AppColors functions they call
// must not need a running application.
const QColor kBackground = AppColors::workspaceTint();
const QColor kGold = AppColors::amber();
const QColor kNavy = AppColors::navyText();

// enabled and dimmed are separate on purpose: a button can refuse clicks and still look bright.
// The month header uses this to keep its arrows from flickering to faint during a load.
QToolButton *arrow(
    const QString &name, const QString &icon, const QString &tip, bool enabled, bool dimmed, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    const int size = platform::px(26);
    // The icon is drawn for the button's pixel ratio: at ratio 2, a size of 26 needs 52 device
    // pixels.
    QPixmap drawn = assetIcon(icon, Qt::white, size, button->devicePixelRatioF());
    // Fades by redrawing the icon at 72/255, about 28 percent, on an empty pixmap. The copy needs
    // the same pixel ratio before painting starts; at ratio 2 the icon would otherwise cover only
    // the top left quarter. The transparent fill matters too, since a new pixmap has undefined
    // content.
    if (dimmed) {
        QPixmap faint(drawn.size());
        faint.setDevicePixelRatio(drawn.devicePixelRatio());
        faint.fill(Qt::transparent);
        QPainter painter(&faint);
        painter.setOpacity(72.0 / 255.0);
        painter.drawPixmap(0, 0, drawn);
        // Painting has to finish before the pixmap is shared with drawn.
        painter.end();
        drawn = faint;
    }
    // The same faint white while disabled, not the toolkit's grey.
    QIcon arrowIcon(drawn);
    arrowIcon.addPixmap(drawn, QIcon::Disabled);
    button->setIcon(arrowIcon);
    button->setIconSize(QSize(size, size));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setEnabled(enabled);
    button->setFixedSize(platform::px(44), platform::px(44));
    button->setAutoRaise(true);
    return button;
}

// Being a free function, it borrows the page's tr so that the word is looked up in the page's
// translation context. QString::number adds no grouping, so a year reads 2025 and not 2,025.
QString monthYearLabel(int year, int month)
{
    //: A text of the employee of month page.
    return EmployeeOfMonthPage::tr("شهر ") + salaryMonthLabel(month) + u' ' + QString::number(year);
}

} // namespace

// The controller gets the page as its parent and is therefore deleted with it. Setting the
// direction here lets the child widgets inherit right to left, which the order of the header's
// buttons relies on.
EmployeeOfMonthPage::EmployeeOfMonthPage(const QVariant &argument, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeOfMonthController(argument, this))
{
    setObjectName(u"employeeOfMonthPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // The local copy lets the lambda capture the controller pointer by value instead of the page.
    // The coroutine reads that capture only before its single co_await, so nothing of the lambda
    // is needed after it resumes.
    EmployeeOfMonthController *controller = _controller;
    _refresh = new platform::RefreshRunner([controller]() -> QCoro::Task<> { co_await controller->load(); }, this);
    platform::detach(_controller, _controller->load());
}

EmployeeOfMonthPage::~EmployeeOfMonthPage() = default;

// A window of 1000 gives 920; from about 1218 on the result stays at 1120. The wide layout tests
// this number and not the window's width.
double EmployeeOfMonthPage::contentMaxWidth(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.92, 1120);
}

void EmployeeOfMonthPage::build(QWidget *content)
{
    EmployeeOfMonthController &c = *_controller;
    fillBackground(content, kBackground);
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // Read once, so that the calendar button keeps one answer for the whole build; the header
    // reads the flag again for its own buttons.
    const bool loading = c.loading.get();
    CorvantileAppBar::Options bar;
    bar.backgroundColor = kBackground;
    bar.leading = CorvantileAppBar::leadingBack();
    auto *calendar = new QToolButton(content);
    calendar->setObjectName(u"pickMonthAction"_s);
    calendar->setIcon(QIcon(assetIcon(u"calendar"_s, AppColors::titleText(), platform::px(26), devicePixelRatioF())));
    calendar->setIconSize(QSize(platform::px(26), platform::px(26)));
    //: A tooltip of the employee of month page.
    calendar->setToolTip(tr("اختر الشهر"));
    calendar->setAccessibleName(calendar->toolTip());
    // A month cannot be picked from here while a load is running; the header's month button
    // follows the same rule.
    calendar->setEnabled(!loading);
    calendar->setAutoRaise(true);
    connect(calendar, &QToolButton::clicked, this, [this] { platform::detach(_controller, _controller->pickMonth()); });
    bar.actions = {calendar};
    //: A text of the employee of month page.
    page->addWidget(new CorvantileAppBar(tr("موظف الشهر"), bar, content));

    // The top-level window is measured because the content may not have its final size while it is
    // being built. Both widths are plain numbers from here on, and nothing in this method follows
    // a later resize.
    const double windowWidth = window() ? window()->width() : width();
    const double contentWidth = contentMaxWidth(windowWidth);
    // The side insets only bite on narrow windows. With px at 1:1, a window of 400 has a content
    // width of 400 but a column of 400 - 48 = 352, while a window of 1000 keeps its 920, since 952
    // is larger.
    const int columnWidth = static_cast<int>(std::min(contentWidth, windowWidth - 2.0 * platform::px(kSideInset)));

    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(u"eomScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *body = new QWidget(scroll);
    body->setObjectName(u"eomBody"_s);
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(platform::px(kSideInset), platform::px(12), platform::px(kSideInset), platform::px(32));
    auto *holder = new QWidget(body);
    holder->setObjectName(u"eomColumn"_s);
    // A window narrower than its two insets would give a negative width, which Qt does not accept
    // as a fixed width.
    holder->setFixedWidth(std::max(0, columnWidth));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    outer->addWidget(holder, 0, Qt::AlignHCenter | Qt::AlignTop);
    // The stretch takes the spare height, so a short page stays at the top.
    outer->addStretch(1);

    column->addWidget(_monthHeader(holder));
    const std::optional<BranchEmployeeMonthRankings> &ranking = c.ranking.get();
    const LoadState &state = c.rankingLoad.get();
    // A stale state puts its failure and a retry above the content and does not replace it: the
    // choice below is made independently, so an older ranking can remain visible under the bar.
    if (state.isStale()) {
        column->addWidget(notCurrentBar(
            state.failure, [this] { platform::detach(_controller, _controller->load()); }, holder));
        column->addSpacing(platform::px(12));
    }
    // A shown ranking stays through its reload.
    if (state.isShown() && ranking && !ranking->rows.isEmpty())
        _buildRanked(column, holder, contentWidth, columnWidth);
    else
        column->addWidget(_stateView(holder));
    kit::setSeeThroughWidget(scroll, body);
    auto *pull = new platform::PullToRefresh(scroll, _refresh, content);
    pull->setColor(kGold);
    pull->setStrokeWidth(2.5);
    // The pull widget stands in the page layout in place of the scroll area. Its stretch of 1
    // gives it the height left under the app bar.
    page->addWidget(pull, 1);
}

// Builds the dark card with the two month arrows around a button that shows the month and opens
// the picker. All three are disabled during a load, so month changes cannot pile up.
QWidget *EmployeeOfMonthPage::_monthHeader(QWidget *parent)
{
    EmployeeOfMonthController &c = *_controller;
    const bool loading = c.loading.get();
    // Feeds both flags of the next arrow, whereas loading feeds only its enabled flag. On the last
    // reachable month the arrow is faint and disabled; during a load on an earlier month it is
    // disabled but stays bright.
    const bool canGoNext = c.canGoNextMonth();
    auto *card = new QWidget(parent);
    card->setObjectName(u"eomMonthHeader"_s);
    kit::paintCard(card, {kNavy, QColor(), platform::pxRadius(20), 0});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(platform::px(10), platform::px(12), platform::px(10), platform::px(12));
    column->setSpacing(platform::px(10));
    auto *row = new QHBoxLayout;
    //: The arrow of the employee of the month page to the month before.
    QToolButton *previous
        = arrow(u"previousMonthButton"_s, u"chevron_right"_s, tr("الشهر السابق"), !loading, false, card);
    connect(previous, &QToolButton::clicked, this, [this] { _controller->shiftMonth(-1); });
    // Added first, so in the right-to-left row it stands at the right, the side its chevron points
    // to. The next arrow is added last and mirrors it at the left.
    row->addWidget(previous);

    auto *middle = new QPushButton(card);
    middle->setObjectName(u"monthLabelButton"_s);
    middle->setEnabled(!loading);
    middle->setFlat(true);
    middle->setCursor(Qt::PointingHandCursor);
    kit::makeTextButton(middle, {});
    auto *middleRow = new QHBoxLayout(middle);
    middleRow->setContentsMargins(0, 0, 0, 0);
    // Together with the stretch after the labels, this centres the trophy and the two lines as one
    // group.
    middleRow->addStretch(1);
    middleRow->addWidget(settingsIconLabel(u"trophy"_s, kGold, 28, middle));
    auto *labels = new QVBoxLayout;
    labels->setSpacing(0);
    MyText::Style monthStyle;
    monthStyle.color = Qt::white;
    monthStyle.fontWeight = QFont::ExtraBold;
    monthStyle.maxLines = 1;
    monthStyle.overflow = MyText::Overflow::Ellipsis;
    auto *month = new MyText(monthYearLabel(c.year.get(), c.month.get()), 18, monthStyle, middle);
    month->setObjectName(u"monthLabel"_s);
    labels->addWidget(month);
    labels->addWidget(settingsTextLabel(
        tr("ترتيب حسب النقاط والحضور والمهام"), 12, QFont::Medium, QColor(255, 255, 255, 190), middle));
    middleRow->addLayout(labels);
    middleRow->addStretch(1);
    // A push button takes its size hint from its own text and icon, both unset here, and not from
    // the layout placed inside it. Without this minimum the two lines could be squeezed.
    middle->setMinimumHeight(platform::px(52));
    connect(middle, &QPushButton::clicked, this, [this] { platform::detach(_controller, _controller->pickMonth()); });
    row->addWidget(middle, 1);

    //: The arrow of the employee of the month page to the month after.
    QToolButton *next
        = arrow(u"nextMonthButton"_s, u"chevron_left"_s, tr("الشهر التالي"), !loading && canGoNext, !canGoNext, card);
    connect(next, &QToolButton::clicked, this, [this] { _controller->shiftMonth(+1); });
    row->addWidget(next);
    column->addLayout(row);

    auto *caption = new QWidget(card);
    caption->setObjectName(u"eomMonthCaption"_s);
    QColor veil = AppColors::surface();
    // 26 of 255 is about a tenth, so the navy of the card shows through the caption's ground.
    veil.setAlpha(26);
    kit::paintCard(caption, {veil, QColor(), platform::pxRadius(12), 0});
    auto *captionRow = new QHBoxLayout(caption);
    captionRow->setContentsMargins(platform::px(12), platform::px(6), platform::px(12), platform::px(6));
    captionRow->addWidget(settingsIconLabel(u"touch"_s, Qt::white, 16, caption));
    captionRow->addWidget(
        settingsTextLabel(tr("عرض ترتيب الموظفين لهذا الشهر"), 13, QFont::Medium, Qt::white, caption), 1);
    column->addWidget(caption);
    return card;
}

// Fills the place of the ranking when there are no rows to show. The object name tells which of
// the three views was built.
QWidget *EmployeeOfMonthPage::_stateView(QWidget *parent)
{
    EmployeeOfMonthController &c = *_controller;
    auto *state = new QWidget(parent);
    auto *column = new QVBoxLayout(state);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const LoadState &load = c.rankingLoad.get();
    // Loading is tested first, so a retry after a failure shows the ring even if the state still
    // holds that failure. A state that is neither shown nor failed, as before a first result, also
    // counts as loading. What reaches the last branch is a finished load without rows.
    if (c.loading.get() || (!load.isShown() && !load.isFailed())) {
        state->setObjectName(u"eomLoading"_s);
        column->addSpacing(platform::px(80));
        auto *ring = new platform::ProgressRing(state);
        ring->setFixedSize(platform::px(36), platform::px(36));
        ring->setColor(AppColors::primary());
        column->addWidget(ring, 0, Qt::AlignHCenter);
    } else if (load.isFailed()) {
        state->setObjectName(u"eomError"_s);
        column->addSpacing(platform::px(40));
        // Here the failure takes the whole area, because there is no ranking to keep; the retry
        // runs the same load as the stale bar's.
        column->addWidget(loadFailure(
            load.failure, [this] { platform::detach(_controller, _controller->load()); }, state));
    } else {
        state->setObjectName(u"eomEmpty"_s);
        column->addSpacing(platform::px(48));
        auto *circle = new QWidget(state);
        circle->setObjectName(u"eomEmptyCircle"_s);
        circle->setFixedSize(platform::px(84), platform::px(84));
        // The radius of 42 is half the side of 84, which makes the card a circle; change the two
        // together.
        kit::paintCard(circle, {AppColors::amberSoft(), QColor(), platform::px(42), 0});
        auto *inCircle = new QVBoxLayout(circle);
        inCircle->setContentsMargins(0, 0, 0, 0);
        inCircle->addWidget(settingsIconLabel(u"trophy"_s, kGold, 40, circle), 0, Qt::AlignCenter);
        column->addWidget(circle, 0, Qt::AlignHCenter);
        column->addSpacing(platform::px(14));
        QLabel *message = settingsTextLabel(
            tr("لا يوجد موظفون نشطون في هذا الفرع"), 15, QFont::Bold, AppColors::secondaryText(), state);
        message->setObjectName(u"emptyText"_s);
        message->setAlignment(Qt::AlignCenter);
        column->addWidget(message);
    }
    return state;
}

// Needs a ranking with at least one row, since it dereferences the optional and takes the first
// row unchecked. build tests both before calling.
void EmployeeOfMonthPage::_buildRanked(QVBoxLayout *column, QWidget *parent, double contentWidth, int columnWidth)
{
    const QList<EmployeeMonthRankingRow> &rows = _controller->ranking.get()->rows;
    // The champion card applies its own, lower limit of 720. A window of 870 has a content width
    // of about 800, so it gets the wide champion card but neither podium nor table.
    const bool wide = contentWidth >= kWideFrom;
    column->addSpacing(platform::px(16));
    if (wide) {
        // mid stops at the end of the list, so two rows simply give a list of two and the podium
        // leaves its third place empty.
        auto *podium = new EomPodiumSection(rows.mid(0, 3), parent);
        // The podium does not grow with the page: in a column of 1120 it stays at 560, with 280
        // free on each side.
        podium->setFixedWidth(std::min(560, columnWidth));
        column->addWidget(podium, 0, Qt::AlignHCenter);
        column->addSpacing(platform::px(20));
    }
    column->addWidget(new EomChampionCard(rows.first(), contentWidth, columnWidth, parent));
    // A lone employee is already on the champion card, so the heading for the rest would stand
    // over nothing.
    if (rows.size() < 2)
        return;
    column->addSpacing(platform::px(24));
    //: A title of the employee of month page.
    column->addWidget(_sectionTitle(tr("بقية الترتيب"), parent));
    column->addSpacing(platform::px(12));
    // Both forms start at the second row, because the champion has a card. On wide pages the
    // second and third employees therefore appear on the podium and again in the table.
    if (wide)
        column->addWidget(_tableCard(parent, columnWidth));
    else
        column->addWidget(new EomRankingListView(rows.mid(1), false, columnWidth, parent));
}

QWidget *EmployeeOfMonthPage::_tableCard(QWidget *parent, int columnWidth)
{
    auto *card = new QWidget(parent);
    card->setObjectName(u"eomTableCard"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), platform::pxRadius(16), 1});
    auto *column = new QVBoxLayout(card);
    // One pixel on each side keeps the header and rows off the card's one-pixel edge. The row list
    // is given columnWidth - 2 to match.
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);
    auto *header = new QWidget(card);
    header->setObjectName(u"eomTableHeader"_s);
    kit::paintTopCard(header, {AppColors::pageBackground(), QColor(), platform::pxRadius(16), 0});
    auto *cells = new QHBoxLayout(header);
    cells->setContentsMargins(platform::px(12), platform::px(10), platform::px(12), platform::px(10));
    cells->setSpacing(0);
    //: A text of the employee of month page.
    const QStringList labels {u"#"_s, tr("التقييم"),
        //: The column of the employee of the month ranking with each employee's points.
        tr("النقاط"),
        //: The column of the employee of the month ranking with each employee's attendance.
        tr("الحضور"),
        //: The column of the employee of the month ranking with each employee's punctuality.
        tr("الالتزام بالموعد"),
        //: A text of the employee of month page.
        tr("ساعات العمل"),
        //: The column of the employee of the month ranking with each employee's tasks.
        tr("المهام"), QString()};
    // Label i takes stretch i of the row delegate, which keeps the captions over their columns.
    // There are eight labels, so kFlex needs at least eight entries. The last label is empty but
    // must stay, as it holds its column's share of the width.
    for (qsizetype i = 0; i < labels.size(); ++i) {
        QLabel *cell = settingsTextLabel(labels.at(i), 12, QFont::Bold, AppColors::bodyText(), header);
        cell->setAlignment(Qt::AlignCenter);
        cell->setMinimumWidth(0);
        // Ignored makes the layout disregard the caption's own width. Otherwise a long caption
        // would claim more than its share and push the later captions off their columns.
        cell->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        cells->addWidget(cell, EomTableRowDelegate::kFlex[i]);
    }
    column->addWidget(header);
    column->addWidget(new EomRankingListView(_controller->ranking.get()->rows.mid(1), true, columnWidth - 2, card));
    return card;
}

// Added first, the gold bar leads the title and stands at its right in this right-to-left page.
QWidget *EmployeeOfMonthPage::_sectionTitle(const QString &title, QWidget *parent) const
{
    auto *row = new QWidget(parent);
    row->setObjectName(u"eomSectionTitle"_s);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(platform::px(8));
    auto *bar = new QWidget(row);
    bar->setFixedSize(platform::px(4), platform::px(20));
    // A radius of 2 on a bar 4 wide rounds its ends fully.
    kit::paintCard(bar, {kGold, QColor(), 2, 0});
    layout->addWidget(bar);
    layout->addWidget(settingsTextLabel(title, 17, QFont::ExtraBold, AppColors::titleText(), row), 1);
    return row;
}

} // namespace corvantile

#include "moc_employee_of_month_page.cpp"
