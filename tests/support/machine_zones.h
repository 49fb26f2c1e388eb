#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QList>

class QObject;

namespace testsupport {

// Machine zones that rules on the organisation's wall clock must not care about.
[[nodiscard]] const QList<QByteArray> &ruleMachineZones();
void useMachineZone(const QByteArray &zone);
// Runs every test function of the object once under each of ruleMachineZones(); answers the number of failures.
int execInMachineZones(QObject &test, int argc, char **argv);

} // namespace testsupport

#define CORVANTILE_TEST_IN_MACHINE_ZONES(TestClass)                                                                    \
    int main(int argc, char **argv)                                                                                    \
    {                                                                                                                  \
        QCoreApplication app(argc, argv);                                                                              \
        TestClass test;                                                                                                \
        return testsupport::execInMachineZones(test, argc, argv);                                                      \
    }
