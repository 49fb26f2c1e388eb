#pragma once

#include <functional>

class QWidget;

namespace corvantile {

// Escape or back on an entry page with typed values asks first whether to leave them; the page closes only when the
// person chooses to discard them.
void guardTypedEntry(QWidget *page, std::function<bool()> hasTypedValues);

} // namespace corvantile
