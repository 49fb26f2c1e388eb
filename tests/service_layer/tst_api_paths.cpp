#include "support/dev_server_fixture.h"
#include "support/service_requests.h"
#include "support/stand_in_test.h"

#include <QTest>

using namespace Qt::StringLiterals;
using testsupport::ServiceRequest;

class ApiPathsTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    ApiPathsTest()
        : StandInTest(false)
    { }

private:
    QList<ServiceRequest> _requests;

private Q_SLOTS:
    void initTestCase()
    {
        _requests = testsupport::serviceRequests();
        // A floor, not an exact count: an empty or badly cut list stops the run here, while adding
        // requests to the client needs no change.
        QVERIFY(_requests.size() > 90);
    }

    // The reading follows constants, path helpers, locals and the file-local functions a path piece is passed to.
    void theSourcesAreReadThrough_data()
    {
        QTest::addColumn<QString>("request");
        QTest::newRow("a literal") << u"GET /notifications/unread-count"_s;
        QTest::newRow("a constant") << u"POST /attendance/manager-manual"_s;
        QTest::newRow("a constant and pieces") << u"POST /finance/payouts/x1/cancel"_s;
        QTest::newRow("a helper with a tail") << u"PATCH /branch-admins/x1/account-permissions"_s;
        QTest::newRow("a helper's default tail") << u"DELETE /employees/x1"_s;
        QTest::newRow("a local variable") << u"POST /auth/login"_s;
        QTest::newRow("a piece passed to a file-local function") << u"GET /branches/x1/employees-roster"_s;
    }
    void theSourcesAreReadThrough()
    {
        // Each request is rebuilt as "METHOD /path", the form of the rows, where x1 takes the
        // place of a variable piece. A failure prints the whole list that was read.
        QFETCH(QString, request);
        QStringList read;
        for (const ServiceRequest &r : std::as_const(_requests))
            read.append(r.method + u' ' + r.path);
        QVERIFY2(read.contains(request), qPrintable(read.join(u'\n')));
    }

    void theRouterMatchesMethodAndWholePath_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("registered");
        QTest::newRow("registered") << u"GET"_s << u"/branches/x1/employees-roster"_s << true;
        QTest::newRow("another method") << u"PUT"_s << u"/branches/x1/employees-roster"_s << false;
        QTest::newRow("typed differently") << u"GET"_s << u"/branches/x1/employee-roster"_s << false;
        // Here the registered path is a prefix of the one asked for, so a prefix match would
        // wrongly answer true.
        QTest::newRow("a longer path") << u"GET"_s << u"/branches/x1/employees-roster/x1"_s << false;
    }
    void theRouterMatchesMethodAndWholePath()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(bool, registered);
        QCOMPARE(_server->hasRoute(method.toStdString(), path.toStdString()), registered);
    }

    void everyRequestOfTheClientHasItsRoute()
    {
        // Misses are gathered before the check, so one run names them all together with the place
        // each request was read from.
        QStringList missing;
        for (const ServiceRequest &request : std::as_const(_requests)) {
            if (!_server->hasRoute(request.method.toStdString(), request.path.toStdString()))
                missing.append(request.method + u' ' + request.path + u" ("_s + request.place + u')');
        }
        QVERIFY2(missing.isEmpty(), qPrintable(u"no route in the stand-in for:\n"_s + missing.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(ApiPathsTest)

#include "tst_api_paths.moc"
