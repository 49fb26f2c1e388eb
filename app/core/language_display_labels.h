#pragma once

#include <QString>

namespace corvantile {

// The texts that label the language switch.
class LanguageDisplayLabels final
{
public:
    LanguageDisplayLabels() = delete;

    // The name of the current language.
    [[nodiscard]] static QString activeLanguageName(const QString &code);
    // "Language" in the language that is not current, for a user who reads only the other one.
    [[nodiscard]] static QString menuWord(const QString &code);
};

} // namespace corvantile
