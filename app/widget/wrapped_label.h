#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace corvantile {

// A label in the app font for its text (Kurdish stays whole), leading-aligned and wrapping, in the colour given on
// no background.
[[nodiscard]] QLabel *wrappedLabel(
    const QString &value, int size, QFont::Weight weight, const QColor &colour, QWidget *parent);
// The same label letting clicks through to what it lies on, such as a tile that is tapped.
[[nodiscard]] QLabel *passiveLabel(
    const QString &value, int size, QFont::Weight weight, const QColor &colour, QWidget *parent);

} // namespace corvantile
