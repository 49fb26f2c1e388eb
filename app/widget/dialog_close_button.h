#pragma once

#include <QColor>

class QPushButton;
class QWidget;

namespace corvantile {

// The close button of a dialog's or sheet's header: the close line icon in the colour, named "إغلاق" for a screen
// reader and as its tooltip, a Tab stop.
[[nodiscard]] QPushButton *dialogCloseButton(const QColor &colour, int designIconSize, QWidget *parent);

} // namespace corvantile
