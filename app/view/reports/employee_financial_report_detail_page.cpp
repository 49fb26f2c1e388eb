/*
 * Shows one employee's money for one month: a summary panel, metric chips and a table with a line
 * per day, built from the report that the controller holds. The constructor starts the load, and
 * the body adds those parts only once report_view::body reports it as loaded. _body checks that a
 * report is held before it calls _metrics and _days, which rely on that check, while _summary
 * copes without one. Other code can enter through openForCurrentMonth, which works out the month
 * and pushes a new page.
 */
#include "view/reports/employee_financial_report_detail_page.h"

#include "controller/reports/employee_financial_report_detail_controller.h"
#include "controller/reports/financial_report_controller.h"
#include "core/money_format.h"
#include "core/organization_timezone.h"
#include "platform/progress_ring.h"
#include "service_layer/financial_report_export.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_content_width.h"
#include "utils/report_ui_typography.h"
#include "view/reports/daily_financial_table_model.h"
#include "view/reports/report_view_parts.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

// The controller's arguments come from _subject because the parameter has already been moved from.
// This needs _subject declared before _controller in the class: members are initialised in
// declaration order, not in the order written here.
EmployeeFinancialReportDetailPage::EmployeeFinancialReportDetailPage(
    EmployeeFinancialReportSubject subject, QWidget *parent)
    : platform::View(parent)
    , _subject(std::move(subject))
    , _controller(new EmployeeFinancialReportDetailController(_subject.employeeId, _subject.year, _subject.month, this))
{
    setObjectName(u"employeeFinancialReportDetailPage"_s);
    platform::detach(this, _controller->load());
}

EmployeeFinancialReportDetailPage::~EmployeeFinancialReportDetailPage() = default;

double EmployeeFinancialReportDetailPage::contentMaxWidth(const QWidget *context)
{
    return contentMaxWidthFor(report_view::availableWidth(context));
}

double EmployeeFinancialReportDetailPage::contentMaxWidthFor(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.94, 1180);
}

void EmployeeFinancialReportDetailPage::build(QWidget *content)
{
    // The reload task awaits load() instead of detaching it, so it ends only when the load has
    // ended and its caller can tell when the refresh is over.
    report_view::scrollingPage(
        content, _appBar(content), [this](QWidget *scroll) { return _body(scroll); },
        [this]() -> QCoro::Task<> { co_await _controller->load(); });
}

QWidget *EmployeeFinancialReportDetailPage::_appBar(QWidget *parent)
{
    report_view::ReportBar bar;
    //: A title of the employee financial report detail page.
    bar.title = tr("التفاصيل الشهرية");
    bar.calendarEnabled = !_controller->loading.get();
    bar.hasData = _controller->report.get().has_value();
    bar.exporting = _controller->runningExport();
    bar.onPickMonth = [this] { platform::detach(this, _controller->pickMonth()); };
    bar.onExport = [this] {
        // The window is measured when export is chosen, not when the bar is built, so a resize in
        // between is taken into account.
        const bool asSheet = report_view::exportChooserIsSheet(window()->width());
        platform::detach(this, _controller->showExportChooser(asSheet));
    };
    return report_view::reportBar(bar, parent);
}

QWidget *EmployeeFinancialReportDetailPage::_body(QWidget *parent)
{
    const report_view::Body body = report_view::body(
        parent, _controller->reportLoad.get(), [this] { platform::detach(this, _controller->load()); }, int(px(120)));
    if (!body.loaded)
        return body.widget;
    const double width = contentMaxWidth(this);
    const bool wide = width >= kWideFrom;
    auto *column = report_view::column(width, body.widget);
    auto *list = new QVBoxLayout(column);
    list->setContentsMargins(int(px(16)), int(px(16)), int(px(16)), int(px(28)));
    list->setSpacing(0);
    list->addWidget(report_view::monthBar(*_controller, this, ReportUiTypography::monthBar(), column));
    list->addSpacing(int(px(14)));
    // The summary gets the width left inside the column's two side margins, since it picks its own
    // layout from it; the metrics get only the wide flag, which is measured on the full content
    // width.
    list->addWidget(_summary(width - 2 * px(16), column));
    const std::optional<EmployeeDailyFinancialReport> &held = _controller->report.get();
    if (held) {
        list->addSpacing(int(px(14)));
        list->addWidget(_metrics(wide, column));
    }
    list->addSpacing(int(px(16)));
    // A missing report and a report without days end in the same text. Testing held first also
    // keeps _days from dereferencing an empty optional.
    if (held && !held->days.isEmpty()) {
        list->addWidget(_days(column));
    } else {
        auto *empty = new QLabel(tr("لا توجد بيانات لهذا الشهر"), column);
        empty->setObjectName(u"emptyText"_s);
        empty->setAlignment(Qt::AlignCenter);
        kit::setTextFont(empty, 15);
        kit::setTextColour(empty, AppColors::bodyText());
        empty->setContentsMargins(30, 30, 30, 30);
        list->addWidget(empty);
    }
    list->addStretch(1);
    body.layout->addWidget(column, 0, Qt::AlignTop);
    body.layout->addStretch(1);
    return body.widget;
}

// Works in two stages: the name and role come from _subject and need no report, the amounts do.
// Without a report the method returns early, with the month in place of the amounts.
QWidget *EmployeeFinancialReportDetailPage::_summary(double width, QWidget *parent)
{
    const std::optional<EmployeeDailyFinancialReport> &held = _controller->report.peek();
    auto *panel = new QFrame(parent);
    panel->setObjectName(u"reportSummary"_s);
    kit::paintCard(panel, {AppColors::surface(), AppColors::sectionDivider(), 14, 1});
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(14, 14, 14, 14);
    auto *head = new QHBoxLayout;
    auto *names = new QVBoxLayout;
    auto *name = new QLabel(_subject.name, panel);
    name->setFont(appFontFor(_subject.name, 18, QFont::ExtraBold));
    kit::setTextColour(name, AppColors::appBarTitle());
    auto *role = new QLabel(_subject.role, panel);
    role->setFont(appFontFor(_subject.role, 14));
    kit::setTextColour(role, AppColors::bodyText());
    names->addWidget(name);
    names->addWidget(role);
    head->addLayout(names, 1);
    if (held) {
        const QString period = FinancialReportExport::_periodLine(held->summary.periodStart, held->summary.periodEnd);
        // An empty period line gets no chip, so no blank tinted box appears beside the name.
        if (!period.isEmpty()) {
            auto *chip = new QLabel(period, panel);
            chip->setObjectName(u"periodChip"_s);
            kit::paintCard(chip, {AppColors::primaryTint(), QColor(), 10, 0});
            chip->setContentsMargins(10, 4, 10, 4);
            kit::setTextFont(chip, 12, QFont::DemiBold);
            kit::setTextColour(chip, AppColors::primary());
            head->addWidget(chip, 0, Qt::AlignTop);
        }
    }
    column->addLayout(head);
    // The month is padded to two digits: year 2024 and month 3 give 2024/03.
    if (!held) {
        auto *shown = new QLabel(
            u"%1/%2"_s.arg(_controller->year.peek()).arg(_controller->month.peek(), 2, 10, QLatin1Char('0')), panel);
        kit::setTextColour(shown, AppColors::bodyText());
        column->addWidget(shown);
        return panel;
    }
    auto *divider = new QFrame(panel);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::tileBorder(), QColor(), 0, 0});
    column->addSpacing(8);
    column->addWidget(divider);
    // Net due and remaining go through formatMoneyKeepingMinus, here and in _metrics, which shows
    // the same two amounts. Change both places together, or the panel and the chips may disagree.
    const EmployeeMonthlyReportRow &summary = held->summary;
    //: A text of the employee financial report detail page.
    const QList<QWidget *> lines {
        report_view::summaryLine(tr("الراتب"), formatMoney(summary.baseSalary), std::nullopt, false, panel),
        //: A text of the employee financial report detail page.
        report_view::summaryLine(tr("المكافآت"), formatMoney(summary.bonuses), std::nullopt, false, panel),
        //: A text of the employee financial report detail page.
        report_view::summaryLine(tr("الخصومات"), formatMoney(summary.deductions), std::nullopt, false, panel),
        //: A text of the employee financial report detail page.
        report_view::summaryLine(tr("الصافي المستحق"),
            formatMoneyKeepingMinus(FinancialReportController::netDue(summary)), std::nullopt, true, panel),
        report_view::summaryLine(
            tr("صرف مستحقات الشهر السابق (مرجع)"), formatMoney(summary.previousPayout), std::nullopt, false, panel),
        report_view::summaryLine(
            tr("المصروف لمستحقات هذا الشهر"), formatMoney(summary.paidInMonth), std::nullopt, false, panel),
        report_view::summaryLine(
            //: A text of the employee financial report detail page.
            tr("المتبقي"), formatMoneyKeepingMinus(summary.netRemaining), std::nullopt, true, panel),
    };
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    // The panel's left and right margins of 14 come off first, so the test is on the space the
    // lines really have: a width of 700 is compared as 672.
    const bool twoColumns = width - 28 >= kTwoColumnSummaryFrom;
    // Rounding up puts the odd line in the first column: 7 lines give (7 + 1) / 2 = 4. Index 5
    // then lands in row 5 % 4 = 1 of column 5 / 4 = 1, so the order runs down the first column and
    // then down the second.
    const int firstColumn = int(lines.size() + 1) / 2;
    for (int index = 0; index < lines.size(); ++index) {
        lines.at(index)->setObjectName(u"summaryLine%1"_s.arg(index + 1));
        if (twoColumns)
            grid->addWidget(lines.at(index), index % firstColumn, index / firstColumn);
        else
            grid->addWidget(lines.at(index), index, 0);
    }
    column->addLayout(grid);
    return panel;
}

// Call only while a report is held: the optional is dereferenced without a test. Net due is
// computed by the same FinancialReportController::netDue as in the summary, so no second formula
// has to be kept in step.
QWidget *EmployeeFinancialReportDetailPage::_metrics(bool wide, QWidget *parent)
{
    const EmployeeMonthlyReportRow &summary = _controller->report.peek()->summary;
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"reportMetrics"_s);
    //: A chip of the employee financial report detail page.
    const QList<QWidget *> chips {
        report_view::chip(tr("الراتب"), formatMoney(summary.baseSalary), AppColors::secondaryText(), holder),
        //: A chip of the employee financial report detail page.
        report_view::chip(tr("المكافآت"), formatMoney(summary.bonuses), AppColors::success(), holder),
        //: A chip of the employee financial report detail page.
        report_view::chip(tr("الخصومات"), formatMoney(summary.deductions), AppColors::error(), holder),
        //: A chip of the employee financial report detail page.
        report_view::chip(tr("الصافي المستحق"), formatMoneyKeepingMinus(FinancialReportController::netDue(summary)),
            AppColors::teal(), holder),
        //: A chip of the employee financial report detail page.
        report_view::chip(tr("المتبقي"), formatMoneyKeepingMinus(summary.netRemaining), AppColors::primary(), holder),
    };
    report_view::chipGrid(holder, chips, wide, int(px(wide ? 8 : 10)), true);
    return holder;
}

// Needs a held report, as _metrics does. The model takes the day list by value, so the table keeps
// its rows even if the controller replaces its report.
QWidget *EmployeeFinancialReportDetailPage::_days(QWidget *parent)
{
    auto *model = new DailyFinancialTableModel(_controller->report.peek()->days);
    QTableView *table = report_view::tableView(model, 48, parent);
    // The form without a column index sets the mode for all columns, so it has to come first; the
    // next line then lets the last column, 8 - 1 = 7, the notes, take up the remaining width.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(DailyFinancialTableModel::kColumns - 1, QHeaderView::Stretch);
    return report_view::tableCard(table, parent);
}

void EmployeeFinancialReportDetailPage::openForCurrentMonth(
    const QString &employeeId, const QString &name, const QString &role)
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Without a navigator or an employee id nothing opens and the caller is not told; an empty
    // name or role does not stop it.
    if (!navigator || employeeId.isEmpty())
        return;
    // The month comes from the organisation's wall clock, not from UTC: at 22:30 UTC on 31
    // January, an organisation three hours ahead is already at 01:30 on 1 February, so February
    // opens.
    const CivilDateTime now = OrganizationTimezone::utcToOrgWallNaive(OrganizationTimezone::orgNowUtc());
    const EmployeeFinancialReportSubject subject {employeeId, name, role, now.year, now.month};
    // The subject is captured by value, so the builder does not depend on this method's locals if
    // it runs after the return. Each run makes a new page with its own controller and load.
    const platform::PageBuilder builder
        = [subject](const QVariant &) -> QWidget * { return new EmployeeFinancialReportDetailPage(subject); };
    (void)navigator->pushPage(builder);
}

} // namespace corvantile

#include "moc_employee_financial_report_detail_page.cpp"
