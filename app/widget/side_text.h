#pragma once

#include <Qt>

class QPainter;
class QRectF;
class QString;

namespace corvantile {

// The start side of a line is where reading begins: the right in a right-to-left layout.
enum class TextSide { start, end };

// The side as an alignment on screen (Qt::AlignAbsolute with Qt::AlignLeft or Qt::AlignRight) for the direction of
// the widget painted on, else the painter's, else the application's (an image, a printer).
[[nodiscard]] Qt::Alignment sideAlignment(const QPainter &painter, TextSide side);

// Draws the text in the painter's font against the side of the box, centred in its height unless flags hold a
// vertical alignment of their own. One line is elided at its reading end when it does not fit; with
// Qt::TextWordWrap in flags the text wraps instead and nothing is elided.
void drawSideText(QPainter &painter, const QRectF &box, TextSide side, const QString &text, int flags = 0);

} // namespace corvantile
