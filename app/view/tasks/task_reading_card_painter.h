#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;

namespace corvantile::taskreading {

// Drawing helpers shared by the painted cards of the history and the log.
void paintCardFrame(QPainter &painter, const QRectF &card);
// A picture cover-fitted in the box (round when radius is negative) at its fade-in opacity, over the person icon on
// subtleBorder until it is opaque; the icon alone without a picture.
void paintPicture(QPainter &painter, const QRectF &box, double radius, const QImage &picture, double opacity);
// The width of a pill with this text.
[[nodiscard]] double pillWidth(const QString &label);
// A rounded pill with its text, ending at the right edge given; gives its width.
double paintPillFromRight(QPainter &painter, double right, double top, const QString &label, const QColor &colour,
    const QColor &background, const QColor &border = {});
// Text in the app font within a box.
void paintText(QPainter &painter, const QRectF &box, const QString &text, int size, int weight, const QColor &colour,
    Qt::Alignment alignment);

} // namespace corvantile::taskreading
