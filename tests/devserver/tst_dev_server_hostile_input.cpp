#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/test_images.h"

#include "database.h"
#include "dev_server.h"
#include "sign_in_limiter.h"

#include <httplib.h>

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <sys/stat.h>

#include <filesystem>
#include <functional>

using namespace Qt::StringLiterals;

using testsupport::DevServerFixture;
using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

namespace {

// What the rows act with: the demo manager's token, a branch and an employee of it.
struct Demo
{
    std::string token;
    std::string branchId;
    std::string employeeId;
    std::string email;
};

using Send = std::function<HttpReply(const DevServerHttp &, const Demo &)>;

std::string nested(const std::string &open, const std::string &inner, const std::string &close, int depth)
{
    std::string text;
    for (int i = 0; i < depth; ++i)
        text += open;
    text += inner;
    for (int i = 0; i < depth; ++i)
        text += close;
    return text;
}

std::string repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

Send postRaw(std::string path, std::string body)
{
    return [path = std::move(path), body = std::move(body)](
               const DevServerHttp &http, const Demo &demo) { return http.send("POST", path, body, demo.token); };
}

Send patchMe(Json fields)
{
    return [fields = std::move(fields)](const DevServerHttp &http, const Demo &demo) {
        Json body = {{"full_name", "مدير المؤسسة"}, {"email", demo.email}};
        body.update(fields);
        return http.patch("/auth/me", body, demo.token);
    };
}

Send newBranch(std::string name)
{
    return [name = std::move(name)](const DevServerHttp &http, const Demo &demo) {
        const Json body = {{"name", name}, {"latitude", 33.3}, {"longitude", 44.4}, {"radius_meters", 100.0}};
        return http.post("/branches", body, demo.token);
    };
}

Send bonus(std::string amountLiteral)
{
    return [amountLiteral = std::move(amountLiteral)](const DevServerHttp &http, const Demo &demo) {
        return http.send("POST", "/finance/bonus",
            R"({"employee_id": ")" + demo.employeeId + R"(", "amount": )" + amountLiteral + "}", demo.token);
    };
}

Send search(std::string encoded)
{
    return [encoded = std::move(encoded)](const DevServerHttp &http, const Demo &demo) {
        return http.get("/branches/" + demo.branchId + "/employees-roster?search=" + encoded, demo.token);
    };
}

Send profileImage(std::function<std::string()> bytes)
{
    return [bytes = std::move(bytes)](const DevServerHttp &http, const Demo &demo) {
        return http.upload("/auth/me/profile-image", "file", "photo.png", bytes(), "image/png", demo.token);
    };
}

// Five wrong passwords for one account from this address, then a sixth.
HttpReply sixthWrongPassword(const DevServerHttp &http, const Demo &demo)
{
    const Json wrong = {{"email", demo.email}, {"password", "not-the-password"}};
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const HttpReply reply = http.post("/auth/login", wrong);
        if (reply.status != 400)
            return reply;
    }
    return http.post("/auth/login", wrong);
}

std::string detailText(const Json &reply)
{
    const Json &detail = reply.is_object() ? reply.value("detail", Json()) : Json();
    if (detail.is_string())
        return detail.get<std::string>();
    if (detail.is_array() && !detail.empty() && detail[0].is_object() && detail[0]["msg"].is_string())
        return detail[0]["msg"].get<std::string>();
    return {};
}

std::size_t fileCount(const std::filesystem::path &folder)
{
    std::size_t count = 0;
    for ([[maybe_unused]] const auto &entry : std::filesystem::directory_iterator(folder))
        ++count;
    return count;
}

unsigned modeOf(const std::string &path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return 07777;
    return info.st_mode & 0777U;
}

const char *const kEverything
    = "SELECT (SELECT COUNT(*) FROM branches) || '|' || (SELECT COUNT(*) FROM finance_bonuses)"
      " || '|' || (SELECT group_concat(full_name || IFNULL(notes, '') || "
      "IFNULL(profile_image_url, ''), ',') FROM users) AS n";

} // namespace

Q_DECLARE_METATYPE(Send)

class DevServerHostileInputTest final : public QObject
{
    Q_OBJECT

private:
    DevServerFixture _server; // with the default sign-in limits
    DevServerHttp _http {_server};
    Demo _demo;

    [[nodiscard]] std::string _stored() const
    {
        devserver::Database db(_server.dbPath().toStdString());
        return db.queryOne(kEverything).value()["n"].get<std::string>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo.email = DevServerHttp::demoAccount("org_admin")["email"].get<std::string>();
        _demo.token = _http.signInAs("org_admin");
        _demo.branchId = _http.demoBranchId();
        QVERIFY(!_demo.token.empty() && !_demo.branchId.empty());
        devserver::Database db(_server.dbPath().toStdString());
        _demo.employeeId = db.queryOne("SELECT id FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0 "
                                       "ORDER BY id LIMIT 1",
                                 {_demo.branchId})
                               .value()["id"]
                               .get<std::string>();
    }

    void aHostileRequestIsRefusedAndStoresNothing_data()
    {
        QTest::addColumn<Send>("send");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("detail"); // part of the answer's text; a 200 row answers an empty page

        const std::string html = "<html><script>alert(document.cookie)</script></html>";
        QTest::newRow("a sign-in field nested 100,000 deep")
            << postRaw("/auth/login", R"({"email": )" + nested("[", "", "]", 100000) + R"(, "password": "x"})") << 422
            << u"متداخل بأكثر من 64 مستوى"_s;
        QTest::newRow("objects nested 65 deep in a profile change")
            << patchMe(Json::parse(R"({"notes": )" + nested(R"({"a": )", "1", "}", 65) + "}")) << 422
            << u"متداخل بأكثر من 64 مستوى"_s;
        QTest::newRow("a branch name of 201 characters")
            << newBranch(repeated("ب", 201)) << 422 << u"الحقل \"name\" أطول من 200 حرف"_s;
        QTest::newRow("a branch name of 2 MB")
            << newBranch(repeated("x", 2 * 1024 * 1024)) << 422 << u"الحقل \"name\" أطول من 200 حرف"_s;
        QTest::newRow("notes of 2,001 characters")
            << patchMe({{"notes", repeated("م", 2001)}}) << 422 << u"الحقل \"notes\" أطول من 2000 حرف"_s;
        QTest::newRow("a bonus of 1e308") << bonus("1e308") << 422 << u"قيمة الحقل \"amount\" خارج المدى"_s;
        QTest::newRow("a bonus of 2^70") << bonus("1180591620717411303424") << 422
                                         << u"قيمة الحقل \"amount\" خارج المدى"_s;
        QTest::newRow("a bonus past the double range") << bonus("1e400") << 422 << u"جسم الطلب ليس JSON صالحاً"_s;
        QTest::newRow("a bonus just over 10^12")
            << bonus("1000000000000.5") << 422 << u"قيمة الحقل \"amount\" خارج المدى"_s;
        QTest::newRow("a branch name of zero-width spaces")
            << newBranch("\u200b\u200c\u200d") << 422 << u"الحقل \"name\" لا يمكن أن يتكون من أحرف غير مرئية"_s;
        QTest::newRow("a full name of non-breaking and zero-width spaces")
            << patchMe({{"full_name", " \u00a0\u200b\u202f\ufeff "}}) << 422
            << u"الحقل \"full_name\" لا يمكن أن يتكون من أحرف غير مرئية"_s;
        QTest::newRow("a search for %") << search("%25") << 200 << QString();
        QTest::newRow("a search for _") << search("_") << 200 << QString();
        QTest::newRow("a search for \\%") << search("%5C%25") << 200 << QString();
        QTest::newRow("a PNG signature followed by HTML")
            << profileImage([html] { return std::string("\x89PNG\r\n\x1a\n", 8) + html; }) << 422
            << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a whole PNG with HTML after its end")
            << profileImage([html] { return testsupport::encodedImage("PNG") + html; }) << 422
            << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a whole JPEG with HTML after its end")
            << profileImage([html] { return testsupport::encodedImage("JPEG") + html; }) << 422
            << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a PNG with a broken chunk checksum") << profileImage([] {
            std::string png = testsupport::encodedImage("PNG");
            png[20] = static_cast<char>(png[20] ^ 0x01); // inside IHDR
            return png;
        }) << 422 << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a JPEG cut before its end") << profileImage([] {
            const std::string jpeg = testsupport::encodedImage("JPEG");
            return jpeg.substr(0, jpeg.size() - 2);
        }) << 422 << u"الملف ليس صورة مدعومة"_s;
        // Last: it blocks sign-ins from this address for the rest of the run.
        QTest::newRow("a sixth wrong password")
            << Send(sixthWrongPassword) << 429 << u"محاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً"_s;
    }

    void aHostileRequestIsRefusedAndStoresNothing()
    {
        QFETCH(Send, send);
        QFETCH(int, status);
        QFETCH(QString, detail);
        const std::string before = _stored();
        const std::size_t uploads = fileCount(_server.dbPath().toStdString() + "-uploads");

        const HttpReply reply = send(_http, _demo);
        QCOMPARE(reply.status, status);
        if (detail.isEmpty()) {
            COMPARE_JSON(reply.json["total"], 0);
            COMPARE_JSON(reply.json["items"], Json::array());
        } else {
            QVERIFY2(
                QString::fromStdString(detailText(reply.json)).contains(detail), reply.body.substr(0, 300).c_str());
        }
        QCOMPARE(QString::fromStdString(_stored()), QString::fromStdString(before));
        QCOMPARE(fileCount(_server.dbPath().toStdString() + "-uploads"), uploads);
        // The server still answers.
        QCOMPARE(_http.get("/auth/me", _demo.token).status, 200);
    }

    void theLimitsThemselvesAreTaken()
    {
        const HttpReply branch = newBranch(repeated("ب", 200))(_http, _demo);
        QCOMPARE(branch.status, 201);
        COMPARE_JSON(branch.json["name"], repeated("ب", 200));
        const HttpReply me = patchMe({{"notes", repeated("م", 2000)}})(_http, _demo);
        QCOMPARE(me.status, 200);
        COMPARE_JSON(me.json["notes"], repeated("م", 2000));
        QCOMPARE(bonus("1000000000000")(_http, _demo).status, 201);
        const HttpReply nested64 = patchMe(Json::parse(R"({"extra": )" + nested("[", "", "]", 63) + "}"))(_http, _demo);
        QCOMPARE(nested64.status, 200);
        // Ordinary searches still find.
        devserver::Database db(_server.dbPath().toStdString());
        const std::string number = db.queryOne("SELECT employee_number FROM employees WHERE id = ?", {_demo.employeeId})
                                       .value()["employee_number"]
                                       .get<std::string>();
        const HttpReply byNumber = search(number)(_http, _demo);
        QCOMPARE(byNumber.status, 200);
        COMPARE_JSON(byNumber.json["total"], 1);
    }

    void anUploadIsServedAsWhatItIsAndGoesWithItsRecord()
    {
        const std::string png = testsupport::encodedImage("PNG");
        const auto upload = [&](const std::string &path) {
            return _http.upload(path, "file", "photo.png", png, "image/png", _demo.token);
        };
        const std::string documents = "/employees/" + _demo.employeeId + "/id-documents";
        const HttpReply first = upload("/employees/" + _demo.employeeId + "/profile-image");
        QCOMPARE(first.status, 200);
        const std::string firstUrl = first.json["profile_image_url"].get<std::string>();

        httplib::Client client("127.0.0.1", _server.port());
        const auto served = client.Get(firstUrl.c_str());
        QVERIFY(served);
        QCOMPARE(served->status, 200);
        QCOMPARE(QString::fromStdString(served->get_header_value("Content-Type")), u"image/png"_s);
        QCOMPARE(QString::fromStdString(served->get_header_value("X-Content-Type-Options")), u"nosniff"_s);
        QVERIFY(served->body == png);

        const HttpReply second = upload("/employees/" + _demo.employeeId + "/profile-image");
        QCOMPARE(second.status, 200);
        QCOMPARE(_http.get(firstUrl).status, 404); // the replaced photo is gone
        QCOMPARE(_http.get(second.json["profile_image_url"].get<std::string>()).status, 200);

        const HttpReply withDocument = upload(documents);
        QCOMPARE(withDocument.status, 200);
        const std::string document = withDocument.json["id_document_urls"].back().get<std::string>();
        QCOMPARE(_http.get(document).status, 200);
        QCOMPARE(
            _http
                .del(documents + "?doc_url=" + QUrl::toPercentEncoding(QString::fromStdString(document)).toStdString(),
                    _demo.token)
                .status,
            200);
        QCOMPARE(_http.get(document).status, 404);
    }

    void storedFilesAreTheOwnersAlone()
    {
        const std::string db = _server.dbPath().toStdString();
        QCOMPARE(modeOf(db), 0600U);
        QCOMPARE(modeOf(db + "-wal"), 0600U);
        QCOMPARE(modeOf(db + "-uploads"), 0700U);

        // A database and uploads folder left readable by an older run are narrowed on the next start.
        QTemporaryDir dir;
        const std::string path = dir.filePath(u"older.db"_s).toStdString();
        {
            devserver::ServerOptions options;
            options.dbPath = path;
            devserver::DevServer first(options);
        }
        ::chmod(path.c_str(), 0644);
        ::chmod((path + "-uploads").c_str(), 0755);
        devserver::ServerOptions options;
        options.dbPath = path;
        devserver::DevServer again(options);
        QCOMPARE(modeOf(path), 0600U);
        QCOMPARE(modeOf(path + "-wal"), 0600U);
        QCOMPARE(modeOf(path + "-uploads"), 0700U);
    }

    void aBlockedSignInSaysWhenToRetry()
    {
        DevServerFixture server(true, [](devserver::ServerOptions &options) {
            options.signInFailureLimit = 2;
            options.signInWindowSeconds = 300;
        });
        const Json account = DevServerHttp::demoAccount("employee");
        const Json wrong = {{"employee_number", account["employee_number"]}, {"password", "not-it"}};
        const Json right = {{"employee_number", account["employee_number"]}, {"password", account["password"]}};
        httplib::Client client("127.0.0.1", server.port());
        const auto post = [&](const Json &body) { return client.Post("/auth/login", body.dump(), "application/json"); };
        QCOMPARE(post(right)->status, 200); // a success before leaves nothing to count
        QCOMPARE(post(wrong)->status, 400);
        QCOMPARE(post(wrong)->status, 400);
        for (const Json &body : {wrong, right}) {
            const auto blocked = post(body);
            QCOMPARE(blocked->status, 429); // never 401, which would sign the client out
            const int retryAfter = std::stoi(blocked->get_header_value("Retry-After"));
            QVERIFY2(retryAfter > 0 && retryAfter <= 300, blocked->get_header_value("Retry-After").c_str());
            COMPARE_JSON(Json::parse(blocked->body)["detail"], "محاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً");
        }
    }

    void theAttemptWindowSlidesAndASuccessClearsTheAccount()
    {
        using namespace std::chrono;
        steady_clock::time_point now {};
        devserver::SignInLimiter limiter(3, seconds(600), [&now] { return now; });
        const auto failAt = [&](int second, const std::string &account, const std::string &address) {
            now = steady_clock::time_point {} + seconds(second);
            limiter.recordFailure(account, address);
        };
        failAt(0, "a", "10.0.0.1");
        failAt(100, "a", "10.0.0.2");
        failAt(200, "a", "10.0.0.3");
        now = steady_clock::time_point {} + seconds(250);
        QVERIFY(limiter.retryAfter("a", "10.0.0.9") == std::optional<long long>(350)); // by account
        QVERIFY(limiter.retryAfter("b", "10.0.0.9") == std::nullopt);
        now = steady_clock::time_point {} + seconds(600);
        QVERIFY(limiter.retryAfter("a", "10.0.0.9") == std::nullopt); // the first failure left the window

        failAt(601, "b", "10.0.0.7");
        failAt(602, "c", "10.0.0.7");
        failAt(603, "d", "10.0.0.7");
        QVERIFY(limiter.retryAfter("e", "10.0.0.7") == std::optional<long long>(598)); // by address
        limiter.recordSuccess("b");
        QVERIFY(limiter.retryAfter("e", "10.0.0.7") == std::optional<long long>(598)); // the address keeps its count

        failAt(700, "f", "10.0.0.8");
        failAt(701, "f", "10.0.0.9");
        limiter.recordSuccess("f");
        failAt(702, "f", "10.0.0.10");
        QVERIFY(limiter.retryAfter("f", "10.0.0.11") == std::nullopt);

        devserver::SignInLimiter off(0, seconds(600), [&now] { return now; });
        for (int i = 0; i < 10; ++i)
            off.recordFailure("a", "x");
        QVERIFY(off.retryAfter("a", "x") == std::nullopt);
    }
};

QTEST_GUILESS_MAIN(DevServerHostileInputTest)
#include "tst_dev_server_hostile_input.moc"
