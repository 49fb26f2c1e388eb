#pragma once

#include <QString>

namespace corvantile {

// A number as the user typed it, read the one way every number field reads it: Arabic-Indic (٠-٩) and Extended
// Arabic-Indic (۰-۹) digits as ASCII digits, the Arabic decimal mark (٫) as ".", the Arabic thousands mark (٬) and
// the Arabic comma (،) as ","; every other character stays, one for one, so a place in the text stays where it was.
[[nodiscard]] QString asciiNumberText(const QString &typed);

// A typed amount and its caret after grouping.
struct GroupedTyping
{
    QString text;
    int cursor = 0;
};

// The digits before any "." in groups of three with ","; the caret stays after the same character it followed.
[[nodiscard]] GroupedTyping groupAmountAsTyped(const QString &text, int cursor);

} // namespace corvantile
