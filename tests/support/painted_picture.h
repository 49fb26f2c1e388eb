#pragma once

#include <QImage>

#include <functional>

class QAbstractItemDelegate;
class QModelIndex;
class QPainter;
class QSize;

namespace testsupport {

// What the paint draws on a widget of the size, white beneath, as the screen shows it: the painter is begun on a
// widget, as a page's or a list's painters are. The widget is laid out in the direction given, else (Auto) in the
// application's.
[[nodiscard]] QImage paintedOnWidget(const QSize &size, const std::function<void(QPainter &)> &paint,
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto);
// A delegate's row as a list in the application's direction shows it: width wide, as high as the delegate asks.
[[nodiscard]] QImage paintedRow(const QAbstractItemDelegate &delegate, const QModelIndex &index, int width);

} // namespace testsupport
