#include "widget/side_text.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace corvantile {

namespace {

Qt::LayoutDirection directionOf(const QPainter &painter)
{
    const Qt::LayoutDirection own = painter.layoutDirection();
    return own == Qt::LayoutDirectionAuto ? QGuiApplication::layoutDirection() : own;
}

} // namespace

Qt::Alignment sideAlignment(const QPainter &painter, TextSide side)
{
    const bool rightToLeft = directionOf(painter) == Qt::RightToLeft;
    const bool right = rightToLeft == (side == TextSide::start);
    return Qt::AlignAbsolute | (right ? Qt::AlignRight : Qt::AlignLeft);
}

void drawSideText(QPainter &painter, const QRectF &box, TextSide side, const QString &text, int flags)
{
    const Qt::Alignment vertical = Qt::Alignment::fromInt(flags & Qt::AlignVertical_Mask);
    const int others = flags & ~int(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::AlignAbsolute);
    const int placed = (sideAlignment(painter, side) | (vertical ? vertical : Qt::AlignVCenter)).toInt() | others;
    const bool wraps = flags & (Qt::TextWordWrap | Qt::TextWrapAnywhere);
    const QString shown = wraps ? text : QFontMetricsF(painter.font()).elidedText(text, Qt::ElideRight, box.width());
    painter.drawText(box, placed, shown);
}

} // namespace corvantile
