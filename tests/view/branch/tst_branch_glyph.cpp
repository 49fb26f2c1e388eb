/*
 * Renders the branch glyph into a transparent image and judges it by its pixels, without stored
 * reference pictures. One helper paints the widget, another counts the inked pixels, those of a
 * wrong colour and the strongest alpha, and the tests compare these figures with limits. The first
 * test runs once for each key of the shape enum, so a shape added there is covered with no change
 * here.
 */
#include "view/branch/branch_glyph.h"

#include <QImage>
#include <QMetaEnum>
#include <QTest>

using namespace Qt::StringLiterals;

using corvantile::BranchGlyph;

namespace {

struct Ink
{
    int pixels = 0;
    // Inked pixels, at least half opaque, whose colour is not the glyph's.
    int strays = 0;
    double maxAlpha = 0;
};

Ink inkOf(const QImage &image, const QColor &color)
{
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() == 0)
                continue;
            ++ink.pixels;
            ink.maxAlpha = qMax(ink.maxAlpha, pixel.alphaF());
            // An edge pixel's faint ink keeps little of its colour.
            if (pixel.alpha() >= 128
                && (qAbs(pixel.red() - color.red()) > 8 || qAbs(pixel.green() - color.green()) > 8
                    || qAbs(pixel.blue() - color.blue()) > 8))
                ++ink.strays;
        }
    }
    return ink;
}

QImage painted(BranchGlyph &glyph)
{
    // A new QImage holds undefined pixels, so it is filled before painting. DrawChildren alone
    // leaves out the widget's background, which would otherwise count as ink.
    QImage image(glyph.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    glyph.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

} // namespace

class TestBranchGlyph final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyShapeDrawsInItsColour_data()
    {
        QTest::addColumn<int>("shape");
        const QMetaEnum shapes = QMetaEnum::fromType<BranchGlyph::Shape>();
        for (int i = 0; i < shapes.keyCount(); ++i)
            QTest::newRow(shapes.key(i)) << shapes.value(i);
    }

    void everyShapeDrawsInItsColour()
    {
        QFETCH(int, shape);
        const QColor color(0x1e, 0x6b, 0xc8);
        BranchGlyph glyph(BranchGlyph::Shape(shape), 48, color);
        const Ink ink = inkOf(painted(glyph), color);
        // A line icon covers some of its square, never all of it.
        QVERIFY2(ink.pixels > glyph.width() * glyph.height() / 20, qPrintable(QString::number(ink.pixels)));
        QVERIFY(ink.pixels < glyph.width() * glyph.height());
        QCOMPARE(ink.strays, 0);
        QCOMPARE(ink.maxAlpha, 1.0);
    }

    void aTranslucentColourStaysTranslucent()
    {
        // Alpha 128 is about 0.5. Two such layers give 1 - 0.5 * 0.5 = 0.75, under the limit of
        // 0.8, while an opaque stroke gives 1.0 and fails.
        BranchGlyph glyph(BranchGlyph::Shape::House, 48, QColor(200, 30, 30, 128));
        const Ink ink = inkOf(painted(glyph), QColor(200, 30, 30));
        QVERIFY(ink.pixels > 0);
        // Where two strokes cross, their inks add up.
        QVERIFY2(ink.maxAlpha < 0.8, qPrintable(QString::number(ink.maxAlpha)));
    }
};

QTEST_MAIN(TestBranchGlyph)
#include "tst_branch_glyph.moc"
