/*
 * Puts together a daily summary page and the shapes used in it. buildPage sets a scrolling summary
 * beside the column that the caller's function returns. refreshingList treats a list area the same
 * way, with a LiveSection as content and a ScrollPlace following the area, then wraps it in a
 * PullToRefresh. Both use the ScrollPlace without a null test, so the caller must supply one.
 */
#include "widget/daily_summary_frame.h"

#include "utils/app_colors.h"
#include "widget/daily_summary_charts.h"
#include "widget/live_section.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"
#include "widget/scroll_place.h"

#include "platform/design_size.h"
#include "platform/pull_to_refresh.h"
#include "platform/skeleton_box.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

/* TRANSLATOR DailySummaryFrame

   Stays Arabic in the Kurdish interface too.
*/

namespace corvantile::dailysummary {

using namespace Qt::StringLiterals;
using platform::px;

void buildPage(QWidget *content, const QString &title, const std::function<void(QWidget *content)> &summary,
    const std::function<QWidget *()> &listColumn, ScrollPlace *summaryPlace)
{
    PageFrame::Options options;
    options.title = title;
    options.scrolls = false;
    options.margins = QMargins(px(16), px(14), px(16), px(12));
    const PageFrame frame(content, options);
    auto *body = new QHBoxLayout;
    body->setSpacing(px(16));
    frame.column()->addLayout(body, 1);

    auto *insights = new QWidget(frame.body());
    auto *insightsColumn = new QVBoxLayout(insights);
    insightsColumn->setContentsMargins(0, 0, 0, 0);
    insightsColumn->setSpacing(px(10));
    insightsColumn->addWidget(text(
        //: A label of the daily summary frame.
        QCoreApplication::translate("DailySummaryFrame", "ملخص اليوم"), 16, AppColors::titleText(), 800, insights));
    QScrollArea *summaryScroll = scrollArea(insights);
    kit::setSeeThroughWidget(summaryScroll, new LiveSection(summary));
    summaryPlace->follow(summaryScroll);
    insightsColumn->addWidget(summaryScroll, 1);
    // Stretch 5 against 7: of 1200 units left beside the gap, the summary gets 500 and the list
    // 700.
    body->addWidget(insights, 5);
    body->addWidget(listColumn(), 7);
}

platform::PullToRefresh *refreshingList(QScrollArea *area, const std::function<void(QWidget *content)> &list,
    platform::RefreshRunner *runner, ScrollPlace *place)
{
    kit::setSeeThroughWidget(area, new LiveSection(list));
    place->follow(area);
    // The area needs its parent before this call, because that parent is handed on to the
    // PullToRefresh.
    return new platform::PullToRefresh(area, runner, area->parentWidget());
}

QWidget *card(const QString &name, QWidget *parent)
{
    auto *card = new QWidget(parent);
    card->setObjectName(name);
    kit::paintCard(card, {AppColors::surface(), AppColors::cardBorder(), px(18), 1});
    return card;
}

QScrollArea *scrollArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    // Lets the content follow the width of the viewport, which matters because there is no
    // horizontal bar to reach the rest.
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

// content must have no layout yet, since a widget holds just one. The stretch below the card keeps
// it at its own height instead of filling the scroll area. Callers add to the layout of the
// returned shell.
QWidget *summaryCard(const QString &name, QWidget *content)
{
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    QWidget *shell = card(name, content);
    column->addWidget(shell);
    column->addStretch();
    auto *inside = new QVBoxLayout(shell);
    inside->setContentsMargins(px(16), px(16), px(16), px(16));
    inside->setSpacing(px(14));
    return shell;
}

void skeletonRatio(QHBoxLayout *row, QVBoxLayout *lines, platform::ShimmerEffect *shimmer, QWidget *card)
{
    auto *ring = new platform::SkeletonBox(shimmer, -1, card);
    // Matches the 112-unit diameter of completionRing, so the space stays the same when the real
    // ring takes over.
    ring->setFixedSize(px(112), px(112));
    row->addWidget(ring);
    // 0 marks the line without a fixed width, which is free to take the rest of the column.
    for (const int width : {150, 110, 0}) {
        auto *line = new platform::SkeletonBox(shimmer, px(6), card);
        line->setFixedHeight(px(12));
        if (width > 0)
            line->setFixedWidth(px(width));
        lines->addWidget(line);
    }
    row->addLayout(lines, 1);
}

void skeletonTiles(QVBoxLayout *inside, platform::ShimmerEffect *shimmer, QWidget *card)
{
    for (int i = 0; i < 2; ++i) {
        auto *tiles = new QHBoxLayout;
        for (int j = 0; j < 2; ++j) {
            // The 14-unit radius is that of countTile, so the shape has the corners of the tile it
            // stands for.
            auto *tile = new platform::SkeletonBox(shimmer, px(14), card);
            tile->setFixedHeight(px(64));
            tiles->addWidget(tile);
        }
        inside->addLayout(tiles);
    }
}

} // namespace corvantile::dailysummary
