#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"

#include "database.h"

#include <QTest>

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// Has to match the server's text to the letter, because the tests compare the reply's JSON with an
// object that holds just this detail.
const std::string kForbidden = "ليست لديك صلاحية لهذا الإجراء";

// One call on the money routes; {employee}, {bonus}, {deduction}, {payout} and {branch} are filled in.
struct MoneyCall
{
    // Becomes part of the data row's label, so it should stay distinct within the table for a
    // failing row to be told apart.
    const char *name;
    const char *method;
    const char *path;
    // An empty text stands for a call without JSON; filled() returns it unchanged.
    const char *body;
};

// The position of a row matters: the test of an administrator's own pay picks rows 0, 1 and 5 by
// number, which are the bonus, the deduction and the salary payment. A row inserted ahead of those
// shifts them, so add new ones at the end. The salary payment covers May, clear of the April
// payout made in initTestCase, and its period ends at 20:59 UTC, which is 23:59 in Baghdad.
const MoneyCall kCalls[] = {
    {"creates a bonus", "POST", "/finance/bonus", R"({"employee_id": "{employee}", "amount": 1000})"},
    {"creates a deduction", "POST", "/finance/deductions", R"({"employee_id": "{employee}", "amount": 1000})"},
    {"deletes a bonus", "DELETE", "/finance/bonus/{bonus}", ""},
    {"deletes a deduction", "DELETE", "/finance/deductions/{deduction}", ""},
    {"bulk-deletes deductions", "POST", "/finance/deductions/bulk-delete", R"({"ids": ["{deduction}"]})"},
    {"pays a salary", "POST", "/finance/payouts",
        R"({"employee_id": "{employee}", "amount_paid": 1000, "period_start": "2026-05-01T00:00:00Z",
            "period_end": "2026-05-31T20:59:00Z"})"},
    {"corrects a payout", "PATCH", "/finance/payouts/{payout}", R"({"amount_paid": 1})"},
    {"cancels a payout", "POST", "/finance/payouts/{payout}/cancel", "{}"},
    {"reads the bonuses", "GET", "/finance/bonus?employee_id={employee}", ""},
    {"reads the deductions", "GET", "/finance/deductions?employee_id={employee}", ""},
    {"reads the payouts", "GET", "/finance/payouts?employee_id={employee}", ""},
    {"reads the daily report", "GET", "/finance/reports/employee-daily?employee_id={employee}&year=2026&month=5", ""},
    {"reads the branch's monthly report", "GET",
        "/finance/reports/monthly-summary?year=2026&month=5&branch_id={branch}", ""},
};

// One write on an employee's record; {employee} and {branch} are filled in. "UPLOAD" sends a picture as "file".
struct RecordCall
{
    const char *name;
    const char *method;
    const char *path;
    const char *body;
    // Also decides whether the write must leave a trace: after a 2xx the record has to differ from
    // the snapshot, after 422 or 404 it has to be the same.
    int managerStatus; // what the organisation's manager gets for the same write
};

// The {employee} here is the administrator's own proxy row, and {branch} is the branch that row
// already has, so sending branch_id does not move him. The check-in is recorded for 4 February
// 2024 while the removal asks for the 5th, so the removal finds nothing even after the recording
// row has run.
const RecordCall kRecordCalls[] = {
    {"sets the salary", "PATCH", "/employees/{employee}",
        R"({"branch_id": "{branch}", "salary": 99999999, "salary_type": "daily"})", 200},
    {"switches the deductions off", "PATCH", "/employees/{employee}",
        R"({"branch_id": "{branch}", "full_day_absence_deduction_enabled": false,
            "check_in_deduction_per_minute": 0, "check_out_deduction_per_minute": 0})",
        200},
    // A password is set on the administrator's own account, by nobody through his pay record.
    {"sets the password", "PATCH", "/employees/{employee}", R"({"branch_id": "{branch}", "password": "Taken#2026"})",
        422},
    {"sets the password in the account permissions", "PATCH", "/employees/{employee}/account-permissions",
        R"({"account_type": "employee", "employee_number": "A-1", "leave_manage_employee_ids": [],
            "password": "Taken#2026"})",
        422},
    {"grants a paid leave", "POST", "/employees/{employee}/leaves",
        R"({"start_date": "2026-05-10", "end_date": "2026-05-29", "is_paid": true})", 200},
    {"records a manual check-in", "POST", "/attendance/manager-manual",
        R"({"employee_id": "{employee}", "attendance_type": "check_in", "time_hhmm": "08:00",
            "work_date": "2024-02-04"})",
        201},
    // Nothing to remove: the manager is told so, the administrator only that it is not his to do.
    {"removes a manual check-in", "DELETE",
        "/attendance/manager-manual?employee_id={employee}&attendance_type=check_in&work_date=2024-02-05", "", 404},
    {"uploads a photo", "UPLOAD", "/employees/{employee}/profile-image", "", 200},
    {"uploads an identity document", "UPLOAD", "/employees/{employee}/id-documents", "", 200},
};

// Takes the text by value and edits that copy. With employee = "x1",
// "/finance/bonus?employee_id={employee}" becomes "/finance/bonus?employee_id=x1". The braces of a
// JSON body survive, since a placeholder needs the bare key directly between them and the bodies
// open with a quote or are just "{}". A placeholder whose key is not in the map stays in the text
// as it is.
std::string filled(std::string text, const std::map<std::string, std::string> &values)
{
    for (const auto &[key, value] : values) {
        const std::string placeholder = "{" + key + "}";
        // The search resumes behind the inserted value, so a value that contains its own
        // placeholder is not expanded again and the loop ends.
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
    return text;
}

} // namespace

// Who may touch a person's money on the stand-in: the managers of the person's branch, and the person only to read.
class DevServerMoneyRightsTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    // The base class is constructed before the members, so _server has to be set by the time the
    // initialiser of _http dereferences it.
    DevServerMoneyRightsTest()
        : StandInTest(true)
    { }

private:
    DevServerHttp _http {*_server};
    // Token of the demo organisation's manager. Snapshots are read with it, so they do not depend
    // on the rights of the caller under test.
    std::string _manager;
    // Keyed by the caller's label. _own uses the same labels, which is how a data row finds both
    // its token and the employee it must see.
    std::map<QString, std::string> _tokens;
    // The employee in here is 1002, a colleague of the signed-in employee 1001, so that caller
    // asks about somebody else's money.
    std::map<std::string, std::string> _ids; // employee, bonus, deduction, payout, branch
    std::map<QString, std::string> _own; // an employee each caller sees

    // Reads the id straight from the server's database file over a short-lived connection of its
    // own. The number has to exist, since the result is unpacked without a check.
    std::string _employeeId(const char *number) const
    {
        devserver::Database db(_server->dbPath().toStdString());
        return db.queryOne("SELECT id FROM employees WHERE employee_number = ?", {number})
            .value()["id"]
            .get<std::string>();
    }

    // Everything the money routes keep of one person, as the organisation's manager reads it back.
    Json _ledgerOf(const std::string &employeeId) const
    {
        // One entry per route, so a difference in a failed comparison points at the kind of
        // movement that changed.
        Json ledger = Json::object();
        for (const char *route : {"/finance/bonus", "/finance/deductions", "/finance/payouts"}) {
            const HttpReply reply
                = _http.get(std::string(route) + "?employee_id=" + employeeId + "&limit=100", _manager);
            // A read that is not answered with 200 is kept as its status number. A ledger that
            // becomes unreadable between two snapshots therefore shows up as a difference.
            ledger[route] = reply.status == 200 ? reply.json["items"] : Json(reply.status);
        }
        return ledger;
    }

    // The ids are a parameter rather than taken from _ids, so a test can aim the same call at
    // another person.
    HttpReply _send(
        const MoneyCall &call, const std::string &token, const std::map<std::string, std::string> &ids) const
    {
        return _http.send(call.method, filled(call.path, ids), filled(call.body, ids), token);
    }

private Q_SLOTS:
    // Qt Test runs this ahead of the data functions, which is why they may loop over _tokens. A
    // failed check here returns at once, and the remaining functions are then not run.
    void initTestCase()
    {
        _manager = _http.signInAs("org_admin");
        // Registers a second organisation, which gives a manager with full rights of his own but
        // none over the demo organisation's people.
        const HttpReply signUp = _http.post("/auth/register-organization",
            {{"email", "owner@money-rights.iq"}, {"password", "secret-123"}, {"manager_full_name", "كريم سالم"},
                {"manager_phone", "07711111111"}, {"manager_job_title", "مدير"}, {"company_name", "شركة أخرى"},
                {"business_activity", "خدمات"}, {"branch_name", "الفرع الأول"}, {"branch_latitude", 36.19},
                {"branch_longitude", 44.01}, {"branch_radius_meters", 90.0}});
        QCOMPARE(signUp.status, 200);
        // The employee (1001) works in the main branch, the branch administrator in the second one.
        _tokens = {{u"employee"_s, _http.signInAs("employee")},
            {u"other branch's administrator"_s, _http.signInAs("branch_admin")},
            {u"other organisation's manager"_s, signUp.json["access_token"].get<std::string>()}};
        for (const auto &[who, token] : _tokens)
            QVERIFY2(!token.empty(), qPrintable(who));

        // A colleague of the employee in the main branch, with one movement of each kind and a payout.
        _ids["employee"] = _employeeId("1002");
        _ids["branch"] = _http.demoBranchId();
        // Returns an empty id on failure, because the QCOMPARE family leaves its function with a
        // plain return and cannot be used in a lambda that returns a string. The loop below turns
        // an empty id into a failure that names the key. Dividing the status by 100 accepts 200
        // and 201 alike.
        const auto created = [&](const char *path, const Json &body) {
            const HttpReply reply = _http.post(path, body, _manager);
            return reply.status / 100 == 2 ? reply.json["id"].get<std::string>() : std::string();
        };
        // _ids["employee"] must already be set here, as the movements are booked on that person.
        _ids["bonus"] = created("/finance/bonus", {{"employee_id", _ids["employee"]}, {"amount", 5000}});
        _ids["deduction"] = created("/finance/deductions", {{"employee_id", _ids["employee"]}, {"amount", 2000}});
        _ids["payout"] = created("/finance/payouts",
            {{"employee_id", _ids["employee"]}, {"amount_paid", 100000}, {"period_start", "2026-04-01T00:00:00Z"},
                {"period_end", "2026-04-30T20:59:00Z"}});
        for (const auto &[key, id] : _ids)
            QVERIFY2(!id.empty(), key.c_str());

        // Each caller's own: the employee's deduction, one of a second-branch colleague, and one of the other
        // organisation's own employee.
        const std::string outsider = _http.signIn("email", "owner@money-rights.iq", "secret-123");
        // Asked with the new organisation's token, the list must hold the one branch from the
        // registration; its id is needed to hire somebody there.
        const HttpReply branches = _http.get("/branches?page=1&limit=10", outsider);
        QCOMPARE(branches.json["items"].size(), std::size_t(1));
        const HttpReply hired = _http.post("/employees",
            {{"branch_id", branches.json["items"][0]["id"]}, {"employee_number", "M-9001"}, {"full_name", "سامر جواد"},
                {"password", "Staff#9001"}, {"salary", 500000}, {"salary_type", "monthly"}},
            outsider);
        QCOMPARE(hired.status / 100, 2);
        devserver::Database db(_server->dbPath().toStdString());
        // The administrator's entry is taken from the second branch. Proxy rows are left out so
        // that it is an ordinary member of staff, and the ordering by number makes the choice
        // repeatable.
        _own = {{u"employee"_s, _employeeId("1001")},
            {u"other branch's administrator"_s,
                db.queryOne("SELECT id FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0 "
                            "ORDER BY employee_number",
                      {_http.demoBranchId(false)})
                    .value()["id"]
                    .get<std::string>()},
            {u"other organisation's manager"_s, hired.json["id"].get<std::string>()}};
        for (const auto &[who, employeeId] : _own) {
            // The other organisation's employee gets his deduction from his own manager; the other
            // two belong to the demo organisation and get theirs from its manager.
            const std::string &token = who == u"other organisation's manager"_s ? outsider : _manager;
            QCOMPARE(
                _http.post("/finance/deductions", {{"employee_id", employeeId}, {"amount", 750}}, token).status / 100,
                2);
        }
    }

    // Three callers times thirteen calls give 39 rows. The call travels as an index into kCalls,
    // since a plain int needs no metatype declaration.
    void refusedAndNothingChanges_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<int>("call");
        for (const auto &[who, token] : _tokens) {
            for (int call = 0; call < int(std::size(kCalls)); ++call)
                QTest::addRow("%s %s", qPrintable(who), kCalls[call].name) << who << call;
        }
    }

    void refusedAndNothingChanges()
    {
        QFETCH(QString, who);
        QFETCH(int, call);
        // Taken anew for each row, so a row is measured against the state it found and not against
        // the set-up.
        const Json before = _ledgerOf(_ids["employee"]);
        const HttpReply reply = _send(kCalls[call], _tokens.at(who), _ids);
        QCOMPARE(reply.status, 403);
        COMPARE_JSON(reply.json, Json({{"detail", kForbidden}}));
        COMPARE_JSON(_ledgerOf(_ids["employee"]), before);
    }

    // Without a person or a branch, each list holds the caller's own scope only.
    void listsKeepToTheCallersScope_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("itemsKey");
        for (const QString &who : {u"other branch's administrator"_s, u"other organisation's manager"_s}) {
            QTest::addRow("%s: deductions", qPrintable(who)) << who << u"/finance/deductions?limit=100"_s << u"items"_s;
            QTest::addRow("%s: monthly report", qPrintable(who))
                << who << u"/finance/reports/monthly-summary?year=2026&month=5"_s << u"employees"_s;
        }
        QTest::addRow("employee: deductions") << u"employee"_s << u"/finance/deductions?limit=100"_s << u"items"_s;
    }

    void listsKeepToTheCallersScope()
    {
        QFETCH(QString, who);
        QFETCH(QString, path);
        QFETCH(QString, itemsKey);
        const HttpReply reply = _http.get(path.toStdString(), _tokens.at(who));
        QCOMPARE(reply.status, 200);
        const Json &items = reply.json[itemsKey.toStdString()];
        QVERIFY(items.is_array());
        // Checks both directions: the colleague 1002 must be absent, and the caller's own employee
        // must be present. Without the second check an empty list would pass.
        bool seesOwn = false;
        for (const Json &item : items) {
            QVERIFY2(item["employee_id"] != _ids["employee"], item.dump().c_str());
            seesOwn = seesOwn || item["employee_id"] == Json(_own.at(who));
        }
        QVERIFY2(seesOwn, items.dump().c_str());
    }

    // A branch administrator's own pay is set by the organisation's manager: neither he nor a fellow administrator
    // of his branch changes it on the money routes.
    void anAdministratorsPayIsTheOrganisationsToChange_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("call");
        const Json admin = DevServerHttp::demoAccount("branch_admin");
        // Indexes into kCalls: creating a bonus, creating a deduction and paying a salary. These
        // three need no id besides {employee}, so they can be aimed at the administrator without
        // preparing movements for him.
        for (const int call : {0, 1, 5}) {
            QTest::addRow("himself: %s", kCalls[call].name)
                << QString::fromStdString(admin["email"].get<std::string>())
                << QString::fromStdString(admin["password"].get<std::string>()) << call;
            QTest::addRow("his deputy: %s", kCalls[call].name)
                << u"karrada.deputy@rafidain-demo.iq"_s << u"Deputy#2026"_s << call;
        }
    }

    void anAdministratorsPayIsTheOrganisationsToChange()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, call);
        const std::string token = _http.signIn("email", account.toStdString(), password.toStdString());
        QVERIFY(!token.empty());
        devserver::Database db(_server->dbPath().toStdString());
        // The administrator's pay hangs on an employee row marked as proxy, found through his user
        // account. For both accounts it is the same target.
        const std::string proxy = db.queryOne("SELECT e.id FROM employees e JOIN users u ON u.id = e.user_id "
                                              "WHERE u.email = 'karrada.admin@rafidain-demo.iq' "
                                              "AND e.is_branch_admin_proxy = 1")
                                      .value()["id"]
                                      .get<std::string>();
        // Works on a copy, because the other test functions still need the colleague's id in _ids.
        std::map<std::string, std::string> ids = _ids;
        ids["employee"] = proxy;
        const Json before = _ledgerOf(proxy);
        const HttpReply refused = _send(kCalls[call], token, ids);
        QCOMPARE(refused.status, 403);
        COMPARE_JSON(refused.json, Json({{"detail", kForbidden}}));
        COMPARE_JSON(_ledgerOf(proxy), before);
        // He still reads his own, and the organisation's manager still pays him.
        if (account.startsWith(u"karrada.admin"))
            QCOMPARE(_http.get("/finance/payouts?employee_id=" + proxy, token).status, 200);
        // Sends the identical request as the manager. Its success shows that the 403 came from the
        // caller's rights and not from a body the route would reject anyway. What it books stays
        // in the ledger for the following rows, hence the fresh snapshot at the start.
        const HttpReply paid = _send(kCalls[call], _manager, ids);
        QCOMPARE(paid.status / 100, 2);
        QVERIFY(_ledgerOf(proxy) != before);
    }

    // The same holds for the rest of an administrator's record: his leave, attendance, papers and sign-in.
    void anAdministratorsRecordIsTheOrganisationsToWrite_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("call");
        const Json admin = DevServerHttp::demoAccount("branch_admin");
        // Nine writes for two accounts give 18 rows. For each write the administrator's row comes
        // before his deputy's.
        for (int call = 0; call < int(std::size(kRecordCalls)); ++call) {
            QTest::addRow("himself: %s", kRecordCalls[call].name)
                << QString::fromStdString(admin["email"].get<std::string>())
                << QString::fromStdString(admin["password"].get<std::string>()) << call;
            QTest::addRow("his deputy: %s", kRecordCalls[call].name)
                << u"karrada.deputy@rafidain-demo.iq"_s << u"Deputy#2026"_s << call;
        }
    }

    void anAdministratorsRecordIsTheOrganisationsToWrite()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(int, call);
        const RecordCall &write = kRecordCalls[call];
        const std::string token = _http.signIn("email", account.toStdString(), password.toStdString());
        QVERIFY(!token.empty());
        devserver::Database db(_server->dbPath().toStdString());
        // The whole row is fetched because three of its columns are used: the id, the user_id for
        // the account snapshot and the branch_id for the request bodies.
        const Json proxy
            = db.queryOne("SELECT e.* FROM employees e JOIN users u ON u.id = e.user_id "
                          "WHERE u.email = 'karrada.admin@rafidain-demo.iq' AND e.is_branch_admin_proxy = 1")
                  .value();
        const std::string proxyId = proxy["id"].get<std::string>();
        // Everything the writes could change, straight from the database.
        const auto record = [&] {
            // Reads tables rather than routes, so the password hash can be compared too. The lists
            // are ordered by id to keep equal contents equal. A successful write in kRecordCalls
            // has to show in one of these four parts; a new row that stores its result elsewhere
            // needs another part here.
            return Json {{"employee", db.queryOne("SELECT * FROM employees WHERE id = ?", {proxyId}).value()},
                {"account",
                    db.queryOne("SELECT email, password_hash, credentials_revision FROM users WHERE id = ?",
                          {proxy["user_id"]})
                        .value()},
                {"leaves", db.query("SELECT * FROM employee_leaves WHERE employee_id = ? ORDER BY id", {proxyId})},
                {"attendance", db.query("SELECT * FROM attendance WHERE employee_id = ? ORDER BY id", {proxyId})}};
        };
        const std::map<std::string, std::string> ids
            = {{"employee", proxyId}, {"branch", proxy["branch_id"].get<std::string>()}};
        // "UPLOAD" is a marker of the table and not an HTTP method, so it is sorted out before the
        // method reaches _http.send. The parameter is the token to send with.
        const auto send = [&](const std::string &as) {
            const std::string path = filled(write.path, ids);
            if (std::string(write.method) == "UPLOAD")
                return _http.upload(path, "file", "photo.png", testsupport::encodedImage("PNG"), "image/png", as);
            return _http.send(write.method, path, filled(write.body, ids), as);
        };
        const Json before = record();
        const HttpReply refused = send(token);
        QCOMPARE(refused.status, 403);
        COMPARE_JSON(refused.json, Json({{"detail", kForbidden}}));
        COMPARE_JSON(record(), before);
        // The manager's write follows the administrator's own row and is skipped for the deputy.
        // Sent a second time, the same salary could leave the record unchanged, and the last
        // comparison expects a change after a 2xx.
        if (!account.startsWith(u"karrada.admin"))
            return;
        // The organisation's manager still writes it, once.
        const HttpReply written = send(_manager);
        // Uses QVERIFY2 so that a wrong status prints the server's answer.
        QVERIFY2(written.status == write.managerStatus, written.body.c_str());
        // Integer division picks the expectation: 200 and 201 give 2, so the record must differ;
        // 422 and 404 give 4, so it must equal the snapshot.
        QCOMPARE(record() != before, write.managerStatus / 100 == 2);
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The .moc include after it is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(DevServerMoneyRightsTest)
#include "tst_dev_server_money_rights.moc"
