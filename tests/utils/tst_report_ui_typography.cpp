#include "utils/report_ui_typography.h"

#include "platform/view_environment.h"

#include <QTest>

using corvantile::ReportUiTypography;

class ReportUiTypographyTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { platform::ViewEnvironment::instance().setWindowSize({1280, 720}); }

    void sizesFollowTheWindowWidthOnEveryRead_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("factor");
        QTest::newRow("design size") << QSize(1280, 720) << 1.0;
        QTest::newRow("half as wide") << QSize(640, 720) << 0.5;
        QTest::newRow("wider; height does not count") << QSize(1920, 400) << 1.5;
    }
    void sizesFollowTheWindowWidthOnEveryRead()
    {
        QFETCH(QSize, window);
        QFETCH(double, factor);
        platform::ViewEnvironment::instance().setWindowSize(window);
        QCOMPARE(ReportUiTypography::sectionTitle(), 18 * factor);
        QCOMPARE(ReportUiTypography::chipValue(), 17 * factor);
        QCOMPARE(ReportUiTypography::monthBar(), 16 * factor);
        QCOMPARE(ReportUiTypography::tableName(), 15 * factor);
        QCOMPARE(ReportUiTypography::tableHeading(), 14 * factor);
        QCOMPARE(ReportUiTypography::tableSub(), 13 * factor);
        QCOMPARE(ReportUiTypography::chipLabel(), 12 * factor);
        QCOMPARE(ReportUiTypography::detailLabelColor(), QColor(0x33, 0x41, 0x55));
    }
};

QTEST_GUILESS_MAIN(ReportUiTypographyTest)
#include "tst_report_ui_typography.moc"
