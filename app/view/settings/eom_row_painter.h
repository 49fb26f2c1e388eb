#pragma once

#include "utils/employee_of_month_format.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRect>

class QPainter;

namespace corvantile {

// Drawing shared by the employee of the month's table rows and rank cards: the figure chips, wrapped right to left
// and packed to the left, and the avatar.
class EomRowPainter final
{
public:
    EomRowPainter() = delete;

    // The text's advance in its face (appFontFor, chosen by its words) at that size.
    [[nodiscard]] static int textWidth(const QString &text, int pixelSize, QFont::Weight weight);
    // The height the chips take in a line of that width.
    [[nodiscard]] static int chipsHeight(const QList<EomFigureChip> &chips, int width);
    static void paintChips(QPainter &painter, const QList<EomFigureChip> &chips, const QRect &area);
    // The photo, cover-fitted, or a person on a pale ground, in a rounded square (radius 0: a circle).
    static void paintAvatar(QPainter &painter, const QRect &square, const QImage &photo, int radius,
        const QColor &personColour, const QColor &ground);
    static void paintText(QPainter &painter, const QRect &area, const QString &text, int pixelSize,
        QFont::Weight weight, const QColor &colour, int flags);
};

} // namespace corvantile
