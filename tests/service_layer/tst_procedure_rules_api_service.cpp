#include "core/api_exception.h"
#include "service_layer/procedure_rules_api_service.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"

#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

class ProcedureRulesApiServiceTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    ProcedureRulesApiServiceTest()
        : StandInTest(true)
    { }

private:
    ProcedureRulesApiService _service;

    // Asks the running server for the id instead of fixing one here.
    QString mainBranchId() const { return QString::fromStdString(testsupport::DevServerHttp(*_server).demoBranchId()); }

private Q_SLOTS:
    void rulesAreCreatedSwitchedOnChangedAndDeleted()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const QString branch = mainBranchId();
        // The branch may already have rules, so later sizes are compared with this one: one more
        // after creation, the same after deletion.
        const qsizetype seeded = awaitTask(_service.fetchRules(branch)).size();

        const ProcedureRuleRow created
            = awaitTask(_service.createRule(branch, 45, u"arrival"_s, u"تأخير ثلاثة أرباع الساعة"_s, 15000));
        // createRule has no argument for the switch; a new rule starts switched on.
        QVERIFY(created.isEnabled);
        QCOMPARE(created.delayMinutes, 45);
        QCOMPARE(created.branchId, branch);

        // Only the switch is passed. The title and amount compared below must survive the change.
        awaitTask(_service.patchRule(created.id, false));
        QList<ProcedureRuleRow> rules = awaitTask(_service.fetchRules(branch));
        QCOMPARE(rules.size(), seeded + 1);
        // Searched by id, so the test does not depend on where the new rule stands in the list.
        const auto stored
            = std::find_if(rules.cbegin(), rules.cend(), [&](const auto &r) { return r.id == created.id; });
        QVERIFY(stored != rules.cend());
        QVERIFY(!stored->isEnabled);
        QCOMPARE(stored->title, created.title);
        QCOMPARE(stored->deductionAmount, 15000.0);

        // nullopt leaves the switch untouched, so the rule has to be still off after its other
        // fields change.
        awaitTask(_service.patchRule(created.id, std::nullopt, u"تأخير طويل"_s, 50, 20000.0));
        // Replacing the list leaves the earlier iterator dangling, so the rule is looked up again.
        rules = awaitTask(_service.fetchRules(branch));
        const auto edited
            = std::find_if(rules.cbegin(), rules.cend(), [&](const auto &r) { return r.id == created.id; });
        QCOMPARE(edited->title, u"تأخير طويل"_s);
        QCOMPARE(edited->delayMinutes, 50);
        QVERIFY(!edited->isEnabled);

        awaitTask(_service.deleteRule(created.id));
        QCOMPARE(awaitTask(_service.fetchRules(branch)).size(), seeded);
        // Deleting the same rule twice must throw; reaching QFAIL means that it did not.
        try {
            awaitTask(_service.deleteRule(created.id));
            QFAIL("deleting twice succeeded");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), u"القاعدة غير موجودة"_s);
        }
    }

    void requestsCarryOnlyWhatIsGiven_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("switch alone sends one key")
            << 0 << QByteArray("/procedure-rules/r1") << QByteArray(R"({"is_enabled":false})");
        QTest::newRow("no value sends an empty object") << 1 << QByteArray("/procedure-rules/r1") << QByteArray("{}");
        // The slash becomes %2F and the question mark %3F, so an id such as a/b?c can neither add
        // a path segment nor start a query.
        QTest::newRow("a rule id is one path segment")
            << 2 << QByteArray("/procedure-rules/a%2Fb%3Fc") << QByteArray("{}");
        // An empty branch id is sent as an empty value instead of dropping the parameter.
        QTest::newRow("the branch id always goes") << 3 << QByteArray("/procedure-rules?branch_id=") << QByteArray();
    }

    void requestsCarryOnlyWhatIsGiven()
    {
        QFETCH(int, call);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // One answer serves both kinds of call: the fetch reads it as a list without rules, and
        // the patches complete with it too.
        peer.setAnswer(jsonAnswer(200, "[]"));
        // The numbers are those of the call column; the last branch is the fetch, number 3.
        if (call == 0)
            awaitTask(_service.patchRule(u"r1"_s, false));
        else if (call == 1)
            awaitTask(_service.patchRule(u"r1"_s));
        else if (call == 2)
            awaitTask(_service.patchRule(u"a/b?c"_s));
        else
            QVERIFY(awaitTask(_service.fetchRules({})).isEmpty());
        QCOMPARE(peer.lastRequest().target, target);
        COMPARE_JSON_BODY(peer.lastRequest().body, body.toStdString());
    }

    void answersOfTheWrongShapeFail_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("an object instead of the list") << QByteArray(R"({"items": []})");
        // The first entry is an object and the second is not. One bad entry fails the whole list
        // instead of being skipped.
        QTest::newRow("a list holding a number") << QByteArray(R"([{"id": "1"}, 2])");
    }

    void answersOfTheWrongShapeFail()
    {
        QFETCH(QByteArray, body);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(200, body));
        // Valid JSON of the wrong shape must be reported as a parse error and not pass for an
        // empty list.
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)awaitTask(_service.fetchRules(u"b1"_s)));
    }

    void failuresCarryTheFallbackText()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // The empty object offers no message, so the service falls back to its own text with the
        // status added in brackets.
        peer.setAnswer(jsonAnswer(500, "{}"));
        try {
            (void)awaitTask(_service.createRule(u"b1"_s, 10, u"departure"_s, u"مبكر"_s, 1000));
            QFAIL("no failure");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), u"فشل إنشاء القاعدة (500)"_s);
        }
        // Compared as raw bytes, which pins more than the values: the key order, Arabic sent as
        // plain UTF-8 rather than escapes, the whole amount 1000 written as 1000.0, and is_enabled
        // sent as true.
        QCOMPARE(QByteArray(peer.lastRequest().body),
            QByteArray(R"({"branch_id":"b1","kind":"departure","title":"مبكر","delay_minutes":10,)"
                       R"("deduction_amount":1000.0,"is_enabled":true})"));
    }
};

QTEST_GUILESS_MAIN(ProcedureRulesApiServiceTest)
#include "tst_procedure_rules_api_service.moc"
