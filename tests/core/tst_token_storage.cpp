#include "core/token_storage.h"
#include "platform/key_value_store.h"
#include "platform/lazy_secret_store.h"
#include "platform/plugin_registry.h"
#include "support/await_task.h"
#include "support/fake_secret_store.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

// Every message logged while it lives, as one text.
class LogCapture final
{
public:
    LogCapture()
    {
        text().clear();
        _previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { text() += message + u'\n'; });
    }
    ~LogCapture() { qInstallMessageHandler(_previous); }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    static QString &text()
    {
        static QString captured;
        return captured;
    }

private:
    QtMessageHandler _previous = nullptr;
};

const QRegularExpression keptInTheBox(u"^no secret store answered .*; the access token stays in the local store$"_s);

} // namespace

class TestTokenStorage final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void decodeJwtPayload_data();
    void decodeJwtPayload();
    void saveSessionStoresIdentifiersFromClaims();
    void missingClaimKeepsTheOlderValue();
    void undecodableTokenIsStillStored_data();
    void undecodableTokenIsStillStored();
    void clearRemovesOnlyTheSessionKeys();
    void startAsksTheSecretStoreOnlyForATokenStoredThere_data();
    void startAsksTheSecretStoreOnlyForATokenStoredThere();
    void tokenInTheStoreFileMovesToTheSecretStoreAtTheNextSignIn();
    void refusedSecretStoreKeepsTheStoreFileWithoutAskingAgain_data();
    void refusedSecretStoreKeepsTheStoreFileWithoutAskingAgain();
    void withoutASecretServiceTheTokenStaysInTheStore_data();
    void withoutASecretServiceTheTokenStaysInTheStore();
    void signOutRemovesTheTokenFromBothPlaces();
    void keychainWithoutASessionBusAnswersFailed();
    void cleanup();

private:
    QTemporaryDir _dir;
    int _box = 0;
};

void TestTokenStorage::initTestCase()
{
    // Headless, as in CI: no session bus, so no secret service answers.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/corvantile-test-bus");
}

void TestTokenStorage::init()
{
    platform::KeyValueStore::openDefault(_dir.filePath(u"box-%1.json"_s.arg(++_box)));
}

void TestTokenStorage::cleanup()
{
    platform::PluginRegistry::instance().remove<platform::SecretStoreService>();
    QTest::ignoreMessage(QtInfoMsg, keptInTheBox);
    awaitTask(TokenStorage::load());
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
    QTest::newRow("arabic claim") << tokenWithClaims(u"{\"name\":\"مدير\"}"_s.toUtf8())
                                  << u"{\"name\":\"مدير\"}"_s.toUtf8();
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

void TestTokenStorage::startAsksTheSecretStoreOnlyForATokenStoredThere_data()
{
    QTest::addColumn<QString>("inFile"); // the token in the store file, "" for none
    QTest::addColumn<bool>("signedIn"); // a role is kept
    QTest::addColumn<QVariant>("flag"); // where the token is kept, invalid before the flag existed
    QTest::addColumn<QString>("inSecrets"); // the token in the secret store, "" for none
    QTest::addColumn<int>("calls");
    QTest::addColumn<QString>("token"); // "" for none
    QTest::newRow("nobody signed in") << QString() << false << QVariant() << QString() << 0 << QString();
    QTest::newRow("signed out, an older secret left behind")
        << QString() << false << QVariant() << u"stale.token"_s << 0 << QString();
    QTest::newRow("token in the store file")
        << u"file.token"_s << true << QVariant(false) << QString() << 0 << u"file.token"_s;
    QTest::newRow("token in the store file, kept before the flag")
        << u"file.token"_s << true << QVariant() << u"stale.token"_s << 0 << u"file.token"_s;
    QTest::newRow("token in the secret store")
        << QString() << true << QVariant(true) << u"kept.token"_s << 1 << u"kept.token"_s;
    QTest::newRow("token in the secret store, kept before the flag")
        << QString() << true << QVariant() << u"kept.token"_s << 1 << u"kept.token"_s;
}

void TestTokenStorage::startAsksTheSecretStoreOnlyForATokenStoredThere()
{
    QFETCH(QString, inFile);
    QFETCH(bool, signedIn);
    QFETCH(QVariant, flag);
    QFETCH(QString, inSecrets);
    QFETCH(int, calls);
    QFETCH(QString, token);
    auto &box = platform::KeyValueStore::defaultBox();
    if (!inFile.isEmpty())
        QVERIFY(box.putString(TokenStorage::kAccessTokenKey, inFile));
    if (signedIn)
        QVERIFY(box.putString(TokenStorage::kUserRoleKey, u"org_admin"_s));
    if (flag.isValid())
        QVERIFY(box.putBool(TokenStorage::kTokenInSecretStoreKey, flag.toBool()));
    auto secrets = std::make_shared<testsupport::FakeSecretStore>();
    if (!inSecrets.isEmpty())
        secrets->secrets().insert(TokenStorage::kAccessTokenKey, inSecrets);
    platform::PluginRegistry::instance().put<platform::SecretStoreService>(secrets);

    awaitTask(TokenStorage::load());
    QCOMPARE(secrets->calls(), calls);
    QCOMPARE(TokenStorage::accessToken().value_or(QString()), token);
    if (calls > 0) // found there: later starts go straight to it
        QCOMPARE(box.getBool(TokenStorage::kTokenInSecretStoreKey), std::optional<bool>(true));
}

void TestTokenStorage::tokenInTheStoreFileMovesToTheSecretStoreAtTheNextSignIn()
{
    const QString token = tokenWithClaims(R"({"user_id":"u9"})");
    const QString path = _dir.filePath(u"earlier-version.json"_s);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(
            u"{\"corvantile_access_token\": \"%1\", \"corvantile_user_role\": \"employee\"}"_s.arg(token).toUtf8());
    }
    platform::KeyValueStore::openDefault(path);
    auto secrets = std::make_shared<testsupport::FakeSecretStore>();
    platform::PluginRegistry::instance().put<platform::SecretStoreService>(secrets);

    const LogCapture log;
    awaitTask(TokenStorage::load());
    QCOMPARE(secrets->calls(), 0);
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(token));
    QCOMPARE(TokenStorage::userRole(), std::optional<QString>(u"employee"_s));

    // A new sign-in writes through to the secret store and leaves no token in the file.
    const QString next = tokenWithClaims(R"({"user_id":"u10"})");
    awaitTask(TokenStorage::saveSession(next, u"e"_s, u"employee"_s));
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(next));
    QCOMPARE(secrets->secrets().value(TokenStorage::kAccessTokenKey), next);
    QVERIFY(!stored(TokenStorage::kAccessTokenKey));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    QVERIFY2(!onDisk.contains(token.toUtf8()) && !onDisk.contains(next.toUtf8()), onDisk.constData());
    QVERIFY(onDisk.contains("corvantile_user_role"));

    // A later start finds it in the secret store.
    awaitTask(TokenStorage::load());
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(next));
    QVERIFY(!log.text().contains(token));
    QVERIFY(!log.text().contains(next));
}

void TestTokenStorage::refusedSecretStoreKeepsTheStoreFileWithoutAskingAgain_data()
{
    QTest::addColumn<bool>("atStart"); // refused when reading a token kept there, else when signing in
    QTest::newRow("refused when signing in") << false;
    QTest::newRow("refused when reading the kept token at start") << true;
}

void TestTokenStorage::refusedSecretStoreKeepsTheStoreFileWithoutAskingAgain()
{
    QFETCH(bool, atStart);
    auto &box = platform::KeyValueStore::defaultBox();
    auto secrets = std::make_shared<testsupport::FakeSecretStore>();
    if (atStart) {
        QVERIFY(box.putString(TokenStorage::kUserRoleKey, u"org_admin"_s));
        QVERIFY(box.putBool(TokenStorage::kTokenInSecretStoreKey, true));
        secrets->secrets().insert(TokenStorage::kAccessTokenKey, u"kept.session.token"_s);
    }
    secrets->setAnswering(false); // the user cancels the secret service's prompt
    platform::PluginRegistry::instance().put<platform::SecretStoreService>(secrets);
    const LogCapture log;

    awaitTask(TokenStorage::load());
    QCOMPARE(secrets->calls(), atStart ? 1 : 0);
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
    awaitTask(TokenStorage::saveSession(u"first.session.token"_s, u"e"_s, u"org_admin"_s));
    QCOMPARE(secrets->calls(), 1);
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(u"first.session.token"_s));
    QCOMPARE(stored(TokenStorage::kAccessTokenKey), std::optional<QString>(u"first.session.token"_s));
    const QFileDevice::Permissions others
        = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    QCOMPARE(QFile(box.path()).permissions() & others, QFileDevice::Permissions());

    // A renewed token in the same run, then the next starts: the file keeps it and nothing asks again.
    awaitTask(TokenStorage::saveSession(u"renewed.session.token"_s, u"e"_s, u"org_admin"_s));
    secrets->setAnswering(true);
    for (int start = 0; start < 2; ++start) {
        awaitTask(TokenStorage::load());
        QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(u"renewed.session.token"_s));
    }
    QCOMPARE(secrets->calls(), 1);
    QCOMPARE(log.text().count(u"the access token stays in the local store"_s), 1);
    QVERIFY(!log.text().contains(u"session.token"_s));
}

void TestTokenStorage::withoutASecretServiceTheTokenStaysInTheStore_data()
{
    QTest::addColumn<bool>("registered");
    QTest::newRow("no secret store on the system") << false;
    QTest::newRow("secret service not answering") << true;
}

void TestTokenStorage::withoutASecretServiceTheTokenStaysInTheStore()
{
    QFETCH(bool, registered);
    auto secrets = std::make_shared<testsupport::FakeSecretStore>();
    secrets->setAnswering(false);
    if (registered)
        platform::PluginRegistry::instance().put<platform::SecretStoreService>(secrets);
    QVERIFY(platform::KeyValueStore::defaultBox().putString(TokenStorage::kAccessTokenKey, u"kept.here.token"_s));

    if (!registered)
        QTest::ignoreMessage(QtInfoMsg, keptInTheBox);
    awaitTask(TokenStorage::load());
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(u"kept.here.token"_s));
    QCOMPARE(stored(TokenStorage::kAccessTokenKey), std::optional<QString>(u"kept.here.token"_s));

    if (registered)
        QTest::ignoreMessage(QtInfoMsg, keptInTheBox);
    awaitTask(TokenStorage::saveSession(u"fresh.session.token"_s, u"e"_s, u"org_admin"_s));
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(u"fresh.session.token"_s));
    QCOMPARE(stored(TokenStorage::kAccessTokenKey), std::optional<QString>(u"fresh.session.token"_s));
    awaitTask(TokenStorage::clear());
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
    QVERIFY(!stored(TokenStorage::kAccessTokenKey));
}

void TestTokenStorage::signOutRemovesTheTokenFromBothPlaces()
{
    auto secrets = std::make_shared<testsupport::FakeSecretStore>();
    platform::PluginRegistry::instance().put<platform::SecretStoreService>(secrets);
    awaitTask(TokenStorage::load());
    awaitTask(TokenStorage::saveSession(u"first.session.token"_s, u"e"_s, u"org_admin"_s));

    // The secret service goes away during the run: the next token falls back to the store, with one line.
    secrets->setAnswering(false);
    QTest::ignoreMessage(QtInfoMsg, keptInTheBox);
    awaitTask(TokenStorage::saveSession(u"second.session.token"_s, u"e"_s, u"org_admin"_s));
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(u"second.session.token"_s));
    QCOMPARE(stored(TokenStorage::kAccessTokenKey), std::optional<QString>(u"second.session.token"_s));

    secrets->setAnswering(true);
    awaitTask(TokenStorage::clear());
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
    QVERIFY(!stored(TokenStorage::kAccessTokenKey));
    QVERIFY(secrets->secrets().isEmpty());
}

void TestTokenStorage::keychainWithoutASessionBusAnswersFailed()
{
    platform::LazySecretStore keychain(u"corvantile-test"_s);
    const auto answer = awaitTask(keychain.read(TokenStorage::kAccessTokenKey));
    QCOMPARE(answer.status, platform::SecretStoreService::Status::Failed);
    QVERIFY(!answer.detail.isEmpty());
}

QTEST_GUILESS_MAIN(TestTokenStorage)
#include "tst_token_storage.moc"
