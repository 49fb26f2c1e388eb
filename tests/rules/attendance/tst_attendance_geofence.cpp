/*
 * Checks the distance between two coordinates and the test of a position against a branch's
 * radius. The expected distances follow from a sphere with a radius of 6,371,000 metres, and the
 * second table takes its radius for the edge case from the distance function itself.
 */
#include "rules/attendance_geofence.h"
#include "support/machine_zones.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace corvantile;

class TestAttendanceGeofence final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test and first calls the slot of the same name ending in
    // _data to fill its table.
    void haversineDistanceMeters_data();
    void haversineDistanceMeters();
    void isGpsWithinBranchRadius_data();
    void isGpsWithinBranchRadius();
};

void TestAttendanceGeofence::haversineDistanceMeters_data()
{
    QTest::addColumn<double>("lat1");
    QTest::addColumn<double>("lng1");
    QTest::addColumn<double>("lat2");
    QTest::addColumn<double>("lng2");
    QTest::addColumn<double>("metres");

    QTest::newRow("same point") << 33.3128 << 44.3615 << 33.3128 << 44.3615 << 0.0;
    QTest::newRow("one degree of longitude on the equator") << 0.0 << 10.0 << 0.0 << 11.0 << 111'194.93;
    QTest::newRow("one degree of latitude") << 33.0 << 44.0 << 34.0 << 44.0 << 111'194.93;
    // Following the parallel would give 55,597.46, which is 0.53 more and just outside the
    // tolerance of 0.5.
    QTest::newRow("a great circle at 60 degrees north") << 60.0 << 0.0 << 60.0 << 1.0 << 55'596.93;
    QTest::newRow("half the globe") << 0.0 << 0.0 << 0.0 << 180.0 << 20'015'086.80;
}

void TestAttendanceGeofence::haversineDistanceMeters()
{
    QFETCH(double, lat1);
    QFETCH(double, lng1);
    QFETCH(double, lat2);
    QFETCH(double, lng2);
    QFETCH(double, metres);

    // The namespace is spelled out because the test slot of the same name hides the free function
    // inside this class.
    QVERIFY2(std::abs(corvantile::haversineDistanceMeters(lat1, lng1, lat2, lng2) - metres) < 0.5,
        qPrintable(QString::number(corvantile::haversineDistanceMeters(lat1, lng1, lat2, lng2), 'f', 2)));
    QVERIFY(std::abs(corvantile::haversineDistanceMeters(lat2, lng2, lat1, lng1) - metres) < 0.5);
}

void TestAttendanceGeofence::isGpsWithinBranchRadius_data()
{
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("lng");
    QTest::addColumn<bool>("inside");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Computed by the function under test, so that the row on the circle compares two identical
    // doubles.
    const double oneDegree = corvantile::haversineDistanceMeters(0, 0, 0, 1);
    QTest::newRow("radius 0 sets no limit") << 0.0 << 50.0 << true;
    QTest::newRow("negative radius sets no limit") << -10.0 << 50.0 << true;
    // Comparisons with NaN are false, so a check phrased as "distance greater than radius is
    // outside" would let both NaN rows in.
    QTest::newRow("NaN radius is outside") << nan << 0.0 << false;
    QTest::newRow("NaN position is outside") << 100.0 << nan << false;
    QTest::newRow("on the circle is inside") << oneDegree << 1.0 << true;
    QTest::newRow("just past the circle") << oneDegree - 0.01 << 1.0 << false;
    QTest::newRow("well inside") << 200.0 << 0.001 << true;
}

void TestAttendanceGeofence::isGpsWithinBranchRadius()
{
    QFETCH(double, radius);
    QFETCH(double, lng);
    QFETCH(bool, inside);

    // Both latitudes are 0, so the longitude alone sets the distance; 0.001 degrees is about 111
    // metres.
    QCOMPARE(corvantile::isGpsWithinBranchRadius(0, 0, radius, 0, lng), inside);
}

CORVANTILE_TEST_IN_MACHINE_ZONES(TestAttendanceGeofence)
#include "tst_attendance_geofence.moc"
