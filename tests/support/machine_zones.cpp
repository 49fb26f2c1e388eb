/*
 * Runs a test object once per listed time zone by switching the process's TZ variable between
 * runs, and adds up the failures.
 */
#include "support/machine_zones.h"

#include <QTest>

#include <ctime>

namespace testsupport {

const QList<QByteArray> &ruleMachineZones()
{
    static const QList<QByteArray> zones {"America/Sao_Paulo", "America/New_York", "Asia/Tokyo"};
    return zones;
}

void useMachineZone(const QByteArray &zone)
{
    qputenv("TZ", zone);
    // The C library keeps the zone it last read, so a new TZ counts only after this call.
    tzset();
}

int execInMachineZones(QObject &test, int argc, char **argv)
{
    const QByteArray original = qgetenv("TZ");
    int failures = 0;
    for (const QByteArray &zone : ruleMachineZones()) {
        useMachineZone(zone);
        qInfo("machine zone %s", zone.constData());
        failures += QTest::qExec(&test, argc, argv);
    }
    useMachineZone(original);
    return failures;
}

} // namespace testsupport
