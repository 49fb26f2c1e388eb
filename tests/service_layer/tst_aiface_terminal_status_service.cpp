/*
 * Checks how the status of a branch's terminal is put together: the server's terminal list comes
 * first, then the configuration, then a direct probe of the terminal on the local network if the
 * configuration allows one. Server and terminal are separate peers, so a test can tell which of
 * them was contacted. A failed server call throws, while a failed probe comes back as a result
 * with a reason. The probe, its address check and the rule for online and stale are also tested
 * alone; that rule reads the application's clock, which is why it is reset before each test.
 */
#include "core/api_exception.h"
#include "service_layer/aiface_lan_probe.h"
#include "service_layer/aiface_terminal_status_service.h"
#include "service_layer/fingerprint_api_service.h"
#include "support/api_test_environment.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include "terminal_simulator.h"

#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTest>
#include <QUrl>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

namespace {

// Gives host and port without a scheme, the form in which lan_ip and the probe take an address.
QString peerAddress(const ScriptedHttpPeer &peer)
{
    const QUrl url(peer.baseUrl());
    return u"%1:%2"_s.arg(url.host()).arg(url.port());
}

// The stand-in's answers for one branch, with the terminal list and configuration given.
ScriptedHttpPeer::Answer apiAnswer(const ScriptedHttpPeer::Request &request, const QByteArray &terminals,
    const QByteArray &config, int configStatus = 200)
{
    // Matching the start of the target leaves room for a query after it. Whatever is not the
    // terminal list is answered as the configuration.
    if (request.target.startsWith("/integrations/fingerprint/terminals"))
        return jsonAnswer(200, terminals);
    return jsonAnswer(configStatus, config);
}

} // namespace

class AifaceTerminalStatusServiceTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    AifaceTerminalStatusServiceTest()
        : StandInTest(true)
    { }

private:
    AifaceTerminalStatusService _service;

    // A branch of its own with a terminal at the address, through the client's own link call.
    QString linkedBranch(const QString &lanIp, const QString &password)
    {
        // A new branch keeps the terminals of other tests out of the list. The serial number is
        // built from the start of the branch id, so it is tied to that branch.
        const QString branch = QString::fromStdString(testsupport::addBranchWithStaff(*_server, 1, "T"));
        (void)awaitTask(
            FingerprintApiService().linkBranchTerminal(password, branch, lanIp, u"جهاز"_s, u"SN-"_s + branch.left(8)));
        return branch;
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and each data row, so a clock fixed by one row
    // does not reach the next.
    void init() { testsupport::TestClock::reset(); }

    void blankBranchGivesTheEmptyStatusWithoutARequest()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        const AifaceTerminalStatus status = awaitTask(_service.loadForBranch(u"   "_s));
        // The fields are optional and all empty: lanOk without a value means that no probe was
        // made, which is not the same as a probe that failed.
        QVERIFY(!status.terminal && !status.lanOk && !status.lanReason && !status.deviceTime);
        QVERIFY(peer.requests().isEmpty());
    }

    void terminalChoice_data()
    {
        QTest::addColumn<QByteArray>("terminals");
        QTest::addColumn<QString>("chosen");
        // An active terminal wins over its place in the list; the next row shows that the first
        // one is taken when none is active.
        QTest::newRow("first inactive, second active: the second")
            << QByteArray(R"([{"id": "a", "is_active": false}, {"id": "b", "is_active": true}])") << u"b"_s;
        QTest::newRow("both inactive: the first")
            << QByteArray(R"([{"id": "a", "is_active": false}, {"id": "b", "is_active": false}])") << u"a"_s;
        QTest::newRow("none: no terminal") << QByteArray("[]") << QString();
    }

    void terminalChoice()
    {
        QFETCH(QByteArray, terminals);
        QFETCH(QString, chosen);
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        // The 404 for the configuration ends the load after the choice, so the terminal can be
        // checked without any probe.
        api.setResponder([&](const ScriptedHttpPeer::Request &request) {
            return apiAnswer(request, terminals, R"({"detail": "none"})", 404);
        });
        const AifaceTerminalStatus status = awaitTask(_service.loadForBranch(u"b1"_s));
        QCOMPARE(status.terminal ? status.terminal->id : QString(), chosen);
        QVERIFY(!status.lanOk);
        // An empty list asks for no configuration.
        QCOMPARE(api.requests().size(), chosen.isEmpty() ? 1 : 2);
    }

    // Each row takes away one thing that a probe needs: the configuration, the password or the
    // mark of availability. The terminal is still reported, and lanOk stays empty rather than
    // false.
    void noProbeWithoutALocalInterface_data()
    {
        QTest::addColumn<int>("configStatus");
        QTest::addColumn<QByteArray>("config");
        QTest::newRow("configuration 404") << 404 << QByteArray(R"({"detail": "x"})");
        QTest::newRow("empty password")
            << 200 << QByteArray(R"({"lan_ip": "%1", "api_password": "", "lan_http_api_available": true})");
        QTest::newRow("marked unavailable")
            << 200 << QByteArray(R"({"lan_ip": "%1", "api_password": "pw", "lan_http_api_available": false})");
    }

    void noProbeWithoutALocalInterface()
    {
        QFETCH(int, configStatus);
        QFETCH(QByteArray, config);
        ScriptedHttpPeer terminal;
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        // The address leads to a peer that listens, so a probe made by mistake would be recorded
        // there. The copy is needed because replace() changes the array it is called on.
        const QByteArray body = QByteArray(config).replace("%1", peerAddress(terminal).toUtf8());
        api.setResponder([&](const ScriptedHttpPeer::Request &request) {
            // This terminal has no is_active key and is chosen all the same.
            return apiAnswer(request, R"([{"id": "a"}])", body, configStatus);
        });
        const AifaceTerminalStatus status = awaitTask(_service.loadForBranch(u"b1"_s));
        QVERIFY(status.terminal);
        QVERIFY(!status.lanOk && !status.lanReason && !status.deviceTime);
        QVERIFY(terminal.requests().isEmpty());
    }

    // The two statuses differ, so the message shows both which call failed and that its own status
    // was passed on.
    void failedServerCallsFailTheLoad_data()
    {
        QTest::addColumn<int>("listStatus");
        QTest::addColumn<int>("configStatus");
        QTest::addColumn<QString>("message");
        QTest::newRow("terminal list") << 500 << 200 << u"فشل جلب أجهزة البصمة (500)"_s;
        QTest::newRow("configuration") << 200 << 503 << u"فشل جلب إعدادات جهاز البصمة (503)"_s;
    }

    void failedServerCallsFailTheLoad()
    {
        QFETCH(int, listStatus);
        QFETCH(int, configStatus);
        QFETCH(QString, message);
        ScriptedHttpPeer api;
        ApiTestEnvironment env(api.baseUrl());
        api.setResponder([&](const ScriptedHttpPeer::Request &request) {
            if (request.target.startsWith("/integrations/fingerprint/terminals"))
                return jsonAnswer(listStatus, R"([{"id": "a"}])");
            return jsonAnswer(configStatus, "{}");
        });
        try {
            (void)awaitTask(_service.loadForBranch(u"b1"_s));
            // Reached only when nothing was thrown; without this line a load that wrongly succeeds
            // would pass the test.
            QFAIL("a failed server call gave a status");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), message);
        }
    }

    void simulatedTerminalAnswersWithItsTimeOrRefusesAWrongPassword()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        // The simulator gets the database and the clock of the server, so both sides work on the
        // same data and the same time.
        devserver::TerminalSimulator simulator(_server->dbPath().toStdString(), "127.0.0.1", 0, _server->clock());
        // The simulator is created with port 0, so the real port is known only from here on and
        // the address cannot be built earlier.
        const int port = simulator.start();
        const QString address = u"127.0.0.1:%1"_s.arg(port);
        // The link must exist before the status is loaded, because address and password reach the
        // probe through the server's configuration.
        const QString branch = linkedBranch(address, u"pw-right"_s);

        const AifaceTerminalStatus status = awaitTask(_service.loadForBranch(branch));
        QCOMPARE(status.lanOk, std::optional<bool>(true));
        // The last digit of the minute is left open: any time from 10:00 to 10:09 matches, which
        // allows for a clock that moves on during the test.
        QVERIFY(status.deviceTime && status.deviceTime->startsWith(u"2026-05-13 10:0"_s));
        QVERIFY(!status.lanReason);

        // The probe is called directly because a load would use the right password from the
        // configuration. The reason is the terminal's own text, and no time comes with it.
        const AifaceLanProbeResult wrong = awaitTask(probeAifaceLan(u"pw-wrong"_s, address));
        QVERIFY(!wrong.ok);
        QCOMPARE(wrong.reason, std::optional<QString>(u"password error"_s));
        QVERIFY(!wrong.deviceTime);
    }

    void probeAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("time");
        QTest::newRow("401: HTTP status") << 401 << QByteArray("{}") << false << u"HTTP 401"_s << QString();
        // The HTTP status is judged before the body, so the time in this answer is ignored.
        QTest::newRow("500 with a time: HTTP status")
            << 500 << QByteArray(R"({"time": "x"})") << false << u"HTTP 500"_s << QString();
        QTest::newRow("time alone: reachable with it")
            << 200 << QByteArray(R"({"time": "2026-05-13 10:00:07"})") << true << QString() << u"2026-05-13 10:00:07"_s;
        // A time that is not text is turned into text instead of being dropped.
        QTest::newRow("result true, numeric time")
            << 200 << QByteArray(R"({"result": true, "time": 17})") << true << QString() << u"17"_s;
        // Only the JSON value false counts as a refusal. The text "no" does not, and a missing
        // time does not make the terminal unreachable.
        QTest::newRow("result not false: reachable")
            << 200 << QByteArray(R"({"result": "no"})") << true << QString() << QString();
        QTest::newRow("result false with reason")
            << 200 << QByteArray(R"({"result": false, "reason": "password error"})") << false << u"password error"_s
            << QString();
        // A refusal without a reason leaves the reason empty; no standard text is put in its
        // place.
        QTest::newRow("result false without reason")
            << 200 << QByteArray(R"({"result": false})") << false << QString() << QString();
        // Valid JSON that is not an object gets device_error, while a body that cannot be parsed
        // gets a different reason.
        QTest::newRow("array: device_error") << 200 << QByteArray("[]") << false << u"device_error"_s << QString();
        QTest::newRow("number: device_error") << 200 << QByteArray("3") << false << u"device_error"_s << QString();
        QTest::newRow("not JSON") << 200 << QByteArray("<html>") << false << u"the answer is not JSON"_s << QString();
    }

    void probeAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, ok);
        QFETCH(QString, reason);
        QFETCH(QString, time);
        ScriptedHttpPeer terminal;
        terminal.setAnswer(jsonAnswer(status, body));
        const AifaceLanProbeResult result = awaitTask(probeAifaceLan(u"s3cret"_s, peerAddress(terminal)));
        QCOMPARE(result.ok, ok);
        QCOMPARE(result.reason.value_or(QString()), reason);
        QCOMPARE(result.deviceTime.value_or(QString()), time);

        // The request is checked for each row, since it must be the same whatever the terminal
        // answers.
        const ScriptedHttpPeer::Request sent = terminal.lastRequest();
        QCOMPARE(sent.method, QByteArray("POST"));
        QCOMPARE(sent.target, QByteArray("/api"));
        QCOMPARE(sent.header("Content-Type"), QByteArray("application/json"));
        // The terminal is not the server: it gets the password in the body but no session
        // credentials.
        QVERIFY(!sent.hasHeader("Authorization") && !sent.hasHeader("Cookie"));
        COMPARE_JSON_BODY(sent.body, R"({"password":"s3cret","cmd":"gettime"})");
    }

    void silentTerminalIsUnreachableAfterTheTimeLimit()
    {
        ScriptedHttpPeer terminal;
        ScriptedHttpPeer::Answer silence;
        // The peer gives no answer at all, so only the probe's own time limit can end the wait.
        silence.silent = true;
        terminal.setAnswer(silence);
        QElapsedTimer elapsed;
        // The timer starts before the probe, so the measured time covers the whole wait.
        elapsed.start();
        const AifaceLanProbeResult result = awaitTask(probeAifaceLan(u"pw"_s, peerAddress(terminal)));
        QVERIFY(!result.ok);
        QVERIFY(result.reason && !result.reason->isEmpty());
        // The lower bound shows that the probe really waited and did not fail at once; the upper
        // one leaves about a second and a half for a slow machine.
        QVERIFY2(elapsed.elapsed() >= 2900 && elapsed.elapsed() < 4500, qPrintable(QString::number(elapsed.elapsed())));
    }

    void redirectIsNotFollowed()
    {
        ScriptedHttpPeer elsewhere;
        ScriptedHttpPeer terminal;
        ScriptedHttpPeer::Answer moved = jsonAnswer(307, "{}");
        // A 307 asks the client to repeat the POST with the same body, so following it would hand
        // the password to the other address.
        moved.headers.append({"Location", (elsewhere.baseUrl() + u"/api"_s).toUtf8()});
        terminal.setAnswer(moved);
        const AifaceLanProbeResult result = awaitTask(probeAifaceLan(u"pw"_s, peerAddress(terminal)));
        QCOMPARE(result.reason, std::optional<QString>(u"HTTP 307"_s));
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void probeAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("url");
        QTest::newRow("private IPv4") << u"10.0.0.5"_s << u"http://10.0.0.5/api"_s;
        QTest::newRow("private IPv4 with port") << u"192.168.1.9:80"_s << u"http://192.168.1.9:80/api"_s;
        QTest::newRow("172.16/12") << u"172.31.0.2"_s << u"http://172.31.0.2/api"_s;
        QTest::newRow("link-local IPv4") << u"169.254.3.4:8080"_s << u"http://169.254.3.4:8080/api"_s;
        // The brackets separate the colons of the address from the one before the port.
        QTest::newRow("link-local IPv6 with port") << u"[fe80::1]:8080"_s << u"http://[fe80::1]:8080/api"_s;
        QTest::newRow("unique-local IPv6") << u"[fd00::7]"_s << u"http://[fd00::7]/api"_s;
        QTest::newRow("loopback with port") << u"127.0.0.1:8788"_s << u"http://127.0.0.1:8788/api"_s;
        QTest::newRow("public IPv4 refused") << u"8.8.8.8"_s << QString();
        QTest::newRow("172.32 is public") << u"172.32.0.1"_s << QString();
        QTest::newRow("public IPv6 refused") << u"[2001:db8::1]"_s << QString();
        // Only literal addresses pass. A name would have to be resolved first, and its range
        // cannot be told from the text.
        QTest::newRow("host name refused") << u"terminal.local"_s << QString();
        QTest::newRow("path and query refused") << u"10.0.0.5/x?y"_s << QString();
        // In a URL the part before the @ is a user name, so the text is more than an address even
        // though the host behind it is private.
        QTest::newRow("user part refused") << u"user@10.0.0.5"_s << QString();
        QTest::newRow("IPv6 without brackets refused") << u"fe80::1"_s << QString();
        // Ports end at 65535.
        QTest::newRow("port out of range") << u"10.0.0.5:70000"_s << QString();
        QTest::newRow("octet out of range") << u"10.0.0.256"_s << QString();
        QTest::newRow("short IPv4 refused") << u"10.1"_s << QString();
        QTest::newRow("empty") << QString() << QString();
    }

    void probeAddresses()
    {
        QFETCH(QString, address);
        QFETCH(QString, url);
        QString reason;
        const std::optional<QUrl> built = aifaceLanProbeUrl(address, &reason);
        QCOMPARE(built ? built->toString() : QString(), url);
        // The reason is filled exactly when no URL is built, so a caller can rely on finding one
        // of the two.
        QCOMPARE(reason.isEmpty(), !url.isEmpty());
        if (url.isEmpty()) {
            // A refused address does not throw: the probe returns a failed result with the same
            // reason that the address check gave.
            const AifaceLanProbeResult result = awaitTask(probeAifaceLan(u"pw"_s, address));
            QVERIFY(!result.ok);
            QCOMPARE(result.reason, std::optional<QString>(reason));
        }
    }

    void serverConnection_data()
    {
        QTest::addColumn<int>("secondsAgo");
        QTest::addColumn<bool>("seen");
        QTest::addColumn<bool>("online");
        QTest::addColumn<bool>("stale");
        // The limit lies between 659 and 660 seconds, so ten minutes and any further seconds are
        // still online, and the eleventh full minute makes the terminal stale.
        QTest::newRow("10 min 30 s: online") << 630 << true << true << false;
        QTest::newRow("10 min 59 s: online") << 659 << true << true << false;
        QTest::newRow("11 min: stale") << 660 << true << false << true;
        // A negative age puts the last contact five minutes ahead of the clock, as when two clocks
        // disagree; it counts as recent.
        QTest::newRow("in the future: online") << -300 << true << true << false;
        // Online and stale are not opposites: a terminal that has never been seen is neither.
        QTest::newRow("never seen: neither") << 0 << false << false << false;
    }

    void serverConnection()
    {
        QFETCH(int, secondsAgo);
        QFETCH(bool, seen);
        QFETCH(bool, online);
        QFETCH(bool, stale);
        const QDateTime now = testsupport::workingMorning();
        // The clock stands still from here, so an age of 659 seconds cannot grow to 660 while the
        // test runs.
        platform::Clock::setFixed(now);
        AifaceTerminalStatus status;
        status.terminal = FingerprintTerminalInfo {};
        // Without this assignment lastSeenAt keeps its default, which is the case of a terminal
        // never seen.
        if (seen)
            status.terminal->lastSeenAt = now.toUTC().addSecs(-secondsAgo);
        QCOMPARE(status.serverOnline(), online);
        QCOMPARE(status.serverStale(), stale);
        // A status without a terminal must answer false to both questions too.
        QVERIFY(!AifaceTerminalStatus {}.serverOnline() && !AifaceTerminalStatus {}.serverStale());
        testsupport::TestClock::pin();
    }
};

QTEST_GUILESS_MAIN(AifaceTerminalStatusServiceTest)
#include "tst_aiface_terminal_status_service.moc"
