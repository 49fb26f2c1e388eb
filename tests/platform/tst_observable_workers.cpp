/*
 * Exercises observables, the workers that react to them, timers and awaitable delays, with time
 * moved by hand instead of waited for. Tests that depend on time create a ManualTimers first; the
 * timers, workers and delays made after it then fire inside advance(), so a test can stop one
 * millisecond before a deadline and look. The worker tests are table driven: a row names a
 * starter, a script of steps and the values its callback should receive. Several tests also
 * destroy the owning object early, because ownership is what ends a worker, a pending callback or
 * a wait.
 */
#include "platform/clock.h"
#include "platform/delay.h"
#include "platform/manual_timers.h"
#include "platform/observable.h"
#include "platform/read_tracker.h"
#include "platform/timer.h"
#include "platform/worker.h"

#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

using namespace std::chrono_literals;

namespace {

// One scripted step: set the value, then let the fake time run.
struct Step
{
    int value = 0;
    // Zero leaves the clock where it is, so the next step changes the value at the same instant.
    int advanceMs = 0;
};

// Owns a wait; the waiting coroutine logs what it did to the owner.
class LoggingOwner final : public QObject
{
public:
    // The log is held by reference, so it has to be declared before the owner and outlive it.
    explicit LoggingOwner(QStringList &log)
        : _log(log)
    { }
    // Reads a member, so it may run only while the owner is still whole; the cancelled path of the
    // delay test returns before reaching it.
    void touch() { _log.append(u"touched"_s); }

private:
    QStringList &_log;
};

// Starts one kind of worker on the query, owned by the object.
using StartWorker = std::function<void(QObject *owner, platform::Observable<int> &query, std::function<void(int)>)>;

} // namespace

// Lets the data tables carry step lists and starters as columns. The macro has to stand at global
// scope, outside the anonymous namespace that holds the types.
Q_DECLARE_METATYPE(QList<Step>)
Q_DECLARE_METATYPE(StartWorker)

class ObservableWorkersTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void setNotifiesOnlyOnRealChange()
    {
        platform::Observable<QString> name(u"أ"_s);
        QSignalSpy changes(&name, &platform::ObservableBase::changed);
        // Setting an equal value emits nothing, which is also why the second set of the other
        // letter below adds no signal: three sets, one change.
        name.set(u"أ"_s);
        QCOMPARE(changes.count(), 0);
        name.set(u"ب"_s);
        name.set(u"ب"_s);
        QCOMPARE(changes.count(), 1);
        QCOMPARE(name.get(), u"ب"_s);

        platform::Observable<QList<int>> list;
        QSignalSpy listChanges(&list, &platform::ObservableBase::changed);
        // An in-place edit through update() is announced too, once per call, and the edited list
        // is what peek() returns afterwards.
        list.update([](QList<int> &items) { items.append(4); });
        QCOMPARE(listChanges.count(), 1);
        QCOMPARE(list.peek(), QList<int>({4}));
    }

    void readsAreTrackedOnlyInsideTheInnermostTracker()
    {
        platform::Observable<int> a(1);
        platform::Observable<int> b(2);
        platform::Observable<int> c(3);
        platform::ReadTracker outer;
        (void)a.get();
        {
            platform::ReadTracker inner;
            (void)b();
            (void)b.get();
            (void)c.peek();
            // Two reads of b, through the call operator and get(), make one entry, and peek()
            // leaves c out.
            QCOMPARE(inner.reads(), QList<const platform::ObservableBase *>({&b}));
        }
        (void)a.get();
        // What the inner tracker saw is not passed outwards, so b is missing here. The two reads
        // of a, before and after the inner scope, count once.
        QCOMPARE(outer.reads(), QList<const platform::ObservableBase *>({&a}));
    }

    void workersReactPerMode_data()
    {
        QTest::addColumn<StartWorker>("start");
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<QList<int>>("expectedRuns");

        // The three starters give the workers one signature so that a single test body can drive
        // them. Debounce and interval use 350 ms, the number the step lengths below are built
        // around.
        const StartWorker every = [](QObject *owner, platform::Observable<int> &query, std::function<void(int)> run) {
            platform::ever(owner, query, std::move(run));
        };
        const StartWorker debounce
            = [](QObject *owner, platform::Observable<int> &query, std::function<void(int)> run) {
                  platform::debounce(owner, query, 350ms, std::move(run));
              };
        const StartWorker interval
            = [](QObject *owner, platform::Observable<int> &query, std::function<void(int)> run) {
                  platform::interval(owner, query, 350ms, std::move(run));
              };
        // The repeated 2 is no change and brings no run. The zero-length steps show that the runs
        // need no time to pass.
        QTest::newRow("every change runs at once with each value")
            << every << QList<Step> {{1, 0}, {2, 0}, {2, 0}, {3, 10}} << QList<int> {1, 2, 3};
        // The changes come at 0, 100, 200 and 549 ms. Each restarts the wait: the 3 would have run
        // at 550 but is replaced one millisecond earlier, and the 4 runs at 899, exactly when the
        // script ends.
        QTest::newRow("debounce waits for a 350 ms pause and takes the last value")
            << debounce << QList<Step> {{1, 100}, {2, 100}, {3, 349}, {4, 350}} << QList<int> {4};
        QTest::newRow("debounce runs once per pause")
            << debounce << QList<Step> {{1, 350}, {2, 400}} << QList<int> {1, 2};
        // The second change at 200 ms moves the deadline to 550, and the script stops at 549.
        QTest::newRow("debounce does not run before the pause is over")
            << debounce << QList<Step> {{1, 200}, {2, 349}} << QList<int> {};
        // Unlike debounce, later changes do not move the deadline. The change at 0 opens a period
        // ending at 350, by which time the value is 3; the 4 set at 350 opens the next one, ending
        // at 700.
        QTest::newRow("interval folds changes of one period into one run with the latest value")
            << interval << QList<Step> {{1, 100}, {2, 100}, {3, 150}, {4, 350}} << QList<int> {3, 4};
        // The first period ends at 350, ten milliseconds after the 2 was set. The 3 at 360 opens a
        // period up to 710, and the 4 set at 709 is the value read when it ends.
        QTest::newRow("interval runs at the end of its period with the value current then")
            << interval << QList<Step> {{1, 340}, {2, 20}, {3, 349}, {4, 1}} << QList<int> {2, 4};
    }

    void workersReactPerMode()
    {
        QFETCH(StartWorker, start);
        QFETCH(QList<Step>, steps);
        QFETCH(QList<int>, expectedRuns);

        platform::ManualTimers time;
        platform::Observable<int> query;
        QObject owner;
        QList<int> runs;
        // Started before the first set, so the worker sees the whole script.
        start(&owner, query, [&runs](int value) { runs.append(value); });
        for (const Step &step : steps) {
            query.set(step.value);
            time.advance(std::chrono::milliseconds(step.advanceMs));
        }
        QCOMPARE(runs, expectedRuns);
    }

    void workerDiesWithItsOwnerAndNothingPendingRuns()
    {
        platform::ManualTimers time;
        platform::Observable<int> query;
        int runs = 0;
        auto owner = std::make_unique<QObject>();
        // The QPointer turns null when the worker is destroyed, which shows that deleting the
        // owner deletes it.
        QPointer<platform::Worker> debounced = platform::debounce(owner.get(), query, 300ms, [&runs](int) { ++runs; });
        platform::ever(owner.get(), query, [&runs](int) { ++runs; });
        // The immediate worker runs now, while the debounced one is left with 300 ms to go. The
        // owner is destroyed in that state.
        query.set(1);
        QCOMPARE(runs, 1);
        owner.reset();
        QVERIFY(debounced.isNull());
        time.advance(1s);
        query.set(2);
        QCOMPARE(runs, 1);
        QCOMPARE(time.pendingCount(), 0);
    }

    void disposedWorkerStopsReacting()
    {
        platform::ManualTimers time;
        platform::Observable<int> query;
        QObject owner;
        QList<int> runs;
        auto *worker = platform::debounce(&owner, query, 300ms, [&runs](int value) { runs.append(value); });
        query.set(1);
        time.advance(300ms);
        query.set(2);
        // Disposed with the 2 still pending: neither that run nor a reaction to the later 3 may
        // follow, although the owner is alive.
        worker->dispose();
        time.advance(1s);
        query.set(3);
        time.advance(1s);
        QCOMPARE(runs, QList<int>({1}));
    }

    void repeatingTimerFiresEveryPeriodOnTheFakeClock()
    {
        const QDateTime start(QDate(2026, 3, 1), QTime(8, 0), QTimeZone::utc());
        platform::ManualTimers time(start);
        QObject owner;
        auto *poll = new platform::Timer(&owner);
        QList<QDateTime> firedAt;
        connect(poll, &platform::Timer::timeout, &owner, [&firedAt] { firedAt.append(platform::Clock::nowUtc()); });
        poll->start(3s);
        time.advance(2999ms);
        QVERIFY(firedAt.isEmpty());
        // Brings the total to exactly 9000 ms, so a deadline at the very end of an advance counts.
        // Inside each callback the clock shows that firing's own due time, not the end of the
        // advance; otherwise all three entries would be equal.
        time.advance(6001ms);
        QCOMPARE(firedAt, QList<QDateTime>({start.addSecs(3), start.addSecs(6), start.addSecs(9)}));
        QCOMPARE(platform::Clock::nowUtc(), start.addSecs(9));

        poll->stop();
        time.advance(10s);
        QCOMPARE(firedAt.size(), 3);
    }

    void timersFireInTimeOrderAcrossOneAdvance()
    {
        platform::ManualTimers time;
        QObject owner;
        QStringList order;
        auto *slow = new platform::Timer(&owner);
        auto *fast = new platform::Timer(&owner);
        connect(slow, &platform::Timer::timeout, &owner, [&order] { order.append(u"slow"_s); });
        connect(fast, &platform::Timer::timeout, &owner, [&order] { order.append(u"fast"_s); });
        slow->startOnce(1000ms);
        fast->start(400ms);
        time.advance(1200ms);
        // Due times are 400, 800, 1000 and 1200 ms. One advance has to merge both timers by due
        // time rather than finish one before the other.
        QCOMPARE(order, QStringList({u"fast"_s, u"fast"_s, u"slow"_s, u"fast"_s}));
        QVERIFY(!slow->isActive());
        QVERIFY(fast->isActive());
    }

    void timerStartedInsideACallbackRunsOnTheSameAdvance()
    {
        platform::ManualTimers time;
        QObject owner;
        QList<qint64> firedAt;
        platform::Timer::once(&owner, 500ms, [&] {
            firedAt.append(time.elapsedMs());
            // Registered while advance() is running, at 500 ms, and due at 1000, still within the
            // two seconds. The advance therefore has to look for new timers after each callback.
            platform::Timer::once(&owner, 500ms, [&] { firedAt.append(time.elapsedMs()); });
        });
        time.advance(2s);
        QCOMPARE(firedAt, QList<qint64>({500, 1000}));
    }

    void onceDoesNotRunAfterItsContextIsGone()
    {
        platform::ManualTimers time;
        int runs = 0;
        auto context = std::make_unique<QObject>();
        platform::Timer::once(context.get(), 100ms, [&runs] { ++runs; });
        QObject survivor;
        // Adding 10 instead of 1 tells the callbacks apart: 11 would mean that the dead context's
        // callback ran as well.
        platform::Timer::once(&survivor, 100ms, [&runs] { runs += 10; });
        context.reset();
        time.advance(1s);
        QCOMPARE(runs, 10);
    }

    void delayCompletesOnlyWhenTheFakeTimeHasPassed()
    {
        platform::ManualTimers time;
        QObject owner;
        bool finished = false;
        // The arguments go in as parameters: a coroutine lambda's captures die with the temporary lambda.
        auto task = [](QObject &waiter, bool &done) -> QCoro::Task<> { done = co_await platform::delay(waiter, 2s); }(
                                                        owner, finished);
        time.advance(1999ms);
        QVERIFY(!finished);
        time.advance(1ms);
        QVERIFY(finished);
        QVERIFY(task.isReady());
    }

    void delayEndsWithItsOwner_data()
    {
        QTest::addColumn<bool>("fakeTime");
        QTest::addColumn<bool>("ownerDiesFirst");
        QTest::addColumn<QStringList>("expected");
        // No row combines the system timer with a surviving owner: nothing in the test lets two
        // real seconds pass, so the wait would not be ready at the end.
        QTest::newRow("owner outlives the wait") << true << false << QStringList({u"elapsed"_s, u"touched"_s});
        QTest::newRow("owner dies mid-wait") << true << true << QStringList({u"cancelled"_s});
        QTest::newRow("owner dies mid-wait on the system timer") << false << true << QStringList({u"cancelled"_s});
    }

    void delayEndsWithItsOwner()
    {
        QFETCH(bool, fakeTime);
        QFETCH(bool, ownerDiesFirst);
        QFETCH(QStringList, expected);
        // Left empty, no fake time is installed and the delay runs on the system timer.
        std::optional<platform::ManualTimers> time;
        if (fakeTime)
            time.emplace();
        QStringList log;
        auto owner = std::make_unique<LoggingOwner>(log);
        auto task = [](LoggingOwner &waiter, QStringList &events) -> QCoro::Task<> {
            const bool elapsed = co_await platform::delay(waiter, 2s);
            events.append(elapsed ? u"elapsed"_s : u"cancelled"_s);
            // On cancellation the owner is already being destroyed, so the coroutine has to leave
            // without using waiter again.
            if (!elapsed)
                co_return;
            waiter.touch();
        }(*owner, log);
        if (time)
            time->advance(1s);
        QVERIFY(!task.isReady());
        if (ownerDiesFirst) {
            owner.reset();
            // Ended while the owner was going, not parked: the frame is done and nothing is left to fire.
            QVERIFY(task.isReady());
        }
        if (time) {
            time->advance(2s);
            QCOMPARE(time->pendingCount(), 0);
        }
        QCOMPARE(log, expected);
        QVERIFY(task.isReady());
    }
};

// The guiless main creates a QCoreApplication, enough for signals and timers; a widget test could
// not run under it. The moc output is included because the Q_OBJECT class lives in this source
// file.
QTEST_GUILESS_MAIN(ObservableWorkersTest)
#include "tst_observable_workers.moc"
