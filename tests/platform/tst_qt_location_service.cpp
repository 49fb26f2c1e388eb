/*
 * Drives QtLocationService through the source factory given to its constructor, so the results do
 * not depend on the positioning of the machine. One factory replays NMEA text, one returns no
 * source, and the others make a source that answers with a chosen error at a chosen moment. The
 * tests await the task of a reading and check the fix or the LocationError it ends with. Where the
 * permission matters it is read after the reading, because a refusal changes it.
 */
#include "devices/qt_location_service.h"
#include "support/await_task.h"

#include <QBuffer>
#include <QNmeaPositionInfoSource>
#include <QTest>
#include <QTimer>

using platform::LocationError;
using platform::LocationPermission;
using platform::QtLocationService;

namespace {

// The checksum is the XOR of the bytes between '$' and '*', written as two upper-case hex digits.
// A result of 7 has to become "07", hence the padding; the parser drops a sentence whose checksum
// does not match.
QByteArray nmeaSentence(const QByteArray &body)
{
    char checksum = 0;
    for (const char c : body)
        checksum = char(checksum ^ c);
    return '$' + body + '*' + QByteArray::number(uchar(checksum), 16).rightJustified(2, '0').toUpper() + "\r\n";
}

// A source that answers every request with one error, at once or from the event loop, or never.
class ErrorSource final : public QGeoPositionInfoSource
{
public:
    // AtOnce emits inside requestUpdate, before that call returns, so a caller that connects to
    // the signal afterwards hears nothing. Later waits for the event loop, and Never leaves the
    // caller to its own time limit.
    enum class Timing { AtOnce, Later, Never };

    ErrorSource(QGeoPositionInfoSource::Error answer, Timing timing, QObject *parent)
        : QGeoPositionInfoSource(parent)
        , _answer(answer)
        , _timing(timing)
    { }

    // An invalid position, so an older fix cannot stand in for the requested one.
    QGeoPositionInfo lastKnownPosition(bool) const override { return {}; }
    PositioningMethods supportedPositioningMethods() const override { return AllPositioningMethods; }
    int minimumUpdateInterval() const override { return 0; }
    Error error() const override { return _error; }
    void startUpdates() override { }
    void stopUpdates() override { }
    void requestUpdate(int) override
    {
        // For Later, the source is also the timer's context object: if it is destroyed before the
        // timer fires, the call is dropped.
        if (_timing == Timing::AtOnce)
            _fail();
        else if (_timing == Timing::Later)
            QTimer::singleShot(0, this, &ErrorSource::_fail);
    }

private:
    void _fail()
    {
        // Stored before the signal goes out, so a slot that calls error() sees the value it was
        // sent.
        _error = _answer;
        Q_EMIT errorOccurred(_answer);
    }

    QGeoPositionInfoSource::Error _answer = NoError;
    QGeoPositionInfoSource::Error _error = NoError;
    Timing _timing = Timing::Later;
};

} // namespace

// The data tables carry these types through QMetaType. The macro specialises a global template, so
// it stands outside the unnamed namespace.
Q_DECLARE_METATYPE(QGeoPositionInfoSource::Error)
Q_DECLARE_METATYPE(LocationError::Kind)
Q_DECLARE_METATYPE(ErrorSource::Timing)

class QtLocationServiceTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsOneFixFromAnNmeaSource()
    {
        // GGA gives time and position but no date. The RMC sentence of the same second adds it:
        // 211226 is day, month and year.
        const QByteArray log = nmeaSentence("GPGGA,123519,3318.7683,N,04423.2250,E,1,08,0.9,34.0,M,,M,,")
            + nmeaSentence("GPRMC,123519,A,3318.7683,N,04423.2250,E,000.0,000.0,211226,,,A");
        QtLocationService service([log](QObject *parent) {
            auto *source = new QNmeaPositionInfoSource(QNmeaPositionInfoSource::SimulationMode, parent);
            // The buffer is a child of the source and goes with it. Its data is set before
            // opening, because QBuffer ignores setData while open.
            auto *device = new QBuffer(source);
            device->setData(log);
            device->open(QIODevice::ReadOnly);
            source->setDevice(device);
            return source;
        });
        QVERIFY(service.isServiceEnabled());
        const platform::PositionFix fix = testsupport::awaitTask(
            service.currentPosition({platform::LocationAccuracy::High, std::chrono::milliseconds(3000)}));
        // NMEA writes degrees and minutes together: 3318.7683 is 33 + 18.7683 / 60 = 33.3128, and
        // 04423.2250 is 44 + 23.2250 / 60 = 44.3871. Rounding at four decimals hides the rest of
        // the division.
        QCOMPARE(qRound(fix.latitude.value() * 1e4), qRound(33.3128 * 1e4));
        QCOMPARE(qRound(fix.longitude.value() * 1e4), qRound(44.3871 * 1e4));
        QCOMPARE(fix.timestamp.date(), QDate(2026, 12, 21));
        QCOMPARE(service.permission(), LocationPermission::Granted);
    }

    void noSourceMeansTheServiceIsOff()
    {
        // Without a source the reading must still end, with an exception out of the task, or the
        // await below would have nothing to wait for.
        QtLocationService service([](QObject *) { return nullptr; });
        QVERIFY(!service.isServiceEnabled());
        try {
            (void)testsupport::awaitTask(service.currentPosition());
            QFAIL("a reading without a source succeeded");
        } catch (const LocationError &error) {
            QCOMPARE(error.kind(), LocationError::Kind::ServiceDisabled);
        }
    }

    void sourceErrorsBecomeKindsOfFailure_data()
    {
        QTest::addColumn<QGeoPositionInfoSource::Error>("sourceError");
        QTest::addColumn<ErrorSource::Timing>("timing");
        QTest::addColumn<LocationError::Kind>("expected");
        QTest::addColumn<LocationPermission>("permissionAfter");
        // Of these rows only the two with AccessError leave the permission Denied; the other
        // failures say nothing about consent.
        QTest::newRow("access refused") << QGeoPositionInfoSource::AccessError << ErrorSource::Timing::Later
                                        << LocationError::Kind::PermissionDenied << LocationPermission::Denied;
        QTest::newRow("access refused at once") << QGeoPositionInfoSource::AccessError << ErrorSource::Timing::AtOnce
                                                << LocationError::Kind::PermissionDenied << LocationPermission::Denied;
        QTest::newRow("source closed") << QGeoPositionInfoSource::ClosedError << ErrorSource::Timing::Later
                                       << LocationError::Kind::ServiceDisabled << LocationPermission::Granted;
        QTest::newRow("timed out") << QGeoPositionInfoSource::UpdateTimeoutError << ErrorSource::Timing::Later
                                   << LocationError::Kind::Timeout << LocationPermission::Granted;
        QTest::newRow("unknown failure") << QGeoPositionInfoSource::UnknownSourceError << ErrorSource::Timing::AtOnce
                                         << LocationError::Kind::Failed << LocationPermission::Granted;
        // The NoError here is never emitted. Timeout has to come from the limit given to
        // currentPosition, while in the "timed out" row the source reports it.
        QTest::newRow("source never answers") << QGeoPositionInfoSource::NoError << ErrorSource::Timing::Never
                                              << LocationError::Kind::Timeout << LocationPermission::Granted;
    }

    void sourceErrorsBecomeKindsOfFailure()
    {
        QFETCH(QGeoPositionInfoSource::Error, sourceError);
        QFETCH(ErrorSource::Timing, timing);
        QFETCH(LocationError::Kind, expected);
        QFETCH(LocationPermission, permissionAfter);
        QtLocationService service(
            [sourceError, timing](QObject *parent) { return new ErrorSource(sourceError, timing, parent); });
        // The 10 ms limit ends the reading when the source stays silent. The Later rows use a zero
        // timer, which is due well before it.
        try {
            (void)testsupport::awaitTask(
                service.currentPosition({platform::LocationAccuracy::Low, std::chrono::milliseconds(10)}));
            QFAIL("a failing source gave a fix");
        } catch (const LocationError &error) {
            QCOMPARE(error.kind(), expected);
        }
        QCOMPARE(service.permission(), permissionAfter);
    }

    void askingAgainAfterARefusalClearsIt()
    {
        // Sources from this factory always refuse, so the Granted at the end cannot come from a
        // successful reading: requestPermission has to drop the remembered refusal.
        QtLocationService service([](QObject *parent) {
            return new ErrorSource(QGeoPositionInfoSource::AccessError, ErrorSource::Timing::Later, parent);
        });
        QVERIFY_THROWS_EXCEPTION(LocationError, testsupport::awaitTask(service.currentPosition()));
        QCOMPARE(service.permission(), LocationPermission::Denied);
        QCOMPARE(testsupport::awaitTask(service.requestPermission()), LocationPermission::Granted);
    }
};

// Timers and tasks need an event loop but no window, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(QtLocationServiceTest)
#include "tst_qt_location_service.moc"
