#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace corvantile {

// A label showing a line icon of the assets (":/assets/icons/<name>.svg") in one colour, size pixels square.
[[nodiscard]] QLabel *iconLabel(const QString &name, const QColor &color, int size, QWidget *parent);

} // namespace corvantile
