/*
 * Exercises the API client over real local connections to a scripted HTTP peer. A test scripts an
 * answer, awaits a client call and then compares the request the peer recorded, the response, or
 * the exception and its message. The client takes its base URL, time limit, current route and
 * sign-out handler from ApiConfig, and its token from TokenStorage on the default key-value store.
 * Those settings outlive a test, so init() sets them up for the new peer and cleanup() takes them
 * back.
 */
#include "core/api_config.h"
#include "core/api_exception.h"
#include "core/corvantile_api_client.h"
#include "core/token_storage.h"
#include "platform/key_value_store.h"
#include "support/await_task.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/text_language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::ScriptedHttpPeer;

using Peer = ScriptedHttpPeer;

// Qt Test runs init() and cleanup() around every data row, so each row has its own peer and a
// count that starts at zero.
class TestCorvantileApiClient final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void apiUrlJoinsWithOneSlash_data();
    void apiUrlJoinsWithOneSlash();
    void queriesAreFormEncodedInOrder_data();
    void queriesAreFormEncodedInOrder();
    void headersPerOperation_data();
    void headersPerOperation();
    void jsonBodyIsSentAsUtf8();
    void unauthorizedClearsSessionAndNavigates_data();
    void unauthorizedClearsSessionAndNavigates();
    void lateUnauthorizedForAReplacedTokenKeepsTheNewSession();
    void parseFastApiDetailCases_data();
    void parseFastApiDetailCases();
    void aDeeplyNestedAnswerIsAnInvalidAnswer_data();
    void aDeeplyNestedAnswerIsAnInvalidAnswer();
    void anAnswerOverTheCapIsAnInvalidAnswer_data();
    void anAnswerOverTheCapIsAnInvalidAnswer();
    void bodyTextFollowsTheCharsetRule_data();
    void bodyTextFollowsTheCharsetRule();
    void timeLimitCoversTheWholeExchange_data();
    void timeLimitCoversTheWholeExchange();
    void unreachableOrSlowServerFailsInTheUsersWords_data();
    void unreachableOrSlowServerFailsInTheUsersWords();
    void multipartUploadPart_data();
    void multipartUploadPart();
    void unreadableUploadFileFailsBeforeSending_data();
    void unreadableUploadFileFailsBeforeSending();
    void crossOriginRedirectIsNotFollowed();
    void pathSegmentEncodesOneSegment_data();
    void pathSegmentEncodesOneSegment();

private:
    void _storeToken(const QString &token);

    QTemporaryDir _dir;
    std::unique_ptr<Peer> _peer;
    // Counts calls of the handler installed in init(), which is how the tests see a navigation to
    // the login page.
    int _unauthorizedCalls = 0;
    // The provider reads it when it is asked, so a test can change the route after init() and
    // still affect the next request.
    QString _currentRoute;
};

void TestCorvantileApiClient::init()
{
    // The box is named after the test function alone, so the rows of one function share a file;
    // clearing the session next keeps a token from one row out of the following one.
    platform::KeyValueStore::openDefault(
        _dir.filePath(u"box-%1.json"_s.arg(QString::fromLatin1(QTest::currentTestFunction()))));
    awaitTask(TokenStorage::clear());
    _peer = std::make_unique<Peer>();
    // The address is known only once the peer exists, so this has to follow its creation.
    ApiConfig::setBaseUrlForTesting(_peer->baseUrl());
    _unauthorizedCalls = 0;
    _currentRoute = u"/branches"_s;
    ApiConfig::setUnauthorizedHandler([this] { ++_unauthorizedCalls; });
    ApiConfig::setCurrentRouteProvider([this] { return _currentRoute; });
}

// The handler and the provider capture this object, and the base URL points at the peer, so the
// overrides are withdrawn before the peer is destroyed.
void TestCorvantileApiClient::cleanup()
{
    ApiConfig::setBaseUrlForTesting({});
    ApiConfig::setRequestTimeoutForTesting({});
    ApiConfig::setUnauthorizedHandler({});
    ApiConfig::setCurrentRouteProvider({});
    _peer.reset();
}

// Saves an email and a role along with the token, which lets the sign-out test check that the role
// goes too.
void TestCorvantileApiClient::_storeToken(const QString &token)
{
    awaitTask(TokenStorage::saveSession(token, u"manager@example.com"_s, u"org_admin"_s));
}

void TestCorvantileApiClient::apiUrlJoinsWithOneSlash_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    QTest::newRow("path with slash") << u"http://h:1"_s << u"/auth/me"_s << u"http://h:1/auth/me"_s;
    QTest::newRow("path without slash") << u"http://h:1"_s << u"auth/me"_s << u"http://h:1/auth/me"_s;
    QTest::newRow("base with one trailing slash") << u"http://h:1/"_s << u"/x"_s << u"http://h:1/x"_s;
    // All the slashes at the end of the base are dropped, not just one, and a single slash is then
    // put before the path.
    QTest::newRow("base with two trailing slashes") << u"http://h:1//"_s << u"auth/me"_s << u"http://h:1/auth/me"_s;
    // Only the joint is adjusted: the "/api" part of the base stays in front of the path.
    QTest::newRow("base with a prefix path") << u"http://h:1/api/"_s << u"x"_s << u"http://h:1/api/x"_s;
}

void TestCorvantileApiClient::apiUrlJoinsWithOneSlash()
{
    QFETCH(QString, base);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    ApiConfig::setBaseUrlForTesting(base);
    QCOMPARE(apiUrl(path), expected);
}

void TestCorvantileApiClient::queriesAreFormEncodedInOrder_data()
{
    QTest::addColumn<ApiQuery>("query");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("no query, no question mark") << ApiQuery {} << QByteArray("/branches");
    QTest::newRow("order kept") << ApiQuery {{u"page"_s, u"3"_s}, {u"limit"_s, u"100"_s}}
                                << QByteArray("/branches?page=3&limit=100");
    QTest::newRow("blank as plus") << ApiQuery {{u"search"_s, u"Ali Hasan"_s}}
                                   << QByteArray("/branches?search=Ali+Hasan");
    // A blank is written as a plus in this encoding, so a real plus must become %2B or the server
    // would read "a b".
    QTest::newRow("plus, ampersand and equals escaped")
        << ApiQuery {{u"q"_s, u"a+b&c=d"_s}} << QByteArray("/branches?q=a%2Bb%26c%3Dd");
    // Each Arabic letter is two UTF-8 bytes, and each byte is escaped by itself: the first letter
    // gives %D8%B9.
    QTest::newRow("arabic as utf-8") << ApiQuery {{u"search"_s, u"علي"_s}}
                                     << QByteArray("/branches?search=%D8%B9%D9%84%D9%8A");
    // An empty value is still sent as "work_date=", so a caller who wants no parameter has to
    // leave the pair out.
    QTest::newRow("empty value kept") << ApiQuery {{u"work_date"_s, u""_s}} << QByteArray("/branches?work_date=");
}

void TestCorvantileApiClient::queriesAreFormEncodedInOrder()
{
    QFETCH(ApiQuery, query);
    QFETCH(QByteArray, target);
    // The same query goes through three verbs, which must all build the same target.
    awaitTask(CorvantileApiClient::get(u"/branches"_s, true, query));
    awaitTask(CorvantileApiClient::patchJson(u"/branches"_s, json::Json::object(), query));
    awaitTask(CorvantileApiClient::deleteRequest(u"/branches"_s, query));
    // Also keeps the loop below from passing on an empty list, and would reveal a repeated
    // request.
    QCOMPARE(_peer->requests().size(), 3);
    for (const auto &request : _peer->requests())
        QCOMPARE(request.target, target);
}

void TestCorvantileApiClient::headersPerOperation_data()
{
    QTest::addColumn<QString>("operation");
    // A null token means that nothing is stored, an empty one that an empty text is; neither may
    // produce an Authorization header.
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<bool>("sendsAuthorization");
    const QString token = u"tok.en.value"_s;
    QTest::newRow("get with auth, token stored") << u"get-auth"_s << token << QByteArray("GET") << true;
    QTest::newRow("get with auth, no token") << u"get-auth"_s << QString() << QByteArray("GET") << false;
    QTest::newRow("get without auth, token stored") << u"get"_s << token << QByteArray("GET") << false;
    // postJson() sends the token only on request, while patchJson(), putJson() and deleteRequest()
    // send it without being asked.
    QTest::newRow("postJson default, token stored") << u"post"_s << token << QByteArray("POST") << false;
    QTest::newRow("postJson with auth") << u"post-auth"_s << token << QByteArray("POST") << true;
    QTest::newRow("patchJson, token stored") << u"patch"_s << token << QByteArray("PATCH") << true;
    QTest::newRow("patchJson, empty token") << u"patch"_s << u""_s << QByteArray("PATCH") << false;
    QTest::newRow("putJson, token stored") << u"put"_s << token << QByteArray("PUT") << true;
    QTest::newRow("delete, token stored") << u"delete"_s << token << QByteArray("DELETE") << true;
    QTest::newRow("delete, no token") << u"delete"_s << QString() << QByteArray("DELETE") << false;
}

void TestCorvantileApiClient::headersPerOperation()
{
    QFETCH(QString, operation);
    QFETCH(QString, token);
    QFETCH(QByteArray, method);
    QFETCH(bool, sendsAuthorization);
    // Tests for null and not for empty, so the "empty token" row really stores its empty text.
    if (!token.isNull())
        _storeToken(token);
    const json::Json body = json::Json::object();
    // The calls differ in their arguments, so a name picks the one to make; a name not listed
    // falls through to delete.
    if (operation == u"get-auth"_s)
        awaitTask(CorvantileApiClient::get(u"/x"_s, true));
    else if (operation == u"get"_s)
        awaitTask(CorvantileApiClient::get(u"/x"_s, false));
    else if (operation == u"post"_s)
        awaitTask(CorvantileApiClient::postJson(u"/x"_s, body));
    else if (operation == u"post-auth"_s)
        awaitTask(CorvantileApiClient::postJson(u"/x"_s, body, true));
    else if (operation == u"patch"_s)
        awaitTask(CorvantileApiClient::patchJson(u"/x"_s, body));
    else if (operation == u"put"_s)
        awaitTask(CorvantileApiClient::putJson(u"/x"_s, body));
    else
        awaitTask(CorvantileApiClient::deleteRequest(u"/x"_s));

    const auto request = _peer->lastRequest();
    QCOMPARE(request.method, method);
    // The content type is expected on every operation, even on GET and DELETE.
    QCOMPARE(request.header("Content-Type"), QByteArray("application/json; charset=utf-8"));
    QCOMPARE(request.header("Accept"), QByteArray("application/json"));
    QCOMPARE(request.hasHeader("Authorization"), sendsAuthorization);
    if (sendsAuthorization)
        QCOMPARE(request.header("Authorization"), "Bearer " + token.toUtf8());

    // Checks the header list directly, whatever the row's operation was: Content-Type, then
    // Accept, and Authorization third only when a non-empty token is stored.
    const ApiHeaders headers = jsonHeaders(true);
    QCOMPARE(headers.value(0).first, QByteArray("Content-Type"));
    QCOMPARE(headers.value(1).first, QByteArray("Accept"));
    QCOMPARE(headers.size(), !token.isEmpty() ? 3 : 2);
    QCOMPARE(jsonHeaders(false).size(), 2);
}

void TestCorvantileApiClient::jsonBodyIsSentAsUtf8()
{
    const json::Json body = {{"name", "فرع أربيل"}, {"radius_meters", 150.5}, {"address", "  "}};
    awaitTask(CorvantileApiClient::postJson(u"/branches"_s, body, true));
    const QByteArray sent = _peer->lastRequest().body;
    QCOMPARE(sent, QByteArray(R"({"name":"فرع أربيل","radius_meters":150.5,"address":"  "})"));
}

void TestCorvantileApiClient::unauthorizedClearsSessionAndNavigates_data()
{
    QTest::addColumn<QString>("route");
    QTest::addColumn<int>("navigations");
    QTest::newRow("elsewhere: goes to /login") << u"/branch/home"_s << 1;
    QTest::newRow("already on /login: stays") << u"/login"_s << 0;
    // The route is compared as a whole, so a longer path that begins with "/login" still
    // navigates.
    QTest::newRow("a route that only starts with /login") << u"/login/extra"_s << 1;
}

void TestCorvantileApiClient::unauthorizedClearsSessionAndNavigates()
{
    QFETCH(QString, route);
    QFETCH(int, navigations);
    _currentRoute = route;
    _storeToken(u"a.b.c"_s);
    // A setting in the same box as the session. Signing out must remove the session's values and
    // not empty the whole box, which the last check confirms.
    platform::KeyValueStore::defaultBox().putString(u"app_locale"_s, u"ckb"_s);
    _peer->setAnswer({401, {{"Content-Type", "application/json"}}, R"({"detail": "انتهت الجلسة"})"});

    const ApiResponse response = awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
    QCOMPARE(response.statusCode, 401);
    // The text passed in is a fallback; the server's own detail comes first.
    QCOMPARE(response.failureMessage(u"فشل جلب الملف الشخصي"_s), u"انتهت الجلسة"_s);
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
    QCOMPARE(TokenStorage::userRole(), std::nullopt);
    // The session is cleared on both kinds of route, and only the navigation depends on where the
    // user is.
    QCOMPARE(_unauthorizedCalls, navigations);
    QCOMPARE(platform::KeyValueStore::defaultBox().getString(u"app_locale"_s), std::optional<QString>(u"ckb"_s));
}

void TestCorvantileApiClient::lateUnauthorizedForAReplacedTokenKeepsTheNewSession()
{
    _storeToken(u"old.token.x"_s);
    _peer->setAnswer({401, {{"Content-Type", "application/json"}}, "{}"});
    // The request leaves with the old token; a new sign-in lands before its 401 arrives.
    auto pending = CorvantileApiClient::get(u"/auth/me"_s, true);
    // The task above began running when it was called, so its headers already hold the old token;
    // the check of the recorded header below proves it.
    _storeToken(u"new.token.y"_s);
    const ApiResponse response = awaitTask(std::move(pending));
    QCOMPARE(response.statusCode, 401);
    QCOMPARE(_peer->lastRequest().header("Authorization"), QByteArray("Bearer old.token.x"));
    // A 401 signs out only if the token its request carried is still the stored one. Without that
    // comparison, a late answer would throw away the new session.
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(u"new.token.y"_s));
    QCOMPARE(_unauthorizedCalls, 0);

    // The same answer to a request made with the current token does sign out.
    awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
    QCOMPARE(_unauthorizedCalls, 1);
}

void TestCorvantileApiClient::parseFastApiDetailCases_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("expected"); // null: nothing
    QTest::newRow("detail text") << uR"({"detail": "الفرع غير موجود"})"_s << u"الفرع غير موجود"_s;
    // An empty detail is still a detail: the result holds an empty text, unlike the rows that
    // expect nothing.
    QTest::newRow("empty detail text") << uR"({"detail": ""})"_s << u""_s;
    QTest::newRow("list with msg") << uR"({"detail": [{"loc": ["body"], "msg": "field required"}]})"_s
                                   << u"field required"_s;
    // A number is turned into text under msg, but a number directly under detail, tested further
    // down, yields nothing.
    QTest::newRow("msg number as decimal text") << uR"({"detail": [{"msg": 42}]})"_s << u"42"_s;
    QTest::newRow("empty list") << uR"({"detail": []})"_s << QString();
    // Only the first element is looked at, so the msg of the second one is not used.
    QTest::newRow("first element not an object") << uR"({"detail": ["x", {"msg": "y"}]})"_s << QString();
    QTest::newRow("first element without msg") << uR"({"detail": [{"type": "missing"}]})"_s << QString();
    QTest::newRow("msg null") << uR"({"detail": [{"msg": null}]})"_s << QString();
    QTest::newRow("detail number") << uR"({"detail": 5})"_s << QString();
    QTest::newRow("no detail") << uR"({"message": "x"})"_s << QString();
    QTest::newRow("top-level list") << uR"([{"detail": "x"}])"_s << QString();
    QTest::newRow("not json") << u"<html>Bad Gateway</html>"_s << QString();
    QTest::newRow("empty body") << u""_s << QString();
}

void TestCorvantileApiClient::parseFastApiDetailCases()
{
    QFETCH(QString, body);
    QFETCH(QString, expected);
    const std::optional<QString> detail = parseFastApiDetail(body);
    // isNull() keeps the empty text apart from no result; isEmpty() would mix up the two.
    QCOMPARE(detail.has_value(), !expected.isNull());
    if (detail)
        QCOMPARE(*detail, expected);
}

void TestCorvantileApiClient::aDeeplyNestedAnswerIsAnInvalidAnswer_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("message"); // null: the answer is read
    // Repeats the opening and closing parts around the inner text: with "{\"a\": ", "1", "}" and
    // depth 2 it gives {"a": {"a": 1}}.
    const auto nested = [](const QByteArray &open, const QByteArray &inner, const QByteArray &close, int depth) {
        return open.repeated(depth) + inner + close.repeated(depth);
    };
    const QString invalid = u"استجابة غير صالحة من الخادم: تداخل أعمق من المسموح"_s;
    // Far beyond the limit, to show that depth is refused with an exception and does not exhaust
    // the stack.
    QTest::newRow("arrays 100,000 deep in an answer")
        << 200 << "{\"items\": " + nested("[", "", "]", 100000) + "}" << invalid;
    // This row and the next sit on both sides of the limit: 64 levels are read and 65 are refused.
    QTest::newRow("objects 65 deep in an answer") << 200 << nested("{\"a\": ", "1", "}", 65) << invalid;
    QTest::newRow("64 deep is read") << 200 << nested("{\"a\": ", "1", "}", 64) << QString();
    // The unreadable detail must not replace the refusal with a parse error: the fallback text is
    // used, with the status added in brackets.
    QTest::newRow("a refusal whose detail is nested 100,000 deep: the screen's own text")
        << 400 << "{\"detail\": " + nested("[", "\"x\"", "]", 100000) + "}" << u"فشل الطلب (400)"_s;
}

void TestCorvantileApiClient::aDeeplyNestedAnswerIsAnInvalidAnswer()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, message);
    _peer->setAnswer(testsupport::jsonAnswer(status, body));
    const ApiResponse response = awaitTask(CorvantileApiClient::get(u"/auth/me"_s, false));
    QCOMPARE(response.statusCode, status);
    try {
        // A 200 is parsed by jsonObject(), while a refusal goes through requireSuccess(), which
        // looks for a detail by itself.
        if (status == 200)
            (void)response.jsonObject();
        else
            response.requireSuccess(u"فشل الطلب"_s);
        // Reached only when nothing was thrown, which is right just for the row without an
        // expected message.
        QVERIFY2(message.isNull(), "the answer was read");
    } catch (const ApiParseError &error) {
        QCOMPARE(error.message(), message);
    } catch (const ApiException &error) {
        // An ApiException that is not a parse error is accepted for the refusal alone.
        QCOMPARE(status, 400);
        QCOMPARE(error.message(), message);
    }
}

namespace {

// 33,554,432 bytes. It must equal the client's own cap, since the rows test that very size and one
// byte more. The LL suffix makes the product 64 bits wide.
constexpr qint64 kMaxAnswerBytes = 32LL * 1024 * 1024;

} // namespace

void TestCorvantileApiClient::anAnswerOverTheCapIsAnInvalidAnswer_data()
{
    QTest::addColumn<qint64>("size");
    // A declared length can be refused from the header, whereas a chunked answer shows its size
    // only as the bytes arrive, so each way needs a row.
    QTest::addColumn<bool>("declared"); // with Content-Length, or chunked to the end
    QTest::addColumn<bool>("read");
    QTest::newRow("one byte over the cap, declared") << kMaxAnswerBytes + 1 << true << false;
    QTest::newRow("one byte over the cap, undeclared") << kMaxAnswerBytes + 1 << false << false;
    QTest::newRow("the cap itself is read") << kMaxAnswerBytes << true << true;
}

void TestCorvantileApiClient::anAnswerOverTheCapIsAnInvalidAnswer()
{
    QFETCH(qint64, size);
    QFETCH(bool, declared);
    QFETCH(bool, read);
    // {"items": "xxx...x"} of exactly `size` bytes.
    const QByteArray head = "{\"items\": \"";
    const QByteArray tail = "\"}";
    // The frame takes 11 + 2 bytes and the filler the rest, so an answer at the cap has 33,554,419
    // times "x" and is still valid JSON.
    ScriptedHttpPeer::Answer answer
        = testsupport::jsonAnswer(200, head + QByteArray(size - head.size() - tail.size(), 'x') + tail);
    answer.chunked = !declared;
    _peer->setAnswer(answer);
    try {
        const ApiResponse response = awaitTask(CorvantileApiClient::get(u"/reports"_s, false));
        // The size error comes from the request itself, before any parsing, unlike the nesting
        // error, which appears when the response is read.
        QVERIFY2(read, "an answer over the cap was read");
        QCOMPARE(response.body.size(), size);
    } catch (const ApiParseError &error) {
        QVERIFY2(!read, qPrintable(error.message()));
        QCOMPARE(error.message(), u"استجابة غير صالحة من الخادم: حجم الاستجابة أكبر من المسموح"_s);
    }
}

void TestCorvantileApiClient::bodyTextFollowsTheCharsetRule_data()
{
    QTest::addColumn<QByteArray>("contentType"); // empty: header left out
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected"); // null: decoding fails
    const QByteArray arabic = u"{\"name\":\"بغداد\"}"_s.toUtf8();
    QTest::newRow("json without charset is utf-8")
        << QByteArray("application/json") << arabic << u"{\"name\":\"بغداد\"}"_s;
    QTest::newRow("json with utf-8 charset")
        << QByteArray("application/json; charset=UTF-8") << arabic << u"{\"name\":\"بغداد\"}"_s;
    // Without a named charset each byte becomes one character, so the two UTF-8 bytes of "é" come
    // out as two characters.
    QTest::newRow("text/plain without charset is latin-1")
        << QByteArray("text/plain") << QByteArray("caf\xC3\xA9") << u"caf\u00C3\u00A9"_s;
    QTest::newRow("no content type is latin-1") << QByteArray() << QByteArray("\xE9t\xE9") << u"\u00E9t\u00E9"_s;
    QTest::newRow("text/plain naming utf-8")
        << QByteArray("text/plain; charset=\"utf-8\"") << QByteArray("caf\xC3\xA9") << u"caf\u00E9"_s;
    // A named charset overrides the UTF-8 default of JSON: the single byte E9 is read as "é".
    QTest::newRow("json naming latin-1") << QByteArray("application/json; charset=iso-8859-1") << QByteArray("\"\xE9\"")
                                         << u"\"\u00E9\""_s;
    // C3 opens a two-byte sequence, but 28 is a plain bracket and no continuation byte. The text
    // is refused, not patched with replacement characters.
    QTest::newRow("malformed utf-8 is an error")
        << QByteArray("application/json") << QByteArray("{\"a\":\"\xC3\x28\"}") << QString();
    // A name that cannot be resolved does not fall back to latin-1.
    QTest::newRow("unknown charset is an error")
        << QByteArray("text/plain; charset=x-no-such") << QByteArray("a") << QString();
}

void TestCorvantileApiClient::bodyTextFollowsTheCharsetRule()
{
    QFETCH(QByteArray, contentType);
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    Peer::Answer answer;
    // Removes the headers an Answer starts with, so the row without a content type really sends
    // none.
    answer.headers.clear();
    if (!contentType.isEmpty())
        answer.headers.append({"Content-Type", contentType});
    answer.body = body;
    _peer->setAnswer(answer);
    const ApiResponse response = awaitTask(CorvantileApiClient::get(u"/app/support-contact"_s, false));
    // The raw bytes are kept as received; the charset matters only when text() or json() is
    // called.
    QCOMPARE(response.body, body);
    if (expected.isNull()) {
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)response.text());
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)response.json());
        return;
    }
    QCOMPARE(response.text(), expected);
}

void TestCorvantileApiClient::timeLimitCoversTheWholeExchange_data()
{
    QTest::addColumn<bool>("dribble");
    QTest::newRow("no answer at all") << false;
    QTest::newRow("an answer that keeps trickling in") << true;
}

void TestCorvantileApiClient::timeLimitCoversTheWholeExchange()
{
    QFETCH(bool, dribble);
    // Short enough to keep the test quick, and far below the time the trickling answer needs.
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(300));
    Peer::Answer answer;
    answer.silent = !dribble;
    // A piece every 40 ms keeps the connection from being idle for 300 ms. A limit restarted by
    // each arrival would not fire, so this row passes only if the limit covers the whole exchange.
    answer.dribbleIntervalMs = dribble ? 40 : 0;
    // Blanks before "{}" are valid JSON, so if the answer were waited for to its end it would
    // succeed and reach QFAIL.
    answer.body = QByteArray(60, ' ') + "{}";
    _peer->setAnswer(answer);
    try {
        (void)awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
        QFAIL("the request did not time out");
    } catch (const ApiTimeoutError &error) {
        QCOMPARE(error.message(), u"الخادم يتأخر في الرد. حاول مرة أخرى"_s);
    }
}

void TestCorvantileApiClient::unreachableOrSlowServerFailsInTheUsersWords_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QString>("words");
    const QString unreachable = u"تعذّر الوصول إلى الخادم. تحقّق من الاتصال"_s;
    const QString slow = u"الخادم يتأخر في الرد. حاول مرة أخرى"_s;
    QTest::newRow("refused connection") << true << false << unreachable;
    QTest::newRow("refused connection in Kurdish")
        << true << true << u"ناتوانرێت بگەیت بە سێرڤەر. پەیوەندییەکەت بپشکنە"_s;
    QTest::newRow("answer held past the limit") << false << false << slow;
    QTest::newRow("answer held past the limit in Kurdish")
        << false << true << u"سێرڤەر درەنگ وەڵام دەداتەوە. دووبارە هەوڵ بدە"_s;
}

// The network layer's own text ("Connection refused") and the developer's hints stay in the log.
void TestCorvantileApiClient::unreachableOrSlowServerFailsInTheUsersWords()
{
    QFETCH(bool, refused);
    QFETCH(bool, kurdish);
    QFETCH(QString, words);
    // Held in a variable up to the end of the test, because the message has to be made while this
    // language is in force.
    const testsupport::TextLanguageScope language(kurdish);
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(300));
    Peer::Answer silent;
    silent.silent = true;
    _peer->setAnswer(silent);
    // Port 1 of the local machine is expected to have no listener, so the connection is refused at
    // once and the silent peer is not used.
    if (refused)
        ApiConfig::setBaseUrlForTesting(u"http://127.0.0.1:1"_s);
    QString message;
    // Tells the two exception types apart: a refused connection is a transport error, a held
    // answer a timeout. If nothing is thrown, the empty message fails the last comparison.
    bool transport = false;
    try {
        (void)awaitTask(CorvantileApiClient::get(u"/x"_s, false));
    } catch (const ApiTransportError &error) {
        message = error.message();
        transport = true;
    } catch (const ApiTimeoutError &error) {
        message = error.message();
    }
    QCOMPARE(transport, refused);
    QCOMPARE(message, words);
}

void TestCorvantileApiClient::multipartUploadPart_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("mediaType");
    QTest::newRow("png in capitals") << u"Photo.PNG"_s << QByteArray("image/png");
    QTest::newRow("webp") << u"face.webp"_s << QByteArray("image/webp");
    QTest::newRow("jpeg") << u"me.JPEG"_s << QByteArray("image/jpeg");
    // The type follows from the extension alone, in upper or lower case; one that is not
    // recognised is sent as JPEG.
    QTest::newRow("heic falls back to jpeg") << u"IMG_0042.HEIC"_s << QByteArray("image/jpeg");
    QTest::newRow("no extension falls back to jpeg") << u"snapshot"_s << QByteArray("image/jpeg");
    QTest::newRow("arabic file name") << u"صورتي.png"_s << QByteArray("image/png");
}

void TestCorvantileApiClient::multipartUploadPart()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, mediaType);
    _storeToken(u"up.load.token"_s);
    const QString path = _dir.filePath(fileName);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The same bytes go into every file, so the media type can come only from the name. The high
    // first byte and the line ends would expose a conversion to text.
    const QByteArray content = QByteArray("\x89PNG\r\n\x1A\n") + QByteArray(3000, 'x');
    file.write(content);
    // Closing writes out what is still buffered, before the client opens the same path.
    file.close();

    awaitTask(CorvantileApiClient::postMultipart(u"/auth/me/profile-image"_s, path));
    const auto request = _peer->lastRequest();
    QCOMPARE(request.method, QByteArray("POST"));
    QCOMPARE(request.target, QByteArray("/auth/me/profile-image"));
    QCOMPARE(request.header("Authorization"), QByteArray("Bearer up.load.token"));
    QCOMPARE(request.header("Accept"), QByteArray("application/json"));
    // The boundary is chosen by the client, so just the start of the header can be compared.
    QVERIFY(request.header("Content-Type").startsWith("multipart/form-data; boundary="));
    // The file name stands in the part header as raw UTF-8, not percent-encoded. On failure the
    // first 300 bytes of the body are printed.
    QVERIFY2(
        request.body.contains("Content-Disposition: form-data; name=\"file\"; filename=\"" + fileName.toUtf8() + '"'),
        request.body.left(300).constData());
    // Searches the body, so it finds the content type of the file part and not that of the
    // request.
    QVERIFY(request.body.contains("Content-Type: " + mediaType + "\r\n"));
    QVERIFY(request.body.contains(content));
}

void TestCorvantileApiClient::unreadableUploadFileFailsBeforeSending_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("folder");
    QTest::newRow("missing file") << u"missing.png"_s << false;
    QTest::newRow("a folder in its place") << u"صور.jpg"_s << true;
}

// The message names the file only: the local folders stay off the screen.
void TestCorvantileApiClient::unreadableUploadFileFailsBeforeSending()
{
    QFETCH(QString, name);
    QFETCH(bool, folder);
    const QString path = _dir.filePath(u"private-folder/"_s + name);
    // For the folder row the path itself becomes a directory. For the missing file only its parent
    // is created, so the failure is due to the file and not to an absent folder.
    QVERIFY(QDir().mkpath(folder ? path : QFileInfo(path).path()));
    try {
        (void)awaitTask(CorvantileApiClient::postMultipart(u"/auth/me/profile-image"_s, path));
        QFAIL("an unreadable file was uploaded");
    } catch (const ApiTransportError &error) {
        // An exact comparison, so any part of the path in the message would fail it.
        QCOMPARE(error.message(), u"تعذّرت قراءة الملف: "_s + name);
    }
    QVERIFY(_peer->requests().isEmpty());
}

void TestCorvantileApiClient::crossOriginRedirectIsNotFollowed()
{
    // A second peer has an address of its own, which makes it another origin for the client.
    Peer elsewhere;
    _storeToken(u"secret.bearer.token"_s);
    _peer->setAnswer({302, {{"Location", elsewhere.baseUrl().toUtf8() + "/steal"}}, ""});
    const ApiResponse response = awaitTask(CorvantileApiClient::get(u"/auth/me"_s, true));
    // The redirect is handed back as an ordinary response instead of being followed or turned into
    // an exception.
    QCOMPARE(response.statusCode, 302);
    QCOMPARE(_peer->lastRequest().header("Authorization"), QByteArray("Bearer secret.bearer.token"));
    // Gives a request to the second peer the chance to arrive; without it the list could be empty
    // just because nothing had been processed yet.
    testsupport::drainEvents();
    QVERIFY(elsewhere.requests().isEmpty());
}

void TestCorvantileApiClient::pathSegmentEncodesOneSegment_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QByteArray>("target");
    QTest::newRow("uuid unchanged") << u"3f2a9c1e-7b4d-4e8a-9f00-12ab34cd56ef"_s
                                    << QByteArray("/branches/3f2a9c1e-7b4d-4e8a-9f00-12ab34cd56ef");
    QTest::newRow("number unchanged") << u"42"_s << QByteArray("/branches/42");
    // The slashes become %2F and the dots stay, so the id remains one segment and cannot lead to
    // another path.
    QTest::newRow("slash stays inside the segment") << u"1/../admin"_s << QByteArray("/branches/1%2F..%2Fadmin");
    QTest::newRow("query characters escaped") << u"7?x=1#y"_s << QByteArray("/branches/7%3Fx%3D1%23y");
    // In a path a blank is %20, not the plus that queries use.
    QTest::newRow("blank escaped") << u" 7"_s << QByteArray("/branches/%207");
}

void TestCorvantileApiClient::pathSegmentEncodesOneSegment()
{
    QFETCH(QString, id);
    QFETCH(QByteArray, target);
    awaitTask(CorvantileApiClient::get(u"/branches/"_s + pathSegment(id), true));
    QCOMPARE(_peer->lastRequest().target, target);
    // A missing id is refused, since an empty segment would turn the target into "/branches/",
    // which names no single branch.
    QVERIFY_THROWS_EXCEPTION(ApiException, (void)pathSegment(QString()));
}

// The client needs an event loop but no windows, so a QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestCorvantileApiClient)
#include "tst_corvantile_api_client.moc"
