/*
 * Checks that sizes scale with the window width against a design width of 1280, and that text,
 * unlike widths, does not drop below 10.
 */
#include "platform/design_scale.h"

#include <QTest>

class DesignScaleTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fontSizesScaleWithTheWidthDownToTheSmallestText_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("design");
        QTest::addColumn<double>("expected");
        QTest::newRow("design width keeps the design size") << QSize(1280, 720) << 12.0 << 12.0;
        QTest::newRow("wider window enlarges") << QSize(2560, 720) << 12.0 << 24.0;
        QTest::newRow("narrower window shrinks a large text") << QSize(640, 720) << 30.0 << 15.0;
        // The factor is 900 / 1280, about 0.70, so 12 would become 8.4 and is raised to 10. In the
        // next row 11 * 0.8 = 8.8 is raised as well.
        QTest::newRow("legend at 900 stops at the smallest text") << QSize(900, 700) << 12.0 << 10.0;
        QTest::newRow("chip at 1024 stops at the smallest text") << QSize(1024, 720) << 11.0 << 10.0;
        QTest::newRow("smaller design size rises to the smallest text") << QSize(1280, 720) << 9.0 << 10.0;
    }

    void fontSizesScaleWithTheWidthDownToTheSmallestText()
    {
        QFETCH(QSize, window);
        QFETCH(double, design);
        QFETCH(double, expected);
        QCOMPARE(platform::DesignScale(window).sp(design), expected);
    }

    // The floor is for text only: widths keep their factor.
    void widthsKeepTheirFactorInASmallWindow()
    {
        const platform::DesignScale scale(QSize(640, 720));
        // Both calls start from 12 * 0.5 = 6; the width keeps it, the text is lifted to 10.
        QCOMPARE(scale.w(12), 6.0);
        QCOMPARE(scale.sp(12), 10.0);
    }
};

QTEST_MAIN(DesignScaleTest)
#include "tst_design_scale.moc"
