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
    return at < 0 || table.isEmpty() ? QByteArray() : font.left(at + qsizetype(double(table.size()) * share));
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
        QVERIFY(map.contains(U'ب') && map.contains(U'7') && !map.contains(U'\u4E00'));
        for (char32_t character = 0; character <= 0x10FFFF; ++character) {
            // The engine draws these two with the space's glyph when the font has none of their own.
            if (character == U'\t' || character == U'\u00A0')
                continue;
            if (map.contains(character) != engine.supportsCharacter(uint(character)))
                QFAIL(qPrintable(u"U+%1"_s.arg(uint(character), 4, 16, QChar(u'0'))));
        }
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

QTEST_MAIN(FontCharacterMapTest)
#include "tst_font_character_map.moc"
