/*
 * Sends nine calls on a colleague's leave and tasks under three tokens that must have no say over
 * them, and expects the same 403 answer to each. The setup collects the tokens and the ids of one
 * colleague's pending request, open task and newly granted leave. The data function crosses tokens
 * with calls, and the test body compares a snapshot of the records taken before a call with one
 * taken after it. The rows share one server and one set of ids, so a call that got through would
 * also disturb the rows behind it.
 */
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"

#include "database.h"

#include <QTest>

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// The refusal is compared with an object that holds this text as its one key, so another wording
// fails a row even when the status is right.
const std::string kForbidden = "ليست لديك صلاحية لهذا الإجراء";

// One call on a colleague's leave or task; {employee}, {request}, {leave} and {task} are filled in.
struct DecisionCall
{
    // Ends the row's name behind the caller's label, as in "employee approves a leave request".
    const char *name;
    const char *method;
    const char *path;
    const char *body;
};

// For the read at the end the snapshots can prove nothing, so its status and text carry that row;
// the other calls would each show up in the records.
const DecisionCall kCalls[] = {
    {"approves a leave request", "POST", "/leave-requests/{request}/approve", R"({"is_paid": true})"},
    {"rejects a leave request", "POST", "/leave-requests/{request}/reject", R"({"reason": "ضغط العمل"})"},
    {"edits a granted leave", "PATCH", "/employees/{employee}/leave-periods/{leave}",
        R"({"start_date": "2026-05-21", "end_date": "2026-05-22", "is_paid": false, "note": "تعديل"})"},
    {"deletes a granted leave", "DELETE", "/employees/{employee}/leave-periods/{leave}", ""},
    {"grants a leave", "POST", "/employees/{employee}/leaves",
        R"({"start_date": "2026-05-25", "end_date": "2026-05-25", "is_paid": true})"},
    {"edits a task", "PATCH", "/tasks/{task}", R"({"title": "مهمة أخرى", "deduction_amount": 0})"},
    {"completes a task", "PATCH", "/tasks/{task}", R"({"status": "completed"})"},
    {"deletes a task", "DELETE", "/tasks/{task}", ""},
    {"reads a task", "GET", "/tasks/{task}", ""},
};

// Works on its own copy of the text. A key that the text lacks is passed over, and a placeholder
// without a key in the map stays as it is. With employee = "7", "/employees/{employee}/leaves"
// becomes "/employees/7/leaves".
std::string filled(std::string text, const std::map<std::string, std::string> &values)
{
    for (const auto &[key, value] : values) {
        const std::string placeholder = "{" + key + "}";
        // The search goes on behind the inserted value, so a value that held its own placeholder
        // could not keep the loop running.
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace

// Who may decide a colleague's leave and change his tasks on the stand-in: the managers of his branch only.
class DevServerDecisionRightsTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    // The base is built before the members, and _http takes *_server in its initialiser, so
    // _server must be set by the base constructor already.
    DevServerDecisionRightsTest()
        : StandInTest(true)
    { }

private:
    DevServerHttp _http {*_server};
    // Kept out of _tokens, because each token in that map is expected to be refused.
    std::string _manager;
    // The caller's label serves both as the start of the row's name and as the key by which the
    // test body finds the token again.
    std::map<QString, std::string> _tokens;
    std::map<std::string, std::string> _ids; // employee, request, leave, task

    // The colleague's leave requests, granted leaves and the task, as the organisation's manager reads them back.
    Json _recordsOf(const std::map<std::string, std::string> &ids) const
    {
        // The requests are fetched by status, so one that went from pending to approved changes
        // two of the lists.
        Json records = Json::object();
        for (const char *status : {"pending", "approved", "rejected"}) {
            const HttpReply reply = _http.get(
                "/leave-requests?status=" + std::string(status) + "&employee_id=" + ids.at("employee"), _manager);
            // A failed read is kept as its status number instead of ending the snapshot, so a
            // record that was readable before and answers 404 afterwards still makes the two
            // differ.
            records[status] = reply.status == 200 ? reply.json["items"] : Json(reply.status);
        }
        const HttpReply leaves = _http.get("/employees/" + ids.at("employee") + "/leave-periods", _manager);
        records["leaves"] = leaves.status == 200 ? leaves.json : Json(leaves.status);
        const HttpReply task = _http.get("/tasks/" + ids.at("task"), _manager);
        records["task"] = task.status == 200 ? task.json : Json(task.status);
        return records;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _manager = _http.signInAs("org_admin");
        // The third caller has to belong to another organisation, so one is registered here; the
        // answer already holds its owner's token.
        const HttpReply signUp = _http.post("/auth/register-organization",
            {{"email", "owner@decision-rights.iq"}, {"password", "secret-123"}, {"manager_full_name", "كريم سالم"},
                {"manager_phone", "07711111112"}, {"manager_job_title", "مدير"}, {"company_name", "شركة أخرى"},
                {"business_activity", "خدمات"}, {"branch_name", "الفرع الأول"}, {"branch_latitude", 36.19},
                {"branch_longitude", 44.01}, {"branch_radius_meters", 90.0}});
        QCOMPARE(signUp.status, 200);
        // The employee (1001) works in the main branch, the branch administrator in the second one.
        _tokens = {{u"employee"_s, _http.signInAs("employee")},
            {u"other branch's administrator"_s, _http.signInAs("branch_admin")},
            {u"other organisation's manager"_s, signUp.json["access_token"].get<std::string>()}};
        // With an empty token a row could be refused for want of a sign-in instead of for want of
        // rights.
        for (const auto &[who, token] : _tokens)
            QVERIFY2(!token.empty(), qPrintable(who));

        // A colleague of the employee in the main branch with a pending request, a granted leave and a task.
        devserver::Database db(_server->dbPath().toStdString());
        const std::string branch = _http.demoBranchId();
        // One query asks for the pending request and the open task together, so that both belong
        // to the same person. Employee 1001 is left out because the employee's token is his own,
        // and he has to be a colleague here.
        const Json request = db.queryOne("SELECT r.id, r.employee_id FROM leave_requests r JOIN employees e "
                                         "ON e.id = r.employee_id WHERE r.branch_id = ? AND r.status = 'pending' "
                                         "AND e.employee_number <> '1001' AND EXISTS (SELECT 1 FROM tasks t WHERE "
                                         "t.employee_id = e.id AND t.status <> 'completed') ORDER BY r.created_at",
                                   {branch})
                                 .value_or(Json());
        QVERIFY2(request.is_object(), "a pending request of a colleague with an open task");
        _ids["request"] = request["id"].get<std::string>();
        _ids["employee"] = request["employee_id"].get<std::string>();
        // The EXISTS clause above has the same conditions, so there is a row and value() does not
        // throw.
        _ids["task"] = db.queryOne("SELECT id FROM tasks WHERE employee_id = ? AND status <> 'completed' "
                                   "ORDER BY created_at",
                             {_ids["employee"]})
                           .value()["id"]
                           .get<std::string>();
        // The granted day is none of the days that the calls in the table name, so a moved or
        // added leave stands out in the snapshot.
        const HttpReply granted = _http.post("/employees/" + _ids["employee"] + "/leaves",
            {{"start_date", "2026-05-20"}, {"end_date", "2026-05-20"}, {"is_paid", true}}, _manager);
        // Integer division lets any 2xx pass: 200 / 100 and 201 / 100 are both 2.
        QCOMPARE(granted.status / 100, 2);
        _ids["leave"]
            = db.queryOne("SELECT id FROM employee_leaves WHERE employee_id = ? AND start_date = '2026-05-20'",
                    {_ids["employee"]})
                  .value()["id"]
                  .get<std::string>();
    }

    void refusedAndNothingChanges_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("call");
        // QTest runs initTestCase before this function, so _tokens is filled. Three callers times
        // nine calls make 27 rows.
        for (const auto &[who, token] : _tokens) {
            for (int call = 0; call < int(std::size(kCalls)); ++call)
                QTest::addRow("%s %s", qPrintable(who), kCalls[call].name) << who << call;
        }
    }

    void refusedAndNothingChanges()
    {
        QFETCH(QString, who);
        QFETCH(int, call);
        const Json before = _recordsOf(_ids);
        const DecisionCall &sent = kCalls[call];
        // The braces of the JSON bodies stay untouched, since filled() looks for whole
        // placeholders such as {task}.
        const HttpReply reply
            = _http.send(sent.method, filled(sent.path, _ids), filled(sent.body, _ids), _tokens.at(who));
        QCOMPARE(reply.status, 403);
        COMPARE_JSON(reply.json, Json({{"detail", kForbidden}}));
        // Catches a call that was answered with a refusal but had written something all the same.
        COMPARE_JSON(_recordsOf(_ids), before);
    }
};

QTEST_GUILESS_MAIN(DevServerDecisionRightsTest)
#include "tst_dev_server_decision_rights.moc"
