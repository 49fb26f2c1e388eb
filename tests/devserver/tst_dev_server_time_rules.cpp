#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/test_clock.h"
#include "support/test_images.h"

#include "database.h"
#include "dev_server.h"

#include <QByteArray>
#include <QTest>
#include <QTimeZone>

#include <atomic>
#include <chrono>

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;
using namespace Qt::StringLiterals;

namespace {

// Must match the server's text letter for letter: init() deletes by it and _missedCharges() counts
// by it, so a different wording would leave every count at 0.
const std::string kMissedReason = "عدم الاستجابة للبصمة الفورية";

// Baghdad keeps UTC+3 all year.
QDateTime baghdad(const QDate &date, const QTime &time)
{
    // The offset is given in seconds, 10800, so no time zone database is looked up.
    return QDateTime(date, time, QTimeZone(3 * 3600));
}

std::string jpegBase64()
{
    return QByteArray::fromStdString(testsupport::encodedImage("JPEG")).toBase64().toStdString();
}

} // namespace

// The stand-in's rules that hang on its clock: the work date of an employee's own punch after an overnight shift, and
// the window of an instant-fingerprint request. Its clock stands still at the moment each row sets.
class DevServerTimeRulesTest final : public QObject
{
    Q_OBJECT

private:
    // Declared before _server, whose clock reads it: members are built in this order and destroyed
    // in reverse, so the value outlives the server. Atomic, so that a clock read on another thread
    // stays well defined while a test moves the time.
    std::atomic<qint64> _nowMs {testsupport::workingMorning().toMSecsSinceEpoch()};
    testsupport::DevServerFixture _server {
        true, [this](devserver::ServerOptions &options) {
            // The lambda reads _nowMs anew on each call, so _setNow() takes effect without
            // restarting the server.
            options.clock
                = [this] { return devserver::ServerClock::TimePoint(std::chrono::milliseconds(_nowMs.load())); };
        }};
    DevServerHttp _http {_server};
    std::string _manager;
    std::string _employee; // 1001 of the main branch
    std::string _employeeId;
    Json _branch;

    void _setNow(const QDateTime &instant) { _nowMs = instant.toMSecsSinceEpoch(); }

    // Opens the database file for this one statement and closes it again, so no connection is held
    // between steps.
    void _execute(const std::string &sql, const devserver::SqlParams &params) const
    {
        devserver::Database(_server.dbPath().toStdString()).execute(sql, params);
    }

    // The deductions the manager reads for a missed request.
    int _missedCharges() const
    {
        // Reads one page of at most 100 deductions, which is enough because init() has removed the
        // charges of earlier rows.
        const HttpReply reply = _http.get("/finance/deductions?limit=100&employee_id=" + _employeeId, _manager);
        int charges = 0;
        for (const Json &item : reply.json["items"]) {
            if (item["reason"] == Json(kMissedReason)) {
                ++charges;
                // A charge of another amount gives -1, which no row expects, so a wrong amount
                // fails the same comparison as a wrong count.
                if (item["amount"] != Json(2500) && item["amount"] != Json(2500.0))
                    return -1;
            }
        }
        return charges;
    }

private Q_SLOTS:
    void initTestCase()
    {
        _manager = _http.signInAs("org_admin");
        _employee = _http.signInAs("employee");
        QVERIFY(!_manager.empty() && !_employee.empty());
        _employeeId = _http.get("/auth/me", _employee).json["employee_id"].get<std::string>();
        // Read once, for the id and the coordinates that the requests send. value() throws if the
        // employee has no branch, which stops the run here instead of in a later request.
        _branch = devserver::Database(_server.dbPath().toStdString())
                      .queryOne("SELECT b.* FROM branches b JOIN employees e ON e.branch_id = b.id WHERE e.id = ?",
                          {_employeeId})
                      .value();
    }

    void init()
    {
        // Runs before each data row, not just once per function. A check-out left by the row
        // before would make the manager's list longer than the one item expected. The date is the
        // earliest work date that the rows use.
        _execute("DELETE FROM attendance WHERE employee_id = ? AND work_date >= '2026-05-14'", {_employeeId});
        _execute("DELETE FROM instant_fingerprint_requests WHERE employee_id = ?", {_employeeId});
        // Limited to the missed-request reason, so the employee's other deductions stay as they
        // were.
        _execute("DELETE FROM finance_deductions WHERE employee_id = ? AND reason = ?", {_employeeId, kMissedReason});
    }

    void ownCheckOutIsStoredUnderItsShiftsWorkDate_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QDateTime>("at");
        QTest::addColumn<QString>("workDate");
        const QDate evening(2026, 5, 14);
        const QDate morning = evening.addDays(1);
        const QString night = u"2026-05-14"_s;
        const QString day = u"2026-05-15"_s;
        // These rows put the limit three hours after the shift's end, in whole minutes. A shift
        // ending at 06:00 still claims a punch at 09:00:59, while 09:01 belongs to the new day.
        QTest::addRow("overnight: before midnight") << u"22:00"_s << u"06:00"_s << baghdad(evening, {23, 30}) << night;
        QTest::addRow("overnight: at the shift's end") << u"22:00"_s << u"06:00"_s << baghdad(morning, {6, 0}) << night;
        QTest::addRow("overnight: inside the grace") << u"22:00"_s << u"06:00"_s << baghdad(morning, {8, 30}) << night;
        QTest::addRow("overnight: the grace's last minute")
            << u"22:00"_s << u"06:00"_s << baghdad(morning, {9, 0, 59}) << night;
        QTest::addRow("overnight: just after the grace") << u"22:00"_s << u"06:00"_s << baghdad(morning, {9, 1}) << day;
        QTest::addRow("overnight: the afternoon after") << u"22:00"_s << u"06:00"_s << baghdad(morning, {15, 0}) << day;
        QTest::addRow("overnight ending at 01:00: grace up to 04:00")
            << u"20:00"_s << u"01:00"_s << baghdad(morning, {4, 0}) << night;
        QTest::addRow("overnight ending at 01:00: after 04:00")
            << u"20:00"_s << u"01:00"_s << baghdad(morning, {4, 1}) << day;
        // Only a shift that crosses midnight reaches back: here 02:00 on the 15th stays on the
        // 15th, although the overnight rows file early punches under the 14th.
        QTest::addRow("day shift: the early hours keep their own date")
            << u"09:00"_s << u"17:00"_s << baghdad(morning, {2, 0}) << day;
    }

    void ownCheckOutIsStoredUnderItsShiftsWorkDate()
    {
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QDateTime, at);
        QFETCH(QString, workDate);
        // The shift is changed before the clock moves to the punch. The organisation's default
        // times are switched off so that the row's own times decide.
        const HttpReply shift = _http.patch("/employees/" + _employeeId,
            {{"branch_id", _branch["id"]}, {"work_start_time", start.toStdString()},
                {"work_end_time", end.toStdString()}, {"uses_organization_default_work_times", false}},
            _manager);
        QVERIFY2(shift.status == 200, shift.body.c_str());

        _setNow(at);
        // Sent from the branch's own coordinates, so that distance plays no part in the result.
        const HttpReply punch = _http.post("/attendance",
            {{"employee_id", _employeeId}, {"attendance_type", "check_out"}, {"latitude", _branch["latitude"]},
                {"longitude", _branch["longitude"]}, {"image_base64", jpegBase64()}},
            _employee);
        QCOMPARE(punch.status, 201);
        QCOMPARE(QString::fromStdString(punch.json["work_date"].get<std::string>()), workDate);
        // Only the work date is moved back, never the instant. A punch at 08:30 in Baghdad on the
        // 15th is stamped 05:30 UTC on the 15th, yet filed under the 14th.
        QCOMPARE(QString::fromStdString(punch.json["timestamp"].get<std::string>()),
            at.toUTC().toString(u"yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"_s));

        // The manager's day list finds it under that date and no other.
        const HttpReply stored = _http.get("/attendance?attendance_type=check_out&employee_id=" + _employeeId
                + "&work_date_from=2026-05-14&work_date_to=2026-05-16",
            _manager);
        QCOMPARE(stored.status, 200);
        QCOMPARE(stored.json["items"].size(), std::size_t(1));
        COMPARE_JSON(stored.json["items"][0]["id"], punch.json["id"]);
        QCOMPARE(QString::fromStdString(stored.json["items"][0]["work_date"].get<std::string>()), workDate);
    }

    void instantFingerprintAnswerKeepsToItsWindow_data()
    {
        // Ten minutes are 600 seconds and the end is not part of the window: 599 is still
        // answered, 600 is already missed.
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("logStatus");
        QTest::addColumn<int>("charges");
        QTest::addRow("early in the window") << 60 << 200 << u"completed"_s << 0;
        QTest::addRow("at its last second") << 599 << 200 << u"completed"_s << 0;
        QTest::addRow("at its end") << 600 << 410 << u"missed"_s << 1;
        QTest::addRow("long after it") << 3600 << 410 << u"missed"_s << 1;
    }

    void instantFingerprintAnswerKeepsToItsWindow()
    {
        QFETCH(int, secondsLater);
        QFETCH(int, status);
        QFETCH(QString, logStatus);
        QFETCH(int, charges);
        const QDateTime made = baghdad({2026, 5, 14}, {11, 0});
        _setNow(made);
        // The amount must be the 2500 that _missedCharges() checks for.
        const HttpReply batch = _http.post("/instant-fingerprint",
            {{"branch_id", _branch["id"]}, {"duration_minutes", 10}, {"fixed_deduction_amount", 2500},
                {"target_all", false}, {"employee_ids", {_employeeId}}},
            _manager);
        QCOMPARE(batch.status, 200);
        const HttpReply pending = _http.get("/instant-fingerprint/my/pending", _employee);
        QCOMPARE(pending.json.size(), std::size_t(1));
        // Exact equality works because the clock does not move between making the request and
        // reading it.
        COMPARE_JSON(pending.json[0]["remaining_seconds"], 600);
        const std::string id = pending.json[0]["id"].get<std::string>();

        _setNow(made.addSecs(secondsLater));
        const std::string path = "/instant-fingerprint/" + id + "/verify";
        const HttpReply answer = _http.post(path, {{"image_base64", jpegBase64()}}, _employee);
        QCOMPARE(answer.status, status);
        if (status == 410) {
            COMPARE_JSON(answer.json["detail"], "انتهت مهلة البصمة الفورية");
            // Asked again, polled and listed: still missed, and charged once.
            QCOMPARE(_http.post(path, {{"image_base64", jpegBase64()}}, _employee).status, 410);
        } else {
            COMPARE_JSON(answer.json["id"], id);
            // For the row at 599 seconds this is 1, the smallest value an accepted answer reports
            // here.
            COMPARE_JSON(answer.json["remaining_seconds"], 600 - secondsLater);
        }
        QVERIFY(_http.get("/instant-fingerprint/my/pending", _employee).json.empty());
        const HttpReply log = _http.get(
            "/instant-fingerprint/log?work_date=2026-05-14&branch_id=" + _branch["id"].get<std::string>(), _manager);
        QCOMPARE(log.status, 200);
        // The log covers the whole branch for that day, so the single item also shows that no
        // other employee was asked.
        QCOMPARE(log.json["items"].size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(log.json["items"][0]["status"].get<std::string>()), logStatus);
        // Counted last, after the answers, the pending list and the log have all been requested,
        // so a second charge made by one of them would show up.
        QCOMPARE(_missedCharges(), charges);
    }
};

QTEST_GUILESS_MAIN(DevServerTimeRulesTest)
#include "tst_dev_server_time_rules.moc"
