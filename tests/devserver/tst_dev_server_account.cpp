#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"

#include "database.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

namespace {

// Whole images: the stand-in checks an upload to its end marker.
std::string png()
{
    return testsupport::encodedImage("PNG");
}

std::string jpeg()
{
    return testsupport::encodedImage("JPEG");
}

// The Z marks an instant as UTC. Emptiness is checked before back(), which is undefined on an
// empty string.
bool endsWithZ(const Json &value)
{
    return value.is_string() && !value.get<std::string>().empty() && value.get<std::string>().back() == 'Z';
}

} // namespace

// The tests run in the order of their declaration against one server, and what they write stays
// for the rest of the run. A test that edits a demo account others use has to put it back, and one
// that creates accounts needs addresses of its own.
class DevServerAccountTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    // The tables send many wrong passwords from one address; the attempt limit has its own test.
    DevServerAccountTest()
        : StandInTest(true, [](devserver::ServerOptions &options) { options.signInFailureLimit = 0; })
    { }

private:
    // Bound while the object is being constructed, so the base class must already have created
    // _server by then. The base is constructed before the members, which makes this order hold.
    DevServerHttp _http {*_server};

    // The status is not looked at: with a token that has ended, the result is the body of the
    // refusal and not a profile.
    Json _me(const std::string &token) const { return _http.get("/auth/me", token).json; }

private Q_SLOTS:
    void profileCarriesEveryKey_data()
    {
        QTest::addColumn<QString>("role");
        // Tells whether the account is backed by an employee record; the id and salary checks
        // below follow from it.
        QTest::addColumn<bool>("hasEmployeeRow");
        QTest::newRow("organisation manager") << "org_admin" << false;
        QTest::newRow("branch admin") << "branch_admin" << true;
        QTest::newRow("employee") << "employee" << true;
        QTest::newRow("app admin") << "app_admin" << false;
    }

    void profileCarriesEveryKey()
    {
        QFETCH(QString, role);
        QFETCH(bool, hasEmployeeRow);
        const auto account = DevServerHttp::demoAccount(role.toStdString());
        const HttpReply reply = _http.get("/auth/me", _http.signInAs(role.toStdString()));
        QCOMPARE(reply.status, 200);
        const Json &me = reply.json;
        // contains() is also true for a key that holds null. A manager without an employee record
        // must still get employee_id and salary, so a client can tell "no value" from a key that
        // was dropped.
        for (const char *key :
            {"user_id", "employee_id", "email", "role", "organization_name", "business_activity", "branch_name",
                "branch_address", "full_name", "job_title", "employee_number", "salary", "salary_type", "phone",
                "notes", "profile_image_url", "work_start_time", "work_end_time", "push_manager_notifications_enabled",
                "push_employee_notifications_enabled", "org_id", "branch_id", "organization_email", "is_active",
                "credentials_revision", "can_manage_leaves", "leave_manage_employee_ids", "created_at"})
            QVERIFY2(me.contains(key), key);
        COMPARE_JSON(me["role"], role.toStdString());
        COMPARE_JSON(me["full_name"], account["name"]);
        QVERIFY(me["user_id"].is_string());
        // Both sides are compared as booleans, so this also fails when an account without an
        // employee record gets an id. The salary below works the same way.
        QCOMPARE(me["employee_id"].is_string(), hasEmployeeRow);
        QCOMPARE(me["salary"].is_number(), hasEmployeeRow);
        COMPARE_JSON(me["push_manager_notifications_enabled"], true);
        QVERIFY(me["leave_manage_employee_ids"].is_array());
        QVERIFY(endsWithZ(me["created_at"]));
        // The fixed hours and the branch name are checked for the employee alone; the other roles
        // have to carry the keys, with no value laid down here.
        if (role == QLatin1String("employee")) {
            COMPARE_JSON(me["employee_number"], account["employee_number"]);
            COMPARE_JSON(me["work_start_time"], "09:00");
            COMPARE_JSON(me["work_end_time"], "17:00");
            QVERIFY(me["branch_name"].is_string());
        }
    }

    void managerEditsOwnProfile()
    {
        const std::string token = _http.signInAs("org_admin");
        // The name has blanks on both sides and the e-mail has capitals, to show that the first is
        // trimmed and the second stored in lower case.
        const HttpReply reply = _http.patch("/auth/me",
            {{"full_name", "  أحمد الجبوري  "}, {"email", "Boss@Rafidain-Demo.iq"}, {"phone", nullptr},
                {"notes", "ملاحظة"}, {"job_title", "المدير التنفيذي"}, {"organization_name", "شركة الرافدين"},
                {"business_activity", "تجارة"}},
            token);
        QCOMPARE(reply.status, 200);
        COMPARE_JSON(reply.json["full_name"], "أحمد الجبوري");
        COMPARE_JSON(reply.json["email"], "boss@rafidain-demo.iq");
        COMPARE_JSON(reply.json["phone"], nullptr);
        COMPARE_JSON(reply.json["job_title"], "المدير التنفيذي");
        COMPARE_JSON(reply.json["organization_name"], "شركة الرافدين");
        // A new e-mail ends the older sessions; this one goes on with the token of the answer.
        QCOMPARE(_http.get("/auth/me", token).status, 401);
        // value() falls back to an empty string when the key is absent, so a missing token shows
        // up as a failed comparison below and not as an exception.
        const std::string fresh = reply.json.value("access_token", std::string());
        Json profile = reply.json;
        // The token comes with this answer only; a plain read of the profile has no such key, and
        // the two must otherwise be equal.
        profile.erase("access_token");
        COMPARE_JSON(_me(fresh), profile);
        // The new e-mail signs in; the old one no longer does.
        const auto manager = DevServerHttp::demoAccount("org_admin");
        QVERIFY(!_http.signIn("email", "boss@rafidain-demo.iq", manager["password"]).empty());
        QVERIFY(_http.signIn("email", manager["email"], manager["password"]).empty());
        // Puts back the name and e-mail that other tests sign in with. The organisation's name is
        // not in this body, and the branch admin's check below still expects the one set above.
        QCOMPARE(_http
                     .patch("/auth/me",
                         {{"full_name", manager["name"]}, {"email", manager["email"]}, {"phone", nullptr},
                             {"notes", nullptr}},
                         fresh)
                     .status,
            200);

        // A branch admin cannot rename the organisation, nor take another account's e-mail.
        const std::string admin = _http.signInAs("branch_admin");
        const Json adminBefore = _me(admin);
        const HttpReply ignored = _http.patch("/auth/me",
            {{"full_name", "زينب العبيدي"}, {"email", DevServerHttp::demoAccount("branch_admin")["email"]},
                {"phone", "07800000000"}, {"notes", nullptr}, {"organization_name", "اسم آخر"}},
            admin);
        // The foreign field is passed over, not refused: the request succeeds and the organisation
        // keeps its name.
        QCOMPARE(ignored.status, 200);
        COMPARE_JSON(ignored.json["organization_name"], "شركة الرافدين");
        // The address is written partly in capitals, so the clash has to be found whatever the
        // case.
        const HttpReply taken = _http.patch("/auth/me",
            {{"full_name", "زينب"}, {"email", "MANAGER@rafidain-demo.iq"}, {"phone", nullptr}, {"notes", nullptr}},
            admin);
        QCOMPARE(taken.status, 400);
        QVERIFY(taken.json["detail"].is_string());
        // The administrator's profile as it was, for the other tests.
        QCOMPARE(_http
                     .patch("/auth/me",
                         {{"full_name", adminBefore["full_name"]}, {"email", adminBefore["email"]},
                             {"phone", adminBefore["phone"]}, {"notes", adminBefore["notes"]}},
                         admin)
                     .status,
            200);
    }

    void employeeEditsOwnProfile()
    {
        const std::string token = _http.signInAs("employee");
        // Read before the first change, as the last request restores the profile from it.
        const Json before = _me(token);
        // A phone of nothing but blanks is stored as null, the same as no phone. Unlike the
        // manager above, the employee also sends working hours.
        const HttpReply reply = _http.patch("/auth/me",
            {{"full_name", "محمد علي"}, {"phone", "   "}, {"notes", nullptr}, {"work_start_time", "08:30"},
                {"work_end_time", "16:30"}},
            token);
        QCOMPARE(reply.status, 200);
        COMPARE_JSON(reply.json["full_name"], "محمد علي");
        COMPARE_JSON(reply.json["phone"], nullptr);
        COMPARE_JSON(reply.json["work_start_time"], "08:30");
        const HttpReply badTime = _http.patch("/auth/me",
            {{"full_name", "محمد علي"}, {"phone", nullptr}, {"notes", nullptr}, {"work_start_time", "8h"},
                {"work_end_time", nullptr}},
            token);
        QCOMPARE(badTime.status, 422);
        // A refused change must leave the stored hours as the accepted request set them.
        COMPARE_JSON(_me(token)["work_start_time"], "08:30");
        // The employee's profile as it was, for the other tests.
        QCOMPARE(
            _http
                .patch("/auth/me",
                    {{"full_name", before["full_name"]}, {"phone", before["phone"]}, {"notes", before["notes"]},
                        {"work_start_time", before["work_start_time"]}, {"work_end_time", before["work_end_time"]}},
                    token)
                .status,
            200);
    }

    void notificationSwitches()
    {
        const std::string token = _http.signInAs("branch_admin");
        // An empty change is valid and returns the current switches.
        HttpReply reply = _http.patch("/auth/me/notification-settings", Json::object(), token);
        QCOMPARE(reply.status, 200);
        COMPARE_JSON(reply.json["push_manager_notifications_enabled"], true);
        // A change touches only the switch it names: the manager switch stays on while this one
        // goes off.
        reply = _http.patch("/auth/me/notification-settings", {{"push_employee_notifications_enabled", false}}, token);
        COMPARE_JSON(reply.json["push_employee_notifications_enabled"], false);
        COMPARE_JSON(reply.json["push_manager_notifications_enabled"], true);
        // The text "no" is not taken for false. The read below shows that the earlier setting
        // outlived the refusal.
        QCOMPARE(
            _http.patch("/auth/me/notification-settings", {{"push_manager_notifications_enabled", "no"}}, token).status,
            422);
        COMPARE_JSON(_me(token)["push_employee_notifications_enabled"], false);
    }

    void changePassword()
    {
        // This account keeps the new password when the test is over, so no later test can sign in
        // to it with the demo one.
        const auto account = DevServerHttp::demoAccounts()[5];
        const std::string number = account["employee_number"].get<std::string>();
        const std::string password = account["password"].get<std::string>();
        const std::string token = _http.signIn("employee_number", number, password);
        QVERIFY(!token.empty());

        const HttpReply wrong = _http.post(
            "/auth/change-password", {{"current_password", "not-it"}, {"new_password", "new-secret"}}, token);
        QCOMPARE(wrong.status, 400); // never 401: the client would sign out
        QVERIFY(wrong.json["detail"].is_string());
        // The current password is right here, so the refusal can only be about the new one, which
        // has three characters.
        QCOMPARE(_http.post("/auth/change-password", {{"current_password", password}, {"new_password", "abc"}}, token)
                     .status,
            422);
        // Neither refusal above may have changed the password.
        QVERIFY(!_http.signIn("employee_number", number, password).empty());

        const HttpReply changed = _http.post(
            "/auth/change-password", {{"current_password", password}, {"new_password", "new-secret"}}, token);
        QCOMPARE(changed.status, 200);
        // Both halves are needed: the old password has stopped working and the new one has
        // started.
        QVERIFY(_http.signIn("employee_number", number, password).empty());
        QVERIFY(!_http.signIn("employee_number", number, "new-secret").empty());
    }

    void profileImage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail"); // the whole answer of a refusal

        // The literal needs its j delimiter: the message contains a closing bracket followed by a
        // quote, which would end a plain raw string early.
        const QString notAnImage = uR"j({"detail": [{"loc": ["body", "file"], "type": "value_error",
            "msg": "الملف ليس صورة مدعومة (PNG أو JPEG أو WebP)"}]})j"_s;
        QTest::newRow("png") << QByteArray::fromStdString(png()) << "file" << 200 << QString();
        QTest::newRow("jpeg named .heic") << QByteArray::fromStdString(jpeg()) << "file" << 200 << QString();
        QTest::newRow("text pretending to be an image")
            << QByteArray("hello, not an image") << "file" << 422 << notAnImage;
        QTest::newRow("empty file") << QByteArray() << "file" << 422 << notAnImage;
        // The bytes are a good image, but they arrive under another part name, so the answer is
        // that the file is missing and not that it is unreadable.
        QTest::newRow("wrong part name")
            << QByteArray::fromStdString(png()) << "image" << 422
            << uR"j({"detail": [{"loc": ["body", "file"], "msg": "الملف مطلوب", "type": "missing"}]})j"_s;
        // A JPEG with 6 MiB of zeros behind it. The size has to be what refuses it, with 413, and
        // not the content check with its 422.
        QTest::newRow("too large") << QByteArray::fromStdString(jpeg() + std::string(6 * 1024 * 1024, '\0')) << "file"
                                   << 413 << uR"j({"detail": "حجم الصورة أكبر من المسموح"})j"_s;
    }

    void profileImage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, field);
        QFETCH(int, status);
        QFETCH(QString, detail);
        const std::string token = _http.signInAs("org_admin");
        const Json before = _me(token);
        // Each row goes out as photo.heic with the type image/jpeg, even the PNG and the plain
        // text. The outcome must therefore follow from the bytes, not from the name or the
        // declared type.
        const HttpReply reply = _http.upload(
            "/auth/me/profile-image", field.toStdString(), "photo.heic", bytes.toStdString(), "image/jpeg", token);
        QCOMPARE(reply.status, status);
        if (status != 200) {
            // The whole refusal is compared, but without regard to the order of its keys.
            COMPARE_JSON_BODY_ANY_ORDER(reply.body, detail.toStdString());
            COMPARE_JSON(_me(token)["profile_image_url"], before["profile_image_url"]);
            return;
        }
        const std::string url = reply.json["profile_image_url"].get<std::string>();
        // rfind() with position 0 can match at the start only, so this asks whether the path
        // begins with the prefix.
        QVERIFY2(url.rfind("/uploads/profile-", 0) == 0, url.c_str());
        // The name the client gave the file must not turn up in the address.
        QVERIFY(url.find("photo") == std::string::npos);
        const HttpReply image = _http.get(url); // served without a token
        QCOMPARE(image.status, 200);
        // The picture comes back byte for byte, neither scaled nor encoded again.
        QCOMPARE(QByteArray::fromStdString(image.body), bytes);
        QVERIFY(image.contentType.rfind("image/", 0) == 0);
    }

    void uploadNeedsTheToken()
    {
        QCOMPARE(_http.upload("/auth/me/profile-image", "file", "a.png", png(), "image/png", {}).status, 401);
        QCOMPARE(_http.get("/uploads/../devserver.db").status, 404);
    }

    void organisationSignUp()
    {
        // The address goes into the query as it stands, so callers write %40 for the @ sign. A
        // status other than 200 gives null, which equals neither true nor false and fails either
        // check.
        const auto available = [this](const std::string &email) {
            const HttpReply reply = _http.get("/auth/register-organization/check-email?email=" + email);
            return reply.status == 200 ? reply.json["available"] : Json();
        };
        COMPARE_JSON(available("new.owner%40example.com"), true);
        // An address in use is found in spite of its capitals. The empty and the malformed address
        // below also get a plain false, not an error.
        COMPARE_JSON(available("SUPPORT%40Corvantile-Demo.iq"), false);
        COMPARE_JSON(available(""), false);
        COMPARE_JSON(available("not-an-address"), false);

        Json body
            = {{"email", " New.Owner@Example.com "}, {"password", "owner-pass"}, {"manager_full_name", "سلمى كريم"},
                {"manager_phone", "07712345678"}, {"manager_job_title", "مديرة"}, {"company_name", "مخابز النخيل"},
                {"business_activity", "مخابز"}, {"branch_name", "فرع الأعظمية"}, {"branch_latitude", 33.37},
                {"branch_longitude", 44.36}, {"branch_radius_meters", 80.0}, {"branch_address", "بغداد، الأعظمية"}};
        const HttpReply created = _http.post("/auth/register-organization", body);
        QCOMPARE(created.status, 200);
        COMPARE_JSON(created.json["role"], "org_admin");
        const std::string token = created.json["access_token"].get<std::string>();
        const Json me = _me(token);
        COMPARE_JSON(me["email"], "new.owner@example.com");
        COMPARE_JSON(me["organization_name"], "مخابز النخيل");
        const HttpReply branches = _http.get("/branches?page=1&limit=100", token);
        // Sign-up creates the first branch along with the organisation, and as the only one it
        // must be the main branch.
        COMPARE_JSON(branches.json["total"], 1);
        COMPARE_JSON(branches.json["items"][0]["is_main"], true);
        COMPARE_JSON(branches.json["items"][0]["address"], "بغداد، الأعظمية");
        COMPARE_JSON(available("new.owner%40example.com"), false);

        // The same body again fails on its e-mail, which now belongs to an account.
        const HttpReply again = _http.post("/auth/register-organization", body);
        QCOMPARE(again.status, 400);
        QVERIFY(again.json["detail"].is_string());
        body.erase("company_name");
        body["email"] = "third@example.com";
        QCOMPARE(_http.post("/auth/register-organization", body).status, 422);
        // The sign-up without a company name must not leave half an account behind, so its address
        // is still free.
        COMPARE_JSON(available("third%40example.com"), true);
    }

    void organisationSignUpRefusesShortNamesAndRadiusOutsideTheGeofenceRange_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("radius");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("status");
        // The blanks around the letter do not count towards the length of two.
        QTest::newRow("one-letter manager name") << "manager_full_name" << 80.0 << " س " << 422;
        QTest::newRow("one-letter job title") << "manager_job_title" << 80.0 << "م" << 422;
        QTest::newRow("one-letter company") << "company_name" << 80.0 << "ش" << 422;
        QTest::newRow("one-letter branch name") << "branch_name" << 80.0 << "ف" << 422;
        QTest::newRow("two-letter names pass") << "branch_name" << 80.0 << "فر" << 200;
        // The key is empty in the radius rows, so all names stay valid and the radius alone
        // decides. Both limits belong to the range: 5 and 500 pass, 4 and 505 do not.
        QTest::newRow("radius below 5") << "" << 4.0 << "" << 422;
        QTest::newRow("radius above 500") << "" << 505.0 << "" << 422;
        QTest::newRow("radius of 5 passes") << "" << 5.0 << "" << 200;
        QTest::newRow("radius of 500 passes") << "" << 500.0 << "" << 200;
    }
    void organisationSignUpRefusesShortNamesAndRadiusOutsideTheGeofenceRange()
    {
        QFETCH(QString, key);
        QFETCH(double, radius);
        QFETCH(QString, text);
        QFETCH(int, status);
        // Accepted sign-ups stay in the database, and a second one with the same e-mail would be
        // refused for that reason. The counter outlives the single row, so each row gets an
        // address of its own.
        static int sequence = 0;
        const std::string email = "range-" + std::to_string(++sequence) + "@example.com";
        Json body = {{"email", email}, {"password", "owner-pass"}, {"manager_full_name", "سلمى كريم"},
            {"manager_phone", "07712345678"}, {"manager_job_title", "مديرة"}, {"company_name", "مخابز النخيل"},
            {"business_activity", "خدمات"}, {"branch_name", "فرع الأعظمية"}, {"branch_latitude", 33.37},
            {"branch_longitude", 44.36}, {"branch_radius_meters", radius}};
        if (!key.isEmpty())
            body[key.toStdString()] = text.toStdString();
        const HttpReply reply = _http.post("/auth/register-organization", body);
        QCOMPARE(reply.status, status);
        if (status == 422) {
            const std::string message = reply.json["detail"][0]["msg"].get<std::string>();
            // Looks for at least one character of the Arabic block, so the user gets a message in
            // their language while its wording stays free.
            QVERIFY2(QString::fromStdString(message).contains(QRegularExpression(u"[\\x{0600}-\\x{06FF}]"_s)),
                message.c_str());
            COMPARE_JSON(_http.get("/auth/register-organization/check-email?email=" + email).json["available"], true);
        }
    }

    void supportContactNeedsNoToken()
    {
        const HttpReply reply = _http.get("/app/support-contact");
        QCOMPARE(reply.status, 200);
        QVERIFY(reply.json["support_phone"].is_string());
        // Only the key is required here; the number itself may be null.
        QVERIFY(reply.json.contains("support_whatsapp"));
    }

    void privacyPolicy_data()
    {
        QTest::addColumn<QString>("role");
        // The status expected for writing and for deleting; success differs between the two, 200
        // against 204.
        QTest::addColumn<int>("putStatus");
        QTest::addColumn<int>("deleteStatus");
        QTest::newRow("organisation manager") << "org_admin" << 403 << 403;
        QTest::newRow("employee") << "employee" << 403 << 403;
        QTest::newRow("app admin") << "app_admin" << 200 << 204;
    }

    void privacyPolicy()
    {
        QFETCH(QString, role);
        QFETCH(int, putStatus);
        QFETCH(int, deleteStatus);
        const std::string token = _http.signInAs(role.toStdString());
        // Read without a token, as anyone may see the policy.
        const Json before = _http.get("/app/privacy-policy").json;
        const HttpReply put
            = _http.put("/app/privacy-policy", {{"title", "سياسة الخصوصية"}, {"body", "  النص\n"}}, token);
        QCOMPARE(put.status, putStatus);
        if (putStatus != 200) {
            // Compared after each of the two refusals, so a delete that answers 403 but still
            // removes the text would be noticed.
            COMPARE_JSON(_http.get("/app/privacy-policy").json, before);
            QCOMPARE(_http.del("/app/privacy-policy", token).status, deleteStatus);
            COMPARE_JSON(_http.get("/app/privacy-policy").json, before);
            return;
        }
        // The text keeps its leading blanks and its line break, unlike the names in a profile,
        // which are trimmed.
        COMPARE_JSON(put.json["body"], "  النص\n");
        QVERIFY(endsWithZ(put.json["updated_at"]));
        COMPARE_JSON(_http.get("/app/privacy-policy").json, put.json);
        // A title of one blank counts as empty.
        QCOMPARE(_http.put("/app/privacy-policy", {{"title", " "}, {"body", "x"}}, token).status, 422);
        QCOMPARE(_http.del("/app/privacy-policy", token).status, deleteStatus);
        // After the delete the address still answers with an object: an empty body and a title
        // that is a string. A reader needs no separate case for a policy that is not there. The
        // text is not put back afterwards.
        const Json empty = _http.get("/app/privacy-policy").json;
        COMPARE_JSON(empty["body"], "");
        QVERIFY(empty["title"].is_string());
    }

    void switchedOffEmployeeLosesTheSession()
    {
        // This account stays switched off after the test, so later tests cannot sign in with it.
        const auto account = DevServerHttp::demoAccounts()[6];
        const std::string number = account["employee_number"].get<std::string>();
        const std::string token = _http.signIn("employee_number", number, account["password"]);
        // Shows that the token works first, so the 401 below can only come from the switch.
        QCOMPARE(_http.get("/auth/me", token).status, 200);
        {
            // The block closes this second connection before the next request reaches the server.
            devserver::Database db(_server->dbPath().toStdString());
            db.execute("UPDATE employees SET is_active = 0 WHERE employee_number = ?", {number});
        }
        QCOMPARE(_http.get("/auth/me", token).status, 401);
        const HttpReply signIn
            = _http.post("/auth/login", {{"password", account["password"]}, {"employee_number", number}});
        // The password is right, so the answer is 403 for the account and not the 401 that the old
        // token gets above.
        QCOMPARE(signIn.status, 403);
        QVERIFY(signIn.json["detail"].is_string());
    }
};

QTEST_GUILESS_MAIN(DevServerAccountTest)
#include "tst_dev_server_account.moc"
