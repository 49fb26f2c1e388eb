#pragma once

#include <QString>

#include <functional>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace platform {
class PullToRefresh;
class RefreshRunner;
class ShimmerEffect;
} // namespace platform

namespace corvantile {
class ScrollPlace;
}

namespace corvantile::dailysummary {

// Fills a daily summary page's content: the page background, the back bar with the title and, under it, the column
// "ملخص اليوم" over a scroll area holding the summary card that `summary` builds (five parts of the width),
// beside the list column that `listColumn` makes (seven parts). The summary keeps its place across rebuilds.
void buildPage(QWidget *content, const QString &title, const std::function<void(QWidget *content)> &summary,
    const std::function<QWidget *()> &listColumn, ScrollPlace *summaryPlace);

// The list column's scroll area with its content a section that `list` builds, inside the pull-to-refresh of the
// page's runner (which outlives a rebuild during its refresh), keeping its place across rebuilds.
[[nodiscard]] platform::PullToRefresh *refreshingList(QScrollArea *area,
    const std::function<void(QWidget *content)> &list, platform::RefreshRunner *runner, ScrollPlace *place);

// A white card of the summaries: radius 18 inside a light border.
[[nodiscard]] QWidget *card(const QString &name, QWidget *parent);
// A frameless scroll area without a horizontal bar that shows the page behind it.
[[nodiscard]] QScrollArea *scrollArea(QWidget *parent);
// The summary card at the top of its content, with an empty column of 16-unit margins for the caller to fill.
[[nodiscard]] QWidget *summaryCard(const QString &name, QWidget *content);

// The loading shapes: the ring and its three lines in the row, and the two rows of two count tiles.
void skeletonRatio(QHBoxLayout *row, QVBoxLayout *lines, platform::ShimmerEffect *shimmer, QWidget *card);
void skeletonTiles(QVBoxLayout *inside, platform::ShimmerEffect *shimmer, QWidget *card);

} // namespace corvantile::dailysummary
