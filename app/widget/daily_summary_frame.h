#pragma once

#include <QString>

#include <functional>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class QWidget;

namespace platform {
class ShimmerEffect;
}

namespace corvantile::dailysummary {

// Fills a daily summary page: the page background, the back bar with the title and, under it, the column
// "ملخص اليوم" over a scroll area holding the summary card that `summary` builds (five parts of the width),
// beside the list column that `listColumn` makes (seven parts).
void buildPage(QWidget *page, const QString &title, const std::function<void(QWidget *content)> &summary,
    const std::function<QWidget *()> &listColumn);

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
