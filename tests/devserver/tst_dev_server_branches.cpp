/*
 * Checks the branch endpoints over HTTP: reading, creating, editing, deleting, paging and who may
 * do which. One server and its data serve the whole class, so initTestCase() first collects a
 * token for each role and the ids of two seeded branches, and the tests build on these. Several
 * tests rely on the organisation having exactly its four seeded branches, so whoever adds one has
 * to delete it again. The cascade test also opens the server's database directly, to plant rows
 * and to count what a delete leaves.
 */
#include "support/app_session.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"

#include "crypto.h"
#include "database.h"

#include <QTest>

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;
using namespace Qt::StringLiterals;

class DevServerBranchesTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    DevServerBranchesTest()
        : StandInTest(true)
    { }

private:
    // Bound to *_server while the members are being initialised, which works only because the base
    // class constructor has run by then. The server therefore has to come from that constructor
    // and not from a later init step.
    DevServerHttp _http {*_server};
    std::string _manager;
    std::string _branchAdmin;
    std::string _employee;
    std::string _otherManager; // manager of a second organisation
    // The two ids match the roles: the employee works in the main branch, and the branch
    // administrator runs the second one.
    std::string _mainId;
    std::string _secondId;

    // The smallest body used here for a successful create. It has no address, and its radius has a
    // fraction so that rounding would show.
    Json _branchBody(const std::string &name) const
    {
        return {{"name", name}, {"latitude", 33.31}, {"longitude", 44.36}, {"radius_meters", 120.5}};
    }

    // Data rows name a role, and this turns the name into a token at run time. A name other than
    // the three tested, such as "other", gives the second organisation's manager, so a new role
    // needs its own test above the last return.
    std::string _token(const QString &who) const
    {
        if (who == QLatin1String("org_admin"))
            return _manager;
        if (who == QLatin1String("branch_admin"))
            return _branchAdmin;
        if (who == QLatin1String("employee"))
            return _employee;
        return _otherManager;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _manager = _http.signInAs("org_admin");
        _branchAdmin = _http.signInAs("branch_admin");
        _employee = _http.signInAs("employee"); // works in the main branch
        // One call sets up a second organisation with its manager and first branch. It provides
        // the outsider for the scope tests, and its single branch must never show up in the first
        // organisation's lists.
        const HttpReply signUp = _http.post("/auth/register-organization",
            {{"email", "owner@other-demo.iq"}, {"password", "secret-123"}, {"manager_full_name", "كريم سالم"},
                {"manager_phone", "07711111111"}, {"manager_job_title", "مدير"}, {"company_name", "شركة أخرى"},
                {"business_activity", "خدمات"}, {"branch_name", "الفرع الأول"}, {"branch_latitude", 36.19},
                {"branch_longitude", 44.01}, {"branch_radius_meters", 90.0}});
        QCOMPARE(signUp.status, 200);
        _otherManager = signUp.json["access_token"].get<std::string>();
        QVERIFY(!_manager.empty() && !_branchAdmin.empty() && !_employee.empty());

        const HttpReply list = _http.get("/branches?page=1&limit=100", _manager);
        QCOMPARE(list.status, 200);
        // The seeded branches, main first, then by age: the main one, Karrada (the branch administrator's), one
        // without an address and one closed.
        Json seeded = Json::array();
        // Reduces each branch to the fields that the seed fixes. Ids are left out, and the address
        // shrinks to whether there is one.
        for (const auto &branch : list.json["items"])
            seeded.push_back({{"name", branch["name"]}, {"is_main", branch["is_main"]},
                {"is_active", branch["is_active"]}, {"has_address", !branch["address"].get<std::string>().empty()}});
        COMPARE_JSON(seeded, Json::parse(R"([
                {"name": "الفرع الرئيسي - المنصور", "is_main": true, "is_active": true, "has_address": true},
                {"name": "فرع الكرادة", "is_main": false, "is_active": true, "has_address": true},
                {"name": "فرع زيونة", "is_main": false, "is_active": true, "has_address": false},
                {"name": "فرع البياع", "is_main": false, "is_active": false, "has_address": true}])"));
        for (const auto &branch : list.json["items"]) {
            // An id is stored only while its slot is empty, so the first branch of each kind wins.
            // With the order checked above, _secondId becomes Karrada, and the two later branches,
            // also not main, do not overwrite it.
            std::string &slot = branch["is_main"].get<bool>() ? _mainId : _secondId;
            if (slot.empty())
                slot = branch["id"].get<std::string>();
        }
        QVERIFY(!_mainId.empty() && !_secondId.empty());
    }

    void branchCarriesEveryKey()
    {
        const HttpReply reply = _http.get("/branches/" + _mainId, _manager);
        QCOMPARE(reply.status, 200);
        // Tests presence only. The key doubles as the failure message, so a missing one is named
        // in the output.
        for (const char *key : {"id", "name", "address", "employee_count", "is_active", "latitude", "longitude",
                 "radius_meters", "employees_attendance_mode", "delegates_attendance_mode",
                 "branch_admins_attendance_mode", "terminal_punch_min_gap_minutes", "terminal_check_in_window_minutes",
                 "terminal_check_out_window_minutes"})
            QVERIFY2(reply.json.contains(key), key);
        QVERIFY(reply.json["id"].is_string());
        QVERIFY(reply.json["employee_count"].is_number_integer());
        // The main branch has staff in the seed. A count of zero would mean that the number is not
        // really worked out.
        QVERIFY(reply.json["employee_count"].get<int>() > 0);
        QVERIFY(reply.json["radius_meters"].is_number());
        COMPARE_JSON(reply.json["is_active"], true);
    }

    void createEditSettingsAndDelete()
    {
        // Created without an address.
        HttpReply created = _http.post("/branches", _branchBody("فرع الاختبار"), _manager);
        QCOMPARE(created.status, 201);
        const std::string id = created.json["id"].get<std::string>();
        COMPARE_JSON(created.json["name"], "فرع الاختبار");
        COMPARE_JSON(created.json["address"], "");
        COMPARE_JSON(created.json["employee_count"], 0);
        COMPARE_JSON(created.json["radius_meters"], 120.5);
        // The request named none of these fields, so these are the defaults of a new branch. They
        // differ by group: employees start on "mobile", delegates on "hybrid".
        COMPARE_JSON(created.json["employees_attendance_mode"], "mobile");
        COMPARE_JSON(created.json["delegates_attendance_mode"], "hybrid");
        COMPARE_JSON(created.json["terminal_punch_min_gap_minutes"], 0);

        // Two partial edits go to the same address with separate sets of fields, first the
        // branch's own data and then its attendance settings. Neither may reset what the other one
        // wrote.
        const HttpReply edited = _http.patch("/branches/" + id,
            {{"name", "فرع الاختبار المعدل"}, {"address", "بغداد، زيونة"}, {"latitude", 33.33}, {"longitude", 44.45},
                {"radius_meters", 300}},
            _manager);
        QCOMPARE(edited.status, 200);
        COMPARE_JSON(edited.json["name"], "فرع الاختبار المعدل");
        COMPARE_JSON(edited.json["address"], "بغداد، زيونة");
        COMPARE_JSON(edited.json["latitude"], 33.33);
        // Sent as the integer 300 and compared with 300.0, which nlohmann's equality treats as the
        // same number.
        COMPARE_JSON(edited.json["radius_meters"], 300.0);

        // The check-in window of 0 is a valid value and marks the lower end; the rows for invalid
        // input send -1 for another of the minute fields.
        const HttpReply settings = _http.patch("/branches/" + id,
            {{"employees_attendance_mode", "terminal"}, {"delegates_attendance_mode", "hybrid"},
                {"branch_admins_attendance_mode", "mobile"}, {"terminal_punch_min_gap_minutes", 30},
                {"terminal_check_in_window_minutes", 0}, {"terminal_check_out_window_minutes", 15}},
            _manager);
        QCOMPARE(settings.status, 200);
        COMPARE_JSON(settings.json["employees_attendance_mode"], "terminal");
        COMPARE_JSON(settings.json["terminal_punch_min_gap_minutes"], 30);
        COMPARE_JSON(settings.json["terminal_check_out_window_minutes"], 15);
        // The settings left the edit alone, and both are stored.
        const HttpReply fetched = _http.get("/branches/" + id, _manager);
        COMPARE_JSON(fetched.json["name"], "فرع الاختبار المعدل");
        COMPARE_JSON(fetched.json["employees_attendance_mode"], "terminal");

        // A second delete answers 404, not 204 again. Removing the branch also brings the list
        // back to the four that later tests count.
        const HttpReply removed = _http.del("/branches/" + id, _manager);
        QCOMPARE(removed.status, 204);
        QCOMPARE(_http.get("/branches/" + id, _manager).status, 404);
        QCOMPARE(_http.del("/branches/" + id, _manager).status, 404);
    }

    void invalidInputIs422_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("body");

        // Bodies are written as JSON values but stored as text, so the column stays a plain
        // QString and the test sends exactly this text. The body goes through UTF-8 because some
        // names are Arabic.
        const auto row = [](const char *name, const char *method, const Json &body) {
            QTest::newRow(name) << QString::fromLatin1(method) << QString::fromStdString(body.dump());
        };
        row("create without name", "POST", {{"latitude", 33.3}, {"longitude", 44.4}, {"radius_meters", 50}});
        row("create with blank name", "POST",
            {{"name", "  "}, {"latitude", 33.3}, {"longitude", 44.4}, {"radius_meters", 50}});
        // A number in quotes is refused, not converted.
        row("latitude as text", "POST",
            {{"name", "xy"}, {"latitude", "33.3"}, {"longitude", 44.4}, {"radius_meters", 50}});
        // One degree past the pole: latitude ends at 90.
        row("latitude out of range", "POST",
            {{"name", "xy"}, {"latitude", 91}, {"longitude", 44.4}, {"radius_meters", 50}});
        row("radius zero", "POST", {{"name", "xy"}, {"latitude", 33.3}, {"longitude", 44.4}, {"radius_meters", 0}});
        // The modes that other tests store or read are "mobile", "terminal" and "hybrid".
        row("unknown attendance mode", "PATCH", {{"employees_attendance_mode", "fingerprint"}});
        row("negative terminal minutes", "PATCH", {{"terminal_punch_min_gap_minutes", -1}});
        // Minutes have to be whole numbers, unlike the radius, which accepts 120.5.
        row("fractional terminal minutes", "PATCH", {{"terminal_check_in_window_minutes", 2.5}});
        row("blank name on edit", "PATCH", {{"name", ""}});
        // Three characters as sent, but one once the blanks are cut off, so the length has to be
        // taken after trimming. The letter is also two bytes long in UTF-8: a check that counted
        // bytes would see 2 where there is one character.
        row("one character after trimming", "POST",
            {{"name", " ب "}, {"latitude", 33.3}, {"longitude", 44.4}, {"radius_meters", 50}});
        row("one character on edit", "PATCH", {{"name", "ب"}});
        // 4.9 lies just below the limit and shows that the fraction is not rounded up to 5 before
        // the check.
        row("radius under 5 m", "POST",
            {{"name", "xy"}, {"latitude", 33.3}, {"longitude", 44.4}, {"radius_meters", 4.9}});
        row("radius over 500 m on edit", "PATCH", {{"radius_meters", 501}});
    }

    void invalidInputIs422()
    {
        QFETCH(QString, method);
        QFETCH(QString, body);
        // Creating goes to the collection, while editing needs an existing branch. The second one
        // serves here, and it must come out unchanged.
        const std::string path = method == QLatin1String("POST") ? "/branches" : "/branches/" + _secondId;
        // For the PATCH rows this snapshot shows that a refused edit stored nothing. A branch
        // created by mistake in a POST row would instead show in the later tests that expect four.
        const HttpReply before = _http.get("/branches/" + _secondId, _manager);
        const HttpReply reply = _http.send(method.toStdString(), path, body.toStdString(), _manager);
        QCOMPARE(reply.status, 422);
        // For invalid input "detail" is a list of entries, each with a message. The 403 and 404
        // answers carry a plain string there, so a client has to handle both forms. The body is
        // printed on failure.
        QVERIFY2(reply.json["detail"].is_array() && reply.json["detail"][0]["msg"].is_string(), reply.body.c_str());
        COMPARE_JSON(_http.get("/branches/" + _secondId, _manager).json, before.json);
    }

    void scope_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("branch"); // main, second, unknown
        QTest::addColumn<int>("status");

        QTest::newRow("employee reads own branch") << "employee"
                                                   << "GET"
                                                   << "main" << 200;
        QTest::newRow("employee reads another branch") << "employee"
                                                       << "GET"
                                                       << "second" << 403;
        QTest::newRow("employee edits own branch") << "employee"
                                                   << "PATCH"
                                                   << "main" << 403;
        QTest::newRow("employee deletes own branch") << "employee"
                                                     << "DELETE"
                                                     << "main" << 403;
        QTest::newRow("branch admin reads own branch") << "branch_admin"
                                                       << "GET"
                                                       << "second" << 200;
        // This row succeeds and really changes the second branch's address, which stays changed
        // for the rest of the run. Tests added later should not expect the seeded address there.
        QTest::newRow("branch admin edits own branch") << "branch_admin"
                                                       << "PATCH"
                                                       << "second" << 200;
        QTest::newRow("branch admin reads another branch") << "branch_admin"
                                                           << "GET"
                                                           << "main" << 403;
        QTest::newRow("branch admin edits another branch") << "branch_admin"
                                                           << "PATCH"
                                                           << "main" << 403;
        QTest::newRow("branch admin deletes own branch") << "branch_admin"
                                                         << "DELETE"
                                                         << "second" << 403;
        // A branch of another organisation answers 403, the same as a branch of one's own
        // organisation that is out of reach. The 404 rows below use an id that belongs to no
        // branch at all.
        QTest::newRow("other organisation reads") << "other"
                                                  << "GET"
                                                  << "main" << 403;
        QTest::newRow("other organisation edits") << "other"
                                                  << "PATCH"
                                                  << "second" << 403;
        QTest::newRow("other organisation deletes") << "other"
                                                    << "DELETE"
                                                    << "second" << 403;
        QTest::newRow("unknown branch") << "org_admin"
                                        << "GET"
                                        << "unknown" << 404;
        QTest::newRow("unknown branch edit") << "org_admin"
                                             << "PATCH"
                                             << "unknown" << 404;
    }

    void scope()
    {
        QFETCH(QString, who);
        QFETCH(QString, method);
        QFETCH(QString, branch);
        QFETCH(int, status);
        // Words other than "main" and "second" give a well-formed id that matches no branch, so
        // the 404 comes from the lookup and not from a malformed id.
        const std::string id = branch == QLatin1String("main") ? _mainId
            : branch == QLatin1String("second")                ? _secondId
                                                               : std::string("00000000-0000-4000-8000-000000000000");
        // The edit is valid in itself, so a refusal can only come from the user's rights or from
        // the missing branch, not from the input check.
        const std::string body = method == QLatin1String("PATCH") ? R"({"address":"عنوان جديد"})" : "";
        // Read as the organisation's manager, who can see both branches whatever role the row
        // tests. For the unknown id this is the 404 answer, and the comparison at the end then
        // finds the same answer twice.
        const HttpReply before = _http.get("/branches/" + id, _manager);
        const HttpReply reply = _http.send(method.toStdString(), "/branches/" + id, body, _token(who));
        QCOMPARE(reply.status, status);
        if (status == 403)
            COMPARE_JSON(reply.json, Json({{"detail", "ليست لديك صلاحية لهذا الإجراء"}}));
        if (status == 404)
            COMPARE_JSON(reply.json, Json({{"detail", "الفرع غير موجود"}}));
        // Refused requests must leave the branch as it was. The 200 rows are left out because a
        // successful PATCH does change it.
        if (status >= 400)
            COMPARE_JSON(_http.get("/branches/" + id, _manager).json, before.json);
    }

    void listIsLimitedToTheUsersBranches_data()
    {
        QTest::addColumn<QString>("who");
        QTest::addColumn<QStringList>("branches");

        // The order counts: main first, then by age. The two "other" entries are the seeded branch
        // without an address and the closed one, so closed branches are listed too.
        QTest::newRow("organisation manager")
            << "org_admin" << QStringList {u"main"_s, u"second"_s, u"other"_s, u"other"_s};
        QTest::newRow("branch admin") << "branch_admin" << QStringList {u"second"_s};
        QTest::newRow("employee") << "employee" << QStringList {u"main"_s};
        QTest::newRow("other organisation") << "other" << QStringList {u"other"_s};
    }

    void listIsLimitedToTheUsersBranches()
    {
        QFETCH(QString, who);
        QFETCH(QStringList, branches);
        const HttpReply reply = _http.get("/branches?page=1&limit=100", _token(who));
        QCOMPARE(reply.status, 200);
        QStringList seen;
        for (const auto &item : reply.json["items"]) {
            const std::string id = item["id"].get<std::string>();
            // Ids differ from run to run, so they are turned back into the words that the rows
            // use. A branch of a foreign organisation would appear as an extra "other" and make
            // the lists differ.
            seen << (id == _mainId ? u"main"_s : id == _secondId ? u"second"_s : u"other"_s);
        }
        QCOMPARE(seen, branches);
        // The total has to count only what this user may see. A total over the whole organisation
        // would give the employee 4 instead of 1.
        COMPARE_JSON(reply.json["total"], branches.size());
    }

    void creatingAndDeletingNeedTheOrganisationManager_data()
    {
        QTest::addColumn<QString>("who");
        QTest::newRow("branch admin") << "branch_admin";
        QTest::newRow("employee") << "employee";
    }

    void creatingAndDeletingNeedTheOrganisationManager()
    {
        QFETCH(QString, who);
        // The body is one that the manager can create a branch with, so the 403 is about the role.
        QCOMPARE(_http.post("/branches", _branchBody("فرع"), _token(who)).status, 403);
        // Each role tries to delete the branch it belongs to, the one it has the best claim to.
        // Even that is refused.
        const HttpReply refused
            = _http.del("/branches/" + (who == u"branch_admin"_s ? _secondId : _mainId), _token(who));
        QCOMPARE(refused.status, 403);
        QVERIFY(refused.json["detail"].is_string());
        // Still the four seeded branches: the refused create added none and the refused delete
        // removed none.
        COMPARE_JSON(_http.get("/branches?page=1&limit=100", _manager).json["total"], 4);
    }

    void pagesSplitTheList()
    {
        // The ids are kept so that the three extra branches can be removed at the end.
        std::vector<std::string> created;
        for (int i = 0; i < 3; ++i)
            created.push_back(_http.post("/branches", _branchBody("فرع " + std::to_string(i)), _manager)
                                  .json["id"]
                                  .get<std::string>());
        const HttpReply first = _http.get("/branches?page=1&limit=2", _manager);
        // Despite its name, this holds page 4, the last one. With 4 seeded and 3 new branches
        // there are 7; at 2 a page that makes 4 pages, and the last has 7 - 3 * 2 = 1 branch.
        const HttpReply third = _http.get("/branches?page=4&limit=2", _manager);
        COMPARE_JSON(first.json["total"], 7);
        COMPARE_JSON(first.json["pages"], 4);
        COMPARE_JSON(first.json["limit"], 2);
        COMPARE_JSON(first.json["items"].size(), 2);
        COMPARE_JSON(third.json["page"], 4);
        COMPARE_JSON(third.json["items"].size(), 1);
        // One page past the end gives an empty list.
        COMPARE_JSON(_http.get("/branches?page=5&limit=2", _manager).json["items"].size(), 0);
        // Paging values out of range or not numeric are refused, not clamped to the nearest valid
        // one. A limit of 100, used throughout this class, is accepted.
        for (const char *query : {"?limit=0", "?page=0", "?page=abc", "?limit=100000"})
            QCOMPARE(_http.get(std::string("/branches") + query, _manager).status, 422);
        // Back to four branches, which other tests count on.
        for (const auto &id : created)
            QCOMPARE(_http.del("/branches/" + id, _manager).status, 204);
    }

    void deletingRemovesTheBranchWithEverythingTiedToIt()
    {
        const std::string id = testsupport::addBranchWithStaff(*_server, 2, "DEL");
        std::string employeeId;
        // Chosen here and not inside the block, because the counts after the delete need it.
        std::string userId = devserver::crypto::newId();
        {
            // Rows are planted directly in the server's database, which spares a chain of requests
            // for each kind. The block ends this handle's life before the server is asked to
            // delete.
            devserver::Database db(_server->dbPath().toStdString());
            const std::string now = _server->clock().isoNow();
            const std::string org = db.queryOne("SELECT org_id FROM branches WHERE id = ?", {id}).value()["org_id"];
            employeeId = db.queryOne("SELECT id FROM employees WHERE branch_id = ? ORDER BY employee_number", {id})
                             .value()["id"];
            // The account row names an organisation but no branch. Deleting the branch can find it
            // only through the employee linked to it in the next statement.
            db.execute("INSERT INTO users (id, org_id, role, email, password_hash, created_at) "
                       "VALUES (?, ?, 'employee', 'del-staff@demo.iq', 'x', ?)",
                {userId, org, now});
            db.execute("UPDATE employees SET user_id = ? WHERE id = ?", {userId, employeeId});
            // Carries both a branch and an employee id, and is counted by both after the delete.
            db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                       "work_date, created_at) VALUES (?, ?, ?, ?, 'check_in', ?, '2026-01-05', ?)",
                {devserver::crypto::newId(), org, id, employeeId, now, now});
            db.execute("INSERT INTO tasks (id, org_id, branch_id, employee_id, title, due_date, created_at) "
                       "VALUES (?, ?, ?, ?, 'مهمة', '2026-01-05', ?)",
                {devserver::crypto::newId(), org, id, employeeId, now});
            db.execute("INSERT INTO leave_requests (id, org_id, branch_id, employee_id, leave_kind, start_date, "
                       "end_date, created_at) VALUES (?, ?, ?, ?, 'daily', '2026-01-06', '2026-01-06', ?)",
                {devserver::crypto::newId(), org, id, employeeId, now});
            // No branch id is written here, so this leave hangs on the employee alone. The same
            // goes for the payout, the bonus and the deduction below.
            db.execute("INSERT INTO employee_leaves (id, org_id, employee_id, leave_kind, start_date, end_date, "
                       "created_at) VALUES (?, ?, ?, 'daily', '2026-01-07', '2026-01-07', ?)",
                {devserver::crypto::newId(), org, employeeId, now});
            // The payout id is kept because the bonus and the deduction refer to it. The delete
            // thus has to cope with rows that point at each other, not just at the employee.
            const std::string payout = devserver::crypto::newId();
            db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, created_at) "
                       "VALUES (?, ?, ?, 500, ?)",
                {payout, org, employeeId, now});
            // A placeholder can stand for a value but not for a table name, so the name is joined
            // into the text. It comes from the fixed list here.
            for (const char *table : {"finance_bonuses", "finance_deductions"})
                db.execute(std::string("INSERT INTO ") + table
                        + " (id, org_id, employee_id, amount, salary_payout_id, created_at) VALUES (?, ?, ?, 10, ?, ?)",
                    {devserver::crypto::newId(), org, employeeId, payout, now});
            db.execute("INSERT INTO fingerprint_terminals (id, org_id, branch_id, name, serial_number, created_at) "
                       "VALUES (?, ?, ?, 'جهاز', 'DEL-SERIAL', ?)",
                {devserver::crypto::newId(), org, id, now});
        }
        // Taken before the delete, to compare with the count afterwards.
        const int mainStaff = _http.get("/branches/" + _mainId, _manager).json["employee_count"].get<int>();

        QCOMPARE(_http.del("/branches/" + id, _manager).status, 204);

        QCOMPARE(_http.get("/branches/" + id, _manager).status, 404);
        // Over HTTP a deleted branch is just a 404, which says nothing about rows left behind.
        // Only the tables themselves can show those.
        devserver::Database db(_server->dbPath().toStdString());
        // The query has to name its count n and take exactly one value.
        const auto count = [&db](const std::string &sql, const std::string &value) {
            return db.queryOne(sql, {value}).value()["n"].get<int>();
        };
        QCOMPARE(count("SELECT COUNT(*) AS n FROM employees WHERE branch_id = ?", id), 0);
        QCOMPARE(count("SELECT COUNT(*) AS n FROM users WHERE id = ?", userId), 0);
        // These tables are searched by branch. The table name is the failure message, so the
        // output tells where rows were left.
        for (const char *table : {"attendance", "tasks", "leave_requests", "fingerprint_terminals"})
            QVERIFY2(count(std::string("SELECT COUNT(*) AS n FROM ") + table + " WHERE branch_id = ?", id) == 0, table);
        // These are searched by employee, since most of them were filled without a branch id.
        // Attendance is in both lists: a row that had merely lost its branch would escape the
        // first search but not this one.
        for (const char *table :
            {"employee_leaves", "salary_payouts", "finance_bonuses", "finance_deductions", "attendance"})
            QVERIFY2(
                count(std::string("SELECT COUNT(*) AS n FROM ") + table + " WHERE employee_id = ?", employeeId) == 0,
                table);
        // The rest of the organisation stays.
        COMPARE_JSON(_http.get("/branches/" + _mainId, _manager).json["employee_count"], mainStaff);
        // The branch administrator's session and branch both survive the removal of a neighbouring
        // branch.
        QCOMPARE(_http.get("/branches/" + _secondId, _branchAdmin).status, 200);
    }

    void deletingTheOrganisationsLastBranchLeavesNone()
    {
        // An organisation of its own: the other organisation's branch stays for the other tests.
        const HttpReply signUp = _http.post("/auth/register-organization",
            {{"email", "owner@lone-demo.iq"}, {"password", "secret-123"}, {"manager_full_name", "سعاد ناجي"},
                {"manager_phone", "07722222222"}, {"manager_job_title", "مديرة"}, {"company_name", "شركة وحيدة"},
                {"business_activity", "تجارة"}, {"branch_name", "الفرع الوحيد"}, {"branch_latitude", 33.5},
                {"branch_longitude", 44.2}, {"branch_radius_meters", 80.0}});
        QCOMPARE(signUp.status, 200);
        const std::string lone = signUp.json["access_token"].get<std::string>();
        const HttpReply own = _http.get("/branches?page=1&limit=100", lone);
        // The expected value is a std::size_t because QCOMPARE does not accept sides of different
        // types.
        QCOMPARE(own.json["items"].size(), std::size_t(1));
        const std::string onlyBranch = own.json["items"][0]["id"].get<std::string>();
        // There is no rule that an organisation must keep a branch: its only one can be deleted as
        // well.
        QCOMPARE(_http.del("/branches/" + onlyBranch, lone).status, 204);
        // The manager's token still works with no branch left, and the list is simply empty.
        COMPARE_JSON(_http.get("/branches?page=1&limit=100", lone).json["total"], 0);
        // The second organisation keeps its one branch, so the delete stayed within the
        // organisation that asked for it.
        COMPARE_JSON(_http.get("/branches?page=1&limit=100", _otherManager).json["total"], 1);
    }
};

QTEST_GUILESS_MAIN(DevServerBranchesTest)
#include "tst_dev_server_branches.moc"
