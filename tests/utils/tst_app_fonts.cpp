#include "utils/app_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

namespace {

struct Shaped
{
    bool allFromCairo = true;
    QList<quint32> glyphs;
};

// Tells the font that drew a run by its character map, whatever name the run reports.
bool isBundledCairo(const QRawFont &font)
{
    static const QByteArray cairoCmap = QRawFont(QStringLiteral(":/fonts/Cairo-400.ttf"), 12).fontTable("cmap");
    return !cairoCmap.isEmpty() && font.fontTable("cmap") == cairoCmap;
}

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
        shaped.allFromCairo = shaped.allFromCairo && isBundledCairo(run.rawFont());
        shaped.glyphs += run.glyphIndexes();
    }
    return shaped;
}

} // namespace

class AppFontsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(corvantile::loadAppFonts()); }

    void everyWeightResolvesToCairo_data()
    {
        QTest::addColumn<int>("weight");
        for (const int weight : {400, 500, 600, 700, 800})
            QTest::addRow("weight %d", weight) << weight;
    }
    void everyWeightResolvesToCairo()
    {
        QFETCH(int, weight);
        QFont font(corvantile::appFontFamily());
        font.setWeight(QFont::Weight(weight));
        const QFontInfo info(font);
        QCOMPARE(info.family(), QStringLiteral("Cairo"));
        QCOMPARE(int(info.weight()), weight);
    }

    void arabicLettersAreJoinedByCairo()
    {
        QFont font(corvantile::appFontFamily());
        font.setPixelSize(24);
        const Shaped alone = shape(QStringLiteral("ب"), font);
        const Shaped joined = shape(QStringLiteral("ببب"), font);
        QVERIFY(alone.allFromCairo);
        QVERIFY(joined.allFromCairo);
        QCOMPARE(joined.glyphs.size(), 3);
        // Initial, medial and final forms: three different glyphs, none of them the isolated one.
        QVERIFY(joined.glyphs[0] != joined.glyphs[1] && joined.glyphs[1] != joined.glyphs[2]);
        QVERIFY(!joined.glyphs.contains(alone.glyphs.value(0)));
    }

    void textsCairoCannotDrawWholeUseTheSystemFont_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("covered");
        QTest::newRow("arabic") << QStringLiteral("تم تغيير اللغة") << true;
        QTest::newRow("time with its narrow space") << QStringLiteral("12:07") + QChar(0x202F) + QStringLiteral("ص") << true;
        QTest::newRow("kurdish word with letters Cairo lacks") << QStringLiteral("زمان گۆڕدرا") << false;
        QTest::newRow("kurdish word Cairo can draw") << QStringLiteral("کوردی") << true;
        QTest::newRow("line breaks and format marks are not drawn") << QStringLiteral("سطر\nآخر") + QChar(0x200F) << true;
    }
    void textsCairoCannotDrawWholeUseTheSystemFont()
    {
        QFETCH(QString, text);
        QFETCH(bool, covered);
        QCOMPARE(corvantile::appFontCovers(text), covered);
        const QFont font = corvantile::appFontFor(text, 18, QFont::Bold);
        QCOMPARE(QFontInfo(font).family() == QStringLiteral("Cairo"), covered);
        QCOMPARE(font.pixelSize(), 18);
        QCOMPARE(font.weight(), QFont::Bold);
        if (!covered) {
            // One font draws the whole text, so the Kurdish words keep their joins.
            const Shaped shaped = shape(text, font);
            QVERIFY(!shaped.glyphs.contains(0u));
        }
    }

    void latinDigitsComeFromCairoToo()
    {
        QFont font(corvantile::appFontFamily());
        const Shaped digits = shape(QStringLiteral("12:07") + QChar(0x202F), font);
        QVERIFY(digits.allFromCairo);
        QVERIFY(!digits.glyphs.contains(0u));
    }
};

QTEST_MAIN(AppFontsTest)
#include "tst_app_fonts.moc"
