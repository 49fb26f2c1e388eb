/*
 * Checks the chart widgets from two sides. Geometry and scale functions are called directly with
 * small inputs whose results can be worked out on paper, while the widgets are filled with data
 * and read back as rectangles or as pixels of a grabbed picture. Where a change is animated, a
 * test moves the animation's clock with setCurrentTime instead of waiting, so the order is: set
 * the data, step the animation, then read.
 */
#include "platform/bar_chart.h"
#include "platform/completion_ring.h"
#include "platform/distribution_bar.h"
#include "platform/donut_chart.h"
#include "platform/donut_geometry.h"
#include "support/test_env.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Four clearly different opaque colours, so a compared section or a sampled pixel can be traced
// back to one entry of the input.
const QColor kRed(0xDC, 0x26, 0x26);
const QColor kBlue(0x1D, 0x4E, 0xD8);
const QColor kGreen(0x16, 0xA3, 0x4A);
const QColor kGrey(0x94, 0xA3, 0xB8);

using Angles = QList<QPair<double, double>>; // start, sweep

// Reduces the arcs to start and sweep, so a data row can state its expected result as plain pairs
// of numbers.
Angles anglesOf(const platform::ChartSections &sections)
{
    Angles angles;
    for (const auto &arc : platform::DonutGeometry::arcs(sections))
        angles.append({arc.startDegrees, arc.sweepDegrees});
    return angles;
}

} // namespace

// Qt Test runs the private slots. A slot ending in _data fills the table for the slot of the same
// name, which then runs once per row.
class ChartsTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void donutArcsStartAtTheTopInOrder_data()
    {
        QTest::addColumn<platform::ChartSections>("sections");
        QTest::addColumn<Angles>("angles");
        // A sweep is value / total * 360 and a start is the sum of the sweeps before it. With 1,
        // 2, 1 the total is 4, so the sweeps are 90, 180 and 90 and the starts 0, 90 and 270.
        QTest::newRow("three shares") << platform::ChartSections {{1, kRed}, {2, kBlue}, {1, kGreen}}
                                      << Angles {{0, 90}, {90, 180}, {270, 90}};
        // The zero section yields no arc at all: two arcs come back for three sections, and the
        // blue one moves up to start at 0.
        QTest::newRow("zero sections take no room")
            << platform::ChartSections {{0, kRed}, {3, kBlue}, {1, kGreen}} << Angles {{0, 270}, {270, 90}};
        QTest::newRow("one section is the whole ring") << platform::ChartSections {{5, kGreen}} << Angles {{0, 360}};
        QTest::newRow("zero total draws nothing") << platform::ChartSections {{0, kRed}, {0, kBlue}} << Angles {};
        // The -4 must not lower the total. It counts as 0, so the total is 2 and the blue section
        // fills the circle.
        QTest::newRow("negative counts as nothing")
            << platform::ChartSections {{-4, kRed}, {2, kBlue}} << Angles {{0, 360}};
    }

    void donutArcsStartAtTheTopInOrder()
    {
        QFETCH(platform::ChartSections, sections);
        QFETCH(Angles, angles);
        const Angles actual = anglesOf(sections);
        // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps
        // at(i) below within range.
        QCOMPARE(actual.size(), angles.size());
        for (qsizetype i = 0; i < angles.size(); ++i) {
            QCOMPARE(actual.at(i).first, angles.at(i).first);
            QCOMPARE(actual.at(i).second, angles.at(i).second);
        }
    }

    void donutGapHasParallelEdges()
    {
        // A 2-pixel gap pulls each edge in by asin(1 / r): more at the hole (34) than at the rim (74).
        QCOMPARE(platform::DonutGeometry::gapHalfAngle(34, 2), std::asin(1.0 / 34) * 180 / M_PI);
        QCOMPARE(platform::DonutGeometry::gapHalfAngle(74, 2), std::asin(1.0 / 74) * 180 / M_PI);
        QCOMPARE(platform::DonutGeometry::gapHalfAngle(74, 0), 0.0);

        // Two halves: the right one runs from the top to the bottom; its straight edge at the top sits 1 pixel
        // right of the vertical through the centre at both the hole and the rim.
        const QPointF centre(100, 100);
        const auto arcs = platform::DonutGeometry::arcs({{1, kRed}, {1, kBlue}});
        // Arc 0 sweeps 180 degrees clockwise from the top, which makes it the right half.
        const QPainterPath right = platform::DonutGeometry::sectionPath(centre, 34, 74, arcs.at(0), 2);
        const QRectF bounds = right.boundingRect();
        // The left edge is the centre plus half the gap, 100 + 1 = 101, and the right edge is the
        // centre plus the rim radius, 100 + 74 = 174. The tolerance is there because a
        // QPainterPath stores its arcs as Bezier curves.
        QVERIFY2(std::abs(bounds.left() - 101) < 0.01, qPrintable(QString::number(bounds.left())));
        QVERIFY(std::abs(bounds.right() - 174) < 0.01);
        // Both points lie 50 pixels above the centre, between the hole (34) and the rim (74), so
        // only their distance from the vertical decides: 0.5 is within the half gap of 1 pixel, 2
        // is past it.
        QVERIFY(!right.contains(QPointF(100.5, 50))); // inside the gap
        QVERIFY(right.contains(QPointF(102, 50)));
        QVERIFY(!right.contains(centre + QPointF(10, 0))); // the hole
        // A single section is a closed ring with no gap.
        const auto whole = platform::DonutGeometry::arcs({{1, kRed}});
        // The gap of 2 is still passed in, yet it must have no effect. The point 60 pixels
        // straight above the centre lies where the ring starts and ends, so a gap would show
        // there.
        const QPainterPath ring = platform::DonutGeometry::sectionPath(centre, 34, 74, whole.at(0), 2);
        QVERIFY(ring.contains(QPointF(100, 40)));
        QVERIFY(!ring.contains(centre));
    }

    void donutChangeEasesOutOver700ms()
    {
        platform::DonutChart donut;
        donut.setSections({{1, kRed}, {1, kBlue}});
        QCOMPARE(donut.shownSections(), (platform::ChartSections {{1, kRed}, {1, kBlue}})); // first set at once
        // Only the first value changes, from 1 to 3, so the halfway value below depends on the
        // easing alone.
        donut.setSections({{3, kRed}, {1, kBlue}});
        QCOMPARE(donut.changeAnimation()->duration(), 700);
        QCOMPARE(donut.changeAnimation()->easingCurve().type(), QEasingCurve::OutCubic);
        // 350 of 700 ms is progress 0.5. OutCubic turns that into 1 - 0.5^3 = 0.875, so the red
        // value shows as 1 + 2 * 0.875 = 2.75 on its way to 3.
        donut.changeAnimation()->setCurrentTime(350);
        const double eased = QEasingCurve(QEasingCurve::OutCubic).valueForProgress(0.5);
        QCOMPARE(donut.shownSections().at(0).value, 1 + 2 * eased);
        donut.changeAnimation()->setCurrentTime(700);
        QCOMPARE(donut.shownSections(), (platform::ChartSections {{3, kRed}, {1, kBlue}}));
    }

    void distributionBarFollowsTheReadingDirection_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<QList<double>>("starts");
        // The widths are 60 and 40 out of 100. From right to left the first part ends at the right
        // edge and so starts at 100 - 60 = 40, with the second at 0; from left to right they start
        // at 0 and 60.
        QTest::newRow("right to left: first at the right") << Qt::RightToLeft << QList<double> {40, 0};
        QTest::newRow("left to right: first at the left") << Qt::LeftToRight << QList<double> {0, 60};
    }

    void distributionBarFollowsTheReadingDirection()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(QList<double>, starts);
        // Counts 3, 0, 2, 0: two parts, three fifths and two fifths.
        const auto parts
            = platform::DistributionBar::parts({{3, kGreen}, {0, kBlue}, {2, kRed}, {0, kGrey}}, 100, direction);
        QCOMPARE(parts.size(), 2);
        // The section number is the index in the input list, not in the result. The zero counts
        // are skipped without renumbering, so the second part refers to section 2.
        QCOMPARE(parts.at(0).section, 0);
        QCOMPARE(parts.at(0).width, 60.0);
        QCOMPARE(parts.at(1).section, 2);
        QCOMPARE(parts.at(1).width, 40.0);
        QCOMPARE(parts.at(0).x, starts.at(0));
        QCOMPARE(parts.at(1).x, starts.at(1));
        // A total of zero has no shares to divide, so the result is an empty list rather than
        // parts of zero width.
        QVERIFY(platform::DistributionBar::parts({{0, kGreen}}, 100, direction).isEmpty());
    }

    void barChartScale_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("interval");
        QTest::addColumn<QList<int>>("labels");
        // The top leaves a fifth of headroom above the largest value: 3 * 1.2 = 3.6, 10 * 1.2 = 12
        // and 5 * 1.2 = 6. Labels are the multiples of the interval that stay below the top, so 12
        // and 6 get none even though they are multiples of 4 and 2.
        QTest::newRow("3 0 2 0: top 3.6, every 1") << QList<double> {3, 0, 2, 0} << 3.6 << 1.0 << QList<int> {1, 2, 3};
        // Without a positive value the top falls back to 1 instead of 0, which keeps value / top
        // defined. The first multiple of the interval is then the top itself, so no label is left.
        QTest::newRow("all zero: top 1, no labels") << QList<double> {0, 0, 0, 0} << 1.0 << 1.0 << QList<int> {};
        QTest::newRow("10: every 4, none at the top") << QList<double> {10, 4} << 12.0 << 4.0 << QList<int> {4, 8};
        QTest::newRow("5: top 6 is not labelled") << QList<double> {5} << 6.0 << 2.0 << QList<int> {2, 4};
    }

    void barChartScale()
    {
        QFETCH(QList<double>, values);
        QFETCH(double, top);
        QFETCH(double, interval);
        QFETCH(QList<int>, labels);
        const auto scale = platform::BarChart::scaleFor(values);
        QCOMPARE(scale.top, top);
        QCOMPARE(scale.interval, interval);
        QCOMPARE(scale.labels, labels);
    }

    void barChartBarsGrowIntoPlace()
    {
        platform::BarChart chart;
        chart.resize(300, 150);
        chart.setBars({{3, kGreen}, {-2, kBlue}, {2, kRed}, {0, kGrey}}, {});
        QCOMPARE(chart.changeAnimation()->duration(), 700);
        // Bars rise from zero even on the first setBars, unlike the donut, which shows its first
        // sections at once.
        QCOMPARE(chart.barRect(0).height(), 0.0);
        chart.changeAnimation()->setCurrentTime(700);
        // Plot 150 - 28 high, axis top 3.6.
        QCOMPARE(chart.barRect(0).height(), 3 / 3.6 * 122);
        // The negative bar keeps its place: index 1 still answers with a rectangle, only one
        // without height, so indexes match the list given to setBars.
        QCOMPARE(chart.barRect(1).height(), 0.0); // negative drawn as 0
        QCOMPARE(chart.barRect(0).width(), 18.0);
        QVERIFY(chart.barRect(0).left() < chart.barRect(1).left());
    }

    void barChartPlacesItsCategoriesInReadingOrder_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::addColumn<bool>("firstAtTheRight");
        QTest::newRow("right to left: first at the right") << Qt::RightToLeft << true;
        QTest::newRow("left to right: first at the left") << Qt::LeftToRight << false;
    }

    void barChartPlacesItsCategoriesInReadingOrder()
    {
        QFETCH(Qt::LayoutDirection, direction);
        QFETCH(bool, firstAtTheRight);
        platform::BarChart chart;
        chart.setLayoutDirection(direction);
        chart.resize(300, 150);
        chart.setBars({{3, kGreen}, {1, kBlue}, {2, kRed}}, {u"حاضر"_s, u"متأخر"_s, u"غائب"_s});
        // Finishing the growth matters for the pixel check below, because a bar without height
        // would leave nothing painted at its centre.
        chart.changeAnimation()->setCurrentTime(700);
        const QList<double> lefts {chart.barRect(0).left(), chart.barRect(1).left(), chart.barRect(2).left()};
        QCOMPARE(lefts.at(0) > lefts.at(1), firstAtTheRight);
        QCOMPARE(lefts.at(1) > lefts.at(2), firstAtTheRight);
        // The first category's colour is painted where its bar is.
        const QImage picture = chart.grab().toImage();
        const QRectF first = chart.barRect(0);
        // The centre is far enough from the bar's edges to hold the pure colour. The rectangle is
        // in widget units and the image in device pixels, so the lookup relies on a device pixel
        // ratio of 1.
        QCOMPARE(picture.pixelColor(first.center().toPoint()), kGreen);
    }

    void barChartValuesSitBesideThePlot_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("application");
        QTest::newRow("application right to left") << Qt::RightToLeft;
        QTest::newRow("application left to right") << Qt::LeftToRight;
    }

    // The value column stays at the left, its numbers flush with the plot whichever way the application reads.
    void barChartValuesSitBesideThePlot()
    {
        QFETCH(Qt::LayoutDirection, application);
        // The layout direction belongs to the whole application. It is put back straight after the
        // grab, ahead of the checks, because a failing check returns early and would leave the
        // changed direction to later tests.
        const Qt::LayoutDirection before = QGuiApplication::layoutDirection();
        QGuiApplication::setLayoutDirection(application);
        platform::BarChart chart;
        chart.resize(300, 150);
        chart.setBars({{3, kGreen}, {1, kBlue}, {2, kRed}}, {});
        chart.changeAnimation()->setCurrentTime(700);
        const QImage picture = chart.grab().toImage();
        QGuiApplication::setLayoutDirection(before);
        const int column = platform::BarChart::Style().valueAxisWidth;
        // Finds the rightmost dark pixel within the value column, where -1 means none was found.
        // Pixels of grey 220 or lighter count as background, and the scan stops at the column's
        // edge so the bars cannot be taken for numbers.
        int inkRight = -1;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < column; ++x) {
                if (qGray(picture.pixel(x, y)) < 220)
                    inkRight = std::max(inkRight, x);
            }
        }
        // The last ink has to fall within the final 8 pixels of the column. Numbers aligned to its
        // far side would end further left and fail.
        QVERIFY2(inkRight >= column - 8, qPrintable(u"the values end at %1"_s.arg(inkRight)));
    }

    // Puts the charts on one right-to-left page and saves a picture to look at; the automatic
    // checks are that the file is written and that one pixel has the right colour.
    void screenshot()
    {
        QWidget page;
        page.setLayoutDirection(Qt::RightToLeft);
        page.setStyleSheet(u"background: white;"_s);
        auto *layout = new QVBoxLayout(&page);
        auto *row = new QHBoxLayout();
        auto *donut = new platform::DonutChart(&page);
        donut->setSections({{2, kRed}, {3, kBlue}, {5, kGreen}});
        // The layout is set on the donut itself, which centres the label in the hole.
        auto *hole = new QVBoxLayout(donut);
        hole->addWidget(new QLabel(u"5"_s, donut), 0, Qt::AlignCenter);
        auto *single = new platform::DonutChart(&page);
        single->setSections({{1, QColor(0xE2, 0xE8, 0xF0)}});
        auto *ring = new platform::CompletionRing(&page);
        ring->setFraction(0.62);
        auto *ringText = new QVBoxLayout(ring);
        ringText->addWidget(new QLabel(u"62%"_s, ring), 0, Qt::AlignCenter);
        row->addWidget(donut);
        row->addWidget(single);
        row->addWidget(ring);
        layout->addLayout(row);
        auto *bar = new platform::DistributionBar(&page);
        bar->setSections({{3, kGreen}, {0, kBlue}, {2, kRed}, {0, kGrey}});
        layout->addWidget(bar);
        auto *chart = new platform::BarChart(&page);
        chart->setMinimumHeight(150);
        chart->setBars({{3, kGreen}, {0, kBlue}, {2, kRed}, {1, kGrey}},
            {u"مكتملة"_s, u"قيد التنفيذ"_s, u"متأخرة"_s, u"لم تبدأ"_s});
        // The bars are stepped to their full height, since the grab would otherwise catch them
        // while still growing.
        chart->changeAnimation()->setCurrentTime(700);
        layout->addWidget(chart);
        page.resize(520, 420);
        page.show();
        // Once the window is exposed the layouts have given the widgets their sizes, which both
        // the grab and mapTo below depend on.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QImage shot = page.grab().toImage();
        QVERIFY(shot.save(testsupport::artifactsDir() + u"/platform_charts.png"_s));
        // The right half of the donut's top holds the first section's colour.
        const QPoint firstSection = donut->mapTo(&page, donut->rect().center() + QPoint(10, -60));
        // Red is 2 of 10, a sweep of 72 degrees from the top. The point 10 right and 60 up lies
        // about 9 degrees into it, and it stays red on a right-to-left page because the donut runs
        // clockwise regardless.
        QCOMPARE(shot.pixelColor(firstSection), kRed);
    }
};

QTEST_MAIN(ChartsTest)
#include "tst_charts.moc"
