#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"

#include <QObject>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

namespace {

// Passed through an int data column and cast back in the test. PermissionsNumber and RecordNumber
// change the same employee number through two different endpoints.
enum class Change { PermissionsNumber, PermissionsType, RecordNumber, OwnEmail };

} // namespace

// Who may change an account's permissions, and which older sessions a change ends.
class DevServerAccountPermissionsTest final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void init()
    {
        // Qt Test calls init() before each data row too, so number 1002 exists again after a row
        // has renamed it to 1002X. The server has to be up before the client is bound to it.
        startStandIn(true);
        _http = std::make_unique<DevServerHttp>(*_server);
        _manager = _http->signInAs("org_admin");
    }
    void cleanup()
    {
        // The client was built on *_server, so it goes first.
        _http.reset();
        _server.reset();
    }

    void branchAdministratorCannotChangeTheTypeOrOtherBranches_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("type");
        // Each row has one ground for refusal: here the branch is right and the type changes,
        // below the type stays and the branch is foreign.
        QTest::newRow("own branch employee made administrator") << u"1008"_s << u"branch_admin"_s;
        QTest::newRow("employee of another branch") << u"1001"_s << u"employee"_s;
    }
    void branchAdministratorCannotChangeTheTypeOrOtherBranches()
    {
        QFETCH(QString, number);
        QFETCH(QString, type);
        const std::string admin = _http->signInAs("branch_admin");
        // The id is looked up with the manager's token, so the lookup does not depend on what the
        // branch administrator may see.
        const std::string path = "/employees/" + _employeeId(number.toStdString()) + "/account-permissions";
        const Json body = {{"account_type", type.toStdString()}, {"employee_number", number.toStdString()},
            {"leave_manage_employee_ids", Json::array()}};
        const HttpReply reply = _http->patch(path, body, admin);
        QCOMPARE(reply.status, 403);
        QVERIFY(_http->get(path, _manager).json["account_type"] == Json("employee"));
    }

    void changedSignInDataEndsTheOldSessions_data()
    {
        QTest::addColumn<int>("change");
        QTest::newRow("employee number changed in the account permissions") << int(Change::PermissionsNumber);
        QTest::newRow("type changed in the account permissions") << int(Change::PermissionsType);
        QTest::newRow("employee number changed in the employee's record") << int(Change::RecordNumber);
        QTest::newRow("own e-mail changed") << int(Change::OwnEmail);
    }
    void changedSignInDataEndsTheOldSessions()
    {
        QFETCH(int, change);
        const auto kind = Change(change);
        const bool own = kind == Change::OwnEmail;
        // For OwnEmail this is a second session of the account behind _manager, so one session can
        // make the change while the other is watched.
        const std::string old
            = own ? _http->signInAs("org_admin") : _http->signIn("employee_number", "1002", "Staff#1002");
        // Without this check, a token that never worked would also pass the 401 test below.
        QCOMPARE(_http->get("/auth/me", old).status, 200);
        const std::string employee = "/employees/" + _employeeId("1002");
        HttpReply reply;
        switch (kind) {
        case Change::PermissionsNumber:
            reply = _http->patch(employee + "/account-permissions",
                {{"account_type", "employee"}, {"employee_number", "1002X"},
                    {"leave_manage_employee_ids", Json::array()}},
                _manager);
            // The type sent is still "employee": a new number alone is enough to set role_changed.
            QVERIFY(reply.json["role_changed"] == Json(true));
            break;
        case Change::PermissionsType:
            reply = _http->patch(employee + "/account-permissions",
                {{"account_type", "branch_admin"}, {"email", "f.almusawi@rafidain-demo.iq"},
                    {"branch_ids", Json::array({_http->demoBranchId()})}, {"attendance_enabled", true},
                    {"tasks_enabled", true}},
                _manager);
            QVERIFY(reply.json["role_changed"] == Json(true));
            break;
        case Change::RecordNumber:
            reply = _http->patch(
                employee, {{"branch_id", _http->demoBranchId()}, {"employee_number", "1002X"}}, _manager);
            break;
        case Change::OwnEmail:
            reply = _http->patch("/auth/me",
                {{"full_name", "أحمد عبد الكريم الجبوري"}, {"email", "new.manager@rafidain-demo.iq"}}, _manager);
            // The session that made the change goes on with the token of the answer.
            _manager = reply.json.value("access_token", std::string());
            // Reading with the new token shows both that it works and that the address was stored.
            COMPARE_JSON(_http->get("/auth/me", _manager).json["email"], "new.manager@rafidain-demo.iq");
            break;
        }
        QCOMPARE(reply.status, 200);
        QCOMPARE(_http->get("/auth/me", old).status, 401);
        // A manager's own session is untouched by another account's change.
        QCOMPARE(_http->get("/auth/me", _manager).status, 200);
        // The new number signs in with the old password, so the change ended the session but left
        // the password alone.
        if (kind == Change::PermissionsNumber || kind == Change::RecordNumber)
            QCOMPARE(_http->get("/auth/me", _http->signIn("employee_number", "1002X", "Staff#1002")).status, 200);
    }

    void anUnchangedEmailKeepsTheOtherSessions()
    {
        const std::string other = _http->signInAs("org_admin");
        // The e-mail is sent, but with the seeded value: a changed value ends sessions, not the
        // mere presence of the key.
        const Json manager = DevServerHttp::demoAccount("org_admin");
        const HttpReply reply = _http->patch(
            "/auth/me", {{"full_name", "اسم جديد"}, {"email", manager["email"]}, {"notes", "ملاحظة"}}, _manager);
        QCOMPARE(reply.status, 200);
        QVERIFY(!reply.json.contains("access_token"));
        QCOMPARE(_http->get("/auth/me", other).status, 200);
    }

    void unchangedSignInDataKeepsTheSession()
    {
        const std::string old = _http->signIn("employee_number", "1002", "Staff#1002");
        const std::string path = "/employees/" + _employeeId("1002") + "/account-permissions";
        // Type and number repeat what the account has already. The late minutes are no sign-in
        // data, so role_changed stays false.
        const Json body = {{"account_type", "employee"}, {"employee_number", "1002"},
            {"leave_manage_employee_ids", Json::array()}, {"allowed_late_minutes", 7}};
        const HttpReply reply = _http->patch(path, body, _manager);
        QVERIFY(reply.json["role_changed"] == Json(false));
        QCOMPARE(_http->get("/auth/me", old).status, 200);
    }

    void ownPasswordChangeKeepsItsUserSignedIn()
    {
        // Two sessions of one account: the first changes the password, the second shows what
        // happens to the others.
        const std::string first = _http->signIn("employee_number", "1003", "Staff#1003");
        const std::string second = _http->signIn("employee_number", "1003", "Staff#1003");
        const HttpReply reply = _http->post(
            "/auth/change-password", {{"current_password", "Staff#1003"}, {"new_password", "Fresh#2027"}}, first);
        QCOMPARE(reply.status, 200);
        // A missing key gives an empty string here instead of an exception, so the next line
        // reports it as a plain test failure.
        const std::string fresh = reply.json.value("access_token", std::string());
        QVERIFY(!fresh.empty());
        QCOMPARE(_http->get("/auth/me", fresh).status, 200);
        // The other session of the same account ends.
        QCOMPARE(_http->get("/auth/me", second).status, 401);
    }

    void delegationIsSeeded()
    {
        const Json set = _http->get("/employees/" + _employeeId("1006") + "/account-permissions", _manager).json;
        // The cast is needed because QCOMPARE wants both sides to have the same type.
        QCOMPARE(int(set["leave_manage_employee_ids"].size()), 2);
    }

private:
    // Searches a single page of up to 100 employees with the manager's token, so _manager must be
    // valid when this is called.
    std::string _employeeId(const std::string &number)
    {
        const Json list = _http->get("/employees?limit=100", _manager).json;
        for (const Json &row : list["items"])
            if (row.value("employee_number", std::string()) == number)
                return row["id"].get<std::string>();
        // qFatal ends the process, so an unknown number never becomes a request with an empty id.
        qFatal("no employee %s", number.c_str());
    }

    std::unique_ptr<DevServerHttp> _http;
    // Access token, renewed by init() and replaced when the manager changes the own e-mail.
    std::string _manager;
};

QTEST_GUILESS_MAIN(DevServerAccountPermissionsTest)
#include "tst_dev_server_account_permissions.moc"
