/*
 * Tests the support contact and privacy policy services in two ways: against the development
 * server for behaviour across several calls, and against a scripted peer for exact headers, bodies
 * and failure texts. Each test starts its server first and gives its base URL to an
 * ApiTestEnvironment before calling a service. The scripted peer is given an answer, the call is
 * awaited, and then the result or the last recorded request is compared.
 */
#include "core/api_exception.h"
#include "core/token_storage.h"
#include "service_layer/app_legal_api_service.h"
#include "service_layer/app_support_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::DevServerFixture;
using testsupport::failureOf;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

class TestAppSupportAndLegalServices final : public QObject
{
    Q_OBJECT

private slots:
    void supportContactFromTheServer();
    void supportContactGoesWithoutTokenAndReportsFailures();
    void privacyPolicyLifecycle();
    void privacyPolicyWireRules();
};

void TestAppSupportAndLegalServices::supportContactFromTheServer()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    const AppSupportContact contact = awaitTask(AppSupportApiService().fetchSupportContact());
    QVERIFY(contact.phone && !contact.phone->isEmpty());
    QVERIFY(contact.whatsapp && !contact.whatsapp->isEmpty());
}

void TestAppSupportAndLegalServices::supportContactGoesWithoutTokenAndReportsFailures()
{
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    // A session is stored first so that the missing Authorization header checked below means
    // something: without a token to send, that check would pass anyway.
    awaitTask(TokenStorage::saveSession(u"signed.in.token"_s, u"e"_s, u"employee"_s));
    // A blank phone must read as no value, and a number must be accepted as text. 9647700000000
    // does not fit in 32 bits, so its digits also show that nothing is narrowed on the way.
    peer.setAnswer(jsonAnswer(200, R"({"support_phone":" ","support_whatsapp":9647700000000})"));
    const AppSupportContact contact = awaitTask(AppSupportApiService().fetchSupportContact());
    QCOMPARE(contact.phone, std::nullopt);
    QCOMPARE(contact.whatsapp, std::optional<QString>(u"9647700000000"_s));
    QVERIFY(!peer.lastRequest().hasHeader("Authorization"));

    // The body has no error text to show, so the message falls back to the operation's own wording
    // with the status in brackets.
    peer.setAnswer(jsonAnswer(404, R"({"other":1})"));
    QCOMPARE(failureOf(AppSupportApiService().fetchSupportContact()), u"فشل جلب رقم دعم التطبيق (404)"_s);
    // Valid JSON of the wrong shape: an array where an object is needed. Just the start of the
    // message is fixed by this test.
    peer.setAnswer(jsonAnswer(200, R"([1])"));
    QVERIFY(failureOf(AppSupportApiService().fetchSupportContact()).startsWith(u"استجابة غير صالحة من الخادم"_s));
}

void TestAppSupportAndLegalServices::privacyPolicyLifecycle()
{
    DevServerFixture server;
    ApiTestEnvironment env(server.baseUrl());
    const AppLegalApiService legal;
    const PrivacyPolicy seeded = awaitTask(legal.fetchPrivacyPolicy());
    QVERIFY(!seeded.body.isEmpty());
    QVERIFY(seeded.updatedAt);

    env.signInAs(server, "org_admin");
    // The role is refused by the server, and reading the policy above needed no sign-in at all.
    QCOMPARE(failureOf(legal.upsertPrivacyPolicy(u"t"_s, u"b"_s)), u"ليست لديك صلاحية لهذا الإجراء"_s); // 403

    env.signInAs(server, "app_admin");
    // The leading spaces and the final newline must survive saving and reading back, so the body
    // may not be trimmed anywhere on the way.
    const QString body = u"  البند الأول\n"_s;
    const PrivacyPolicy saved = awaitTask(legal.upsertPrivacyPolicy(u"شروط جديدة"_s, body));
    QCOMPARE(saved.title, u"شروط جديدة"_s);
    QCOMPARE(saved.body, body);
    QVERIFY(awaitTask(legal.fetchPrivacyPolicy()) == saved);

    awaitTask(legal.deletePrivacyPolicy());
    // Reading after a delete still succeeds and gives the default title instead of failing.
    const PrivacyPolicy afterDelete = awaitTask(legal.fetchPrivacyPolicy());
    QCOMPARE(afterDelete.title, PrivacyPolicy::kDefaultTitle);
}

void TestAppSupportAndLegalServices::privacyPolicyWireRules()
{
    ScriptedHttpPeer peer;
    ApiTestEnvironment env(peer.baseUrl());
    awaitTask(TokenStorage::saveSession(u"admin.token.x"_s, u"e"_s, u"app_admin"_s));
    const AppLegalApiService legal;
    // A blank title and a null body count as no policy, so the result equals
    // PrivacyPolicy::empty() and not a policy with a blank title.
    peer.setAnswer(jsonAnswer(200, R"({"title":"  ","body":null})"));
    QVERIFY(awaitTask(legal.fetchPrivacyPolicy()) == PrivacyPolicy::empty());
    QVERIFY(!peer.lastRequest().hasHeader("Authorization"));

    (void)awaitTask(legal.upsertPrivacyPolicy(u" t "_s, u" b\n"_s));
    // The peer still gives the 200 answer set above, and what matters now is the request. Title
    // and body go out with their spaces, and unlike the fetch this call carries the token.
    QCOMPARE(peer.lastRequest().method, QByteArray("PUT"));
    COMPARE_JSON_BODY_ANY_ORDER(peer.lastRequest().body, R"({"title":" t ","body":" b\n"})");
    QCOMPARE(peer.lastRequest().header("Authorization"), QByteArray("Bearer admin.token.x"));

    // A 204 without a body is a success for the delete, so it must not try to parse an answer.
    peer.setAnswer({204, {}, {}});
    awaitTask(legal.deletePrivacyPolicy());
    QCOMPARE(peer.lastRequest().header("Authorization"), QByteArray("Bearer admin.token.x"));

    // With a list under "detail", the message shown is the entry's "msg" text and not the fallback
    // with the status.
    peer.setAnswer(jsonAnswer(422, R"({"detail":[{"loc":["body","title"],"msg":"العنوان مطلوب"}]})"));
    QCOMPARE(failureOf(legal.upsertPrivacyPolicy(u""_s, u""_s)), u"العنوان مطلوب"_s);
    // One empty 500 serves both calls below, which shows that saving and fetching each have their
    // own fallback text.
    peer.setAnswer({500, {}, {}});
    QCOMPARE(failureOf(legal.upsertPrivacyPolicy(u"t"_s, u"b"_s)), u"فشل حفظ شروط الخصوصية (500)"_s);
    QCOMPARE(failureOf(legal.fetchPrivacyPolicy()), u"فشل جلب شروط الخصوصية (500)"_s);
    peer.setAnswer(jsonAnswer(403, R"({"detail":"غير مسموح"})"));
    // QFAIL returns from the test, so a delete that goes through cannot pass unnoticed. A plain
    // string under "detail" becomes the exception's message as it is.
    try {
        awaitTask(legal.deletePrivacyPolicy());
        QFAIL("a refused delete succeeded");
    } catch (const ApiException &error) {
        QCOMPARE(error.message(), u"غير مسموح"_s);
    }
}

QTEST_GUILESS_MAIN(TestAppSupportAndLegalServices)
#include "tst_app_support_and_legal_services.moc"
