#pragma once

#include <QString>

namespace corvantile {

// The family that the interface asks for; the font database matches it to "Cairo".
[[nodiscard]] inline QString appFontFamily()
{
    return QStringLiteral("cairo");
}

// Registers the bundled Cairo weights (400 to 800) with the font database; needs the GUI application.
// Returns false (and logs) when one of them could not be loaded. Safe to call more than once.
bool loadAppFonts();

} // namespace corvantile
