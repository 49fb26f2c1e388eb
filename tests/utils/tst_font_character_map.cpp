/*
 * Checks FontCharacterMap, which reads from a font's bytes which characters the font can draw. Its
 * answers are compared in three ways: against Qt's own font engine on bundled fonts, against small
 * fonts built here byte by byte with known segments, and against broken data that must cover
 * nothing. The built fonts reach cases the comparison with bundled fonts does not single out, such
 * as overlapping segments or glyph numbers beyond the font's last.
 */
#include "utils/app_fonts.h"
#include "utils/font_character_map.h"

#include <QRawFont>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray bundled(const QString &file)
{
    return corvantile::bundledFontData(u":/fonts/"_s + file);
}

// The font cut inside its character map, at the given share of the map's length.
QByteArray cutInsideCharacterMap(const QString &file, double share)
{
    const QByteArray font = bundled(file);
    const QByteArray table = QRawFont(font, 12).fontTable("cmap");
    const qsizetype at = font.indexOf(table);
    // Searching for an empty array finds it at position 0, so the position alone would not reveal
    // a font without the table; its emptiness is tested as well. Otherwise the file is kept up to
    // the given share of the table, and anything after that point is lost too.
    return at < 0 || table.isEmpty() ? QByteArray() : font.left(at + qsizetype(double(table.size()) * share));
}

// Font files store numbers with the high byte first, whatever the machine's own order, so the
// bytes are written one by one.
void append16(QByteArray &bytes, unsigned value)
{
    bytes.append(char((value >> 8) & 0xFF)).append(char(value & 0xFF));
}

void append32(QByteArray &bytes, quint32 value)
{
    append16(bytes, value >> 16);
    append16(bytes, value & 0xFFFF);
}

// Characters first to last, both included, take consecutive glyphs from firstGlyph on: A to C with
// 1 gives glyphs 1, 2 and 3.
struct Segment
{
    char16_t first;
    char16_t last;
    unsigned firstGlyph;
};

// A font of a "maxp" table and a "cmap" table with one Unicode map of format 4 over the segments.
QByteArray fontWithSegments(const QList<Segment> &segments, unsigned glyphCount)
{
    QByteArray map;
    const auto count = unsigned(segments.size());
    // The second field is the map's length in bytes: 14 for the header, 8 for each segment's four
    // 16-bit values and 2 for the padding after the end codes. Two segments make 14 + 16 + 2 = 32.
    // The length must match what is appended below.
    for (const unsigned field : {4U, 14U + 8U * count + 2U, 0U, 2U * count, 0U, 0U, 0U})
        append16(map, field);
    for (const Segment &segment : segments)
        append16(map, segment.last);
    append16(map, 0);
    for (const Segment &segment : segments)
        append16(map, segment.first);
    // The format stores a difference that is added to the character modulo 65536. For A, 0x41, and
    // glyph 1 it is 1 - 0x41, stored as 0xFFC0. The zeros appended next say that this sum is the
    // glyph, with no separate glyph array.
    for (const Segment &segment : segments)
        append16(map, (segment.firstGlyph - segment.first) & 0xFFFF);
    for (qsizetype i = 0; i < segments.size(); ++i)
        append16(map, 0);
    QByteArray cmap;
    for (const unsigned field : {0U, 1U, 3U, 1U})
        append16(cmap, field);
    // The map starts 12 bytes into the table, after 4 bytes of header and one 8-byte encoding
    // record.
    append32(cmap, 12);
    cmap += map;
    QByteArray maxp;
    append32(maxp, 0x00005000);
    append16(maxp, glyphCount);
    QByteArray font;
    append32(font, 0x00010000);
    for (const unsigned field : {2U, 0U, 0U, 0U})
        append16(font, field);
    // The tables begin after a 12-byte header and two 16-byte directory records, so maxp is at 44
    // and, being 6 bytes long, puts cmap at 50. The return statement has to append them in this
    // order, although the directory names cmap first.
    const quint32 maxpAt = 12 + 2 * 16;
    const quint32 cmapAt = maxpAt + quint32(maxp.size());
    font += "cmap";
    append32(font, 0);
    append32(font, cmapAt);
    append32(font, quint32(cmap.size()));
    font += "maxp";
    append32(font, 0);
    append32(font, maxpAt);
    append32(font, quint32(maxp.size()));
    return font + maxp + cmap;
}

} // namespace

class FontCharacterMapTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void agreesWithTheFontEngineOnEveryCharacter_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Cairo, a map of the basic plane") << u"Cairo-400.ttf"_s;
        QTest::newRow("Noto Kufi Arabic, a map of every plane") << u"NotoKufiArabic-400.ttf"_s;
        QTest::newRow("another weight of Noto Kufi Arabic") << u"NotoKufiArabic-700.ttf"_s;
    }

    void agreesWithTheFontEngineOnEveryCharacter()
    {
        QFETCH(QString, file);
        const QByteArray font = bundled(file);
        const corvantile::FontCharacterMap map(font);
        const QRawFont engine(font, 12);
        QVERIFY(engine.isValid());
        // Checked before the long loop so that two sides agreeing on nothing at all could not
        // pass.
        QVERIFY(map.contains(U'ب') && map.contains(U'7') && !map.contains(U'\u4E00'));
        for (char32_t character = 0; character <= 0x10FFFF; ++character) {
            // The engine draws these two with the space's glyph when the font has none of their own.
            if (character == U'\t' || character == U'\u00A0')
                continue;
            // A plain condition keeps over a million agreeing characters from each passing through
            // a test macro. QFAIL leaves the slot at the first difference and names the character.
            if (map.contains(character) != engine.supportsCharacter(uint(character)))
                QFAIL(qPrintable(u"U+%1"_s.arg(uint(character), 4, 16, QChar(u'0'))));
        }
    }

    void readsTheCharactersOfEachSegment_data()
    {
        QTest::addColumn<QByteArray>("font");
        QTest::addColumn<QString>("covered");
        QTest::addColumn<QString>("uncovered");
        // The uncovered characters are the direct neighbours of both segments, so a bound that is
        // off by one fails. The Arabic segment holds three characters, the middle one being ة.
        QTest::newRow("two segments") << fontWithSegments({{u'A', u'C', 1}, {u'ب', u'ت', 4}}, 10) << u"ABCبةت"_s
                                      << u"@Dاث"_s;
        // Three glyphs are numbered 0 to 2. A and B map to 1 and 2, while C, D and E would need 3
        // to 5.
        QTest::newRow("glyphs past the font's last draw nothing")
            << fontWithSegments({{u'A', u'E', 1}}, 3) << u"AB"_s << u"CDE"_s;
        QTest::newRow("a segment that maps to glyph 0 draws nothing")
            << fontWithSegments({{u'A', u'B', 0}}, 5) << u"B"_s << u"A"_s;
        // M and N lie inside A to Z. The whole map is rejected, so even A and Z, which just one
        // segment claims, are uncovered.
        QTest::newRow("overlapping segments make no map")
            << fontWithSegments({{u'A', u'Z', 1}, {u'M', u'N', 30}}, 40) << QString() << u"AMNZ"_s;
    }

    void readsTheCharactersOfEachSegment()
    {
        QFETCH(QByteArray, font);
        QFETCH(QString, covered);
        QFETCH(QString, uncovered);
        const corvantile::FontCharacterMap map(font);
        for (const QChar character : covered)
            QVERIFY2(map.contains(character.unicode()), qPrintable(QString(character)));
        for (const QChar character : uncovered)
            QVERIFY2(!map.contains(character.unicode()), qPrintable(QString(character)));
    }

    void dataThatIsNotAWholeFontCoversNothing_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::newRow("nothing") << QByteArray();
        QTest::newRow("text") << QByteArray("not a font at all, though it is long enough to have a table directory");
        QTest::newRow("only the font's header") << bundled(u"Cairo-400.ttf"_s).left(12);
        QTest::newRow("cut inside a basic plane map") << cutInsideCharacterMap(u"Cairo-400.ttf"_s, 0.5);
        QTest::newRow("cut just short of the end of a map of every plane")
            << cutInsideCharacterMap(u"NotoKufiArabic-400.ttf"_s, 0.999);
    }

    void dataThatIsNotAWholeFontCoversNothing()
    {
        QFETCH(QByteArray, data);
        const corvantile::FontCharacterMap map(data);
        QVERIFY(map.isEmpty());
        QVERIFY(!map.contains(U'ب'));
    }
};

// QRawFont belongs to Qt GUI and needs its application object, which the guiless main would not
// create.
QTEST_MAIN(FontCharacterMapTest)
#include "tst_font_character_map.moc"
