/*
 * Checks the arithmetic that places the tutorial's bubble and arrow on the branches page, without
 * creating a widget. Each placement row passes a step and two optional rectangles on a 1280 x 720
 * page to placeBranchesTutorial and compares the result field by field. Two further tests take a
 * page too small for the usual limits, and the point where the tip lands once the placement's
 * fraction has gone through upTriangleTipX. The last test feeds upTriangleTipX alone, with
 * fractions near both ends.
 */
#include "view/branches/branches_tutorial_geometry.h"

#include "platform/design_scale.h"

#include <QTest>

#include <optional>

using namespace corvantile;

using OptionalRect = std::optional<QRectF>;
// QTest keeps column values by metatype, so the optional rectangle is declared as one at global
// scope, ahead of addColumn and QFETCH.
Q_DECLARE_METATYPE(OptionalRect)

class TestBranchesTutorialGeometry final : public QObject
{
    Q_OBJECT

private slots:
    void placement_data()
    {
        QTest::addColumn<QSizeF>("page");
        QTest::addColumn<int>("step");
        QTest::addColumn<OptionalRect>("card");
        QTest::addColumn<OptionalRect>("edit");
        QTest::addColumn<double>("targetX");
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("top");

        const QSizeF design(1280, 720);
        const OptionalRect none;
        // Strip: 1280 - 2 x 32 = 1216 wide from x = 32.
        QTest::newRow("step 0 without rectangles points at the middle")
            << design << 0 << none << none << 640.0 << 0.5 << 0.36 * 720 + 10;
        QTest::newRow("step 1 without rectangles points at 0.18 W")
            << design << 1 << none << none << 230.4 << (230.4 - 32) / 1216 << 0.52 * 720 + 6;
        QTest::newRow("step 2 without rectangles points at the middle")
            << design << 2 << none << none << 640.0 << 0.5 << 0.36 * 720 + 8;
        // The fraction counts from the strip's start: (132 - 32) / 1216. The height stays the one
        // used without rectangles.
        QTest::newRow("step 1 with only the card: its left plus 32")
            << design << 1 << OptionalRect(QRectF(100, 150, 600, 200)) << none << 132.0 << 100.0 / 1216
            << 0.52 * 720 + 6;
        // The edit button wins over the card: centre 120 + 20 = 140, bottom 340 plus a gap of 6 =
        // 346.
        QTest::newRow("step 1 under the edit button")
            << design << 1 << OptionalRect(QRectF(100, 150, 600, 200)) << OptionalRect(QRectF(120, 300, 40, 40))
            << 140.0 << 108.0 / 1216 << 346.0;
        // The centre, -50 + 50 = 0, lies left of the strip, so the fraction stops at 0 while
        // targetX keeps its value. The top is 150 plus step 0's gap of 10.
        QTest::newRow("target at the left edge: the strip's start")
            << design << 0 << OptionalRect(QRectF(-50, 100, 100, 50)) << none << 0.0 << 0.0 << 160.0;
        // (1280 - 32) / 1216 is about 1.03 and is held at 1; step 2's gap is 8.
        QTest::newRow("target at the right edge: the strip's end")
            << design << 2 << OptionalRect(QRectF(1230, 100, 100, 50)) << none << 1280.0 << 1.0 << 158.0;
        // Right to left the pen is the card's last button, at its left end, with the bin beside it.
        QTest::newRow("step 1 under an edit button near the card's left end")
            << design << 1 << OptionalRect(QRectF(16, 150, 1248, 120)) << OptionalRect(QRectF(30, 300, 36, 36)) << 48.0
            << 16.0 / 1216 << 342.0;
        // 600 + 10 = 610 would pass the limit of 489.6.
        QTest::newRow("card bottom below 0.68 H: bubble at 0.68 H")
            << design << 0 << OptionalRect(QRectF(32, 400, 1216, 200)) << none << 640.0 << 0.5 << 0.68 * 720;
        QTest::newRow("card high up: bubble at no less than 100")
            << design << 0 << OptionalRect(QRectF(32, 10, 1216, 40)) << none << 640.0 << 0.5 << 100.0;
    }

    void placement()
    {
        QFETCH(QSizeF, page);
        QFETCH(int, step);
        QFETCH(OptionalRect, card);
        QFETCH(OptionalRect, edit);
        QFETCH(double, targetX);
        QFETCH(double, fraction);
        QFETCH(double, top);
        const BranchesTutorialPlacement placed
            = placeBranchesTutorial(step, card, edit, page, platform::DesignScale(page.toSize()));
        QCOMPARE(placed.margin, 32.0);
        QCOMPARE(placed.arrowWidth, 1216.0);
        QCOMPARE(placed.targetX, targetX);
        // QCOMPARE allows doubles a relative error, which leaves no slack at zero: a row expecting
        // 0.0 needs exactly 0.
        QCOMPARE(placed.arrowFraction, fraction);
        QCOMPARE(placed.bubbleTop, top);
        QCOMPARE(placed.arrowStrip, QRectF(32, top, 1216, 14));
        QCOMPARE(placed.bubbleLeft, 32.0);
        QCOMPARE(placed.bubbleRight, 1248.0);
    }

    void windowTooSmallForTheClampsKeepsTheBubbleOnThePage_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("step 0") << 0;
        QTest::newRow("step 1") << 1;
        QTest::newRow("step 2") << 2;
    }

    void windowTooSmallForTheClampsKeepsTheBubbleOnThePage()
    {
        QFETCH(int, step);
        // Unscaled, two margins of 32 need 64 of these 60, and 0.68 x 120 = 81.6 lies under the
        // floor of 100, so both pairs of limits would cross.
        const QSizeF page(60, 120);
        const BranchesTutorialPlacement placed = placeBranchesTutorial(
            step, QRectF(0, 0, 60, 300), std::nullopt, page, platform::DesignScale(page.toSize()));
        QCOMPARE(placed.arrowWidth, 60.0);
        QVERIFY(placed.bubbleTop >= 0 && placed.bubbleTop < page.height());
        QVERIFY(placed.arrowStrip.left() >= 0 && placed.arrowStrip.right() <= page.width());
        QVERIFY(placed.bubbleLeft >= 0 && placed.bubbleRight <= page.width());
        QVERIFY(placed.arrowFraction >= 0 && placed.arrowFraction <= 1);
    }

    void arrowTipSitsOverTheEditButton()
    {
        const QSizeF page(1280, 720);
        const QRectF edit(30, 300, 36, 36);
        const BranchesTutorialPlacement placed
            = placeBranchesTutorial(1, QRectF(16, 150, 1248, 120), edit, page, platform::DesignScale(page.toSize()));
        // 16 / 1216 of the strip is 16, past the minimum of 11, so the tip is at 32 + 16 = 48,
        // between 30 and 66.
        const double tip = placed.arrowStrip.left() + upTriangleTipX(placed.arrowFraction, placed.arrowStrip.width());
        QVERIFY2(tip > edit.left() && tip < edit.right(), qPrintable(QString::number(tip)));
    }

    void tipStaysElevenFromEitherEnd_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("x");
        QTest::newRow("middle") << 0.5 << 200.0 << 100.0;
        QTest::newRow("6 % of a narrow strip") << 0.06 << 100.0 << 11.0;
        QTest::newRow("94 % of a narrow strip") << 0.94 << 100.0 << 89.0;
        QTest::newRow("6 % of a wide strip") << 0.06 << 1000.0 << 60.0;
        // 20 - 11 = 9 is less than 11, so no point keeps both distances and the middle is
        // expected.
        QTest::newRow("strip narrower than the triangle") << 0.06 << 20.0 << 10.0;
    }

    void tipStaysElevenFromEitherEnd()
    {
        QFETCH(double, fraction);
        QFETCH(double, width);
        QFETCH(double, x);
        QCOMPARE(upTriangleTipX(fraction, width), x);
    }
};

QTEST_APPLESS_MAIN(TestBranchesTutorialGeometry)
#include "tst_branches_tutorial_geometry.moc"
