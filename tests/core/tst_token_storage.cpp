#include "core/token_storage.h"
#include "platform/key_value_store.h"
#include "support/await_task.h"

#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

QString base64Url(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

QString tokenWithPayload(const QString &payloadPart)
{
    return base64Url(R"({"alg":"HS256","typ":"JWT"})") + u"."_s + payloadPart + u".c2lnbmF0dXJl"_s;
}

QString tokenWithClaims(const QByteArray &claimsJson)
{
    return tokenWithPayload(base64Url(claimsJson));
}

std::optional<QString> stored(const QString &key)
{
    return platform::KeyValueStore::defaultBox().getString(key);
}

} // namespace

class TestTokenStorage final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void decodeJwtPayload_data();
    void decodeJwtPayload();
    void saveSessionStoresIdentifiersFromClaims();
    void missingClaimKeepsTheOlderValue();
    void undecodableTokenIsStillStored_data();
    void undecodableTokenIsStillStored();
    void clearRemovesOnlyTheSessionKeys();

private:
    QTemporaryDir _dir;
    int _box = 0;
};

void TestTokenStorage::init()
{
    platform::KeyValueStore::openDefault(_dir.filePath(u"box-%1.json"_s.arg(++_box)));
}

void TestTokenStorage::decodeJwtPayload_data()
{
    QTest::addColumn<QString>("token");
    QTest::addColumn<QByteArray>("claims"); // empty: nothing
    // Payload lengths that leave 0, 2 and 3 modulo 4 once the padding is gone.
    QTest::newRow("length 0 mod 4") << tokenWithClaims(R"({"a":"xyz1"})") << QByteArray(R"({"a":"xyz1"})");
    QTest::newRow("length 2 mod 4") << tokenWithClaims(R"({"a":1})") << QByteArray(R"({"a":1})");
    QTest::newRow("length 3 mod 4") << tokenWithClaims(R"({"a":12})") << QByteArray(R"({"a":12})");
    QTest::newRow("padding already present")
        << tokenWithPayload(QString::fromLatin1(QByteArray(R"({"a":1})").toBase64(QByteArray::Base64UrlEncoding)))
        << QByteArray(R"({"a":1})");
    QTest::newRow("url alphabet") << tokenWithClaims(R"({"n":"??>>"})") << QByteArray(R"({"n":"??>>"})");
    QTest::newRow("standard alphabet accepted")
        << tokenWithPayload(QString::fromLatin1(QByteArray(R"({"n":"??>>"})").toBase64(QByteArray::OmitTrailingEquals)))
        << QByteArray(R"({"n":"??>>"})");
    QTest::newRow("arabic claim") << tokenWithClaims(u"{\"name\":\"مدير\"}"_s.toUtf8()) << u"{\"name\":\"مدير\"}"_s.toUtf8();
    QTest::newRow("length 1 mod 4") << tokenWithPayload(u"eyJhIjoxfQx"_s.left(9)) << QByteArray();
    QTest::newRow("two parts") << u"aaa.bbb"_s << QByteArray();
    QTest::newRow("four parts") << tokenWithClaims(R"({"a":1})") + u".x"_s << QByteArray();
    QTest::newRow("payload not json") << tokenWithClaims("not json") << QByteArray();
    QTest::newRow("payload a json list") << tokenWithClaims("[1,2]") << QByteArray();
    QTest::newRow("payload not utf-8") << tokenWithClaims("{\"a\":\"\xff\"}") << QByteArray();
    QTest::newRow("not base64") << tokenWithPayload(u"!!!!"_s) << QByteArray();
    QTest::newRow("empty") << QString() << QByteArray();
}

void TestTokenStorage::decodeJwtPayload()
{
    QFETCH(QString, token);
    QFETCH(QByteArray, claims);
    const std::optional<json::Json> decoded = TokenStorage::decodeJwtPayload(token);
    QCOMPARE(decoded.has_value(), !claims.isEmpty());
    if (decoded)
        QVERIFY2(*decoded == json::Json::parse(claims.toStdString()), decoded->dump().c_str());
}

void TestTokenStorage::saveSessionStoresIdentifiersFromClaims()
{
    const QString token = tokenWithClaims(R"({"user_id":17,"org_id":"org-a1","role":"org_admin"})");
    awaitTask(TokenStorage::saveSession(token, u"boss@example.com"_s, u"org_admin"_s));
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(token));
    QCOMPARE(TokenStorage::userRole(), std::optional<QString>(u"org_admin"_s));
    QCOMPARE(TokenStorage::userEmail(), std::optional<QString>(u"boss@example.com"_s));
    QCOMPARE(stored(TokenStorage::kUserIdKey), std::optional<QString>(u"17"_s));
    QCOMPARE(stored(TokenStorage::kOrgIdKey), std::optional<QString>(u"org-a1"_s));
}

void TestTokenStorage::missingClaimKeepsTheOlderValue()
{
    awaitTask(TokenStorage::saveSession(tokenWithClaims(R"({"user_id":"u1","org_id":"o1"})"), u"a"_s, u"org_admin"_s));
    awaitTask(TokenStorage::saveSession(tokenWithClaims(R"({"user_id":"u2","org_id":""})"), u"1001"_s, u"employee"_s));
    QCOMPARE(stored(TokenStorage::kUserIdKey), std::optional<QString>(u"u2"_s));
    QCOMPARE(stored(TokenStorage::kOrgIdKey), std::optional<QString>(u"o1"_s));
    awaitTask(TokenStorage::clear());
    QCOMPARE(stored(TokenStorage::kOrgIdKey), std::nullopt);
}

void TestTokenStorage::undecodableTokenIsStillStored_data()
{
    QTest::addColumn<QString>("token");
    QTest::newRow("payload of length 4n+1") << tokenWithPayload(u"abcde"_s);
    QTest::newRow("not a jwt") << u"opaque-session-token"_s;
}

void TestTokenStorage::undecodableTokenIsStillStored()
{
    QFETCH(QString, token);
    awaitTask(TokenStorage::saveSession(tokenWithClaims(R"({"user_id":"old"})"), u"x"_s, u"employee"_s));
    awaitTask(TokenStorage::saveSession(token, u"1002"_s, u"employee"_s));
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(token));
    QCOMPARE(TokenStorage::userEmail(), std::optional<QString>(u"1002"_s));
    QCOMPARE(stored(TokenStorage::kUserIdKey), std::optional<QString>(u"old"_s));
}

void TestTokenStorage::clearRemovesOnlyTheSessionKeys()
{
    auto &box = platform::KeyValueStore::defaultBox();
    box.putString(u"app_locale"_s, u"ckb"_s);
    box.putBool(u"hasSeenOnboarding"_s, true);
    awaitTask(TokenStorage::saveSession(tokenWithClaims(R"({"user_id":1,"org_id":2})"), u"e"_s, u"org_admin"_s));
    awaitTask(TokenStorage::clear());
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
    QCOMPARE(TokenStorage::userRole(), std::nullopt);
    QCOMPARE(TokenStorage::userEmail(), std::nullopt);
    QCOMPARE(stored(TokenStorage::kUserIdKey), std::nullopt);
    QCOMPARE(stored(TokenStorage::kOrgIdKey), std::nullopt);
    QCOMPARE(box.getString(u"app_locale"_s), std::optional<QString>(u"ckb"_s));
    QCOMPARE(box.getBool(u"hasSeenOnboarding"_s), std::optional<bool>(true));
    awaitTask(TokenStorage::clear()); // clearing twice is harmless
}

QTEST_GUILESS_MAIN(TestTokenStorage)
#include "tst_token_storage.moc"
