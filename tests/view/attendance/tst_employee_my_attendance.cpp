#include "controller/attendance/employee_my_attendance_controller.h"
#include "controller/branch/employee_home_controller.h"
#include "controller/common_prompts.h"
#include "view/attendance/employee_my_attendance_model.h"
#include "view/attendance/employee_my_attendance_page.h"
#include "view/attendance/my_attendance_range_switch.h"
#include "widget/my_text.h"

#include "platform/detach.h"
#include "platform/pull_to_refresh.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>
#include <QUrlQuery>
#include <QVariantAnimation>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Answers the calendar with a fixed day (none: cancelled) and keeps what it was asked.
class CalendarPrompts final : public CommonPrompts
{
public:
    // Stays in force for later calls until it is changed; init empties it, so a test that sets
    // nothing gets a cancelled calendar.
    std::optional<QDate> answer;
    QList<QList<QDate>> asked; // initial, first, last
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override
    {
        // Recorded before the answer is given, so a cancelled calendar counts as asked too and the
        // indexes in asked follow the order of the clicks.
        asked.append({initial, first, last});
        co_return answer;
    }
};

// The list requests of the own page (limit 25), oldest first, as "from..to page".
QStringList listRequests(const testsupport::DevServerFixture &server)
{
    // The limit tells the page's own list apart from other reads of the same path, such as today's
    // attendance for the home controller. Without that filter the counts and the last entry would
    // depend on who else is asking.
    QStringList seen;
    for (const auto &request : server.recordedRequests()) {
        if (request.method != "GET" || request.path != "/attendance")
            continue;
        const QUrlQuery query(QString::fromStdString(request.query));
        if (query.queryItemValue(u"limit"_s) != u"25"_s)
            continue;
        // The first page of the week of 10 May 2026 becomes "2026-05-10..2026-05-16 1".
        seen.append(query.queryItemValue(u"work_date_from"_s) + u".."_s + query.queryItemValue(u"work_date_to"_s)
            + u" "_s + query.queryItemValue(u"page"_s));
    }
    return seen;
}

// Builds a list answer of count records of one type. The timestamps lie on 12 May whatever range
// was asked for, so tests using it tell ranges apart by row count or type, not by date.
QByteArray pageBody(int count, int page, std::optional<int> pages, const QString &type = u"check_in"_s)
{
    QJsonArray items;
    for (int i = 0; i < count; ++i) {
        // Ids carry the page and the index, so row 0 of page 2 is "r2-0" and pages do not repeat
        // each other's ids. The minute wraps at 60 to keep the timestamp valid for larger counts.
        items.append(QJsonObject {{u"id"_s, u"r%1-%2"_s.arg(page).arg(i)}, {u"attendance_type"_s, type},
            {u"timestamp"_s, u"2026-05-12T05:%1:00Z"_s.arg(i % 60, 2, 10, QLatin1Char('0'))}});
    }
    QJsonObject body {{u"items"_s, items}, {u"page"_s, page}};
    // Without a value the key is left out altogether, which is how a server that does not count
    // its pages is played.
    if (pages)
        body.insert(u"pages"_s, *pages);
    return QJsonDocument(body).toJson(QJsonDocument::Compact);
}

// A Wednesday.
const QDateTime kLateInMonth(QDate(2026, 5, 27), QTime(10, 0), QTimeZone(3 * 3600));

// The target is a path with a query, which QUrl parses as a relative URL. A request without a page
// number gives 0.
int pageOf(const testsupport::ScriptedHttpPeer::Request &request)
{
    return QUrlQuery(QUrl(QString::fromLatin1(request.target))).queryItemValue(u"page"_s).toInt();
}

} // namespace

// The server and the installed prompts are set up once for the whole class; what a single test
// changes in them is undone in init and cleanup.
class TestEmployeeMyAttendance final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Late in the month, so that the demo sign-in's month takes more than one page.
        testsupport::TestClock::set(kLateInMonth);
        // Recording has to be switched on here, since listRequests and the checks on the last
        // request read what the server kept.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        // The prompts that were installed before are kept, so that cleanupTestCase can put them
        // back before _prompts goes away with the test object.
        _previousPrompts = testsupport::installPrompts(&_prompts);
    }
    void cleanupTestCase()
    {
        testsupport::installPrompts(_previousPrompts);
        testsupport::TestClock::reset();
    }
    // Runs before each data row as well as each plain test, so the request counts below start from
    // zero.
    void init()
    {
        _prompts.answer.reset();
        _prompts.asked.clear();
        _server->clearRecordedRequests();
    }
    // Qt Test runs this after a failed test too, so a date moved by rangeSentForToday does not
    // leak into the tests that count on 27 May.
    void cleanup()
    {
        testsupport::TestClock::set(kLateInMonth);
        clearControllers();
    }

    // Weeks run from Sunday to Saturday. The first two rows are the two ends of one week and must
    // send the same range, which catches a week shifted by a day in either direction.
    void rangeSentForToday_data()
    {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<int>("mode"); // 0 week, 1 month
        QTest::addColumn<QString>("sent");
        QTest::newRow("week on a Sunday starts that day") << QDate(2026, 5, 10) << 0 << u"2026-05-10..2026-05-16"_s;
        QTest::newRow("week on a Saturday ends that day") << QDate(2026, 5, 16) << 0 << u"2026-05-10..2026-05-16"_s;
        // 31 December 2026 is a Thursday: back to Sunday the 27th, on to Saturday 2 January of the
        // next year.
        QTest::newRow("week across a year end") << QDate(2026, 12, 31) << 0 << u"2026-12-27..2027-01-02"_s;
        QTest::newRow("month of February in a leap year") << QDate(2028, 2, 10) << 1 << u"2028-02-01..2028-02-29"_s;
        QTest::newRow("month of December") << QDate(2026, 12, 5) << 1 << u"2026-12-01..2026-12-31"_s;
    }

    void rangeSentForToday()
    {
        QFETCH(QDate, today);
        QFETCH(int, mode);
        QFETCH(QString, sent);
        // Half past midnight in Baghdad is still the previous day in UTC: the organisation's date counts.
        testsupport::TestClock::set(QDateTime(today, QTime(0, 30), QTimeZone(3 * 3600)));
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "employee");
        EmployeeMyAttendanceController controller;
        // Set on the property rather than through setRangeMode, which starts a load of its own;
        // the comparison below expects exactly one request. Mode 0 needs no step because a new
        // controller starts with the week.
        if (mode == 1)
            controller.rangeMode.set(MyAttendanceRange::month);
        testsupport::awaitTask(controller.loadFirstPage());
        // Compares the whole list, so a second request or a page other than 1 fails as well as a
        // wrong date.
        QCOMPARE(listRequests(*_server), QStringList {sent + u" 1"_s});
        const auto request = _server->lastRequest("GET", "/attendance");
        // The server answers the signed-in employee's own records: the page names no one.
        QVERIFY(request->query.find("employee_id") == std::string::npos);
    }

    // A pages value of 0 stands for an answer without a page count. Then a full page of 25
    // promises more and a shorter one ends the list; with a count, the page number alone decides.
    void hasMoreRule_data()
    {
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("more");
        QTest::newRow("no pages, a full page") << 25 << 1 << 0 << true;
        QTest::newRow("no pages, a short page") << 24 << 1 << 0 << false;
        QTest::newRow("no pages, nothing") << 0 << 2 << 0 << false;
        // The count wins over the size: page 3 of 3 ends the list although it is full, while page
        // 2 of 3 goes on with just 3 items.
        QTest::newRow("last of three pages, full") << 25 << 3 << 3 << false;
        QTest::newRow("second of three pages, short") << 3 << 2 << 3 << true;
    }

    void hasMoreRule()
    {
        QFETCH(int, items);
        QFETCH(int, page);
        QFETCH(int, pages);
        QFETCH(bool, more);
        AttendanceListResult answer;
        // Default rows are enough, since the rule looks at how many there are and not at what they
        // hold.
        answer.items.resize(items);
        answer.page = page;
        answer.pages = pages;
        QCOMPARE(EmployeeMyAttendanceController::hasMoreAfter(answer), more);
    }

    // When the total is an exact multiple of 25 and no count is sent, the end shows only once an
    // empty page arrives. Page 1 brings 25 rows and keeps hasMore true, page 2 brings none and
    // clears it.
    void pagesWithoutCountEndOnAnEmptyPage()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            return testsupport::jsonAnswer(200, pageBody(pageOf(request) == 1 ? 25 : 0, pageOf(request), {}));
        });
        testsupport::ApiTestEnvironment env(peer.baseUrl());
        EmployeeMyAttendanceController controller;
        testsupport::awaitTask(controller.loadFirstPage());
        QCOMPARE(controller.rows().size(), 25);
        QVERIFY(controller.hasMore.peek());
        testsupport::awaitTask(controller.loadNextPage());
        QVERIFY(!controller.hasMore.peek());
        // The empty page still counts as loaded: the page number moves on to 2 while the rows stay
        // at 25.
        QCOMPARE(controller.page(), 2);
        QCOMPARE(controller.rows().size(), 25);
        // Nothing more is asked once the end is known.
        testsupport::awaitTask(controller.loadNextPage());
        // Three loads were called but two requests went out, as loadNextPage returns without
        // asking when hasMore is false.
        QCOMPARE(peer.requests().size(), 2);
    }

    // Three requests are expected in order: the week on opening, the month's first page after the
    // click, and the month's second page once the list is scrolled near its end.
    void monthPagesAsTheListNearsItsEnd()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "employee");
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        QVERIFY(page);
        EmployeeMyAttendanceController &c = *page->controller();
        QTRY_VERIFY(!c.loading.peek());
        // Segment 0 is the week and segment 1 the month. The click goes to the segment's own
        // rectangle, so the test does not depend on the layout direction.
        QTest::mouseClick(page->rangeSwitch(), Qt::LeftButton, {}, page->rangeSwitch()->segmentRect(1).center());
        QCOMPARE(c.rangeMode.peek(), MyAttendanceRange::month);
        QTRY_VERIFY(!c.loading.peek());
        // The demo sign-in has a month of records: more than one page.
        QCOMPARE(c.rows().size(), 25);
        QVERIFY(c.hasMore.peek());
        QScrollBar *bar = page->list()->verticalScrollBar();
        // The scroll range grows when the list has laid out its rows, which may be after loading
        // ends. It must exceed the distance, or the positions computed below would fall before the
        // start.
        QTRY_VERIFY(bar->maximum() > EmployeeMyAttendancePage::kNextPageDistance);
        // Leaves 40 pixels more than the distance to the end, so nothing may load yet. The next
        // step leaves exactly the distance, which already counts as near.
        bar->setValue(bar->maximum() - EmployeeMyAttendancePage::kNextPageDistance - 40);
        QVERIFY(!c.loadingMore.peek());
        bar->setValue(bar->maximum() - EmployeeMyAttendancePage::kNextPageDistance);
        // Checked without waiting: the load starts while the scroll bar's value is being set, and
        // the spinner row makes 26 of the 25 rows.
        QVERIFY(c.loadingMore.peek());
        QCOMPARE(page->model()->rowCount(), 26); // the spinner row
        QTRY_VERIFY(!c.loadingMore.peek());
        QCOMPARE(c.page(), 2);
        QVERIFY(c.rows().size() > 25);
        // The spinner row must be gone again, so the model has as many rows as the controller.
        QCOMPARE(page->model()->rowCount(), c.rows().size());
        const QStringList sent = listRequests(*_server);
        QCOMPARE(sent.size(), 3);
        QVERIFY(sent.at(2).endsWith(u" 2"_s));
    }

    void selectedSegmentAgainSendsNothing()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "employee");
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        QTRY_VERIFY(!page->controller()->loading.peek());
        QCOMPARE(listRequests(*_server).size(), 1);
        QTest::mouseClick(page->rangeSwitch(), Qt::LeftButton, {}, page->rangeSwitch()->segmentRect(0).center());
        // Counting straight after the click could miss a request that is still on its way, so what
        // is in flight is drained first.
        QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/attendance"_s));
        QCOMPARE(listRequests(*_server).size(), 1);
    }

    // Walks through the ways in and out of day mode in one go: picking a day, picking another,
    // cancelling, and returning to the week. The later steps build on the day picked before them.
    void dayModeAndBackToWeek()
    {
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "employee");
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        EmployeeMyAttendanceController &c = *page->controller();
        QTRY_VERIFY(!c.loading.peek());
        auto *calendar = page->findChild<QToolButton *>(u"pickDayButton"_s);
        QCOMPARE(calendar->toolTip(), u"اختيار يوم"_s);

        _prompts.answer = QDate(2026, 5, 4);
        calendar->click();
        // Both conditions are needed: just after the click the load may not have begun, and
        // loading would still be false from the week before.
        QTRY_VERIFY(!c.loading.peek() && c.rangeMode.peek() == MyAttendanceRange::day);
        // With no day picked yet the calendar opens at today, 27 May. Its first day is 1 January
        // 2020 and its last is today, so no future day can be chosen.
        QCOMPARE(_prompts.asked.value(0), (QList<QDate> {QDate(2026, 5, 27), QDate(2020, 1, 1), QDate(2026, 5, 27)}));
        // A single day is sent as a range that starts and ends on it.
        QCOMPARE(listRequests(*_server).last(), u"2026-05-04..2026-05-04 1"_s);
        QCOMPARE(calendar->toolTip(), u"2026/05/04"_s);
        auto *line = page->findChild<MyText *>(u"pickedDayLine"_s);
        QVERIFY(line);
        QCOMPARE(line->text(), u"عرض يوم: 2026/05/04"_s);
        // No segment stands for a day, so the switch has nothing selected.
        QCOMPARE(page->rangeSwitch()->selected(), -1);
        // The switch eases to its new place over 180 ms; the test steps its clock instead of waiting.
        QCOMPARE(page->rangeSwitch()->changeAnimation()->duration(), MyAttendanceRangeSwitch::kChangeMs);

        // Another day while in day mode reloads that day, opened at the picked one.
        _prompts.answer = QDate(2026, 5, 6);
        calendar->click();
        // The mode is already day here and cannot show that the second pick has arrived; the new
        // request can.
        QTRY_COMPARE(listRequests(*_server).last(), u"2026-05-06..2026-05-06 1"_s);
        QTRY_VERIFY(!c.loading.peek());
        QCOMPARE(_prompts.asked.value(1).value(0), QDate(2026, 5, 4));

        // Cancelled: nothing changes, nothing is sent.
        const int before = int(listRequests(*_server).size());
        _prompts.answer.reset();
        calendar->click();
        // After the drain, an unchanged count means that the cancelled calendar sent nothing, not
        // that its request was late.
        QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/attendance"_s));
        QCOMPARE(listRequests(*_server).size(), before);
        QCOMPARE(c.pickedDay.peek(), std::optional(CivilDate {2026, 5, 6}));

        QTest::mouseClick(page->rangeSwitch(), Qt::LeftButton, {}, page->rangeSwitch()->segmentRect(0).center());
        QTRY_VERIFY(!c.loading.peek());
        QCOMPARE(c.rangeMode.peek(), MyAttendanceRange::week);
        // Leaving day mode forgets the picked day, and with it go the line above the list and the
        // date in the tooltip.
        QVERIFY(!c.pickedDay.peek());
        QVERIFY(!app.page()->findChild<MyText *>(u"pickedDayLine"_s));
        // 27 May 2026 is a Wednesday, so its week runs from Sunday the 24th to Saturday the 30th.
        // The range comes from today, not from the day picked before.
        QCOMPARE(listRequests(*_server).last(), u"2026-05-24..2026-05-30 1"_s);
        QCOMPARE(calendar->toolTip(), u"اختيار يوم"_s);
    }

    void modelRows()
    {
        EmployeeMyAttendanceModel model;
        // Watches the model's signals and indexes through the steps below, so a row added or
        // removed without the matching notification fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        AttendanceListRow inRow;
        inRow.attendanceType = u"check_in"_s;
        inRow.timestamp = QDateTime(QDate(2026, 5, 12), QTime(21, 5), QTimeZone::utc());
        inRow.latitude = 33.3128;
        // More digits than are shown: the position is written with five decimals, giving 44.36123
        // here and 33.31280 for the shorter latitude.
        inRow.longitude = 44.361234567;
        inRow.faceVerified = true;
        // Has a latitude but no longitude and no face check, so that the role values and the
        // spoken text for missing parts can be compared.
        AttendanceListRow other;
        other.attendanceType = u"manual_fix"_s;
        other.timestamp = QDateTime(QDate(2026, 5, 12), QTime(5, 0), QTimeZone::utc());
        other.latitude = 33.3;
        model.setRows({inRow});
        model.appendRows({other});
        model.setLoadingMore(true);
        // One row set, one appended and the spinner last, at index 2.
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(model.index(2).data(EmployeeMyAttendanceModel::SpinnerRole).toBool());
        QCOMPARE(model.index(2).data(Qt::AccessibleTextRole).toString(), u"جاري التحميل..."_s);
        model.setLoadingMore(false);
        QCOMPARE(model.rowCount(), 2);
        // 21:05 UTC is the next morning in Baghdad.
        QCOMPARE(model.index(0).data(EmployeeMyAttendanceModel::WhenRole).toString(), u"2026/05/13 · 12:05\u202Fص"_s);
        QCOMPARE(model.index(0).data(EmployeeMyAttendanceModel::PositionRole).toString(), u"33.31280, 44.36123"_s);
        QCOMPARE(model.index(0).data(Qt::DisplayRole).toString(), u"تسجيل حضور"_s);
        // An unknown type shows as it came; a latitude alone is no position.
        QCOMPARE(model.index(1).data(Qt::DisplayRole).toString(), u"manual_fix"_s);
        QCOMPARE(model.index(1).data(EmployeeMyAttendanceModel::PositionRole).toString(), QString());
        QVERIFY(!model.index(1).data(EmployeeMyAttendanceModel::FaceVerifiedRole).toBool());
        // A screen reader reads what the row shows, in reading order, and nothing a row leaves out.
        QCOMPARE(model.index(0).data(Qt::AccessibleTextRole).toString(),
            u"تسجيل حضور، 2026/05/13 · 12:05\u202Fص، تم التحقق من الوجه، موقع مسجّل: 33.31280, 44.36123"_s);
        // 05:00 UTC is 8:00 in Baghdad on the same day. The half position and the missing face
        // check leave no empty parts between the commas.
        QCOMPARE(model.index(1).data(Qt::AccessibleTextRole).toString(), u"manual_fix، 2026/05/12 · 8:00\u202Fص"_s);
    }

    // The two known types are translated in both languages; an unknown one passes through as it
    // came, in Kurdish as well.
    void typeLabels_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("label");
        QTest::newRow("check-in") << u"check_in"_s << false << u"تسجيل حضور"_s;
        QTest::newRow("check-out") << u"check_out"_s << false << u"تسجيل انصراف"_s;
        QTest::newRow("check-in, Kurdish") << u"check_in"_s << true << u"تۆمارکردنی ئامادەبوون"_s;
        QTest::newRow("check-out, Kurdish") << u"check_out"_s << true << u"تۆمارکردنی چوونەدەرەوە"_s;
        QTest::newRow("other type unchanged") << u"break_start"_s << true << u"break_start"_s;
    }

    void typeLabels()
    {
        QFETCH(QString, type);
        QFETCH(bool, kurdish);
        QFETCH(QString, label);
        // typeLabel takes only the type and finds the language in the shared view environment, so
        // the locale has to be set before the call.
        platform::ViewEnvironment::instance().setLocale(
            kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        QCOMPARE(EmployeeMyAttendanceModel::typeLabel(type), label);
        // The environment is shared by the whole process; back to Arabic, so that Kurdish does not
        // carry over to the next row.
        platform::ViewEnvironment::instance().setLocale(LocaleController::arabic());
    }

    // A failed later page must not replace the rows already shown with an error. Clearing hasMore
    // keeps scrolling from asking again and again; a pull starts over from page 1.
    void failedNextPageStopsQuietlyUntilAPull()
    {
        testsupport::ScriptedHttpPeer peer;
        bool failNext = true;
        // The flag is captured by reference, so changing it later switches the same responder from
        // failing to answering. The count of 3 pages makes the controller want page 2.
        peer.setResponder([&failNext](const testsupport::ScriptedHttpPeer::Request &request) {
            if (pageOf(request) == 2 && failNext)
                return testsupport::jsonAnswer(500, R"({"detail":"خطأ في الخادم"})");
            return testsupport::jsonAnswer(200, pageBody(25, pageOf(request), 3));
        });
        testsupport::WayInFixture app(peer.baseUrl());
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        EmployeeMyAttendanceController &c = *page->controller();
        QTRY_VERIFY(!c.loading.peek());
        testsupport::awaitTask(c.loadNextPage());
        QVERIFY(!c.loadingMore.peek());
        QVERIFY(!c.hasMore.peek());
        // The failure stays silent: no error text is set and the 25 rows of the first page remain.
        QVERIFY(!c.errorText.peek());
        QCOMPARE(page->model()->rowCount(), 25);
        QCOMPARE(
            qobject_cast<QStackedWidget *>(page->findChild<QStackedWidget *>(u"myAttendanceBody"_s))->currentIndex(),
            2);
        failNext = false;
        QVERIFY(page->pull()->refresh());
        QTRY_VERIFY(!page->pull()->isRefreshing());
        QVERIFY(c.hasMore.peek());
        // The pull asked for page 1 and not for the failed page 2; its answer names 3 pages, which
        // makes hasMore true again.
        QCOMPARE(pageOf(peer.lastRequest()), 1);
    }

    void failedFirstPageShowsTheMessageAndRetries_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("retry");
        QTest::newRow("Arabic") << false << u"إعادة المحاولة"_s;
        QTest::newRow("Kurdish: the server's text unchanged") << true << u"دووبارە هەوڵبدەرەوە"_s;
    }
    void failedFirstPageShowsTheMessageAndRetries()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, retry);
        testsupport::ScriptedHttpPeer peer;
        // The text arrives with an "Exception: " prefix that the screen has to strip. The rest is
        // the server's own wording and stays Arabic even when the app is in Kurdish.
        peer.setAnswer(testsupport::jsonAnswer(503, R"({"detail":"Exception: الخدمة غير متاحة"})"));
        testsupport::WayInFixture app(
            peer.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        QTRY_VERIFY(!page->controller()->loading.peek());
        auto *failure = page->findChild<QWidget *>(u"myAttendanceLoadFailure"_s);
        QVERIFY(failure);
        QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), u"الخدمة غير متاحة"_s);
        QCOMPARE(failure->findChild<QPushButton *>(u"retryButton"_s)->text(), retry);
        // The good answer has to be in place before the retry is clicked, since the click sends
        // the request.
        peer.setAnswer(testsupport::jsonAnswer(200, pageBody(2, 1, 1, u"check_out"_s)));
        failure->findChild<QPushButton *>(u"retryButton"_s)->click();
        QTRY_COMPARE(page->model()->rowCount(), 2);
        // A successful retry must clear the error as well as fill the list.
        QVERIFY(!page->controller()->errorText.peek());
    }

    void anEmptyRangeSaysSo_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QString>("empty");
        QTest::newRow("Arabic") << false << u"لا توجد تسجيلات في هذا النطاق"_s;
        QTest::newRow("Kurdish") << true << u"هیچ تۆمارێک لەم بازنەیەدا نییە"_s;
    }
    void anEmptyRangeSaysSo()
    {
        QFETCH(bool, kurdish);
        QFETCH(QString, empty);
        testsupport::ScriptedHttpPeer peer;
        // A success without items, unlike a failed load: the page shows the empty text and not the
        // message with the retry button.
        peer.setAnswer(testsupport::jsonAnswer(200, pageBody(0, 1, 1)));
        testsupport::WayInFixture app(
            peer.baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        QTRY_VERIFY(!page->controller()->loading.peek());
        QTRY_VERIFY(page->findChild<MyText *>(u"myAttendanceEmpty"_s));
        QCOMPARE(page->findChild<MyText *>(u"myAttendanceEmpty"_s)->text(), empty);
        QCOMPARE(page->model()->rowCount(), 0);
    }

    void homeControllerIsSyncedFirstWhenRegistered_data()
    {
        QTest::addColumn<bool>("registered");
        QTest::newRow("without a home controller the list loads at once") << false;
        QTest::newRow("with one, today's attendance is read first") << true;
    }

    // With a home controller in the registry the page has it read today's attendance before its
    // own list; without one, the list is the first and only kind of read.
    void homeControllerIsSyncedFirstWhenRegistered()
    {
        QFETCH(bool, registered);
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "employee");
        if (registered) {
            auto *home = platform::ControllerRegistry::instance().put(std::make_unique<EmployeeHomeController>());
            QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
            // The home controller's own first refresh has to finish before the record is cleared
            // below. Otherwise its requests could be taken for those the page caused.
            QVERIFY(refreshed.wait(10'000));
        }
        _server->clearRecordedRequests();
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        QTRY_VERIFY(!page->controller()->loading.peek());
        QStringList order;
        for (const auto &request : _server->recordedRequests()) {
            // Requests to this path with the page's limit of 25 are the list; the others count as
            // today's attendance.
            if (request.path == "/attendance")
                order.append(request.query.find("limit=25") != std::string::npos ? u"list"_s : u"today"_s);
        }
        QCOMPARE(order.value(order.size() - 1), u"list"_s);
        // Without a home controller there is no "today" entry, indexOf gives -1 and the comparison
        // is false, as expected. With one, it must be the very first entry.
        QCOMPARE(order.indexOf(u"today"_s) == 0, registered);
    }

    // Week and month answers differ in row count, type and page count, so a late answer that slips
    // through shows in the checks: 3 check-ins over 2 pages for the week, 2 check-outs on 1 page
    // for the month.
    void answerOfAnEarlierRangeIsDropped()
    {
        testsupport::ScriptedHttpPeer peer;
        peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
            const QUrlQuery query(QUrl(QString::fromLatin1(request.target)));
            // The week of 27 May starts on the 24th and the month on the 1st, so the start date is
            // enough to tell the two requests apart.
            const bool week = query.queryItemValue(u"work_date_from"_s) == u"2026-05-24"_s;
            auto answer = testsupport::jsonAnswer(
                200, pageBody(week ? 3 : 2, pageOf(request), week ? 2 : 1, week ? u"check_in"_s : u"check_out"_s));
            // The week's pages come 300 ms late, after the month's.
            if (week)
                answer.delayMs = 300;
            return answer;
        });
        testsupport::ApiTestEnvironment env(peer.baseUrl());
        EmployeeMyAttendanceController c;
        QSignalSpy appended(&c, &EmployeeMyAttendanceController::rowsAppended);
        testsupport::awaitTask(c.loadFirstPage());
        // Every answer asked for is out, the late week ones too, and the client has read it.
        const auto allAnswered = [&peer] { return peer.answeredAll(); };
        QCOMPARE(c.rows().size(), 3);
        QVERIFY(c.hasMore.peek());
        // A next page of the week is in flight when the month is chosen; then a late first page of the week.
        platform::detach(&c, c.loadNextPage());
        c.setRangeMode(MyAttendanceRange::month);
        QTRY_VERIFY(!c.loading.peek());
        // Loading ends with the month's quick answer while the week's second page is still
        // delayed. Checking before it has arrived would prove nothing.
        QVERIFY(testsupport::settleAfter(allAnswered));
        QCOMPARE(c.rows().size(), 2);
        QCOMPARE(c.rows().first().attendanceType, u"check_out"_s);
        // The late second page would have come in through rowsAppended; neither the signal nor a
        // leftover loadingMore may remain from it.
        QCOMPARE(appended.count(), 0);
        QVERIFY(!c.loadingMore.peek());
        QVERIFY(!c.hasMore.peek());

        // Now a first page is overtaken: the week is asked for and left at once, and its 3 rows
        // arrive after the month's 2 and must not replace them.
        c.setRangeMode(MyAttendanceRange::week);
        c.setRangeMode(MyAttendanceRange::month);
        QVERIFY(testsupport::settleAfter(allAnswered));
        QCOMPARE(c.rows().size(), 2);
        QCOMPARE(c.rangeMode.peek(), MyAttendanceRange::month);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("kurdish");
        QTest::addColumn<QStringList>("texts"); // title, calendar tooltip, picked-day line
        QTest::newRow("Arabic") << false << QStringList {u"سجل حضوري"_s, u"اختيار يوم"_s, u"عرض يوم: 2026/05/03"_s};
        QTest::newRow("Kurdish") << true
                                 << QStringList {
                                        u"تۆماری ئامادەبوونم"_s, u"هەڵبژاردنی ڕۆژ"_s, u"پیشاندانی ڕۆژ: 2026/05/03"_s};
    }

    void screenshots()
    {
        QFETCH(bool, kurdish);
        QFETCH(QStringList, texts);
        testsupport::WayInFixture app(
            _server->baseUrl(), kurdish ? LocaleController::kurdish() : LocaleController::arabic());
        // A fixed size, set before the page is opened, keeps the pictures of both languages
        // comparable.
        app.navigator->view()->resize(720, 900);
        app.api.signInAs(*_server, "employee");
        (void)app.navigator->push(routes::employeeMyAttendance);
        auto *page = qobject_cast<EmployeeMyAttendancePage *>(app.page());
        QTRY_VERIFY(!page->controller()->loading.peek());
        QTest::mouseClick(page->rangeSwitch(), Qt::LeftButton, {}, page->rangeSwitch()->segmentRect(1).center());
        QTRY_VERIFY(!page->controller()->loading.peek());
        // Moves the switch's animation to its end, so that the picture does not catch the
        // highlight half way.
        page->rangeSwitch()->changeAnimation()->setCurrentTime(MyAttendanceRangeSwitch::kChangeMs);
        const QString language = kurdish ? u"ckb"_s : u"ar"_s;
        // The language is part of the file name, or the Kurdish row would overwrite the Arabic
        // picture.
        testsupport::saveScreenshot(app.navigator->view(), u"employee_my_attendance_month_%1.png"_s.arg(language));
        QCOMPARE(page->findChild<QWidget *>(u"myAttendanceAppBar"_s)->findChild<MyText *>(u"appBarTitle"_s)->text(),
            texts.at(0));
        // Compared before a day is picked, because afterwards the tooltip shows the date instead.
        QCOMPARE(page->findChild<QToolButton *>(u"pickDayButton"_s)->toolTip(), texts.at(1));
        _prompts.answer = QDate(2026, 5, 3);
        page->findChild<QToolButton *>(u"pickDayButton"_s)->click();
        QTRY_VERIFY(
            page->controller()->rangeMode.peek() == MyAttendanceRange::day && !page->controller()->loading.peek());
        page->rangeSwitch()->changeAnimation()->setCurrentTime(MyAttendanceRangeSwitch::kChangeMs);
        testsupport::saveScreenshot(app.navigator->view(), u"employee_my_attendance_day_%1.png"_s.arg(language));
        QCOMPARE(app.page()->findChild<MyText *>(u"pickedDayLine"_s)->text(), texts.at(2));
    }

private:
    // Installed for the whole run, so it lives in the test object and not in a single test.
    CalendarPrompts _prompts;
    testsupport::PromptSet _previousPrompts;
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here, after the definition.
QTEST_MAIN(TestEmployeeMyAttendance)
#include "tst_employee_my_attendance.moc"
