/*
 * Builds the pieces of a daily summary with free functions that share no state. A widget made with
 * a parent belongs to it; otherwise the layout or caller that takes it must own it. The labels in
 * the ring, the legend and the tiles come from text(), which sets font, colour and alignment in
 * one place. distribution() drops counts of 0 through keptSegments(), while statusBarChart() keeps
 * them as empty slots.
 */
#include "widget/daily_summary_charts.h"

#include "utils/app_colors.h"
#include "utils/app_fonts.h"
#include "widget/asset_picture.h"
#include "widget/flow_layout.h"
#include "widget/page_kit.h"

#include "platform/bar_chart.h"
#include "platform/completion_ring.h"
#include "platform/design_size.h"
#include "platform/distribution_bar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

/* TRANSLATOR DailySummaryCharts

   Stays Arabic in the Kurdish interface too.
*/

using namespace Qt::StringLiterals;

namespace corvantile::dailysummary {

using platform::px;

// Drops negative counts as well as 0 and leaves the input alone: counts of 5, 0, -1 and 3 give 5
// and 3.
QList<DailySummaryCount> keptSegments(const QList<DailySummaryCount> &counts)
{
    QList<DailySummaryCount> kept;
    std::copy_if(counts.cbegin(), counts.cend(), std::back_inserter(kept),
        [](const DailySummaryCount &count) { return count.count > 0; });
    return kept;
}

// Picks the font from the text itself as well as from size and weight. AlignAbsolute keeps the
// text on the right in both layout directions; plain AlignRight would be mirrored to the left in a
// right-to-left one.
QLabel *text(const QString &text, double size, const QColor &colour, int weight, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(appFontFor(text, platform::pxFont(size), QFont::Weight(weight)));
    label->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// Forwards to the overload below with the standard caption. The translation context is named by
// hand because a free function has no tr() of its own.
QWidget *completionRing(int percentRounded, double rate, QWidget *parent)
{
    //: A text of the daily summary charts.
    return completionRing(percentRounded, rate, parent, QCoreApplication::translate("DailySummaryCharts", "اليوم"));
}

// The figure and the arc come from separate arguments, so the caller keeps them in step: 2 done of
// 3 would be 67 with a rate of about 0.667.
QWidget *completionRing(int percentRounded, double rate, QWidget *parent, const QString &caption)
{
    auto *ring = new platform::CompletionRing(parent);
    ring->setObjectName(u"summaryRing"_s);
    ring->setDiameter(px(112));
    ring->setStrokeWidth(px(10));
    ring->setColours(AppColors::primary(), AppColors::border());
    ring->setFraction(rate);
    auto *middle = new QVBoxLayout(ring);
    middle->setSpacing(0);
    // Equal stretches above and below hold the two labels in the middle of the ring.
    middle->addStretch();
    QLabel *percent = text(QString::number(percentRounded) + QLatin1Char('%'), 22, AppColors::primary(), 800, ring);
    percent->setObjectName(u"summaryRingPercent"_s);
    percent->setAlignment(Qt::AlignCenter);
    middle->addWidget(percent);
    QLabel *captionLabel = text(caption, 12, AppColors::bodyText(), QFont::Medium, ring);
    captionLabel->setObjectName(u"summaryRingCaption"_s);
    captionLabel->setAlignment(Qt::AlignCenter);
    middle->addWidget(captionLabel);
    middle->addStretch();
    return ring;
}

QWidget *distribution(const QList<DailySummaryCount> &counts, QWidget *parent)
{
    auto *box = new QWidget(parent);
    box->setObjectName(u"summaryDistribution"_s);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(px(10));
    const QList<DailySummaryCount> kept = keptSegments(counts);
    auto *bar = new platform::DistributionBar(box);
    bar->setObjectName(u"summaryDistributionBar"_s);
    bar->setBarHeight(px(10));
    platform::ChartSections sections;
    for (const DailySummaryCount &count : kept)
        sections.append({double(count.count), count.colour});
    bar->setSections(sections);
    column->addWidget(bar);
    if (kept.isEmpty())
        return box;
    auto *legend = new QWidget(box);
    legend->setObjectName(u"summaryLegend"_s);
    auto *flow = new FlowLayout(px(14), px(6), legend);
    for (const DailySummaryCount &count : kept) {
        auto *entry = new QWidget(legend);
        auto *line = new QHBoxLayout(entry);
        line->setContentsMargins(0, 0, 0, 0);
        line->setSpacing(px(6));
        auto *dot = new QWidget(entry);
        dot->setFixedSize(px(8), px(8));
        // A radius of half the side turns the 8-unit square into a dot.
        kit::paintCard(dot, {count.colour, QColor(), px(4), 0});
        line->addWidget(dot);
        // The mark is a strong left-to-right character, so the digits take their direction from it
        // and not from the Arabic label before them.
        QLabel *label = text(count.label + QLatin1Char(' ') + kLeftToRightMark + QString::number(count.count), 12,
            AppColors::bodyText(), QFont::Medium, entry);
        label->setObjectName(u"summaryLegendEntry"_s);
        line->addWidget(label);
        flow->addWidget(entry);
    }
    column->addWidget(legend);
    return box;
}

platform::BarChart *statusBarChart(const QList<DailySummaryCount> &counts, QWidget *parent)
{
    auto *chart = new platform::BarChart(parent);
    chart->setObjectName(u"summaryBarChart"_s);
    platform::BarChart::Style style;
    style.barWidth = px(18);
    style.topRadius = px(8);
    style.valueAxisWidth = px(28);
    style.labelAxisHeight = px(28);
    chart->setStyle(style);
    platform::ChartSections bars;
    QStringList labels;
    for (const DailySummaryCount &count : counts) {
        // A count below 0 is drawn as 0, and a 0 keeps its place, so bars and labels stay the same
        // length: 5, 0 and 3 give three of each.
        bars.append({double(std::max(0, count.count)), count.colour});
        labels.append(count.label);
    }
    chart->setBars(bars, labels);
    chart->setFixedHeight(px(150));
    return chart;
}

QWidget *countTile(const QString &value, const QString &label, const QColor &colour, const QColor &background,
    QWidget *parent, const QString &icon, const QColor &iconColour)
{
    auto *tile = new QWidget(parent);
    tile->setObjectName(u"summaryTile"_s);
    kit::paintCard(tile, {background, QColor(), px(14), 0});
    auto *row = new QHBoxLayout(tile);
    row->setContentsMargins(px(12), px(10), px(12), px(10));
    row->setSpacing(px(10));
    if (!icon.isEmpty()) {
        auto *disc = new QLabel(tile);
        // The 18-unit icon in a disc of 34 leaves 8 on each side, and the radius of 17 makes the
        // disc round.
        disc->setFixedSize(px(34), px(34));
        disc->setAlignment(Qt::AlignCenter);
        kit::paintCard(disc, {AppColors::surface(), QColor(), px(17), 0});
        disc->setPixmap(assetIcon(icon, iconColour, px(18), tile->devicePixelRatioF()));
        row->addWidget(disc);
    }
    auto *column = new QVBoxLayout;
    column->setSpacing(px(2));
    QLabel *number = text(value, 20, colour, 800, tile);
    number->setObjectName(u"summaryTileValue"_s);
    column->addWidget(number);
    QLabel *caption = text(label, 12, AppColors::bodyText(), QFont::Medium, tile);
    caption->setObjectName(u"summaryTileLabel"_s);
    column->addWidget(caption);
    row->addLayout(column, 1);
    return tile;
}

QWidget *progressLine(double rate, QWidget *parent)
{
    auto *bar = new platform::DistributionBar(parent);
    bar->setObjectName(u"summaryProgress"_s);
    bar->setBarHeight(px(6));
    // A rate beyond the ends is pulled in, so the two parts add up to 1: 0.4 gives 0.4 and 0.6,
    // and 1.25 gives 1 and 0.
    const double filled = std::clamp(rate, 0.0, 1.0);
    bar->setSections({{filled, AppColors::primary()}, {1.0 - filled, AppColors::border()}});
    return bar;
}

} // namespace corvantile::dailysummary
