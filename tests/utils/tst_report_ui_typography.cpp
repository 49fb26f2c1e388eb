/*
 * Checks that the report's text sizes follow the window width and are worked out anew when read,
 * not kept from an earlier window. Each row sets a window size on the shared ViewEnvironment and
 * then compares seven sizes with the design size times a factor, held at a lower limit. One text
 * colour is checked along with them.
 */
#include "utils/report_ui_typography.h"

#include "platform/design_scale.h"
#include "platform/view_environment.h"

#include <QTest>

#include <algorithm>

using corvantile::ReportUiTypography;

class ReportUiTypographyTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each row. The environment is one object for the whole process, so
    // without the reset a row's window would stay in force for whatever runs next.
    void cleanup() { platform::ViewEnvironment::instance().setWindowSize({1280, 720}); }

    void sizesFollowTheWindowWidthOnEveryRead_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("factor");
        QTest::newRow("design size") << QSize(1280, 720) << 1.0;
        // Every size falls under the smallest text here, so each reads as that.
        QTest::newRow("half as wide") << QSize(640, 720) << 0.5;
        // 1920 / 1280 is 1.5, so the section title goes from 18 to 27. A factor taken from the
        // height, 400 / 720, would shrink it instead.
        QTest::newRow("wider; height does not count") << QSize(1920, 400) << 1.5;
    }
    void sizesFollowTheWindowWidthOnEveryRead()
    {
        QFETCH(QSize, window);
        QFETCH(double, factor);
        platform::ViewEnvironment::instance().setWindowSize(window);
        // A scaled size never falls below the design's smallest text.
        const auto scaled
            = [factor](double size) { return std::max(size * factor, platform::DesignScale::kSmallestTextSize); };
        QCOMPARE(ReportUiTypography::sectionTitle(), scaled(18));
        QCOMPARE(ReportUiTypography::chipValue(), scaled(17));
        QCOMPARE(ReportUiTypography::monthBar(), scaled(16));
        QCOMPARE(ReportUiTypography::tableName(), scaled(15));
        QCOMPARE(ReportUiTypography::tableHeading(), scaled(14));
        QCOMPARE(ReportUiTypography::tableSub(), scaled(13));
        QCOMPARE(ReportUiTypography::chipLabel(), scaled(12));
        QCOMPARE(ReportUiTypography::detailLabelColor(), QColor(0x33, 0x41, 0x55));
    }
};

QTEST_GUILESS_MAIN(ReportUiTypographyTest)
#include "tst_report_ui_typography.moc"
