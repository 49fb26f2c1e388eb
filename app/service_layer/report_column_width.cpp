/*
 * Estimates sheet column widths: ofText adds up a share for each visible character of one text,
 * and forWidestText turns the largest such sum into a padded, bounded width.
 */
#include "service_layer/report_column_width.h"

#include <algorithm>

namespace corvantile {

namespace {

constexpr double kArabicLetter = 1.2;
constexpr double kOtherCharacter = 1.0;
constexpr double kPadding = 2;

bool takesNoRoom(QChar character)
{
    const QChar::Category category = character.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_Enclosing || category == QChar::Other_Format;
}

} // namespace

double ReportColumnWidth::ofText(const QString &shown)
{
    double width = 0;
    for (const QChar character : shown) {
        // A character outside the basic plane takes two QChars; skipping the low surrogate counts
        // it once.
        if (character.isLowSurrogate() || takesNoRoom(character))
            continue;
        const bool arabicScript = character.script() == QChar::Script_Arabic && character.isLetter();
        width += arabicScript ? kArabicLetter : kOtherCharacter;
    }
    return width;
}

double ReportColumnWidth::forWidestText(double widestText)
{
    // An empty column gives 0 + 2, raised to 6; a text of 70 gives 72, cut to 60.
    return std::clamp(widestText + kPadding, narrowest, widest);
}

} // namespace corvantile
