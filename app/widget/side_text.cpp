/*
 * Turns a reading-order side into a left or right on screen and draws text there. drawSideText
 * takes its horizontal alignment from sideAlignment, which in turn asks directionOf for the
 * direction in force.
 */
#include "widget/side_text.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QWidget>

namespace corvantile {

namespace {

// A painter begun on a widget takes the application's direction, which follows the toolkit's translation, not the
// widget's own.
Qt::LayoutDirection directionOf(const QPainter &painter)
{
    if (const auto *widget = dynamic_cast<const QWidget *>(painter.device()))
        return widget->layoutDirection();
    const Qt::LayoutDirection own = painter.layoutDirection();
    return own == Qt::LayoutDirectionAuto ? QGuiApplication::layoutDirection() : own;
}

} // namespace

Qt::Alignment sideAlignment(const QPainter &painter, TextSide side)
{
    const bool rightToLeft = directionOf(painter) == Qt::RightToLeft;
    // Start in right-to-left and end in left-to-right both compare equal and give the right; the
    // two other pairs give the left.
    const bool right = rightToLeft == (side == TextSide::start);
    return Qt::AlignAbsolute | (right ? Qt::AlignRight : Qt::AlignLeft);
}

void drawSideText(QPainter &painter, const QRectF &box, TextSide side, const QString &text, int flags)
{
    const Qt::Alignment vertical = Qt::Alignment::fromInt(flags & Qt::AlignVertical_Mask);
    // Horizontal flags from the caller are dropped, since side decides that. With AlignTop |
    // AlignHCenter | TextWordWrap, AlignTop stays as the vertical part and TextWordWrap goes into
    // others.
    const int others = flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::AlignAbsolute);
    const int placed
        = static_cast<int>((sideAlignment(painter, side) | (vertical ? vertical : Qt::AlignVCenter)).toInt()) | others;
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const QString shown = wraps ? text : QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, placed, shown);
}

} // namespace corvantile
