/*
 * Lays out one month's payroll summary from what the controller holds, anew on each build. The
 * constructor starts the load; build() hands the app bar and _body to report_view::scrollingPage,
 * and _body shows a ring, a failure, an empty note or the totals with a table or cards. _totals
 * and _table dereference the held report unchecked, so they may run only after _body has found
 * rows in it. Month changes, retries and exports go through the controller, while a click on a
 * person goes to openEmployeeDetail, which pushes the daily report.
 */
#include "view/reports/financial_report_page.h"

#include "controller/reports/financial_report_controller.h"
#include "core/money_format.h"
#include "platform/progress_ring.h"
#include "service_layer/financial_report_export.h"
#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "utils/report_ui_typography.h"
#include "view/reports/attendance_monthly_report_page.h"
#include "view/reports/employee_financial_report_detail_page.h"
#include "view/reports/monthly_financial_table_model.h"
#include "view/reports/report_view_parts.h"
#include "widget/forward_chevron.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableView>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;

using namespace Qt::StringLiterals;

FinancialReportPage::FinancialReportPage(
    bool embedded, std::optional<int> year, std::optional<int> month, std::function<void()> onBack, QWidget *parent)
    : platform::View(parent)
    , _controller(new FinancialReportController(year, month, this))
    , _onBack(std::move(onBack))
    , _embedded(embedded)
{
    setObjectName(u"financialReportPage"_s);
    // The load is started but not waited for, so the first build can come before there is a
    // report; _body then shows what the load state says.
    platform::detach(this, _controller->load());
}

FinancialReportPage::~FinancialReportPage() = default;

// The limit is held against the content column, not the window, and the column's width comes from
// the attendance report's rule. A change to that rule therefore also moves the point where this
// page turns from cards to a table.
bool FinancialReportPage::showsTableFor(double windowWidth)
{
    return AttendanceMonthlyReportPage::contentMaxWidthFor(windowWidth) >= kWideFrom;
}

void FinancialReportPage::build(QWidget *content)
{
    // The refresh action awaits the load, where the other callers detach it, so the pull gesture's
    // task ends when the load does and not at once.
    report_view::scrollingPage(
        content, _appBar(content), [this](QWidget *scroll) { return _body(scroll); },
        [this]() -> QCoro::Task<> { co_await _controller->load(); });
}

QWidget *FinancialReportPage::_appBar(QWidget *parent)
{
    report_view::ReportBar bar;
    //: A title of the financial report page.
    bar.title = tr("التقرير المالي");
    const std::optional<MonthlyFinancialReport> &held = _controller->report.get();
    // A month without rows counts as no data, and reportBar then leaves the export action out
    // altogether instead of showing it disabled.
    bar.hasData = held && !held->rows.isEmpty();
    bar.exporting = _controller->runningExport();
    // Left unset on a pushed page, where reportBar falls back to the app bar's default back
    // button. An embedded page gets its own action, which does nothing if no callback was given.
    if (_embedded)
        bar.onBack = [this] {
            if (_onBack)
                _onBack();
        };
    bar.onPickMonth = [this] { platform::detach(this, _controller->pickMonth()); };
    bar.onExport = [this] {
        // The width is read at the click, not when the bar is built, so the chooser's form fits
        // the window as it is at that moment.
        const bool asSheet = chooserIsSheetFor(window()->width());
        platform::detach(this, _controller->showExportChooser(asSheet));
    };
    return report_view::reportBar(bar, parent);
}

bool FinancialReportPage::chooserIsSheetFor(double windowWidth)
{
    return report_view::exportChooserIsSheet(windowWidth);
}

QWidget *FinancialReportPage::_body(QWidget *parent)
{
    const report_view::Body body = report_view::body(
        parent, _controller->reportLoad.get(), [this] { platform::detach(this, _controller->load()); }, int(px(120)));
    // Until there is something to show, the returned widget is already complete with its ring or
    // failure; adding the column to it would put the report below them.
    if (!body.loaded)
        return body.widget;
    // One width both caps the column and chooses the layout, so the two cannot disagree: a column
    // of 900 gets the table, one of 899 the cards. It holds for this build; the width watch set up
    // by scrollingPage asks for another when the page is resized.
    const double width = AttendanceMonthlyReportPage::contentMaxWidth(this);
    const bool wide = width >= kWideFrom;
    auto *column = report_view::column(width, body.widget);
    auto *list = new QVBoxLayout(column);
    list->setContentsMargins(int(px(24)), int(px(16)), int(px(24)), int(px(28)));
    list->setSpacing(0);
    // Placed before the check for rows, so that a month without data still offers the way to
    // another month.
    list->addWidget(report_view::monthBar(*_controller, this, ReportUiTypography::monthBar(), column));
    list->addSpacing(int(px(10)));
    const QString noteText = tr("دورة الراتب حسب تاريخ أول يوم مباشرة لكل موظف");
    auto *note = new QLabel(noteText, column);
    note->setObjectName(u"salaryCycleNote"_s);
    note->setWordWrap(true);
    note->setFont(appFontFor(noteText, 12));
    kit::setTextColour(note, AppColors::bodyText());
    list->addWidget(note);
    list->addSpacing(int(px(14)));
    const std::optional<MonthlyFinancialReport> &held = _controller->report.get();
    // A missing report and one without rows look the same to the user. This check is also what
    // allows the helpers below to dereference the report.
    if (!held || held->rows.isEmpty()) {
        auto *empty = new QLabel(tr("لا توجد بيانات لهذا الشهر"), column);
        empty->setObjectName(u"emptyText"_s);
        empty->setAlignment(Qt::AlignCenter);
        kit::setTextFont(empty, 15);
        kit::setTextColour(empty, AppColors::bodyText());
        list->addSpacing(40);
        list->addWidget(empty);
        list->addSpacing(40);
    } else {
        list->addWidget(_totals(wide, column));
        list->addSpacing(int(px(16)));
        if (wide) {
            list->addWidget(_table(column));
        } else {
            for (const EmployeeMonthlyReportRow &row : held->rows) {
                list->addWidget(_card(row, column));
                list->addSpacing(int(px(10)));
            }
        }
    }
    list->addStretch(1);
    // Without a horizontal alignment the column fills the body up to its maximum width and is
    // centred in any space beyond that.
    body.layout->addWidget(column, 0, Qt::AlignTop);
    body.layout->addStretch(1);
    return body.widget;
}

QWidget *FinancialReportPage::_totals(bool wide, QWidget *parent)
{
    // Summed over the same rows as the table or cards below, so the chips agree with what is
    // listed. Net due and remaining use the format that keeps a minus, as they do on the cards.
    const FinancialReportController::Totals sum = FinancialReportController::totals(_controller->report.peek()->rows);
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"branchTotals"_s);
    //: A chip of the financial report page.
    const QList<QWidget *> chips {
        report_view::chip(tr("الراتب"), formatMoney(sum.salary), AppColors::secondaryText(), holder),
        //: A chip of the financial report page.
        report_view::chip(tr("المكافآت"), formatMoney(sum.bonuses), AppColors::success(), holder),
        //: A chip of the financial report page.
        report_view::chip(tr("الخصومات"), formatMoney(sum.deductions), AppColors::error(), holder),
        //: A chip of the financial report page.
        report_view::chip(tr("الصافي المستحق"), formatMoneyKeepingMinus(sum.netDue), AppColors::teal(), holder),
        //: A chip of the financial report page.
        report_view::chip(tr("المتبقي"), formatMoneyKeepingMinus(sum.remaining), AppColors::primary(), holder),
    };
    // Wide, the five chips stand in one row. Narrow, they go two to a row, which leaves the fifth
    // alone in the third.
    report_view::chipGrid(holder, chips, wide, int(px(wide ? 8 : 10)), true);
    return holder;
}

QWidget *FinancialReportPage::_table(QWidget *parent)
{
    // The model takes its own list of rows, so the table keeps showing this build's figures if the
    // controller's report is replaced. It is made without a parent because tableView puts it under
    // the table.
    auto *model = new MonthlyFinancialTableModel(_controller->report.peek()->rows);
    QTableView *table = report_view::tableView(model, 56, parent);
    // The mode for all columns has to come first, since it would overwrite those set for single
    // ones. The name column then takes the width the others leave, and the arrow column stays
    // fixed.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(MonthlyFinancialTableModel::kColumns - 1, QHeaderView::Fixed);
    table->horizontalHeader()->resizeSection(MonthlyFinancialTableModel::kColumns - 1, 40);
    // A click in any column opens the person. The view shows the model directly, without a sorting
    // proxy, so the clicked row number is also the number in the model's list.
    connect(table, &QTableView::clicked, this, [this, model](const QModelIndex &index) {
        if (index.isValid())
            openEmployeeDetail(model->row(index.row()));
    });
    return report_view::tableCard(table, parent);
}

QWidget *FinancialReportPage::_card(const EmployeeMonthlyReportRow &row, QWidget *parent)
{
    auto *card = new QPushButton(parent);
    card->setObjectName(u"reportCard"_s);
    card->setCursor(Qt::PointingHandCursor);
    kit::makeOutlined(card, {AppColors::surface(), AppColors::sectionDivider(), 14, 1});
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(12, 12, 12, 12);
    column->setSpacing(0);
    auto *top = new QHBoxLayout;
    top->setSpacing(10);
    top->addWidget(report_view::photo(row.profileImageUrl, int(px(48)), int(px(10)), card));
    auto *names = new QVBoxLayout;
    auto *name = new QLabel(row.name, card);
    name->setFont(appFontFor(row.name, 16, QFont::ExtraBold));
    kit::setTextColour(name, AppColors::appBarTitle());
    auto *role = new QLabel(row.role, card);
    role->setFont(appFontFor(row.role, 13));
    kit::setTextColour(role, AppColors::bodyText());
    names->addWidget(name);
    names->addWidget(role);
    // The pay period gets a line of its own only when the formatter returns text; otherwise the
    // names move together without a gap.
    const QString period = FinancialReportExport::_periodLine(row.periodStart, row.periodEnd);
    if (!period.isEmpty()) {
        auto *cycle = new QLabel(period, card);
        cycle->setObjectName(u"cardPeriod"_s);
        kit::setTextFont(cycle, 12, QFont::DemiBold);
        kit::setTextColour(cycle, AppColors::primary());
        names->addWidget(cycle);
    }
    top->addLayout(names, 1);
    auto *chevron = new ForwardChevron(AppColors::primary(), 22, card);
    top->addWidget(chevron);
    column->addLayout(top);
    column->addSpacing(10);
    auto *divider = new QFrame(card);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::tileBorder(), QColor(), 0, 0});
    column->addWidget(divider);
    column->addSpacing(6);
    // A missing colour becomes the title colour in summaryLine, and strong makes the value extra
    // bold; net due and remaining are the two lines that use it.
    const auto add = [&](const QString &label, const QString &value, std::optional<QColor> colour, bool strong) {
        column->addWidget(report_view::summaryLine(label, value, colour, strong, card));
    };
    //: A text of the financial report page.
    add(tr("الراتب"), formatMoney(row.baseSalary), std::nullopt, false);
    //: A text of the financial report page.
    add(tr("المكافآت"), formatMoney(row.bonuses), AppColors::success(), false);
    //: A text of the financial report page.
    add(tr("الخصومات"), formatMoney(row.deductions), AppColors::error(), false);
    //: A text of the financial report page.
    add(tr("الصافي المستحق"), formatMoneyKeepingMinus(FinancialReportController::netDue(row)), std::nullopt, true);
    add(tr("صرف مستحقات الشهر السابق (مرجع)"), formatMoney(row.previousPayout), std::nullopt, false);
    add(tr("المصروف لمستحقات هذا الشهر"), formatMoney(row.paidInMonth), std::nullopt, false);
    //: A text of the financial report page.
    add(tr("المتبقي"), formatMoneyKeepingMinus(row.netRemaining), AppColors::primary(), true);
    // Labels and pictures would otherwise be what the pointer hits, instead of the button. The
    // search reaches nested children too, but just those that exist by now, so it must stay after
    // the last line is added.
    for (QWidget *child : card->findChildren<QWidget *>())
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A push button takes its size hint from its text and icon, not from a layout inside it, so
    // without this minimum the card would collapse over its contents.
    card->setMinimumHeight(column->sizeHint().height());
    // The click comes long after the loop has ended, and row refers into the held report, which a
    // later load may replace; the handler therefore keeps its own copy.
    const EmployeeMonthlyReportRow copy = row;
    connect(card, &QPushButton::clicked, this, [this, copy] { openEmployeeDetail(copy); });
    return card;
}

void FinancialReportPage::openEmployeeDetail(const EmployeeMonthlyReportRow &row)
{
    platform::Navigator *navigator = platform::Navigator::current();
    // Without a current navigator there is nowhere to push the page, and the click has no effect.
    if (!navigator)
        return;
    // Filled by position: id, name, role, year, month. The first three are all strings, so
    // reordering the struct's fields would still compile and mix them up. Year and month come from
    // the controller, so the detail starts from the month chosen here.
    EmployeeFinancialReportSubject subject {
        row.employeeId, row.name, row.role, _controller->year.peek(), _controller->month.peek()};
    // The builder owns a copy of the subject, so it does not depend on this function's locals when
    // the navigator calls it.
    platform::PageBuilder builder
        = [subject](const QVariant &) -> QWidget * { return new EmployeeFinancialReportDetailPage(subject); };
    (void)navigator->pushPage(std::move(builder));
}

} // namespace corvantile

#include "moc_financial_report_page.cpp"
