/*
 * Checks the figures of a branch's monthly ranking against rows written directly into the server's
 * database. RankedBranch creates a branch with five employees whose punches, leaves, tasks and
 * requests each sit on one side of a rule, and the tests then ask the ranking route as the
 * organisation's manager. The expected numbers follow from those seeds and from the fixed clock,
 * so a changed seed means recalculating them. The branch is shared by the test functions, and a
 * function that adds somebody has to remove him again.
 */
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"

#include "crypto.h"
#include "database.h"
#include "wire.h"

#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

// Lets QTest::addColumn and QFETCH carry a Json value. The macro has to stand outside of any
// namespace and before the first use.
Q_DECLARE_METATYPE(Json)

namespace {

// A branch of its own in the demo organisation, with punches, leaves, tasks and instant-fingerprint requests placed
// around the edges of May 2026 (the test clock stands on Wednesday 13 May, 10:00 in Baghdad).
class RankedBranch final
{
public:
    // The order matters: the organisation is needed for the other queries, and the branch must
    // exist before people are put into it.
    explicit RankedBranch(const std::string &dbPath)
        : _db(dbPath)
    {
        _org = _db.queryOne("SELECT id FROM organizations ORDER BY created_at LIMIT 1").value()["id"];
        // Picked before the new branch is inserted. Afterwards this query, which has no ordering,
        // could return the new branch itself.
        _otherBranch = _db.queryOne("SELECT id FROM branches WHERE org_id = ? LIMIT 1", {_org}).value()["id"];
        // Fixes the hours and weekdays the expected figures rest on. Weekday 7 is Sunday, so the
        // week runs from Sunday to Thursday.
        _db.execute("UPDATE organizations SET work_start_time = '09:00', work_end_time = '17:00', "
                    "working_weekdays = '[7,1,2,3,4]' WHERE id = ?",
            {_org});
        id = devserver::crypto::newId();
        _db.execute("INSERT INTO branches (id, org_id, name, latitude, longitude, radius_meters, created_at) "
                    "VALUES (?, ?, 'فرع الترتيب', 33.3, 44.4, 150, '2026-01-01T00:00:00.000Z')",
            {id, _org});
        seedDefaultTimes();
        seedOwnTimes();
        // The names start with successive Arabic letters, which makes the order among equal scores
        // predictable. This employee and the proxy below both have a full day of punches: he must
        // still show no hours, and the proxy must not be listed at all.
        const std::string suspended = addEmployee("ج موقوف", "is_active = 0");
        punchDay(suspended, "2026-05-04", "09:00", "17:00");
        (void)addEmployee("د بلا سجل", {});
        const std::string proxy = addEmployee("ه وكيل المدير", "is_branch_admin_proxy = 1");
        punchDay(proxy, "2026-05-04", "09:00", "17:00");
    }

    std::string id;

private:
    // Org default times with 10 minutes allowed; leaves of both kinds; one day punched at another branch.
    void seedDefaultTimes()
    {
        const std::string e = addEmployee("أ أوقات المؤسسة", "allowed_late_minutes = 10, job_title = 'محاسب'");
        punchDay(e, "2026-04-30", "09:00", "17:00");
        punchDay(e, "2026-05-03", "08:55", "17:00");
        punchDay(e, "2026-05-04", "09:05", "17:05");
        punchDay(e, "2026-05-05", "09:30", "13:30");
        punchDay(e, "2026-05-06", "09:00", "17:00", _otherBranch);
        punchDay(e, "2026-05-07", "09:00", "17:00"); // on granted leave: not counted
        addGrantedLeave(e, "daily_paid", "2026-05-07", "2026-05-07");
        addGrantedLeave(e, "timed", "2026-05-12", "2026-05-12");
        addLeaveRequest(e, "approved", "2026-05-10", "2026-05-11");
        addLeaveRequest(e, "pending", "2026-05-12", "2026-05-12");
    }

    // Own times 10:00-18:00 Monday to Friday; tasks and instant-fingerprint requests on both sides of the month.
    void seedOwnTimes()
    {
        const std::string e = addEmployee("ب أوقات خاصة",
            "uses_organization_default_work_times = 0, work_start_time = '10:00', work_end_time = '18:00', "
            "working_weekdays = '[1,2,3,4,5]'");
        punchDay(e, "2026-05-01", "09:50", "18:00");
        punchDay(e, "2026-05-04", "10:20", "18:00");
        punchDay(e, "2026-05-05", "10:00", {});
        // Six of the eight tasks fall due in May by Baghdad's calendar, three of them completed.
        // The points are 5 + 2.5 = 7.5, as the 3 of the unfinished task do not count. Overdue are
        // the one stored as such and the pending one whose time has passed.
        addTask(e, "completed", "2026-05-06T09:00:00.000Z", 5);
        addTask(e, "completed", "2026-05-20T09:00:00.000Z", nullptr);
        addTask(e, "pending", "2026-05-13T05:00:00.000Z", nullptr); // due before now: overdue
        addTask(e, "overdue", "2026-05-25T09:00:00.000Z", nullptr);
        addTask(e, "in_progress", "2026-05-28T09:00:00.000Z", 3);
        addTask(e, "completed", "2026-04-30T21:30:00.000Z", 2.5); // 1 May 00:30 in Baghdad
        addTask(e, "completed", "2026-05-31T21:30:00.000Z", 4); // 1 June in Baghdad
        addTask(e, "completed", "2026-04-30T20:00:00.000Z", 1); // 30 April 23:00 in Baghdad
        // Four of the five requests belong to May. The pending one of the 5th has expired and
        // counts as missed next to the stored miss. The one of the 13th expires at 11:00 in
        // Baghdad, an hour after the clock, so it is neither completed nor missed. One completed
        // of four gives 25 percent.
        addInstantRequest(e, "completed", "2026-05-04", "2026-05-04T08:00:00.000Z");
        addInstantRequest(e, "pending", "2026-05-05", "2026-05-05T08:00:00.000Z");
        addInstantRequest(e, "missed", "2026-05-06", "2026-05-06T08:00:00.000Z");
        addInstantRequest(e, "pending", "2026-05-13", "2026-05-13T08:00:00.000Z");
        addInstantRequest(e, "completed", "2026-04-30", "2026-04-30T08:00:00.000Z");
    }

    // Inserts a row with the common columns, then applies the differences through an UPDATE. The
    // columns text becomes part of the SQL and is not bound, so it has to be a list of assignments
    // written in this class; an empty text skips the step.
    std::string addEmployee(const std::string &name, const std::string &columns)
    {
        const std::string employee = devserver::crypto::newId();
        _db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, employee_number, created_at) "
                    "VALUES (?, ?, ?, ?, ?, '2026-01-01T00:00:00.000Z')",
            {employee, _org, id, name, "R-" + employee.substr(0, 8)});
        if (!columns.empty())
            _db.execute("UPDATE employees SET " + columns + " WHERE id = ?", {employee});
        return employee;
    }

    // An empty out time leaves the day without a check-out, and an empty branch means this one.
    void punchDay(const std::string &employee, const std::string &date, const std::string &in, const std::string &out,
        const std::string &branch = {})
    {
        punch(employee, "check_in", date, in, branch);
        if (!out.empty())
            punch(employee, "check_out", date, out, branch);
    }

    void punch(const std::string &employee, const char *type, const std::string &date, const std::string &time,
        const std::string &branch)
    {
        // The time is a wall-clock time of the organisation and is converted into an instant for
        // the timestamp, while work_date keeps the local date as given.
        _db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                    "work_date, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, '2026-01-01T00:00:00.000Z')",
            {devserver::crypto::newId(), _org, branch.empty() ? id : branch, employee, type,
                devserver::wire::isoFromOrgWall(date, time), date});
    }

    void addGrantedLeave(const std::string &employee, const char *kind, const char *from, const char *to)
    {
        _db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                    "created_at) VALUES (?, ?, ?, ?, ?, ?, '2026-01-01T00:00:00.000Z')",
            {devserver::crypto::newId(), _org, employee, kind, from, to});
    }

    void addLeaveRequest(const std::string &employee, const char *status, const char *from, const char *to)
    {
        _db.execute("INSERT INTO leave_requests (id, org_id, branch_id, employee_id, leave_kind, start_date, end_date, "
                    "status, created_at) VALUES (?, ?, ?, ?, 'daily', ?, ?, ?, '2026-01-01T00:00:00.000Z')",
            {devserver::crypto::newId(), _org, id, employee, from, to, status});
    }

    // Points are taken as an SqlParam so that one function can store a whole number, a fraction
    // such as 2.5, or NULL through nullptr.
    void addTask(const std::string &employee, const char *status, const char *due, const devserver::SqlParam &points)
    {
        _db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, status, reward_points, "
                    "created_at) VALUES (?, ?, ?, ?, 'مهمة', ?, ?, ?, '2026-01-01T00:00:00.000Z')",
            {devserver::crypto::newId(), _org, id, employee, due, status, points});
    }

    void addInstantRequest(const std::string &employee, const char *status, const char *day, const char *expires)
    {
        // The expiry is stored as the creation time too, so within a seed both lie on the same
        // day. For a pending request, whether that moment has passed decides if it counts as
        // missed.
        _db.execute("INSERT INTO instant_fingerprint_requests (id, org_id, branch_id, employee_id, duration_minutes, "
                    "status, work_date, created_at, expires_at) VALUES (?, ?, ?, ?, 5, ?, ?, ?, ?)",
            {devserver::crypto::newId(), _org, id, employee, status, day, expires, expires});
    }

    devserver::Database _db;
    std::string _org;
    std::string _otherBranch;
};

} // namespace

// The month rankings of a branch computed from its attendance, leave, task and instant-fingerprint rows.
class DevServerMonthRankingsTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Held by pointer because the server is started in initTestCase, after the members have been
    // constructed.
    std::unique_ptr<DevServerHttp> _http;
    std::unique_ptr<RankedBranch> _branch;
    std::string _manager;

    // The query is appended as it is, with its question mark; an empty one leaves the month to the
    // server, which takes it from its clock. A reply other than 200 becomes a null Json.
    Json rankings(const std::string &query) const
    {
        const HttpReply reply = _http->get("/branches/" + _branch->id + "/employee-month-rankings" + query, _manager);
        return reply.status == 200 ? reply.json : Json();
    }

private Q_SLOTS:
    void initTestCase()
    {
        startStandIn();
        _http = std::make_unique<DevServerHttp>(*_server);
        _branch = std::make_unique<RankedBranch>(_server->dbPath().toStdString());
        _manager = _http->signInAs("org_admin");
    }
    // Lets go in reverse order: first the branch with its open database connection, then the
    // client that refers to the server, and the server last.
    void cleanupTestCase()
    {
        _branch.reset();
        _http.reset();
        _server.reset();
    }

    void eachEmployeeIsCountedFromTheOwnRows_data()
    {
        // A row lists only the keys it is about. Percentages are cut and not rounded: two days of
        // three on time give 66. April has 22 workdays in either employee's week, so one punched
        // day gives 4 percent and 21 absences, and none gives 22.
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("name");
        QTest::addColumn<Json>("expected");
        QTest::newRow("organisation times, allowance, leaves and a punch at another branch")
            << QString() << u"أ أوقات المؤسسة"_s
            << Json {{"rank", 1}, {"job_title", "محاسب"}, {"profile_image_url", nullptr}, {"score", 58.0},
                   {"points_total", 0.0}, {"attendance_rate_percent", 66}, {"on_time_rate_percent", 75},
                   {"late_days", 1}, {"absent_days", 2}, {"work_hours", 28.1}, {"tasks_completed", 0},
                   {"tasks_total", 0}, {"tasks_overdue", 0}, {"task_completion_percent", 0}, {"ifp_total", 0},
                   {"ifp_completed", 0}, {"ifp_missed", 0}, {"ifp_compliance_percent", nullptr}};
        QTest::newRow("own times and weekdays, tasks by their Baghdad due date, requests of the month")
            << QString() << u"ب أوقات خاصة"_s
            << Json {{"rank", 2}, {"job_title", nullptr}, {"score", 42.2}, {"points_total", 7.5},
                   {"attendance_rate_percent", 33}, {"on_time_rate_percent", 66}, {"late_days", 1}, {"absent_days", 6},
                   {"work_hours", 15.8}, {"tasks_completed", 3}, {"tasks_total", 6}, {"tasks_overdue", 2},
                   {"task_completion_percent", 50}, {"ifp_total", 4}, {"ifp_completed", 1}, {"ifp_missed", 2},
                   {"ifp_compliance_percent", 25}};
        QTest::newRow("a suspended employee has no workdays")
            << QString() << u"ج موقوف"_s
            << Json {{"rank", 3}, {"score", 10.0}, {"attendance_rate_percent", 0}, {"late_days", 0}, {"absent_days", 0},
                   {"work_hours", 0.0}};
        QTest::newRow("an equal score keeps the order by name")
            << QString() << u"د بلا سجل"_s
            << Json {{"rank", 4}, {"score", 10.0}, {"attendance_rate_percent", 0}, {"on_time_rate_percent", 0},
                   {"absent_days", 9}, {"work_hours", 0.0}};
        QTest::newRow("a past month counts all its days")
            << u"?year=2026&month=4"_s << u"أ أوقات المؤسسة"_s
            << Json {{"attendance_rate_percent", 4}, {"on_time_rate_percent", 100}, {"absent_days", 21},
                   {"work_hours", 8.0}, {"tasks_total", 0}, {"ifp_total", 0}};
        QTest::newRow("a past month takes the tasks due on its last Baghdad day")
            << u"?year=2026&month=4"_s << u"ب أوقات خاصة"_s
            << Json {{"absent_days", 22}, {"points_total", 1.0}, {"tasks_completed", 1}, {"tasks_total", 1},
                   {"tasks_overdue", 0}, {"ifp_total", 1}, {"ifp_completed", 1}, {"ifp_compliance_percent", 100}};
    }

    void eachEmployeeIsCountedFromTheOwnRows()
    {
        QFETCH(QString, query);
        QFETCH(QString, name);
        QFETCH(Json, expected);
        const Json answer = rankings(query.toStdString());
        QVERIFY(answer.is_object());
        // Points into answer, which has to live on until the comparisons below are done.
        const Json *row = nullptr;
        for (const Json &item : answer["items"]) {
            if (item["full_name"] == name.toStdString())
                row = &item;
        }
        QVERIFY2(row, qPrintable(name));
        // Walks the expected keys, so further fields in the reply are ignored. The message names
        // the key with both values, since a plain comparison would not tell which figure is off.
        for (const auto &[key, value] : expected.items())
            QVERIFY2((*row)[key] == value,
                qPrintable(QString::fromStdString(key + ": " + (*row)[key].dump() + " instead of " + value.dump())));
    }

    void onlyTheBranchStaffAreRanked()
    {
        const Json answer = rankings({});
        QVERIFY(answer["year"] == 2026);
        QVERIFY(answer["month"] == 5);
        QStringList names;
        for (const Json &item : answer["items"])
            names.append(QString::fromStdString(item["full_name"].get<std::string>()));
        // The comparison covers the order as well as the membership, so it also checks the ranking
        // itself.
        QCOMPARE(names, QStringList({u"أ أوقات المؤسسة"_s, u"ب أوقات خاصة"_s, u"ج موقوف"_s, u"د بلا سجل"_s}));
    }

    // 2026-05-06T21:00:00Z is Baghdad's midnight of Thursday 7 May; the branch works Sunday to Thursday and the
    // clock stands on Wednesday the 13th.
    void daysBeforeTheEmployeeExistedAreNoAbsence_data()
    {
        // From the 6th on, the workdays up to the clock are 6, 7, 10, 11, 12 and 13 May, which
        // makes six. Starting on the 7th leaves five. The day of creation counts in full even when
        // just its last second remained.
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<int>("absent");
        QTest::newRow("created a second before midnight: from the 6th") << u"2026-05-06T20:59:59.000Z"_s << 6;
        QTest::newRow("created at midnight: from the 7th") << u"2026-05-06T21:00:00.000Z"_s << 5;
    }

    void daysBeforeTheEmployeeExistedAreNoAbsence()
    {
        QFETCH(QString, createdAt);
        QFETCH(int, absent);
        const std::string name = "ي جديد " + createdAt.toStdString();
        devserver::Database db(_server->dbPath().toStdString());
        const Json org = db.queryOne("SELECT org_id FROM branches WHERE id = ?", {_branch->id}).value()["org_id"];
        const std::string id = devserver::crypto::newId();
        // Written straight into the table so that created_at can be set to the exact second under
        // test. The time is also part of the name and the number, which keeps the two rows apart.
        db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, employee_number, created_at) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
            {id, org, _branch->id, name, "N-" + createdAt.toStdString(), createdAt.toStdString()});
        // The other functions rank this branch's staff: leave it as it was.
        const auto removeEmployee = qScopeGuard([&db, &id] { db.execute("DELETE FROM employees WHERE id = ?", {id}); });
        const Json answer = rankings({});
        const auto row = std::find_if(answer["items"].begin(), answer["items"].end(),
            [&name](const Json &item) { return item["full_name"] == name; });
        QVERIFY(row != answer["items"].end());
        QCOMPARE((*row)["absent_days"].get<int>(), absent);
        QCOMPARE((*row)["attendance_rate_percent"].get<int>(), 0);
    }
};

QTEST_GUILESS_MAIN(DevServerMonthRankingsTest)
#include "tst_dev_server_month_rankings.moc"
