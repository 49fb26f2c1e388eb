#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"

#include <QObject>
#include <QTest>

#include <memory>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

// Who may change an account's permissions, and which older sessions a change ends.
class DevServerAccountPermissionsTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        _server = std::make_unique<testsupport::DevServerFixture>(true);
        _http = std::make_unique<DevServerHttp>(*_server);
        _manager = _http->signInAs("org_admin");
    }
    void cleanup()
    {
        _http.reset();
        _server.reset();
    }

    void branchAdministratorCannotChangeTheTypeOrOtherBranches_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("type");
        QTest::newRow("own branch employee made administrator") << u"1008"_s << u"branch_admin"_s;
        QTest::newRow("employee of another branch") << u"1001"_s << u"employee"_s;
    }
    void branchAdministratorCannotChangeTheTypeOrOtherBranches()
    {
        QFETCH(QString, number);
        QFETCH(QString, type);
        const std::string admin = _http->signInAs("branch_admin");
        const std::string path = "/employees/" + _employeeId(number.toStdString()) + "/account-permissions";
        const Json body = {{"account_type", type.toStdString()}, {"employee_number", number.toStdString()},
            {"leave_manage_employee_ids", Json::array()}};
        const HttpReply reply = _http->patch(path, body, admin);
        QCOMPARE(reply.status, 403);
        QVERIFY(_http->get(path, _manager).json["account_type"] == Json("employee"));
    }

    void changedSignInDataEndsTheOldSessions_data()
    {
        QTest::addColumn<bool>("changeNumber");
        QTest::newRow("employee number changed") << true;
        QTest::newRow("type changed") << false;
    }
    void changedSignInDataEndsTheOldSessions()
    {
        QFETCH(bool, changeNumber);
        const std::string old = _http->signIn("employee_number", "1002", "Staff#1002");
        QCOMPARE(_http->get("/auth/me", old).status, 200);
        const std::string path = "/employees/" + _employeeId("1002") + "/account-permissions";
        Json body = changeNumber ? Json {{"account_type", "employee"}, {"employee_number", "1002X"},
                        {"leave_manage_employee_ids", Json::array()}}
                                 : Json {{"account_type", "branch_admin"}, {"email", "f.almusawi@rafidain-demo.iq"},
                                     {"branch_ids", Json::array({_http->demoBranchId()})}, {"attendance_enabled", true},
                                     {"tasks_enabled", true}};
        const HttpReply reply = _http->patch(path, body, _manager);
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.json["role_changed"] == Json(true));
        QCOMPARE(_http->get("/auth/me", old).status, 401);
        // A manager's own session is untouched by another account's change.
        QCOMPARE(_http->get("/auth/me", _manager).status, 200);
        if (changeNumber)
            QCOMPARE(_http->get("/auth/me", _http->signIn("employee_number", "1002X", "Staff#1002")).status, 200);
    }

    void unchangedSignInDataKeepsTheSession()
    {
        const std::string old = _http->signIn("employee_number", "1002", "Staff#1002");
        const std::string path = "/employees/" + _employeeId("1002") + "/account-permissions";
        const Json body = {{"account_type", "employee"}, {"employee_number", "1002"},
            {"leave_manage_employee_ids", Json::array()}, {"allowed_late_minutes", 7}};
        const HttpReply reply = _http->patch(path, body, _manager);
        QVERIFY(reply.json["role_changed"] == Json(false));
        QCOMPARE(_http->get("/auth/me", old).status, 200);
    }

    void ownPasswordChangeKeepsItsUserSignedIn()
    {
        const std::string first = _http->signIn("employee_number", "1003", "Staff#1003");
        const std::string second = _http->signIn("employee_number", "1003", "Staff#1003");
        const HttpReply reply = _http->post(
            "/auth/change-password", {{"current_password", "Staff#1003"}, {"new_password", "Fresh#2027"}}, first);
        QCOMPARE(reply.status, 200);
        const std::string fresh = reply.json.value("access_token", std::string());
        QVERIFY(!fresh.empty());
        QCOMPARE(_http->get("/auth/me", fresh).status, 200);
        // The other session of the same account ends.
        QCOMPARE(_http->get("/auth/me", second).status, 401);
    }

    void delegationIsSeeded()
    {
        const Json set = _http->get("/employees/" + _employeeId("1006") + "/account-permissions", _manager).json;
        QCOMPARE(int(set["leave_manage_employee_ids"].size()), 2);
    }

private:
    std::string _employeeId(const std::string &number)
    {
        const Json list = _http->get("/employees?limit=100", _manager).json;
        for (const Json &row : list["items"])
            if (row.value("employee_number", std::string()) == number)
                return row["id"].get<std::string>();
        qFatal("no employee %s", number.c_str());
    }

    std::unique_ptr<testsupport::DevServerFixture> _server;
    std::unique_ptr<DevServerHttp> _http;
    std::string _manager;
};

QTEST_GUILESS_MAIN(DevServerAccountPermissionsTest)
#include "tst_dev_server_account_permissions.moc"
