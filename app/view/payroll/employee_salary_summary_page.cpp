/*
 * Lays out an employee's salary month from what the controller holds: app bar, month arrows,
 * figures card and the month's movements. build() first asks _addLoadState() whether there is
 * anything to show, and adds the title row, month row, card and movements only when it returns
 * true. The buttons never change a widget directly: they call the controller, or flip the card's
 * expanded flag and schedule a rebuild, and the widgets are then made anew. Text that appears
 * twice, such as the summary title and the month label, comes from one helper so both places
 * agree.
 */
#include "view/payroll/employee_salary_summary_page.h"

#include "controller/payroll/employee_salary_summary_controller.h"
#include "core/money_format.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/salary_month_label.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/payroll_view_parts.h"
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

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace corvantile {

using payroll_view_parts::styled;
using platform::px;

namespace {

// The qualified call reaches the shared builder of the same name; an unqualified one would find
// this function, which takes no icon. The chevron is then moved behind the text, so that both
// links of the page look alike.
QPushButton *linkButton(const QString &name, const QString &text, QWidget *parent)
{
    QPushButton *button = payroll_view_parts::linkButton(name, text, {6, u"chevron_left"_s, 18}, parent);
    kit::placeIconAfterText(button);
    return button;
}

} // namespace

EmployeeSalarySummaryPage::EmployeeSalarySummaryPage(QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeSalarySummaryController(this))
{
    setObjectName(u"employeeSalarySummaryPage"_s);
    setLayoutDirection(Qt::RightToLeft);
    // A QWidget subclass does not paint a style sheet background by itself; this attribute makes
    // it do so.
    setAttribute(Qt::WA_StyledBackground);
    fillBackground(this, AppColors::workspaceBackground());
    // Runs once for each page, after its name, direction and background are set. The retry in
    // _addLoadState() calls load() instead.
    _controller->start();
}

EmployeeSalarySummaryPage::~EmployeeSalarySummaryPage() = default;

QString EmployeeSalarySummaryPage::_summaryTitle() const
{
    return _controller->isDaily() ? tr("ملخص أجر الشهر (يوميات)") : tr("ملخص الراتب الشهري");
}

// The month number is clamped before it is turned into a name, so 0 would read as month 1 and 13
// as month 12; the year is shown as it is. Month 3 of 2025 gives the label of month 3, a space and
// 2025.
QString EmployeeSalarySummaryPage::_monthLabel() const
{
    const CivilDate month = _controller->monthStart.peek();
    return salaryMonthLabel(std::clamp(month.month, 1, 12)) + u' ' + QString::number(month.year);
}

// The two values read with get() are thrown away: the reads are there so that a new state or month
// rebuilds the page. The helpers read the same values with peek(), so the page's dependence on
// them is stated here alone, and dropping a read would leave the arrows or a finished load without
// visible effect.
void EmployeeSalarySummaryPage::build(QWidget *content)
{
    (void)_controller->state.get();
    (void)_controller->monthStart.get();
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack({}, content);
    //: A text of the employee salary summary page.
    column->addWidget(new CorvantileAppBar(tr("ملخص الراتب"), bar, content));

    // Created without a parent because it is handed to refreshableScroll() below; the rows are
    // created as its children.
    auto *body = new QWidget;
    body->setObjectName(u"salarySummaryBody"_s);
    auto *list = new QVBoxLayout(body);
    list->setContentsMargins(px(16), px(12), px(16), px(24));
    list->setSpacing(px(12));
    if (_addLoadState(body, list)) {
        list->addWidget(_titleRow(body));
        list->addWidget(_monthRow(body));
        list->addWidget(_summaryCard(body));
        _addMovements(body, list);
    }
    // Takes up the spare height, so that a short month, the ring or the failure stays at the top.
    list->addStretch(1);
    column->addWidget(payroll_view_parts::refreshableScroll(
                          u"salarySummaryScroll"_s, body, payroll_view_parts::reloadOf(_controller), content),
        1);
}

// The order of the checks matters. Loading wins over everything, so the ring hides an older error
// and older figures alike; without an error the figures follow with nothing above them. An error
// is then split by whether an answer has been had before.
bool EmployeeSalarySummaryPage::_addLoadState(QWidget *parent, QVBoxLayout *list)
{
    const EmployeeSalarySummaryState &s = _controller->state.peek();
    if (s.loading) {
        auto *ring = new platform::ProgressRing(parent);
        ring->setObjectName(u"summaryLoading"_s);
        ring->setFixedSize(px(32), px(32));
        list->addWidget(ring, 0, Qt::AlignHCenter);
        return false;
    }
    if (!s.error)
        return true;
    // One action serves both the bar and the failure box. What load() returns is passed to
    // detach() with this page, so the click handler does not wait for it.
    const auto retry = [this] { platform::detach(this, _controller->load()); };
    // Earlier figures exist, so they stay visible below the bar instead of giving way to the
    // failure box.
    if (s.answered) {
        list->addWidget(notCurrentBar(*s.error, retry, parent));
        return true;
    }
    QWidget *failure = loadFailure(*s.error, retry, parent);
    failure->setObjectName(u"summaryLoadFailure"_s);
    list->addWidget(failure);
    return false;
}

QWidget *EmployeeSalarySummaryPage::_titleRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto *title = new MyText(_summaryTitle(), 17, styled(AppColors::titleText(), QFont::ExtraBold), row);
    title->setObjectName(u"summaryTitle"_s);
    line->addWidget(title, 1);
    //: A button of the employee salary summary page.
    QPushButton *log = linkButton(u"openSalaryLogButton"_s, tr("عرض السجل"), row);
    // Opens the log at the salaries, whereas the link above the movements opens the same log at
    // the deductions.
    connect(log, &QPushButton::clicked, this, [this] { _controller->openSalaryLog(SalarySummaryTab::salaries); });
    line->addWidget(log);
    return row;
}

QWidget *EmployeeSalarySummaryPage::_monthRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    // Builds both arrows alike, so they differ only in name, icon and what the caller connects.
    // The icon is drawn for the button's own pixel ratio to stay sharp on dense screens.
    const auto arrow = [row](const QString &name, const QString &icon) {
        auto *button = new QToolButton(row);
        button->setObjectName(name);
        button->setAutoRaise(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setIconSize(QSize(px(22), px(22)));
        button->setIcon(QIcon(assetIcon(icon, AppColors::secondaryText(), px(22), button->devicePixelRatioF())));
        return button;
    };
    // Right to left: the first is at the right-hand end.
    QToolButton *next = arrow(u"nextMonthButton"_s, u"chevron_right"_s);
    //: A name a screen reader reads of the employee salary summary page.
    next->setAccessibleName(tr("الشهر التالي"));
    next->setToolTip(next->accessibleName());
    // No limit is checked here and the label is not touched: the new month arrives through
    // monthStart, which build() reads.
    connect(next, &QToolButton::clicked, this, [this] { _controller->shiftMonth(1); });
    line->addWidget(next);
    // The stretch keeps the arrows at the two ends of the row however long the month's name is.
    auto *label = new MyText(_monthLabel(), 16, styled(AppColors::titleText(), QFont::Bold, Qt::AlignCenter), row);
    label->setObjectName(u"monthLabel"_s);
    line->addWidget(label, 1);
    QToolButton *previous = arrow(u"previousMonthButton"_s, u"chevron_left"_s);
    //: A name a screen reader reads of the employee salary summary page.
    previous->setAccessibleName(tr("الشهر السابق"));
    previous->setToolTip(previous->accessibleName());
    connect(previous, &QToolButton::clicked, this, [this] { _controller->shiftMonth(-1); });
    line->addWidget(previous);
    return row;
}

QWidget *EmployeeSalarySummaryPage::_summaryCard(QWidget *parent)
{
    QFrame *box = payroll_view_parts::card(u"summaryCard"_s, AppColors::cardBorder(), parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(10), px(14), px(12));
    column->setSpacing(px(2));
    auto *head = new QHBoxLayout;
    auto *wallet = new QLabel(box);
    wallet->setPixmap(assetIcon(u"credit_card"_s, AppColors::primary(), px(22), wallet->devicePixelRatioF()));
    head->addWidget(wallet);
    head->addWidget(new MyText(_summaryTitle(), 15, styled(AppColors::titleText(), QFont::ExtraBold), box), 1);
    auto *toggle = new QToolButton(box);
    toggle->setObjectName(u"summaryToggle"_s);
    toggle->setAccessibleName(tr("إظهار التفاصيل أو إخفاؤها"));
    toggle->setToolTip(toggle->accessibleName());
    toggle->setCursor(Qt::PointingHandCursor);
    toggle->setIcon(QIcon(assetIcon(_summaryExpanded ? u"chevron_up"_s : u"chevron_down"_s, AppColors::secondaryText(),
        px(18), toggle->devicePixelRatioF())));
    kit::makeIconButton(toggle, {AppColors::subtleBorder(), QColor(), px(15), 0});
    // Its icon, the tool button's own margin around it, and a padding.
    toggle->setFixedSize(toggle->iconSize() + QSize(6, 5) + 2 * QSize(px(6), px(6)));
    // The flag is a plain bool that nothing observes, so the rebuild has to be asked for. It lives
    // in the page and not in the card, which is why the card stays collapsed when the month
    // changes.
    connect(toggle, &QToolButton::clicked, this, [this] {
        _summaryExpanded = !_summaryExpanded;
        scheduleRebuild();
    });
    head->addWidget(toggle);
    column->addLayout(head);
    if (!_summaryExpanded)
        return box;
    // Read once and used for both the first label and the extra line, so the two cannot disagree.
    const bool daily = _controller->isDaily();
    //: The row of an employee's salary summary that shows the base salary.
    const QString baseSalary = tr("الراتب الاساسي");
    const payroll_view_parts::MonthFigureLabels labels {
        daily ? tr("أجر اليوميات (دخول وخروج)") : baseSalary,
        //: A text of the employee salary summary page.
        tr("اجمالي الخصومات"),
        //: A text of the employee salary summary page.
        tr("اجمالي المكافآت"),
        //: A text of the employee salary summary page.
        tr("المبلغ الصافي"),
        //: A text of the employee salary summary page.
        tr("المدفوع"),
        //: A text of the employee salary summary page.
        tr("المتبقي"),
    };
    // Only daily pay has this line. With 20 complete days and an amount of 25000, %1 becomes 20
    // and %2 becomes what formatMoney() makes of 25000. Both go into one arg() call, which fills
    // them in a single pass.
    const std::optional<QString> dailyLine = daily
        ? std::optional(
            //: Stays Arabic in the Kurdish interface too.
            tr("%1 يوم × %2")
                .arg(QString::number(_controller->completeDays()), formatMoney(_controller->salaryAmount())))
        : std::nullopt;
    payroll_view_parts::addMonthFigureRows(column, labels, _controller->figures(), dailyLine, {4, 15, 15, 15}, box);
    return box;
}

// The heading and its link are added before the list is looked at, so the log can be reached from
// an empty month too. An empty list then gets one line of text and ends the method.
void EmployeeSalarySummaryPage::_addMovements(QWidget *parent, QVBoxLayout *list)
{
    auto *head = new QWidget(parent);
    auto *line = new QHBoxLayout(head);
    line->setContentsMargins(0, px(4), 0, 0);
    auto *title = new MyText(tr("الخصومات والمكافآت (") + _monthLabel() + u")"_s, 16,
        styled(AppColors::titleText(), QFont::ExtraBold), head);
    title->setObjectName(u"movementsTitle"_s);
    line->addWidget(title, 1);
    //: A button of the employee salary summary page.
    QPushButton *all = linkButton(u"showAllMovementsButton"_s, tr("عرض الكل"), head);
    connect(all, &QPushButton::clicked, this, [this] { _controller->openSalaryLog(SalarySummaryTab::deductions); });
    line->addWidget(all);
    list->addWidget(head);
    const QList<FinanceMovement> movements = _controller->monthMovements();
    if (movements.isEmpty()) {
        auto *empty = new MyText(tr("لا توجد خصومات أو مكافآت مسجّلة في هذا الشهر."), 14,
            styled(AppColors::bodyText(), {}, Qt::AlignCenter), parent);
        empty->setObjectName(u"movementsEmpty"_s);
        list->addWidget(empty);
        return;
    }
    // Made once and passed to each card, so a change made from any of them reloads this page's
    // controller.
    const platform::RefreshAction reload = payroll_view_parts::reloadOf(_controller);
    for (const FinanceMovement &movement : movements)
        list->addWidget(new FinanceMovementCard(movement, reload, std::nullopt, parent));
}

} // namespace corvantile

#include "moc_employee_salary_summary_page.cpp"
