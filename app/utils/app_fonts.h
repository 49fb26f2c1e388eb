#pragma once

#include <QFont>
#include <QString>

namespace corvantile {

// The family that the interface asks for; the font database matches it to "Cairo".
[[nodiscard]] inline QString appFontFamily()
{
    return QStringLiteral("cairo");
}

// Whether Cairo has a glyph for every visible character of the text. It lacks several letters of Central
// Kurdish (ە ڵ ێ ۆ ڕ); drawing those from another font breaks the joining of the word they are in.
[[nodiscard]] bool appFontCovers(const QString &text);

// The interface font for a text: Cairo when it covers the text, else the system's font for the whole text, so that
// every word is shaped by one font.
[[nodiscard]] QFont appFontFor(const QString &text, int pixelSize, QFont::Weight weight = QFont::Normal);

// Registers the bundled Cairo weights (400 to 800) with the font database; needs the GUI application.
// Returns false (and logs) when one of them could not be loaded. Safe to call more than once.
bool loadAppFonts();

} // namespace corvantile
