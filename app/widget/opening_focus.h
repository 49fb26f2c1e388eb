#pragma once

class QWidget;

namespace corvantile {

// The widget a page or a sheet opens with the focus on: its main action or its first field. It takes the focus
// once it shows, unless the focus already stands inside its page (the person moved it, or it came back there
// from a closed layer). The keyboard's mark follows as for any focus the program moves.
void focusOnOpen(QWidget *widget);

// Whether a widget was named as its page's opening focus.
[[nodiscard]] bool isOpeningFocus(const QWidget *widget);

} // namespace corvantile
