#include "view/reports/employee_attendance_report_detail_page.h"

#include "l10n/app_localizations.h"
#include "l10n/view_l10n.h"
#include "platform/progress_ring.h"
#include "utils/app_colors.h"
#include "utils/report_ui_typography.h"
#include "view/reports/employee_financial_report_detail_page.h"
#include "view/reports/report_view_parts.h"
#include "widget/corvantile_app_bar.h"

#include "platform/detach.h"

#include <QAbstractButton>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

namespace corvantile {

namespace {

constexpr double kTableFrom = 860;

} // namespace

EmployeeAttendanceReportDetailPage::EmployeeAttendanceReportDetailPage(
    EmployeeAttendanceReportSubject subject, QWidget *parent)
    : platform::View(parent)
    , _controller(new EmployeeAttendanceReportDetailController(std::move(subject), this))
{
    setObjectName(QStringLiteral("employeeAttendanceReportDetailPage"));
    platform::detach(this, _controller->load());
}

EmployeeAttendanceReportDetailPage::~EmployeeAttendanceReportDetailPage() = default;

void EmployeeAttendanceReportDetailPage::build(QWidget *content)
{
    content->setStyleSheet(QStringLiteral("#viewContent { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *page = new QVBoxLayout(content);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addWidget(_appBar(content));
    auto *scroll = new QScrollArea(content);
    scroll->setObjectName(QStringLiteral("reportScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(_body(scroll));
    page->addWidget(scroll, 1);
}

QWidget *EmployeeAttendanceReportDetailPage::_appBar(QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    const bool loading = _controller->loading.get();
    bar.actions.append(report_view::calendarButton(
        !loading, [this] { platform::detach(this, _controller->pickMonth()); }, parent));
    if (_controller->stats.get())
        bar.actions.append(report_view::exportButton(
            _controller->exporting.get(), !loading,
            [this] { platform::detach(this, _controller->showExportChooser()); }, parent));
    return new CorvantileAppBar(
        l10n.pick(QStringLiteral("تفاصيل الحضور الشهرية"), QStringLiteral("وردەکاری مانگانەی ئامادەبوون")), bar,
        parent);
}

QWidget *EmployeeAttendanceReportDetailPage::_body(QWidget *parent)
{
    auto *body = new QWidget(parent);
    body->setObjectName(QStringLiteral("reportBody"));
    body->setStyleSheet(QStringLiteral("#reportBody { background: %1; }").arg(AppColors::pageBackground().name()));
    auto *outer = new QVBoxLayout(body);
    outer->setContentsMargins(0, 0, 0, 0);
    if (_controller->loading.get()) {
        auto *ring = platform::ProgressRing::turning(AppColors::primary(), 36, body);
        ring->setObjectName(QStringLiteral("loadingRing"));
        outer->addStretch(1);
        outer->addWidget(ring, 0, Qt::AlignCenter);
        outer->addStretch(1);
        return body;
    }
    if (const std::optional<QString> &failed = _controller->error.get()) {
        outer->addStretch(1);
        outer->addWidget(report_view::failure(
            *failed, [this] { platform::detach(this, _controller->load()); }, body));
        outer->addStretch(1);
        return body;
    }
    const double width = EmployeeFinancialReportDetailPage::contentMaxWidth(this);
    auto *column = new QWidget(body);
    column->setObjectName(QStringLiteral("reportColumn"));
    column->setFixedWidth(int(width));
    auto *list = new QVBoxLayout(column);
    list->setContentsMargins(16, 16, 16, 24);
    list->setSpacing(12);
    list->addWidget(report_view::monthBar(
        _controller->year.get(), _controller->month.get(), 15,
        [this] { platform::detach(this, _controller->pickMonth()); },
        [this](int step) { platform::detach(this, _controller->shiftMonth(step)); }, column));
    list->addWidget(_header(column));
    if (const std::optional<EmployeeMonthAttendanceStats> &stats = _controller->stats.get()) {
        list->addWidget(_metrics(*stats, column));
        list->addWidget(_days(*stats, width >= kTableFrom, column));
    }
    list->addStretch(1);
    outer->addWidget(column, 0, Qt::AlignHCenter | Qt::AlignTop);
    outer->addStretch(1);
    return body;
}

QWidget *EmployeeAttendanceReportDetailPage::_header(QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    const EmployeeAttendanceReportSubject &subject = _controller->subject();
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("employeeHeader"));
    card->setStyleSheet(
        QStringLiteral("#employeeHeader { background: white; border: 1px solid %1; border-radius: 14px; }")
            .arg(AppColors::sectionDivider().name()));
    auto *row = new QHBoxLayout(card);
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(report_view::photo(_controller->profileImageUrl.get(), 56, 12, card));
    auto *names = new QVBoxLayout;
    auto *name = new QLabel(subject.displayName, card);
    name->setObjectName(QStringLiteral("employeeName"));
    name->setStyleSheet(QStringLiteral("font-size: 17px; font-weight: 800; color: %1; border: none;")
                            .arg(AppColors::appBarTitle().name()));
    auto *job = new QLabel(subject.jobTitle, card);
    job->setStyleSheet(QStringLiteral("font-size: 14px; color: %1; border: none;").arg(AppColors::bodyText().name()));
    names->addWidget(name);
    names->addWidget(job);
    row->addLayout(names, 1);
    if (const std::optional<int> rate = _controller->ratePercent()) {
        auto *pill = new QLabel(l10n.pick(QStringLiteral("نسبة الحضور"), QStringLiteral("ڕێژەی ئامادەبوون"))
                + QLatin1Char('\n') + QString::number(*rate) + QLatin1Char('%'),
            card);
        pill->setObjectName(QStringLiteral("ratePill"));
        pill->setAlignment(Qt::AlignCenter);
        pill->setStyleSheet(QStringLiteral("background: #E9F4FF; border-radius: 12px; padding: 6px 12px; "
                                           "font-size: 13px; font-weight: 700; color: %1;")
                                .arg(AppColors::primary().name()));
        row->addWidget(pill);
    }
    return card;
}

QWidget *EmployeeAttendanceReportDetailPage::_metrics(const EmployeeMonthAttendanceStats &stats, QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    auto *holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("metricsRow"));
    auto *grid = new QGridLayout(holder);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const struct
    {
        QString label;
        qint64 value;
        QColor colour;
    } metrics[] = {
        {l10n.pick(QStringLiteral("أيام الحضور"), QStringLiteral("ڕۆژی ئامادەبوون")), stats.presentDays,
            AppColors::success()},
        {l10n.pick(QStringLiteral("في الوقت"), QStringLiteral("لە کاتی خۆیدا")), stats.onTimeDays,
            AppColors::primary()},
        {l10n.pick(QStringLiteral("متأخر"), QStringLiteral("دواکەوتوو")), stats.lateDays, AppColors::warning()},
        {l10n.pick(QStringLiteral("غائب"), QStringLiteral("غیاب")), stats.absentDays, AppColors::error()},
        {l10n.pick(QStringLiteral("إجازة"), QStringLiteral("مۆڵەت")), stats.leaveDays, AppColors::violet()},
    };
    const int perRow = qMax(1, (parent->width() > 0 ? parent->width() : 600) / 160);
    int index = 0;
    for (const auto &metric : metrics) {
        QWidget *chip = report_view::chip(metric.label, QString::number(metric.value), metric.colour, holder);
        chip->setFixedWidth(150);
        grid->addWidget(chip, index / perRow, index % perRow);
        ++index;
    }
    grid->setColumnStretch(perRow, 1);
    return holder;
}

QWidget *EmployeeAttendanceReportDetailPage::_days(
    const EmployeeMonthAttendanceStats &stats, bool table, QWidget *parent)
{
    const AppLocalizations &l10n = viewL10n();
    const QString dayLabel = l10n.pick(QStringLiteral("اليوم"), QStringLiteral("ڕۆژ"));
    const QString statusLabel = l10n.pick(QStringLiteral("الحالة"), QStringLiteral("دۆخ"));
    const QString inLabel = l10n.pick(QStringLiteral("الحضور"), QStringLiteral("ئامادەبوون"));
    const QString outLabel = l10n.pick(QStringLiteral("الانصراف"), QStringLiteral("دەرچوون"));
    if (stats.rows.isEmpty()) {
        auto *empty = new QLabel(
            l10n.pick(QStringLiteral("لا توجد بيانات لهذا الشهر"), QStringLiteral("هیچ داتایەک نییە بۆ ئەم مانگە")),
            parent);
        empty->setObjectName(QStringLiteral("emptyText"));
        empty->setAlignment(Qt::AlignCenter);
        empty->setStyleSheet(QStringLiteral("font-size: 15px; color: %1;").arg(AppColors::bodyText().name()));
        return empty;
    }
    if (table) {
        auto *grid = new QTableWidget(int(stats.rows.size()), 4, parent);
        grid->setObjectName(QStringLiteral("dailyTable"));
        grid->setHorizontalHeaderLabels({dayLabel, statusLabel, inLabel, outLabel});
        grid->verticalHeader()->hide();
        grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        grid->setStyleSheet(
            QStringLiteral("QTableWidget { background: white; border: 1px solid %1; border-radius: 12px; "
                           "font-size: 14px; }")
                .arg(AppColors::sectionDivider().name()));
        grid->verticalHeader()->setDefaultSectionSize(40);
        for (int index = 0; index < int(stats.rows.size()); ++index) {
            const EmployeeMonthAttendanceDayRow &day = stats.rows.at(index);
            grid->setItem(index, 0, new QTableWidgetItem(day.dayLabel));
            auto *status = new QTableWidgetItem(day.statusText);
            status->setForeground(QColor(QRgb(day.statusColor)));
            QFont bold = status->font();
            bold.setWeight(QFont::DemiBold);
            status->setFont(bold);
            grid->setItem(index, 1, status);
            grid->setItem(index, 2, new QTableWidgetItem(day.checkInText));
            grid->setItem(index, 3, new QTableWidgetItem(day.checkOutText));
        }
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grid->setFixedHeight(grid->horizontalHeader()->sizeHint().height() + 40 * int(stats.rows.size()) + 4);
        return grid;
    }
    auto *holder = new QWidget(parent);
    holder->setObjectName(QStringLiteral("dailyCards"));
    auto *column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    for (const EmployeeMonthAttendanceDayRow &day : stats.rows) {
        auto *card = new QFrame(holder);
        card->setObjectName(QStringLiteral("dailyCard"));
        card->setStyleSheet(
            QStringLiteral("#dailyCard { background: white; border: 1px solid %1; border-radius: 12px; }")
                .arg(AppColors::sectionDivider().name()));
        auto *lines = new QVBoxLayout(card);
        lines->setContentsMargins(12, 10, 12, 10);
        auto *top = new QHBoxLayout;
        auto *date = new QLabel(day.dayLabel, card);
        date->setStyleSheet(QStringLiteral("font-size: 15px; font-weight: 700; color: %1; border: none;")
                                .arg(AppColors::appBarTitle().name()));
        auto *status = new QLabel(day.statusText, card);
        status->setStyleSheet(QStringLiteral("font-size: 14px; font-weight: 700; color: %1; border: none;")
                                  .arg(QColor(QRgb(day.statusColor)).name()));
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
