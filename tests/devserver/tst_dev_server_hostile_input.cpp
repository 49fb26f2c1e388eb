#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"

#include "database.h"
#include "dev_server.h"
#include "image_check.h"
#include "sign_in_limiter.h"

#include <httplib.h>

#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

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
    // The manager's own e-mail: patchMe sends it back unchanged, and sixthWrongPassword fails its
    // sign-ins against it.
    std::string email;
};

using Send = std::function<HttpReply(const DevServerHttp &, const Demo &)>;

// Puts inner between depth openings and as many closings: nested("[", "", "]", 3) gives "[[[]]]".
// It loops instead of recursing, so 100,000 levels cost no stack here.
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

// Repeats a piece, not a byte. An Arabic letter takes two bytes in UTF-8, so 201 of them make 402
// bytes, and the rows can show that the limits count characters.
std::string repeated(const std::string &piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

// Sends the text as it is, without a pass through Json, so the deep nesting reaches the server
// unaltered.
Send postRaw(std::string path, std::string body)
{
    return [path = std::move(path), body = std::move(body)](
               const DevServerHttp &http, const Demo &demo) { return http.send("POST", path, body, demo.token); };
}

Send patchMe(Json fields)
{
    // The fields are laid over a body that has a name and an e-mail. update() overwrites equal
    // keys, so a row on full_name replaces the default, while a row on notes adds a field.
    return [fields = std::move(fields)](const DevServerHttp &http, const Demo &demo) {
        Json body = {{"full_name", "مدير المؤسسة"}, {"email", demo.email}};
        body.update(fields);
        return http.patch("/auth/me", body, demo.token);
    };
}

// A write by the organisation's manager; "{branch}" and "{employee}" in the path are the demo's.
Send managerWrite(std::string method, std::string path, Json body)
{
    // Captures copies, since the closure is called long after the arguments are gone. The captures
    // are const, so each call fills in its own copy of the path.
    return [=](const DevServerHttp &http, const Demo &demo) {
        std::string target = path;
        // Each placeholder is replaced at its first occurrence; a path without any, such as that
        // of the password change, goes out unchanged.
        for (const auto &[placeholder, value] :
            {std::pair {std::string("{branch}"), demo.branchId}, {std::string("{employee}"), demo.employeeId}})
            if (const auto at = target.find(placeholder); at != std::string::npos)
                target.replace(at, placeholder.size(), value);
        return http.send(method, target, body.dump(), demo.token);
    };
}

// The demo employee made a branch administrator with this e-mail to sign in with.
Send adminEmail(std::string email)
{
    return managerWrite("PATCH", "/employees/{employee}/account-permissions",
        {{"account_type", "branch_admin"}, {"email", std::move(email)}, {"branch_ids", Json::array()},
            {"attendance_enabled", false}, {"tasks_enabled", false}});
}

// The address has a default, so that rows on the name need not give one.
Send newBranch(std::string name, std::string address = "بغداد")
{
    return [name = std::move(name), address = std::move(address)](const DevServerHttp &http, const Demo &demo) {
        const Json body
            = {{"name", name}, {"address", address}, {"latitude", 33.3}, {"longitude", 44.4}, {"radius_meters", 100.0}};
        return http.post("/branches", body, demo.token);
    };
}

// Only the number varies. With the same other fields a number of 32 digits is accepted, so a
// refusal points to the number.
Send newEmployee(std::string number)
{
    return [number = std::move(number)](const DevServerHttp &http, const Demo &demo) {
        const Json body = {{"branch_id", demo.branchId}, {"employee_number", number}, {"full_name", "موظف جديد"},
            {"password", "Staff#9000"}, {"salary", 500000}, {"salary_type", "monthly"}};
        return http.post("/employees", body, demo.token);
    };
}

// A whole PNG whose pixel data is no zlib stream, its chunk checksum made right again.
std::string pngWithUndecodablePixels()
{
    std::string png = testsupport::encodedImage("PNG");
    // A PNG chunk is a four-byte length, a four-byte type, the data and a four-byte checksum, so
    // the length ends just before the type found here.
    const std::size_t type = png.find("IDAT");
    // Reads the lower two bytes of the big-endian length, so the chunk must be shorter than 65,536
    // bytes: 0x01 and 0x2C give 256 + 44 = 300. The casts keep a byte above 0x7F from turning
    // negative.
    const auto length = static_cast<std::size_t>(
        static_cast<unsigned char>(png[type - 2]) << 8 | static_cast<unsigned char>(png[type - 1]));
    // Skips the type and the two bytes of the zlib header, so the failure lies in the compressed
    // stream itself: a first byte of 0xFF announces a deflate block of the reserved type.
    for (std::size_t i = type + 4 + 2; i < type + 4 + length; ++i)
        png[i] = static_cast<char>(0xFF);
    // The checksum covers type and data but not the length field, hence 4 + length bytes from the
    // type on.
    const std::uint32_t crc = devserver::crc32(std::string_view(png).substr(type, 4 + length));
    // Written with the high byte first, by shifts of 24, 16, 8 and 0. With a stale checksum the
    // file could be refused for that already, and the pixel data would go untested.
    for (int i = 0; i < 4; ++i)
        png[type + 4 + length + static_cast<std::size_t>(i)] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

// Takes the amount as text, because a literal such as 1e400 fits no double and could not be
// carried in a Json number.
Send bonus(std::string amountLiteral)
{
    return [amountLiteral = std::move(amountLiteral)](const DevServerHttp &http, const Demo &demo) {
        return http.send("POST", "/finance/bonus",
            R"({"employee_id": ")" + demo.employeeId + R"(", "amount": )" + amountLiteral + "}", demo.token);
    };
}

// The term must come percent-encoded: "%25" reaches the server as a single percent sign.
Send search(std::string encoded)
{
    return [encoded = std::move(encoded)](const DevServerHttp &http, const Demo &demo) {
        return http.get("/branches/" + demo.branchId + "/employees-roster?search=" + encoded, demo.token);
    };
}

// The bytes are made when the row runs, not when the table is built. Name and type claim a PNG
// whatever the bytes are, also in the JPEG rows.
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
    // 400 is the plain answer to a wrong password; any other one ends the loop and becomes the
    // result.
    for (int attempt = 1; attempt <= 5; ++attempt) {
        const HttpReply reply = http.post("/auth/login", wrong);
        if (reply.status != 400)
            return reply;
    }
    return http.post("/auth/login", wrong);
}

// Brings both forms of an error to one text: a plain string, or a list whose first object has a
// msg. Any other shape gives an empty string, in which no expected text can be found.
std::string detailText(const Json &reply)
{
    const Json &detail = reply.is_object() ? reply.value("detail", Json()) : Json();
    if (detail.is_string())
        return detail.get<std::string>();
    if (detail.is_array() && !detail.empty() && detail[0].is_object() && detail[0]["msg"].is_string())
        return detail[0]["msg"].get<std::string>();
    return {};
}

// Counts the direct entries only, and throws if the folder does not exist.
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
    // 07777 has bits outside the 0777 mask used below, so a failed stat equals no mode that a test
    // may expect.
    if (::stat(path.c_str(), &info) != 0)
        return 07777;
    return info.st_mode & 0777U;
}

// Folds three counts and the users' texts into one string, such as "3|12|40|...", so that one
// comparison covers them all. IFNULL is needed because joining a NULL with || gives NULL, and
// group_concat would then leave that user out.
const char *const kEverything
    = "SELECT (SELECT COUNT(*) FROM branches) || '|' || (SELECT COUNT(*) FROM finance_bonuses)"
      " || '|' || (SELECT COUNT(*) FROM employees)"
      " || '|' || (SELECT group_concat(full_name || IFNULL(notes, '') || "
      "IFNULL(profile_image_url, ''), ',') FROM users) AS n";

// A client on a loopback address of its own: one plain HTTP/1.1 exchange over a socket bound to that address.
struct Peer
{
    int port = 0;
    std::string address;
    // Not sent by itself: a guess that needs to be signed in passes it to post() as the bearer.
    std::string token;

    [[nodiscard]] HttpReply post(const std::string &path, const Json &body, const std::string &bearer = {}) const
    {
        // Dumped first, because Content-Length counts the bytes of the encoded text and not its
        // characters.
        const std::string payload = body.dump();
        // Connection: close matters to exchange(), which takes the end of the connection for the
        // end of the answer.
        std::string request = "POST " + path
            + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
              "Content-Type: application/json\r\nContent-Length: "
            + std::to_string(payload.size()) + "\r\n";
        if (!bearer.empty())
            request += "Authorization: Bearer " + bearer + "\r\n";
        request += "\r\n" + payload;
        return exchange(request);
    }

private:
    // When the socket cannot be opened, bound or connected, or the answer does not look like
    // HTTP/1.1, the reply goes back as it was constructed.
    [[nodiscard]] HttpReply exchange(const std::string &request) const
    {
        HttpReply reply;
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The port stays 0, so the system picks a free one and only the source address is fixed.
        // Linux lets a socket bind to any address of the loopback block without setting it up.
        sockaddr_in local {};
        local.sin_family = AF_INET;
        ::inet_pton(AF_INET, address.c_str(), &local.sin_addr);
        sockaddr_in remote {};
        remote.sin_family = AF_INET;
        remote.sin_port = htons(static_cast<std::uint16_t>(port));
        ::inet_pton(AF_INET, "127.0.0.1", &remote.sin_addr);
        // The chain stops at the first failure, so no step runs on a socket that the one before
        // could not prepare. A partial send counts as a failure too, and MSG_NOSIGNAL turns a
        // closed connection into an error instead of a signal that ends the test.
        if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&local), sizeof local) != 0
            || ::connect(fd, reinterpret_cast<sockaddr *>(&remote), sizeof remote) != 0
            || ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(request.size())) {
            if (fd >= 0)
                ::close(fd);
            return reply;
        }
        std::string answer;
        char buffer[4096];
        // recv gives 0 once the server has closed and a negative number on an error; both end the
        // loop.
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        const std::size_t headerEnd = answer.find("\r\n\r\n");
        if (answer.rfind("HTTP/1.1 ", 0) != 0 || headerEnd == std::string::npos)
            return reply;
        // "HTTP/1.1 " has nine characters, so the three digits of the status begin at index 9:
        // "HTTP/1.1 429" gives 429.
        reply.status = std::stoi(answer.substr(9, 3));
        reply.body = answer.substr(headerEnd + 4);
        // The last argument turns exceptions off: a body that is no JSON becomes a discarded
        // value.
        reply.json = Json::parse(reply.body, nullptr, false);
        return reply;
    }
};

using Guess = std::function<HttpReply(const Peer &, int)>;

} // namespace

// Lets QTest carry the two function types in data columns. The macro has to stand outside any
// namespace, hence after the anonymous one is closed.
Q_DECLARE_METATYPE(Send)
Q_DECLARE_METATYPE(Guess)

class DevServerHostileInputTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    // With the default sign-in limits.
    DevServerHostileInputTest()
        : StandInTest(true)
    { }

private:
    DevServerHttp _http {*_server};
    Demo _demo;

    [[nodiscard]] std::string _stored() const
    {
        // Opened anew for each reading: a separate connection sees what the server has committed,
        // not what it still holds in a transaction.
        devserver::Database db(_server->dbPath().toStdString());
        return db.queryOne(kEverything).value()["n"].get<std::string>();
    }

private Q_SLOTS:
    void initTestCase()
    {
        _demo.email = DevServerHttp::demoAccount("org_admin")["email"].get<std::string>();
        _demo.token = _http.signInAs("org_admin");
        _demo.branchId = _http.demoBranchId();
        QVERIFY(!_demo.token.empty() && !_demo.branchId.empty());
        devserver::Database db(_server->dbPath().toStdString());
        // The rows need an employee of the demo branch with a user account and without the proxy
        // flag; the order by id makes the choice the same for the same data.
        _demo.employeeId = db.queryOne("SELECT id FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0 "
                                       "AND user_id IS NOT NULL ORDER BY id LIMIT 1",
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
        // A parser that recurses once per level could run out of stack here, so the depth has to
        // be stopped early.
        QTest::newRow("a sign-in field nested 100,000 deep")
            << postRaw("/auth/login", R"({"email": )" + nested("[", "", "]", 100000) + R"(, "password": "x"})") << 422
            << u"متداخل بأكثر من 64 مستوى"_s;
        // With the object of the body itself this makes 66 levels; the depth of exactly 64 is sent
        // in theLimitsThemselvesAreTaken.
        QTest::newRow("objects nested 65 deep in a profile change")
            << patchMe(Json::parse(R"({"notes": )" + nested(R"({"a": )", "1", "}", 65) + "}")) << 422
            << u"متداخل بأكثر من 64 مستوى"_s;
        // One character over the length that theLimitsThemselvesAreTaken sends successfully; the
        // two together pin the boundary.
        QTest::newRow("a branch name of 201 characters")
            << newBranch(repeated("ب", 201)) << 422 << u"الحقل \"name\" أطول من 200 حرف"_s;
        QTest::newRow("a branch name of 2 MB")
            << newBranch(repeated("x", 2 * 1024 * 1024)) << 422 << u"الحقل \"name\" أطول من 200 حرف"_s;
        QTest::newRow("notes of 2,001 characters")
            << patchMe({{"notes", repeated("م", 2001)}}) << 422 << u"الحقل \"notes\" أطول من 2000 حرف"_s;
        // A valid double, so it parses and the range check has to stop it. 1e400 below fits no
        // double and fails as JSON already.
        QTest::newRow("a bonus of 1e308") << bonus("1e308") << 422 << u"قيمة الحقل \"amount\" خارج المدى"_s;
        // Too large for 64 bits, so turning it into an integer before the range check would
        // overflow.
        QTest::newRow("a bonus of 2^70") << bonus("1180591620717411303424") << 422
                                         << u"قيمة الحقل \"amount\" خارج المدى"_s;
        QTest::newRow("a bonus past the double range") << bonus("1e400") << 422 << u"جسم الطلب ليس JSON صالحاً"_s;
        // The bound itself is accepted, so half a unit more shows that nothing is rounded before
        // the comparison.
        QTest::newRow("a bonus just over 10^12")
            << bonus("1000000000000.5") << 422 << u"قيمة الحقل \"amount\" خارج المدى"_s;
        // Three characters long, so a check for an empty name alone would let it pass although
        // nothing of it can be seen.
        QTest::newRow("a branch name of zero-width spaces")
            << newBranch("\u200b\u200c\u200d") << 422 << u"الحقل \"name\" لا يمكن أن يتكون من أحرف غير مرئية"_s;
        QTest::newRow("a full name of non-breaking and zero-width spaces")
            << patchMe({{"full_name", " \u00a0\u200b\u202f\ufeff "}}) << 422
            << u"الحقل \"full_name\" لا يمكن أن يتكون من أحرف غير مرئية"_s;
        QTest::newRow("a branch address of 1 MB")
            << newBranch("فرع العنوان", repeated("x", 1024 * 1024)) << 422 << u"الحقل \"address\" أطول من 500 حرف"_s;
        QTest::newRow("an employee number of 100,000 digits")
            << newEmployee(repeated("7", 100000)) << 422 << u"الحقل \"employee_number\" أطول من 32 حرف"_s;
        QTest::newRow("an employee number of one invisible character")
            << newEmployee("\u2063") << 422 << u"الحقل \"employee_number\" لا يمكن أن يتكون من أحرف غير مرئية"_s;
        QTest::newRow("a description of 2,001 characters")
            << patchMe({{"description", repeated("و", 2001)}}) << 422 << u"الحقل \"description\" أطول من 2000 حرف"_s;
        QTest::newRow("a notification body of 2,001 characters")
            << patchMe({{"body", repeated("ن", 2001)}}) << 422 << u"الحقل \"body\" أطول من 2000 حرف"_s;
        QTest::newRow("any other text of 2,001 characters")
            << patchMe({{"website", repeated("w", 2001)}}) << 422 << u"الحقل \"website\" أطول من 2000 حرف"_s;
        QTest::newRow("a phone of 33 digits")
            << patchMe({{"phone", repeated("7", 33)}}) << 422 << u"الحقل \"phone\" أطول من 32 حرف"_s;
        QTest::newRow("a terminal address of 65 characters")
            << managerWrite("PUT", "/integrations/fingerprint/branches/{branch}/terminal",
                   {{"serial_number", "AF-1"}, {"lan_ip", repeated("1", 65)}})
            << 422 << u"الحقل \"lan_ip\" أطول من 64 حرف"_s;
        // The current password is wrong as well, yet the expected answer is about the length, so
        // the length has to be checked first.
        QTest::newRow("a new password of 129 characters") << managerWrite(
            "POST", "/auth/change-password", {{"current_password", "not-it"}, {"new_password", repeated("p", 129)}})
                                                          << 422 << u"الحقل \"new_password\" أطول من 128 حرف"_s;
        QTest::newRow("an administrator's e-mail without an at sign")
            << adminEmail("abc") << 422 << u"البريد الإلكتروني غير صالح"_s;
        // The length is given because a plain C string would end at the NUL: 4 characters, the NUL
        // and 12 more make 17.
        QTest::newRow("an administrator's e-mail holding a NUL")
            << adminEmail(std::string("boss\0@rafidain.iq", 17)) << 422 << u"البريد الإلكتروني غير صالح"_s;
        QTest::newRow("an administrator's e-mail of invisible characters")
            << adminEmail("\u200b@\u200b.\u200b") << 422 << u"البريد الإلكتروني غير صالح"_s;
        QTest::newRow("an administrator's e-mail of 501 characters")
            << adminEmail(repeated("a", 490) + "@rafidain.iq") << 422 << u"الحقل \"email\" أطول من 254 حرف"_s;
        // In an SQL LIKE pattern % and _ are wildcards, and either would list the whole branch.
        // The empty page shows that they are looked for as plain characters, also behind a
        // backslash in the third row.
        QTest::newRow("a search for %") << search("%25") << 200 << QString();
        QTest::newRow("a search for _") << search("_") << 200 << QString();
        QTest::newRow("a search for \\%") << search("%5C%25") << 200 << QString();
        // The eight signature bytes satisfy a check of the file's beginning only. html is captured
        // by copy, since the closure runs after this function has returned.
        QTest::newRow("a PNG signature followed by HTML")
            << profileImage([html] { return std::string("\x89PNG\r\n\x1a\n", 8) + html; }) << 422
            << u"الملف ليس صورة مدعومة"_s;
        // The picture in front is whole, so only a look at what follows its end can refuse it.
        QTest::newRow("a whole PNG with HTML after its end")
            << profileImage([html] { return testsupport::encodedImage("PNG") + html; }) << 422
            << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a whole JPEG with HTML after its end")
            << profileImage([html] { return testsupport::encodedImage("JPEG") + html; }) << 422
            << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a PNG with a broken chunk checksum") << profileImage([] {
            std::string png = testsupport::encodedImage("PNG");
            // Signature, chunk length and type take 16 bytes and the width four more, so byte 20
            // is the first of the height. The checksum stays as it was and no longer fits.
            png[20] = static_cast<char>(png[20] ^ 0x01); // inside IHDR
            return png;
        }) << 422 << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a PNG whose pixel data does not inflate")
            << profileImage(pngWithUndecodablePixels) << 422 << u"الملف ليس صورة مدعومة"_s;
        QTest::newRow("a JPEG cut before its end") << profileImage([] {
            // The two bytes cut off are the end marker of the JPEG.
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
        // The uploads lie in a folder named after the database file. Counting them catches a
        // picture that was refused but left on disk.
        const std::size_t uploads = fileCount(_server->dbPath().toStdString() + "-uploads");

        const HttpReply reply = send(_http, _demo);
        QCOMPARE(reply.status, status);
        // An empty detail marks the search rows, which succeed and have to find nothing.
        if (detail.isEmpty()) {
            COMPARE_JSON(reply.json["total"], 0);
            COMPARE_JSON(reply.json["items"], Json::array());
        } else {
            QVERIFY2(
                QString::fromStdString(detailText(reply.json)).contains(detail), reply.body.substr(0, 300).c_str());
        }
        QCOMPARE(QString::fromStdString(_stored()), QString::fromStdString(before));
        QCOMPARE(fileCount(_server->dbPath().toStdString() + "-uploads"), uploads);
        // The server still answers.
        QCOMPARE(_http.get("/auth/me", _demo.token).status, 200);
    }

    void theLimitsThemselvesAreTaken()
    {
        // Uses the same helpers as the refused rows, with values that lie exactly on the limits;
        // the closure is made and called at once.
        const HttpReply branch = newBranch(repeated("ب", 200), repeated("ع", 500))(_http, _demo);
        QCOMPARE(branch.status, 201);
        COMPARE_JSON(branch.json["name"], repeated("ب", 200));
        COMPARE_JSON(branch.json["address"], repeated("ع", 500));
        const HttpReply employee = newEmployee(repeated("9", 32))(_http, _demo);
        QCOMPARE(employee.status, 200);
        COMPARE_JSON(employee.json["employee_number"], repeated("9", 32));
        const HttpReply me = patchMe({{"notes", repeated("م", 2000)}})(_http, _demo);
        QCOMPARE(me.status, 200);
        COMPARE_JSON(me.json["notes"], repeated("م", 2000));
        QCOMPARE(bonus("1000000000000")(_http, _demo).status, 201);
        // 63 arrays and the object of the body make exactly 64 levels, the deepest that is taken.
        const HttpReply nested64 = patchMe(Json::parse(R"({"extra": )" + nested("[", "", "]", 63) + "}"))(_http, _demo);
        QCOMPARE(nested64.status, 200);
        // Ordinary searches still find.
        devserver::Database db(_server->dbPath().toStdString());
        // The counterpart of the wildcard rows: an ordinary term must still match. The employee
        // just added to the same branch, with 32 nines, must not be found along with this one.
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

        // A bare client, because the headers of the answer are checked too. It sends no token, and
        // the picture is served all the same.
        httplib::Client client("127.0.0.1", _server->port());
        const auto served = client.Get(firstUrl.c_str());
        QVERIFY(served);
        QCOMPARE(served->status, 200);
        QCOMPARE(QString::fromStdString(served->get_header_value("Content-Type")), u"image/png"_s);
        // Tells a browser to keep to the declared type and not to guess another from the bytes.
        QCOMPARE(QString::fromStdString(served->get_header_value("X-Content-Type-Options")), u"nosniff"_s);
        QVERIFY(served->body == png);

        // The same bytes get a URL of their own: the first one has to vanish while the second
        // works.
        const HttpReply second = upload("/employees/" + _demo.employeeId + "/profile-image");
        QCOMPARE(second.status, 200);
        QCOMPARE(_http.get(firstUrl).status, 404); // the replaced photo is gone
        QCOMPARE(_http.get(second.json["profile_image_url"].get<std::string>()).status, 200);

        const HttpReply withDocument = upload(documents);
        QCOMPARE(withDocument.status, 200);
        // The new document is the last in the list, so documents that were there before do not
        // matter.
        const std::string document = withDocument.json["id_document_urls"].back().get<std::string>();
        QCOMPARE(_http.get(document).status, 200);
        // The URL travels as a query value, so its slashes and other reserved characters have to
        // be encoded.
        QCOMPARE(
            _http
                .del(documents + "?doc_url=" + QUrl::toPercentEncoding(QString::fromStdString(document)).toStdString(),
                    _demo.token)
                .status,
            200);
        QCOMPARE(_http.get(document).status, 404);
    }

    void theFilesOfADeletedRecordGoWithIt_data()
    {
        QTest::addColumn<QString>("record"); // the route of the record; its picture at record + picture
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("urlKey");
        devserver::Database db(_server->dbPath().toStdString());
        // A task outside any recurring series, so that the row is about one record alone.
        const std::string task
            = db.queryOne("SELECT id FROM tasks WHERE recurring_series_id IS NULL ORDER BY id LIMIT 1").value()["id"];
        const std::string admin
            = db.queryOne("SELECT id FROM users WHERE email = 'karrada.deputy@rafidain-demo.iq'").value()["id"];
        QTest::newRow("a task and its completion photo")
            << QString::fromStdString("/tasks/" + task) << u"/completion-image"_s << u"completion_image_url"_s;
        QTest::newRow("a branch administrator and his photo")
            << QString::fromStdString("/branch-admins/" + admin) << u"/profile-image"_s << u"profile_image_url"_s;
    }
    void theFilesOfADeletedRecordGoWithIt()
    {
        QFETCH(QString, record);
        QFETCH(QString, picture);
        QFETCH(QString, urlKey);
        const HttpReply uploaded = _http.upload((record + picture).toStdString(), "file", "photo.png",
            testsupport::encodedImage("PNG"), "image/png", _demo.token);
        QCOMPARE(uploaded.status, 200);
        const std::string url = uploaded.json[urlKey.toStdString()].get<std::string>();
        // Without this success the 404 at the end could come from a URL that never worked.
        QCOMPARE(_http.get(url).status, 200);
        const HttpReply deleted = _http.del(record.toStdString(), _demo.token);
        QVERIFY2(deleted.status == 200 || deleted.status == 204, deleted.body.c_str());
        QCOMPARE(_http.get(url).status, 404);
    }

    void storedFilesAreTheOwnersAlone()
    {
        const std::string db = _server->dbPath().toStdString();
        QCOMPARE(modeOf(db), 0600U);
        // The write-ahead log holds recent changes in readable form, so it needs the same mode as
        // the database.
        QCOMPARE(modeOf(db + "-wal"), 0600U);
        QCOMPARE(modeOf(db + "-uploads"), 0700U);

        // A database and uploads folder left readable by an older run are narrowed on the next start.
        QTemporaryDir dir;
        const std::string path = dir.filePath(u"older.db"_s).toStdString();
        {
            // The inner scope ends the first server before the modes are widened, so the second
            // start meets the files of a finished run.
            devserver::ServerOptions options;
            options.dbPath = path;
            devserver::DevServer first(options);
        }
        ::chmod(path.c_str(), 0644);
        ::chmod((path + "-uploads").c_str(), 0755);
        devserver::ServerOptions options;
        options.dbPath = path;
        // Constructing the server is enough to narrow the modes. It has to live through the
        // checks, since SQLite removes the log when the last connection closes.
        devserver::DevServer again(options);
        QCOMPARE(modeOf(path), 0600U);
        QCOMPARE(modeOf(path + "-wal"), 0600U);
        QCOMPARE(modeOf(path + "-uploads"), 0700U);
    }

    void aBlockedSignInSaysWhenToRetry()
    {
        // A server of its own, so that two failures suffice and the block stays away from the
        // other tests.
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
        // The right password is refused as well while the block lasts; a different answer would
        // tell which one is right.
        for (const Json &body : {wrong, right}) {
            const auto blocked = post(body);
            QCOMPARE(blocked->status, 429); // never 401, which would sign the client out
            // stoi throws on an empty string, so a missing header fails the test too.
            const int retryAfter = std::stoi(blocked->get_header_value("Retry-After"));
            QVERIFY2(retryAfter > 0 && retryAfter <= 300, blocked->get_header_value("Retry-After").c_str());
            COMPARE_JSON(Json::parse(blocked->body)["detail"], "محاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً");
        }
    }

    void theAttemptWindowSlidesAndASuccessClearsTheAccount()
    {
        using namespace std::chrono;
        steady_clock::time_point now {};
        // Three attempts for each account and each address in 600 seconds. The clock is a function
        // that returns now, so the test sets the time itself and never waits.
        devserver::SignInLimiter limiter(3, 3, seconds(600), [&now] { return now; });
        // Seconds are absolute, not steps. No value means that the attempt is let through and
        // counted; a number is the seconds left to wait.
        const auto attemptAt = [&](int second, const std::string &account, const std::string &address) {
            now = steady_clock::time_point {} + seconds(second);
            return limiter.reserve(account, address);
        };
        QVERIFY(attemptAt(0, "a", "10.0.0.1") == std::nullopt);
        QVERIFY(attemptAt(100, "a", "10.0.0.2") == std::nullopt);
        QVERIFY(attemptAt(200, "a", "10.0.0.3") == std::nullopt);
        // The oldest of the three attempts was made at 0 and leaves the window at 600: 600 - 250 =
        // 350.
        QVERIFY(attemptAt(250, "a", "10.0.0.9") == std::optional<long long>(350)); // by account
        QVERIFY(attemptAt(250, "b", "10.0.0.9") == std::nullopt);
        // At exactly 600 the attempt from second 0 no longer counts, which leaves those from 100
        // and 200.
        QVERIFY(attemptAt(600, "a", "10.0.0.9") == std::nullopt); // the first attempt left the window

        QVERIFY(attemptAt(601, "b", "10.0.0.7") == std::nullopt);
        QVERIFY(attemptAt(602, "c", "10.0.0.7") == std::nullopt);
        QVERIFY(attemptAt(603, "d", "10.0.0.7") == std::nullopt);
        // The address is full with the attempts at 601, 602 and 603; the first leaves at 1201, and
        // 1201 - 603 = 598.
        QVERIFY(attemptAt(603, "e", "10.0.0.7") == std::optional<long long>(598)); // by address
        limiter.release("d", "10.0.0.7"); // d's attempt succeeded: the address has it back
        // The attempts at 601 and 602 remain, and e's refused one was not counted, so this is the
        // third. For g the wait is then 1201 - 604 = 597.
        QVERIFY(attemptAt(604, "e", "10.0.0.7") == std::nullopt);
        QVERIFY(attemptAt(604, "g", "10.0.0.7") == std::optional<long long>(597));

        // Each attempt for f comes from another address, so only the account's count can fill up.
        // Without the release the fourth one, at 703, would be refused.
        QVERIFY(attemptAt(700, "f", "10.0.0.8") == std::nullopt);
        QVERIFY(attemptAt(701, "f", "10.0.0.9") == std::nullopt);
        QVERIFY(attemptAt(702, "f", "10.0.0.10") == std::nullopt);
        limiter.release("f", "10.0.0.10"); // a success clears the account
        QVERIFY(attemptAt(703, "f", "10.0.0.11") == std::nullopt);

        // A limit of 0 turns the check off instead of refusing everything.
        devserver::SignInLimiter off(0, 0, seconds(600), [&now] { return now; });
        for (int i = 0; i < 10; ++i)
            QVERIFY(off.reserve("a", "x") == std::nullopt);
    }

    void everyPasswordCheckOfAnAccountCountsAgainstIt_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("wrongStatus");
        QTest::addColumn<Guess>("guess");
        const Json account = DevServerHttp::demoAccount("employee"); // has an e-mail and a number
        const std::string email = account["email"].get<std::string>();
        const std::string number = account["employee_number"].get<std::string>();
        // Even guesses name the e-mail and odd ones the number. The fourth is refused only if both
        // lead to the same account's count, since neither name alone has failed three times.
        QTest::newRow("sign-ins by e-mail and by number")
            << u"employee"_s << 400 << Guess([=](const Peer &peer, int i) {
                   const Json body = i % 2 == 0 ? Json {{"email", email}, {"password", "not-it"}}
                                                : Json {{"employee_number", number}, {"password", "not-it"}};
                   return peer.post("/auth/login", body);
               });
        QTest::newRow("current passwords of a password change")
            << u"employee"_s << 400 << Guess([](const Peer &peer, int) {
                   return peer.post("/auth/change-password",
                       {{"current_password", "not-it"}, {"new_password", "Fresh#2027"}}, peer.token);
               });
        // Sends no token. The e-mail is the employee's, so these attempts have to fill up his
        // account's count.
        QTest::newRow("registrations with a taken e-mail") << u"employee"_s << 400 << Guess([=](const Peer &peer, int) {
            const Json body = {{"email", email}, {"password", "Secret#1"}, {"manager_full_name", "مدير"},
                {"manager_job_title", "مدير"}, {"company_name", "شركة"}, {"branch_name", "فرع"},
                {"branch_latitude", 33.3}, {"branch_longitude", 44.4}, {"branch_radius_meters", 100.0}};
            return peer.post("/auth/register-organization", body);
        });
        // Never 401 there: the client signs out on every 401.
        QTest::newRow("current passwords of an organisation's deletion")
            << u"org_admin"_s << 403 << Guess([](const Peer &peer, int) {
                   return peer.post("/organizations/delete-account", {{"current_password", "not-it"}}, peer.token);
               });
    }
    void everyPasswordCheckOfAnAccountCountsAgainstIt()
    {
        QFETCH(QString, role);
        QFETCH(int, wrongStatus);
        QFETCH(Guess, guess);
        // The sign-in that fetches the token succeeds, so the three guesses below start from an
        // empty count.
        DevServerFixture server(true, [](devserver::ServerOptions &options) { options.signInFailureLimit = 3; });
        const std::string token = DevServerHttp(server).signInAs(role.toStdString());
        QVERIFY(!token.empty());
        // Each guess from an address of its own, so that only the account's count can refuse.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(guess(Peer {server.port(), "127.0.0." + std::to_string(10 + i), token}, i).status, wrongStatus);
        // The fourth guess comes from an address without any failures, so the refusal can only be
        // due to the account.
        const HttpReply refused = guess(Peer {server.port(), "127.0.0.20", token}, 3);
        QCOMPARE(refused.status, 429);
        COMPARE_JSON(refused.json["detail"], "محاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً");
        // The organisation is still there, for the right password too.
        if (role == u"org_admin"_s) {
            const Json right = {{"current_password", DevServerHttp::demoAccount("org_admin")["password"]}};
            const HttpReply held
                = Peer {server.port(), "127.0.0.21", token}.post("/organizations/delete-account", right, token);
            QCOMPARE(held.status, 429);
        }
        // The block concerns password checks; a token given out before it stays good.
        QCOMPARE(DevServerHttp(server).get("/auth/me", token).status, 200);
    }

    // Staff behind one office address: one of them locked out leaves the others in, until the address itself has
    // failed far more often than any one account may.
    void oneAddressIsStoppedOnlyWellAboveOneAccount()
    {
        constexpr int kAddressLimit = 12;
        // Only the address's limit is set here, while the account's keeps its default, which the
        // first guesses reach after five failures.
        DevServerFixture server(
            true, [](devserver::ServerOptions &options) { options.signInAddressFailureLimit = kAddressLimit; });
        const Peer office {server.port(), "127.0.0.40", {}};
        const auto signIn = [](const Peer &peer, const std::string &number, const std::string &password) {
            return peer.post("/auth/login", {{"employee_number", number}, {"password", password}});
        };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(signIn(office, "1001", "not-it").status, 400);
        QCOMPARE(signIn(office, "1001", "not-it").status, 429);
        // The address has five of its twelve failures by now, so another account still gets in
        // from it.
        QCOMPARE(signIn(office, "1002", "Staff#1002").status, 200);
        // Guesses at accounts of their own: the address's count alone refuses at its limit.
        for (int i = 5; i < kAddressLimit; ++i)
            QCOMPARE(signIn(office, "90" + std::to_string(i), "not-it").status, 400);
        // Five failures on one account and seven more, for i from 5 to 11, make twelve; the
        // refused sixth guess added none. The right password no longer helps from this address.
        const HttpReply stopped = signIn(office, "1003", "Staff#1003");
        QCOMPARE(stopped.status, 429);
        COMPARE_JSON(stopped.json["detail"], "محاولات دخول كثيرة خاطئة، يرجى المحاولة لاحقاً");
        // The same account gets in from elsewhere, so it was the address that was stopped.
        QCOMPARE(signIn(Peer {server.port(), "127.0.0.41", {}}, "1003", "Staff#1003").status, 200);
    }

    // Each new organisation costs a password hash: one address registers a few an hour, whatever their e-mails.
    void newOrganisationsFromOneAddressAreFew()
    {
        DevServerFixture server(true);
        // i makes the e-mail differ, so no attempt is refused for one that is taken.
        const auto registration = [&](const std::string &address, int i) {
            const Json body = {{"email", "owner" + std::to_string(i) + "@new-org.iq"}, {"password", "Secret#1"},
                {"manager_full_name", "مدير"}, {"manager_job_title", "مدير"}, {"company_name", "شركة"},
                {"branch_name", "فرع"}, {"branch_latitude", 33.3}, {"branch_longitude", 44.4},
                {"branch_radius_meters", 100.0}};
            return Peer {server.port(), address, {}}.post("/auth/register-organization", body);
        };
        for (int i = 0; i < 5; ++i)
            QCOMPARE(registration("127.0.0.50", i).status, 200);
        const HttpReply refused = registration("127.0.0.50", 5);
        QCOMPARE(refused.status, 429);
        COMPARE_JSON(refused.json["detail"], "محاولات تسجيل كثيرة من هذا العنوان، يرجى المحاولة لاحقاً");
        // The e-mail just refused is accepted from another address, so the refusal was about the
        // address and left no user behind.
        QCOMPARE(registration("127.0.0.51", 5).status, 200);
        devserver::Database db(server.dbPath().toStdString());
        // Five from the first address and one from the second make six.
        QCOMPARE(
            db.queryOne("SELECT COUNT(*) AS n FROM users WHERE email LIKE '%@new-org.iq'").value()["n"].get<int>(), 6);
    }
};

QTEST_GUILESS_MAIN(DevServerHostileInputTest)
#include "tst_dev_server_hostile_input.moc"
