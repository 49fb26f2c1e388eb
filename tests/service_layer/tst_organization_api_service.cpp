#include "core/api_exception.h"
#include "core/token_storage.h"
#include "service_layer/organization_api_service.h"
#include "support/api_failure.h"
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
using testsupport::DevServerHttp;
using testsupport::failureOf;
using testsupport::jsonAnswer;

namespace {

QList<int> weekdaysOf(const OrganizationWorkTimes &times)
{
    return times.workingWeekdays;
}

} // namespace

class OrganizationApiServiceTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    OrganizationApiServiceTest()
        : StandInTest(true)
    { }

private:
    OrganizationApiService _service;

private Q_SLOTS:
    void workTimesAreStoredAndReadBackSorted()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const OrganizationWorkTimes initial = awaitTask(_service.fetchWorkTimes());
        QCOMPARE(initial.defaultWorkStartTime, u"09:00"_s);
        // The demo week arrives unsorted; the ascending order checked below appears after an
        // update.
        QCOMPARE(weekdaysOf(initial), QList<int>({6, 7, 1, 2, 3, 4}));

        // Slots and weekdays are given as 7, 1, 3 and must come back as 1, 3, 7. Slot 0 is then
        // weekday 1, and slot 2 is weekday 7 with its 10:00 start.
        const QList<DailyWorkTimeSlot> slotList {
            {7, u"10:00"_s, u"18:00"_s}, {1, u"08:00"_s, u"16:00"_s}, {3, u"09:30"_s, u"14:00"_s}};
        // The end time comes before the start time in this call, as the two default times checked
        // below show.
        const OrganizationWorkTimes stored
            = awaitTask(_service.updateWorkTimes(slotList, u"16:30"_s, u"08:30"_s, {7, 1, 3}));
        QCOMPARE(stored.defaultWorkStartTime, u"08:30"_s);
        QCOMPARE(stored.defaultWorkEndTime, u"16:30"_s);
        QCOMPARE(weekdaysOf(stored), QList<int>({1, 3, 7}));
        QCOMPARE(stored.dailyWorkTimes.size(), 3);
        QCOMPARE(stored.dailyWorkTimes.at(0).weekday, 1);
        QCOMPARE(stored.dailyWorkTimes.at(2).workStartTime, u"10:00"_s);

        // Without weekdays and slots only the two default times go: the week stays, the day slots are cleared.
        const OrganizationWorkTimes plain = awaitTask(_service.updateWorkTimes({}, u"17:00"_s, u"09:00"_s, {}));
        QCOMPARE(weekdaysOf(plain), QList<int>({1, 3, 7}));
        QVERIFY(plain.dailyWorkTimes.isEmpty());
        // Fetched anew, so the check does not rest on the answer to the update alone.
        QCOMPARE(awaitTask(_service.fetchWorkTimes()).defaultWorkEndTime, u"17:00"_s);
    }

    void onlyTheManagerChangesSettings()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "branch_admin");
        QVERIFY(!awaitTask(_service.fetchWorkTimes()).defaultWorkStartTime.isEmpty());
        QCOMPARE(failureOf(_service.patchRewardPoints(100)), u"ليست لديك صلاحية لهذا الإجراء"_s);
        // A permission refusal is not a lost session, so it must not send the user away from where
        // they are.
        QCOMPARE(env.unauthorizedNavigations(), 0);
    }

    void rewardPointValueRoundTrips()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        // 250.5 has an exact binary form, so the exact comparison of the two optionals holds.
        QCOMPARE(awaitTask(_service.patchRewardPoints(250.5)).rewardPointIqdValue, std::optional<double>(250.5));
        QCOMPARE(awaitTask(_service.fetchRewardPoints()).rewardPointIqdValue, std::optional<double>(250.5));
    }

    // 204 is a success in HTTP, but this call accepts 200 alone and puts the other status into its
    // message. The scripted peer is there to give that answer.
    void deletionNeedsExactly200()
    {
        testsupport::ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(204, {}));
        QCOMPARE(failureOf(_service.deleteOrganizationAccount(u" pass "_s)), u"فشل حذف الحساب (204)"_s);
        // The password goes exactly as typed.
        COMPARE_JSON_BODY_ANY_ORDER(peer.lastRequest().body, R"({"current_password":" pass "})");
    }

    // On a stand-in of its own: it removes the demo organisation.
    void deletionChecksThePasswordWithoutSigningOut()
    {
        const testsupport::DevServerFixture own;
        ApiTestEnvironment env(own.baseUrl());
        env.signInAs(own, "org_admin");
        QCOMPARE(failureOf(_service.deleteOrganizationAccount(u"wrong"_s)), u"كلمة المرور الحالية غير صحيحة"_s);
        // A wrong password leaves the session as it was: no navigation, and the token is kept. The
        // second attempt below relies on that, as it does not sign in again.
        QCOMPARE(env.unauthorizedNavigations(), 0);
        QVERIFY(TokenStorage::accessToken().has_value());

        const QString password = QString::fromStdString(DevServerHttp::demoAccount("org_admin")["password"]);
        awaitTask(_service.deleteOrganizationAccount(password));
        // Signing in yields nothing any more, because the account went with the organisation.
        QVERIFY(DevServerHttp(own).signInAs("org_admin").empty());
    }
};

QTEST_GUILESS_MAIN(OrganizationApiServiceTest)
#include "tst_organization_api_service.moc"
