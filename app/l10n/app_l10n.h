#pragma once

namespace corvantile {

class AppLocalizations;

// The localisation of the current interface language, for code without a view: controllers, validators,
// services, and the dialogs and snackbars they open. Answers in a new language as soon as LocaleController has
// switched, before the views are rebuilt; read inside a view's build it subscribes the view to the language.
// Throws std::logic_error when LocaleController is not registered.
[[nodiscard]] const AppLocalizations &appL10n();

} // namespace corvantile
