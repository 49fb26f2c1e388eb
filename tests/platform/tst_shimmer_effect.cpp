/*
 * Tests the moving highlight that ShimmerEffect paints across SkeletonBox placeholders.
 * ManualTimers replaces real waiting: advance() moves the program time, which moves the phase,
 * while the Qt event loop is still needed to show and paint the page. The effect is made before
 * its boxes, since they take it in their constructor, and it runs only while there are
 * placeholders on show.
 */
#include "platform/manual_timers.h"
#include "platform/shimmer_effect.h"
#include "platform/skeleton_box.h"
#include "support/test_env.h"

#include <QLinearGradient>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

class ShimmerEffectTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phaseFollowsTheProgramTimerAndStopsWhileHidden()
    {
        // Declared before the page, so the clock outlives the widgets and the effect that run on
        // it.
        platform::ManualTimers time;
        QWidget page;
        page.resize(400, 200);
        auto *effect = new platform::ShimmerEffect(&page);
        auto *layout = new QVBoxLayout(&page);
        auto *first = new platform::SkeletonBox(effect, 8, &page);
        auto *second = new platform::SkeletonBox(effect, -1, &page);
        layout->addWidget(first);
        layout->addWidget(second);
        QVERIFY(!effect->isRunning()); // nothing shown yet
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QVERIFY(effect->isRunning());
        QCOMPARE(effect->phase(), 0.0);

        // The phase is the shown time modulo 2000 ms, divided by 2000: 500 ms gives 0.25, and 2500
        // ms wraps round to 0.25 again.
        time.advance(500ms);
        QCOMPARE(effect->phase(), 0.25);
        time.advance(2000ms);
        QCOMPARE(effect->phase(), 0.25); // one sweep every 2 s

        page.hide();
        QVERIFY(!effect->isRunning());
        // Stopping has to cancel the timer as well, or a hidden page would go on waking the
        // program.
        QCOMPARE(time.pendingCount(), 0);
        time.advance(700ms);
        QCOMPARE(effect->phase(), 0.25); // the band waits while the page is away

        page.show();
        QVERIFY(effect->isRunning());
        // The 700 ms spent hidden do not count: 0.25 + 1000 / 2000 = 0.75.
        time.advance(1000ms);
        QCOMPARE(effect->phase(), 0.75);
    }

    void repaintsOnlyItsPlaceholdersAtAboutThirtyFrames()
    {
        platform::ManualTimers time;
        QWidget page;
        page.resize(400, 200);
        auto *effect = new platform::ShimmerEffect(&page);
        auto *box = new platform::SkeletonBox(effect, 8, &page);
        box->setGeometry(10, 10, 200, 20);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // Paints left over from showing the page are handled first, so they do not count as frames
        // of the effect.
        QCoreApplication::processEvents();
        const int before = box->paintCount();
        time.advance(1000ms);
        QCoreApplication::processEvents();
        QVERIFY(box->paintCount() > before);
        // About thirty frames fit in the second, with one to spare for the edge. Updates may merge
        // into fewer paints, so the lower bound asks for just one.
        QVERIFY(box->paintCount() - before <= 31);

        delete box; // the last placeholder gone, the effect rests
        QVERIFY(!effect->isRunning());
    }

    void placeholdersShareOneBandAcrossThePage()
    {
        platform::ManualTimers time;
        QWidget page;
        page.resize(400, 200);
        auto *effect = new platform::ShimmerEffect(&page);
        auto *left = new platform::SkeletonBox(effect, 0, &page);
        left->setGeometry(0, 90, 200, 20);
        auto *right = new platform::SkeletonBox(effect, 0, &page);
        right->setGeometry(200, 90, 200, 20);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        time.advance(1000ms); // the band in the middle of its sweep
        // The brushes are kept in variables because gradient() returns a pointer into the brush.
        const QBrush leftBrush = effect->brushFor(left);
        const QBrush rightBrush = effect->brushFor(right);
        const auto *a = static_cast<const QLinearGradient *>(leftBrush.gradient());
        const auto *b = static_cast<const QLinearGradient *>(rightBrush.gradient());
        // Each gradient is in the coordinates of its own box. The right box starts 200 pixels
        // further on, so its start must be 200 less for both to show the same band.
        QCOMPARE(a->start() - b->start(), QPointF(200, 0));
        QCOMPARE(a->stops().size(), 3);
        QCOMPARE(a->stops().at(0), (QGradientStop {0.1, QColor(0xF1, 0xF5, 0xF9)}));
        QCOMPARE(a->stops().at(1), (QGradientStop {0.3, QColor(Qt::white)}));
        QCOMPARE(a->stops().at(2), (QGradientStop {0.4, QColor(0xF1, 0xF5, 0xF9)}));

        // This brings the phase to 1200 / 2000 = 0.6 for the picture.
        time.advance(200ms);
        const QImage shot = page.grab().toImage();
        QVERIFY(shot.save(testsupport::artifactsDir() + u"/platform_shimmer.png"_s));
        // Far from the band the base colour shows.
        QCOMPARE(shot.pixelColor(5, 100), QColor(0xF1, 0xF5, 0xF9));
    }
};

QTEST_MAIN(ShimmerEffectTest)
#include "tst_shimmer_effect.moc"
