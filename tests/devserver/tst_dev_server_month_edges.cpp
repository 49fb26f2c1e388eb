/*
 * Checks that the monthly and the daily report assign salaries, bonuses and payouts to the month
 * it is in Baghdad, not in UTC. The test functions add a new employee for each data row, so
 * amounts from one row cannot leak into another. Where the moment of a movement matters, the test
 * clock is set first, then the manager signs in again, and only then is the money booked.
 * cleanup() puts the clock back before the next row.
 */
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/machine_zones.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include "database.h"

#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

using testsupport::DevServerHttp;
using testsupport::HttpReply;
using Json = nlohmann::ordered_json;

// The stand-in's monthly report at Baghdad's midnight on the last day of a month: 2026-11-30T21:00:00Z is the
// first moment of December.
class TestDevServerMonthEdges final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    TestDevServerMonthEdges()
        : StandInTest(true)
    { }

private:
    DevServerHttp _http {*_server};
    std::string _manager;
    std::string _branch;
    // Counts the employees added so far, which keeps their numbers distinct: the first is E8101,
    // the next E8102.
    int _made = 0;

    // Accepts null for no first day, an instant, or a bare date, and returns the new id. A failure
    // ends the whole run through qFatal, because the QCOMPARE family cannot leave a function that
    // returns a value.
    std::string _newEmployee(const Json &firstWorkDay)
    {
        Json body = {{"branch_id", _branch}, {"employee_number", "E" + std::to_string(8100 + ++_made)},
            {"full_name", "موظف جديد"}, {"password", "Staff#8100"}, {"salary", 900000}, {"salary_type", "monthly"}};
        // A bare date is how the demo seed stores a first working day; the route takes instants.
        const bool date = firstWorkDay.is_string() && firstWorkDay.get<std::string>().size() == 10;
        // The ten characters of "2026-12-01" mark a bare date, while an instant such as
        // "2026-11-30T21:00:00Z" has twenty. A date is left out of the request and written into
        // the table afterwards.
        if (!firstWorkDay.is_null() && !date)
            body["first_work_day"] = firstWorkDay;
        const HttpReply reply = _http.post("/employees", body, _manager);
        if (reply.status != 200)
            qFatal("the employee was not added: %s", reply.body.c_str());
        const std::string id = reply.json["id"].get<std::string>();
        if (date)
            devserver::Database(_server->dbPath().toStdString())
                .execute("UPDATE employees SET first_work_day = ? WHERE id = ?", {firstWorkDay, id});
        return id;
    }

    // The employee's row of the branch's monthly report; null when he is not in it.
    Json _reportRow(const std::string &employeeId, int month) const
    {
        const HttpReply reply = _http.get(
            "/finance/reports/monthly-summary?year=2026&month=" + std::to_string(month) + "&branch_id=" + _branch,
            _manager);
        // Stops here so that null keeps a single meaning for the callers: the report was answered
        // and the employee is not in it.
        if (reply.status != 200)
            qFatal("no report: %s", reply.body.c_str());
        for (const Json &row : reply.json["employees"]) {
            if (row["employee_id"] == employeeId)
                return row;
        }
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { _branch = _http.demoBranchId(); }

    // Runs before every data row, so a token issued under a clock set by an earlier row is not
    // carried over.
    void init() { _manager = _http.signInAs("org_admin"); }

    // Qt Test calls this after a failed row as well, so a moved clock does not reach the next one.
    void cleanup() { testsupport::TestClock::reset(); }

    void aMonthBeforeTheFirstWorkDayCarriesNothing_data()
    {
        // Baghdad is three hours ahead of UTC: 20:59:59Z is 23:59:59 on 30 November, and one
        // second later it is 1 December. The column "listed" says whether the month's report must
        // contain the employee. The null QString stands for an employee without a first day.
        QTest::addColumn<QString>("firstWorkDay");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("listed");
        QTest::newRow("first day at Baghdad's midnight: not in the month before")
            << u"2026-11-30T21:00:00Z"_s << 11 << false;
        QTest::newRow("first day at Baghdad's midnight: in its own month") << u"2026-11-30T21:00:00Z"_s << 12 << true;
        QTest::newRow("nor in any earlier month") << u"2026-11-30T21:00:00Z"_s << 10 << false;
        QTest::newRow("a second before midnight is the month before") << u"2026-11-30T20:59:59Z"_s << 11 << true;
        QTest::newRow("a first day stored as a date") << u"2026-12-01"_s << 11 << false;
        QTest::newRow("no first day: every month") << QString() << 10 << true;
    }

    void aMonthBeforeTheFirstWorkDayCarriesNothing()
    {
        QFETCH(QString, firstWorkDay);
        QFETCH(int, month);
        QFETCH(bool, listed);
        const std::string id = _newEmployee(firstWorkDay.isEmpty() ? Json(nullptr) : Json(firstWorkDay.toStdString()));
        const Json row = _reportRow(id, month);
        QCOMPARE(!row.is_null(), listed);
        if (listed) {
            // The full salary is expected even where the first day is 30 November, so a month that
            // is begun late is not prorated.
            QCOMPARE(row["base_salary"].get<double>(), 900000.0);
            QCOMPARE(row["net_remaining"].get<double>(), 900000.0);
        }
        // The daily report must answer with 200 for a month without the employee too, then with a
        // salary of zero.
        const HttpReply daily = _http.get(
            "/finance/reports/employee-daily?employee_id=" + id + "&year=2026&month=" + std::to_string(month),
            _manager);
        QCOMPARE(daily.status, 200);
        QCOMPARE(daily.json["summary"]["base_salary"].get<double>(), listed ? 900000.0 : 0.0);
        double days = 0;
        for (const Json &day : daily.json["days"])
            days += day["base_amount"].get<double>();
        // A day's share need not be a whole number, as 900000 over the 31 days of December shows,
        // so the sum is rounded before it is compared.
        QCOMPARE(qRound(days), listed ? 900000 : 0);
    }

    // Money that did move in such a month stays in its report, without a salary.
    void moneyMovedBeforeTheFirstWorkDayStaysInTheReport()
    {
        const std::string id = _newEmployee("2026-11-30T21:00:00Z");
        // Noon of 15 November in Baghdad, two weeks ahead of the first working day. The bonus
        // request carries no date, so the clock decides its month.
        testsupport::TestClock::set(QDateTime(QDate(2026, 11, 15), QTime(9, 0), QTimeZone::utc()));
        _manager = _http.signInAs("org_admin");
        QCOMPARE(_http.post("/finance/bonus", {{"employee_id", id}, {"amount", 25000}}, _manager).status, 201);
        const Json row = _reportRow(id, 11);
        QVERIFY(!row.is_null());
        QCOMPARE(row["base_salary"].get<double>(), 0.0);
        QCOMPARE(row["bonuses"].get<double>(), 25000.0);
        QCOMPARE(row["net_remaining"].get<double>(), 25000.0);
    }

    // A bonus and a payout recorded a second either side of Baghdad's midnight count in the month of that side.
    void movementsCountInTheOrganisationsMonth_data()
    {
        QTest::addColumn<QString>("at");
        QTest::addColumn<int>("month");
        QTest::newRow("a second before midnight: November") << u"2026-11-30T20:59:59Z"_s << 11;
        QTest::newRow("at midnight: December") << u"2026-11-30T21:00:00Z"_s << 12;
    }

    void movementsCountInTheOrganisationsMonth()
    {
        QFETCH(QString, at);
        QFETCH(int, month);
        // The first day is 1 October in Baghdad. Both November and December are then working
        // months, and the employee has a row in each even when no money moved there.
        const std::string id = _newEmployee("2026-09-30T21:00:00Z");
        testsupport::TestClock::set(QDateTime::fromString(at, Qt::ISODate));
        _manager = _http.signInAs("org_admin"); // a token of the new moment
        QCOMPARE(_http.post("/finance/bonus", {{"employee_id", id}, {"amount", 25000}}, _manager).status, 201);
        // The period is a single instant, equal to the clock, so both point to the same month.
        // This route answers 200 where the bonus route answers 201.
        QCOMPARE(_http
                     .post("/finance/payouts",
                         {{"employee_id", id}, {"amount_paid", 100000}, {"period_start", at.toStdString()},
                             {"period_end", at.toStdString()}},
                         _manager)
                     .status,
            200);
        // Looks at both months, so an amount counted twice or in the neighbouring month fails as
        // well as a missing one.
        for (const int shown : {11, 12}) {
            const Json row = _reportRow(id, shown);
            QVERIFY(!row.is_null());
            QCOMPARE(row["bonuses"].get<double>(), shown == month ? 25000.0 : 0.0);
            QCOMPARE(row["paid_in_month"].get<double>(), shown == month ? 100000.0 : 0.0);
        }
    }
};

CORVANTILE_TEST_IN_MACHINE_ZONES(TestDevServerMonthEdges)
#include "tst_dev_server_month_edges.moc"
