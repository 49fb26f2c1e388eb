#include "platform/idle_heap_release.h"
#include "platform/manual_timers.h"

#include <QAbstractEventDispatcher>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include <chrono>

using namespace std::chrono_literals;

namespace {

// One turn of the event loop that has something to do and then waits, as a load's answer makes: the loop waits
// once, for the timer.
void oneTurnOfWork()
{
    bool woken = false;
    QTimer::singleShot(1, [&woken] { woken = true; });
    while (!woken)
        QAbstractEventDispatcher::instance()->processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

class IdleHeapReleaseTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void releasesOnceAfterTheQuietTimeThatFollowsWork()
    {
        platform::ManualTimers time;
        int releases = 0;
        platform::IdleHeapRelease release(nullptr, [&releases] { ++releases; });

        oneTurnOfWork();
        time.advance(platform::IdleHeapRelease::kQuiet - 1ms);
        QCOMPARE(releases, 0);
        time.advance(1ms);
        QCOMPARE(releases, 1);

        // The loop waits again after the turn that ran the release: that wait must not start another quiet time,
        // or an idle program would be woken every second.
        oneTurnOfWork();
        QCOMPARE(time.pendingCount(), 0);
        time.advance(10 * platform::IdleHeapRelease::kQuiet);
        QCOMPARE(releases, 1);

        oneTurnOfWork();
        time.advance(platform::IdleHeapRelease::kQuiet);
        QCOMPARE(releases, 2);
    }

    void workWithinTheQuietTimeStartsItAgain()
    {
        platform::ManualTimers time;
        int releases = 0;
        platform::IdleHeapRelease release(nullptr, [&releases] { ++releases; });

        oneTurnOfWork();
        time.advance(platform::IdleHeapRelease::kQuiet / 2);
        oneTurnOfWork();
        time.advance(platform::IdleHeapRelease::kQuiet / 2 + 1ms);
        QCOMPARE(releases, 0);
        time.advance(platform::IdleHeapRelease::kQuiet / 2);
        QCOMPARE(releases, 1);
    }
};

QTEST_GUILESS_MAIN(IdleHeapReleaseTest)
#include "tst_idle_heap_release.moc"
