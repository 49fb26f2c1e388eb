#pragma once

#include <QRectF>
#include <QSizeF>

#include <optional>

namespace platform {
class DesignScale;
}

namespace corvantile {

// Where the tutorial bubble and its arrow sit for a step, in page pixels.
struct BranchesTutorialPlacement
{
    double margin = 0; // each side of the bubble
    double arrowWidth = 0; // B: the arrow strip's width
    double arrowStripHeight = 0;
    double targetX = 0;
    double arrowFraction = 0; // F: the tip as a share of the strip width
    double bubbleTop = 0; // the top of the arrow strip
    QRectF arrowStrip;
    // Left, right and top of the bubble under the strip; its height is the card's own.
    double bubbleLeft = 0;
    double bubbleRight = 0;
};

// The bubble for a step pointing at the first card (steps 0 and 2) or its edit button (step 1); an unset rectangle
// falls back to fixed shares of the page. On a page too small for a clamp the bubble still stays on the page.
[[nodiscard]] BranchesTutorialPlacement placeBranchesTutorial(int step, const std::optional<QRectF> &cardRect,
    const std::optional<QRectF> &editRect, const QSizeF &page, const platform::DesignScale &scale);

// The x of the up-pointing arrow's tip in a strip of that width: the fraction of it, 11 pixels in from either end.
[[nodiscard]] double upTriangleTipX(double fraction, double width);

} // namespace corvantile
