#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace corvantile {

// A label in the face its words need (appFontFor), design-sized, in one colour on no background.
[[nodiscard]] QLabel *settingsTextLabel(
    const QString &shown, int designSize, QFont::Weight weight, const QColor &colour, QWidget *parent);

} // namespace corvantile
