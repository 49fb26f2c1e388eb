/*
 * Checks the employees service against a shared dev server that records each request, so a test
 * can compare both the body or query that was sent and the state the server ended up with. init()
 * gives every test a fresh session as the organisation manager and an empty request record. Stored
 * data is not reset between tests, which is why they work on different employees or add a branch
 * of their own. Where an answer has to be malformed, a scripted peer takes the server's place for
 * one call, and a second server without the bulk leave route serves the fallback tests.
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
#include "database.h"
#include "service_layer/employees_api_service.h"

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

// Passed to a fixture to adjust its options before the server starts. Without recording,
// lastRequest and recordedRequests would have nothing to show.
void recordRequests(devserver::ServerOptions &options)
{
    options.recordRequests = true;
    options.keepAliveTimeoutSeconds = 1;
}

// A server of an older version, without the bulk leave route.
void withoutBulkLeaves(devserver::ServerOptions &options)
{
    // A fixture takes a single function of this kind, so recording has to be switched on from here
    // as well.
    recordRequests(options);
    options.omittedRoutes = {"POST /employees/leaves/bulk"};
}

// Json is nlohmann's ordered_json, which keeps keys in the order they were added, so comparing
// these lists checks the order of the keys as well as their presence.
QStringList keysOf(const Json &object)
{
    QStringList keys;
    for (const auto &item : object.items())
        keys.append(QString::fromStdString(item.key()));
    return keys;
}

// Converts from UTF-8, the form in which ids, recorded requests and JSON texts arrive. A JSON
// value passed here must be a string, otherwise its conversion throws.
QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

// Sets only the branch and leaves page and limit at their defaults, so it suits branches small
// enough for one page.
EmployeesPageQuery byBranch(const QString &branchId)
{
    EmployeesPageQuery query;
    query.branchId = branchId;
    return query;
}

// Leaves every other field unset, which keeps it out of the request; used to suspend an employee
// and to bring one back.
EmployeeUpdateRequest activeFlag(bool active)
{
    EmployeeUpdateRequest request;
    request.isActive = active;
    return request;
}

} // namespace

// One server serves all tests of the class, so a change made by one is seen by the next. Employees
// 1002 to 1005 are each altered by a different test, and added branches use distinct number
// prefixes.
class TestEmployeesApiService final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    TestEmployeesApiService()
        : StandInTest(true, recordRequests)
    { }

private:
    // Held by pointer so that init() can end the old session before it starts a new one.
    std::unique_ptr<testsupport::AppSession> _session;
    EmployeesApiService _service;
    // Both ids are filled once by initTestCase() and stay unchanged afterwards.
    std::string _mainBranchId;
    std::string _secondBranchId;

    Json _lastBody(const std::string &method, const std::string &path) const
    {
        // Gives the body of the latest request with this method and exact path, which is why
        // helper calls made after the one under test do no harm unless they use the same route.
        return _server->lastRequestJson(method, path);
    }
    // rfind(prefix, 0) == 0 means "starts with". "/employees" therefore matches the list and
    // everything below it, while "/employees/" leaves the list itself out.
    std::vector<devserver::RecordedRequest> _requestsTo(const std::string &prefix) const
    {
        std::vector<devserver::RecordedRequest> matching;
        for (const auto &request : _server->recordedRequests())
            if (request.path.rfind(prefix, 0) == 0)
                matching.push_back(request);
        return matching;
    }
    // Finds the employee through the service itself, so it sends requests that are recorded too,
    // and it sees only what the signed-in role may see. Call it before counting requests, or clear
    // the record afterwards.
    EmployeeListRow _employeeByNumber(const QString &number) const
    {
        const auto all = awaitTask(_service.fetchAllEmployees(std::nullopt));
        for (const auto &row : all.items)
            if (row.employeeNumber == number)
                return row;
        // Stops the test here with the missing number, so that no later step works with an empty
        // row.
        throw std::runtime_error("no employee " + number.toStdString());
    }

private slots:
    // Runs once before the first test. The second branch is found simply as one that is not the
    // main one, so this has to happen before tests add branches of their own.
    void initTestCase()
    {
        devserver::Database db(_server->dbPath().toStdString());
        _mainBranchId = db.queryOne("SELECT id FROM branches WHERE is_main = 1").value()["id"];
        _secondBranchId = db.queryOne("SELECT id FROM branches WHERE is_main = 0").value()["id"];
    }
    // Runs before every test function and every data row.
    void init()
    {
        // Ends the old session first. Assigning the new one directly would build it while the old
        // one still existed, and the old one would be torn down last.
        _session.reset();
        _session = std::make_unique<testsupport::AppSession>(*_server);
        _session->signInAs("org_admin");
        // Drops what the sign-in recorded, so a test that expects zero or one request can count
        // from here.
        _server->clearRecordedRequests();
    }

    // The branch column uses "none" for an unset id, an empty text for a set but empty one and
    // "main" for the main branch. The active column uses -1 for unset, 0 for inactive and 1 for
    // active.
    void pageQueryKeys_data()
    {
        QTest::addColumn<qint64>("page");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QString>("branch");
        QTest::addColumn<int>("active");
        QTest::addColumn<QString>("query");
        QTest::newRow("defaults") << qint64(1) << qint64(25) << u"none"_s << -1 << u"page=1&limit=25"_s;
        QTest::newRow("empty branch id sends none")
            << qint64(1) << qint64(25) << QString() << -1 << u"page=1&limit=25"_s;
        QTest::newRow("inactive only") << qint64(2) << qint64(10) << u"none"_s << 0
                                       << u"page=2&limit=10&active=false"_s;
        // The %1 is replaced by the main branch's id when the test runs.
        QTest::newRow("branch and active")
            << qint64(1) << qint64(5) << u"main"_s << 1 << u"page=1&limit=5&branch_id=%1&active=true"_s;
    }
    // Compares the raw query text, so the order of the keys counts too, and then checks that the
    // server really applied the filters.
    void pageQueryKeys()
    {
        QFETCH(qint64, page);
        QFETCH(qint64, limit);
        QFETCH(QString, branch);
        QFETCH(int, active);
        QFETCH(QString, query);
        EmployeesPageQuery args;
        args.page = page;
        args.limit = limit;
        // "none" falls through both conditions and leaves the optional unset; an empty text is
        // stored in it, and the service has to treat the two alike.
        if (branch == u"main")
            args.branchId = q(_mainBranchId);
        else if (branch != u"none")
            args.branchId = branch;
        if (active >= 0)
            args.active = active == 1;
        const auto result = awaitTask(_service.fetchEmployees(args));
        QCOMPARE(q(_server->lastRequest("GET", "/employees")->query),
            query.contains(u"%1") ? query.arg(q(_mainBranchId)) : query);
        QVERIFY(result.items.size() <= limit);
        for (const auto &row : result.items) {
            // An empty id filters nothing, so the rows are checked only when a real one was sent.
            if (args.branchId && !args.branchId->isEmpty())
                QCOMPARE(row.branchId, q(_mainBranchId));
            if (args.active)
                QCOMPARE(row.isActive, *args.active);
        }
    }

    // 207 people in pages of 100 need three requests, holding 100, 100 and 7.
    void allPagesLoopFetchesEveryPageInOrder()
    {
        const std::string branchId = testsupport::addBranchWithStaff(*_server, 207, "P");
        // Clears whatever adding the staff recorded, so that only the paging requests remain.
        _server->clearRecordedRequests();
        const auto all = awaitTask(_service.fetchAllEmployees(q(branchId)));
        QCOMPARE(all.items.size(), 207);
        QCOMPARE(all.total, qint64(207));
        QCOMPARE(all.pages, qint64(1));
        // Numbers are padded to four digits, P0001 to P0207. A matching sequence shows that no
        // page was skipped, repeated or joined in the wrong order.
        for (int i = 0; i < all.items.size(); ++i)
            QCOMPARE(all.items.at(i).employeeNumber, u"P%1"_s.arg(i + 1, 4, 10, QLatin1Char('0')));
        const auto pages = _requestsTo("/employees");
        QCOMPARE(pages.size(), std::size_t(3));
        for (std::size_t i = 0; i < pages.size(); ++i)
            QCOMPARE(q(pages[i].query), u"page=%1&limit=100&branch_id=%2"_s.arg(i + 1).arg(q(branchId)));
    }

    // The page is exactly full, so a loop that went by the number of items would ask for a second
    // one. Without a pages key it has to stop.
    void answerWithoutPagesStopsAfterTheFirstPage()
    {
        testsupport::ScriptedHttpPeer peer;
        Json items = Json::array();
        for (int i = 0; i < 100; ++i)
            items.push_back(Json {{"id", i}});
        peer.setAnswer(jsonAnswer(200, QByteArray::fromStdString(Json {{"items", items}}.dump())));
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        const auto all = awaitTask(_service.fetchAllEmployees(std::nullopt));
        // The address is put back before the comparisons because a failing QCOMPARE leaves the
        // function at once.
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        QCOMPARE(all.items.size(), 100);
        QCOMPARE(all.total, qint64(100));
        QCOMPARE(peer.requests().size(), 1);
    }

    // The scope column names the expected view: both branches, the second branch alone, or only
    // the employee himself.
    void listScopeFollowsTheRole_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<QString>("scope");
        QTest::newRow("organisation manager sees both branches") << u"org_admin"_s << u"organisation"_s;
        QTest::newRow("branch administrator sees his branch") << u"branch_admin"_s << u"second"_s;
        QTest::newRow("employee sees only himself") << u"employee"_s << u"self"_s;
    }
    void listScopeFollowsTheRole()
    {
        QFETCH(QString, role);
        QFETCH(QString, scope);
        // Replaces the manager's sign-in from init() for this row.
        _session->signInAs(role.toStdString());
        const auto all = awaitTask(_service.fetchAllEmployees(std::nullopt));
        // Collecting the branch ids in a set reduces the list to the question of which branches
        // are visible at all.
        QSet<QString> branches;
        for (const auto &row : all.items)
            branches.insert(row.branchId);
        if (scope == u"organisation")
            QVERIFY(branches.contains(q(_mainBranchId)) && branches.contains(q(_secondBranchId)));
        else if (scope == u"second")
            QCOMPARE(branches, QSet<QString> {q(_secondBranchId)});
        else {
            QCOMPARE(all.items.size(), 1);
            QCOMPARE(all.items.first().employeeNumber,
                q(testsupport::DevServerHttp::demoAccount("employee")["employee_number"]));
        }
    }

    // The filter names a branch outside the administrator's rights; the server refuses with its
    // own text and does not answer with an empty list.
    void branchAdministratorIsRefusedAnotherBranch()
    {
        _session->signInAs("branch_admin");
        QCOMPARE(failureOf(_service.fetchEmployees(byBranch(q(_mainBranchId)))), u"ليست لديك صلاحية لهذا الإجراء"_s);
    }

    // Expected keys are put together from a common head, a part that depends on the row, and a
    // common tail, in the order they are sent.
    void createEmployeeBody_data()
    {
        QTest::addColumn<bool>("fingerprint");
        QTest::addColumn<bool>("flexible");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QStringList>("keys");
        const QStringList head {u"branch_id"_s, u"employee_number"_s, u"full_name"_s, u"job_title"_s, u"salary"_s,
            u"salary_type"_s, u"password"_s, u"is_delegate"_s, u"full_day_absence_deduction_enabled"_s,
            u"flexible_work_hours_enabled"_s};
        const QStringList tail {u"work_start_time"_s, u"work_end_time"_s, u"working_weekdays"_s, u"first_work_day"_s};
        // The request still carries time, weekdays, duration and deduction; only the enabled flag
        // itself may go out when it is false.
        QTest::newRow("fingerprint off drops its details, blank phone left out")
            << false << false << u"   "_s << head + QStringList {u"auto_instant_fingerprint_enabled"_s} + tail;
        // With flexible hours on and no number given, the key is sent with null instead of being
        // left out.
        QTest::newRow("fingerprint on sends its details, flexible hours their null")
            << true << true << u" 07701112222 "_s
            << head
                + QStringList {u"flexible_required_work_hours"_s, u"auto_instant_fingerprint_enabled"_s,
                    u"auto_instant_fingerprint_time"_s, u"auto_instant_fingerprint_weekdays"_s,
                    u"auto_instant_fingerprint_duration_minutes"_s, u"auto_instant_fingerprint_fixed_deduction"_s,
                    u"phone"_s}
                + tail;
    }
    // Creates an employee from a request full of awkward input, checks the body sent, then reads
    // the employee back to see what was stored.
    void createEmployeeBody()
    {
        QFETCH(bool, fingerprint);
        QFETCH(bool, flexible);
        QFETCH(QString, phone);
        QFETCH(QStringList, keys);
        // Both rows write to the same server, so each needs its own employee number.
        const QString number = fingerprint ? u"N-on"_s : u"N-off"_s;
        EmployeeCreateRequest request;
        request.branchId = q(_mainBranchId);
        // Number, full name, fingerprint time and phone are given with blanks around them to show
        // that they are trimmed.
        request.employeeNumber = u"  "_s + number + u" "_s;
        request.fullName = u" سارة كاظم "_s;
        request.jobTitle = u"مصممة"_s;
        request.salary = 950000;
        // The password is the exception: its blanks belong to it and have to arrive unchanged.
        request.password = u"  pass word  "_s;
        request.flexibleWorkHoursEnabled = flexible;
        request.autoInstantFingerprintEnabled = fingerprint;
        // These details are filled in for both rows, so the row with the fingerprint off shows
        // that the service drops them itself.
        request.autoInstantFingerprintTime = u" 10:30 "_s;
        request.autoInstantFingerprintWeekdays = QList<int> {1, 3};
        request.autoInstantFingerprintDurationMinutes = 15;
        request.autoInstantFingerprintFixedDeduction = 5000;
        request.phone = phone;
        request.workStartTime = u"08:00"_s;
        request.workEndTime = u"16:00"_s;
        // Given out of order on purpose; the stored list comes back sorted as 1, 2, 7.
        request.workingWeekdays = QList<int> {7, 1, 2};
        // 23:30 on 1 March in Baghdad is 20:30 UTC.
        request.firstWorkDay = QDateTime(QDate(2026, 3, 1), QTime(23, 30), QTimeZone("Asia/Baghdad"));
        const EmployeeListRow row = awaitTask(_service.createEmployee(request));

        const Json body = _lastBody("POST", "/employees");
        QCOMPARE(keysOf(body), keys);
        QCOMPARE(q(body["employee_number"]), number);
        QCOMPARE(q(body["full_name"]), u"سارة كاظم"_s);
        QCOMPARE(q(body["password"]), u"  pass word  "_s);
        // Local times are converted to UTC and written with milliseconds and a Z.
        QCOMPARE(q(body["first_work_day"]), u"2026-03-01T20:30:00.000Z"_s);
        if (flexible)
            QVERIFY(body["flexible_required_work_hours"].is_null());
        if (fingerprint)
            QCOMPARE(q(body["auto_instant_fingerprint_time"]), u"10:30"_s);

        QCOMPARE(row.employeeNumber, number);
        QCOMPARE(row.effectiveWorkStartTime, u"08:00"_s);
        // A second read, so the checks below concern what the server stored and not only its
        // answer to the creation.
        const EmployeeDetail stored = awaitTask(_service.fetchEmployee(row.id));
        QCOMPARE(stored.autoInstantFingerprintEnabled, fingerprint);
        QCOMPARE(stored.autoInstantFingerprintWeekdays.has_value(), fingerprint);
        // The row with a blank phone has to end up with no phone, the other with one.
        QCOMPARE(stored.phone.has_value(), !phone.trimmed().isEmpty());
        QCOMPARE(stored.workingWeekdays, std::optional(QList<int> {1, 2, 7}));
        QCOMPARE(stored.firstWorkDay, std::optional(QDateTime(QDate(2026, 3, 1), QTime(20, 30), Qt::UTC)));
        // The password went in as typed: the new employee signs in with the blanks.
        testsupport::DevServerHttp http(*_server);
        QVERIFY(!http.signIn("employee_number", number.toStdString(), "  pass word  ").empty());
        // The same password without its blanks must be refused, which shows that neither side
        // trimmed it.
        QVERIFY(http.signIn("employee_number", number.toStdString(), "pass word").empty());
    }

    // Status 201 with a usable body is still treated as a failure, and the text shows the status
    // received.
    void createEmployeeAcceptsOnly200()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(jsonAnswer(201, R"({"id": "x"})"));
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        const QString message = failureOf(_service.createEmployee({}));
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        QCOMPARE(message, u"فشل إضافة الموظف (201)"_s);
    }

    // The use column selects which fields the test fills in; branch_id is expected in every body,
    // even when nothing else changes.
    void updateEmployeeBody_data()
    {
        QTest::addColumn<QString>("use");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("suspension sends the active flag only")
            << u"suspend"_s << QStringList {u"branch_id"_s, u"is_active"_s};
        QTest::newRow("transfer sends the branch only") << u"transfer"_s << QStringList {u"branch_id"_s};
        // Each include flag covers a group of keys. A flag that is set while its values are empty
        // sends nulls, which clears the stored values.
        QTest::newRow("flagged groups go out as nulls")
            << u"groups"_s
            << QStringList {u"branch_id"_s, u"work_start_time"_s, u"work_end_time"_s, u"first_salary_payout_at"_s,
                   u"monthly_paid_daily_leave_quota"_s, u"monthly_paid_timed_leave_quota"_s, u"working_weekdays"_s};
        // The counterpart: values without their flag are ignored, so a caller cannot change
        // working times by accident.
        QTest::newRow("unflagged groups stay out even with values") << u"unflagged"_s << QStringList {u"branch_id"_s};
        // Blank input means two different things here: remove the phone, but keep the password.
        QTest::newRow("blank phone is null, blank password left out")
            << u"blanks"_s << QStringList {u"branch_id"_s, u"phone"_s};
        QTest::newRow("padded password sent as typed")
            << u"password"_s << QStringList {u"branch_id"_s, u"full_name"_s, u"password"_s};
    }
    // Every row changes the same employee, so the update at the end has to restore the branch and
    // the active flag for the next one.
    void updateEmployeeBody()
    {
        QFETCH(QString, use);
        QFETCH(QStringList, keys);
        const EmployeeListRow before = _employeeByNumber(u"1002"_s);
        QString branch = before.branchId;
        EmployeeUpdateRequest request;
        if (use == u"suspend")
            request.isActive = false;
        // Picks whichever of the two branches the employee is not in.
        if (use == u"transfer")
            branch = before.branchId == q(_mainBranchId) ? q(_secondBranchId) : q(_mainBranchId);
        if (use == u"groups") {
            request.includeWorkTimes = true;
            request.includeFirstSalaryPayout = true;
            request.includeLeaveQuotas = true;
            request.includeWorkingWeekdays = true;
        }
        if (use == u"unflagged") {
            request.workStartTime = u"07:00"_s;
            request.workEndTime = u"15:00"_s;
            request.allowedLateMinutes = 10;
        }
        if (use == u"blanks") {
            request.phone = u"  "_s;
            request.newPassword = u"   "_s;
        }
        // The name is sent trimmed while the password keeps its blanks, as on creation.
        if (use == u"password") {
            request.fullName = u"  اسم جديد "_s;
            request.newPassword = u" secret1 "_s;
        }
        const EmployeeDetail after = awaitTask(_service.updateEmployee(branch, before.id, request));
        const Json body = _lastBody("PATCH", "/employees/" + before.id.toStdString());
        QCOMPARE(keysOf(body), keys);
        // In the groups row every key except branch_id has to carry null; key names alone would
        // not show that.
        for (const auto &item : body.items())
            if (item.key() != "branch_id" && use == u"groups")
                QVERIFY2(item.value().is_null(), item.key().c_str());

        QCOMPARE(after.branchId, branch);
        if (use == u"suspend")
            QVERIFY(!after.isActive);
        if (use == u"groups") {
            QVERIFY(!after.workStartTime && !after.firstSalaryPayoutAt && !after.workingWeekdays);
            // With no weekdays of his own the employee falls back to the organisation's, so the
            // effective list is filled although the stored one is gone.
            QCOMPARE(after.effectiveWorkingWeekdays, QList<int>({1, 2, 3, 4, 6, 7})); // the organisation's, sorted
        }
        if (use == u"blanks")
            QVERIFY(!after.phone);
        if (use == u"password") {
            QCOMPARE(q(body["password"]), u" secret1 "_s);
            QCOMPARE(after.fullName, u"اسم جديد"_s);
            // Signing in with the padded password proves that the server took it as typed.
            QVERIFY(!testsupport::DevServerHttp(*_server).signIn("employee_number", "1002", " secret1 ").empty());
        }
        // Uses the branch from before the test, which undoes the transfer, and the active flag,
        // which undoes the suspension.
        awaitTask(_service.updateEmployee(before.branchId, before.id, activeFlag(true)));
    }

    // The same number gives two answers: 1001 is taken in general, but available when its owner is
    // the one being edited.
    void employeeNumberCheck_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<bool>("excludeOwner");
        QTest::addColumn<bool>("available");
        QTest::addColumn<QString>("query");
        QTest::newRow("taken") << u" 1001 "_s << false << false << u"employee_number=1001"_s;
        QTest::newRow("taken by the employee being edited")
            << u"1001"_s << true << true << u"employee_number=1001&exclude_employee_id=%1"_s;
        // Blanks inside a number are kept and sent as '+', whereas blanks around it are removed.
        QTest::newRow("free") << u"77 77"_s << false << true << u"employee_number=77+77"_s;
    }
    // The id to exclude is passed with blanks around it to show the trimming. The other rows pass
    // blanks only, which must leave the key out of the query.
    void employeeNumberCheck()
    {
        QFETCH(QString, number);
        QFETCH(bool, excludeOwner);
        QFETCH(bool, available);
        QFETCH(QString, query);
        const QString owner = _employeeByNumber(u"1001"_s).id;
        const bool answer = awaitTask(_service.isEmployeeNumberAvailable(
            number, excludeOwner ? std::optional(u" "_s + owner + u" "_s) : std::optional(u"  "_s)));
        QCOMPARE(answer, available);
        QCOMPARE(q(_server->lastRequest("GET", "/employees/check-employee-number")->query),
            excludeOwner ? query.arg(owner) : query);
    }

    // Blank ids never reach the server, but the outcome differs by call: a check gives false, a
    // deletion quietly does nothing, the reads give empty results, while changing or cancelling a
    // leave fails with a text.
    void blankInputsSendNothing()
    {
        QVERIFY(!awaitTask(_service.isEmployeeNumberAvailable(u"   "_s)));
        awaitTask(_service.deleteEmployee(u"  "_s));
        QVERIFY(awaitTask(_service.fetchEmployeeLeavePeriods(u" "_s, u"2026-01-01"_s, u"2026-01-31"_s)).isEmpty());
        QVERIFY(awaitTask(_service.fetchEmployeeLeaveDatesForRange({}, u"2026-01-01"_s, u"2026-01-31"_s)).isEmpty());
        QCOMPARE(failureOf(_service.cancelEmployeeLeavePeriod(u"e"_s, u" "_s)), u"معرف الموظف أو الإجازة غير صالح"_s);
        QCOMPARE(failureOf(_service.updateEmployeeLeavePeriod(u" "_s, u"l"_s, {}, {}, {}, {}, true, {})),
            u"معرف الموظف أو الإجازة غير صالح"_s);
        // Counts from zero because init() cleared the record after signing in.
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

    // A missing or null answer means "not available", the cautious reading. A value of the wrong
    // type is not interpreted at all but raises a parse error.
    void availabilityAnswerShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("result");
        QTest::newRow("missing gives false") << QByteArray("{}") << u"false"_s;
        QTest::newRow("null gives false") << QByteArray(R"({"available": null})") << u"false"_s;
        QTest::newRow("true") << QByteArray(R"({"available": true})") << u"true"_s;
        QTest::newRow("a text is a type error") << QByteArray(R"({"available": "true"})") << u"error"_s;
    }
    // Folds the three outcomes, true, false and parse error, into one text so that a single column
    // can describe them.
    void availabilityAnswerShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, result);
        testsupport::ScriptedHttpPeer peer;
        peer.setAnswer(jsonAnswer(200, body));
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        QString got;
        try {
            got = awaitTask(_service.isEmployeeNumberAvailable(u"5"_s)) ? u"true"_s : u"false"_s;
        } catch (const ApiParseError &) {
            got = u"error"_s;
        }
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        QCOMPARE(got, result);
    }

    // Deletes the only member of a branch added for this purpose, so the demo staff that other
    // tests look up stays complete.
    void deleteEmployeeRemovesIt()
    {
        const std::string branchId = testsupport::addBranchWithStaff(*_server, 1, "D");
        const auto staff = awaitTask(_service.fetchEmployees(byBranch(q(branchId))));
        QCOMPARE(staff.items.size(), 1);
        awaitTask(_service.deleteEmployee(u" "_s + staff.items.first().id + u" "_s));
        // The last recorded path carries the id without the blanks it was given with.
        QCOMPARE(q(_server->recordedRequests().back().path), u"/employees/"_s + staff.items.first().id);
        QCOMPARE(failureOf(_service.fetchEmployee(staff.items.first().id)), u"الموظف غير موجود"_s);
    }

    // The updated column is the number of employees the server should report: all 4 of the branch,
    // or 1 when one of the two chosen is excluded.
    void bulkApplyBody_data()
    {
        QTest::addColumn<bool>("all");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<qint64>("updated");
        QTest::newRow("all employees: no list, blank exclusion left out")
            << true << QStringList {u"branch_id"_s, u"apply_to_all"_s, u"updates"_s} << qint64(4);
        QTest::newRow("chosen employees with an exclusion")
            << false
            << QStringList {u"branch_id"_s, u"apply_to_all"_s, u"updates"_s, u"employee_ids"_s,
                   u"exclude_employee_id"_s}
            << qint64(1);
    }
    // Adds a branch per row, with its own prefix, so the first row's changes cannot affect the
    // second.
    void bulkApplyBody()
    {
        QFETCH(bool, all);
        QFETCH(QStringList, keys);
        QFETCH(qint64, updated);
        const std::string branchId = testsupport::addBranchWithStaff(*_server, 4, all ? "BA" : "BC");
        const auto staff = awaitTask(_service.fetchEmployees(byBranch(q(branchId)))).items;
        // In the second row the second chosen employee is also the excluded one, so exclusion has
        // to win over being chosen.
        const QStringList chosen {staff.at(0).id, staff.at(1).id};
        const Json updates = {{"salary", 777000}, {"salary_type", "daily"}};
        const auto result = awaitTask(_service.bulkApplyEmployeeFields(u" "_s + q(branchId) + u" "_s, all, chosen,
            all ? std::optional(u"  "_s) : std::optional(staff.at(1).id), updates));
        QCOMPARE(result.updatedCount, updated);
        const Json body = _lastBody("POST", "/employees/bulk-apply-fields");
        QCOMPARE(keysOf(body), keys);
        QCOMPARE(q(body["branch_id"]), q(branchId));
        // The fields to change are passed on as given, without renaming or conversion.
        QVERIFY(body["updates"] == updates);
        const auto after = awaitTask(_service.fetchEmployees(byBranch(q(branchId)))).items;
        // Relies on the list keeping its order. When all are meant, everyone is paid daily
        // afterwards; otherwise only the first is, since the second was excluded and the others
        // were not chosen.
        for (int i = 0; i < after.size(); ++i)
            QCOMPARE(after.at(i).salaryType == u"daily", all || i == 0);
    }

    // Sends the same picture first as profile image and then as identity document, then removes
    // the document.
    void profileImageAndDocuments()
    {
        QTemporaryDir dir;
        // The extension is in capitals, so the upload has to cope with that as well.
        const QString png = dir.filePath(u"face.PNG"_s);
        QFile file(png);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromBase64(
            "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="));
        // Closed before the upload so that all bytes are on disk when the service reads the file
        // by its path.
        file.close();
        const QString id = _employeeByNumber(u"1003"_s).id;
        const EmployeeDetail withPhoto = awaitTask(_service.uploadEmployeeProfileImage(id, png));
        QVERIFY(withPhoto.profileImageUrl && withPhoto.profileImageUrl->startsWith(u"/uploads/"_s));
        const EmployeeDetail withDocument = awaitTask(_service.uploadEmployeeIdDocument(id, png));
        QCOMPARE(withDocument.idDocumentUrls.size(), 1);
        // A document is identified by its address from the previous answer, as there is no
        // separate id.
        const EmployeeDetail without
            = awaitTask(_service.deleteEmployeeIdDocument(id, withDocument.idDocumentUrls.first()));
        QVERIFY(without.idDocumentUrls.isEmpty());
        // Deleting it a second time has to fail with the server's text, which shows that the first
        // deletion really took effect.
        QCOMPARE(failureOf(_service.deleteEmployeeIdDocument(id, withDocument.idDocumentUrls.first())),
            u"المستمسك غير موجود"_s);
    }

    // Takes one leave through all its states: created for three days, cut to one unpaid day,
    // turned into a timed leave and cancelled. Each step works on what the previous one left
    // behind.
    void leaveForOneEmployee()
    {
        const QString id = _employeeByNumber(u"1004"_s).id;
        const QSet<QDate> created
            = awaitTask(_service.createEmployeeLeave(u" "_s + id + u" "_s, u"2026-05-10"_s, u"2026-05-12"_s));
        // Creation without a paid flag sends the two dates only; the period read further down is
        // then unpaid.
        QCOMPARE(keysOf(_lastBody("POST", "/employees/" + id.toStdString() + "/leaves")),
            QStringList({u"start_date"_s, u"end_date"_s}));
        QCOMPARE(created, (QSet<QDate> {QDate(2026, 5, 10), QDate(2026, 5, 11), QDate(2026, 5, 12)}));
        // The range cuts into the leave: 10 May lies before its start, so only 11 and 12 May come
        // back.
        QCOMPARE(awaitTask(_service.fetchEmployeeLeaveDatesForRange(id, u"2026-05-11"_s, u"2026-05-31"_s)),
            (QSet<QDate> {QDate(2026, 5, 11), QDate(2026, 5, 12)}));

        const auto periods = awaitTask(_service.fetchEmployeeLeavePeriods(id, u"2026-05-01"_s, u"2026-05-31"_s));
        QCOMPARE(periods.size(), 1);
        QCOMPARE(periods.first().startDate, u"2026-05-10"_s);
        QVERIFY(!periods.first().isPaid);
        const auto edited = awaitTask(_service.updateEmployeeLeavePeriod(
            id, periods.first().id, u"2026-05-11"_s, u"2026-05-11"_s, {}, {}, false, {}));
        // Empty times are left out, but the note is sent even without a value.
        QCOMPARE(keysOf(_lastBody(
                     "PATCH", "/employees/" + id.toStdString() + "/leave-periods/" + periods.first().id.toStdString())),
            QStringList({u"start_date"_s, u"end_date"_s, u"is_paid"_s, u"note"_s}));
        QCOMPARE(edited.isPaid, std::optional(false));
        QCOMPARE(edited.leaveKind, std::optional(u"daily_unpaid"_s));
        // Adding a start and an end time is what changes the kind from a daily leave to a timed
        // one, although it is marked as paid here.
        const auto timed = awaitTask(_service.updateEmployeeLeavePeriod(
            id, periods.first().id, u"2026-05-11"_s, u"2026-05-11"_s, u"10:00"_s, u"12:30"_s, true, u"مراجعة"_s));
        QCOMPARE(keysOf(_lastBody(
                     "PATCH", "/employees/" + id.toStdString() + "/leave-periods/" + periods.first().id.toStdString())),
            QStringList({u"start_date"_s, u"end_date"_s, u"start_time"_s, u"end_time"_s, u"is_paid"_s, u"note"_s}));
        QCOMPARE(timed.leaveKind, std::optional(u"timed"_s));
        QCOMPARE(timed.startTime, std::optional(u"10:00"_s));
        QCOMPARE(timed.note, std::optional(u"مراجعة"_s));
        // A timed leave covers part of a day: it is no leave date.
        QVERIFY(awaitTask(_service.fetchEmployeeLeaveDatesForRange(id, u"2026-05-11"_s, u"2026-05-11"_s)).isEmpty());
        awaitTask(_service.cancelEmployeeLeavePeriod(id, periods.first().id));
        // After the cancellation the same range has no periods left.
        QVERIFY(awaitTask(_service.fetchEmployeeLeavePeriods(id, u"2026-05-01"_s, u"2026-05-31"_s)).isEmpty());
    }

    // An element that cannot be read as a date is skipped and does not fail the call, unlike a
    // wrongly typed field elsewhere.
    void leaveDatesSkipUnreadableElements()
    {
        testsupport::ScriptedHttpPeer peer;
        // The day counts as it is written, with no conversion between zones: 23:30Z stays 4
        // February and 01:00+03:00 stays 5 February, although it is still the 4th in UTC. The
        // first two entries name the same day, "soon" and null are dropped, and three days remain.
        peer.setAnswer(jsonAnswer(200, R"({"dates": ["2026-02-03", "2026-02-03T10:00:00", "soon", null,
                                           "2026-02-04T23:30:00Z", "2026-02-05T01:00:00+03:00"]})"));
        ApiConfig::setBaseUrlForTesting(peer.baseUrl());
        const auto dates
            = awaitTask(_service.fetchEmployeeLeaveDatesForRange(u"e1"_s, u"2026-02-01"_s, u"2026-02-28"_s));
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
        QCOMPARE(dates, (QSet<QDate> {QDate(2026, 2, 3), QDate(2026, 2, 4), QDate(2026, 2, 5)}));
        QCOMPARE(peer.lastRequest().target,
            QByteArray("/employees/e1/leave-dates?work_date_from=2026-02-01&work_date_to=2026-02-28"));
    }

    // With all employees meant, the list of ids has to be ignored, so the body has all_employees
    // and no key for single ids.
    void bulkLeaveThroughTheBulkRoute()
    {
        const std::string branchId = testsupport::addBranchWithStaff(*_server, 3, "L");
        const int count = int(awaitTask(
            _service.grantEmployeeLeaves(q(branchId), true, {u"ignored"_s}, u"2026-06-01"_s, u"2026-06-02"_s, true)));
        QCOMPARE(count, 3);
        QCOMPARE(keysOf(_lastBody("POST", "/employees/leaves/bulk")),
            QStringList({u"branch_id"_s, u"start_date"_s, u"end_date"_s, u"is_paid"_s, u"all_employees"_s}));
        // Exactly one request below "/employees/" shows that no leave was sent per person in
        // addition.
        QCOMPARE(_requestsTo("/employees/").size(), std::size_t(1));
    }

    // An unknown branch is also a "not found" answer, yet it must not be mistaken for a server
    // without the bulk route: the text is passed on and a second request would be wrong.
    void bulkLeaveOtherNotFoundDoesNotFallBack()
    {
        const QString message = failureOf(
            _service.grantEmployeeLeaves(u"no-such-branch"_s, true, {}, u"2026-06-01"_s, u"2026-06-01"_s, true));
        QCOMPARE(message, u"الفرع غير موجود"_s);
        QCOMPARE(_server->recordedRequests().size(), std::size_t(1));
    }

    // When the bulk route is absent, the service grants the leave person by person. The two rows
    // cover where the list of people comes from.
    void bulkLeaveFallsBackOneByOneInOrder_data()
    {
        QTest::addColumn<bool>("all");
        QTest::newRow("all active employees of the branch") << true;
        QTest::newRow("the chosen ids, trimmed, blanks dropped") << false;
    }
    void bulkLeaveFallsBackOneByOneInOrder()
    {
        QFETCH(bool, all);
        // This server and its session are local to the test and take over from the shared one,
        // whose session init() has already opened.
        testsupport::DevServerFixture older(true, withoutBulkLeaves);
        testsupport::AppSession session(older);
        session.signInAs("org_admin");
        const std::string branchId = testsupport::addBranchWithStaff(older, 4, "F");
        auto staff = awaitTask(_service.fetchEmployees(byBranch(q(branchId)))).items;
        // Suspends the second employee, so that "all" has somebody to leave out.
        awaitTask(_service.updateEmployee(q(branchId), staff.at(1).id, activeFlag(false)));
        older.clearRecordedRequests();

        // Given in the order fourth, blank, first, with blanks around the ids. The grants have to
        // follow this order, not that of the staff list.
        const QStringList chosen {u" "_s + staff.at(3).id, u"  "_s, staff.at(0).id + u" "_s};
        const qint64 count = awaitTask(
            _service.grantEmployeeLeaves(q(branchId), all, chosen, u"2026-07-01"_s, u"2026-07-01"_s, false));
        // For all: first, third and fourth, in list order. For the chosen: fourth, then first.
        const QStringList expected = all ? QStringList {staff.at(0).id, staff.at(2).id, staff.at(3).id}
                                         : QStringList {staff.at(3).id, staff.at(0).id};
        QCOMPARE(count, qint64(expected.size()));
        QStringList granted;
        for (const auto &request : older.recordedRequests())
            if (request.method == "POST" && request.path.ends_with("/leaves")) {
                // In "/employees/<id>/leaves" section 0 is the empty text before the first slash,
                // so the id is section 2. The attempt at the bulk route ends in "/bulk" and is not
                // counted.
                granted.append(q(request.path).section(u'/', 2, 2));
                QVERIFY(Json::parse(request.body)
                    == Json({{"start_date", "2026-07-01"}, {"end_date", "2026-07-01"}, {"is_paid", false}}));
            }
        QCOMPARE(granted, expected);
    }

    // The fallback is not all or nothing: it stops at the first failure and keeps the leaves
    // already granted, so the message has to say how far it got.
    void fallbackStoppedPartWaySaysHowManyGotTheLeave()
    {
        testsupport::DevServerFixture older(true, withoutBulkLeaves);
        testsupport::AppSession session(older);
        session.signInAs("org_admin");
        const std::string branchId = testsupport::addBranchWithStaff(older, 3, "G");
        const auto staff = awaitTask(_service.fetchEmployees(byBranch(q(branchId)))).items;
        // The unknown id stands third, so two leaves are granted before the stop and the last
        // employee is never reached.
        const QStringList chosen {staff.at(0).id, staff.at(1).id, u"gone"_s, staff.at(2).id};
        const QString message = failureOf(
            _service.grantEmployeeLeaves(q(branchId), false, chosen, u"2026-08-02"_s, u"2026-08-02"_s, true));
        QCOMPARE(message, u"الموظف غير موجود — سُجّلت الإجازة لـ 2 من أصل 4 موظفين قبل التوقف"_s);
        // Confirms the count in the message against the server: one leave day for each of the
        // first two, none for the third member of staff.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                awaitTask(_service.fetchEmployeeLeaveDatesForRange(staff.at(i).id, u"2026-08-01"_s, u"2026-08-31"_s))
                    .size(),
                i < 2 ? 1 : 0);

        older.clearRecordedRequests();
        // Once the blanks are dropped nobody is left, and that is reported as a failure, not as a
        // count of 0.
        QCOMPARE(failureOf(_service.grantEmployeeLeaves(
                     q(branchId), false, {u" "_s}, u"2026-08-02"_s, u"2026-08-02"_s, true)),
            u"لا يوجد موظفون لتسجيل الإجازة"_s);
        QCOMPARE(older.recordedRequests().size(), std::size_t(1));
    }

    // Reads the permissions, writes a full set and checks both the body sent and the values
    // returned.
    void accountPermissionsReadAndWritten()
    {
        const EmployeeListRow employee = _employeeByNumber(u"1005"_s);
        const EmployeeAccountPermissions before = awaitTask(_service.fetchAccountPermissions(employee.id));
        QCOMPARE(before.accountType, u"employee"_s);
        QCOMPARE(before.employeeNumber, u"1005"_s);
        QCOMPARE(before.employeeId, employee.id);

        const QString colleague = _employeeByNumber(u"1006"_s).id;
        // Contains a null, a list and numbers, so a conversion on the way would show up in the
        // comparison of the bodies below.
        const Json body {{"account_type", "employee"}, {"employee_number", "1005-b"},
            {"leave_manage_employee_ids", {colleague.toStdString()}}, {"salary", 1300000}, {"salary_type", "monthly"},
            {"flexible_work_hours_enabled", false}, {"work_start_time", "08:30"}, {"work_end_time", "16:30"},
            {"flexible_required_work_hours", nullptr}, {"full_day_absence_deduction_enabled", false},
            {"allowed_late_minutes", 12}};
        const auto result = awaitTask(_service.patchAccountPermissions(employee.id, body));
        QVERIFY(_lastBody("PATCH", "/employees/" + employee.id.toStdString() + "/account-permissions") == body);
        // The account type stays "employee" and roleChanged is still true, so the flag must not be
        // read as a change of type alone.
        QVERIFY(result.roleChanged);
        // From here on the shared server knows this employee as 1005-b; a later lookup of 1005
        // would throw.
        QCOMPARE(result.permissions.employeeNumber, u"1005-b"_s);
        QCOMPARE(result.permissions.leaveManageEmployeeIds, QStringList {colleague});
        QCOMPARE(result.permissions.allowedLateMinutes, std::optional<qint64>(12));
        QVERIFY(!result.permissions.fullDayAbsenceDeductionEnabled);
        QCOMPARE(result.permissions.effectiveWorkStartTime, std::optional(u"08:30"_s));
    }

    // Targets somebody from the administrator's own branch, so the refusal concerns the promotion
    // and not access to the employee.
    void branchAdministratorCannotPromote()
    {
        _session->signInAs("branch_admin");
        const auto own = awaitTask(_service.fetchAllEmployees(std::nullopt)).items;
        // Guards the first() below, which must not be called on an empty list.
        QVERIFY(!own.isEmpty());
        const Json body {{"account_type", "branch_admin"}, {"email", "x@y.iq"}, {"branch_ids", Json::array()},
            {"attendance_enabled", true}, {"tasks_enabled", false}};
        QCOMPARE(failureOf(_service.patchAccountPermissions(own.first().id, body)), u"ليست لديك صلاحية لهذا الإجراء"_s);
    }
};

// Starts the tests without a GUI application; the .moc include that follows supplies the
// meta-object code for the class above.
QTEST_GUILESS_MAIN(TestEmployeesApiService)
#include "tst_employees_api_service.moc"
