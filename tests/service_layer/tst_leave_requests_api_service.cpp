/*
 * Checks how leave requests are listed, counted, approved and rejected. One test decides two
 * requests on the dev server and then follows the effects through the branch and employee
 * services, so it covers more than the leave service's own answers. The scripted tests fix the
 * paths, bodies, defaults and error texts. Since the error texts depend on the interface language,
 * init registers a LocaleController in the global registry before every test and cleanup empties
 * the registry again.
 */
#include "controller/settings/locale_controller.h"
#include "core/api_exception.h"
#include "platform/controller_registry.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/leave_requests_api_service.h"
#include "support/api_failure.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"

#include <QSet>
#include <QTest>
#include <QTimeZone>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::failureOf;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

class LeaveRequestsApiServiceTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    LeaveRequestsApiServiceTest()
        : StandInTest(true)
    { }

private:
    LeaveRequestsApiService _service;

    // Registers the controller on first use and afterwards returns the one already there, so a
    // test that calls this again after init changes the language of the same controller the
    // service sees.
    LocaleController &_locale()
    {
        auto &registry = platform::ControllerRegistry::instance();
        if (!registry.isRegistered<LocaleController>())
            registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        return LocaleController::find();
    }

private Q_SLOTS:
    // Only the registration matters here; the returned reference is not needed.
    void init() { (void)_locale(); }

    // Empties the whole registry, so the controller whose language a test switched is not handed
    // on to the next one.
    void cleanup() { platform::ControllerRegistry::instance().clear(); }

    void managerDecidesPendingRequests()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const int pending = awaitTask(_service.fetchPendingLeaveRequestsCount({}));
        const QList<LeaveRequestRow> inbox = awaitTask(_service.fetchLeaveRequests({}, u"pending"_s));
        // Count and list are asked for with the same empty branch ID, so they cover the same
        // requests and must agree.
        QCOMPARE(inbox.size(), pending);
        // One request is approved and a different one rejected below, so at least two have to be
        // pending.
        QVERIFY(inbox.size() >= 2);
        for (const LeaveRequestRow &row : inbox) {
            QCOMPARE(row.status, u"pending"_s);
            QVERIFY(!row.employeeName.isEmpty());
            QVERIFY(row.createdAt.isValid());
        }

        // A daily request is needed because the checks after approval look for whole days between
        // its start and end date.
        const auto daily
            = std::find_if(inbox.cbegin(), inbox.cend(), [](const auto &r) { return r.leaveKind == u"daily"_s; });
        QVERIFY(daily != inbox.cend());
        // Takes the first request, or the second if the first is the daily one, so the two
        // decisions never hit the same row. The reference and the iterator stay valid because
        // inbox is const.
        const LeaveRequestRow &other = daily == inbox.cbegin() ? inbox.at(1) : inbox.at(0);
        // The flag approves the leave as paid, which the stored period below has to show.
        const LeaveRequestRow approved = awaitTask(_service.approveLeaveRequest(u"  "_s + daily->id + u" "_s, true));
        QCOMPARE(approved.status, u"approved"_s);
        QCOMPARE(approved.id, daily->id);
        // The approved days now count as leave in the branch's leave-dates map.
        QSet<QDate> granted;
        // The inbox was read without a branch, so the days are gathered from every branch instead
        // of assuming which one the employee belongs to.
        for (const BranchItem &branch : awaitTask(BranchesApiService().fetchAllBranches()).items) {
            const BranchLeaveDatesMap map
                = awaitTask(BranchesApiService().fetchBranchLeaveDatesMap(branch.id, daily->startDate, daily->endDate));
            granted.unite(map.datesOf(daily->employeeId));
        }
        // Checking the first and the last day shows that both ends of the range count as leave.
        QVERIFY(granted.contains(QDate::fromString(daily->startDate, Qt::ISODate)));
        QVERIFY(granted.contains(QDate::fromString(daily->endDate, Qt::ISODate)));
        // And it is stored as a paid leave of the employee.
        const QList<EmployeeLeavePeriodRow> periods = awaitTask(
            EmployeesApiService().fetchEmployeeLeavePeriods(daily->employeeId, daily->startDate, daily->endDate));
        // The period is found by the ID of the request it came from, since the employee may have
        // other leave in the same days.
        const auto stored = std::find_if(periods.cbegin(), periods.cend(),
            [&](const EmployeeLeavePeriodRow &period) { return period.leaveRequestId == daily->id; });
        QVERIFY(stored != periods.cend());
        QCOMPARE(stored->isPaid, std::optional(true));
        // The kind is no longer plain "daily": approval as paid is stored as "daily_paid".
        QCOMPARE(stored->leaveKind, std::optional(u"daily_paid"_s));

        // The reason comes first and the ID second, while approval takes the ID first. Both are
        // strings, so the compiler would not notice a swap.
        const LeaveRequestRow rejected = awaitTask(_service.rejectLeaveRequest(u" ضغط عمل "_s, other.id));
        QCOMPARE(rejected.status, u"rejected"_s);
        QCOMPARE(rejected.rejectionReason, std::optional(u"ضغط عمل"_s));

        // One approval and one rejection each take a request out of the pending ones: a count of 5
        // would now be 3.
        QCOMPARE(awaitTask(_service.fetchPendingLeaveRequestsCount({})), pending - 2);
        const QList<LeaveRequestRow> log = awaitTask(_service.fetchLeaveRequests({}, u"rejected"_s, other.employeeId));
        // The log may hold older rejections of the same employee, so the row is searched by ID
        // instead of taken from a fixed position.
        const auto logged
            = std::find_if(log.cbegin(), log.cend(), [&](const auto &row) { return row.id == rejected.id; });
        QVERIFY(logged != log.cend());
        QCOMPARE(logged->rejectionReason, std::optional(u"ضغط عمل"_s));
        // A decision is final: a second approval fails, even with a different paid flag.
        QCOMPARE(failureOf(_service.approveLeaveRequest(daily->id, false)), u"تم البت في هذا الطلب مسبقاً"_s);
    }

    // The count never throws for these answers. An error status or a missing count gives 0, and a
    // fraction is cut off, so 3.9 gives 3.
    void pendingCountIsZeroOnAnyRefusal_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        QTest::newRow("forbidden") << 403 << QByteArray(R"({"detail": "ممنوع"})") << 0;
        QTest::newRow("server error") << 500 << QByteArray("oops") << 0;
        QTest::newRow("count truncated") << 200 << QByteArray(R"({"count": 3.9})") << 3;
        QTest::newRow("count missing") << 200 << QByteArray("{}") << 0;
    }

    void pendingCountIsZeroOnAnyRefusal()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(status, body));
        QCOMPARE(awaitTask(_service.fetchPendingLeaveRequestsCount(u"  "_s)), count);
        // A branch ID of only spaces adds no parameter, not even an empty one.
        QCOMPARE(peer.lastRequest().target, QByteArray("/leave-requests/pending-count"));
    }

    void employeeGetsNoBadge()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "employee");
        QCOMPARE(awaitTask(_service.fetchPendingLeaveRequestsCount(u"any"_s)), 0);
        // The zero alone would not show this: asking for the count as an employee must not send
        // the user away as if the session had ended.
        QCOMPARE(env.unauthorizedNavigations(), 0);
    }

    // The call column picks the service call in the test below: 0 approves, 1 and 2 reject, 3
    // lists.
    void requestsCarryTrimmedIdsAndOnlyGivenKeys_data()
    {
        QTest::addColumn<int>("call");
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<QByteArray>("body");
        // For " r 1 " the outer spaces are trimmed and the inner one is encoded, which gives
        // r%201.
        QTest::newRow("approve unpaid, id trimmed and encoded")
            << 0 << QByteArray("/leave-requests/r%201/approve") << QByteArray(R"({"is_paid":false})");
        // The body is still a JSON object when there is no reason, not an empty body.
        QTest::newRow("reject without reason sends an empty object")
            << 1 << QByteArray("/leave-requests/r1/reject") << QByteArray("{}");
        QTest::newRow("reject reason trimmed")
            << 2 << QByteArray("/leave-requests/r1/reject") << QByteArray(R"({"reason":"ضغط عمل"})");
        // The expected body is empty because the list passes its filters in the query; the
        // employee ID of only spaces leaves no key behind.
        QTest::newRow("list: status always, blank employee left out")
            << 3 << QByteArray("/leave-requests?status=cancelled&branch_id=b1") << QByteArray();
    }

    void requestsCarryTrimmedIdsAndOnlyGivenKeys()
    {
        QFETCH(int, call);
        QFETCH(QByteArray, target);
        QFETCH(QByteArray, body);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // One answer serves every call: the list reads no rows from it, and approve and reject
        // must cope with an object that has none of a row's fields.
        peer.setAnswer(jsonAnswer(200, R"({"items": []})"));
        if (call == 0)
            (void)awaitTask(_service.approveLeaveRequest(u" r 1 "_s, false));
        else if (call == 1)
            (void)awaitTask(_service.rejectLeaveRequest(u"  "_s, u"r1"_s));
        else if (call == 2)
            (void)awaitTask(_service.rejectLeaveRequest(u" ضغط عمل "_s, u"r1"_s));
        else
            (void)awaitTask(_service.fetchLeaveRequests(u" b1 "_s, u"cancelled"_s, u"  "_s));
        QCOMPARE(peer.lastRequest().target, target);
        COMPARE_JSON_BODY_ANY_ORDER(peer.lastRequest().body, body.toStdString());
    }

    void fallbackTextsFollowTheInterfaceLanguage_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<int>("call");
        QTest::addColumn<QString>("message");
        QTest::newRow("approve, Arabic") << false << 0 << u"فشل الموافقة (500)"_s;
        QTest::newRow("approve, Kurdish") << true << 0 << u"شکستی پەسەندکردن (500)"_s;
        QTest::newRow("reject, Kurdish") << true << 1 << u"شکستی ڕەتکردنەوە (500)"_s;
        QTest::newRow("list, Arabic") << false << 2 << u"فشل تحميل الطلبات (500)"_s;
        QTest::newRow("list, Kurdish") << true << 2 << u"شکستی بارکردنی داواکارییەکان (500)"_s;
    }

    void fallbackTextsFollowTheInterfaceLanguage()
    {
        QFETCH(bool, kurdish);
        QFETCH(int, call);
        QFETCH(QString, message);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // The switch is awaited, so the new language is in force before the service builds its
        // message.
        awaitTask(_locale().setLocale(kurdish ? LocaleController::kurdish() : LocaleController::arabic()));
        // The empty object carries no detail text, so the service has to use its own message, with
        // the status in brackets.
        peer.setAnswer(jsonAnswer(500, "{}"));
        QString failure;
        if (call == 0)
            failure = failureOf(_service.approveLeaveRequest(u"r1"_s, true));
        else if (call == 1)
            failure = failureOf(_service.rejectLeaveRequest({}, u"r1"_s));
        else
            failure = failureOf(_service.fetchLeaveRequests({}, u"pending"_s));
        QCOMPARE(failure, message);
    }

    void rowsReadTheirDefaults()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        // The numeric ID becomes the text "7", and the missing status reads as pending.
        peer.setAnswer(
            jsonAnswer(200, R"({"items": [{"id": 7, "employee_name": "هدى", "created_at": "2026-03-01T10:00:00",
            "monthly_paid_daily_leave_quota": 2.5, "start_time": null}]})"));
        const QList<LeaveRequestRow> rows = awaitTask(_service.fetchLeaveRequests({}, u"pending"_s));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).id, u"7"_s);
        QCOMPARE(rows.at(0).status, u"pending"_s);
        // A server time without a zone is UTC.
        QCOMPARE(rows.at(0).createdAt, QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()));
        // The quota is cut off to a whole number: 2.5 gives 2.
        QCOMPARE(rows.at(0).monthlyPaidDailyLeaveQuota, std::optional<int>(2));
        QCOMPARE(rows.at(0).startTime, std::nullopt);
        // The answer lacks this key altogether, while start_time above is null; both read as no
        // value.
        QCOMPARE(rows.at(0).monthlyPaidTimedLeaveQuota, std::nullopt);

        // A quota given as text throws instead of being converted or treated as missing.
        peer.setAnswer(jsonAnswer(200, R"({"items": [{"monthly_paid_daily_leave_quota": "2"}]})"));
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)awaitTask(_service.fetchLeaveRequests({}, u"pending"_s)));
        // An entry that is no object fails the whole list; it is not skipped, so a damaged answer
        // can't pass for a shorter inbox.
        peer.setAnswer(jsonAnswer(200, R"({"items": [3]})"));
        QVERIFY_THROWS_EXCEPTION(ApiParseError, (void)awaitTask(_service.fetchLeaveRequests({}, u"pending"_s)));
    }
};

QTEST_MAIN(LeaveRequestsApiServiceTest)
#include "tst_leave_requests_api_service.moc"
