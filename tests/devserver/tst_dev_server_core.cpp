/*
 * Checks the development server's groundwork, partly over HTTP and partly on its classes directly:
 * sign-in, tokens, the clock, error replies, the body limit, demo data, the request log, and
 * starting and stopping. Many tests share one client and the server it was built on, so what one
 * of them stores there can be seen by another. Tests that need other options start a server of
 * their own, on a temporary database or through the fixture. The table-driven tests pass request
 * bodies as raw text, so that malformed input reaches the server unchanged.
 */
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include "crypto.h"
#include "database.h"
#include "dev_server.h"
#include "org_calendar.h"
#include "token.h"

#include <httplib.h>

#include <QTemporaryDir>
#include <QTest>

#include <future>
#include <iostream>
#include <set>
#include <sstream>
#include <vector>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

namespace {

// The shape of an error with a single message. The presence of the key is checked before its value
// is read, and an empty text does not count.
bool isDetailText(const HttpReply &reply)
{
    return reply.json.is_object() && reply.json.contains("detail") && reply.json["detail"].is_string()
        && !reply.json["detail"].get<std::string>().empty();
}

// The shape of a 422 reply: the detail is a list and its entries carry a message. The list must be
// known not to be empty before its first entry is read.
bool isValidationList(const HttpReply &reply)
{
    return reply.json.is_object() && reply.json["detail"].is_array() && !reply.json["detail"].empty()
        && reply.json["detail"][0]["msg"].is_string();
}

// Works on its own copy of the text. It keeps the length and the characters, so a reversed
// signature still looks like one but no longer matches.
std::string reversed(std::string text)
{
    return {text.rbegin(), text.rend()};
}

} // namespace

// The base class is given a change to the server's options and has to have the server in place
// before the members are set up.
class DevServerCoreTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    // The tables send many wrong passwords from one address; the attempt limit has its own test.
    DevServerCoreTest()
        : StandInTest(true, [](devserver::ServerOptions &options) { options.signInFailureLimit = 0; })
    { }

private:
    // Bound once, when the test object is created. Base classes are constructed before members,
    // which is why the server can be used here.
    DevServerHttp _http {*_server};

    std::string demo(const char *role, const char *key) const
    {
        return DevServerHttp::demoAccount(role)[key].get<std::string>();
    }

    // Every demo account is seeded with its role in the one organisation; every other account is a branch
    // administrator of it without a demo sign-in (the main branch's further ones, the one without a proxy employee).
    static void _checkSeededAccounts(const std::string &dbPath)
    {
        // Takes a path instead of using the shared server, because it examines a database whose
        // own server has already been closed. A failed check leaves only this function: the caller
        // runs on, although Qt has recorded the failure.
        devserver::Database db(dbPath);
        const Json org = db.queryOne("SELECT id FROM organizations").value()["id"];
        std::set<std::string> demoUsers;
        for (const auto &account : DevServerHttp::demoAccounts()) {
            // An account is looked up by e-mail when it has one, otherwise by the employee number,
            // which is stored with the employee and leads to the user through a join.
            const auto user = account.contains("email")
                ? db.queryOne(
                    "SELECT id, role, org_id FROM users WHERE email = ?", {account["email"].get<std::string>()})
                : db.queryOne("SELECT u.id, u.role, u.org_id FROM users u JOIN employees e ON e.user_id = u.id "
                              "WHERE e.employee_number = ?",
                    {account["employee_number"].get<std::string>()});
            QVERIFY2(user, account.dump().c_str());
            COMPARE_JSON((*user)["role"], account["role"]);
            // The application administrator belongs to no organisation, so null is expected there.
            COMPARE_JSON((*user)["org_id"], account["role"] == "app_admin" ? Json() : org);
            // Remembered so that the second pass can tell the demo accounts from the others.
            demoUsers.insert((*user)["id"].get<std::string>());
        }
        // The second pass looks from the database's side, so an account that the demo list does
        // not mention cannot slip in with another role or organisation.
        for (const Json &user : db.query("SELECT id, role, org_id FROM users")) {
            if (demoUsers.count(user["id"].get<std::string>()) != 0)
                continue;
            COMPARE_JSON(user["role"], "branch_admin");
            COMPARE_JSON(user["org_id"], org);
        }
        for (const Json &branch : db.query("SELECT org_id FROM branches"))
            COMPARE_JSON(branch["org_id"], org);
    }

private Q_SLOTS:
    void signIn_data()
    {
        // The body is kept as text because some rows need a null or a number where text belongs.
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("role");

        // The role is given for successful rows only; the failing ones leave it empty and it is
        // not compared.
        const auto row = [](const char *name, Json body, int status, const char *role) {
            QTest::newRow(name) << QString::fromStdString(body.dump()) << status << QString::fromLatin1(role);
        };
        const auto manager = DevServerHttp::demoAccount("org_admin");
        const auto employee = DevServerHttp::demoAccount("employee");
        row("manager by e-mail", {{"password", manager["password"]}, {"email", manager["email"]}}, 200, "org_admin");
        // The address has blanks around it and capitals within, and must still find the account.
        row("e-mail is matched without case and blanks",
            {{"password", manager["password"]}, {"email", "  MANAGER@Rafidain-Demo.iq "}}, 200, "org_admin");
        row("employee by number",
            {{"password", employee["password"]}, {"employee_number", employee["employee_number"]}}, 200, "employee");
        row("employee by e-mail", {{"password", employee["password"]}, {"email", employee["email"]}}, 200, "employee");
        // A blank e-mail is treated as absent. Otherwise this row would count as having both
        // identifiers and answer 422 like the next one.
        row("blank e-mail with a number counts as the number",
            {{"password", employee["password"]}, {"email", "   "}, {"employee_number", employee["employee_number"]}},
            200, "employee");
        row("both identifiers",
            {{"password", employee["password"]}, {"email", employee["email"]},
                {"employee_number", employee["employee_number"]}},
            422, "");
        // Exactly one identifier is required. None at all and two nulls are refused in the same
        // way as both together.
        row("neither identifier", {{"password", employee["password"]}}, 422, "");
        row("null identifiers", {{"password", employee["password"]}, {"email", nullptr}, {"employee_number", nullptr}},
            422, "");
        // A wrong password answers 400 and so does an unknown e-mail further down, so the status
        // does not tell whether an account exists.
        row("wrong password by e-mail", {{"password", "not-it"}, {"email", manager["email"]}}, 400, "");
        row("wrong password by number", {{"password", "not-it"}, {"employee_number", employee["employee_number"]}}, 400,
            "");
        // Blanks are removed from the e-mail but are part of the password, so one extra blank in
        // front makes it wrong.
        row("password is not trimmed",
            {{"password", " " + manager["password"].get<std::string>()}, {"email", manager["email"]}}, 400, "");
        row("unknown e-mail", {{"password", "whatever1"}, {"email", "nobody@example.com"}}, 400, "");
        row("missing password", {{"email", manager["email"]}}, 422, "");
        row("password of the wrong type", {{"password", 1234}, {"email", manager["email"]}}, 422, "");
    }

    void signIn()
    {
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, role);
        // Sent as raw text, exactly as the row wrote it.
        const HttpReply reply = _http.send("POST", "/auth/login", body.toStdString());
        QCOMPARE(reply.status, status);
        if (status == 200) {
            QCOMPARE(QString::fromStdString(reply.json["role"].get<std::string>()), role);
            const std::string token = reply.json["access_token"].get<std::string>();
            QVERIFY(!token.empty());
            // The token is used once, as a reply that merely contains one would not prove that the
            // server accepts it.
            QCOMPARE(_http.get("/auth/me", token).status, 200);
        } else if (status == 422) {
            // A 422 reports the fields as a list, while the remaining 400 rows carry one message.
            QVERIFY2(isValidationList(reply), reply.body.c_str());
        } else {
            QVERIFY2(isDetailText(reply), reply.body.c_str());
        }
    }

    void tokenClaimsNameTheUserAndExpire()
    {
        const std::string token = _http.signInAs("org_admin");
        // A token has three parts joined by dots, and the payload is the middle one. In
        // "aa.bbb.cc" the dots are at 2 and 6, so the text starts at 3 and is 6 - 2 - 1 = 3 long.
        const auto firstDot = token.find('.');
        std::string payload;
        QVERIFY(
            devserver::crypto::base64UrlDecode(token.substr(firstDot + 1, token.rfind('.') - firstDot - 1), payload));
        const Json claims = Json::parse(payload);
        const HttpReply me = _http.get("/auth/me", token);
        // The reply to /auth/me serves as the reference for whom the token names.
        COMPARE_JSON(claims["user_id"], me.json["user_id"]);
        COMPARE_JSON(claims["org_id"], me.json["org_id"]);
        COMPARE_JSON(claims["role"], "org_admin");
        QVERIFY(claims["exp"].is_number_integer());
        QVERIFY(claims["exp"].get<std::int64_t>() > claims["iat"].get<std::int64_t>());
        // Issued by the server's clock, not the machine's.
        const auto issued = std::chrono::sys_seconds(std::chrono::seconds(claims["iat"].get<std::int64_t>()));
        // The claim holds whole seconds and some time passes before the comparison, so a gap of
        // less than 30 seconds is accepted.
        QVERIFY(std::chrono::abs(issued - _server->clock().now()) < std::chrono::seconds(30));
    }

    void clockRunsOnFromItsStartAndNamesTheOrganisationDay_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QString>("yesterday");
        // Baghdad is three hours ahead of UTC. 20:50 UTC is 23:50 there, still the 25th, and 21:10
        // UTC is 00:10 on the 26th, so the two rows lie on either side of the organisation's
        // midnight while the UTC date is the same.
        QTest::newRow("Friday 23:50 in Baghdad") << u"2026-12-25T20:50:00Z"_s << u"2026-12-25"_s << u"2026-12-24"_s;
        QTest::newRow("Saturday 00:10 in Baghdad") << u"2026-12-25T21:10:00Z"_s << u"2026-12-26"_s << u"2026-12-25"_s;
    }

    void clockRunsOnFromItsStartAndNamesTheOrganisationDay()
    {
        QFETCH(QString, start);
        QFETCH(QString, today);
        QFETCH(QString, yesterday);
        const auto instant = devserver::calendar::parseInstant(start.toStdString());
        QVERIFY(instant);
        // A clock built for this test alone; the shared server's clock is not touched.
        const devserver::ServerClock clock(devserver::ServerClock::runningFrom(*instant));
        const auto elapsed = clock.now() - *instant;
        // The clock may move on but not back. A few seconds cannot change the day, since the
        // nearer row still has ten minutes to midnight.
        QVERIFY(elapsed >= std::chrono::seconds(0) && elapsed < std::chrono::seconds(5));
        QCOMPARE(QString::fromStdString(clock.orgDate()), today);
        // The argument shifts the result by whole days, here one back.
        QCOMPARE(QString::fromStdString(clock.orgDate(-1)), yesterday);
    }

    void badTokensAnswer401WhateverTheBody_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("body");
        QTest::addColumn<QString>("tokenKind");

        // Combined with the five calls below this gives 30 rows.
        const char *kinds[] = {"missing", "garbage", "forged signature", "other secret", "expired", "tampered role"};
        struct Call
        {
            const char *name;
            const char *method;
            const char *path;
            const char *body;
        };
        // Several of these requests are wrong in themselves: malformed JSON, a branch that does
        // not exist, an empty body. A 401 for them shows that the token is judged before the body
        // or the target.
        const Call calls[] = {
            {"me", "GET", "/auth/me", ""},
            {"patch me with malformed JSON", "PATCH", "/auth/me", "{not json"},
            {"create branch with a valid body", "POST", "/branches",
                R"({"name":"x","latitude":33.3,"longitude":44.4,"radius_meters":100})"},
            {"delete unknown branch", "DELETE", "/branches/no-such-branch", ""},
            {"change password with empty body", "POST", "/auth/change-password", ""},
        };
        for (const auto &call : calls)
            for (const char *kind : kinds)
                QTest::addRow("%s, %s token", call.name, kind)
                    << QString::fromLatin1(call.method) << QString::fromLatin1(call.path)
                    << QString::fromLatin1(call.body) << QString::fromLatin1(kind);
    }

    void badTokensAnswer401WhateverTheBody()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, body);
        QFETCH(QString, tokenKind);

        // A real token from which most of the bad ones are derived, so that each is wrong in one
        // respect only.
        const std::string good = _http.signInAs("org_admin");
        // The "missing" kind matches none of the branches below and leaves this empty.
        std::string token;
        if (tokenKind == QLatin1String("garbage")) {
            token = "not-a-token";
        } else if (tokenKind == QLatin1String("forged signature")) {
            // Header and payload stay as they are, with the dot after them, and only the signature
            // is turned round.
            token = good.substr(0, good.rfind('.') + 1) + reversed(good.substr(good.rfind('.') + 1));
        } else if (tokenKind == QLatin1String("other secret") || tokenKind == QLatin1String("expired")) {
            // The ids are those of a real user, so nothing but the secret or the expiry can be the
            // reason for the refusal.
            const auto me = _http.get("/auth/me", good).json;
            QTemporaryDir otherDir;
            const bool own = tokenKind == QLatin1String("expired");
            // The signer takes its secret from the database it is given. The server's own database
            // yields a valid signature for the expired token; a new one in a temporary directory
            // yields a signature the server does not recognise.
            devserver::Database db(
                own ? _server->dbPath().toStdString() : otherDir.filePath(u"other.db"_s).toStdString());
            // A lifetime of -5 seconds puts the expiry before the moment of signing. The token
            // with the other secret gets an hour, so that it is not refused for its age.
            token = devserver::TokenSigner(db, _server->clock())
                        .sign(me["user_id"].get<std::string>(), me["org_id"].get<std::string>(), "org_admin",
                            std::chrono::seconds(own ? -5 : 3600));
        } else if (tokenKind == QLatin1String("tampered role")) {
            // A payload changed after signing: the signature no longer matches.
            const auto firstDot = good.find('.');
            const auto lastDot = good.rfind('.');
            std::string payload;
            QVERIFY(devserver::crypto::base64UrlDecode(good.substr(firstDot + 1, lastDot - firstDot - 1), payload));
            // The claims are decoded, given a higher role and encoded again. The old header goes
            // in front and the old signature, with its dot, behind.
            Json claims = Json::parse(payload);
            claims["role"] = "app_admin";
            token = good.substr(0, firstDot + 1) + devserver::crypto::base64UrlEncode(claims.dump())
                + good.substr(lastDot);
        }
        const HttpReply reply = _http.send(method.toStdString(), path.toStdString(), body.toStdString(), token);
        QCOMPARE(reply.status, 401);
        QVERIFY2(isDetailText(reply), reply.body.c_str());
    }

    void errorsAreJson_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        // Bytes rather than a string, because one row is not valid UTF-8 and must not be altered
        // on its way to the server.
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<int>("status");

        QTest::newRow("unknown route") << "GET"
                                       << "/no/such/route" << QByteArray("") << false << 404;
        // An unknown route answers 404 with or without a token, and in neither case 401.
        QTest::newRow("unknown route with a token") << "POST"
                                                    << "/auth/nothing" << QByteArray("{}") << true << 404;
        QTest::newRow("malformed JSON at sign-in") << "POST"
                                                   << "/auth/login" << QByteArray("{\"email\": ") << false << 422;
        // Valid JSON is not enough: the body has to be an object, so an array and a plain text are
        // refused like malformed input.
        QTest::newRow("array body at sign-in") << "POST"
                                               << "/auth/login" << QByteArray("[1, 2]") << false << 422;
        QTest::newRow("text body at sign-in") << "POST"
                                              << "/auth/login" << QByteArray("\"email\"") << false << 422;
        QTest::newRow("empty body at sign-in") << "POST"
                                               << "/auth/login" << QByteArray("") << false << 422;
        QTest::newRow("malformed JSON, signed in") << "PATCH"
                                                   << "/auth/me" << QByteArray("{{") << true << 422;
        QTest::newRow("invalid UTF-8 text")
            << "POST"
            << "/auth/login" << QByteArray("{\"email\":\"\xff\xfe\",\"password\":\"x\"}") << false << 422;
    }

    void errorsAreJson()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        QFETCH(bool, signedIn);
        QFETCH(int, status);
        const std::string token = signedIn ? _http.signInAs("org_admin") : std::string();
        const HttpReply reply = _http.send(method.toStdString(), path.toStdString(), body.toStdString(), token);
        QCOMPARE(reply.status, status);
        // Only the start is compared, so a character set after the media type is accepted.
        QVERIFY2(reply.contentType.find("application/json") == 0, reply.contentType.c_str());
        // The 404 body is fixed and compared as a whole. The other rows are all 422, where the
        // list's form is checked and not its wording.
        if (status == 404)
            COMPARE_JSON(reply.json, Json({{"detail", "Not Found"}}));
        else
            QVERIFY2(isValidationList(reply), reply.body.c_str());
    }

    void oversizedBodyIs413()
    {
        // The JSON is well formed and just too long, with 9 x 1024 x 1024 = 9,437,184 letters in
        // the e-mail, so the size alone is the reason for the refusal.
        const std::string huge = "{\"email\":\"" + std::string(9 * 1024 * 1024, 'a') + "\",\"password\":\"x\"}";
        const HttpReply reply = _http.send("POST", "/auth/login", huge);
        QCOMPARE(reply.status, 413);
        QVERIFY2(isDetailText(reply), reply.body.c_str());
        // The server is still there afterwards.
        QCOMPARE(_http.get("/app/support-contact").status, 200);
    }

    void demoSeedRunsOncePerDatabaseAndResetWipes()
    {
        QTemporaryDir dir;
        devserver::ServerOptions options;
        options.dbPath = dir.filePath(u"seed.db"_s).toStdString();
        options.seedDemo = true;
        // Fewer iterations make hashing the seeded passwords quicker; the tests here do not depend
        // on the number.
        options.passwordHashIterations = 1000;
        options.clock = testsupport::TestClock::serverSource();
        // Opens the database for each count and closes it on return, so this connection is not
        // open while another server is created on the same file. The path is read from the
        // options, which change later except for it.
        const auto counts = [&options] {
            devserver::Database db(options.dbPath);
            Json result = Json::object();
            for (const char *table : {"organizations", "branches", "users", "employees", "attendance", "tasks",
                     "leave_requests", "finance_bonuses", "finance_deductions", "salary_payouts", "notifications"})
                result[table] = db.queryOne(std::string("SELECT COUNT(*) AS n FROM ") + table).value()["n"];
            return result;
        };
        {
            // Created and destroyed without being started, as the constructor alone does the
            // seeding. The block closes it before the rows are counted.
            devserver::DevServer first(options);
        }
        const Json seeded = counts();
        _checkSeededAccounts(options.dbPath);
        // A table that was empty from the start would make the comparison with the second run pass
        // without proving anything.
        for (const auto &item : seeded.items())
            QVERIFY2(item.value().get<int>() > 0, item.key().c_str());
        {
            // The options still ask for demo data. Seeding twice would raise the counts, so equal
            // counts show that the filled database was recognised.
            devserver::DevServer second(options);
        }
        COMPARE_JSON(counts(), seeded);

        // Seeding is switched off along with the reset, otherwise the wiped tables would be filled
        // again and the wipe could not be seen.
        options.reset = true;
        options.seedDemo = false;
        {
            devserver::DevServer wiped(options);
        }
        COMPARE_JSON(counts()["users"], 0);
    }

    void requestLogNamesBodyKeysOnly()
    {
        QTemporaryDir dir;
        devserver::ServerOptions options;
        options.dbPath = dir.filePath(u"log.db"_s).toStdString();
        options.seedDemo = true;
        options.passwordHashIterations = 1000;
        options.clock = testsupport::TestClock::serverSource();
        options.logRequests = true;
        const auto manager = DevServerHttp::demoAccount("org_admin");
        const std::string password = manager["password"].get<std::string>();

        std::ostringstream log;
        // The server logs to the standard error stream, so its buffer is swapped for one that can
        // be read. There must be no Qt check before the buffer is put back: a failing check
        // returns at once and would leave the stream pointing at a destroyed buffer.
        std::streambuf *const previous = std::cerr.rdbuf(log.rdbuf());
        std::string token;
        {
            devserver::DevServer server(options);
            server.start();
            httplib::Client client("127.0.0.1", server.port());
            const Json body = {{"email", manager["email"]}, {"password", password}};
            const auto reply = client.Post("/auth/login", body.dump(), "application/json");
            // A failed sign-in just leaves the token empty here, to be reported once the stream
            // has been restored.
            if (reply && reply->status == 200)
                token = Json::parse(reply->body)["access_token"].get<std::string>();
            // Sends the token in a header, so that a log that wrote headers out would reveal it.
            client.Get("/auth/me", {{"Authorization", "Bearer " + token}});
            server.stop();
        }
        // The server has been stopped and destroyed at the end of the block, so it writes nothing
        // more to the buffer.
        std::cerr.rdbuf(previous);

        const std::string text = log.str();
        // Comes before the searches because an empty text is found in any string, which would make
        // the check for the token meaningless.
        QVERIFY(!token.empty());
        QVERIFY2(text.find("POST /auth/login -> 200") != std::string::npos, text.c_str());
        QVERIFY2(text.find("password") != std::string::npos, text.c_str()); // the key is named
        // The name of the key may appear in the log, but the values sent with it, the token and
        // the e-mail may not.
        QVERIFY2(text.find(password) == std::string::npos, text.c_str());
        QVERIFY2(text.find(token) == std::string::npos, text.c_str());
        QVERIFY2(text.find(manager["email"].get<std::string>()) == std::string::npos, text.c_str());
    }

    // A stop that comes before the listener has begun must still end it, not leave it waiting for a connection.
    void stopRightAfterStartEnds()
    {
        QTemporaryDir dir;
        devserver::ServerOptions options;
        options.dbPath = dir.filePath(u"stop.db"_s).toStdString();
        options.clock = testsupport::TestClock::serverSource();
        // The moment between starting and listening is short, so the attempt is repeated. Each
        // server is destroyed at the end of its round and the next opens the same database. If a
        // stop were lost, the test would hang here rather than fail a comparison.
        for (int round = 0; round < 20; ++round) {
            devserver::DevServer server(options);
            QVERIFY(server.start() > 0);
            server.stop();
        }
    }

    void delayedAnswersAreCountedOnceWrittenOut()
    {
        // Uses a server of its own because the delay applies to a path that other tests call.
        // Recording is switched on so that the arrival of a request can be seen before its answer.
        testsupport::DevServerFixture server(false, [](devserver::ServerOptions &options) {
            options.recordRequests = true;
            options.delayedPath = "/auth/me";
            options.delayedPathMs = 1500;
        });
        const DevServerHttp http(server);
        QCOMPARE(http.get("/branches").status, 401); // not held back: not counted
        QCOMPARE(server.delayedAnswersWritten(), std::size_t(0));
        // The call blocks until the delayed answer arrives, so it runs on another thread while
        // this one watches the counters.
        auto late = std::async(std::launch::async, [&http] { return http.get("/auth/me"); });
        // The two are the earlier request for the branches and the delayed one. A request is
        // recorded when it arrives, so this is reached well before the 1500 ms are over.
        QVERIFY(QTest::qWaitFor([&server] { return server.recordedRequests().size() == 2; }, 5000));
        // Arrived and held back: not written yet.
        QCOMPARE(server.delayedAnswersWritten(), std::size_t(0));
        // Waits for the reply. Being held back does not change the answer, which without a token
        // is 401.
        QCOMPARE(late.get().status, 401);
        // Retried for a while, because the client may have the reply slightly before the server
        // has counted it.
        QTRY_COMPARE(server.delayedAnswersWritten(), std::size_t(1));
    }

    void concurrentRequestsAllSucceed()
    {
        const auto manager = DevServerHttp::demoAccount("org_admin");
        const std::string token = _http.signInAs("org_admin");
        std::vector<std::future<std::vector<int>>> workers;
        for (int i = 0; i < 12; ++i) {
            // The worker's number is copied, as the loop goes on changing it, and serves to give
            // each new branch a different name. The token and the client are shared by all the
            // workers.
            workers.push_back(std::async(std::launch::async, [&, i] {
                std::vector<int> statuses;
                statuses.push_back(_http.get("/auth/me", token).status);
                statuses.push_back(_http.get("/branches?page=1&limit=100", token).status);
                statuses.push_back(_http
                                       .post("/branches",
                                           {{"name", "فرع " + std::to_string(i)}, {"latitude", 33.3},
                                               {"longitude", 44.4}, {"radius_meters", 100}},
                                           token)
                                       .status);
                // signIn() returns a token and not a status, so success is noted as 200 and
                // failure as 0 to fit the list.
                statuses.push_back(_http.signIn("email", manager["email"], manager["password"]).empty() ? 0 : 200);
                return statuses;
            }));
        }
        // The order within a list is that of the worker's own calls, so it is fixed even though
        // the workers overlap. If a comparison fails and the test returns early, the remaining
        // futures still wait for their threads, so the captured references stay valid.
        for (auto &worker : workers)
            QCOMPARE(worker.get(), (std::vector<int> {200, 200, 201, 200}));
        const HttpReply list = _http.get("/branches?page=1&limit=100", token);
        // The demo data has 4 branches and each of the 12 workers adds one, 16 in all. This relies
        // on no other test adding a branch to this server; the attempts with bad tokens are
        // refused.
        COMPARE_JSON(list.json["total"], 4 + 12);
    }
};

// Needs no display, as it creates a QCoreApplication. The include after it brings in the
// meta-object code for the class defined above.
QTEST_GUILESS_MAIN(DevServerCoreTest)
#include "tst_dev_server_core.moc"
