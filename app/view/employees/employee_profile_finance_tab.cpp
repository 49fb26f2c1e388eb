/*
 * Lays out an employee's pay for the month beside the list of bonuses and deductions, both read
 * from the controller's state. The constructor starts the load, and pulling the list, a movement
 * card's reload action or a completed payout runs it again. The tab itself keeps only the subject,
 * whose names can be replaced later, and whether the summary is expanded. The salary log, payout
 * and report openers read the subject and the controller at the moment of the click, so they use
 * the latest names.
 */
#include "view/employees/employee_profile_finance_tab.h"

#include "controller/employees/employee_profile_finance_controller.h"
#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "model/payroll/salary_summary_log_request.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "view/employees/employee_profile_parts.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/new_salary_payout_page.h"
#include "view/payroll/salary_summary_log_page.h"
#include "view/reports/employee_financial_report_detail_page.h"
#include "widget/asset_picture.h"
#include "widget/daily_summary_charts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

using platform::px;

namespace {

const QColor kSlate = AppColors::secondaryText();
const QColor kGrey = AppColors::bodyText();
const QColor kNetBlue = AppColors::blueDark();
// Stands in for the paid and remaining amounts when the controller can't tell what remains.
const QString kUnknown = u"—"_s;

// The labels are created without a parent and get one when the row joins the column, so the column
// must already be installed on a widget. The name goes to the value label, not to the caption.
void summaryRow(QVBoxLayout *column, const QString &name, const QString &label, const QString &value,
    const QColor &colour, bool emphasised = false)
{
    auto *row = new QHBoxLayout;
    row->addWidget(dailysummary::text(label, 14, AppColors::grayText(), QFont::Normal, nullptr), 1);
    QLabel *shown
        = dailysummary::text(value, emphasised ? 16 : 14, colour, emphasised ? QFont::ExtraBold : QFont::Bold, nullptr);
    shown->setObjectName(name);
    row->addWidget(shown);
    column->addLayout(row);
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFixedHeight(1);
    kit::paintCard(line, {AppColors::sectionDivider(), QColor(), 0, 0});
    return line;
}

// The column heading and the card title both come from here, so they agree on daily or monthly
// pay. A free function has no tr() of its own, hence the class's translation context.
QString summaryTitle(bool daily)
{
    //: Stays Arabic in the Kurdish interface too.
    const QString dailyTitle = EmployeeProfileFinanceTab::tr("ملخص أجر الشهر (يوميات)");
    //: Stays Arabic in the Kurdish interface too.
    const QString monthlyTitle = EmployeeProfileFinanceTab::tr("ملخص الراتب الشهري");
    return daily ? dailyTitle : monthlyTitle;
}

} // namespace

// Members are initialised in the order the header declares them, so _subject is filled before
// _controller reads the id from it. The parameter has been moved from by then and must not be used
// for the id.
EmployeeProfileFinanceTab::EmployeeProfileFinanceTab(Subject subject, QWidget *parent)
    : platform::View(parent)
    , _subject(std::move(subject))
    , _controller(new EmployeeProfileFinanceController(_subject.employeeId, this))
{
    setObjectName(u"profileFinanceTab"_s);
    platform::detach(this, _controller->load());
}

EmployeeProfileFinanceTab::~EmployeeProfileFinanceTab() = default;

// Nothing drawn by build() contains these names, so no rebuild is needed; they only matter to the
// pages opened later.
void EmployeeProfileFinanceTab::setNames(const QString &name, const QString &role)
{
    _subject.name = name;
    _subject.role = role;
}

void EmployeeProfileFinanceTab::build(QWidget *content)
{
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(px(18), px(12), px(18), px(18));
    row->setSpacing(px(16));
    row->addWidget(_summaryColumn(content), 1);
    row->addWidget(_movementsColumn(content), 1);
}

QWidget *EmployeeProfileFinanceTab::_summaryColumn(QWidget *parent)
{
    const QString title = summaryTitle(_controller->isDaily());
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(10));
    layout->addWidget(profileparts::columnHeader(
        title,
        //: A column heading of the employee profile finance tab.
        //: Stays Arabic in the Kurdish interface too.
        tr("عرض السجل"), u"openSalaryLogButton"_s, [this] { openSalaryLog(false); }, column));
    layout->addWidget(_summaryCard(column));
    layout->addWidget(_buttons(column));
    layout->addStretch(1);
    return column;
}

// Looks at neither loading nor the general error, which the movements column reports; until a load
// has finished, the rows show the figures the state holds at that moment.
QWidget *EmployeeProfileFinanceTab::_summaryCard(QWidget *parent)
{
    const EmployeeProfileFinanceState &s = _controller->state.get();
    const bool daily = _controller->isDaily();
    const MonthSalaryFigures &f = s.figures;
    QFrame *box = profileparts::card(u"financeSummaryCard"_s, parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(8));
    auto *head = new QHBoxLayout;
    auto *wallet = new QLabel(box);
    wallet->setPixmap(assetIcon(u"credit_card"_s, AppColors::primary(), px(22), wallet->devicePixelRatioF()));
    head->addWidget(wallet);
    QLabel *title = dailysummary::text(summaryTitle(daily), 16, AppColors::titleText(), QFont::ExtraBold, box);
    title->setObjectName(u"financeSummaryTitle"_s);
    head->addWidget(title, 1);
    auto *toggle = new QToolButton(box);
    toggle->setObjectName(u"financeSummaryToggle"_s);
    toggle->setAutoRaise(true);
    toggle->setIcon(QIcon(assetIcon(
        _expanded ? u"chevron_up"_s : u"chevron_down"_s, AppColors::bodyText(), px(18), toggle->devicePixelRatioF())));
    // The card is thrown away and made again on a rebuild, so the flag lives in the tab. Flipping
    // it is enough: the rebuild picks the other arrow and adds or leaves out the rows.
    connect(toggle, &QToolButton::clicked, this, [this] {
        _expanded = !_expanded;
        scheduleRebuild();
    });
    head->addWidget(toggle);
    column->addLayout(head);
    // A collapsed card ends after its title row.
    if (!_expanded)
        return box;
    column->addWidget(divider(box));
    //: Stays Arabic in the Kurdish interface too.
    const QString dailyBase = tr("أجر اليوميات (دخول وخروج)");
    //: A text of the employee profile finance tab.
    //: Stays Arabic in the Kurdish interface too.
    const QString monthlyBase = tr("الراتب الاساسي");
    summaryRow(column, u"financeBase"_s, daily ? dailyBase : monthlyBase, formatMoney(f.base), kSlate);
    // Daily pay gets an extra line that explains the base, for example 12 days × the day's wage.
    // It's only text: the base above comes ready from the controller and isn't multiplied here.
    if (daily) {
        QLabel *line = dailysummary::text(
            //: Stays Arabic in the Kurdish interface too.
            tr("%1 يوم × %2").arg(QString::number(s.completeDays), formatMoney(s.salary)), 13, kGrey, QFont::Normal,
            box);
        line->setObjectName(u"financeDailyLine"_s);
        column->addWidget(line);
    }
    summaryRow(column, u"financeDeductions"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("اجمالي الخصومات (هذا الشهر)"), formatSignedMoney(false, f.deductions), AppColors::error());
    summaryRow(column, u"financeBonuses"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("اجمالي المكافآت (هذا الشهر)"), formatSignedMoney(true, f.bonuses), AppColors::success());
    column->addWidget(divider(box));
    // Net and remaining use the formatter that keeps a minus, because deductions or payments can
    // exceed what was earned; base and paid use the plain one.
    summaryRow(column, u"financeNet"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("المبلغ الصافي (هذا الشهر)"), formatMoneyKeepingMinus(_controller->net()), kNetBlue, true);
    // One optional decides both rows below. Without a value, paid shows the dash too, even though
    // f.paid holds a number, so an unknown sum isn't taken for zero. A remaining amount of exactly
    // 0 is a value and is shown as money.
    const std::optional<double> remaining = _controller->remaining();
    summaryRow(column, u"financePaid"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("المدفوع (هذا الشهر)"), remaining ? formatMoney(f.paid) : kUnknown, kSlate);
    summaryRow(column, u"financeRemaining"_s,
        //: Stays Arabic in the Kurdish interface too.
        tr("المتبقي (هذا الشهر)"), remaining ? formatMoneyKeepingMinus(*remaining) : kUnknown, kSlate);
    // A payouts error is kept apart from the general one, so the rest of the summary stays visible
    // above it.
    if (s.payoutsError) {
        QLabel *failure
            = profileparts::message(u"financePayoutsError"_s, *s.payoutsError, 13, AppColors::errorText(), box);
        // AlignRight alone is mirrored to the left in a right-to-left layout; AlignAbsolute pins
        // the text to the physical right.
        failure->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
        column->addWidget(failure);
    }
    return box;
}

QWidget *EmployeeProfileFinanceTab::_buttons(QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    const QColor primary = AppColors::primary();
    const QString reportText = tr("عرض التقرير الشهري");
    auto *report = new QPushButton(reportText, box);
    report->setObjectName(u"monthlyReportButton"_s);
    report->setFixedHeight(px(46));
    report->setFont(appFontFor(reportText, platform::pxFont(14), QFont::Bold));
    // The report stays disabled during a load. The payout button isn't, and openNewPayout() checks
    // for an empty employee id itself.
    report->setEnabled(!_controller->state.get().loading);
    kit::makeOutlined(report, {AppColors::surface(), primary, platform::pxRadius(12), 1}, primary);
    kit::setDisabledOutline(report, AppColors::mutedText());
    connect(report, &QPushButton::clicked, this, &EmployeeProfileFinanceTab::openMonthlyReport);
    column->addWidget(report);
    const QString payoutText = tr("صرف راتب جديد");
    auto *payout = new QPushButton(payoutText, box);
    payout->setObjectName(u"newPayoutButton"_s);
    payout->setFixedHeight(px(46));
    payout->setFont(appFontFor(payoutText, platform::pxFont(14), QFont::Bold));
    kit::makeFilled(payout, primary, platform::pxRadius(12));
    connect(payout, &QPushButton::clicked, this, &EmployeeProfileFinanceTab::openNewPayout);
    column->addWidget(payout);
    return box;
}

// Heading and list are decided separately: the link to the whole list appears only when there are
// movements to show, while the list area always holds a spinner, a message or the cards. The pull
// gesture works in each of these cases, so it also serves as the retry after an error.
QWidget *EmployeeProfileFinanceTab::_movementsColumn(QWidget *parent)
{
    const EmployeeProfileFinanceState &s = _controller->state.get();
    auto *column = new QWidget(parent);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(px(8));
    if (!s.loading && !s.error && !s.movements.isEmpty()) {
        layout->addWidget(profileparts::columnHeader(
            //: A column heading of the employee profile finance tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("الخصومات والمكافآت"),
            //: A column heading of the employee profile finance tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("عرض الكل"), u"showAllMovementsButton"_s, [this] { openSalaryLog(true); }, column));
    } else {
        layout->addWidget(dailysummary::text(
            //: A label of the employee profile finance tab.
            //: Stays Arabic in the Kurdish interface too.
            tr("الخصومات والمكافآت"), 15, AppColors::titleText(), QFont::Bold, column));
    }
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"movementsScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *list = new QWidget;
    list->setObjectName(u"movementsList"_s);
    auto *items = new QVBoxLayout(list);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(px(8));
    QPointer<EmployeeProfileFinanceController> controller(_controller);
    // Shared by every card and the pull gesture. The capture lives in the lambda object, not in
    // the coroutine frame, so it is read only before the await and must not be touched after it.
    const platform::RefreshAction reload = [controller]() -> QCoro::Task<> {
        if (controller)
            co_await controller->load();
    };
    if (s.loading)
        items->addWidget(profileparts::spinner(u"movementsLoading"_s, 28, list));
    else if (s.error)
        items->addWidget(profileparts::message(u"movementsError"_s, *s.error, 14, AppColors::failureText(), list));
    else if (s.movements.isEmpty())
        items->addWidget(profileparts::message(u"movementsEmpty"_s,
            //: Stays Arabic in the Kurdish interface too.
            tr("لا توجد مكافآت أو خصومات مسجّلة بعد."), 14, kGrey, list));
    else
        for (const FinanceMovement &movement : s.movements)
            items->addWidget(new FinanceMovementCard(movement, reload, std::nullopt, list));
    // Takes up the spare height, so a few cards stay at the top instead of spreading out.
    items->addStretch(1);
    kit::setSeeThroughWidget(scroll, list);
    layout->addWidget(new platform::PullToRefresh(scroll, reload, column), 1);
    return column;
}

// The flag chooses the tab and also the source of the id. For movements it is the controller's id,
// and an empty one cancels the call; for salaries it is the id the tab was created with, passed on
// without that check.
void EmployeeProfileFinanceTab::openSalaryLog(bool movements)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || (movements && _controller->employeeId().isEmpty()))
        return;
    (void)SalarySummaryLogPage::open(*navigator,
        SalarySummaryLogRequest {movements ? _controller->employeeId() : _subject.employeeId, _subject.name,
            _subject.role, movements ? SalarySummaryTab::deductions : SalarySummaryTab::salaries,
            _subject.profileImageUrl});
}

void EmployeeProfileFinanceTab::openNewPayout()
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator || _controller->employeeId().isEmpty())
        return;
    QPointer<EmployeeProfileFinanceController> controller(_controller);
    // The lambda captures nothing on purpose. It is a temporary that is gone while the payout page
    // is still open, whereas parameters are copied into the coroutine frame and survive the wait.
    // The navigator is passed by reference and has to outlive the call.
    platform::detach(this,
        [](platform::Navigator &nav, QString id, QString name,
            QPointer<EmployeeProfileFinanceController> into) -> QCoro::Task<> {
            const QVariant result = co_await NewSalaryPayoutPage::open(nav, std::move(id), std::move(name));
            // The controller may have been destroyed while the page was open, so it is checked
            // after the wait. The type is tested as well, because toBool() would also accept other
            // values, such as a non-zero number; only a real true reloads the figures.
            if (into && result.typeId() == QMetaType::Bool && result.toBool())
                co_await into->load();
        }(*navigator, _controller->employeeId(), _subject.name, controller));
}

// The id comes from the controller and the names from _subject, so a setNames() shortly before the
// click already shows in the report.
void EmployeeProfileFinanceTab::openMonthlyReport()
{
    EmployeeFinancialReportDetailPage::openForCurrentMonth(_controller->employeeId(), _subject.name, _subject.role);
}

} // namespace corvantile

#include "moc_employee_profile_finance_tab.cpp"
