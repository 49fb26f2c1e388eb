/*
 * Shows one employee's attendance for one month, working from a controller that the page creates
 * and starts loading in its constructor. build gives report_view::scrollingPage an app bar and a
 * callback for the body. While the body is not marked loaded it is just the widget from
 * report_view::body; after that it stacks the month bar, the employee header and, if statistics
 * are held, the counters and the days. The widgets are filled from the controller's values as they
 * are built, and user actions go back to the controller as detached tasks.
 */
#include "view/reports/employee_attendance_report_detail_page.h"

#include "platform/progress_ring.h"
#include "utils/app_colors.h"
#include "utils/report_ui_typography.h"
#include "view/reports/employee_financial_report_detail_page.h"
#include "view/reports/report_view_parts.h"
#include "widget/page_kit.h"

#include "platform/detach.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

// Compared with the whole content width, before the column's side margins of 16 come off: 860
// gives the table, 859 the cards.
constexpr double kTableFrom = 860;

} // namespace

// The subject is moved into the controller and the page keeps no copy, so _header reads it back
// through subject().
EmployeeAttendanceReportDetailPage::EmployeeAttendanceReportDetailPage(
    EmployeeAttendanceReportSubject subject, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeAttendanceReportDetailController(std::move(subject), this))
{
    setObjectName(u"employeeAttendanceReportDetailPage"_s);
    platform::detach(this, _controller->load());
}

EmployeeAttendanceReportDetailPage::~EmployeeAttendanceReportDetailPage() = default;

void EmployeeAttendanceReportDetailPage::build(QWidget *content)
{
    // The empty last argument stands where the financial detail page passes its reload task, so
    // this page supplies none.
    report_view::scrollingPage(content, _appBar(content), [this](QWidget *scroll) { return _body(scroll); }, {});
}

// Copies the controller's state into a plain ReportBar, so the flags are those of the moment the
// bar is built; only the two callbacks reach the controller later.
QWidget *EmployeeAttendanceReportDetailPage::_appBar(QWidget *parent)
{
    report_view::ReportBar bar;
    bar.title = tr("تفاصيل الحضور الشهرية");
    bar.calendarEnabled = !_controller->loading.get();
    bar.hasData = _controller->stats.get().has_value();
    bar.exporting = _controller->runningExport();
    bar.exportEnabled = bar.calendarEnabled;
    bar.onPickMonth = [this] { platform::detach(this, _controller->pickMonth()); };
    bar.onExport = [this] { platform::detach(this, _controller->showExportChooser()); };
    return report_view::reportBar(bar, parent);
}

QWidget *EmployeeAttendanceReportDetailPage::_body(QWidget *parent)
{
    const report_view::Body body = report_view::body(
        parent, _controller->reportLoad.get(), [this] { platform::detach(this, _controller->load()); }, std::nullopt);
    if (!body.loaded)
        return body.widget;
    // The width rule is borrowed from the financial detail page, so a change to its figures also
    // moves the point where this page switches between table and cards.
    const double width = EmployeeFinancialReportDetailPage::contentMaxWidth(this);
    auto *column = report_view::column(width, body.widget);
    auto *list = new QVBoxLayout(column);
    list->setContentsMargins(16, 16, 16, 24);
    list->setSpacing(12);
    list->addWidget(report_view::monthBar(*_controller, this, 15, column));
    list->addWidget(_header(column));
    // Without statistics the page keeps only the month bar and the header, so another month can
    // still be picked. _metrics and _days take the value by reference and need it to be present.
    if (const std::optional<EmployeeMonthAttendanceStats> &stats = _controller->stats.get()) {
        list->addWidget(_metrics(*stats, column));
        list->addWidget(_days(*stats, width >= kTableFrom, column));
    }
    list->addStretch(1);
    body.layout->addWidget(column, 0, Qt::AlignTop);
    body.layout->addStretch(1);
    return body.widget;
}

QWidget *EmployeeAttendanceReportDetailPage::_header(QWidget *parent)
{
    const EmployeeAttendanceReportSubject &subject = _controller->subject();
    auto *card = new QFrame(parent);
    card->setObjectName(u"employeeHeader"_s);
    kit::paintCard(card, {AppColors::surface(), AppColors::sectionDivider(), 14, 1});
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(report_view::photo(_controller->profileImageUrl.get(), 56, 12, card));
    auto *names = new QVBoxLayout;
    auto *name = new QLabel(subject.displayName, card);
    name->setObjectName(u"employeeName"_s);
    kit::setTextFont(name, 17, QFont::ExtraBold);
    kit::setTextColour(name, AppColors::appBarTitle());
    auto *job = new QLabel(subject.jobTitle, card);
    kit::setTextFont(job, 14);
    kit::setTextColour(job, AppColors::bodyText());
    names->addWidget(name);
    names->addWidget(job);
    row->addLayout(names, 1);
    // An absent rate leaves the pill out altogether instead of showing 0%. The names have stretch
    // 1, so they take the free width and the pill stays at the row's end.
    if (const std::optional<int> rate = _controller->ratePercent()) {
        //: The pill of an employee's attendance report above the attendance rate.
        auto *pill
            = new QLabel(tr("نسبة الحضور") + QLatin1Char('\n') + QString::number(*rate) + QLatin1Char('%'), card);
        pill->setObjectName(u"ratePill"_s);
        pill->setAlignment(Qt::AlignCenter);
        kit::paintCard(pill, {AppColors::primaryTint(), QColor(), 12, 0});
        pill->setContentsMargins(12, 6, 12, 6);
        kit::setTextFont(pill, 13, QFont::Bold);
        kit::setTextColour(pill, AppColors::primary());
        row->addWidget(pill);
    }
    return card;
}

QWidget *EmployeeAttendanceReportDetailPage::_metrics(const EmployeeMonthAttendanceStats &stats, QWidget *parent)
{
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"metricsRow"_s);
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const struct
    {
        QString label;
        qint64 value;
        QColor colour;
    } metrics[] = {
        //: A text of the employee attendance report detail page.
        {tr("أيام الحضور"), stats.presentDays, AppColors::success()},
        //: A text of the employee attendance report detail page.
        {tr("في الوقت"), stats.onTimeDays, AppColors::primary()},
        //: A text of the employee attendance report detail page.
        {tr("متأخر"), stats.lateDays, AppColors::warning()},
        //: A text of the employee attendance report detail page.
        {tr("غائب"), stats.absentDays, AppColors::error()},
        //: A text of the employee attendance report detail page.
        {tr("إجازة"), stats.leaveDays, AppColors::violet()},
    };
    // Each chip needs 160: its fixed 150 plus the grid's spacing of 10. A parent without a width
    // yet counts as 600, giving 600 / 160 = 3 per row, so index 4 lands in row 1, column 1. The
    // lower bound of 1 keeps a width under 160 from making the divisor in the loop zero.
    const int perRow = qMax(1, (parent->width() > 0 ? parent->width() : 600) / 160);
    int index = 0;
    for (const auto &metric : metrics) {
        QWidget *chip = report_view::chip(metric.label, QString::number(metric.value), metric.colour, holder);
        chip->setFixedWidth(150);
        grid->addWidget(chip, index / perRow, index % perRow);
        ++index;
    }
    // Column perRow is one past the last used one; the stretch collects the spare width there and
    // keeps the chips packed at the start.
    grid->setColumnStretch(perRow, 1);
    return holder;
}

// Builds one of three widgets: a text for a month without rows, a table, or cards. The caller
// chooses between the last two by width. The captions are fetched first because the check-in and
// check-out ones serve both forms.
QWidget *EmployeeAttendanceReportDetailPage::_days(
    const EmployeeMonthAttendanceStats &stats, bool table, QWidget *parent)
{
    //: A label of the employee attendance report detail page.
    const QString dayLabel = tr("اليوم");
    //: A label of the employee attendance report detail page.
    const QString statusLabel = tr("الحالة");
    //: A label of the employee attendance report detail page.
    const QString inLabel = tr("الحضور");
    //: A label of the employee attendance report detail page.
    const QString outLabel = tr("الانصراف");
    if (stats.rows.isEmpty()) {
        auto *empty = new QLabel(tr("لا توجد بيانات لهذا الشهر"), parent);
        empty->setObjectName(u"emptyText"_s);
        empty->setAlignment(Qt::AlignCenter);
        kit::setTextFont(empty, 15);
        kit::setTextColour(empty, AppColors::bodyText());
        return empty;
    }
    if (table) {
        auto *grid = new QTableWidget(int(stats.rows.size()), 4, parent);
        grid->setObjectName(u"dailyTable"_s);
        grid->setHorizontalHeaderLabels({dayLabel, statusLabel, inLabel, outLabel});
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        // The table must not scroll by itself: it is made tall enough for its rows below, and the
        // page does the scrolling.
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setFrameShape(QFrame::NoFrame);
        kit::paintCard(grid, {AppColors::surface(), AppColors::sectionDivider(), 12, 1});
        kit::setTextFont(grid, 14);
        grid->verticalHeader()->setDefaultSectionSize(40);
        for (int index = 0; index < int(stats.rows.size()); ++index) {
            const EmployeeMonthAttendanceDayRow &day = stats.rows.at(index);
            grid->setItem(index, 0, new QTableWidgetItem(day.dayLabel));
            auto *status = new QTableWidgetItem(day.statusText);
            // QColor's QRgb constructor ignores alpha, so the status colour comes out opaque
            // whatever its top byte holds.
            status->setForeground(QColor(QRgb(day.statusColor)));
            // A new item has no font of its own, so only the weight is set here; size and family
            // still come from the table's font when the cell is drawn.
            QFont bold = status->font();
            bold.setWeight(QFont::DemiBold);
            status->setFont(bold);
            grid->setItem(index, 1, status);
            grid->setItem(index, 2, new QTableWidgetItem(day.checkInText));
            grid->setItem(index, 3, new QTableWidgetItem(day.checkOutText));
        }
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        // Header height, plus 40 for each row as set by setDefaultSectionSize, plus 4 spare: 30
        // days give 1204 plus the header. Both 40s must change together, or rows are cut off or
        // followed by a gap.
        grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + 40 * int(stats.rows.size()) + 4);
        return grid;
    }
    auto *holder = new QWidget(parent);
    holder->setObjectName(u"dailyCards"_s);
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    // The narrow form keeps the order of the rows. With no header row to name the times, each card
    // repeats their captions.
    for (const EmployeeMonthAttendanceDayRow &day : stats.rows) {
        auto *card = new QFrame(holder);
        card->setObjectName(u"dailyCard"_s);
        kit::paintCard(card, {AppColors::surface(), AppColors::sectionDivider(), 12, 1});
        auto *lines = new QVBoxLayout(card);
        lines->setContentsMargins(12, 10, 12, 10);
        auto *top = new QHBoxLayout;
        auto *date = new QLabel(day.dayLabel, card);
        kit::setTextFont(date, 15, QFont::Bold);
        kit::setTextColour(date, AppColors::appBarTitle());
        auto *status = new QLabel(day.statusText, card);
        kit::setTextFont(status, 14, QFont::Bold);
        kit::setTextColour(status, QColor(QRgb(day.statusColor)));
        top->addWidget(date, 1);
        top->addWidget(status);
        lines->addLayout(top);
        lines->addWidget(report_view::line(inLabel, day.checkInText, 2, card));
        lines->addWidget(report_view::line(outLabel, day.checkOutText, 2, card));
        column->addWidget(card);
    }
    return holder;
}

} // namespace corvantile

#include "moc_employee_attendance_report_detail_page.cpp"
