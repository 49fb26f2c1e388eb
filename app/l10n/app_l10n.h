#pragma once

#include "platform/observable.h"

#include <QLocale>

namespace corvantile {

class AppLocalizations;

// The interface language, published by LocaleController while it runs (it hands over its own observable, so
// this layer does not depend on it). Read inside a view's build it subscribes the view to the language.
// Throws std::logic_error when no LocaleController is running.
[[nodiscard]] const platform::Observable<QLocale> &appLocale();
void publishAppLocale(const platform::Observable<QLocale> *locale);
void withdrawAppLocale(const platform::Observable<QLocale> *locale);

// The localisation of the current interface language, for code without a view: controllers, validators,
// services, and the dialogs and snackbars they open. Answers in a new language as soon as LocaleController has
// switched, before the views are rebuilt; read inside a view's build it subscribes the view to the language.
// Throws std::logic_error when LocaleController is not registered.
[[nodiscard]] const AppLocalizations &appL10n();

} // namespace corvantile
