/*
 * Tests two widgets by looking up their inner parts by object name: a form section card, whose
 * subtitle exists only if one was passed, and an info banner, whose variants differ in name and
 * colours. The banner's colours are checked first as the values colorsOf returns and then as
 * pixels, read from the icon's pixmap and from the frame rendered into an image.
 */
#include "widget/corvantile_form_section_card.h"
#include "widget/corvantile_info_banner.h"
#include "widget/my_text.h"

#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestFormSectionAndBanner final : public QObject
{
    Q_OBJECT

private slots:
    void subtitleOnlyWhenGiven_data()
    {
        QTest::addColumn<std::optional<QString>>("subtitle");
        QTest::addColumn<bool>("shown");
        QTest::newRow("none") << std::optional<QString>() << false;
        // An optional holding a null QString still counts as given, so the card has to ask whether
        // the optional is set, not whether the text is empty.
        QTest::newRow("empty keeps its line") << std::optional<QString>(QString()) << true;
        QTest::newRow("text") << std::optional<QString>(u"تفاصيل"_s) << true;
    }
    void subtitleOnlyWhenGiven()
    {
        QFETCH(std::optional<QString>, subtitle);
        QFETCH(bool, shown);
        auto *content = new QLabel(u"المحتوى"_s);
        content->setObjectName(u"sectionContent"_s);
        CorvantileFormSectionCard card(content, u"النقاط"_s, subtitle, new QLabel(u"★"_s));
        QCOMPARE(card.findChild<MyText *>(u"sectionTitle"_s)->text(), u"النقاط"_s);
        QCOMPARE(card.findChild<MyText *>(u"sectionSubtitle"_s) != nullptr, shown);
        // Finding the content below the card shows that it joined the card's object tree, so it is
        // destroyed with the card.
        QVERIFY(card.findChild<QLabel *>(u"sectionContent"_s));
        QVERIFY(card.findChild<QWidget *>(u"sectionDivider"_s));
    }

    void variantsDifferOnlyInTheirColours_data()
    {
        QTest::addColumn<CorvantileInfoBannerVariant>("variant");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("border");
        QTest::addColumn<QColor>("icon");
        QTest::newRow("info") << CorvantileInfoBannerVariant::info << u"CorvantileInfoBannerVariant.info"_s
                              << QColor(0xEA, 0xF4, 0xFF) << QColor(0xD5, 0xE3, 0xF1) << QColor(0x21, 0x85, 0xD5);
        QTest::newRow("points") << CorvantileInfoBannerVariant::points << u"CorvantileInfoBannerVariant.points"_s
                                << QColor(0xF3, 0xE8, 0xFF) << QColor(0xE9, 0xD5, 0xFF) << QColor(0x7C, 0x3A, 0xED);
        QTest::newRow("warning") << CorvantileInfoBannerVariant::warning << u"CorvantileInfoBannerVariant.warning"_s
                                 << QColor(0xFF, 0xF7, 0xED) << QColor(0xFE, 0xD7, 0xAA) << QColor(0xEA, 0x58, 0x0C);
    }
    void variantsDifferOnlyInTheirColours()
    {
        QFETCH(CorvantileInfoBannerVariant, variant);
        QFETCH(QString, name);
        QFETCH(QColor, background);
        QFETCH(QColor, border);
        QFETCH(QColor, icon);
        QCOMPARE(corvantileInfoBannerVariantName(variant), name);
        const CorvantileInfoBanner::Colors colors = CorvantileInfoBanner::colorsOf(variant);
        QCOMPARE(colors.background, background);
        QCOMPARE(colors.border, border);
        QCOMPARE(colors.icon, icon);
        CorvantileInfoBanner banner(u"نص طويل"_s, u"lightbulb"_s, variant);
        QCOMPARE(banner.findChild<MyText *>(u"bannerText"_s)->text(), u"نص طويل"_s);
        // The icon is a drawn picture in the variant's colour, not a text symbol.
        const auto *glyph = banner.findChild<QLabel *>(u"bannerIcon"_s);
        QVERIFY(glyph && glyph->text().isEmpty());
        const QImage drawn = glyph->pixmap().toImage();
        QVERIFY(!drawn.isNull());
        bool inIconColour = false;
        // One fully opaque pixel of the exact colour is enough, since smoothed edges are blended.
        // Both loops stop at the first match.
        for (int y = 0; y < drawn.height() && !inIconColour; ++y)
            for (int x = 0; x < drawn.width() && !inIconColour; ++x)
                inIconColour = drawn.pixelColor(x, y).alpha() == 255 && drawn.pixelColor(x, y).rgb() == icon.rgb();
        QVERIFY(inIconColour);
        // The frame is painted in the variant's fill inside its border.
        QWidget *frame = banner.findChild<QWidget *>(u"bannerFrame"_s);
        banner.resize(300, 80);
        // The banner is never shown, so its layout is run by hand; the image below takes its size
        // from the frame and needs the final one.
        banner.layout()->activate();
        QImage face(frame->size(), QImage::Format_ARGB32);
        face.fill(Qt::transparent);
        // Without DrawWindowBackground, pixels the frame does not paint itself stay transparent,
        // so a missing fill cannot match the expected colour.
        frame->render(&face, {}, {}, QWidget::DrawChildren);
        // Both points lie halfway along a side, clear of the corners: one on the top row, which
        // must be border, the other at x = 3, which must already be fill.
        QCOMPARE(face.pixelColor(face.width() / 2, 0), border);
        QCOMPARE(face.pixelColor(3, face.height() / 2), background);
    }
};

QTEST_MAIN(TestFormSectionAndBanner)
#include "tst_form_section_and_banner.moc"
