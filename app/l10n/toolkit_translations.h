#pragma once

namespace corvantile {

// Installs Qt's own Arabic texts (buttons, context menus, pickers) into the application. Both interface
// languages use them: Qt has no Central Kurdish texts. Returns false (and logs) when the translation file is
// missing; installing twice does nothing more.
bool installToolkitArabicTexts();

} // namespace corvantile
