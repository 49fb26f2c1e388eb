/*
 * Shows either a hub, with a month bar, preview figures and two report entries, or one of the two
 * monthly reports, according to the subview of a controller that the tab creates and owns. Taps
 * change the controller, and build then draws what its state asks for through _buildHub or
 * _buildReport. The hub is made again at each build, while a report is kept in _report and moved
 * into the new content, so that it is not reloaded by a mere rebuild. Pull-to-refresh goes through
 * _refresh, which belongs to the tab and so lasts across builds.
 */
#include "view/branch/branch_statistics_tab.h"

#include "controller/branch/branch_statistics_controller.h"
#include "utils/app_colors.h"
#include "utils/report_ui_typography.h"
#include "view/branch/branch_glyph.h"
#include "view/branch/statistics_report_factory.h"
#include "widget/load_failure.h"
#include "widget/my_text.h"
#include "widget/not_current_bar.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/tap_tile.h"

#include "platform/design_size.h"
#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/pull_to_refresh.h"
#include "platform/refresh_runner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScrollArea>
#include <QVBoxLayout>

namespace corvantile {

using platform::px;
using Shape = BranchGlyph::Shape;
using Subview = BranchStatisticsController::Subview;

using namespace Qt::StringLiterals;

namespace {

// Compared with the width of the hub as it is, without px().
constexpr double kWideFrom = 720;

// Mouse events pass through the text, so a tap on a label inside a tile or card still counts as a
// tap on the tile.
MyText *label(QWidget *parent, const QString &name, const QString &value, double size, QColor colour,
    QFont::Weight weight = QFont::Normal, int maxLines = 1)
{
    MyText::Style style;
    style.color = colour;
    style.fontWeight = weight;
    style.maxLines = maxLines;
    style.overflow = MyText::Overflow::Ellipsis;
    auto *text = new MyText(value, size, style, parent);
    text->setObjectName(name);
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    return text;
}

void paintWhiteCard(QWidget *widget)
{
    kit::paintCard(widget, {AppColors::surface(), AppColors::cardBorder(), px(14), 1});
}

// A value not known yet shows the ring ("chipBusy") and, when given, how far its count has got ("chipProgress").
QWidget *previewChip(QWidget *parent, const QString &name, const QString &title, const std::optional<QString> &value,
    const QColor &colour, const QString &progress = {})
{
    auto *chip = new QWidget(parent);
    chip->setObjectName(name);
    // Holds the shown text, or an empty string as long as the value is unknown.
    chip->setProperty("value", value.value_or(QString()));
    paintWhiteCard(chip);
    auto *column = new QVBoxLayout(chip);
    column->setContentsMargins(px(14), px(12), px(14), px(12));
    column->setSpacing(px(6));
    column->addWidget(
        label(chip, u"chipLabel"_s, title, ReportUiTypography::chipLabel(), AppColors::bodyText(), QFont::DemiBold, 2));
    // Values of one row stay on one line whatever their labels' line counts.
    column->addStretch(1);
    // The value decides between two endings: a known one is written out and the progress is
    // ignored, an unknown one gets the ring, with the progress beside it when there is any.
    if (value) {
        column->addWidget(
            label(chip, u"chipValue"_s, *value, ReportUiTypography::chipValue(), colour, QFont::ExtraBold));
        return chip;
    }
    auto *line = new QHBoxLayout;
    line->setSpacing(px(8));
    auto *ring = new platform::ProgressRing(chip);
    ring->setObjectName(u"chipBusy"_s);
    ring->setColor(colour);
    ring->setFixedSize(px(20), px(20));
    line->addWidget(ring);
    if (!progress.isEmpty())
        line->addWidget(label(chip, u"chipProgress"_s, progress, ReportUiTypography::chipLabel(), AppColors::bodyText(),
            QFont::DemiBold));
    line->addStretch(1);
    column->addLayout(line);
    return chip;
}

} // namespace

BranchStatisticsTab::BranchStatisticsTab(BranchHomeController *home, QWidget *parent)
    : platform::View(parent)
    , _controller(new BranchStatisticsController(home, this))
    , _refresh(new platform::RefreshRunner(
          [controller = QPointer(_controller)]() -> QCoro::Task<> {
              // The runner holds the controller through a QPointer taken while the members are
              // initialised, so _controller has to be declared before _refresh; otherwise the
              // pointer would be made from an unset value.
              if (controller)
                  co_await controller->loadPreview();
          },
          this))
{
    setObjectName(u"branchStatisticsTab"_s);
    _controller->start();
}

BranchStatisticsTab::~BranchStatisticsTab() = default;

void BranchStatisticsTab::build(QWidget *content)
{
    if (_controller->subview.get() == Subview::hub) {
        // Back at the hub the report is given up. deleteLater waits for the event loop, so a
        // report whose own handler led here is not destroyed while that handler still runs.
        if (_report)
            _report->deleteLater();
        _buildHub(content);
    } else {
        _buildReport(content);
    }
}

void BranchStatisticsTab::_buildReport(QWidget *content)
{
    BranchStatisticsController &c = *_controller;
    const auto kind = c.subview.get() == Subview::financial ? StatisticsReportFactory::Kind::financial
                                                            : StatisticsReportFactory::Kind::attendance;
    // Part of the report's key: when the tick changes, the key no longer matches and a new report
    // takes the old one's place, which is how a reload is carried out.
    const int tick = c.reloadTick();
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    // The object name serves as the identity of the report. The same kind and tick keep the widget
    // with its state; a change in either makes a new one. This relies on the factory naming the
    // widget with the same key. A new year or month alone does not replace the report, since
    // neither is in the key; both are only handed over at creation.
    if (!_report || _report->objectName() != StatisticsReportFactory::key(kind, tick)) {
        if (_report)
            _report->deleteLater();
        _report = StatisticsReportFactory::create(
            kind, tick, c.year.peek(), c.month.peek(), [controller = QPointer(_controller)] {
                if (controller)
                    controller->backToHub();
            });
    }
    // The kept report has to move into the content of this build, or it would stay with the
    // content it was placed in before.
    _report->setParent(content);
    layout->addWidget(_report);
    // Changing the parent hides a widget, even one that was visible, so it has to be shown again.
    _report->show();
}

void BranchStatisticsTab::_buildHub(QWidget *content)
{
    BranchStatisticsController &c = *_controller;
    fillBackground(content, AppColors::workspaceBackground());
    auto *outer = new QVBoxLayout(content);
    outer->setContentsMargins(0, 0, 0, 0);
    // Created without a parent and handed to the pull-to-refresh wrapper, which is the widget that
    // goes into the layout.
    auto *scroll = new QScrollArea;
    scroll->setObjectName(u"statisticsScroll"_s);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    fillBackground(scroll->viewport(), AppColors::workspaceBackground());
    auto *pull = new platform::PullToRefresh(scroll, _refresh, content);
    pull->setColor(AppColors::primary());
    outer->addWidget(pull);
    auto *body = new QWidget;
    body->setObjectName(u"statisticsBody"_s);
    fillBackground(body, AppColors::workspaceBackground());
    scroll->setWidget(body);
    auto *centre = new QHBoxLayout(body);
    centre->setContentsMargins(0, 0, 0, 0);
    // Measured from the whole window, not from the tab. The same number fixes the width of the hub
    // and later decides whether the chips stand in one row, so the two cannot disagree.
    const double width = BranchStatisticsController::hubContentMaxWidth(window()->width());
    auto *hub = new QWidget(body);
    hub->setObjectName(u"statisticsHub"_s);
    hub->setFixedWidth(int(width));
    centre->addWidget(hub, 0, Qt::AlignHCenter | Qt::AlignTop);
    auto *column = new QVBoxLayout(hub);
    column->setContentsMargins(px(20), px(20), px(20), px(24));
    column->setSpacing(px(14));

    column->addWidget(
        //: A label of the branch statistics tab.
        label(hub, u"statisticsTitle"_s, tr("الإحصائيات"), 22, AppColors::appBarTitle(), QFont::ExtraBold));
    column->addWidget(label(hub, u"statisticsSubtitle"_s, tr("تقارير شهرية وأرقام أداء الفرع"), 14,
        AppColors::bodyText(), QFont::Normal, 2));
    // Added before the state of the preview is looked at, so another month can be chosen while one
    // is loading or after it has failed.
    column->addWidget(_monthBar(hub));
    // Exactly one of three things follows: a ring while the preview loads, a failure with a retry
    // in place of the figures, or the figures themselves. Loading is asked first, so a retry
    // replaces the old failure with the ring.
    if (c.previewLoading.get()) {
        auto *ring = new platform::ProgressRing(hub);
        ring->setObjectName(u"previewLoading"_s);
        ring->setColor(AppColors::primary());
        ring->setFixedSize(px(32), px(32));
        column->addWidget(ring, 0, Qt::AlignHCenter);
    } else if (const LoadState &preview = c.previewLoad.get(); preview.isFailed()) {
        QWidget *failure = loadFailure(
            preview.failure,
            [controller = QPointer(_controller)] {
                if (controller)
                    controller->retryPreview();
            },
            hub);
        failure->setObjectName(u"statisticsLoadFailure"_s);
        column->addWidget(failure);
    } else {
        // Still the load state read in the condition above, whose name stays in scope in this
        // branch. Stale figures remain visible under a bar that gives the failure and a retry,
        // unlike a failed load, which has none to show.
        if (preview.isStale()) {
            column->addWidget(notCurrentBar(
                preview.failure,
                [controller = QPointer(_controller)] {
                    if (controller)
                        controller->retryPreview();
                },
                hub));
        }
        column->addWidget(_previewTotals(hub, width >= kWideFrom));
    }
    //: A label of the branch statistics tab.
    column->addWidget(label(hub, u"reportsSectionTitle"_s, tr("التقارير الشهرية"), ReportUiTypography::sectionTitle(),
        AppColors::appBarTitle(), QFont::Bold));
    column->addWidget(_entryCard(hub, u"financialReportEntry"_s, int(Shape::Wallet), AppColors::primaryTint(),
        //: A text of the branch statistics tab.
        tr("التقرير المالي"), tr("ملخص شهري للرواتب والخصومات والمكافآت"), &BranchStatisticsController::openFinancial));
    column->addWidget(_entryCard(hub, u"attendanceReportEntry"_s, int(Shape::Calendar), AppColors::greenWash(),
        //: A text of the branch statistics tab.
        tr("تقرير الحضور"), tr("ملخص شهري لنسب الحضور والتأخر والغياب"), &BranchStatisticsController::openAttendance));
    column->addStretch(1);
}

// The bar as a whole opens the month picker, and its two arrows are tiles of their own that step
// by one month. The year and month shown are the controller's, so the bar keeps no date itself.
QWidget *BranchStatisticsTab::_monthBar(QWidget *parent)
{
    BranchStatisticsController &c = *_controller;
    auto *bar = new TapTile(parent);
    bar->setObjectName(u"statisticsMonthBar"_s);
    paintWhiteCard(bar);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(px(8), px(8), px(8), px(8));
    // The references captured here are used only while this method runs. The tap handler inside
    // outlives it and therefore takes the step by value.
    const auto arrow = [&](const QString &name, Shape shape, int step) {
        auto *button = new TapTile(bar);
        button->setObjectName(name);
        //: What a screen reader reads for the statistics tab's arrow to the month before.
        const QString previousName = tr("الشهر السابق");
        //: What a screen reader reads for the statistics tab's arrow to the month after.
        const QString nextName = tr("الشهر التالي");
        // The button holds only a glyph, so a screen reader would have nothing to read without
        // this name; the tooltip reuses it.
        button->setAccessibleName(step < 0 ? previousName : nextName);
        button->setToolTip(button->accessibleName());
        button->setFixedSize(px(36), px(36));
        auto *layout = new QHBoxLayout(button);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new BranchGlyph(shape, 20, AppColors::primary(), button), 0, Qt::AlignCenter);
        // shiftMonth is asynchronous, so it is detached with this tab as its context rather than
        // waited for in the handler.
        connect(
            button, &TapTile::tapped, this, [this, step] { platform::detach(this, _controller->shiftMonth(step)); });
        return button;
    };
    // The previous month points to the start side, the next one to the end side.
    const bool rightToLeft = bar->layoutDirection() == Qt::RightToLeft;
    // The first item of a right-to-left row lands at the right edge, so the arrow to the month
    // before points right there and left in the other direction.
    row->addWidget(arrow(u"previousMonthButton"_s, rightToLeft ? Shape::ChevronRight : Shape::ChevronLeft, -1));
    row->addStretch(1);
    row->addWidget(new BranchGlyph(Shape::Calendar, 18, AppColors::primary(), bar));
    // The month is padded to two digits, so year 2031 and month 3 read "2031 / 03" and the label
    // keeps nearly the same width from month to month.
    row->addWidget(label(bar, u"statisticsMonthLabel"_s,
        //: A label of the branch statistics tab.
        tr("اختر الشهر") + u": "_s + u"%1 / %2"_s.arg(c.year.get()).arg(c.month.get(), 2, 10, QLatin1Char('0')), 15,
        AppColors::primary(), QFont::Bold));
    row->addStretch(1);
    row->addWidget(arrow(u"nextMonthButton"_s, rightToLeft ? Shape::ChevronLeft : Shape::ChevronRight, 1));
    connect(bar, &TapTile::tapped, this, [this] { platform::detach(this, _controller->pickMonth()); });
    return bar;
}

// Makes three chips and places them by width. Each value is optional, and an empty one turns its
// chip into a ring, so a figure that is late does not hold back the others.
QWidget *BranchStatisticsTab::_previewTotals(QWidget *parent, bool wide)
{
    const BranchStatisticsController &c = *_controller;
    auto *totals = new QWidget(parent);
    totals->setObjectName(u"previewTotals"_s);
    auto *grid = new QGridLayout(totals);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(px(12));
    // The average counts a month of records page by page: until it is known the chip says how far it has got.
    std::optional<QString> average;
    // Filled only while the average is loading and the number of pages is known. With 3 of 12
    // pages read the chip shows both numbers beside its ring; with a total of 0 it shows the ring
    // alone; once loaded, the average replaces both.
    QString averageProgress;
    if (!c.previewAttendanceLoading.get())
        average = BranchStatisticsController::averageText(c.previewAttendanceAverage.get());
    else if (const auto [read, total] = c.previewAttendancePages.get(); total > 0)
        averageProgress = tr("%1 من %2").arg(read).arg(total);
    // The order within a tuple is object name, title, value, colour and progress, and must match
    // the names unpacked in the loop below. The order of the chips also fixes their place in the
    // grid.
    const QList<std::tuple<QString, QString, std::optional<QString>, QColor, QString>> chips {
        {u"employeesChip"_s, tr("موظفون في التقرير"),
            BranchStatisticsController::countText(c.previewEmployeeCount.get()), AppColors::appBarTitle(), {}},
        //: A text of the branch statistics tab.
        {u"averageChip"_s, tr("متوسط الحضور"), average, AppColors::primary(), averageProgress},
        //: A text of the branch statistics tab.
        {u"remainingChip"_s, tr("إجمالي المتبقي"),
            BranchStatisticsController::remainingText(c.previewNetRemaining.get()), AppColors::success(), {}},
    };
    for (int index = 0; index < chips.size(); ++index) {
        const auto &[name, title, value, colour, progress] = chips.at(index);
        QWidget *chip = previewChip(totals, name, title, value, colour, progress);
        // Wide, the index is the column of a single row. Narrow, the first chip spans both columns
        // of row 0 and the other two share row 1: index 1 goes to column 0 and index 2 to column
        // 1.
        if (wide)
            grid->addWidget(chip, 0, index);
        else if (index == 0)
            grid->addWidget(chip, 0, 0, 1, 2);
        else
            grid->addWidget(chip, 1, index - 1);
    }
    return totals;
}

// Both report entries come from here and differ only in texts, glyph, tint and the controller
// method that a tap calls. That method returns nothing to wait for, so it needs no detach, unlike
// the month actions.
QWidget *BranchStatisticsTab::_entryCard(QWidget *parent, const QString &name, int glyph, const QColor &tint,
    const QString &title, const QString &subtitle, void (BranchStatisticsController::*open)())
{
    auto *entry = new TapTile(parent);
    entry->setObjectName(name);
    paintWhiteCard(entry);
    auto *row = new QHBoxLayout(entry);
    row->setContentsMargins(px(16), px(14), px(16), px(14));
    row->setSpacing(px(12));
    auto *square = new QWidget(entry);
    square->setObjectName(u"entryIcon"_s);
    square->setFixedSize(px(44), px(44));
    kit::paintCard(square, {tint, QColor(), px(12), 0});
    auto *squareLayout = new QHBoxLayout(square);
    squareLayout->setContentsMargins(0, 0, 0, 0);
    squareLayout->addWidget(new BranchGlyph(Shape(glyph), 22, AppColors::primary(), square), 0, Qt::AlignCenter);
    row->addWidget(square);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(px(2));
    lines->addWidget(
        label(entry, u"entryTitle"_s, title, ReportUiTypography::chipValue(), AppColors::appBarTitle(), QFont::Bold));
    lines->addWidget(label(entry, u"entrySubtitle"_s, subtitle, ReportUiTypography::tableHeading(),
        AppColors::bodyText(), QFont::Normal, 2));
    row->addLayout(lines, 1);
    row->addWidget(new BranchGlyph(Shape::ChevronLeft, 18, AppColors::bodyText(), entry));
    // The controller is a child of this tab and the connection has the tab as its context, so the
    // handler can use it without a null check.
    connect(entry, &TapTile::tapped, this, [this, open] { (_controller->*open)(); });
    return entry;
}

} // namespace corvantile

#include "moc_branch_statistics_tab.cpp"
