/*
 * Finds where two pictures differ by comparing their grey levels pixel by pixel, and can draw two
 * texts itself to compare them uncut. The side of a difference is then read from the middle of its
 * bounds.
 */
#include "text_ink.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <cstdlib>

namespace testsupport {

namespace {

QImage whole(const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    const int room = metrics.height();
    QImage picture(metrics.horizontalAdvance(text) + 2 * room, 3 * room, QImage::Format_ARGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.setLayoutDirection(Qt::RightToLeft);
    // The point is the left end of the baseline, which puts the line of text in the middle third
    // of the picture's height.
    painter.drawText(QPoint(room, room + metrics.ascent()), text);
    return picture;
}

} // namespace

QRect differenceBounds(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return {};
    const QImage left = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage right = b.convertToFormat(QImage::Format_Grayscale8);
    QRect bounds;
    for (int y = 0; y < left.height(); ++y) {
        const uchar *one = left.constScanLine(y);
        const uchar *other = right.constScanLine(y);
        for (int x = 0; x < left.width(); ++x) {
            // A difference of 40 is ignored and 41 counts, so faint changes at glyph edges do not
            // widen the bounds.
            if (std::abs(int(one[x]) - int(other[x])) > 40)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

QRect differenceBoundsWhenWhole(const QFont &font, const QString &a, const QString &b)
{
    return differenceBounds(whole(font, a), whole(font, b));
}

Qt::Alignment differenceSide(const QImage &a, const QImage &b)
{
    const QRect bounds = differenceBounds(a, b);
    if (bounds.isEmpty())
        return {};
    // For a width of 100, a middle at 49 gives 98 and is left, while 50 gives 100 and is right.
    return 2 * bounds.center().x() < a.width() ? Qt::AlignLeft : Qt::AlignRight;
}

} // namespace testsupport
