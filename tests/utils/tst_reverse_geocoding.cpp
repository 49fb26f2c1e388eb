/*
 * Checks the lookup that turns a coordinate into an address over HTTP, giving an address or none.
 * One test asks the development server fixture, while the others use a scripted peer that returns
 * a prepared answer, stays silent or records the request. The remaining cases have no server at
 * all. The calls are asynchronous, and awaitTask hands back their result to the slot. The last
 * test covers the decimal text of numbers, the form in which the request carries the coordinate.
 */
#include "utils/reverse_geocoding.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::ScriptedHttpPeer;

// Lets the test table hold a column of optional texts, so that a row can tell no address from an
// empty one.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

ScriptedHttpPeer::Answer answer(int status, const QByteArray &contentType, const QByteArray &body)
{
    ScriptedHttpPeer::Answer scripted;
    scripted.status = status;
    scripted.headers = {{"Content-Type", contentType}};
    scripted.body = body;
    return scripted;
}

} // namespace

class ReverseGeocodingTest final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theStandInNamesTheNearestPlace()
    {
        testsupport::DevServerFixture server;
        // The added slash checks that a base address ending in one still works; the scripted tests
        // pass theirs as the peer gives it.
        const std::optional<QString> address = awaitTask(
            fetchAddressForLatLngFrom(server.baseUrl() + u"/"_s, 33.3131, 44.4001, kReverseGeocodingTimeout));
        QCOMPARE(address, std::optional<QString>(u"ساحة التحرير، الباب الشرقي، بغداد، العراق"_s));
    }

    void requestCarriesTheCoordinateAndOnlyTheUserAgent()
    {
        ScriptedHttpPeer peer;
        peer.setAnswer(answer(200, "application/json", R"({"display_name": "x"})"));
        (void)awaitTask(fetchAddressForLatLngFrom(peer.baseUrl(), 33.3, 44.0, 1s));
        const ScriptedHttpPeer::Request request = peer.lastRequest();
        // The whole target is compared, so the order of the parameters counts too. The whole
        // number 44 is sent as 44.0.
        QCOMPARE(request.target, QByteArray("/reverse?lat=33.3&lon=44.0&format=json&accept-language=ar"));
        QCOMPARE(request.header("User-Agent"), QByteArray("CorvantileApp/1.0"));
        QVERIFY(!request.hasHeader("Authorization"));
    }

    void answersGiveAnAddressOrNone_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<std::optional<QString>>("expected");
        const std::optional<QString> none;
        QTest::newRow("name trimmed") << 200 << QByteArray("application/json")
                                      << QByteArray(R"({"display_name": "  شارع الرشيد، بغداد "})")
                                      << std::optional<QString>(u"شارع الرشيد، بغداد"_s);
        // The name is there but blank, so the result is an optional holding an empty text, not an
        // empty optional.
        QTest::newRow("blank name gives an empty text")
            << 200 << QByteArray("application/json") << QByteArray(R"({"display_name": "   "})")
            << std::optional<QString>(QString());
        // The body alone would give a name, so this row and the 201 row show that the status
        // decides first.
        QTest::newRow("rate limited") << 429 << QByteArray("application/json") << QByteArray(R"({"display_name": "x"})")
                                      << none;
        QTest::newRow("server error") << 500 << QByteArray("text/html") << QByteArray("<h1>oops</h1>") << none;
        QTest::newRow("201 is not 200") << 201 << QByteArray("application/json")
                                        << QByteArray(R"({"display_name": "x"})") << none;
        QTest::newRow("error object without a name")
            << 200 << QByteArray("application/json") << QByteArray(R"({"error": "Unable to geocode"})") << none;
        QTest::newRow("a list") << 200 << QByteArray("application/json") << QByteArray(R"([{"display_name": "x"}])")
                                << none;
        QTest::newRow("JSON null") << 200 << QByteArray("application/json") << QByteArray("null") << none;
        QTest::newRow("name that is no text")
            << 200 << QByteArray("application/json") << QByteArray(R"({"display_name": 5})") << none;
        QTest::newRow("invalid JSON") << 200 << QByteArray("application/json") << QByteArray("{display") << none;
        // 0xC3 opens a two-byte sequence, but 0x28 cannot continue one. A raw string would keep
        // the escapes as plain characters, so this body uses an ordinary literal.
        QTest::newRow("malformed UTF-8") << 200 << QByteArray("application/json")
                                         << QByteArray("{\"display_name\": \"\xC3\x28\"}") << none;
    }

    void answersGiveAnAddressOrNone()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, contentType);
        QFETCH(QByteArray, body);
        QFETCH(std::optional<QString>, expected);
        ScriptedHttpPeer peer;
        peer.setAnswer(answer(status, contentType, body));
        QCOMPARE(awaitTask(fetchAddressForLatLngFrom(peer.baseUrl(), 33.3, 44.4, 2s)), expected);
    }

    void silenceGivesNoneAtTheTimeLimit()
    {
        ScriptedHttpPeer peer;
        ScriptedHttpPeer::Answer silent;
        silent.silent = true;
        peer.setAnswer(silent);
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(awaitTask(fetchAddressForLatLngFrom(peer.baseUrl(), 33.3, 44.4, 300ms)), std::nullopt);
        // The lower bound shows that the result came from the limit running out and not from an
        // early failure. The upper one is wide, to leave room for a slow machine.
        QVERIFY(timer.elapsed() >= 300);
        QVERIFY(timer.elapsed() < 5000);
    }

    void noServerGivesNone()
    {
        QCOMPARE(awaitTask(fetchAddressForLatLngFrom(u"http://127.0.0.1:1"_s, 1, 2, 2s)), std::nullopt);
        // Text that is no usable address ends as none, just like the refused connection above, so
        // callers have one failure result to handle.
        QCOMPARE(awaitTask(fetchAddressForLatLngFrom(u"not a url at all"_s, 1, 2, 2s)), std::nullopt);
    }

    void coordinatesUseTheShortestDecimal_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("decimal stays") << 33.3 << u"33.3"_s;
        QTest::newRow("whole keeps .0") << 44.0 << u"44.0"_s;
        QTest::newRow("negative") << -0.125 << u"-0.125"_s;
        QTest::newRow("no digit more than needed") << 33.312345678901234 << u"33.31234567890123"_s;
        // The sum 0.1 + 0.2 is not the double nearest to 0.3, so shortening it to 0.3 would name
        // another value.
        QTest::newRow("tiny fraction") << 0.1 + 0.2 << u"0.30000000000000004"_s;
    }

    void coordinatesUseTheShortestDecimal()
    {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(shortestDecimal(value), text);
        // Reading the text back must give the same double, which proves that the shortening lost
        // nothing.
        QCOMPARE(text.toDouble(), value);
    }
};

QTEST_GUILESS_MAIN(ReverseGeocodingTest)
#include "tst_reverse_geocoding.moc"
