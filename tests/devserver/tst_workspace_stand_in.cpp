#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"

#include "database.h"
#include "procedure_rules.h"
#include "terminal_simulator.h"

#include <httplib.h>

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QTest>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

namespace {

std::string base64Of(const QByteArray &bytes)
{
    return bytes.toBase64().toStdString();
}

// Makes a small one-coloured picture in memory. The format name goes to Qt's image writer, so the
// same pixels serve as an accepted JPEG and a refused PNG.
QByteArray encodedImage(const char *format)
{
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 120, 40));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

} // namespace

// What the stand-in offers beyond the API calls of the client: the offline map helpers, the terminal simulator,
// the instant-fingerprint window and the account deletion.
class WorkspaceStandInTest final : public testsupport::StandInTest
{
    Q_OBJECT

private:
    // Fresh for each function, so that any one runs alone or in any order (one removes the organisation).
    std::unique_ptr<DevServerHttp> _http;
    std::string _manager;

    // Compares with a JSON true, so a branch flagged with the number 1 would not match. Without a
    // main branch the result is an empty string, and the requests or queries built from it find
    // nothing.
    std::string mainBranchId() const
    {
        const HttpReply reply = _http->get("/branches?page=1&limit=100", _manager);
        for (const Json &branch : reply.json["items"]) {
            if (branch["is_main"] == true)
                return branch["id"].get<std::string>();
        }
        return {};
    }

private Q_SLOTS:
    void init()
    {
        // The order matters: the client is built from the running server, and signing in needs the
        // client.
        startStandIn();
        _http = std::make_unique<DevServerHttp>(*_server);
        _manager = _http->signInAs("org_admin");
    }
    void cleanup()
    {
        // The client goes first because it was built on the server that the next line destroys.
        _http.reset();
        _server.reset();
    }

    void tilesArePlainPngs_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::newRow("a tile of Baghdad") << u"/tiles/15/20432/13108.png"_s << 200;
        QTest::newRow("the world tile") << u"/tiles/0/0/0.png"_s << 200;
        // Zoom level 2 has four columns, numbered 0 to 3, so x = 4 is the first one outside.
        QTest::newRow("x outside the zoom level") << u"/tiles/2/4/0.png"_s << 404;
        QTest::newRow("zoom too deep") << u"/tiles/25/0/0.png"_s << 404;
    }

    void tilesArePlainPngs()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        const HttpReply reply = _http->get(path.toStdString());
        QCOMPARE(reply.status, status);
        // A refusal carries no picture, so the checks below would fail on it.
        if (status != 200)
            return;
        QCOMPARE(QString::fromStdString(reply.contentType), u"image/png"_s);
        const QImage tile = QImage::fromData(QByteArray::fromStdString(reply.body), "PNG");
        QCOMPARE(tile.size(), QSize(256, 256));
    }

    void tileStreetsMeetTheirNeighbours_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        // Both rows look at the same corner of the map: 4 * 10216 = 40864 and 4 * 6554 = 26216, so
        // this tile lies at the top left of the one in the next row, two levels closer.
        QTest::newRow("a street's zoom") << 16 << 40864 << 26216;
        QTest::newRow("an avenue's zoom") << 14 << 10216 << 6554;
    }

    // The demo map draws streets, not tile numbers: rows that are street from edge to edge go on into the next tile
    // to the right, and a column that is street goes on into the tile below.
    void tileStreetsMeetTheirNeighbours()
    {
        QFETCH(int, zoom);
        QFETCH(int, x);
        QFETCH(int, y);
        // Converted to RGB32 so that pixel() gives plain opaque colours that compare by value,
        // whatever colour table or depth the PNG was stored with.
        const auto tile = [this](int z, int column, int row) {
            const HttpReply reply = _http->get(
                "/tiles/" + std::to_string(z) + "/" + std::to_string(column) + "/" + std::to_string(row) + ".png");
            return QImage::fromData(QByteArray::fromStdString(reply.body), "PNG").convertToFormat(QImage::Format_RGB32);
        };
        const QImage here = tile(zoom, x, y);
        const QImage right = tile(zoom, x + 1, y);
        const QImage below = tile(zoom, x, y + 1);
        // The next level's tile over this one's top left quarter.
        const QImage closer = tile(zoom + 1, 2 * x, 2 * y);
        // The land colour is the most common one.
        QHash<QRgb, int> counts;
        // Every pixel is counted, 65536 in all, so the result does not depend on where the blocks
        // happen to lie.
        for (int row = 0; row < 256; ++row)
            for (int column = 0; column < 256; ++column)
                ++counts[here.pixel(column, row)];
        // Zero is a safe start: RGB32 pixels are read as opaque, so 0 is not among the keys, its
        // count is 0 and the first colour replaces it.
        QRgb land = 0;
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            if (it.value() > counts.value(land))
                land = it.key();
        QVERIFY2(counts.size() >= 3, "blocks, streets and their edges");
        // No block along a row or column of the tile, from `from` to `to`.
        const auto roadRow = [land](const QImage &image, int row, int from = 0, int to = 256) {
            // One land pixel is enough to rule the row out; street edges in a blended colour still
            // count as street. The end `to` is not included.
            for (int column = from; column < to; ++column)
                if (image.pixel(column, row) == land)
                    return false;
            return true;
        };
        // The same test turned by a quarter: the column stays fixed and the rows run.
        const auto roadColumn = [land](const QImage &image, int column, int from = 0, int to = 256) {
            for (int row = from; row < to; ++row)
                if (image.pixel(column, row) == land)
                    return false;
            return true;
        };
        // Counted so that a tile without any full street cannot pass by never reaching the checks
        // in the loop.
        int rows = 0;
        int columns = 0;
        for (int at = 0; at < 256; ++at) {
            // Checked in one direction only: a street here must go on in the neighbour, but the
            // neighbour may have streets that do not reach this tile.
            if (roadRow(here, at)) {
                ++rows;
                QVERIFY2(roadRow(right, at), qPrintable(u"row %1"_s.arg(at)));
            }
            if (roadColumn(here, at)) {
                ++columns;
                QVERIFY2(roadColumn(below, at), qPrintable(u"column %1"_s.arg(at)));
            }
        }
        QVERIFY(rows > 0 && columns > 0);
        // Zooming in keeps the streets where they were, twice as far from the tile's edge: a street row of the
        // closer tile lies on a street row at half its height here (or the row beside it).
        int closerRows = 0;
        // Row 101 of the closer tile falls on row 50 here, and rows 49 and 51 are accepted too,
        // since halving and rounding can shift a street's edge by one. Only columns 0 to 127 are
        // looked at, because the closer tile's full width covers just that half.
        for (int at = 0; at < 256; ++at) {
            if (!roadRow(closer, at))
                continue;
            ++closerRows;
            const int half = at / 2;
            QVERIFY2(roadRow(here, half, 0, 128) || roadRow(here, std::max(0, half - 1), 0, 128)
                    || roadRow(here, std::min(255, half + 1), 0, 128),
                qPrintable(u"closer row %1"_s.arg(at)));
        }
        // Guards against a closer tile with no street row, for which the loop would check nothing.
        QVERIFY(closerRows > 0);
    }

    void reverseNamesTheNearestPlace_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("displayName");
        QTest::newRow("next to Tahrir square")
            << u"lat=33.3131&lon=44.4001"_s << 200 << u"ساحة التحرير، الباب الشرقي، بغداد، العراق"_s;
        QTest::newRow("in Erbil") << u"lat=36.19&lon=44.01"_s << 200 << u"قلعة أربيل، أربيل، إقليم كوردستان، العراق"_s;
        // An empty name marks the rows where an error is expected.
        QTest::newRow("latitude out of range") << u"lat=95&lon=44.0"_s << 400 << QString();
        QTest::newRow("longitude not a number") << u"lat=33.3&lon=east"_s << 400 << QString();
    }

    void reverseNamesTheNearestPlace()
    {
        QFETCH(QString, query);
        QFETCH(int, status);
        QFETCH(QString, displayName);
        // No token: the public geocoder is reached without one.
        const HttpReply reply = _http->get("/reverse?" + query.toStdString() + "&format=json&accept-language=ar");
        QCOMPARE(reply.status, status);
        // Holds for refusals too: an error must also come as a JSON object, and the lookups below
        // rely on that.
        QVERIFY(reply.json.is_object());
        // For an error the key must be missing altogether; an empty name would not do.
        if (displayName.isEmpty())
            QVERIFY(!reply.json.contains("display_name"));
        else
            QCOMPARE(QString::fromStdString(reply.json["display_name"].get<std::string>()), displayName);
    }

    void terminalSimulatorAnswersTheProbeWithTheStoredPassword()
    {
        // Works on the same database file and clock as the server, which is how it learns the
        // password that the manager saves through the API. Port 0 lets the system choose a free
        // one, and start() returns the port really used.
        devserver::TerminalSimulator terminal(_server->dbPath().toStdString(), "127.0.0.1", 0, _server->clock());
        const int port = terminal.start();
        const std::string branch = mainBranchId();
        // The terminal is linked only after the simulator has started, because its address needs
        // the port. The simulator must therefore find the password when probed, not at its start.
        const HttpReply linked = _http->put("/integrations/fingerprint/branches/" + branch + "/terminal",
            {{"name", "جهاز تجربة"}, {"serial_number", "SIM-1"}, {"vendor", "aiface"},
                {"lan_ip", "127.0.0.1:" + std::to_string(port)}, {"api_password", "s3cret-pass"}},
            _manager);
        QCOMPARE(linked.status, 200);

        httplib::Client device("127.0.0.1", port);
        // Sends one command as JSON. No connection gives a null value and an unreadable answer a
        // discarded one, since parsing is told not to throw.
        const auto probe = [&](const Json &body) {
            const httplib::Result result = device.Post("/api", body.dump(), "application/json");
            return result ? Json::parse(result->body, nullptr, false) : Json();
        };
        // The wrong password is tried first: the device still answers, but with a false result and
        // without the time.
        const Json wrong = probe({{"password", "guess"}, {"cmd", "gettime"}});
        QVERIFY(wrong["result"] == Json(false));
        QVERIFY(!wrong.contains("time"));
        const Json right = probe({{"password", "s3cret-pass"}, {"cmd", "gettime"}});
        QVERIFY(right["result"] == Json(true));
        QVERIFY(right["time"].is_string());
        // Asked after the successful probe, as are the terminals below, so both show the state
        // that the probe leaves behind.
        const HttpReply config
            = _http->get("/integrations/fingerprint/branches/" + branch + "/aiface-sync-config", _manager);
        QVERIFY(config.json["lan_http_api_available"] == Json(true));
        const HttpReply terminals = _http->get("/integrations/fingerprint/terminals?branch_id=" + branch, _manager);
        QVERIFY(terminals.json.is_array() && terminals.json.size() == 1);
        // Reading the field as a string also fails the test if it is still null, because the
        // conversion throws.
        QVERIFY2(terminals.json[0]["last_seen_at"].get<std::string>().ends_with('Z'), "probe marks the terminal seen");
    }

    void verificationAcceptsAWellFormedJpegOnceWithinTheWindow()
    {
        // The demo's own requests of the day aside.
        devserver::Database(_server->dbPath().toStdString()).execute("DELETE FROM instant_fingerprint_requests");
        const std::string employee = _http->signInAs("employee");
        const HttpReply me = _http->get("/auth/me", employee);
        const std::string employeeId = me.json["employee_id"].get<std::string>();
        const std::string branch = mainBranchId();
        const HttpReply batch = _http->post("/instant-fingerprint",
            {{"branch_id", branch}, {"duration_minutes", 5}, {"target_all", false}, {"employee_ids", {employeeId}}},
            _manager);
        QCOMPARE(batch.status, 200);
        // One employee was named, so one request is made and one notice sent, although the branch
        // has more staff.
        QVERIFY(batch.json["created"] == Json(1));
        QVERIFY(batch.json["notified"] == Json(1));

        const HttpReply pending = _http->get("/instant-fingerprint/my/pending", employee);
        QVERIFY(pending.json.is_array() && pending.json.size() == 1);
        const std::string id = pending.json[0]["id"].get<std::string>();
        // Five minutes are 300 seconds. The clock may run on between the two calls, so up to 19
        // seconds are allowed to have passed.
        QVERIFY(pending.json[0]["remaining_seconds"].get<int>() > 280);

        const std::string path = "/instant-fingerprint/" + id + "/verify";
        // Four refusals come before the good answer, all on the same request, which shows that a
        // refused attempt does not use it up. This first one is a sound picture in the wrong
        // format.
        QCOMPARE(_http->post(path, {{"image_base64", base64Of(encodedImage("PNG"))}}, employee).status, 422);
        QByteArray cut = encodedImage("JPEG");
        // Takes off the last 40 bytes, with the end marker of the JPEG, while its header stays
        // intact. A check of the first bytes alone would let this through.
        cut.chop(40);
        QCOMPARE(_http->post(path, {{"image_base64", base64Of(cut)}}, employee).status, 422);
        QCOMPARE(_http->post(path, {{"image_base64", "not base64 at all!"}}, employee).status, 422);
        // The picture is good here, so the refusal comes from the sender: the manager is not the
        // employee who was asked.
        QCOMPARE(_http->post(path, {{"image_base64", base64Of(encodedImage("JPEG"))}}, _manager).status, 403);

        const HttpReply accepted = _http->post(path, {{"image_base64", base64Of(encodedImage("JPEG"))}}, employee);
        QCOMPARE(accepted.status, 200);
        QVERIFY(accepted.json["id"] == Json(id));
        // The same picture that was just accepted now meets a conflict, as the request has been
        // answered.
        QCOMPARE(_http->post(path, {{"image_base64", base64Of(encodedImage("JPEG"))}}, employee).status, 409);
        QVERIFY(_http->get("/instant-fingerprint/my/pending", employee).json.empty());
    }

    void punchesRecordedByAManagerAreDeductedByTheRules()
    {
        devserver::Database db(_server->dbPath().toStdString());
        const std::string branch = mainBranchId();
        // Takes the last employee by name and leaves out the branch admin's proxy entry. Indexing
        // with [0] relies on the branch having at least one other employee.
        const Json employee = db.query("SELECT * FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0 "
                                       "ORDER BY full_name DESC LIMIT 1",
            {branch})[0];
        const std::string id = employee["id"].get<std::string>();
        // Both punches name the same employee and work date; only the status is returned, as the
        // effect is read from the database.
        const auto punch = [&](const char *type, const char *time) {
            return _http
                ->post("/attendance/manager-manual",
                    {{"employee_id", id}, {"attendance_type", type}, {"time_hhmm", time}, {"work_date", "2027-01-04"}},
                    _manager)
                .status;
        };
        // Lists the day's rule deductions as reason, space, amount. Sorting by kind puts arrival
        // before departure, so the expected lists have a fixed order. Amounts below a million
        // print as plain digits with the default six-digit precision.
        const auto deductions = [&] {
            QStringList reasons;
            for (const Json &row : db.query("SELECT d.reason, d.amount FROM procedure_rule_deductions p JOIN "
                                            "finance_deductions d ON d.id = p.deduction_id WHERE p.employee_id = ? "
                                            "AND p.work_date = '2027-01-04' ORDER BY p.kind",
                     {id}))
                reasons.append(QString::fromStdString(row["reason"].get<std::string>()) + u' '
                    + QString::number(row["amount"].get<double>()));
            return reasons;
        };
        // A Monday of the default week with its 09:00 to 17:00 shift: 40 minutes late, 20 minutes early.
        QCOMPARE(punch("check_in", "09:40"), 201);
        QCOMPARE(deductions(), QStringList({u"تأخير نصف ساعة 10000"_s}));
        // The second list repeats the arrival entry, so the check-out must add its own deduction
        // and leave the first as it was. Twenty minutes early reaches the quarter-hour rule but
        // not a half-hour one.
        QCOMPARE(punch("check_out", "16:40"), 201);
        QCOMPARE(deductions(), QStringList({u"تأخير نصف ساعة 10000"_s, u"انصراف مبكر ربع ساعة 5000"_s}));
    }

    void aManualCheckOutOfAnOvernightShiftFallsOnTheNextDay()
    {
        devserver::Database db(_server->dbPath().toStdString());
        const Json employee = db.query("SELECT * FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0 "
                                       "ORDER BY full_name LIMIT 1 OFFSET 1",
            {mainBranchId()})[0];
        const std::string id = employee["id"].get<std::string>();
        // Written straight to the database, with the organisation's default times switched off so
        // that the 22:00 to 06:00 shift applies.
        db.execute("UPDATE employees SET uses_organization_default_work_times = 0, work_start_time = '22:00', "
                   "work_end_time = '06:00' WHERE id = ?",
            {id});
        // Both punches are entered under the last day of January, so the check-out must also carry
        // over into the next month.
        const auto punch = [&](const char *type, const char *time) {
            return _http->post("/attendance/manager-manual",
                {{"employee_id", id}, {"attendance_type", type}, {"time_hhmm", time}, {"work_date", "2027-01-31"}},
                _manager);
        };
        // Baghdad is three hours ahead of UTC.
        const HttpReply in = punch("check_in", "22:00");
        QCOMPARE(in.status, 201);
        // The first 16 characters end at the minutes, so seconds and their fractions do not
        // matter.
        QCOMPARE(in.json["timestamp"].get<std::string>().substr(0, 16), std::string("2027-01-31T19:00"));
        const HttpReply out = punch("check_out", "06:00");
        QCOMPARE(out.status, 201);
        // 06:00 is earlier than the shift's start, so it is taken as 1 February in Baghdad, which
        // is 03:00 UTC. Counted on the work date itself it would come before the check-in.
        QCOMPARE(out.json["timestamp"].get<std::string>().substr(0, 16), std::string("2027-02-01T03:00"));
        QVERIFY(out.json["work_date"] == Json("2027-01-31"));
    }

    void lateArrivalsAreDeductedOncePerDayByTheMatchingRule()
    {
        devserver::Database db(_server->dbPath().toStdString());
        const std::string branch = mainBranchId();
        const Json employee = db.query("SELECT * FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0 "
                                       "ORDER BY full_name LIMIT 1",
            {branch})[0];
        // Turns a missing deduction into -1, which no real amount equals, so that both outcomes
        // fit one comparison.
        const auto amountOf = [&](const std::optional<std::string> &deduction) {
            if (!deduction)
                return -1.0;
            return db.queryOne("SELECT amount FROM finance_deductions WHERE id = ?", {*deduction})
                .value()["amount"]
                .get<double>();
        };
        // Calls the rule function directly, without a punch, so that the minutes can be chosen
        // freely. The deduction is stored, so later calls for the same date see it.
        const auto apply = [&](const char *kind, int minutes, const char *date) {
            return amountOf(
                devserver::applyProcedureRule(db, employee, kind, minutes, date, "test", _server->clock().isoNow()));
        };
        // The demo rules: 15 minutes late deducts 5000, 30 minutes 10000.
        QCOMPARE(apply("arrival", 10, "2026-01-04"), -1.0);
        // Twenty minutes pass the limit of 15 but not that of 30, so the smaller amount applies.
        QCOMPARE(apply("arrival", 20, "2026-01-04"), 5000.0);
        // By its minutes this would cost 10000, but the day already has an arrival deduction, and
        // it is neither added to nor replaced.
        QCOMPARE(apply("arrival", 45, "2026-01-04"), -1.0);
        QCOMPARE(apply("arrival", 45, "2026-01-05"), 10000.0);
        // The same date as the arrival above: the limit of one a day is kept for each kind
        // separately.
        QCOMPARE(apply("departure", 16, "2026-01-05"), 5000.0);

        const HttpReply rules = _http->get("/procedure-rules?branch_id=" + branch, _manager);
        for (const Json &rule : rules.json) {
            // Every arrival rule is switched off, not just the one that would match, since a rule
            // with a lower limit would otherwise still apply to 45 minutes.
            if (rule["kind"] == "arrival")
                QCOMPARE(
                    _http->patch("/procedure-rules/" + rule["id"].get<std::string>(), {{"is_enabled", false}}, _manager)
                        .status,
                    200);
        }
        // Uses a new date, so the missing deduction can only come from the disabled rules and not
        // from an earlier charge.
        QCOMPARE(apply("arrival", 45, "2026-01-06"), -1.0);
    }

    void deletingTheAccountNeedsTheCurrentPassword()
    {
        const std::string employee = _http->signInAs("employee");
        // Refused for an employee, whose token is also kept to see below what becomes of it.
        QCOMPARE(_http->post("/organizations/delete-account", {{"current_password", "x"}}, employee).status, 403);
        const HttpReply wrong = _http->post("/organizations/delete-account", {{"current_password", "wrong"}}, _manager);
        QCOMPARE(wrong.status, 403);
        QVERIFY(wrong.json["detail"].is_string());
        // The manager's token still works, so the failed attempt removed nothing.
        QCOMPARE(_http->get("/branches?page=1&limit=100", _manager).status, 200);

        const std::string password = DevServerHttp::demoAccount("org_admin")["password"].get<std::string>();
        QCOMPARE(_http->post("/organizations/delete-account", {{"current_password", password}}, _manager).status, 200);
        // The accounts went with the organisation: their tokens no longer name a user.
        QCOMPARE(_http->get("/branches?page=1&limit=100", _manager).status, 401);
        // The employee did not ask for the deletion, yet loses access as well.
        QCOMPARE(_http->get("/auth/me", employee).status, 401);
        // An empty token means that the sign-in was refused: the right password no longer finds an
        // account.
        QVERIFY(_http->signInAs("org_admin").empty());
    }
};

QTEST_MAIN(WorkspaceStandInTest)
#include "tst_workspace_stand_in.moc"
