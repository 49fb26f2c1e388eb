#pragma once

#include <QStringList>

class QWidget;

namespace testsupport {

// The names of the widgets the focus visits, Tab after Tab from where it is (or from the window when nothing has
// it), until it comes back to the first one. A stop that is hidden or shows no keyboard focus mark carries
// " (unmarked)" after its name; a Tab that leaves nothing focused ends the list with "(nothing)".
[[nodiscard]] QStringList tabStops(QWidget *window);

} // namespace testsupport
