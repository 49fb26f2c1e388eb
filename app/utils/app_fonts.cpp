/*
 * Picks a font for a text from two bundled faces. The language names the preferred face, and
 * coverage is judged from the character map of that face's 400 file, without making a font;
 * appFontFor() tries the other face next and keeps the system font last. A family name resolves
 * only once its files are registered, so the functions that return a family or a font call
 * loadAppFonts() first. The maps and the registration are function statics, built on first use and
 * then kept.
 */
#include "utils/app_fonts.h"
#include "utils/font_character_map.h"

#include "platform/view_environment.h"

#include <QDebug>
#include <QFontDatabase>
#include <QRawFont>
#include <QResource>

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

namespace corvantile {

namespace {

enum class Face { cairo, notoKufi };

constexpr std::array kWeights {400, 500, 600, 700, 800};

Face faceOf(const QLocale &locale)
{
    return locale.language() == QLocale::CentralKurdish ? Face::notoKufi : Face::cairo;
}

Face otherFace(Face face)
{
    return face == Face::cairo ? Face::notoKufi : Face::cairo;
}

QString familyOf(Face face)
{
    return face == Face::cairo ? u"cairo"_s : u"Noto Kufi Arabic"_s;
}

QString fileOf(Face face, int weight)
{
    return u":/fonts/%1-%2.ttf"_s.arg(face == Face::cairo ? u"Cairo" : u"NotoKufiArabic").arg(weight);
}

// Every weight of a face has the same characters; each face's map is read on its first use.
const FontCharacterMap &characterSource(Face face)
{
    if (face == Face::cairo) {
        static const FontCharacterMap cairo(bundledFontData(fileOf(Face::cairo, 400)));
        return cairo;
    }
    static const FontCharacterMap notoKufi(bundledFontData(fileOf(Face::notoKufi, 400)));
    return notoKufi;
}

// Spaces and format marks need no glyph.
bool needsGlyph(char32_t character)
{
    const QChar::Category category = QChar::category(character);
    // The zero-width non-joiner U+200C, for one, is a format mark: asking for its glyph could send
    // a whole text to another font.
    return !QChar::isSpace(character) && category != QChar::Other_Format && category != QChar::Other_Control;
}

bool covers(Face face, const QString &text)
{
    const FontCharacterMap &map = characterSource(face);
    // Whole code points, since a character above U+FFFF would otherwise be tested as two
    // surrogates that have no glyphs.
    const QList<uint> characters = text.toUcs4();
    // An empty text counts as covered and so keeps the language's face.
    return std::all_of(characters.begin(), characters.end(),
        [&map](char32_t character) { return !needsGlyph(character) || map.contains(character); });
}

bool load(Face face, int weight)
{
    const QString path = fileOf(face, weight);
    if (QFontDatabase::addApplicationFontFromData(bundledFontData(path)) < 0) {
        qWarning() << "loadAppFonts: could not load" << path;
        return false;
    }
    return true;
}

// Every bundled weight of both faces.
bool registerEveryFace()
{
    bool allLoaded = true;
    for (const Face face : {Face::cairo, Face::notoKufi}) {
        // load() stands before the && below so that it still runs after a failure; one bad file
        // does not keep the others from being registered.
        for (const int weight : kWeights)
            allLoaded = load(face, weight) && allLoaded;
    }
    return allLoaded;
}

} // namespace

QByteArray bundledFontData(const QString &path)
{
    const QResource resource(path);
    // The array points straight into the resource, which must therefore stay loaded as long as the
    // array is used; compressed data is expanded into an array of its own instead.
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

bool rawFontCovers(const QRawFont &font, const QString &text)
{
    const QList<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(),
        [&font](char32_t character) { return !needsGlyph(character) || font.supportsCharacter(uint(character)); });
}

QString appFontFamily(const QLocale &locale)
{
    (void)loadAppFonts();
    return familyOf(faceOf(locale));
}

QString appFontFamily()
{
    return appFontFamily(platform::ViewEnvironment::instance().locale());
}

bool appFontCovers(const QString &text, const QLocale &locale)
{
    return covers(faceOf(locale), text);
}

bool appFontCovers(const QString &text)
{
    return appFontCovers(text, platform::ViewEnvironment::instance().locale());
}

QFont appFontFor(const QString &text, const QLocale &locale, int pixelSize, QFont::Weight weight)
{
    const Face face = faceOf(locale);
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    (void)loadAppFonts();
    for (const Face candidate : {face, otherFace(face)}) {
        if (covers(candidate, text)) {
            font = QFont(familyOf(candidate));
            break;
        }
    }
    // QFont refuses a pixel size of zero or less, so 1 is the floor.
    font.setPixelSize(qMax(1, pixelSize));
    font.setWeight(weight);
    return font;
}

QFont appFontFor(const QString &text, int pixelSize, QFont::Weight weight)
{
    return appFontFor(text, platform::ViewEnvironment::instance().locale(), pixelSize, weight);
}

bool loadAppFonts()
{
    // The static runs the registration once; later calls return that first result, a failure
    // included, and do not try again.
    static const bool allLoaded = registerEveryFace();
    return allLoaded;
}

} // namespace corvantile
