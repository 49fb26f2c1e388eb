/*
 * Fires groups of HTTP requests at a running development server at the same moment and checks that
 * the replies and the stored rows agree on one outcome. Each test builds its requests as closures,
 * hands them to together(), counts the reply statuses without caring which call won, and then
 * reads the tables through database connections of its own. init() starts the server, the client
 * and the manager's session in that order, and cleanup() drops the client before the server. Most
 * races repeat for many rounds, each with a new row, day, number or branch, so that no round is
 * decided by what an earlier one left behind.
 */
#include "support/app_session.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"

#include "crypto.h"
#include "database.h"

#include <QTest>

#include <functional>
#include <latch>
#include <map>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

using testsupport::DevServerFixture;
using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

namespace {

using Call = std::function<HttpReply()>;

// Enough rounds for an unguarded check-then-write to lose at least once (it did in about one round in four).
constexpr int kRounds = 25;
// A read-back after the commit loses to a deletion in between far less often (about one round in sixty).
constexpr int kDeletionRounds = 100;

// Runs the calls at the same moment, each on its own thread; the replies in the order of the calls.
std::vector<HttpReply> together(const std::vector<Call> &calls)
{
    // Sized before any thread starts, so that each thread writes to its own element and the vector
    // never reallocates under them. That is why no lock is needed.
    std::vector<HttpReply> replies(calls.size());
    // The count must equal the number of threads that arrive: with a higher one they would all
    // wait forever, with a lower one some would start early. An empty list gives a latch of zero,
    // no threads and an empty result.
    std::latch start(static_cast<std::ptrdiff_t>(calls.size()));
    std::vector<std::jthread> threads;
    // The index is captured by value because the loop goes on changing it while the threads run.
    // The rest is captured by reference, which holds because the threads are joined before this
    // function ends.
    for (std::size_t i = 0; i < calls.size(); ++i)
        threads.emplace_back([&, i] {
            // Holds each thread until the last one has arrived, so that the time taken to create
            // the threads does not spread the requests out.
            start.arrive_and_wait();
            replies[i] = calls[i]();
        });
    // Destroying a jthread waits for it. This must happen before the return, which may move the
    // replies out while a thread is still writing to them.
    threads.clear(); // joins
    return replies;
}

// Tallies a status regardless of position, since either side of a race may win.
int countOf(const std::vector<HttpReply> &replies, int status)
{
    return static_cast<int>(std::count_if(
        replies.begin(), replies.end(), [status](const HttpReply &reply) { return reply.status == status; }));
}

// Text for a failed check, such as "200 {...} | 409 {...}". Each body is cut to its first 120
// bytes; if the cut splits a multi-byte character, the conversion puts a replacement character
// there.
QString statuses(const std::vector<HttpReply> &replies)
{
    QStringList list;
    for (const HttpReply &reply : replies)
        list.append(QString::number(reply.status) + u' ' + QString::fromStdString(reply.body.substr(0, 120)));
    return list.join(u" | "_s);
}

// Gives an empty string when the body is not an object or its detail is not text, so that a
// comparison with the expected message fails instead of the conversion throwing.
std::string detailOf(const HttpReply &reply)
{
    return reply.json.is_object() && reply.json["detail"].is_string() ? reply.json["detail"].get<std::string>() : "";
}

// A day of its own for each round, far from the demo's days.
std::string dayOfRound(int round)
{
    char day[32];
    // Each month gets 28 days, so the date exists in every month: round 0 is 2031-01-01, round 27
    // is 2031-01-28 and round 28 is 2031-02-01. The scheme holds up to round 335, the last one in
    // month 12.
    std::snprintf(day, sizeof day, "2031-%02d-%02d", 1 + round / 28, 1 + round % 28);
    return day;
}

// The SQL must name its count "n". COUNT without grouping returns a row even when nothing matches,
// so value() has one to read and the result is then 0.
std::int64_t countRows(const DevServerFixture &server, const std::string &sql, const devserver::SqlParams &params)
{
    // A connection opened for this one query sees what has been committed to the file, not the
    // pending state of another connection.
    devserver::Database db(server.dbPath().toStdString());
    return db.queryOne(sql, params).value()["n"].get<std::int64_t>();
}

} // namespace

// Requests that decide the same thing at the same moment: one wins, the others are refused, the database holds one
// outcome.
class DevServerConcurrencyTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Held by pointer because the client is built from the server, which does not exist until
    // init() has started it.
    std::unique_ptr<DevServerHttp> _http;
    // Access token of the organisation administrator, renewed by init() for each test and data
    // row.
    std::string _manager;

    // A pending whole-day leave request of a staff member of the main branch, written straight into the database.
    std::string _pendingRequest(int round)
    {
        // Closed when this function returns, so this connection takes no part in the race that
        // follows.
        devserver::Database db(_server->dbPath().toStdString());
        const Json employee
            = db.queryOne("SELECT id, org_id, branch_id FROM employees WHERE employee_number = '1004'").value();
        // Created here rather than read back, because the caller needs it for the request paths
        // and for the counts afterwards.
        const std::string id = devserver::crypto::newId();
        const std::string day = dayOfRound(round);
        // Start and end are the same day. The creation time comes from the server's clock, not the
        // machine's, so the row fits the time the server works with.
        db.execute("INSERT INTO leave_requests (id, org_id, branch_id, employee_id, leave_kind, start_date, end_date, "
                   "status, created_at) VALUES (?, ?, ?, ?, 'daily', ?, ?, 'pending', ?)",
            {id, employee["org_id"], employee["branch_id"], employee["id"], day, day, _server->clock().isoNow()});
        return id;
    }

    // The number must belong to an existing employee, as the result is taken without a check.
    std::string _employeeId(const std::string &number)
    {
        devserver::Database db(_server->dbPath().toStdString());
        return db.queryOne("SELECT id FROM employees WHERE employee_number = ?", {number})
            .value()["id"]
            .get<std::string>();
    }

private Q_SLOTS:
    // Qt runs this before each test function and each of its data rows. The order is fixed: the
    // client needs the running server, and the sign-in needs the client.
    void init()
    {
        startStandIn(true);
        _http = std::make_unique<DevServerHttp>(*_server);
        _manager = _http->signInAs("org_admin");
        // An empty token means the sign-in failed. Stopping here keeps Qt from running the test
        // itself, which would otherwise fail later with less telling statuses.
        QVERIFY(!_manager.empty());
    }
    void cleanup()
    {
        // The client was built from the server, so it goes first.
        _http.reset();
        _server.reset();
    }

    // Both calls start together, so the order within a pair means nothing and three rows cover all
    // the combinations.
    void twoDecisionsOnOneLeaveRequestLeaveOne_data()
    {
        QTest::addColumn<bool>("firstApproves");
        QTest::addColumn<bool>("secondApproves");
        QTest::newRow("approve against reject") << true << false;
        QTest::newRow("approve against approve") << true << true;
        QTest::newRow("reject against reject") << false << false;
    }
    void twoDecisionsOnOneLeaveRequestLeaveOne()
    {
        QFETCH(bool, firstApproves);
        QFETCH(bool, secondApproves);
        // A second sign-in in the same role as the manager's, so that the two decisions come from
        // separate sessions.
        const std::string deputy = _http->signInAs("org_admin");
        for (int round = 0; round < kRounds; ++round) {
            const std::string id = _pendingRequest(round);
            // Builds a call for one side of the race. The approve flag and the token are copied
            // into the inner closure because they are parameters that are gone by the time it
            // runs; the request id is a reference to this round's variable, which outlives
            // together().
            const auto decide = [&](bool approve, const std::string &token) -> Call {
                return [&, approve, token] {
                    return approve ? _http->post("/leave-requests/" + id + "/approve", {{"is_paid", true}}, token)
                                   : _http->post("/leave-requests/" + id + "/reject", {{"reason", "ضغط العمل"}}, token);
                };
            };
            const auto replies = together({decide(firstApproves, _manager), decide(secondApproves, deputy)});
            // One of each also rules out two successes, two refusals and a server error.
            QVERIFY2(countOf(replies, 200) == 1 && countOf(replies, 409) == 1, qPrintable(statuses(replies)));
            // The counts above guarantee that one of the two replies is the refusal, so if it is
            // not the first it is the second.
            const HttpReply &loser = replies[0].status == 409 ? replies[0] : replies[1];
            QCOMPARE(QString::fromStdString(detailOf(loser)), u"تم البت في هذا الطلب مسبقاً"_s);
            const HttpReply &winner = replies[0].status == 200 ? replies[0] : replies[1];
            // In the approve against reject row either side may win, so the expected outcome is
            // read from the winning reply and not from the data row.
            const bool approved = winner.json["status"] == Json("approved");
            // The stored status must be the winner's, which shows that the refused call did not
            // overwrite it.
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM leave_requests WHERE id = ? AND status = ?",
                         {id, approved ? "approved" : "rejected"}),
                1);
            // An approval adds one leave row and a rejection none. With two approvals racing, a
            // second row here would mean that both had taken effect even though one was refused.
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM employee_leaves WHERE leave_request_id = ?", {id}),
                approved ? 1 : 0);
        }
    }

    void identicalManualPunchesStoreOneRow()
    {
        const std::string employeeId = _employeeId("1002");
        for (int round = 0; round < kRounds; ++round) {
            // Without a new day, the punch stored in the round before would already be there and
            // no call could win.
            const std::string day = dayOfRound(round);
            const Json body = {{"employee_id", employeeId}, {"attendance_type", "check_in"}, {"time_hhmm", "08:30"},
                {"work_date", day}};
            const Call punch = [&] { return _http->post("/attendance/manager-manual", body, _manager); };
            // Four copies of one call: the same body and token, sent through the same client
            // object from four threads.
            const auto replies = together({punch, punch, punch, punch});
            QVERIFY2(countOf(replies, 201) == 1 && countOf(replies, 409) == 3, qPrintable(statuses(replies)));
            // Counts by employee, day and type together, the three things that make the punches
            // identical.
            QCOMPARE(countRows(*_server,
                         "SELECT COUNT(*) AS n FROM attendance WHERE employee_id = ? AND work_date = ? "
                         "AND attendance_type = 'check_in'",
                         {employeeId, day}),
                1);
        }
    }

    // Unlike the manager's manual entry, where a repeat is refused with 409, an employee's own
    // repeated punch succeeds and points to the stored one.
    void identicalOwnPunchesStoreOneRow()
    {
        const std::string token = _http->signIn("employee_number", "1002", "Staff#1002");
        devserver::Database db(_server->dbPath().toStdString());
        // The employee's own branch supplies the coordinates, so the punch is sent from exactly
        // where the branch lies.
        const Json branch = db.queryOne("SELECT b.latitude, b.longitude FROM branches b JOIN employees e "
                                        "ON e.branch_id = b.id WHERE e.employee_number = '1002'")
                                .value();
        const std::string employeeId = _employeeId("1002");
        const Json body = {{"employee_id", employeeId}, {"attendance_type", "check_out"},
            {"latitude", branch["latitude"]}, {"longitude", branch["longitude"]},
            {"image_base64", QByteArray::fromStdString(testsupport::encodedImage("JPEG")).toBase64().toStdString()}};
        const Call punch = [&] { return _http->post("/attendance", body, token); };
        // Run once, without rounds: the body names no day, so a second round would meet the row of
        // the first.
        const auto replies = together({punch, punch, punch, punch});
        // A repeat answers the punch already stored.
        QVERIFY2(countOf(replies, 201) == 1 && countOf(replies, 200) == 3, qPrintable(statuses(replies)));
        // The first reply may be the 201 or one of the 200s. Comparing all with it still proves
        // that the four name one row.
        for (const HttpReply &reply : replies)
            QVERIFY(reply.json["id"] == replies[0].json["id"]);
        // The request left the day to the server, so the row is looked up under the organisation's
        // current day by the server's clock.
        QCOMPARE(countRows(*_server,
                     "SELECT COUNT(*) AS n FROM attendance WHERE employee_id = ? AND attendance_type = 'check_out' "
                     "AND work_date = ?",
                     {employeeId, _server->clock().orgDate()}),
            1);
    }

    void theSameNewEmployeeNumberIsTakenOnce()
    {
        const std::string branchId = _http->demoBranchId();
        for (int round = 0; round < kRounds; ++round) {
            // Round 3 tries "N7003", which no other round uses.
            const std::string number = "N" + std::to_string(7000 + round);
            // The two calls differ in the name alone, so the shared number is what they clash
            // over. The name is a pointer to a literal and can be copied freely; the number is a
            // reference to this round's variable.
            const auto create = [&](const char *name) -> Call {
                return [&, name] {
                    const Json body = {{"branch_id", branchId}, {"employee_number", number}, {"full_name", name},
                        {"password", "Staff#7000"}, {"salary", 500000}, {"salary_type", "monthly"}};
                    return _http->post("/employees", body, _manager);
                };
            };
            const auto replies = together({create("سارة أحمد"), create("سلمى علي")});
            // Creating an employee answers 200, not the 201 that a new punch gets.
            QVERIFY2(countOf(replies, 200) == 1 && countOf(replies, 409) == 1, qPrintable(statuses(replies)));
            const HttpReply &loser = replies[0].status == 409 ? replies[0] : replies[1];
            QCOMPARE(QString::fromStdString(detailOf(loser)), u"معرف الموظف مستخدم من قبل"_s);
            // Counts by number without regard to the branch or the name, so a second employee
            // under either name would show up.
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM employees WHERE employee_number = ?", {number}), 1);
        }
    }

    void writesToTheStaffOfABranchBeingDeletedAnswerNotFound()
    {
        for (int round = 0; round < kRounds; ++round) {
            // Round 3 gives the prefix "D3-", so the first staff member is looked up as "D3-0001"
            // and the new one is "D3-new".
            const std::string prefix = "D" + std::to_string(round) + "-";
            const std::string branchId = testsupport::addBranchWithStaff(*_server, 2, prefix);
            const std::string staffId = _employeeId(prefix + "0001");
            // The deletion stands first and together() keeps the order, so replies[0] is its
            // answer and the rest belong to the writes.
            const std::vector<Call> calls = {
                [&] { return _http->del("/branches/" + branchId, _manager); },
                [&] {
                    const Json body
                        = {{"branch_id", branchId}, {"employee_number", prefix + "new"}, {"full_name", "موظف جديد"},
                            {"password", "Staff#7000"}, {"salary", 1000}, {"salary_type", "monthly"}};
                    return _http->post("/employees", body, _manager);
                },
                [&] {
                    // The branch sent is the one being deleted, so the edit does not move the
                    // employee out of the deletion's reach.
                    return _http->patch("/employees/" + staffId,
                        {{"branch_id", branchId}, {"full_name", "اسم معدل"}, {"job_title", "محاسب"}}, _manager);
                },
                [&] {
                    return _http->post("/attendance/manager-manual",
                        {{"employee_id", staffId}, {"attendance_type", "check_in"}, {"time_hhmm", "08:30"}}, _manager);
                },
                [&] {
                    return _http->post("/finance/bonus", {{"employee_id", staffId}, {"amount", 1000}}, _manager);
                },
            };
            const auto replies = together(calls);
            // The deletion has to succeed however the four writes fall around it.
            QVERIFY2(replies[0].status == 204, qPrintable(statuses(replies)));
            // Both orders are right: a write that came first succeeds and its rows go with the
            // branch, a write that came later finds nothing and answers 404. Any other status, a
            // 409 or 500 included, fails the round.
            for (std::size_t i = 1; i < replies.size(); ++i)
                QVERIFY2(replies[i].status == 404 || (replies[i].status >= 200 && replies[i].status < 300),
                    qPrintable(statuses(replies)));
            // Checked even when writes answered with success, because their rows must have been
            // deleted too. The employee count also catches one created just after the deletion had
            // cleared the staff.
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM branches WHERE id = ?", {branchId}), 0);
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM employees WHERE branch_id = ?", {branchId}), 0);
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM attendance WHERE branch_id = ?", {branchId}), 0);
        }
    }

    // A write that reads its row back, racing its branch's deletion: it lands or answers 404, never 500, and the
    // deletion leaves nothing of the branch behind.
    void aWriteRacingItsBranchsDeletionLandsOrAnswersNotFound_data()
    {
        // Each text is both the row's name and the key the test looks up in its table of writes,
        // so a new entry here needs one there with the same spelling.
        QTest::addColumn<QString>("write");
        for (const char *write : {"assigned task", "pool task", "recurring tasks", "account permissions", "payout",
                 "procedure rule", "fingerprint terminal"})
            QTest::newRow(write) << QString::fromLatin1(write);
    }
    void aWriteRacingItsBranchsDeletionLandsOrAnswersNotFound()
    {
        QFETCH(QString, write);
        const std::string due = "2031-03-01T09:00:00Z";
        using Write = std::function<HttpReply(const std::string &branchId, const std::string &staffId)>;
        // Built once for all rounds. The ids change with each round, so they are parameters, and
        // each entry uses only the one it needs.
        const std::map<QString, Write> writes = {
            {u"assigned task"_s,
                [&](const std::string &, const std::string &staffId) {
                    return _http->post(
                        "/tasks", {{"employee_id", staffId}, {"title", "جرد"}, {"due_date", due}}, _manager);
                }},
            {u"pool task"_s,
                [&](const std::string &branchId, const std::string &) {
                    return _http->post(
                        "/tasks/pool", {{"branch_id", branchId}, {"title", "جرد"}, {"due_date", due}}, _manager);
                }},
            {u"recurring tasks"_s,
                [&](const std::string &, const std::string &staffId) {
                    // One request carries two due dates. The inner braces hold two plain strings,
                    // which the JSON library reads as an array and not as a key with its value.
                    return _http->post("/tasks/recurring",
                        {{"employee_id", staffId}, {"title", "جرد"}, {"due_dates", {due, "2031-03-02T09:00:00Z"}}},
                        _manager);
                }},
            {u"account permissions"_s,
                [&](const std::string &, const std::string &staffId) {
                    // The new number is taken from the employee's id, so it differs between
                    // rounds, while the three copies within a round ask for the same one.
                    return _http->patch("/employees/" + staffId + "/account-permissions",
                        {{"account_type", "employee"}, {"employee_number", "R-" + staffId.substr(0, 8)},
                            {"leave_manage_employee_ids", Json::array()}, {"salary", 2000}},
                        _manager);
                }},
            {u"payout"_s,
                [&](const std::string &, const std::string &staffId) {
                    return _http->post("/finance/payouts",
                        {{"employee_id", staffId}, {"amount_paid", 1000}, {"period_start", "2031-03-01T00:00:00Z"},
                            {"period_end", "2031-03-31T20:59:00Z"}},
                        _manager);
                }},
            {u"procedure rule"_s,
                [&](const std::string &branchId, const std::string &) {
                    return _http->post("/procedure-rules",
                        {{"branch_id", branchId}, {"kind", "arrival"}, {"title", "تأخير"}, {"delay_minutes", 15},
                            {"deduction_amount", 1000}},
                        _manager);
                }},
            {u"fingerprint terminal"_s,
                [&](const std::string &branchId, const std::string &) {
                    // The serial number comes from the branch id, so each round registers a
                    // terminal of its own.
                    return _http->put("/integrations/fingerprint/branches/" + branchId + "/terminal",
                        {{"name", "جهاز البصمة"}, {"serial_number", "AF-" + branchId.substr(0, 8)},
                            {"vendor", "aiface"}},
                        _manager);
                }},
        };
        // at() throws for a name missing from the map, so a misspelt data row cannot pass
        // unnoticed.
        const Write &send = writes.at(write);
        for (int round = 0; round < kDeletionRounds; ++round) {
            const std::string prefix = "W" + std::to_string(round) + "-";
            // The branch starts without staff. Its one employee is then created over HTTP, because
            // that reply carries the id the writes need.
            const std::string branchId = testsupport::addBranchWithStaff(*_server, 0, prefix);
            const HttpReply staff = _http->post("/employees",
                {{"branch_id", branchId}, {"employee_number", prefix + "1"}, {"full_name", "موظف الفرع"},
                    {"password", "Staff#7000"}, {"salary", 1000}, {"salary_type", "monthly"}},
                _manager);
            QCOMPARE(staff.status, 200);
            const std::string staffId = staff.json["id"].get<std::string>();
            // Binds this round's ids once, so that the three racing copies are identical.
            const Call once = [&] { return send(branchId, staffId); };
            // The deletion is the third call, so its reply is replies[2] and the writes are 0, 1
            // and 3. The place in the list does not decide who runs first, as all wait at the same
            // latch.
            const auto replies
                = together({once, once, [&] { return _http->del("/branches/" + branchId, _manager); }, once});
            QVERIFY2(replies[2].status == 204, qPrintable(statuses(replies)));
            // Dividing by 100 accepts every status from 200 to 299, since the writes do not share
            // one success code.
            for (const std::size_t i : {0, 1, 3})
                QVERIFY2(replies[i].status == 404 || replies[i].status / 100 == 2, qPrintable(statuses(replies)));
            // All the tables are checked for every kind of write. Those the current write does not
            // touch are simply expected to stay empty for this branch.
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM tasks WHERE branch_id = ?", {branchId}), 0);
            // A placeholder can stand for a value but not for a table name, so the name is joined
            // into the text; it comes from the fixed list here.
            for (const char *table : {"procedure_rules", "fingerprint_terminals"})
                QCOMPARE(countRows(*_server, std::string("SELECT COUNT(*) AS n FROM ") + table + " WHERE branch_id = ?",
                             {branchId}),
                    0);
            // Payouts are looked up by employee, using the id saved before the race, as the
            // employee's own row should be gone by now.
            QCOMPARE(
                countRows(*_server, "SELECT COUNT(*) AS n FROM salary_payouts WHERE employee_id = ?", {staffId}), 0);
            QCOMPARE(countRows(*_server, "SELECT COUNT(*) AS n FROM employees WHERE id = ?", {staffId}), 0);
        }
    }

    // Two branch administrators on one payout at once: one cancel lands; an edit lands only before the cancel.
    void aPayoutIsCancelledOnceAndNeverEditedAfter_data()
    {
        QTest::addColumn<bool>("secondCancels");
        QTest::newRow("cancel against cancel") << true;
        QTest::newRow("cancel against edit") << false;
    }
    void aPayoutIsCancelledOnceAndNeverEditedAfter()
    {
        QFETCH(bool, secondCancels);
        const std::string admin = _http->signInAs("branch_admin");
        const std::string deputy = _http->signIn("email", "karrada.deputy@rafidain-demo.iq", "Deputy#2026");
        QVERIFY(!admin.empty() && !deputy.empty());
        // Stays open through all the rounds and is read only between races.
        devserver::Database db(_server->dbPath().toStdString());
        // Finds an ordinary employee, not a proxy, in a branch linked to the second administrator.
        // The order by number makes the choice the same in every run. The first administrator must
        // have rights over that branch as well, or the cancel below could not answer 200.
        const std::string employeeId
            = db.queryOne("SELECT e.id FROM employees e JOIN branch_admin_branches l ON l.branch_id = e.branch_id "
                          "JOIN users u ON u.id = l.user_id WHERE u.email = 'karrada.deputy@rafidain-demo.iq' "
                          "AND e.is_branch_admin_proxy = 0 ORDER BY e.employee_number LIMIT 1")
                  .value()["id"]
                  .get<std::string>();
        for (int round = 0; round < kRounds; ++round) {
            // Each round ends with its payout cancelled, so the next one needs a new payout. The
            // manager pays it, and the log counts below leave room only for what the two branch
            // administrators do.
            const HttpReply paid = _http->post("/finance/payouts",
                {{"employee_id", employeeId}, {"amount_paid", 1000}, {"period_start", "2031-04-01T00:00:00Z"},
                    {"period_end", "2031-04-30T20:59:00Z"}},
                _manager);
            QCOMPARE(paid.status, 200);
            const std::string id = paid.json["id"].get<std::string>();
            const std::string path = "/finance/payouts/" + id;
            const Call cancel = [&] { return _http->post(path + "/cancel", {{"reason", "خطأ في المبلغ"}}, admin); };
            const Call second = [&] {
                return secondCancels ? _http->post(path + "/cancel", {{"reason", "صرف مكرر"}}, deputy)
                                     : _http->patch(path, {{"amount_paid", 2500}}, deputy);
            };
            const auto replies = together({cancel, second});
            // Both threads have been joined by now, so this is the final state of the row.
            const Json stored = db.queryOne("SELECT * FROM salary_payouts WHERE id = ?", {id}).value();
            // Holds for both data rows, since each race contains at least one cancel that must
            // land.
            QVERIFY(stored["cancelled_at"].is_string());
            // One log entry is expected for each action that took effect and none for a refused
            // one: 1 for a single cancel, 2 for an edit followed by a cancel.
            const std::int64_t logged
                = countRows(*_server, "SELECT COUNT(*) AS n FROM branch_admin_actions WHERE entity_id = ?", {id});
            if (secondCancels) {
                QVERIFY2(countOf(replies, 200) == 1 && countOf(replies, 409) == 1, qPrintable(statuses(replies)));
                const HttpReply &winner = replies[0].status == 200 ? replies[0] : replies[1];
                const HttpReply &loser = replies[0].status == 409 ? replies[0] : replies[1];
                QCOMPARE(QString::fromStdString(detailOf(loser)), u"هذا الصرف ملغى"_s);
                // The two cancels send different reasons, so a loser that overwrote the row would
                // show here.
                QVERIFY(stored["cancel_reason"] == winner.json["cancel_reason"]);
                QVERIFY(stored["cancelled_at"] == winner.json["cancelled_at"]);
                QCOMPARE(logged, 1);
            } else {
                // Nothing else in this race cancels the payout, so the cancel succeeds whether the
                // edit came before it or not.
                QVERIFY2(replies[0].status == 200, qPrintable(statuses(replies)));
                const HttpReply &edit = replies[1];
                if (edit.status == 200) {
                    // It landed first: it never shows, nor leaves, a cancelled payout it changed.
                    QVERIFY2(edit.json["cancelled_at"].is_null(), edit.body.c_str());
                    // The cancel came second and must leave the edited amount alone.
                    QCOMPARE(stored["amount_paid"].get<double>(), 2500.0);
                    QCOMPARE(logged, 2);
                } else {
                    // The cancel came first, so the edit is refused, the amount stays at the 1000
                    // paid and only the cancel is logged.
                    QVERIFY2(edit.status == 409, qPrintable(statuses(replies)));
                    QCOMPARE(QString::fromStdString(detailOf(edit)), u"هذا الصرف ملغى"_s);
                    QCOMPARE(stored["amount_paid"].get<double>(), 1000.0);
                    QCOMPARE(logged, 1);
                }
            }
        }
    }

    // Here nobody loses: the documents of one employee share a single column, and uploads that
    // overlap must not drop one another's entry.
    void identityDocumentsUploadedAtOnceAreAllKept()
    {
        const std::string employeeId = _employeeId("1003");
        const std::string path = "/employees/" + employeeId + "/id-documents";
        const std::string picture = testsupport::encodedImage("PNG");
        // The column holds a JSON array as text, so it is parsed a second time after the row has
        // been read. The connection is new on each call and closed before the next uploads.
        const auto stored = [&] {
            devserver::Database db(_server->dbPath().toStdString());
            const Json row = db.queryOne("SELECT id_document_urls FROM employees WHERE id = ?", {employeeId}).value();
            return Json::parse(row["id_document_urls"].get<std::string>()).size();
        };
        // The employee may have documents already, so the later counts are relative to this one.
        const std::size_t before = stored();
        const Call upload = [&] { return _http->upload(path, "file", "document.png", picture, "image/png", _manager); };
        for (int round = 1; round <= kRounds; ++round) {
            const auto replies = together({upload, upload, upload});
            QVERIFY2(countOf(replies, 200) == 3, qPrintable(statuses(replies)));
            // Rounds count from 1 here: the first expects three more than before, the twenty-fifth
            // 75 more.
            QCOMPARE(stored(), before + 3 * static_cast<std::size_t>(round));
        }
    }

    void aBurstOfWrongPasswordsIsCheckedOnlyUpToTheLimit()
    {
        const Json account = DevServerHttp::demoAccount("employee");
        const Json wrong = {{"employee_number", account["employee_number"]}, {"password", "not-the-password"}};
        const Call guess = [&] { return _http->post("/auth/login", wrong); };
        // As many at once as the stand-in takes connections at once, more than twice the limit of 5.
        const auto replies = together(std::vector<Call>(12, guess));
        // Five guesses have their password checked and answer 400, the other seven are turned away
        // with 429. Which five is left open. A limit that counted failures only after checking
        // would let more than five through.
        QVERIFY2(countOf(replies, 400) == 5 && countOf(replies, 429) == 7, qPrintable(statuses(replies)));
        const Json right = {{"employee_number", account["employee_number"]}, {"password", account["password"]}};
        // The correct password is refused as well, which shows that the block comes before the
        // password is looked at.
        QCOMPARE(_http->post("/auth/login", right).status, 429);
    }
};

// Runs the tests under a QCoreApplication, so no display is needed. The include below it is
// required because the class with Q_OBJECT is defined in this source file.
QTEST_GUILESS_MAIN(DevServerConcurrencyTest)
#include "tst_dev_server_concurrency.moc"
