#pragma once

#include <QColor>
#include <QPixmap>

class QPainter;
class QRect;

namespace corvantile {

// A card's face (its fill, a one-pixel border and rounded corners) drawn once for a size and radius, then copied: a
// list's delegate paints many cards of one size, and stroking an antialiased rounded border for every row costs more
// than the rest of the row.
class CardFaceCache
{
public:
    CardFaceCache(const QColor &fill, const QColor &border);

    void paint(QPainter &painter, const QRect &card, int radius) const;

private:
    QColor _fill;
    QColor _border;
    mutable QPixmap _face;
    mutable int _faceRadius = -1;
};

} // namespace corvantile
