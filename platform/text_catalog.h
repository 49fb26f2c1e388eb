#pragma once

#include <QLocale>

namespace platform {

// Keeps the application's translator in step with the interface language. The texts in the code are Arabic;
// for any other language the catalog `:/i18n/<name>_<language code>.qm` among the resources is installed, when
// there is one (the Arabic texts are shown otherwise). Returns false when that catalog cannot be read.
bool followInterfaceLanguage(const QLocale &locale);

// The language the texts were last switched to; Arabic until then.
[[nodiscard]] QLocale::Language textLanguage();

} // namespace platform
