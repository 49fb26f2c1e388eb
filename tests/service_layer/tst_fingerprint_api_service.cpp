/*
 * Checks the fingerprint terminal service from two sides. One test signs in at the dev server and
 * follows a branch from having no terminal, through linking one, to queueing an employee for it.
 * The others put a ScriptedHttpPeer in the server's place, which gives a prepared answer and keeps
 * the request for inspection. An ApiTestEnvironment built on the base URL has to exist before the
 * service is called, and a scripted answer has to be set before the call that reads it. awaitTask
 * turns the asynchronous calls into plain results or exceptions.
 */
#include "core/api_exception.h"
#include "service_layer/fingerprint_api_service.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"

#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

class FingerprintApiServiceTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    FingerprintApiServiceTest()
        : StandInTest(true)
    { }

private:
    // One instance serves the whole class while the tests use different base URLs, so the service
    // must find its address at call time, not when it is constructed.
    FingerprintApiService _service;

    QString branchId(bool main) const
    {
        return QString::fromStdString(testsupport::DevServerHttp(*_server).demoBranchId(main));
    }

private Q_SLOTS:
    void terminalIsLinkedReadAndFed()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const QString branch = branchId(false);
        // The test needs a branch without a terminal. Before linking, the three calls report that
        // state as an empty list, no config and false, not as exceptions.
        QVERIFY(awaitTask(_service.fetchTerminals(branch)).isEmpty());
        QCOMPARE(awaitTask(_service.fetchAifaceSyncConfig(branch)), std::nullopt); // 404: no terminal yet
        QVERIFY(!awaitTask(_service.queueEmployeePushToTerminal(branch, u"1001"_s, u"علي"_s, std::nullopt)));

        // The values are padded on purpose; the checks below expect them back trimmed, for example
        // " SN-77 " as "SN-77".
        const FingerprintTerminalInfo linked = awaitTask(
            _service.linkBranchTerminal(u"  pw-9  "_s, branch, u" 192.168.1.40 "_s, u" جهاز الكرادة "_s, u" SN-77 "_s));
        QCOMPARE(linked.name, u"جهاز الكرادة"_s);
        QCOMPARE(linked.serialNumber, u"SN-77"_s);
        QCOMPARE(linked.lanIp, std::optional<QString>(u"192.168.1.40"_s));
        QVERIFY(linked.isActive);
        QCOMPARE(linked.lastSeenAt, std::nullopt);

        const QList<FingerprintTerminalInfo> terminals = awaitTask(_service.fetchTerminals(branch));
        QCOMPARE(terminals.size(), 1);
        QCOMPARE(terminals.at(0).id, linked.id);
        const std::optional<AifaceSyncConfig> config = awaitTask(_service.fetchAifaceSyncConfig(branch));
        QVERIFY(config.has_value());
        // This takes more than the server's availability flag: the "port as text" row below has
        // the flag and an address, but an empty api_password, and gives false.
        QVERIFY(config->hasLanHttpApi());
        QCOMPARE(config->lanIp, u"192.168.1.40"_s);
        // The same number is the fallback for a port that can't be read, as the "port unreadable"
        // row shows.
        QCOMPARE(config->cloudWsPort, 7788);

        // The same employee was refused above while the branch had no terminal; now the push is
        // queued, this time with a photo text.
        QVERIFY(awaitTask(_service.queueEmployeePushToTerminal(branch, u"1001"_s, u"علي"_s, u"/9j/4AAQ"_s)));
    }

    void blankBranchSendsNothing()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // A missing branch ID shows in three ways: no config, false, and for linking an
        // ApiException, because a link has no empty result to return.
        QCOMPARE(awaitTask(_service.fetchAifaceSyncConfig({})), std::nullopt);
        QVERIFY(!awaitTask(_service.queueEmployeePushToTerminal({}, u"1"_s, u"x"_s, std::nullopt)));
        try {
            (void)awaitTask(_service.linkBranchTerminal({}, {}, {}, u"n"_s, u"s"_s));
            // QFAIL leaves the test here, so the message check in the catch block runs only if the
            // call threw.
            QFAIL("linked without a branch");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), u"معرّف الفرع غير صالح"_s);
        }
        // The results above could also come from a failed request; only the empty request list
        // proves that the service stopped before sending.
        QVERIFY(peer.requests().isEmpty());
    }

    void terminalsQueryEncodesTheBranchId()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // Five entries go in and four rows come out: the text "x" is skipped, so the entries after
        // it move down by one index. A null is_active counts as active, only the explicit false
        // does not.
        peer.setAnswer(jsonAnswer(
            200, R"([{"id": 1, "is_active": null}, "x", {"is_active": false, "last_seen_at": "2026-02-01T08:00:00Z"},
            {"last_seen_at": "2026-02-01T08:00:00"}, {"last_seen_at": "yesterday"}])"));
        const QList<FingerprintTerminalInfo> terminals = awaitTask(_service.fetchTerminals(u"a&b=c"_s));
        // Unencoded, the & in the ID would start a second query parameter and the server would
        // look for branch "a".
        QCOMPARE(peer.lastRequest().target, QByteArray("/integrations/fingerprint/terminals?branch_id=a%26b%3Dc"));
        QCOMPARE(terminals.size(), 4);
        QVERIFY(terminals.at(0).isActive);
        QVERIFY(!terminals.at(1).isActive);
        const std::optional<QDateTime> eight(QDateTime(QDate(2026, 2, 1), QTime(8, 0), QTimeZone::utc()));
        QCOMPARE(terminals.at(1).lastSeenAt, eight);
        // Without a zone the server's time is UTC too, not the machine's zone.
        QCOMPARE(terminals.at(2).lastSeenAt, eight);
        // Unreadable time text costs only the time; the row itself is kept.
        QCOMPARE(terminals.at(3).lastSeenAt, std::nullopt);

        peer.setAnswer(jsonAnswer(200, R"({"items": []})"));
        // Unlike the calls in blankBranchSendsNothing, an empty branch ID is allowed here: the
        // request goes out, with the branch_id parameter left off entirely.
        QVERIFY(awaitTask(_service.fetchTerminals({})).isEmpty());
        QCOMPARE(peer.lastRequest().target, QByteArray("/integrations/fingerprint/terminals"));
    }

    // The expected column packs every kind of outcome into one text: "none" for no config, port
    // and LAN flag as in "9000 lan:0", or the message of the exception.
    void syncConfigAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("404 gives none") << 404 << QByteArray(R"({"detail": "x"})") << u"none"_s;
        // Only 404 means that there is no terminal; another error status must throw, or a server
        // failure would look like an unlinked branch.
        QTest::newRow("500 fails") << 500 << QByteArray("{}") << u"فشل جلب إعدادات جهاز البصمة (500)"_s;
        QTest::newRow("not an object gives none") << 200 << QByteArray("[]") << u"none"_s;
        QTest::newRow("port as text") << 200 << QByteArray(R"({"cloud_ws_port": "9000", "lan_http_api_available": true,
            "lan_ip": "10.0.0.5", "api_password": ""})")
                                      << u"9000 lan:0"_s;
        QTest::newRow("port unreadable") << 200 << QByteArray(R"({"cloud_ws_port": "ws", "lan_http_api_available": true,
            "lan_ip": "10.0.0.5", "api_password": "p"})")
                                         << u"7788 lan:1"_s;
        // The port may come as a fraction (9000.0 reads as 9000), but availability is strict: the
        // text "true" is not the boolean and gives lan:0.
        QTest::newRow("availability only for true") << 200 << QByteArray(R"({"cloud_ws_port": 9000.0,
            "lan_http_api_available": "true", "lan_ip": "10.0.0.5", "api_password": "p"})")
                                                    << u"9000 lan:0"_s;
    }

    void syncConfigAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(status, body));
        QString outcome;
        try {
            const auto config = awaitTask(_service.fetchAifaceSyncConfig(u"b1"_s));
            outcome = config ? u"%1 lan:%2"_s.arg(config->cloudWsPort).arg(int(config->hasLanHttpApi())) : u"none"_s;
        } catch (const ApiException &error) {
            outcome = error.message();
        }
        QCOMPARE(outcome, expected);
    }

    void queuedOnlyWhenTheServerQueuedSomething_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("queued");
        QTest::newRow("two commands") << 200 << QByteArray(R"({"queued_commands": 2})") << true;
        QTest::newRow("nothing queued") << 200 << QByteArray(R"({"queued_commands": 0})") << false;
        QTest::newRow("count missing") << 200 << QByteArray("{}") << false;
        // Counts are read more strictly than the port above: the text "2" is not taken as a
        // number, so nothing counts as queued.
        QTest::newRow("count as text") << 200 << QByteArray(R"({"queued_commands": "2"})") << false;
        QTest::newRow("not JSON") << 200 << QByteArray("queued") << false;
        // The status decides before the body: a 500 is a failure even though its body claims two
        // commands.
        QTest::newRow("server error") << 500 << QByteArray(R"({"queued_commands": 2})") << false;
        QTest::newRow("not found") << 404 << QByteArray("{}") << false;
    }

    void queuedOnlyWhenTheServerQueuedSomething()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(bool, queued);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(status, body));
        QCOMPARE(awaitTask(_service.queueEmployeePushToTerminal(u"b1"_s, u"1001"_s, u"علي"_s, u"  "_s)), queued);
        // Checked for the refused rows too, since the request is the same whatever the answer. The
        // photo of two spaces counts as none, so its key is missing.
        COMPARE_JSON_BODY(peer.lastRequest().body, R"({"employee_number":"1001","full_name":"علي"})");
    }

    void linkAnswerMustBeAnObject()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(200, "[]"));
        try {
            (void)awaitTask(_service.linkBranchTerminal(u" "_s, u"b/1"_s, u""_s, u"n"_s, u"s"_s));
            QFAIL("a list was taken for a terminal");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), u"استجابة غير متوقعة من السيرفر"_s);
        }
        // The slash in "b/1" becomes %2F, so the ID stays one path segment instead of adding a
        // level.
        QCOMPARE(peer.lastRequest().target, QByteArray("/integrations/fingerprint/branches/b%2F1/terminal"));
        // The vendor is not an argument of the call; the service adds it itself.
        COMPARE_JSON_BODY(peer.lastRequest().body, R"({"name":"n","serial_number":"s","vendor":"aiface"})");
    }
};

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(FingerprintApiServiceTest)
#include "tst_fingerprint_api_service.moc"
