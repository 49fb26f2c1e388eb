// The demo data shows each case a newcomer should meet; these assert that each one is there, not how many rows
// there are.
#include "database.h"
#include "employee_day.h"

#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include <QImage>
#include <QRegularExpression>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::StringLiterals;
using Json = nlohmann::ordered_json;

namespace {

// Null and numeric values become an empty string. Nullable columns such as phone go through here,
// and get<std::string>() would throw on them.
std::string text(const Json &value)
{
    return value.is_string() ? value.get<std::string>() : std::string();
}

// The organisation date of a stored UTC instant.
std::string orgDateOf(const Json &instant)
{
    // An instant with no wall time gives an empty date instead of a dereferenced empty result.
    const auto wall = devserver::orgWallOf(text(instant));
    return wall ? wall->date : std::string();
}

} // namespace

// One server is started for the class, and _db opens a second connection to its database file.
// Most cases query that file directly; those about what a signed-in client sees go over HTTP.
// seededDayIsAWorkingDay() builds its own server, because it needs data seeded on a chosen date.
class TestDemoSeedCases final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The order matters: the clock is settled before the server starts, and the server must
        // exist before dbPath() can be asked for.
        testsupport::TestClock::reset();
        startStandIn();
        _db = std::make_unique<devserver::Database>(_server->dbPath().toStdString());
    }

    void cleanupTestCase()
    {
        // The test's own connection is closed before the server behind the file goes away.
        _db.reset();
        _server.reset();
    }

    void overnightEmployeeHasRecordsAcrossMidnight()
    {
        // A shift that starts later than it ends, such as 22:00 to 06:00, runs over midnight.
        // Employees on the organisation's default times are left out, as the check is about hours
        // of their own.
        const Json night = _db->query("SELECT id FROM employees WHERE uses_organization_default_work_times = 0 AND "
                                      "work_start_time > work_end_time");
        // Guards night[0] below, which would be out of range on an empty result.
        QVERIFY(!night.empty());
        int acrossMidnight = 0;
        for (const Json &row : _db->query("SELECT timestamp, work_date FROM attendance WHERE employee_id = ? AND "
                                          "attendance_type = 'check_out'",
                 {night[0]["id"]})) {
            // Example: a night with work date 2026-03-10 ends at 2026-03-11T03:00Z, which is 06:00
            // on 11 March in Baghdad. That is the work date plus one day, so it counts. A
            // check-out on the work date itself does not.
            if (orgDateOf(row["timestamp"]) == devserver::addDays(text(row["work_date"]), 1))
                ++acrossMidnight;
        }
        // A month of nights, not one.
        QVERIFY2(acrossMidnight >= 15, qPrintable(QString::number(acrossMidnight)));
        // Last night's check-out this morning belongs to yesterday's work date.
        QVERIFY(_db->queryOne("SELECT 1 FROM attendance WHERE employee_id = ? AND attendance_type = 'check_out' AND "
                              "work_date = ?",
            {night[0]["id"], devserver::addDays(orgToday(), -1)}));
    }

    void terminalBranchHasStaffPunchingThereToday()
    {
        // The inner join passes over a terminal-mode branch that has no terminal, so a result
        // proves that both exist.
        const auto branch = _db->queryOne("SELECT b.id, b.name, b.is_active, t.name AS terminal FROM branches b JOIN "
                                          "fingerprint_terminals t ON t.branch_id = b.id WHERE "
                                          "b.employees_attendance_mode = 'terminal'");
        QVERIFY(branch);
        // An open branch, and the terminal named after it.
        QCOMPARE((*branch)["is_active"].get<int>(), 1);
        // Only the end is compared, so the terminal's name may carry words in front of the branch
        // name.
        QVERIFY2(text((*branch)["terminal"]).ends_with(text((*branch)["name"])), text((*branch)["terminal"]).c_str());
        const Json staff = _db->query(
            "SELECT id FROM employees WHERE branch_id = ? AND is_branch_admin_proxy = 0", {(*branch)["id"]});
        // With one employee the two checks below could not both hold: at least one must have
        // punched, and fewer than all.
        QVERIFY(staff.size() >= 2);
        // DISTINCT counts people, not punches: someone with a check-in and a check-out today is
        // one row.
        const Json punchedToday = _db->query("SELECT DISTINCT employee_id FROM attendance WHERE branch_id = ? AND "
                                             "source = 'terminal' AND work_date = ?",
            {(*branch)["id"], orgToday()});
        QVERIFY(!punchedToday.empty());
        // Someone has not come in yet, so the roster shows both.
        QVERIFY(punchedToday.size() < staff.size());
    }

    void delegateHasAVisitRoundWithOneStopVisited()
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signIn("employee_number", "1003", "Staff#1003");
        QVERIFY(!token.empty());
        const testsupport::HttpReply tasks = http.get("/tasks?limit=100", token);
        QCOMPARE(tasks.status, 200);
        bool found = false;
        for (const Json &task : tasks.json["items"]) {
            // Three stops with one visited leave two to go, so the round is neither untouched nor
            // finished. is_array() comes first to pass over tasks whose visit_locations is not a
            // list.
            if (task["visit_locations"].is_array() && task["visit_locations"].size() == 3
                && task["visited_location_ids"].size() == 1 && task["status"] == "in_progress")
                found = true;
        }
        QVERIFY(found);
    }

    void aDelegateHasAStopWhereTheDemoPositionWalks()
    {
        const auto branch = _db->queryOne("SELECT latitude, longitude FROM branches WHERE is_main = 1").value();
        // The demo's position log walks a circle of 30 m around the main branch's centre.
        constexpr double kWalkRadius = 30;
        bool found = false;
        // Both location columns hold JSON as text, so each needs its own parse after the row is
        // read.
        for (const Json &task : _db->query("SELECT t.visit_locations, t.visited_location_ids FROM tasks t JOIN "
                                           "employees e ON e.id = t.employee_id WHERE e.is_delegate = 1 AND "
                                           "t.kind = 'visit' AND t.status = 'in_progress'")) {
            const Json visited = Json::parse(text(task["visited_location_ids"]));
            for (const Json &stop : Json::parse(text(task["visit_locations"]))) {
                // A visited stop does not count, since the newcomer needs one that can still be
                // checked in to.
                if (std::find(visited.begin(), visited.end(), stop["id"]) != visited.end())
                    continue;
                const double metres = distanceMetres(branch["latitude"].get<double>(),
                    branch["longitude"].get<double>(), stop["lat"].get<double>(), stop["lng"].get<double>());
                // The farthest point of the walk is at most metres + 30 from the stop, so the
                // whole circle must fit in its radius. A stop 40 m away with a radius of 75
                // passes, as 70 <= 75; with a radius of 60 it fails, because part of the walk
                // could fall outside.
                found = found || metres + kWalkRadius <= stop["radius_meters"].get<double>();
            }
        }
        QVERIFY(found);
    }

    void employee1001HasAnOpenTenMinuteFingerprintRequest()
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signIn("employee_number", "1001", "Staff#1001");
        const testsupport::HttpReply pending = http.get("/instant-fingerprint/my/pending", token);
        QCOMPARE(pending.status, 200);
        QVERIFY(pending.json.is_array() && !pending.json.empty());
        const Json &request = pending.json[0];
        QCOMPARE(request["duration_minutes"].get<int>(), 10);
        // Made at seeding: about ten minutes left, not the rest of the day.
        const auto left = request["remaining_seconds"].get<long long>();
        // In seconds, more than 480 and at most 600. The two minutes of slack cover the time
        // between seeding and this request.
        QVERIFY2(left > 8 * 60 && left <= 10 * 60, qPrintable(QString::number(left)));
        // The table is read for the whole history: next to the open request there must be one that
        // was completed and one that was missed.
        const Json log = _db->query("SELECT r.status FROM instant_fingerprint_requests r JOIN employees e ON "
                                    "e.id = r.employee_id WHERE e.employee_number = '1001'");
        QStringList statuses;
        for (const Json &row : log)
            statuses.append(QString::fromStdString(text(row["status"])));
        QVERIFY2(statuses.contains(u"completed"_s) && statuses.contains(u"missed"_s), qPrintable(statuses.join(u',')));
    }

    void everyDemoEmployeeHasTheFieldsTheFormRequires()
    {
        // Eleven digits in all, as in 07712345678; the anchors refuse a country code or spaces.
        const QRegularExpression phone(u"^07\\d{9}$"_s);
        for (const Json &row : _db->query("SELECT * FROM employees WHERE is_branch_admin_proxy = 0")) {
            const QString who = QString::fromStdString(text(row["full_name"]) + " " + text(row["employee_number"]));
            // The length is taken from a QString, not the UTF-8 string: one Arabic letter is two
            // bytes, so a byte count would let a one-letter name pass. Trimming keeps blanks from
            // filling up the length.
            QVERIFY2(QString::fromStdString(text(row["full_name"])).trimmed().size() >= 2, qPrintable(who));
            QVERIFY2(QString::fromStdString(text(row["job_title"])).trimmed().size() >= 2, qPrintable(who));
            const std::string number = text(row["employee_number"]);
            QVERIFY2(!number.empty() && number.size() <= 32, qPrintable(who));
            // The first payout date is asked for with a monthly salary only; a daily wage may
            // leave it empty.
            if (row["salary_type"] == "monthly")
                QVERIFY2(!text(row["first_salary_payout_at"]).empty(), qPrintable(who));
            // The phone is optional, so its form is checked only when there is one.
            if (const std::string own = text(row["phone"]); !own.empty())
                QVERIFY2(phone.match(QString::fromStdString(own)).hasMatch(), qPrintable(who));
        }
    }

    void everyAdministratorProxyHasAName()
    {
        const Json proxies = _db->query("SELECT full_name FROM employees WHERE is_branch_admin_proxy = 1");
        // Without this the loop below would pass over an empty result and prove nothing.
        QVERIFY(!proxies.empty());
        for (const Json &row : proxies)
            QVERIFY(!QString::fromStdString(text(row["full_name"])).trimmed().isEmpty());
    }

    void picturesAreServedForMostPeopleAndSomeKeepThePlaceholder_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("employees") << u"employees"_s;
        QTest::newRow("administrators") << u"users"_s;
    }

    void picturesAreServedForMostPeopleAndSomeKeepThePlaceholder()
    {
        QFETCH(QString, table);
        // Each table has its own way of picking out people: users by role, employees by leaving
        // out the administrators' proxy rows. A table name cannot be bound as a parameter, so it
        // is joined into the query from the two fixed names in the data rows.
        const std::string where
            = table == u"users"_s ? " WHERE role IN ('org_admin', 'branch_admin')" : " WHERE is_branch_admin_proxy = 0";
        const Json people = _db->query("SELECT profile_image_url FROM " + table.toStdString() + where);
        const testsupport::DevServerHttp http(*_server);
        int withPicture = 0;
        for (const Json &person : people) {
            const std::string url = text(person["profile_image_url"]);
            if (url.empty())
                continue;
            ++withPicture;
            const testsupport::HttpReply picture = http.get(url);
            QCOMPARE(picture.status, 200);
            const QImage image = QImage::fromData(QByteArray::fromStdString(picture.body));
            // fromData() gives a null image for bytes it cannot decode. This has to be ruled out
            // before pixels are read below.
            QVERIFY2(!image.isNull(), url.c_str());
            // Drawn, not one flat colour.
            QVERIFY(image.pixel(0, 0) != image.pixel(image.width() / 2, image.height() / 2));
        }
        // Doubling avoids integer division: of 9 people, 5 pictures pass as 10 > 9, and 4 fail as
        // 8 < 9. The next check then demands at least one person without a picture.
        QVERIFY2(withPicture * 2 > int(people.size()), qPrintable(QString::number(withPicture)));
        QVERIFY(withPicture < int(people.size()));
    }

    // The start of the month is cut from today's ISO date: 2026-03-17 keeps its first eight
    // characters, 2026-03-, and gets 01. Dates in this form sort as text in calendar order, so >=
    // works in the query.
    void payrollAndLeaveCases()
    {
        // A daily-wage employee with attendance this month.
        QVERIFY(_db->queryOne("SELECT 1 FROM attendance a JOIN employees e ON e.id = a.employee_id WHERE "
                              "e.salary_type = 'daily' AND e.is_branch_admin_proxy = 0 AND a.work_date >= ?",
            {orgToday().substr(0, 8) + "01"}));
        // A month paid only in part.
        QVERIFY(_db->queryOne("SELECT 1 FROM salary_payouts p JOIN employees e ON e.id = p.employee_id WHERE "
                              "p.cancelled_at IS NULL AND e.salary_type = 'monthly' AND p.amount_paid < e.salary"));
        // Each kind of request pending and decided both ways, and paid and unpaid.
        for (const std::string kind : {"daily", "timed"}) {
            // Two kinds by three states make six lookups, and the message names the pair that is
            // absent.
            for (const std::string status : {"pending", "approved", "rejected"})
                QVERIFY2(
                    _db->queryOne("SELECT 1 FROM leave_requests WHERE leave_kind = ? AND status = ?", {kind, status}),
                    (kind + " " + status).c_str());
            // Payment is looked up apart from the state, so a paid and an unpaid request of each
            // kind are enough, in whatever state.
            for (const int paid : {0, 1})
                QVERIFY2(
                    _db->queryOne("SELECT 1 FROM leave_requests WHERE leave_kind = ? AND is_paid = ?", {kind, paid}),
                    (kind + " paid " + std::to_string(paid)).c_str());
        }
    }

    void seededDayIsAWorkingDay_data()
    {
        QTest::addColumn<QDateTime>("seededAt");
        QTest::addColumn<int>("dayOff");
        // dayOff counts from Monday as 1, so 5 is Friday and 4 is Thursday. Ten in the morning in
        // Baghdad is 07:00 UTC, the same date in both zones.
        const QTimeZone baghdad("Asia/Baghdad");
        QTest::newRow("seeded on a Wednesday: Friday off")
            << QDateTime(QDate(2026, 12, 23), QTime(10, 0), baghdad) << 5;
        QTest::newRow("seeded on a Friday: Thursday off") << QDateTime(QDate(2026, 12, 25), QTime(10, 0), baghdad) << 4;
    }

    void seededDayIsAWorkingDay()
    {
        QFETCH(QDateTime, seededAt);
        QFETCH(int, dayOff);
        // Must come before the fixture below, whose data is seeded when it starts.
        testsupport::TestClock::set(seededAt);
        const testsupport::DevServerFixture server;
        devserver::Database db(server.dbPath().toStdString());
        const Json org = db.queryOne("SELECT working_weekdays FROM organizations").value();
        // Every day of the week but the one off.
        QList<int> days;
        for (const Json &day : Json::parse(text(org["working_weekdays"])))
            days.append(day.get<int>());
        // Lists compare position by position; sorting makes the stored order of the days
        // irrelevant.
        std::sort(days.begin(), days.end());
        QList<int> week {1, 2, 3, 4, 5, 6, 7};
        // For a day off of 5 this leaves 1, 2, 3, 4, 6, 7.
        week.removeOne(dayOff);
        QCOMPARE(days, week);
        // Most of the staff are expected today.
        const std::string today = seededAt.date().toString(Qt::ISODate).toStdString();
        int expected = 0;
        const Json staff = db.query("SELECT * FROM employees WHERE is_branch_admin_proxy = 0 AND is_active = 1");
        for (const Json &employee : staff) {
            // The employee's effective times decide, not the organisation's list alone, so staff
            // with their own days are judged by those.
            if (devserver::effectiveWorkTimes(db, employee).worksOn(today))
                ++expected;
        }
        QVERIFY2(expected * 2 > int(staff.size()), qPrintable(QString::number(expected)));
        testsupport::TestClock::reset();
    }

private:
    // Great-circle distance by the haversine formula, from degrees to metres. Two points on one
    // meridian 0.001 degrees apart give about 111 m.
    static double distanceMetres(double lat1, double lon1, double lat2, double lon2)
    {
        constexpr double kEarthRadius = 6'371'000.0;
        const double toRadians = M_PI / 180.0;
        const double a = std::pow(std::sin((lat2 - lat1) * toRadians / 2), 2)
            + std::cos(lat1 * toRadians) * std::cos(lat2 * toRadians)
                * std::pow(std::sin((lon2 - lon1) * toRadians / 2), 2);
        return 2 * kEarthRadius * std::asin(std::sqrt(a));
    }

    // The date has to be taken in Baghdad, three hours ahead of UTC: 22:30Z on 10 March is already
    // 11 March there. Work dates in the database are compared with this string, so it must have
    // the same ISO form.
    static std::string orgToday()
    {
        return testsupport::workingMorning()
            .toTimeZone(QTimeZone("Asia/Baghdad"))
            .date()
            .toString(Qt::ISODate)
            .toStdString();
    }

    // Open from initTestCase() to cleanupTestCase() and shared by the cases in between.
    std::unique_ptr<devserver::Database> _db;
};

QTEST_MAIN(TestDemoSeedCases)
#include "tst_demo_seed_cases.moc"
