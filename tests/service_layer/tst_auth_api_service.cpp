/*
 * Tests signing in, registration, profile changes, password changes and image upload through
 * AuthApiService. The development server shows that calls work together, with its demo accounts
 * supplying the credentials, while the scripted peer shows the exact request sent and the handling
 * of unusual answers. The service takes its base URL and token from shared state, so an
 * ApiTestEnvironment comes before the calls, and a session must be saved before those that need
 * one. Where a test builds a second environment, the later calls go to that one's server.
 */
#include "core/api_config.h"
#include "core/api_exception.h"
#include "core/token_storage.h"
#include "service_layer/auth_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/scripted_http_peer.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::DevServerFixture;
using testsupport::DevServerHttp;
using testsupport::failureOf;
using testsupport::ScriptedHttpPeer;

// Lets the type be used as a test data column, for addColumn and QFETCH in the identifier test.
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Reads the credentials from the server's own account table, so they cannot drift apart from it. A
// key the account lacks gives an empty string, not an error.
QString demo(const char *role, const char *key)
{
    return QString::fromStdString(DevServerHttp::demoAccount(role).value(key, ""));
}

// At file level because a Qt message handler is a plain function pointer and cannot carry state of
// its own.
QStringList capturedLines;

void captureMessages(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    // The logging category goes in front, so a test can check which component wrote a line as well
    // as what it says.
    capturedLines.append(QString::fromLatin1(context.category) + u": "_s + message);
}

} // namespace

class TestAuthApiService final : public QObject
{
    Q_OBJECT

private slots:
    void signInWithEmailThenFetchMe();
    void signInWithEmployeeNumber();
    void wrongPasswordFailsWithTheServerTextAndStaysSignedOut();
    void signInNeedsExactlyOneIdentifier_data();
    void signInNeedsExactlyOneIdentifier();
    void signInLogNamesKeysOnly();
    void passwordsAreSentAsTyped();
    void emailCheck();
    void onlyExactly200Counts_data();
    void onlyExactly200Counts();
    void signInAnswerWithoutTokenOrRole_data();
    void signInAnswerWithoutTokenOrRole();
    void employeeProfileUpdate();
    void adminProfileUpdateSendsOnlyWhatTheRoleMayChange();
    void notificationSwitches();
    void changePassword();
    void uploadProfileImage();
    void expiredTokenSignsOut();
    void slowServerTimesOut();
};

void TestAuthApiService::signInWithEmailThenFetchMe()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    const AuthApiService auth;
    // The spaces around the email must be trimmed for the account to be found. The test saves the
    // session itself before fetchMe, which takes its token from TokenStorage.
    const AuthLoginResult result = awaitTask(
        auth.login(u"  "_s + demo("org_admin", "email") + u" "_s, std::nullopt, demo("org_admin", "password")));
    QCOMPARE(result.role, u"org_admin"_s);
    QVERIFY(!result.accessToken.isEmpty());
    awaitTask(TokenStorage::saveSession(result.accessToken, demo("org_admin", "email"), result.role));

    const MeProfile me = awaitTask(auth.fetchMe());
    QCOMPARE(me.email, demo("org_admin", "email"));
    QCOMPARE(me.role, u"org_admin"_s);
    QCOMPARE(me.displayName(), demo("org_admin", "name"));
    QVERIFY(!me.userId.isEmpty());
    QVERIFY(!me.organizationName.isEmpty());
    QCOMPARE(env.unauthorizedNavigations(), 0);
}

void TestAuthApiService::signInWithEmployeeNumber()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    // A blank email counts as not given, so this passes the rule of exactly one identifier, and
    // the employee number is trimmed before it is sent.
    const AuthLoginResult result = awaitTask(AuthApiService().login(
        u"   "_s, u" "_s + demo("employee", "employee_number") + u" "_s, demo("employee", "password")));
    QCOMPARE(result.role, u"employee"_s);
}

void TestAuthApiService::wrongPasswordFailsWithTheServerTextAndStaysSignedOut()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    // The user is already on the sign-in page. A refused sign-in must stay an ordinary error there
    // and not be handled like an expired session, so no navigation may be counted.
    env.setCurrentRoute(u"/login"_s);
    const QString message
        = failureOf(AuthApiService().login(demo("org_admin", "email"), std::nullopt, u"wrong-pass"_s));
    QCOMPARE(message, u"بيانات الدخول غير صحيحة"_s);
    QCOMPARE(env.unauthorizedNavigations(), 0);
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
}

void TestAuthApiService::signInNeedsExactlyOneIdentifier_data()
{
    QTest::addColumn<std::optional<QString>>("email");
    QTest::addColumn<std::optional<QString>>("employeeNumber");
    // Both values are present here, while the next row's are present but blank and the last has
    // none. Blank and absent must end in the same error.
    QTest::newRow("both given") << std::optional<QString>(u"a@b.iq"_s) << std::optional<QString>(u"1001"_s);
    QTest::newRow("both blank") << std::optional<QString>(u" "_s) << std::optional<QString>(u"  "_s);
    QTest::newRow("neither") << std::optional<QString>() << std::optional<QString>();
}

void TestAuthApiService::signInNeedsExactlyOneIdentifier()
{
    QFETCH(std::optional<QString>, email);
    QFETCH(std::optional<QString>, employeeNumber);
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    QCOMPARE(
        failureOf(AuthApiService().login(email, employeeNumber, u"pw"_s)), u"مرّر البريد أو معرف الموظف (واحد فقط)"_s);
    // The rule is checked before anything is sent: the peer has seen no request.
    QVERIFY(peer.requests().isEmpty());
}

void TestAuthApiService::signInLogNamesKeysOnly()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    const QString password = demo("org_admin", "password");
    capturedLines.clear();
    const auto previous = qInstallMessageHandler(captureMessages);
    const AuthLoginResult result
        = awaitTask(AuthApiService().login(demo("org_admin", "email"), std::nullopt, password));
    // The earlier handler comes back before any check, because a failing QVERIFY returns at once
    // and would leave later tests logging into capturedLines.
    qInstallMessageHandler(previous);

    const QString log = capturedLines.join(u'\n');
    QVERIFY2(log.contains(u"AuthApiService: [login] POST "_s + server.baseUrl() + u"/auth/login"_s), qPrintable(log));
    // The names of the body's fields may be logged, but not their values. The checks below look
    // for the password, the token and the email in the same text.
    QVERIFY(log.contains(u"  body keys: [password, email] (password hidden)"_s));
    QVERIFY(log.contains(u"[login] response status=200"_s));
    QVERIFY(!log.contains(password));
    QVERIFY(!log.contains(result.accessToken));
    // The added quote matches the email as it would end inside a JSON body, so a body written out
    // whole would be caught.
    QVERIFY(!log.contains(demo("org_admin", "email") + u"\""_s));
}

void TestAuthApiService::passwordsAreSentAsTyped()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    const AuthApiService auth;
    // Spaces at both ends and inside, which must all be kept. The other texts below are padded
    // too, but they are to be trimmed, and the email also lowercased.
    const QString typed = u"  رمز سري 1  "_s;
    AuthApiService::OrganizationRegistration registration;
    registration.email = u"  New.Owner@Example.IQ "_s;
    registration.password = typed;
    registration.managerFullName = u" علي "_s;
    registration.managerPhone = u"07700000000"_s;
    registration.managerJobTitle = u"مدير"_s;
    registration.companyName = u"شركة التجربة"_s;
    registration.businessActivity = u"تجارة"_s;
    registration.branchName = u"الفرع الرئيسي"_s;
    registration.branchLatitude = 33.31;
    registration.branchLongitude = 44.36;
    registration.branchRadiusMeters = 150;
    registration.branchAddress = u"   "_s;
    const AuthLoginResult registered = awaitTask(auth.registerOrganization(registration));
    QCOMPARE(registered.role, u"org_admin"_s);

    // Signing in with the exact text works and with the trimmed text fails. Together these show
    // that the spaces reached the server at registration and are sent again at sign-in; either
    // check alone could pass if both sides trimmed.
    QVERIFY(awaitTask(auth.login(u"new.owner@example.iq"_s, std::nullopt, typed)).accessToken.size() > 0);
    QCOMPARE(
        failureOf(auth.login(u"new.owner@example.iq"_s, std::nullopt, typed.trimmed())), u"بيانات الدخول غير صحيحة"_s);

    // The wire form of the same call, as the client writes it.
    ScriptedHttpPeer peer;
    ApiTestEnvironment peerEnv(peer.baseUrl());
    peer.setAnswer({200, {{"Content-Type", "application/json"}}, R"({"access_token":"t","role":"org_admin"})"});
    (void)awaitTask(auth.registerOrganization(registration));
    const auto sent = json::Json::parse(peer.lastRequest().body.toStdString());
    QCOMPARE(QString::fromStdString(sent["password"].get<std::string>()), typed);
    QCOMPARE(QString::fromStdString(sent["email"].get<std::string>()), u"new.owner@example.iq"_s);
    QCOMPARE(QString::fromStdString(sent["manager_full_name"].get<std::string>()), u"علي"_s);
    // A blank address is left out of the body altogether, not sent as null or as an empty string.
    QVERIFY(!sent.contains("branch_address"));
    // The radius was set from the integer 150 but has to be written with a decimal part, such as
    // 150.0, because a JSON 150 would parse as an integer and fail here.
    QVERIFY(sent["branch_radius_meters"].is_number_float());
    QVERIFY(!peer.lastRequest().hasHeader("Authorization"));
}

void TestAuthApiService::emailCheck()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    const AuthApiService auth;
    // The address is upper-cased and padded, yet must still be recognised as taken, so neither
    // case nor spaces may make it look free.
    QVERIFY(!awaitTask(auth.isRegisterOrganizationEmailAvailable(u"  "_s + demo("org_admin", "email").toUpper())));
    QVERIFY(awaitTask(auth.isRegisterOrganizationEmailAvailable(u"fresh@example.iq"_s)));

    ScriptedHttpPeer peer;
    ApiTestEnvironment peerEnv(peer.baseUrl());
    // A blank address is answered with false without asking the server.
    QVERIFY(!awaitTask(auth.isRegisterOrganizationEmailAvailable(u"   "_s)));
    QVERIFY(peer.requests().isEmpty());
    // An answer without the expected field counts as not available, so an unclear reply does not
    // let a registration go on.
    peer.setAnswer({200, {{"Content-Type", "application/json"}}, R"({"other": true})"});
    QVERIFY(!awaitTask(auth.isRegisterOrganizationEmailAvailable(u" Someone@Mail.IQ "_s)));
    // The address is trimmed and lowercased before it goes into the query, where @ becomes %40.
    QCOMPARE(peer.lastRequest().target, QByteArray("/auth/register-organization/check-email?email=someone%40mail.iq"));
}

void TestAuthApiService::onlyExactly200Counts_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("fallback");
    // Two statuses for four operations make eight rows. Both are successes in HTTP terms, but
    // these operations accept nothing other than 200.
    for (const int status : {201, 204}) {
        const QString suffix = u" answered "_s + QString::number(status);
        QTest::newRow(qPrintable(u"login"_s + suffix)) << u"login"_s << status << u"فشل تسجيل الدخول"_s;
        QTest::newRow(qPrintable(u"registerOrganization"_s + suffix))
            << u"register"_s << status << u"فشل إنشاء الحساب"_s;
        QTest::newRow(qPrintable(u"fetchMe"_s + suffix)) << u"me"_s << status << u"فشل جلب الملف الشخصي"_s;
        QTest::newRow(qPrintable(u"changePassword"_s + suffix))
            << u"password"_s << status << u"فشل تغيير كلمة المرور"_s;
    }
}

void TestAuthApiService::onlyExactly200Counts()
{
    QFETCH(QString, operation);
    QFETCH(int, status);
    QFETCH(QString, fallback);
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    // The 201 body is a complete sign-in answer, so a failing sign-in can come from the status
    // alone. A 204 carries no body.
    peer.setAnswer({status, {{"Content-Type", "application/json"}},
        status == 204 ? QByteArray() : QByteArray(R"({"access_token":"t","role":"employee"})")});
    const AuthApiService auth;
    QString message;
    // The names must match the first column of the rows. A name without a branch of its own falls
    // through to changePassword, so a new operation needs a branch here as well as a row.
    if (operation == u"login"_s)
        message = failureOf(auth.login(u"a@b.iq"_s, std::nullopt, u"pw"_s));
    else if (operation == u"register"_s)
        message = failureOf(auth.registerOrganization({}));
    else if (operation == u"me"_s)
        message = failureOf(auth.fetchMe());
    else
        message = failureOf(auth.changePassword(u"a"_s, u"b"_s));
    QCOMPARE(message, fallback + u" ("_s + QString::number(status) + u")"_s);
}

void TestAuthApiService::signInAnswerWithoutTokenOrRole_data()
{
    QTest::addColumn<QByteArray>("body");
    // Each body is valid JSON under a 200 but lacks a usable token or role. Missing, empty and
    // null values must all be refused, since a session cannot be built from half an answer.
    QTest::newRow("no token") << QByteArray(R"({"role":"employee"})");
    QTest::newRow("empty token") << QByteArray(R"({"access_token":"","role":"employee"})");
    QTest::newRow("null role") << QByteArray(R"({"access_token":"t","role":null})");
    QTest::newRow("empty role") << QByteArray(R"({"access_token":"t","role":""})");
}

void TestAuthApiService::signInAnswerWithoutTokenOrRole()
{
    QFETCH(QByteArray, body);
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    peer.setAnswer({200, {{"Content-Type", "application/json"}}, body});
    QCOMPARE(failureOf(AuthApiService().login(u"a@b.iq"_s, std::nullopt, u"pw"_s)), u"استجابة غير صالحة من الخادم"_s);
}

void TestAuthApiService::employeeProfileUpdate()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    env.signInAs(server, "employee");
    // Names and notes are trimmed, and a blank phone comes back as no value.
    const MeProfile updated
        = awaitTask(AuthApiService().patchMeProfile(u"  محمد الساعدي "_s, u"  "_s, u" ملاحظة "_s, u"08:30"_s, u" "_s));
    QCOMPARE(updated.fullName, std::optional<QString>(u"محمد الساعدي"_s));
    QCOMPARE(updated.phone, std::nullopt);
    QCOMPARE(updated.notes, std::optional<QString>(u"ملاحظة"_s));

    ScriptedHttpPeer peer;
    ApiTestEnvironment peerEnv(peer.baseUrl());
    (void)awaitTask(AuthApiService().patchMeProfile(u" n "_s, u" "_s, u""_s, u" 08:00 "_s, u"17:00"_s));
    // Blank fields are sent as null and not left out, which tells the server to clear them. The
    // times are trimmed like the other texts: " 08:00 " becomes "08:00".
    COMPARE_JSON_BODY(peer.lastRequest().body,
        R"({"full_name":"n","phone":null,"notes":null,"work_start_time":"08:00","work_end_time":"17:00"})");
}

void TestAuthApiService::adminProfileUpdateSendsOnlyWhatTheRoleMayChange()
{
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    const AuthApiService auth;
    // A branch admin may not change the organization, so "Org" and "Trade" are filled in here and
    // must still be missing from the body. The blank phone is sent as null.
    AuthApiService::AdminProfileChanges changes {
        u" زينب "_s, u" z@x.iq "_s, u" "_s, u"n"_s, u"  "_s, u"branch_admin"_s, u"Org"_s, u"Trade"_s};
    (void)awaitTask(auth.patchAdminMeProfile(changes));
    COMPARE_JSON_BODY(peer.lastRequest().body, R"({"full_name":"زينب","email":"z@x.iq","phone":null,"notes":"n"})");

    // The same changes under org_admin now add the job title and the organization name. The
    // business activity is blank this time and is left out, unlike the blank phone, which is sent
    // as null.
    changes.role = u"org_admin"_s;
    changes.jobTitle = u" مدير "_s;
    changes.businessActivity = u"  "_s;
    (void)awaitTask(auth.patchAdminMeProfile(changes));
    COMPARE_JSON_BODY(peer.lastRequest().body,
        R"({"full_name":"زينب","email":"z@x.iq","phone":null,"notes":"n",)"
        R"("job_title":"مدير","organization_name":"Org"})");

    DevServerFixture server;
    ApiTestEnvironment serverEnv(server.baseUrl());
    env.signInAs(server, "org_admin");
    changes.email = demo("org_admin", "email");
    changes.organizationName = u"  شركة الرافدين الجديدة "_s;
    const MeProfile me = awaitTask(auth.patchAdminMeProfile(changes));
    QCOMPARE(me.organizationName, u"شركة الرافدين الجديدة"_s);
    QCOMPARE(me.jobTitle, std::optional<QString>(u"مدير"_s));
}

void TestAuthApiService::notificationSwitches()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    env.signInAs(server, "org_admin");
    const AuthApiService auth;
    // A switch without a value is to be left as it is: turning off the manager switch keeps the
    // employee one on, and the next call, with neither value given, keeps the manager switch off.
    MeProfile me = awaitTask(auth.patchNotificationSettings(false, std::nullopt));
    QVERIFY(!me.pushManagerNotificationsEnabled);
    QVERIFY(me.pushEmployeeNotificationsEnabled);
    me = awaitTask(auth.patchNotificationSettings(std::nullopt, std::nullopt));
    QVERIFY(!me.pushManagerNotificationsEnabled);
    me = awaitTask(auth.patchNotificationSettings(true, false));
    QVERIFY(me.pushManagerNotificationsEnabled);
    QVERIFY(!me.pushEmployeeNotificationsEnabled);
}

void TestAuthApiService::changePassword()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    const QString token = env.signInAs(server, "org_admin");
    const AuthApiService auth;
    QCOMPARE(
        failureOf(auth.changePassword(u"not-the-password"_s, u"Another#2026"_s)), u"كلمة المرور الحالية غير صحيحة"_s);
    // A wrong current password is a mistake in the form, not a lost session, so the token stays in
    // place and no navigation to sign-in happens.
    QCOMPARE(TokenStorage::accessToken(), std::optional<QString>(token));
    QCOMPARE(env.unauthorizedNavigations(), 0);

    // The new password has a space at each end, and the sign-in below repeats them, so the change
    // sends it as typed.
    awaitTask(auth.changePassword(demo("org_admin", "password"), u" Another#2026 "_s));
    QVERIFY(
        !awaitTask(auth.login(demo("org_admin", "email"), std::nullopt, u" Another#2026 "_s)).accessToken.isEmpty());
}

void TestAuthApiService::uploadProfileImage()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    env.signInAs(server, "org_admin");
    QTemporaryDir dir;
    // The upper-case extension checks that the upload also copes with file names that are not in
    // lower case. The format is named when saving, so the content is PNG whatever the name says.
    const QString path = dir.filePath(u"Me.PNG"_s);
    QImage image(8, 8, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so it is filled before it is saved.
    image.fill(Qt::blue);
    QVERIFY(image.save(path, "PNG"));
    const MeProfile me = awaitTask(AuthApiService().uploadMyProfileImage(path));
    QVERIFY(me.profileImageUrl);
    QVERIFY2(me.profileImageUrl->contains(u"/uploads/"_s), qPrintable(*me.profileImageUrl));
}

void TestAuthApiService::expiredTokenSignsOut()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    // The token was not issued by this server, so the first call that uses it is refused. Unlike a
    // failed sign-in or password change, this must clear the stored token and navigate exactly
    // once.
    awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"x@y.iq"_s, u"org_admin"_s));
    const QString message = failureOf(AuthApiService().fetchMe());
    QVERIFY2(!message.isEmpty(), qPrintable(message));
    QCOMPARE(TokenStorage::accessToken(), std::nullopt);
    QCOMPARE(env.unauthorizedNavigations(), 1);
}

void TestAuthApiService::slowServerTimesOut()
{
    // The server waits 600 ms before each answer. A limit of 150 ms must end in the timeout text,
    // while 5000 ms lets the same call to the same server succeed, so the first failure comes from
    // the limit and not from the credentials.
    DevServerFixture server(true, [](devserver::ServerOptions &options) { options.answerDelayMs = 600; });
    ApiTestEnvironment env(server.baseUrl());
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(150));
    const QString message
        = failureOf(AuthApiService().login(demo("org_admin", "email"), std::nullopt, demo("org_admin", "password")));
    QCOMPARE(message, u"الخادم يتأخر في الرد. حاول مرة أخرى"_s);

    // The same call within the limit goes through.
    ApiConfig::setRequestTimeoutForTesting(std::chrono::milliseconds(5000));
    QCOMPARE(
        awaitTask(AuthApiService().login(demo("org_admin", "email"), std::nullopt, demo("org_admin", "password"))).role,
        u"org_admin"_s);
}

QTEST_GUILESS_MAIN(TestAuthApiService)
#include "tst_auth_api_service.moc"
