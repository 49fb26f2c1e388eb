/*
 * Tests how a position for attendance is chosen among a new reading, the fix stored in the
 * key-value box, the fix held in memory and the pair given by the caller. Location services and
 * time are faked: init builds them afresh, each test scripts the readings and permissions, and run
 * drives the coroutine while jumping the fake time to the next timer. Timeouts of many seconds
 * therefore cost no real waiting, and elapsed time can be compared exactly. The fix in memory
 * outlives a single test, so it is reset before and after each one.
 */
#include "platform/clock.h"
#include "platform/key_value_store.h"
#include "platform/manual_timers.h"
#include "service_layer/attendance_gps.h"
#include "service_layer/location_cached_helper.h"
#include "support/fake_platform_services.h"
#include "support/machine_zones.h"

#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::FakeLocationService;
using Query = FakeLocationService::Query;

namespace {

// Either coordinate may be left out, which lets a test hand over a reading that arrived but is
// incomplete.
platform::PositionFix fixAt(std::optional<double> lat, std::optional<double> lng)
{
    platform::PositionFix fix;
    fix.latitude = lat;
    fix.longitude = lng;
    return fix;
}

// How a task ended: a finished task sets either pair or error. Both stay empty if the task never
// ended.
struct Outcome
{
    std::optional<GpsPair> pair;
    std::exception_ptr error;
};

} // namespace

class TestAttendanceGps final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstTryTimesOutAndTheSecondAnswersAndIsStored();
    void aTryWithoutLatitudeEndsTheTries();
    void fullAndQuickFixWithTheServiceOff();
    void anErrorFromAQueryReachesTheQuickFixOnly_data();
    void anErrorFromAQueryReachesTheQuickFixOnly();
    void permissionLayersDecideWhetherToRead_data();
    void permissionLayersDecideWhetherToRead();
    void storedValuesAreReadAsText_data();
    void storedValuesAreReadAsText();
    void storedFixCountsForAttendanceOnlyWhileRecent_data();
    void storedFixCountsForAttendanceOnlyWhileRecent();
    void inMemoryFixIsFreshFor120SecondsOfMonotonicTime();
    void peekAndSubmitPreferTheGivenPair();

private:
    // Runs the task, moving the fake time on whenever it waits for a timer.
    Outcome run(QCoro::Task<GpsPair> task);
    // Writes a fix stamped ageMs before the current fake time. A negative age puts the stamp in
    // the future.
    void store(double lat, double lng, qint64 ageMs);

    std::unique_ptr<QTemporaryDir> _dir;
    std::unique_ptr<platform::ManualTimers> _time;
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
};

// Qt Test calls this before each test function and each data row, so no row sees the box, the
// clock or the queued readings of another.
void TestAttendanceGps::init()
{
    _dir = std::make_unique<QTemporaryDir>();
    platform::KeyValueStore::openDefault(_dir->filePath(u"box.json"_s));
    _time = std::make_unique<platform::ManualTimers>(QDateTime::fromString(u"2025-03-10T06:00:00Z"_s, Qt::ISODate));
    _fakes = std::make_unique<testsupport::FakePlatformServices>();
    resetAttendanceGpsCacheForTesting();
}

void TestAttendanceGps::cleanup()
{
    // Taken down in the reverse of the order in init, with the directory last so that the box's
    // file keeps its place until the rest is gone.
    _fakes.reset();
    _time.reset();
    resetAttendanceGpsCacheForTesting();
    _dir.reset();
}

// Awaits the task inside a small coroutine that keeps the result or the exception, so a test can
// inspect a failure instead of being ended by it. The runner lambda needs its name: the coroutine
// reaches outcome and done through the lambda object, which has to live as long as the coroutine
// runs.
Outcome TestAttendanceGps::run(QCoro::Task<GpsPair> task)
{
    Outcome outcome;
    bool done = false;
    auto runner = [&]() -> QCoro::Task<> {
        try {
            outcome.pair = co_await std::move(task);
        } catch (...) {
            outcome.error = std::current_exception();
        }
        done = true;
    };
    auto running = runner();
    // Pending events go first, since they may finish the task or start a timer. Then the time
    // moves exactly to the next timer, so a 5000 ms limit takes one jump and adds exactly 5000 to
    // elapsedMs. A negative msUntilNext means there is nothing to jump to, and 100 steps bound a
    // task that hangs.
    for (int step = 0; !done && step < 100; ++step) {
        QCoreApplication::processEvents();
        if (!done && _time->msUntilNext() >= 0)
            _time->advance(std::chrono::milliseconds(_time->msUntilNext()));
    }
    // QVERIFY2 contains a plain return, which does not compile in a function returning Outcome,
    // hence the lambda. It records the failure but does not leave run.
    [&] { QVERIFY2(done, "the position task never ended"); }();
    return outcome;
}

void TestAttendanceGps::store(double lat, double lng, qint64 ageMs)
{
    platform::KeyValueStore &box = platform::KeyValueStore::defaultBox();
    box.putDouble(u"last_location_lat"_s, lat);
    box.putDouble(u"last_location_lng"_s, lng);
    box.putInt(u"last_location_updated_at_ms"_s, platform::Clock::nowMsSinceEpoch() - ageMs);
}

void TestAttendanceGps::firstTryTimesOutAndTheSecondAnswersAndIsStored()
{
    // Silence gives no answer, so the first try ends by its time limit, and the second gets the
    // fix at once.
    _fakes->location->queueReadings({FakeLocationService::Silence {}, fixAt(33.31, 44.36)});

    const Outcome outcome = run(tryGetGpsForAttendance());
    QVERIFY(!outcome.error);
    QCOMPARE(*outcome.pair, (GpsPair {33.31, 44.36}));
    // The whole 5000 ms belongs to the first try. The second try's 8000 ms limit is set but not
    // used up.
    QCOMPARE(_time->elapsedMs(), 5000);
    const auto &tries = _fakes->location->positionRequests();
    QCOMPARE(tries.size(), 2);
    QCOMPARE(tries.at(0).accuracy, platform::LocationAccuracy::Low);
    QCOMPARE(tries.at(0).timeout, 5000ms);
    QCOMPARE(tries.at(0).distanceFilterMeters, 20);
    QCOMPARE(tries.at(1).accuracy, platform::LocationAccuracy::Balanced);
    QCOMPARE(tries.at(1).timeout, 8000ms);

    // A successful reading goes to both places: the box, stamped with the current time, and the
    // memory cache.
    const auto stored = LocationCachedHelper::readCached();
    QVERIFY(stored);
    QCOMPARE(stored->lat, 33.31);
    QCOMPARE(platform::KeyValueStore::defaultBox().getInt(u"last_location_updated_at_ms"_s),
        platform::Clock::nowMsSinceEpoch());
    QCOMPARE(readAttendanceGpsCache(), (GpsPair {33.31, 44.36}));
}

void TestAttendanceGps::aTryWithoutLatitudeEndsTheTries()
{
    // The first try fails and the second yields a fix without latitude. That counts as an answer,
    // so the usable third fix is not asked for: two requests, an empty pair and nothing stored.
    _fakes->location->queueReadings(
        {platform::LocationError::Kind::Failed, fixAt(std::nullopt, 44.36), fixAt(33.0, 44.0)});

    const Outcome outcome = run(tryGetGpsForAttendance());
    QCOMPARE(*outcome.pair, GpsPair {});
    QCOMPARE(_fakes->location->positionRequests().size(), 2);
    QVERIFY(!LocationCachedHelper::readCached());

    // All three tries failing: the third is the precise one with its 14 s limit.
    _fakes->location->queueReadings(
        {FakeLocationService::Silence {}, FakeLocationService::Silence {}, FakeLocationService::Silence {}});
    const qint64 before = _time->elapsedMs();
    QCOMPARE(*run(tryGetGpsForAttendance()).pair, GpsPair {});
    // The sum of the three limits: 5000 + 8000 + 14000 = 27000 ms. It is taken as a difference
    // because the fake clock keeps running across both calls of this test.
    QCOMPARE(_time->elapsedMs() - before, 27'000);
    QCOMPARE(_fakes->location->positionRequests().last().accuracy, platform::LocationAccuracy::High);
    QCOMPARE(_fakes->location->positionRequests().last().interval, 10'000ms);
}

void TestAttendanceGps::fullAndQuickFixWithTheServiceOff()
{
    // At 10 s old the stored fix is recent enough for attendance. The full fix still ignores it
    // and asks for the service once, while the quick fix returns it without a further request, so
    // the count stays at 1.
    store(33.3, 44.4, 10'000);
    _fakes->location->setServiceEnabled(false);
    _fakes->location->setServiceAfterRequest(false);

    QCOMPARE(*run(tryGetGpsForAttendance()).pair, GpsPair {});
    QCOMPARE(_fakes->location->serviceRequests(), 1);
    QCOMPARE(*run(tryGetGpsForAttendanceFast()).pair, (GpsPair {33.3, 44.4}));
    QCOMPARE(_fakes->location->serviceRequests(), 1);
    QVERIFY(_fakes->location->positionRequests().isEmpty());

    // Turned on when asked: the full fix reads.
    _fakes->location->setServiceAfterRequest(true);
    _fakes->location->setPosition(33.5, 44.5);
    QCOMPARE(*run(tryGetGpsForAttendance()).pair, (GpsPair {33.5, 44.5}));
}

void TestAttendanceGps::anErrorFromAQueryReachesTheQuickFixOnly_data()
{
    QTest::addColumn<Query>("query");
    QTest::newRow("app permission status") << Query::appPermissionStatus;
    QTest::newRow("facility permission") << Query::permission;
    QTest::newRow("service state") << Query::serviceEnabled;
}

void TestAttendanceGps::anErrorFromAQueryReachesTheQuickFixOnly()
{
    QFETCH(Query, query);
    // The full fix swallows the error and gives an empty pair, while the quick fix lets it
    // through. Submitting goes through the quick fix, so it fails too, even though the caller gave
    // a complete pair to fall back on.
    _fakes->location->failQuery(query);
    _fakes->location->setPosition(33.0, 44.0);

    const Outcome full = run(tryGetGpsForAttendance());
    QVERIFY(!full.error);
    QCOMPARE(*full.pair, GpsPair {});
    const Outcome quick = run(tryGetGpsForAttendanceFast());
    QVERIFY(quick.error);
    QVERIFY_THROWS_EXCEPTION(platform::LocationError, std::rethrow_exception(quick.error));
    QVERIFY(run(resolveGpsForAttendanceSubmit(1.0, 2.0)).error);

    // With a recent stored fix the quick fix answers it without asking anything.
    store(33.3, 44.4, 0);
    QCOMPARE(*run(tryGetGpsForAttendanceFast()).pair, (GpsPair {33.3, 44.4}));
}

// Each layer has a state before and after being asked. Where the first state is PermanentlyDenied,
// GrantedLimited or DeniedForever, the later one is Granted on purpose: if the code asked and used
// the answer, the row would read a position and fail.
void TestAttendanceGps::permissionLayersDecideWhetherToRead_data()
{
    using platform::AppPermissionStatus;
    using platform::LocationPermission;
    QTest::addColumn<AppPermissionStatus>("app");
    QTest::addColumn<AppPermissionStatus>("appAfterRequest");
    QTest::addColumn<LocationPermission>("facility");
    QTest::addColumn<LocationPermission>("facilityAfterRequest");
    QTest::addColumn<bool>("reads");

    QTest::newRow("both granted") << AppPermissionStatus::Granted << AppPermissionStatus::Granted
                                  << LocationPermission::Granted << LocationPermission::Granted << true;
    QTest::newRow("app granted when asked") << AppPermissionStatus::Denied << AppPermissionStatus::Granted
                                            << LocationPermission::Granted << LocationPermission::Granted << true;
    QTest::newRow("app refused when asked") << AppPermissionStatus::Denied << AppPermissionStatus::Denied
                                            << LocationPermission::Granted << LocationPermission::Granted << false;
    QTest::newRow("app permanently denied") << AppPermissionStatus::PermanentlyDenied << AppPermissionStatus::Granted
                                            << LocationPermission::Granted << LocationPermission::Granted << false;
    QTest::newRow("facility granted when asked") << AppPermissionStatus::Granted << AppPermissionStatus::Granted
                                                 << LocationPermission::Denied << LocationPermission::Granted << true;
    QTest::newRow("facility granted with limits")
        << AppPermissionStatus::Granted << AppPermissionStatus::Granted << LocationPermission::GrantedLimited
        << LocationPermission::Granted << false;
    QTest::newRow("facility denied for ever")
        << AppPermissionStatus::Granted << AppPermissionStatus::Granted << LocationPermission::DeniedForever
        << LocationPermission::Granted << false;
}

void TestAttendanceGps::permissionLayersDecideWhetherToRead()
{
    QFETCH(platform::AppPermissionStatus, app);
    QFETCH(platform::AppPermissionStatus, appAfterRequest);
    QFETCH(platform::LocationPermission, facility);
    QFETCH(platform::LocationPermission, facilityAfterRequest);
    QFETCH(bool, reads);

    // Both kinds of app permission get the same states, so the result does not depend on which of
    // them the code asks for.
    for (const auto which : {platform::AppPermission::Location, platform::AppPermission::LocationWhenInUse}) {
        _fakes->location->setAppPermission(which, app);
        _fakes->location->setAppPermissionAfterRequest(which, appAfterRequest);
    }
    _fakes->location->setPermission(facility);
    _fakes->location->setPermissionAfterRequest(facilityAfterRequest);
    _fakes->location->setPosition(33.0, 44.0);

    const GpsPair expected = reads ? GpsPair {33.0, 44.0} : GpsPair {};
    QCOMPARE(*run(tryGetGpsForAttendance()).pair, expected);
    // The permission must be settled before the reading: a refused row may not even start a
    // position request, let alone throw its result away.
    QCOMPARE(_fakes->location->positionRequests().isEmpty(), !reads);
}

void TestAttendanceGps::storedValuesAreReadAsText_data()
{
    QTest::addColumn<QString>("latitude");
    QTest::addColumn<bool>("read");
    QTest::newRow("text holding a number") << u"33.3"_s << true;
    QTest::newRow("text that is not a number") << u"abc"_s << false;
}

void TestAttendanceGps::storedValuesAreReadAsText()
{
    QFETCH(QString, latitude);
    QFETCH(bool, read);

    // Stores a complete fix and then replaces the latitude by text, so one read meets a text
    // latitude beside a numeric longitude.
    store(0, 44.4, 0);
    platform::KeyValueStore::defaultBox().putString(u"last_location_lat"_s, latitude);
    const auto stored = LocationCachedHelper::readCached();
    QCOMPARE(stored.has_value(), read);
    if (read) {
        QCOMPARE(stored->lat, 33.3);
        QCOMPARE(stored->lng, 44.4);
    }
    // Text that cannot be read makes the fix unavailable but stays in the box, so reading has no
    // clean-up effect.
    QVERIFY(platform::KeyValueStore::defaultBox().contains(u"last_location_lat"_s));
}

void TestAttendanceGps::storedFixCountsForAttendanceOnlyWhileRecent_data()
{
    QTest::addColumn<qint64>("ageMs");
    QTest::addColumn<bool>("counts");
    // The limit is inclusive: 120000 ms still counts and 121000 ms does not. A negative age is
    // refused as well, so a stamp from the future cannot pass as a very new fix.
    QTest::newRow("120 s old") << qint64(120'000) << true;
    QTest::newRow("121 s old") << qint64(121'000) << false;
    QTest::newRow("stamped in the future") << qint64(-5'000) << false;
    QTest::newRow("a day old") << qint64(86'400'000) << false;
}

void TestAttendanceGps::storedFixCountsForAttendanceOnlyWhileRecent()
{
    QFETCH(qint64, ageMs);
    QFETCH(bool, counts);

    store(30.0, 40.0, ageMs);
    _fakes->location->setPosition(33.0, 44.0);
    const GpsPair expected = counts ? GpsPair {30.0, 40.0} : GpsPair {33.0, 44.0};
    // Peeking never takes a reading, so a stale fix leaves it with an empty pair, while the quick
    // fix goes on to read 33.0, 44.0.
    QCOMPARE(peekAttendanceGpsForQuickStart(std::nullopt, std::nullopt), counts ? expected : GpsPair {});
    QCOMPARE(*run(tryGetGpsForAttendanceFast()).pair, expected);
    QCOMPARE(_fakes->location->positionRequests().isEmpty(), counts);
    // The map picker still reads the old fix (now overwritten by the reading, when one was taken).
    QVERIFY(LocationCachedHelper::readCached());

    // An old stored fix and no reading: the quick fix falls back to the fresh in-memory fix.
    store(30.0, 40.0, 300'000);
    _fakes->location->setReading(platform::LocationError::Kind::Failed);
    QCOMPARE(*run(tryGetGpsForAttendanceFast()).pair, expected);
    resetAttendanceGpsCacheForTesting();
    QCOMPARE(*run(tryGetGpsForAttendanceFast()).pair, GpsPair {});
}

void TestAttendanceGps::inMemoryFixIsFreshFor120SecondsOfMonotonicTime()
{
    QVERIFY(!attendanceGpsCacheIsFresh());
    _writeAttendanceGpsCache(33.0, 44.0);
    // The limit is inclusive here too: fresh at exactly 120 s, stale at 121 s. A stale fix reads
    // as an empty pair, so callers of the read need no freshness check of their own.
    _time->advance(120s);
    QVERIFY(attendanceGpsCacheIsFresh());
    QCOMPARE(readAttendanceGpsCache(), (GpsPair {33.0, 44.0}));
    _time->advance(1s);
    QVERIFY(!attendanceGpsCacheIsFresh());
    QCOMPARE(readAttendanceGpsCache(), GpsPair {});

    // Setting the wall clock back does not make an old fix fresh again.
    _writeAttendanceGpsCache(33.0, 44.0);
    _time->advance(121s);
    // The wall clock now stands an hour before the start of the test, although 121 s have passed.
    // An age worked out from it would be negative, so freshness has to come from the monotonic
    // time.
    platform::Clock::setFixed(QDateTime::fromString(u"2025-03-10T05:00:00Z"_s, Qt::ISODate));
    QVERIFY(!attendanceGpsCacheIsFresh());
}

void TestAttendanceGps::peekAndSubmitPreferTheGivenPair()
{
    // The order for peeking is a complete given pair, then a recent stored fix, then the memory.
    // Half a pair counts as none: 5.0 without a longitude gives the 1.0, 2.0 in memory, and after
    // the store it gives 3.0, 4.0.
    _writeAttendanceGpsCache(1.0, 2.0);
    QCOMPARE(peekAttendanceGpsForQuickStart(5.0, 6.0), (GpsPair {5.0, 6.0}));
    QCOMPARE(peekAttendanceGpsForQuickStart(5.0, std::nullopt), (GpsPair {1.0, 2.0}));
    store(3.0, 4.0, 1000);
    QCOMPARE(peekAttendanceGpsForQuickStart(5.0, std::nullopt), (GpsPair {3.0, 4.0}));

    // The quick fix wins over the given pair; with nothing to read the given pair is sent.
    QCOMPARE(*run(resolveGpsForAttendanceSubmit(5.0, 6.0)).pair, (GpsPair {3.0, 4.0}));
    // Closes each source of the quick fix: the memory is emptied, the stored fix is 500 s old and
    // the reading times out. A complete given pair is then used, but half a pair becomes an empty
    // pair and is not sent with one coordinate.
    resetAttendanceGpsCacheForTesting();
    store(3.0, 4.0, 500'000);
    _fakes->location->setReading(platform::LocationError::Kind::Timeout);
    QCOMPARE(*run(resolveGpsForAttendanceSubmit(5.0, 6.0)).pair, (GpsPair {5.0, 6.0}));
    QCOMPARE(*run(resolveGpsForAttendanceSubmit(5.0, std::nullopt)).pair, GpsPair {});
}

CORVANTILE_TEST_IN_MACHINE_ZONES(TestAttendanceGps)
#include "tst_attendance_gps.moc"
