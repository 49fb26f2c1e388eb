/*
 * Checks the read calls of the branches service from two sides. Against a scripted peer it
 * compares the request that left the client, and how bad answers turn into exceptions. Against a
 * running dev server it signs in and checks that the figures of different reads fit together and
 * fit the database. In both cases an ApiTestEnvironment built on the server's address has to exist
 * before the call, and awaitTask turns the asynchronous read into a plain result or an exception.
 * Tests that move the clock rely on cleanup() to put it back.
 */
#include "core/api_exception.h"
#include "service_layer/branches_api_service.h"
#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/scripted_http_peer.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"

#include "database.h"

#include <QDateTime>
#include <QSet>
#include <QTest>
#include <QTimeZone>
#include <QUrlQuery>

#include <functional>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::ApiTestEnvironment;
using testsupport::awaitTask;
using testsupport::jsonAnswer;
using testsupport::ScriptedHttpPeer;

namespace {

// Path, then the decoded query items in order: "/p?a=1&b=x y" gives "/p a=1 b=x y".
QString decodedTarget(const QByteArray &target)
{
    // The path stays percent-encoded so that an escaped slash or ampersand in a branch id remains
    // visible to the comparison.
    const QUrl url(QString::fromLatin1(target));
    QString text = url.path(QUrl::FullyEncoded);
    // QUrlQuery does not read '+' as a space, so it is replaced first; a real plus sign arrives as
    // %2B and is untouched. Without a '?', indexOf gives -1 and mid(0) takes the whole target,
    // which is why the loop below runs only when a '?' is present.
    const QUrlQuery query(QString::fromLatin1(target.mid(target.indexOf('?') + 1)).replace(u'+', u' '));
    if (target.contains('?')) {
        for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded))
            text += u' ' + key + u'=' + value;
    }
    return text;
}

} // namespace

// Sends one read of the branches service.
using Call = std::function<void()>;
// Needed for addColumn<Call> and QFETCH, which pass the column through Qt's metatype system.
Q_DECLARE_METATYPE(Call)

// The workspace reads of the branches service: what they ask and how they read the stand-in's figures.
class BranchWorkspaceReadsTest final : public testsupport::StandInTest
{
    Q_OBJECT

public:
    BranchWorkspaceReadsTest()
        : StandInTest(true)
    { }

private:
    // Built before any environment exists and then used against both the peer and the dev server,
    // so it must take its address when a call is made, not when it is constructed.
    BranchesApiService _service;

    // Asked of the running server on each use, so no id is fixed in the tests.
    QString mainBranchId() const { return QString::fromStdString(testsupport::DevServerHttp(*_server).demoBranchId()); }
    // The main branch's staff as the stand-in holds them.
    qsizetype mainBranchStaff() const
    {
        // Reads the server's database file directly, which gives the roster test a count that did
        // not pass through the service. Rows flagged as branch admin proxies are left out.
        // COUNT(*) without GROUP BY yields one row even for an empty table, so value() has
        // something to return.
        devserver::Database db(_server->dbPath().toStdString());
        return db
            .queryOne("SELECT COUNT(*) AS n FROM employees e JOIN branches b ON b.id = e.branch_id WHERE "
                      "b.is_main = 1 AND e.is_branch_admin_proxy = 0")
            .value()["n"]
            .get<qsizetype>();
    }

private Q_SLOTS:
    // Runs after each test function and each data row, also when a failed QCOMPARE has left the
    // function early, so a moved clock cannot leak into the next test.
    void cleanup() { testsupport::TestClock::reset(); }

    // Each row stores a closure, not a result: nothing is sent until the test function has set up
    // its peer. b1 is captured by value because the local is gone by then.
    void requestsAskWhatTheCallerGave_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<QString>("expected");
        const QString b1 = u"b1"_s;
        QTest::newRow("dashboard date trimmed")
            << Call([b1] { (void)awaitTask(BranchesApiService().fetchBranchDashboardSummary(b1, u"  2026-03-01 "_s)); })
            << u"/branches/b1/dashboard-summary work_date=2026-03-01"_s;
        // A date of blanks counts as no date: the key is missing altogether, not sent empty.
        QTest::newRow("dashboard blank date sends no query")
            << Call([b1] { (void)awaitTask(BranchesApiService().fetchBranchDashboardSummary(b1, u"   "_s)); })
            << u"/branches/b1/dashboard-summary"_s;
        QTest::newRow("salaries date trimmed") << Call([b1] {
            (void)awaitTask(BranchesApiService().fetchBranchDashboardSalariesDueTodayMonthly(b1, u"2026-03-01 "_s));
        }) << u"/branches/b1/dashboard-salaries-summary work_date=2026-03-01"_s;
        QTest::newRow("tasks blank date")
            << Call([b1] { (void)awaitTask(BranchesApiService().fetchBranchDashboardTasksSummary(b1, {})); })
            << u"/branches/b1/dashboard-tasks-summary"_s;
        // Year and month are independent, so a missing year does not suppress the month.
        QTest::newRow("rankings with only a month")
            << Call([b1] { (void)awaitTask(BranchesApiService().fetchEmployeeMonthRankings(b1, std::nullopt, 3)); })
            << u"/branches/b1/employee-month-rankings month=3"_s;
        QTest::newRow("rankings without year and month")
            << Call([b1] { (void)awaitTask(BranchesApiService().fetchEmployeeMonthRankings(b1)); })
            << u"/branches/b1/employee-month-rankings"_s;
        // Unlike the dashboard reads, this one keeps the work_date key when the date is blank and
        // sends it with an empty value.
        QTest::newRow("presence always sends the date")
            << Call([b1] { (void)awaitTask(BranchesApiService().fetchBranchEmployeesPresence(b1, u"  "_s)); })
            << u"/branches/b1/employees-presence work_date="_s;
        // The limit of 25 is added by the service, the caller gives only the page. The inner space
        // of the search survives while the outer ones go, and the blank date drops its key.
        QTest::newRow("roster page 2, trimmed search, no date") << Call([b1] {
            (void)awaitTask(BranchesApiService().fetchBranchEmployeesRoster(b1, 2, u"  سارة علي "_s, u" "_s));
        }) << u"/branches/b1/employees-roster page=2 limit=25 search=سارة علي"_s;
        QTest::newRow("roster with date and blank search") << Call([b1] {
            (void)awaitTask(BranchesApiService().fetchBranchEmployeesRoster(b1, 1, u"  "_s, u"2026-03-01"_s));
        }) << u"/branches/b1/employees-roster page=1 limit=25 work_date=2026-03-01"_s;
        QTest::newRow("board without query")
            << Call([b1] { (void)awaitTask(BranchesApiService().fetchDailyAttendanceBoard(b1)); })
            << u"/branches/b1/daily-attendance-board"_s;
        // Only the id is trimmed here. The leading blank of the first date reaches the server,
        // hence the space after "work_date_from=".
        QTest::newRow("leave dates id trimmed, dates as given") << Call([] {
            (void)awaitTask(
                BranchesApiService().fetchBranchLeaveDatesMap(u" b1 "_s, u" 2026-03-01"_s, u"2026-03-31"_s));
        }) << u"/branches/b1/leave-dates-map work_date_from= 2026-03-01 work_date_to=2026-03-31"_s;
        // An unescaped slash would split the id into two path segments and address another route,
        // so "a&b/c" has to become "a%26b%2Fc".
        QTest::newRow("branch id is one encoded segment")
            << Call([] { (void)awaitTask(BranchesApiService().fetchDailyAttendanceBoard(u"a&b/c"_s)); })
            << u"/branches/a%26b%2Fc/daily-attendance-board"_s;
    }

    // The call comes last: it needs the address from the environment and the answer from the peer.
    // An empty JSON object is enough for all these reads to finish without an exception, so only
    // the target is judged.
    void requestsAskWhatTheCallerGave()
    {
        QFETCH(Call, call);
        QFETCH(QString, expected);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(200, "{}"));
        call();
        QCOMPARE(decodedTarget(peer.lastRequest().target), expected);
    }

    // A blank id is answered locally with an empty map and no exception, and the empty request
    // list proves that the server was not asked.
    void blankBranchGivesNoLeaveDatesWithoutARequest()
    {
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        QVERIFY(
            awaitTask(_service.fetchBranchLeaveDatesMap(u"   "_s, u"2026-03-01"_s, u"2026-03-31"_s)).entries.isEmpty());
        QVERIFY(peer.requests().isEmpty());
    }

    // The message column holds either the exact text expected or the marker "<parse>", which
    // stands for an ApiParseError.
    void failuresAndBadAnswers_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // Without a "detail" the service uses its own text and puts the status in brackets.
        QTest::newRow("status without detail") << 500 << QByteArray("{}") << u"فشل جلب قائمة الموظفين (500)"_s;
        // A "detail" from the server replaces that text completely, status included.
        QTest::newRow("server detail") << 403 << QByteArray(R"({"detail": "ممنوع"})") << u"ممنوع"_s;
        // The text "false" is not converted to a boolean; one wrongly typed field in one item
        // fails the whole page.
        QTest::newRow("a text boolean fails the call")
            << 200 << QByteArray(R"({"pages": 1, "items": [{"employee_id": "e1", "is_active": "false"}]})")
            << u"<parse>"_s;
    }

    void failuresAndBadAnswers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        ScriptedHttpPeer peer;
        ApiTestEnvironment env(peer.baseUrl());
        peer.setAnswer(jsonAnswer(status, body));
        // Each handler compares with the same column, so a wrong kind of failure is caught as
        // well: a parse error in a row that expects a text compares "<parse>" with that text and
        // fails.
        try {
            (void)awaitTask(_service.fetchBranchEmployeesRoster(u"b1"_s, 1, std::nullopt, {}));
            QFAIL("no failure");
        } catch (const ApiParseError &) {
            QCOMPARE(u"<parse>"_s, message);
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), message);
        }
    }

    // The demo data has one day off a week, normally Friday. When the seeding itself falls on a
    // Friday, that day has to work and the day off moves to Thursday.
    void demoWeekLeavesTheSeededDayWorking_data()
    {
        QTest::addColumn<QDate>("seededOn");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<bool>("working");
        // Seeded on Wednesday 13 May, read two days later on Friday.
        QTest::newRow("Friday after a midweek seeding is the day off")
            << QDate(2026, 5, 13) << QDate(2026, 5, 15) << false;
        QTest::newRow("Saturday is a working day") << QDate(2026, 5, 16) << QDate(2026, 5, 16) << true;
        QTest::newRow("Thursday is a working day") << QDate(2026, 5, 14) << QDate(2026, 5, 14) << true;
        QTest::newRow("seeded on a Friday, that Friday works") << QDate(2026, 5, 15) << QDate(2026, 5, 15) << true;
        // Seeded on Friday 15 May, read on the following Thursday, six days later.
        QTest::newRow("seeded on a Friday, Thursday is the day off")
            << QDate(2026, 5, 15) << QDate(2026, 5, 21) << false;
    }

    void demoWeekLeavesTheSeededDayWorking()
    {
        QFETCH(QDate, seededOn);
        QFETCH(QDate, day);
        QFETCH(bool, working);
        // The clock is set before the fixture is built because the demo data depends on the day of
        // seeding. It is then moved to the day under test, so the same data is read on another
        // date. Both times are 10:00 at a fixed offset of three hours, which is 07:00 UTC.
        testsupport::TestClock::set(QDateTime(seededOn, QTime(10, 0), QTimeZone(3 * 3600)));
        const testsupport::DevServerFixture seededThen;
        testsupport::TestClock::set(QDateTime(day, QTime(10, 0), QTimeZone(3 * 3600)));
        ApiTestEnvironment env(seededThen.baseUrl());
        env.signInAs(seededThen, "org_admin");
        // The id comes from this fixture and not from mainBranchId(), which asks the shared
        // server.
        const QString branch = QString::fromStdString(testsupport::DevServerHttp(seededThen).demoBranchId());
        // No date is given, so the server's own current day, taken from the moved clock, decides
        // the answer.
        const BranchDashboardSummary summary = awaitTask(_service.fetchBranchDashboardSummary(branch, {}));
        if (working) {
            QVERIFY(summary.activeHeadcount > 0);
            QVERIFY(summary.lateCount > 0);
            QVERIFY(summary.attendancePercent > 0);
        } else {
            // Nobody is expected on a day off: no absence, no lateness, no percentage made up.
            QCOMPARE(summary.activeHeadcount, 0);
            QCOMPARE(summary.absentCount, 0);
            QCOMPARE(summary.lateCount, 0);
            QCOMPARE(summary.attendancePercent, 0);
        }
    }

    // Three reads of the same day, all without a date, have to tell one story: the summary's late
    // count, the presence list and the attendance board.
    void figuresOfTheDayAgreeWithEachOther()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const QString branch = mainBranchId();
        const BranchDashboardSummary summary = awaitTask(_service.fetchBranchDashboardSummary(branch, {}));
        const BranchEmployeesPresenceResult presence = awaitTask(_service.fetchBranchEmployeesPresence(branch, {}));
        const BranchDailyAttendanceBoardResult board = awaitTask(_service.fetchDailyAttendanceBoard(branch));

        QCOMPARE(summary.lateNames.size(), summary.lateCount);
        // The demo seeds late arrivals on every working day, the pinned morning's included.
        QVERIFY(summary.lateCount > 0);
        // Absent people are part of the active headcount, so they can never outnumber it.
        QVERIFY(summary.absentCount <= summary.activeHeadcount);
        QCOMPARE(board.items.size(), presence.items.size());
        int late = 0;
        for (const auto &item : presence.items)
            late += item.presence == u"late"_s ? 1 : 0;
        QCOMPARE(late, summary.lateCount);
        // Names are compared as sets because the two answers need not list them in the same order.
        QSet<QString> lateOnBoard;
        for (const auto &row : board.items) {
            if (row.arrivalPresence == u"late"_s) {
                lateOnBoard.insert(row.fullName);
                // value_or(0) makes missing late minutes fail in the same way as zero minutes.
                QVERIFY(row.arrivalLateMinutes.value_or(0) > 0);
                QVERIFY(!row.arrivalTimeLabel.isEmpty());
            }
        }
        QCOMPARE(lateOnBoard, QSet<QString>(summary.lateNames.cbegin(), summary.lateNames.cend()));
    }

    // Uses the middle row of page one for the search, so the match does not depend on the first or
    // last entry.
    void rosterPagesAndSearches()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const QString branch = mainBranchId();
        const BranchEmployeesRosterResult first = awaitTask(_service.fetchBranchEmployeesRoster(branch, 1, {}, {}));
        QVERIFY(!first.items.isEmpty());
        // The main branch's staff (between 50 and 75 of them) in pages of 25.
        QCOMPARE(first.pages, 3);
        const BranchEmployeeRosterItem &someone = first.items.at(first.items.size() / 2);
        // The first word of the name; it is sent with blanks around it to show that the search is
        // trimmed against real data too.
        const QString part = someone.fullName.section(u' ', 0, 0);
        const BranchEmployeesRosterResult found
            = awaitTask(_service.fetchBranchEmployeesRoster(branch, 1, u"  "_s + part + u" "_s, {}));
        QVERIFY(!found.items.isEmpty());
        for (const auto &row : found.items)
            QVERIFY2(row.fullName.contains(part), qPrintable(row.fullName));
        // In an SQL LIKE pattern a bare "%" would match everybody, so an empty result shows that
        // it is taken literally.
        QVERIFY(awaitTask(_service.fetchBranchEmployeesRoster(branch, 1, u"%"_s, {})).items.isEmpty());
        // Pages one and two hold 50 people, so a staff of 60, for example, leaves 10 on page
        // three. A page past the end is an empty list, not a failure.
        const qsizetype lastPage = awaitTask(_service.fetchBranchEmployeesRoster(branch, 3, {}, {})).items.size();
        QCOMPARE(lastPage, mainBranchStaff() - 50);
        QVERIFY(awaitTask(_service.fetchBranchEmployeesRoster(branch, 4, {}, {})).items.isEmpty());
    }

    // Ranks run 1, 2, 3 without gaps, so equal scores still get different ranks; scores may repeat
    // but not rise.
    void rankingsAreInRankOrder()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "org_admin");
        const BranchEmployeeMonthRankings rankings = awaitTask(_service.fetchEmployeeMonthRankings(mainBranchId()));
        QVERIFY(!rankings.rows.isEmpty());
        for (qsizetype i = 0; i < rankings.rows.size(); ++i) {
            QCOMPARE(rankings.rows.at(i).rank, int(i) + 1);
            if (i > 0)
                QVERIFY(rankings.rows.at(i - 1).score >= rankings.rows.at(i).score);
            QVERIFY(rankings.rows.at(i).attendanceRatePercent <= 100);
        }
    }

    void anotherBranchAdministratorIsRefused()
    {
        ApiTestEnvironment env(_server->baseUrl());
        env.signInAs(*_server, "branch_admin"); // manages the second branch only
        try {
            (void)awaitTask(_service.fetchBranchDashboardSummary(mainBranchId(), {}));
            QFAIL("another branch was readable");
        } catch (const ApiException &error) {
            QCOMPARE(error.message(), u"ليست لديك صلاحية لهذا الإجراء"_s);
        }
        // A refusal for lack of rights must not be handled as an expired session, so no move to
        // the sign-in page is counted.
        QCOMPARE(env.unauthorizedNavigations(), 0);
    }
};

// Runs on a QCoreApplication, so no display is needed. The .moc include below is required because
// the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(BranchWorkspaceReadsTest)
#include "tst_branch_workspace_reads.moc"
