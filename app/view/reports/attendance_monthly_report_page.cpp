/*
 * Shows one month of attendance, employee by employee: totals on top, then a table when the
 * content is wide or a card for each employee when it is narrow. The constructor starts the load,
 * and _body builds from the controller's load state and rows, stopping early until the report has
 * loaded. Refreshing and retrying run that same load. A click on a table row or a card ends in
 * _openEmployeeDetail, which pushes the detail page with a copy of the row's data and the
 * controller's month.
 */
#include "view/reports/attendance_monthly_report_page.h"

#include "controller/reports/attendance_monthly_report_controller.h"
#include "platform/progress_ring.h"
#include "service_layer/attendance_report_export.h"
#include "utils/app_colors.h"
#include "utils/report_content_width.h"
#include "utils/report_ui_typography.h"
#include "view/reports/employee_attendance_report_detail_page.h"
#include "view/reports/report_view_parts.h"
#include "widget/asset_picture.h"
#include "widget/forward_chevron.h"
#include "widget/page_kit.h"

#include "platform/detach.h"
#include "platform/navigator.h"
#include "platform/pull_to_refresh.h"

#include <QAbstractButton>
#include <QFrame>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Compared with the content width, which is already derived from the window width, so it is not a
// window size.
constexpr double kWideFrom = 900;
constexpr int kLeastFigureColumn = 40;

QString count(qint64 value)
{
    return QString::number(value);
}

} // namespace

AttendanceMonthlyReportPage::AttendanceMonthlyReportPage(
    bool embedded, int year, int month, std::function<void()> onBack, QWidget *parent)
    : platform::View(parent)
    , _controller(new AttendanceMonthlyReportController(year, month, this))
    , _onBack(std::move(onBack))
    , _embedded(embedded)
{
    setObjectName(u"attendanceMonthlyReportPage"_s);
    // The load starts here without being awaited, so the page can be built before any rows exist;
    // _body handles that state.
    platform::detach(this, _controller->load());
}

AttendanceMonthlyReportPage::~AttendanceMonthlyReportPage() = default;

double AttendanceMonthlyReportPage::contentMaxWidth(const QWidget *context)
{
    return contentMaxWidthFor(report_view::availableWidth(context));
}

double AttendanceMonthlyReportPage::contentMaxWidthFor(double windowWidth)
{
    return reportContentWidth(windowWidth, 0.92, 1140);
}

void AttendanceMonthlyReportPage::build(QWidget *content)
{
    report_view::scrollingPage(
        content, _appBar(content), [this](QWidget *scroll) { return _body(scroll); },
        [this]() -> QCoro::Task<> { co_await _controller->load(); });
}

QWidget *AttendanceMonthlyReportPage::_appBar(QWidget *parent)
{
    report_view::ReportBar bar;
    bar.title = tr("تقرير الحضور الشهري");
    bar.hasData = !_controller->rows.get().isEmpty();
    bar.exporting = _controller->runningExport();
    // Export is off while a load runs or an error is set, even if rows are still held.
    bar.exportEnabled = !_controller->loading.get() && !_controller->error.get();
    bar.onBack = [this] {
        if (_onBack)
            _onBack();
    };
    bar.onPickMonth = [this] { platform::detach(this, _controller->pickMonth()); };
    bar.onExport = [this] {
        // The window is measured when export is pressed, so the choice follows a resize made after
        // the bar was built.
        const bool asSheet = report_view::exportChooserIsSheet(window()->width());
        platform::detach(this, _controller->showExportChooser(asSheet));
    };
    return report_view::reportBar(bar, parent);
}

QWidget *AttendanceMonthlyReportPage::_body(QWidget *parent)
{
    const report_view::Body body = report_view::body(
        parent, _controller->reportLoad.get(), [this] { platform::detach(this, _controller->load()); }, 120);
    // Until the report has loaded, the widget is returned as report_view::body made it and the
    // rows are not read, so a list that is still empty is not announced as a month without data.
    if (!body.loaded)
        return body.widget;
    const double width = contentMaxWidth(this);
    const bool wide = width >= kWideFrom;
    auto *column = report_view::column(width, body.widget);
    auto *list = new QVBoxLayout(column);
    list->setContentsMargins(24, 16, 24, 28);
    list->setSpacing(0);
    list->addWidget(report_view::monthBar(*_controller, this, ReportUiTypography::monthBar(), column));
    list->addSpacing(14);
    const QList<AttendanceMonthlyReportRow> &rows = _controller->rows.get();
    // The month bar was added before this test, so it stays above the text for an empty month. The
    // totals are left out, which also keeps averageRate from being called with no rows.
    if (rows.isEmpty()) {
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
        list->addSpacing(16);
        if (wide) {
            list->addWidget(_table(column));
        } else {
            for (const AttendanceMonthlyReportRow &row : rows) {
                list->addWidget(_card(row, column));
                list->addSpacing(10);
            }
        }
    }
    list->addStretch(1);
    // The column is held at the top, and the stretches inside and below it take up spare height,
    // so a short report is not spread over the page.
    body.layout->addWidget(column, 0, Qt::AlignTop);
    body.layout->addStretch(1);
    return body.widget;
}

// The counts add up days over employees, not calendar days: two employees present on 20 and 18
// days give 38. The average rate comes from the controller and is not derived from these sums.
QWidget *AttendanceMonthlyReportPage::_totals(bool wide, QWidget *parent)
{
    const QList<AttendanceMonthlyReportRow> &rows = _controller->rows.get();
    qint64 present = 0;
    qint64 late = 0;
    qint64 absent = 0;
    for (const AttendanceMonthlyReportRow &row : rows) {
        present += row.presentDays;
        late += row.lateDays;
        absent += row.absentDays;
    }
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"branchTotals"_s);
    //: A chip of the attendance monthly report page.
    const QList<QWidget *> chips {
        report_view::chip(tr("متوسط الحضور"),
            AttendanceReportExport::rateText(AttendanceMonthlyReportController::averageRate(rows)),
            AppColors::primary(), holder),
        //: A chip of the attendance monthly report page.
        report_view::chip(tr("أيام الحضور"), count(present), AppColors::success(), holder),
        //: A chip of the attendance monthly report page.
        report_view::chip(tr("متأخر"), count(late), AppColors::warning(), holder),
        //: A chip of the attendance monthly report page.
        report_view::chip(tr("غائب"), count(absent), AppColors::error(), holder),
    };
    report_view::chipGrid(holder, chips, wide, 10, false);
    return holder;
}

QWidget *AttendanceMonthlyReportPage::_table(QWidget *parent)
{
    const QList<AttendanceMonthlyReportRow> &rows = _controller->rows.get();
    auto *box = new QFrame(parent);
    box->setObjectName(u"reportTableBox"_s);
    kit::paintCard(box, {AppColors::surface(), AppColors::sectionDivider(), 14, 1});
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(4, 4, 4, 4);
    // The eight columns are the name, the rate, five counts and an unnamed one for the chevron.
    // The headings, the order of the counts and the chevron's index 7 must agree.
    auto *table = new QTableWidget(int(rows.size()), 8, box);
    table->setObjectName(u"reportTable"_s);
    //: A text of the attendance monthly report page.
    table->setHorizontalHeaderLabels({tr("الموظف"),
        //: The column of the monthly attendance report with each employee's attendance rate.
        tr("نسبة الحضور"), tr("أيام الحضور"), tr("في الوقت"), tr("متأخر"),
        //: A text of the attendance monthly report page.
        tr("غائب"), tr("إجازة"), QString()});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(false);
    table->setFrameShape(QFrame::NoFrame);
    // The table shows no vertical scroll bar of its own; the fixed height set below makes room for
    // all rows, and the page around it scrolls.
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    report_view::styleTableHeading(table->horizontalHeader());
    kit::setTextFont(table, int(ReportUiTypography::tableHeading()), QFont::DemiBold);
    table->verticalHeader()->setDefaultSectionSize(56);
    // The icon depends on the layout direction, so that it points forward in a right-to-left
    // layout too; one icon serves all rows.
    const QIcon forward(
        assetIcon(ForwardChevron::iconName(layoutDirection()), AppColors::primary(), 16, devicePixelRatioF()));
    for (int index = 0; index < int(rows.size()); ++index) {
        const AttendanceMonthlyReportRow &row = rows.at(index);
        auto *who = new QTableWidgetItem(row.name + QLatin1Char('\n') + row.jobTitle);
        who->setData(Qt::UserRole, row.employeeId);
        table->setItem(index, 0, who);
        auto *rate = new QTableWidgetItem(AttendanceReportExport::rateText(row.ratePercent));
        rate->setForeground(AppColors::primary());
        table->setItem(index, 1, rate);
        // Entry n goes to column n + 2, after the name and the rate: presentDays is entry 0 in
        // column 2, and leaveDays is entry 4 in column 6.
        const QList<qint64> counts {row.presentDays, row.onTimeDays, row.lateDays, row.absentDays, row.leaveDays};
        for (int column = 0; column < counts.size(); ++column)
            table->setItem(index, column + 2, new QTableWidgetItem(count(counts.at(column))));
        auto *chevron = new QTableWidgetItem;
        chevron->setIcon(forward);
        table->setItem(index, 7, chevron);
    }
    // The figures' columns as narrow as their headings and counts, not the header's default least size, so that the
    // names' column has the rest.
    table->horizontalHeader()->setMinimumSectionSize(kLeastFigureColumn);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Has to follow the call above, which sets the mode of every column and would undo the stretch
    // of column 0.
    table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The heading, 56 for each row and 4 to spare: ten rows give 564 plus the heading. The 56 must
    // match the default section size set above, or rows would be cut off or leave a gap.
    table->setFixedHeight(table->horizontalHeader()->sizeHint().height() + 56 * int(rows.size()) + 4);
    // Sorting is not turned on, so table rows keep the order of the list and the clicked row is
    // the list index. The range is tested because the list may have changed since the table was
    // built.
    connect(table, &QTableWidget::cellClicked, this, [this](int index, int) {
        const QList<AttendanceMonthlyReportRow> &shown = _controller->rows.peek();
        if (index >= 0 && index < shown.size())
            _openEmployeeDetail(shown.at(index));
    });
    layout->addWidget(table);
    return box;
}

QWidget *AttendanceMonthlyReportPage::_card(const AttendanceMonthlyReportRow &row, QWidget *parent)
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
    top->addWidget(report_view::photo(row.profileImageUrl, 48, 10, card));
    auto *names = new QVBoxLayout;
    auto *name = new QLabel(row.name, card);
    kit::setTextFont(name, 17, QFont::ExtraBold);
    kit::setTextColour(name, AppColors::appBarTitle());
    auto *job = new QLabel(row.jobTitle, card);
    kit::setTextFont(job, 14);
    kit::setTextColour(job, AppColors::bodyText());
    names->addWidget(name);
    names->addWidget(job);
    top->addLayout(names, 1);
    auto *rate = new QLabel(AttendanceReportExport::rateText(row.ratePercent), card);
    rate->setObjectName(u"cardRate"_s);
    kit::setTextFont(rate, 17, QFont::ExtraBold);
    kit::setTextColour(rate, AppColors::primary());
    top->addWidget(rate);
    column->addLayout(top);
    column->addSpacing(10);
    auto *divider = new QFrame(card);
    divider->setFixedHeight(1);
    kit::paintCard(divider, {AppColors::tileBorder(), QColor(), 0, 0});
    column->addWidget(divider);
    column->addSpacing(8);
    //: A label of the attendance monthly report page.
    column->addWidget(report_view::line(tr("أيام الحضور"), count(row.presentDays), 3, card));
    //: A label of the attendance monthly report page.
    column->addWidget(report_view::line(tr("في الوقت"), count(row.onTimeDays), 3, card));
    //: A label of the attendance monthly report page.
    column->addWidget(report_view::line(tr("متأخر"), count(row.lateDays), 3, card));
    //: A label of the attendance monthly report page.
    column->addWidget(report_view::line(tr("غائب"), count(row.absentDays), 3, card));
    //: A label of the attendance monthly report page.
    column->addWidget(report_view::line(tr("إجازة"), count(row.leaveDays), 3, card));
    column->addSpacing(4);
    auto *chevron = new ForwardChevron(AppColors::primary(), 22, card);
    column->addWidget(chevron, 0, Qt::AlignLeft);
    // The labels let the mouse through, so a press on the text reaches the button. The search
    // includes nested labels but finds only those that exist by now, so it has to come after the
    // last one is added.
    for (QLabel *label : card->findChildren<QLabel *>())
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // A QPushButton takes its size hint from its own text and icon, not from a layout inside it,
    // so without this the card could be too low for its content.
    card->setMinimumHeight(column->sizeHint().height());
    // The row belongs to the controller's list, which may change before the click, so the handler
    // keeps a copy.
    const AttendanceMonthlyReportRow copy = row;
    connect(card, &QPushButton::clicked, this, [this, copy] { _openEmployeeDetail(copy); });
    return card;
}

void AttendanceMonthlyReportPage::_openEmployeeDetail(const AttendanceMonthlyReportRow &row)
{
    platform::Navigator *navigator = platform::Navigator::current();
    if (!navigator)
        return;
    EmployeeAttendanceReportSubject subject;
    subject.employeeId = row.employeeId;
    subject.displayName = row.name;
    subject.jobTitle = row.jobTitle;
    // Year and month are read from the controller at the time of the click; the row supplies the
    // rest.
    subject.year = _controller->year.peek();
    subject.month = _controller->month.peek();
    subject.profileImageUrl = row.profileImageUrl;
    subject.createdAt = row.createdAt;
    subject.workStart = row.workStart;
    // The builder holds its own copy of subject, so it does not depend on this method's locals
    // when it runs.
    platform::PageBuilder builder
        = [subject](const QVariant &) -> QWidget * { return new EmployeeAttendanceReportDetailPage(subject); };
    (void)navigator->pushPage(std::move(builder));
}

} // namespace corvantile

#include "moc_attendance_monthly_report_page.cpp"
