#pragma once

#include <QFont>

class QAbstractButton;

namespace corvantile {

// Sets the button's font to the wanted one, made smaller (down to smallestPixelSize) until its text fits the
// button's width; for labels of a fixed grid that a longer translation would cut.
void fitButtonText(QAbstractButton *button, QFont wanted, int smallestPixelSize);

} // namespace corvantile
