#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace corvantile {

// A line icon of the assets in one colour, design-sized, as a label.
[[nodiscard]] QLabel *settingsIconLabel(const QString &name, const QColor &colour, double designSize, QWidget *parent);

} // namespace corvantile
