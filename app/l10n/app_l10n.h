#pragma once

#include "platform/observable.h"

#include <QLocale>

namespace corvantile {

// The interface language, published by LocaleController while it runs (it hands over its own observable, so
// this layer does not depend on it). Read inside a view's build it subscribes the view to the language.
// Throws std::logic_error when no LocaleController is running.
[[nodiscard]] const platform::Observable<QLocale> &appLocale();
void publishAppLocale(const platform::Observable<QLocale> *locale);
void withdrawAppLocale(const platform::Observable<QLocale> *locale);

// Whether the texts are Kurdish now: the translator follows the interface language (tr() answers in it).
[[nodiscard]] bool interfaceIsKurdish();

} // namespace corvantile
