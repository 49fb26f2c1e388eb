#include "view/branches/branches_tutorial_geometry.h"

#include "platform/design_scale.h"

#include <algorithm>

namespace corvantile {

namespace {

constexpr double kMarginUnits = 32;
constexpr double kStripUnits = 14;
constexpr double kMinArrowWidth = 80;
constexpr double kTipInset = 11;

// As a clamp, but a range without room (high below low) gives its high end, which keeps the bubble on the page.
double clampOrHigh(double value, double low, double high)
{
    if (high < low)
        return std::max(0.0, high);
    return std::clamp(value, low, high);
}

double targetX(int step, const std::optional<QRectF> &card, const std::optional<QRectF> &edit, double width,
    const platform::DesignScale &scale)
{
    if (step == 1) {
        if (edit)
            return edit->center().x();
        if (card)
            return card->left() + scale.w(kMarginUnits);
        return 0.18 * width;
    }
    return card ? card->center().x() : 0.5 * width;
}

double bubbleTop(int step, const std::optional<QRectF> &card, const std::optional<QRectF> &edit, double height)
{
    const double cardBottom = card ? card->bottom() : 0.36 * height;
    const double editBottom = edit ? edit->bottom() : 0.52 * height;
    switch (step) {
    case 0:
        return clampOrHigh(cardBottom + 10, 100, 0.68 * height);
    case 1:
        return clampOrHigh(editBottom + 6, 160, 0.62 * height);
    case 2:
        return clampOrHigh(cardBottom + 8, 140, 0.65 * height);
    default:
        return 240;
    }
}

} // namespace

BranchesTutorialPlacement placeBranchesTutorial(int step, const std::optional<QRectF> &cardRect,
    const std::optional<QRectF> &editRect, const QSizeF &page, const platform::DesignScale &scale)
{
    const double width = page.width();
    BranchesTutorialPlacement placement;
    placement.margin = scale.w(kMarginUnits);
    placement.arrowWidth = std::min(std::max(width - 2 * placement.margin, kMinArrowWidth), std::max(width, 0.0));
    placement.arrowStripHeight = scale.h(kStripUnits);
    placement.targetX = targetX(step, cardRect, editRect, width, scale);
    // Held within the strip only: a share of its ends would move the tip off a button near the card's edge on a
    // wide window (the painter keeps the tip 11 pixels in).
    placement.arrowFraction = placement.arrowWidth > 0
        ? std::clamp((placement.targetX - placement.margin) / placement.arrowWidth, 0.0, 1.0)
        : 0.5;
    placement.bubbleTop = bubbleTop(step, cardRect, editRect, page.height());
    placement.bubbleLeft = std::min(placement.margin, width / 2);
    placement.bubbleRight = std::max(width - placement.margin, width / 2);
    const double centre = (placement.bubbleLeft + placement.bubbleRight) / 2;
    placement.arrowStrip = QRectF(
        centre - placement.arrowWidth / 2, placement.bubbleTop, placement.arrowWidth, placement.arrowStripHeight);
    return placement;
}

double upTriangleTipX(double fraction, double width)
{
    const double x = fraction * width;
    if (width < 2 * kTipInset)
        return width / 2;
    return std::clamp(x, kTipInset, width - kTipInset);
}

} // namespace corvantile
