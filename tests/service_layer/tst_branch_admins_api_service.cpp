/*
 * Exercises the branch administrator service and its audit counterpart over HTTP, checking both
 * what goes out and what comes back. Calls run through awaitTask as the signed-in account, then
 * tests read the request recorded by the development server and compare query, JSON keys or values
 * with the expected ones. Two answer-shape tests point the API base URL at a scripted peer
 * instead, so that the body can be chosen freely. Branch ids are read once from the server's
 * database, while session and request log are renewed before each test. Accounts created by one
 * test are not removed by that renewal, so tests use separate addresses.
 */
#include "support/api_failure.h"
#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"

#include "core/api_config.h"
#include "core/api_exception.h"
#include "core/organization_timezone.h"
#include "database.h"
#include "platform/clock.h"
#include "service_layer/branch_admin_audit_api_service.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::failureOf;
using testsupport::jsonAnswer;
using Json = nlohmann::ordered_json;

namespace {

// Handed to the base class constructor. Without recording, the checks on lastRequest,
// lastRequestJson and the count of recorded requests would have nothing to look at.
void recordRequests(devserver::ServerOptions &options)
{
    options.recordRequests = true;
    options.keepAliveTimeoutSeconds = 1;
}

// Keys come out in body order because Json is ordered_json; plain nlohmann::json would sort them
// and hide a change of order. A null value yields an empty list, just like {}, so callers for whom
// that matters must check is_object() as well.
QStringList keysOf(const Json &object)
{
    QStringList keys;
    for (const auto &item : object.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

// A JSON value passed here is first converted to std::string, which throws if the value is not a
// string, so a number or null in its place fails the test.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// The QFile closes when the function returns, so the bytes are flushed before an upload opens the
// path. The path stays usable as long as the caller keeps its QTemporaryDir alive. A failed open
// is not reported here; the path is returned regardless.
QString writePng(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(u"photo.png"_s);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="));
    return path;
}

} // namespace

class TestBranchAdminsApiService final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    TestBranchAdminsApiService()
        : StandInTest(true, recordRequests)
    { }

private:
    // Replaced before each test; a test that needs another role signs in again on the same object.
    std::unique_ptr<testsupport::AppSession> _session;
    BranchAdminsApiService _service;
    // Raw ids as stored in the database. Expected queries and bodies are built from them, while
    // the service is often given a copy padded with blanks to prove trimming.
    std::string _mainBranchId;
    std::string _secondBranchId;

    // Looks up the latest recorded request for this method and path, so call it after awaiting the
    // service call and before repeating a request to the same path.
    Json _lastBody(const std::string &method, const std::string &path) const
    {
        return _server->lastRequestJson(method, path);
    }
    // Finds the seeded administrator through the service itself, which sends GET /branch-admins. A
    // caller that inspects recorded requests afterwards has to clear them first, and the current
    // session must be allowed to list administrators.
    BranchAdminUser _demoAdmin() const
    {
        const auto admins = awaitTask(_service.fetchBranchAdmins());
        for (const auto &admin : admins)
            if (admin.email == q(testsupport::DevServerHttp::demoAccount("branch_admin")["email"]))
                return admin;
        // Throwing ends the test at once instead of letting it go on with an empty id.
        throw std::runtime_error("demo branch administrator missing");
    }
    // Creates an administrator who belongs to the main branch alone, which later checks on
    // branchIds and on the filtered list rely on. Pass an address no other test uses, since init()
    // leaves earlier accounts in place.
    BranchAdminUser _create(const QString &email, const QString &password = u"Start#123"_s)
    {
        BranchAdminCreateRequest request;
        request.email = email;
        request.password = password;
        request.branchIds = {q(_mainBranchId)};
        request.salary = 900000;
        request.fullName = u"مدير تجريبي"_s;
        return awaitTask(_service.createBranchAdmin(request));
    }

private slots:
    void initTestCase()
    {
        // Opens the server's own database file, so the ids do not depend on the service under
        // test. A missing row makes value() throw before any test runs.
        devserver::Database db(_server->dbPath().toStdString());
        _mainBranchId = db.queryOne("SELECT id FROM branches WHERE is_main = 1").value()["id"];
        _secondBranchId = db.queryOne("SELECT id FROM branches WHERE is_main = 0").value()["id"];
    }
    void init()
    {
        // Resetting first destroys the old session before the new one is built; assignment alone
        // would construct the new one while the old still exists.
        _session.reset();
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _session->signInAs("org_admin");
        // Must come after the sign-in, otherwise its traffic would remain in the log and
        // blankInputsSendNothing would not count zero.
        _server->clearRecordedRequests();
    }

    // Ids are not fixed in the table, so "main" and "second" are symbols resolved in the test and
    // %1 is filled with the real id. The last two rows also pin that the demo administrator
    // belongs to the second branch and not to the main one.
    void listFilteredByBranch_data()
    {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("demoListed");
        QTest::newRow("no branch, no query") << u"none"_s << QString() << true;
        QTest::newRow("blank branch, no query") << u"  "_s << QString() << true;
        QTest::newRow("his branch") << u"second"_s << u"branch_id=%1"_s << true;
        QTest::newRow("another branch") << u"main"_s << u"branch_id=%1"_s << false;
    }
    void listFilteredByBranch()
    {
        QFETCH(QString, branch);
        QFETCH(QString, query);
        QFETCH(bool, demoListed);
        // Three inputs are told apart: "none" leaves the optional unset, the blank row passes a
        // set optional holding two spaces, and a real id is passed with a space on both sides.
        std::optional<QString> branchId;
        QString id;
        if (branch == u"second")
            id = q(_secondBranchId);
        else if (branch == u"main")
            id = q(_mainBranchId);
        if (!id.isEmpty())
            branchId = u" "_s + id + u" "_s;
        else if (branch != u"none")
            branchId = branch;
        const auto admins = awaitTask(_service.fetchBranchAdmins(branchId));
        // The id is sent in padded but expected bare: for id X the argument is " X " and the query
        // must be branch_id=X. Without an id the query must be empty, so a blank branch may not
        // turn into an empty branch_id parameter.
        QCOMPARE(q(_server->lastRequest("GET", "/branch-admins")->query), id.isEmpty() ? query : query.arg(id));
        const QString demoEmail = q(testsupport::DevServerHttp::demoAccount("branch_admin")["email"]);
        const bool listed
            = std::any_of(admins.begin(), admins.end(), [&](const auto &a) { return a.email == demoEmail; });
        QCOMPARE(listed, demoListed);
        // With a filter, each returned administrator must hold that branch, not just the demo one.
        for (const auto &admin : admins)
            if (!id.isEmpty())
                QVERIFY(admin.branchIds.contains(id));
    }

    void listAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("count");
        // A wrapped list is not unwrapped: the object counts as no administrators and raises no
        // error. In the second row one of four elements is an object, so the count is 1.
        QTest::newRow("an object is no list") << QByteArray(R"({"items": [{"id": "a"}]})") << 0;
        QTest::newRow("non-objects skipped") << QByteArray(R"([{"id": "a"}, 3, null, "x"])") << 1;
    }
    void listAnswerShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, count);
        // The peer lives until the end of the test, so it outlasts the awaited call. Its address
        // replaces the base URL that the session's server would otherwise serve.
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(jsonAnswer(200, body));
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        const auto admins = awaitTask(_service.fetchBranchAdmins());
        QCOMPARE(admins.size(), count);
    }

    void emailCheck_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("excludeOwner");
        QTest::addColumn<bool>("available");
        // The first two rows use the same address: it is taken in general, but free for its own
        // holder once his id is excluded, so saving a form with the address unchanged is possible.
        QTest::newRow("taken, typed in capitals with blanks")
            << u"  Karrada.Admin@Rafidain-Demo.IQ "_s << false << false;
        QTest::newRow("taken by the one being edited") << u"karrada.admin@rafidain-demo.iq"_s << true << true;
        QTest::newRow("free") << u"new.admin@rafidain-demo.iq"_s << false << true;
    }
    void emailCheck()
    {
        QFETCH(QString, email);
        QFETCH(bool, excludeOwner);
        QFETCH(bool, available);
        // Looking up the owner sends a request of its own, hence the clearing before the call
        // under test.
        const QString owner = _demoAdmin().id;
        _server->clearRecordedRequests();
        QCOMPARE(awaitTask(_service.isAdminEmailAvailable(email, excludeOwner ? std::optional(owner) : std::nullopt)),
            available);
        // The address is trimmed, lowered and then percent-encoded, so "
        // Karrada.Admin@Rafidain-Demo.IQ " must arrive as email=karrada.admin%40rafidain-demo.iq.
        // The excluded id follows as a second parameter and is absent when none is given.
        QString expected = u"email="_s + QString::fromLatin1(QUrl::toPercentEncoding(email.trimmed().toLower()));
        if (excludeOwner)
            expected += u"&exclude_user_id="_s + owner;
        QCOMPARE(q(_server->lastRequest("GET", "/branch-admins/check-email")->query), expected);
    }

    void blankInputsSendNothing()
    {
        // A blank address is answered with false rather than an error, unlike the blank ids below.
        QVERIFY(!awaitTask(_service.isAdminEmailAvailable(u"   "_s)));
        QTemporaryDir dir;
        // The image is written for real so that the blank id is what stops the upload.
        QCOMPARE(failureOf(_service.uploadBranchAdminProfileImage(writePng(dir), u"  "_s)), u"userId is required"_s);
        QCOMPARE(failureOf(_service.fetchAttendanceProfile({})), u"userId is required"_s);
        QCOMPARE(failureOf(_service.setAttendanceEnabled(true, u" "_s)), u"userId is required"_s);
        QCOMPARE(failureOf(_service.fetchTasksProfile(u" "_s)), u"userId is required"_s);
        // Proves the refusals above happen in the client: even a request the server rejected would
        // have been recorded.
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

    void createBody()
    {
        BranchAdminCreateRequest request;
        // Trimmed by the client but sent with its capitals; the lower-case form appears in the
        // server's answer, as the two email checks below show.
        request.email = u"  Second.Manager@Rafidain-Demo.iq "_s;
        // The blanks belong to the password and must survive, unlike those around the other texts.
        request.password = u" Kar#2026 "_s;
        // Ids are trimmed and the blank entry is dropped, so three entries become two in the body.
        request.branchIds = {u" "_s + q(_mainBranchId) + u" "_s, u"  "_s, q(_secondBranchId)};
        request.salaryType = u" DAILY"_s;
        request.salary = 45000;
        request.fullName = u" علي حسن "_s;
        // The day becomes local midnight text without a zone suffix: 1 April 2026 is sent as
        // 2026-04-01T00:00:00.000.
        request.firstSalaryPayoutAt = BranchAdminUser::payoutTextOfDay(QDate(2026, 4, 1));
        request.phone = u""_s;
        const BranchAdminUser created = awaitTask(_service.createBranchAdmin(request));

        const Json body = _lastBody("POST", "/branch-admins");
        // Compares presence and order in one step, so an extra, missing or moved key fails.
        QCOMPARE(keysOf(body),
            QStringList({u"email"_s, u"password"_s, u"branch_ids"_s, u"salary_type"_s, u"salary"_s,
                u"first_salary_payout_at"_s, u"full_name"_s, u"phone"_s}));
        QCOMPARE(q(body["email"]), u"Second.Manager@Rafidain-Demo.iq"_s);
        QCOMPARE(q(body["password"]), u" Kar#2026 "_s);
        QVERIFY(body["branch_ids"] == Json({_mainBranchId, _secondBranchId}));
        QCOMPARE(q(body["salary_type"]), u"daily"_s);
        QCOMPARE(q(body["first_salary_payout_at"]), u"2026-04-01T00:00:00.000"_s);
        // An empty phone is still sent as an empty string, and the created account then reports no
        // phone at all.
        QCOMPARE(q(body["phone"]), QString());

        QCOMPARE(created.email, u"second.manager@rafidain-demo.iq"_s);
        QCOMPARE(created.branchIds.size(), 2);
        QCOMPARE(created.branchNames.size(), 2);
        QCOMPARE(created.salaryType, u"daily"_s);
        QCOMPARE(created.salary, 45000.0);
        // Just the beginning is compared, which leaves the tail of the server's text open.
        QVERIFY(created.firstSalaryPayoutAtText && created.firstSalaryPayoutAtText->startsWith(u"2026-04-01T00:00"_s));
        QCOMPARE(created.firstSalaryPayoutAt->date(), QDate(2026, 4, 1));
        QVERIFY(!created.phone);
        QVERIFY(created.isActive);
        testsupport::DevServerHttp http(*_server);
        // Signing in works with the blanks and fails without them, which shows that neither side
        // trimmed the password on the way to storage.
        QVERIFY(!http.signIn("email", "second.manager@rafidain-demo.iq", " Kar#2026 ").empty());
        QVERIFY(http.signIn("email", "second.manager@rafidain-demo.iq", "Kar#2026").empty());
    }

    // The keys column lists what the PATCH body must contain, in order; a field left unset in the
    // request must not appear.
    void patchBody_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("nothing given still sends an object") << u"empty"_s << QStringList();
        // Empty means different things per field: an empty password is no change and is left out,
        // whereas an empty phone is a value and is sent.
        QTest::newRow("empty password left out, empty phone sent") << u"blanks"_s << QStringList {u"phone"_s};
        QTest::newRow("suspension") << u"suspend"_s << QStringList {u"is_active"_s};
        QTest::newRow("every key in order")
            << u"all"_s
            << QStringList {u"email"_s, u"password"_s, u"branch_ids"_s, u"salary_type"_s, u"salary"_s,
                   u"first_salary_payout_at"_s, u"full_name"_s, u"phone"_s, u"is_active"_s};
    }
    void patchBody()
    {
        QFETCH(QString, use);
        QFETCH(QStringList, keys);
        // The first five characters of the row name make the address unique, for example
        // "suspension" gives patch.suspe@rafidain-demo.iq. A new row therefore needs a name that
        // differs within those five characters.
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).left(5).remove(u' ');
        const BranchAdminUser admin = _create(u"patch.%1@rafidain-demo.iq"_s.arg(tag));
        BranchAdminPatchRequest request;
        if (use == u"blanks") {
            request.password = QString();
            request.phone = QString();
        }
        if (use == u"suspend")
            request.isActive = false;
        if (use == u"all") {
            request.email = u" Renamed.%1@rafidain-demo.iq "_s.arg(tag);
            request.password = u" new pass "_s;
            request.branchIds = {q(_secondBranchId) + u" "_s};
            request.salaryType = u"Daily"_s;
            request.salary = 30000;
            request.firstSalaryPayoutAt = u"2026-05-01T06:30:00.000Z"_s;
            request.fullName = u"  مدير معدل "_s;
            request.phone = u" 07701234567 "_s;
            request.isActive = true;
        }
        const BranchAdminUser after = awaitTask(_service.patchBranchAdmin(admin.id, request));
        const Json body = _lastBody("PATCH", "/branch-admins/" + admin.id.toStdString());
        // Needed beside the key comparison, because a null body would also give an empty key list
        // in the row that changes nothing.
        QVERIFY(body.is_object());
        QCOMPARE(keysOf(body), keys);
        if (use == u"suspend")
            QVERIFY(!after.isActive);
        if (use == u"all") {
            QCOMPARE(q(body["password"]), u" new pass "_s);
            // Payout text given with a time and a Z suffix goes out unchanged, with no conversion
            // to midnight or to another zone.
            QCOMPARE(q(body["first_salary_payout_at"]), u"2026-05-01T06:30:00.000Z"_s);
            QCOMPARE(after.branchIds, QStringList {q(_secondBranchId)});
            // The name and phone went in with surrounding blanks and must come back without them.
            QCOMPARE(after.fullName, std::optional(u"مدير معدل"_s));
            QCOMPARE(after.phone, std::optional(u"07701234567"_s));
            QCOMPARE(after.salaryType, u"daily"_s);
            // Signs in with the lower-case form of the new address, so both the renaming and the
            // untrimmed new password are proven to have taken effect.
            QVERIFY(
                !testsupport::DevServerHttp(*_server)
                     .signIn("email", u"renamed.%1@rafidain-demo.iq"_s.arg(tag).toLower().toStdString(), " new pass ")
                     .empty());
        }
    }

    void deleteRemovesTheAdministrator()
    {
        const BranchAdminUser admin = _create(u"to.delete@rafidain-demo.iq"_s);
        awaitTask(_service.deleteBranchAdmin(admin.id));
        const auto admins = awaitTask(_service.fetchBranchAdmins());
        QVERIFY(std::none_of(admins.begin(), admins.end(), [&](const auto &a) { return a.id == admin.id; }));
        // A second delete of the same id is not silently accepted: the call fails with a not-found
        // message.
        QCOMPARE(failureOf(_service.deleteBranchAdmin(admin.id)), u"مدير الفرع غير موجود"_s);
    }

    void profileImage()
    {
        QTemporaryDir dir;
        const BranchAdminUser admin = _demoAdmin();
        // The id is padded to check that it is trimmed before use. The temporary directory stays
        // in scope until the upload has been awaited.
        const BranchAdminUser after
            = awaitTask(_service.uploadBranchAdminProfileImage(writePng(dir), u" "_s + admin.id + u" "_s));
        QVERIFY(after.profileImageUrl && after.profileImageUrl->startsWith(u"/uploads/"_s));
    }

    void attendanceAndTasksProfiles()
    {
        const BranchAdminUser admin = _create(u"attendance@rafidain-demo.iq"_s);
        const auto before = awaitTask(_service.fetchAttendanceProfile(admin.id));
        // A fresh administrator has attendance off, yet already has an effective start time and a
        // proxy employee. That proxy id is the reference for the tasks profile and the list
        // further down.
        QVERIFY(!before.enabled);
        QCOMPARE(before.effectiveWorkStartTime, u"09:00"_s);
        QVERIFY(before.proxyEmployeeId);

        // A blank start time is left out of the body rather than sent empty, and the end time is
        // trimmed, so " 15:30 " becomes "15:30" next to enabled.
        const auto after = awaitTask(_service.setAttendanceEnabled(true, u" "_s + admin.id, u"  "_s, u" 15:30 "_s));
        QVERIFY(_lastBody("PATCH", "/branch-admins/" + admin.id.toStdString() + "/attendance-profile")
            == Json({{"enabled", true}, {"work_end_time", "15:30"}}));
        QVERIFY(after.enabled);

        const auto both = awaitTask(_service.setAttendanceEnabled(true, admin.id, u"08:00"_s, u"15:30"_s));
        QCOMPARE(both.workStartTime, std::optional(u"08:00"_s));
        QCOMPARE(both.effectiveWorkEndTime, u"15:30"_s);

        const auto tasks = awaitTask(_service.fetchTasksProfile(admin.id));
        QVERIFY(!tasks.enabled);
        // Attendance and tasks share one proxy employee, even while tasks are still disabled.
        QCOMPARE(tasks.proxyEmployeeId, before.proxyEmployeeId);
        // Filtering by the main branch finds him because _create puts him there. The list entry
        // must agree with the separately fetched profile.
        const auto listed = awaitTask(_service.fetchBranchAdmins(q(_mainBranchId)));
        const auto it = std::find_if(listed.begin(), listed.end(), [&](const auto &a) { return a.id == admin.id; });
        QVERIFY(it != listed.end());
        QVERIFY(it->attendanceEnabled);
        QCOMPARE(it->proxyEmployeeId, before.proxyEmployeeId);
    }

    void accountPermissionsOfAnAdministrator()
    {
        const BranchAdminUser admin = _create(u"permissions@rafidain-demo.iq"_s);
        const auto permissions = awaitTask(_service.fetchAccountPermissions(admin.id));
        QVERIFY(permissions.isBranchAdmin());
        QCOMPARE(permissions.branchIds, QStringList {q(_mainBranchId)});
        QCOMPARE(permissions.email, std::optional(u"permissions@rafidain-demo.iq"_s));

        // Keeps the account type and adds a second branch, so roleChanged must be false while the
        // other settings change. The null start and end times go with flexible hours, where 6.5
        // required hours are set instead.
        const Json body {{"account_type", "branch_admin"}, {"email", "permissions@rafidain-demo.iq"},
            {"branch_ids", {_mainBranchId, _secondBranchId}}, {"attendance_enabled", true}, {"tasks_enabled", true},
            {"salary_type", "monthly"}, {"flexible_work_hours_enabled", true}, {"work_start_time", nullptr},
            {"work_end_time", nullptr}, {"flexible_required_work_hours", 6.5},
            {"full_day_absence_deduction_enabled", true}};
        const auto same = awaitTask(_service.patchAccountPermissions(admin.id, body));
        QVERIFY(!same.roleChanged);
        QCOMPARE(same.permissions.branchIds.size(), 2);
        QVERIFY(same.permissions.tasksEnabled);
        QCOMPARE(same.permissions.flexibleRequiredWorkHours, std::optional(6.5));

        // Changing the type turns the same account into an employee: roleChanged becomes true and
        // both branches are gone from the answer. The account was created for this test, so the
        // conversion does not affect others.
        const Json toEmployee {
            {"account_type", "employee"}, {"employee_number", "A-77"}, {"leave_manage_employee_ids", Json::array()}};
        const auto changed = awaitTask(_service.patchAccountPermissions(admin.id, toEmployee));
        QVERIFY(changed.roleChanged);
        QCOMPARE(changed.permissions.accountType, u"employee"_s);
        QVERIFY(changed.permissions.branchIds.isEmpty());
        QCOMPARE(changed.permissions.employeeNumber, u"A-77"_s);
    }

    void onlyTheOrganisationManagerManagesAdministrators()
    {
        // Both ids are fetched while the organisation administrator is signed in; after the switch
        // below, listing and creating are refused.
        const QString self = _demoAdmin().id;
        const QString other = _create(u"other.admin@rafidain-demo.iq"_s).id;
        _session->signInAs("branch_admin");
        QCOMPARE(failureOf(_service.fetchBranchAdmins()), u"ليست لديك صلاحية لهذا الإجراء"_s);
        // An empty request is enough, since the expected failure is the permission message and not
        // one about missing fields.
        QCOMPARE(failureOf(_service.createBranchAdmin({})), u"ليست لديك صلاحية لهذا الإجراء"_s);
        QCOMPARE(failureOf(_service.fetchAttendanceProfile(other)), u"ليست لديك صلاحية لهذا الإجراء"_s);
        // His own profiles he may read.
        QVERIFY(awaitTask(_service.fetchAttendanceProfile(self)).proxyEmployeeId.has_value());
    }

    void auditLogShowsWhatABranchAdministratorChanged()
    {
        // The change has to be made by the branch administrator, because the log is later searched
        // for his address as actor. The organisation administrator then signs in to read it.
        _session->signInAs("branch_admin");
        EmployeesApiService employees;
        const auto staff = awaitTask(employees.fetchAllEmployees(std::nullopt)).items;
        // Guards the first() calls below, which need a non-empty list.
        QVERIFY(!staff.isEmpty());
        EmployeeUpdateRequest change;
        change.jobTitle = u"مشرف مبيعات"_s;
        awaitTask(employees.updateEmployee(staff.first().branchId, staff.first().id, change));

        _session->signInAs("org_admin");
        BranchAdminAuditApiService audit;
        // Taken from the organisation's time zone rather than the machine's, since the two can be
        // on different days around midnight.
        const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
        const auto page = awaitTask(audit.fetchManagerActions(today, 1, u"today"_s));
        // The caller passes no limit; the service adds 30 itself.
        QCOMPARE(q(_server->lastRequest("GET", "/audit/branch-admin-actions")->query),
            u"period=today&date=%1&page=1&limit=30"_s.arg(today.toIsoDate()));
        QCOMPARE(page.pages, qint64(1));
        // Searches by action, entity type and id rather than taking the first row, so other
        // entries on the page do not matter.
        const auto it = std::find_if(page.items.begin(), page.items.end(), [&](const auto &row) {
            return row.action == u"update" && row.entityType == u"employees" && row.entityId == staff.first().id;
        });
        QVERIFY(it != page.items.end());
        QCOMPARE(it->actorEmail, q(testsupport::DevServerHttp::demoAccount("branch_admin")["email"]));
        QCOMPARE(it->employeeNumber, std::optional(staff.first().employeeNumber));
        QVERIFY(it->before && it->after);
        QCOMPARE(q((*it->after)["job_title"]), u"مشرف مبيعات"_s);
        // Catches a timestamp read in the wrong zone: one taken three hours too early would give
        // 10800 seconds and fail.
        QVERIFY(it->createdAt.secsTo(platform::Clock::nowUtc()) < 60);

        // The day is the organisation's civil day: a day later holds nothing of today.
        const QDate tomorrow = today.toQDate().addDays(1);
        const auto next = awaitTask(audit.fetchManagerActions(CivilDate::fromQDate(tomorrow), 1, u"today"_s));
        QVERIFY(std::none_of(
            next.items.begin(), next.items.end(), [&](const auto &row) { return row.entityId == staff.first().id; }));
        // An unknown period ends in an error naming the accepted ones, rather than falling back to
        // a default.
        QCOMPARE(
            failureOf(audit.fetchManagerActions(today, 1, u"year"_s)), u"period يجب أن يكون today أو week أو month"_s);
    }

    // Separates an absent count from a real zero: without the key the page count becomes 1, while
    // an explicit 0 must not be replaced by that default.
    void auditPagesDefault_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qint64>("pages");
        QTest::newRow("missing gives 1") << QByteArray(R"({"items": []})") << qint64(1);
        QTest::newRow("zero stays 0") << QByteArray(R"({"items": [], "pages": 0})") << qint64(0);
    }
    void auditPagesDefault()
    {
        QFETCH(QByteArray, body);
        QFETCH(qint64, pages);
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(jsonAnswer(200, body));
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        // The temporary service lives until the end of this full expression, so it is still there
        // while awaitTask waits for the result.
        const auto page = awaitTask(BranchAdminAuditApiService().fetchManagerActions({2025, 3, 5}, 2, u"week"_s));
        QCOMPARE(page.pages, pages);
        // Month and day are padded to two digits, so {2025, 3, 5} becomes 2025-03-05, and the
        // requested page 2 is passed on unchanged.
        QCOMPARE(peer.lastRequest().target,
            QByteArray("/audit/branch-admin-actions?period=week&date=2025-03-05&page=2&limit=30"));
    }
};

// Runs with a QCoreApplication, so no display is needed. The .moc include below is required
// because a Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBranchAdminsApiService)
#include "tst_branch_admins_api_service.moc"
