/*
 * Checks which font face draws the interface's texts: Cairo for Arabic, Noto Kufi Arabic for
 * Kurdish, and a system font where neither bundled face will do. Family names come from QFontInfo,
 * while shape() lays a text out and looks at the fonts and glyphs really used, which catches a
 * silent fallback inside a text. The fonts are loaded once for the class, and the interface
 * language is set back to Arabic after each function.
 */
#include "utils/app_fonts.h"

#include "platform/view_environment.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QResource>
#include <QTest>
#include <QTextLayout>

using namespace Qt::StringLiterals;

namespace {

const QLocale kArabic(QLocale::Arabic);
const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);
const QString kCairo = u"Cairo"_s;
const QString kNotoKufi = u"Noto Kufi Arabic"_s;

// What drew a text. Both flags start true and are cleared by the first run from another face, so a
// text without runs leaves both set; the glyph indexes follow in run order.
struct Shaped
{
    bool allFromCairo = true;
    bool allFromNotoKufi = true;
    QList<quint32> glyphs;
};

// Tells the font that drew a run by its character map, whatever name the run reports.
bool isBundled(const QRawFont &font, const QString &file)
{
    // The character map does not depend on the size, so 12 serves as well as another value.
    const QByteArray cmap = QRawFont(u":/fonts/%1"_s.arg(file), 12).fontTable("cmap");
    // An empty table means the bundled file gave no font, and it must not match another font that
    // has no table either.
    return !cmap.isEmpty() && font.fontTable("cmap") == cmap;
}

// Lays the text out as one right-to-left line without painting it. A text drawn partly by Cairo
// and partly by Noto Kufi Arabic clears both flags.
Shaped shape(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::RightToLeft);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    Shaped shaped;
    for (const QGlyphRun &run : layout.glyphRuns()) {
        // The comparison is with the files of weight 400, so callers that read these flags pass a
        // font of regular weight.
        shaped.allFromCairo = shaped.allFromCairo && isBundled(run.rawFont(), u"Cairo-400.ttf"_s);
        shaped.allFromNotoKufi = shaped.allFromNotoKufi && isBundled(run.rawFont(), u"NotoKufiArabic-400.ttf"_s);
        shaped.glyphs += run.glyphIndexes();
    }
    return shaped;
}

} // namespace

class AppFontsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // A failure here makes QTest skip the test functions, which would otherwise measure system
    // fonts.
    void initTestCase() { QVERIFY(corvantile::loadAppFonts()); }
    // Calls without a locale follow the interface language, so a function that switched to Kurdish
    // must not pass it on to the next.
    void cleanup() { platform::ViewEnvironment::instance().setLocale(kArabic); }

    void everyWeightResolvesToTheLanguagesFace_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("weight");
        for (const int weight : {400, 500, 600, 700, 800}) {
            QTest::addRow("arabic %d is Cairo", weight) << kArabic << kCairo << weight;
            QTest::addRow("kurdish %d is Noto Kufi Arabic", weight) << kKurdish << kNotoKufi << weight;
        }
    }
    void everyWeightResolvesToTheLanguagesFace()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, family);
        QFETCH(int, weight);
        QFont font(corvantile::appFontFamily(locale));
        font.setWeight(QFont::Weight(weight));
        // QFontInfo reports the font that was found, not the one asked for, so a missing weight or
        // family shows up here.
        const QFontInfo info(font);
        QCOMPARE(info.family(), family);
        QCOMPARE(int(info.weight()), weight);
    }

    void theInterfaceLanguageChoosesTheFace()
    {
        QCOMPARE(QFontInfo(QFont(corvantile::appFontFamily())).family(), kCairo);
        platform::ViewEnvironment::instance().setLocale(kKurdish);
        QCOMPARE(QFontInfo(QFont(corvantile::appFontFamily())).family(), kNotoKufi);
        QVERIFY(corvantile::appFontCovers(u"گۆڕدرا"_s));
        // The text is Arabic, but the Kurdish interface decides the face.
        QCOMPARE(QFontInfo(corvantile::appFontFor(u"تم تغيير اللغة"_s, 16)).family(), kNotoKufi);
    }

    // One face for every text of a screen: Kurdish letters, Arabic words and digits alike.
    void eachLanguageDrawsItsTextsInOneFace_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("family");
        QTest::newRow("kurdish letters Cairo lacks") << kKurdish << u"ە ڵ ێ ۆ ڕ"_s << true << kNotoKufi;
        QTest::newRow("kurdish sentence") << kKurdish << u"زمان گۆڕدرا"_s << true << kNotoKufi;
        QTest::newRow("arabic name on a kurdish screen") << kKurdish << u"محمد علي الساعدي"_s << true << kNotoKufi;
        QTest::newRow("digits and latin on a kurdish screen") << kKurdish << u"EMP123 1,200,000"_s << true << kNotoKufi;
        QTest::newRow("time with its narrow space on a kurdish screen")
            << kKurdish << u"12:07"_s + QChar(0x202F) + u"ص"_s << true << kNotoKufi;
        QTest::newRow("arabic keeps cairo") << kArabic << u"تم تغيير اللغة"_s << true << kCairo;
        // Coverage is asked of the language's own face: Cairo lacks some of these letters, hence
        // false, although another bundled face can draw them all.
        QTest::newRow("kurdish letters on an arabic screen take the bundled kurdish face")
            << kArabic << u"زمان گۆڕدرا"_s << false << kNotoKufi;
    }
    void eachLanguageDrawsItsTextsInOneFace()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, text);
        QFETCH(bool, covered);
        QFETCH(QString, family);
        QCOMPARE(corvantile::appFontCovers(text, locale), covered);
        const QFont font = corvantile::appFontFor(text, locale, 18, QFont::Bold);
        QCOMPARE(QFontInfo(font).family(), family);
        QCOMPARE(font.pixelSize(), 18);
        QCOMPARE(font.weight(), QFont::Bold);
        // shape() recognises a face by its regular file, so the bold font is brought back to that
        // weight first.
        QFont regular = font;
        regular.setWeight(QFont::Normal);
        const Shaped shaped = shape(text, regular);
        QVERIFY(family == kCairo ? shaped.allFromCairo : shaped.allFromNotoKufi);
        // Glyph 0 is the font's sign for a missing character.
        QVERIFY(!shaped.glyphs.contains(0u));
    }

    void kurdishLettersAreJoinedByNotoKufi()
    {
        QFont font(corvantile::appFontFamily(kKurdish));
        font.setPixelSize(24);
        const Shaped alone = shape(u"ێ"_s, font);
        const Shaped joined = shape(u"ێێێ"_s, font);
        QVERIFY(alone.allFromNotoKufi);
        QVERIFY(joined.allFromNotoKufi);
        QVERIFY(!joined.glyphs.contains(0u));
        // Joined forms, not three isolated letters side by side.
        QVERIFY(joined.glyphs != alone.glyphs + alone.glyphs + alone.glyphs);
    }

    void arabicLettersAreJoinedByCairo()
    {
        QFont font(corvantile::appFontFamily());
        font.setPixelSize(24);
        const Shaped alone = shape(u"ب"_s, font);
        const Shaped joined = shape(u"ببب"_s, font);
        QVERIFY(alone.allFromCairo);
        QVERIFY(joined.allFromCairo);
        // One glyph for each letter; this also guards the indexing below, because a failed
        // QCOMPARE returns.
        QCOMPARE(joined.glyphs.size(), 3);
        // Initial, medial and final forms: three different glyphs, none of them the isolated one.
        QVERIFY(joined.glyphs[0] != joined.glyphs[1] && joined.glyphs[1] != joined.glyphs[2]);
        QVERIFY(!joined.glyphs.contains(alone.glyphs.value(0)));
    }

    void textsNoBundledFaceCoversUseTheSystemFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("covered");
        QTest::newRow("arabic") << u"تم تغيير اللغة"_s << true;
        QTest::newRow("time with its narrow space") << u"12:07"_s + QChar(0x202F) + u"ص"_s << true;
        // Its letters are all in Cairo, so on an Arabic screen this Kurdish word keeps the Arabic
        // face.
        QTest::newRow("kurdish word Cairo can draw") << u"کوردی"_s << true;
        // Characters that leave no ink must not count as missing, or a line break would send the
        // text to the system font.
        QTest::newRow("line breaks and format marks are not drawn") << u"سطر\nآخر"_s + QChar(0x200F) << true;
        // The Arabic word alone would be covered; the Greek one makes the whole text uncovered.
        QTest::newRow("greek word beside arabic") << u"اسم Ωμέγα"_s << false;
    }
    void textsNoBundledFaceCoversUseTheSystemFont()
    {
        QFETCH(QString, text);
        QFETCH(bool, covered);
        QCOMPARE(corvantile::appFontCovers(text), covered);
        const QFont font = corvantile::appFontFor(text, 18, QFont::Bold);
        const QString family = QFontInfo(font).family();
        QCOMPARE(family == kCairo, covered);
        // With the check above, this leaves a font outside the two bundled families for an
        // uncovered text.
        QCOMPARE(family == kNotoKufi, false);
        QCOMPARE(font.pixelSize(), 18);
        QCOMPARE(font.weight(), QFont::Bold);
        if (!covered) {
            // One font draws the whole text, so that every word keeps its joins.
            const Shaped shaped = shape(text, font);
            QVERIFY(!shaped.glyphs.contains(0u));
        }
    }

    void bundledFontsAreReadWhereTheyLie_data()
    {
        QTest::addColumn<QString>("face");
        QTest::newRow("Arabic face") << u"Cairo"_s;
        QTest::newRow("Kurdish face") << u"NotoKufiArabic"_s;
    }
    void bundledFontsAreReadWhereTheyLie()
    {
        // Not a heap copy of the whole file per weight, but the library's own bytes.
        QFETCH(QString, face);
        for (const int weight : {400, 500, 600, 700, 800}) {
            const QString path = u":/fonts/%1-%2.ttf"_s.arg(face).arg(weight);
            const QResource font(path);
            QVERIFY2(font.isValid(), qPrintable(path));
            const QByteArray bytes = corvantile::bundledFontData(path);
            QCOMPARE(bytes.size(), font.size());
            // Equal addresses prove that nothing was copied. The casts make QCOMPARE compare
            // pointers rather than characters, and the match needs the resource to be stored
            // uncompressed, as compressed data cannot be used in place.
            QCOMPARE(static_cast<const void *>(bytes.constData()), static_cast<const void *>(font.data()));
            // A family name shows that the bytes can be parsed as a font.
            QVERIFY(!QRawFont(bytes, 16).familyName().isEmpty());
        }
    }

    void latinDigitsComeFromCairoToo()
    {
        QFont font(corvantile::appFontFamily());
        // The narrow no-break space is part of the text, so it too has to come from Cairo and not
        // from a fallback font.
        const Shaped digits = shape(u"12:07"_s + QChar(0x202F), font);
        QVERIFY(digits.allFromCairo);
        QVERIFY(!digits.glyphs.contains(0u));
    }
};

QTEST_MAIN(AppFontsTest)
#include "tst_app_fonts.moc"
