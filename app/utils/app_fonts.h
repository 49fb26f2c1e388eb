#pragma once

#include <QFont>
#include <QLocale>
#include <QString>

class QRawFont;

namespace corvantile {

// The bundled face of an interface language, as the family the interface asks for: "Noto Kufi Arabic" under Central
// Kurdish, whose letters ە ڵ ێ ۆ ڕ Cairo lacks, so that a Kurdish screen has one face; "cairo" otherwise.
[[nodiscard]] QString appFontFamily(const QLocale &locale);
// The face of the current interface language.
[[nodiscard]] QString appFontFamily();

// The bytes of a font built into the library (":/fonts/…"), read where they lie when stored uncompressed, as they
// are: the font database and raw fonts then keep no copy of the file on the heap.
[[nodiscard]] QByteArray bundledFontData(const QString &path);

// Whether the font has a glyph for every visible character of the text (spaces and format marks need none).
[[nodiscard]] bool rawFontCovers(const QRawFont &font, const QString &text);

// The functions below keep their fonts for the life of the program and are for the interface's thread only: a font
// engine made in one thread and released in another corrupts the first thread's font cache.

// Whether the language's face has a glyph for every visible character of the text.
[[nodiscard]] bool appFontCovers(const QString &text, const QLocale &locale);
[[nodiscard]] bool appFontCovers(const QString &text);

// The font for a text: the language's face when it covers the text, else the other bundled face when that covers it,
// else the system's font for the whole text, so that every word is shaped by one font.
[[nodiscard]] QFont appFontFor(
    const QString &text, const QLocale &locale, int pixelSize, QFont::Weight weight = QFont::Normal);
[[nodiscard]] QFont appFontFor(const QString &text, int pixelSize, QFont::Weight weight = QFont::Normal);

// Registers every bundled weight (400 to 800) of both faces, once; needs the GUI application. The functions above
// call it too. The start-up calls it before the first page: a registration empties Qt's font cache, so that one
// later, as at a language switch, would make every open page's fonts again. Returns false (and logs) when one of
// them could not be loaded.
bool loadAppFonts();

} // namespace corvantile
