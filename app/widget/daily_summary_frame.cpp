#include "widget/daily_summary_frame.h"

#include "utils/app_colors.h"
#include "widget/corvantile_app_bar.h"
#include "widget/daily_summary_charts.h"
#include "widget/live_section.h"
#include "widget/page_frame.h"
#include "widget/page_kit.h"

#include "platform/design_size.h"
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

void buildPage(QWidget *page, const QString &title, const std::function<void(QWidget *content)> &summary,
    const std::function<QWidget *()> &listColumn)
{
    page->setLayoutDirection(Qt::RightToLeft);
    fillBackground(page, AppColors::pageBackground());
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    CorvantileAppBar::Options bar;
    bar.leading = CorvantileAppBar::leadingBack();
    column->addWidget(new CorvantileAppBar(title, bar, page));
    auto *body = new QHBoxLayout;
    body->setContentsMargins(px(16), px(14), px(16), px(12));
    body->setSpacing(px(16));
    column->addLayout(body, 1);

    auto *insights = new QWidget(page);
    auto *insightsColumn = new QVBoxLayout(insights);
    insightsColumn->setContentsMargins(0, 0, 0, 0);
    insightsColumn->setSpacing(px(10));
    insightsColumn->addWidget(text(
        QCoreApplication::translate("DailySummaryFrame", "ملخص اليوم"), 16, AppColors::titleText(), 800, insights));
    QScrollArea *summaryScroll = scrollArea(insights);
    kit::setSeeThroughWidget(summaryScroll, new LiveSection(summary));
    insightsColumn->addWidget(summaryScroll, 1);
    body->addWidget(insights, 5);
    body->addWidget(listColumn(), 7);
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
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return area;
}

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
    ring->setFixedSize(px(112), px(112));
    row->addWidget(ring);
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
            auto *tile = new platform::SkeletonBox(shimmer, px(14), card);
            tile->setFixedHeight(px(64));
            tiles->addWidget(tile);
        }
        inside->addLayout(tiles);
    }
}

} // namespace corvantile::dailysummary
