#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace corvantile {

class MyText;

namespace helpcard {

// The one look of the help and account cards: white, rounded, a thin subtleBorder border (styled by the card's class).
void applyLook(QWidget *card, double radius = 14);
[[nodiscard]] MyText *text(
    const QString &value, double size, const QColor &colour, QFont::Weight weight, QWidget *parent, int maxLines = 0);
// A rounded square filled with the tint colour, holding an asset icon in the icon colour.
[[nodiscard]] QWidget *iconBox(
    const QString &icon, const QColor &tint, const QColor &iconColour, double side, double iconSize, QWidget *parent);
// A bare asset icon, e.g. a tile's chevron.
[[nodiscard]] QWidget *icon(const QString &icon, const QColor &colour, double size, QWidget *parent);

} // namespace helpcard

} // namespace corvantile
