#include "controller/common_prompts.h"
#include "controller/payroll/employee_rewards_deductions_controller.h"
#include "core/token_storage.h"
#include "view/payroll/employee_rewards_deductions_page.h"
#include "widget/animated_choice_button.h"
#include "widget/finance_movement_settlement_chip.h"
#include "widget/my_text.h"

#include "payroll_ledger.h"
#include "support/demo_session.h"
#include "support/installed_prompts.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QUrlQuery>
#include <QVariantAnimation>

#include <algorithm>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::orgWall;
using testsupport::PayrollLedger;
using testsupport::ScriptedHttpPeer;

namespace {

// The pinned today is Wednesday 13 May 2026; its week runs from 10 to 16 May.
std::string may(int day, const char *time = "10:00")
{
    // The time goes to orgWall as a wall-clock time, so may(12) means 10:00 on 12 May 2026. The
    // day has to lie between 1 and 31, since QDate makes an invalid date of anything else.
    return orgWall(QDate(2026, 5, day), time);
}

// A null page and an absent widget both give "(missing)" instead of an empty string, so a
// comparison can tell a text that is not there from one that is there but empty.
QString textOf(const QWidget *page, const QString &name)
{
    const auto *text = page ? page->findChild<MyText *>(name) : nullptr;
    return text ? text->text() : u"(missing)"_s;
}

// A failed QVERIFY returns from this helper alone: the failure is recorded, but the calling test
// runs on to its next statement.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// Answers the calendar with one day and records the bounds it was offered.
class CalendarAnswer final : public CommonPrompts
{
public:
    // Nothing is awaited here, so the bounds are stored and the answer is given as soon as the
    // page asks. An unset answer goes back as nullopt.
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override
    {
        offered = {initial, first, last};
        co_return answer;
    }

    std::optional<QDate> answer;
    // Initial, first and last day in that order. Each call overwrites the one before, so after two
    // picks this holds what the second one was offered.
    std::tuple<QDate, QDate, QDate> offered;
};

// Page answers of the scripted peer: count items, total and, when pages is not negative, "pages".
QByteArray pageBody(int count, int total, int pages, int page = 1)
{
    // The ids are page * 100 + i: page 1 gives m100, m101 and so on, page 7 starts at m700. They
    // stay distinct between pages as long as a page has at most 100 items.
    QByteArray items;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            items += ',';
        items += R"({"id":"m)" + QByteArray::number(page * 100 + i)
            + R"(","employee_id":"e1","amount":1000,"reason":"r","created_at":"2026-05-12T08:00:00Z"})";
    }
    // The object is left open here, because "pages" may still follow; the closing brace is added
    // on return.
    QByteArray body = R"({"items":[)" + items + R"(],"total":)" + QByteArray::number(total) + R"(,"page":)"
        + QByteArray::number(page);
    // Zero is written out as "pages":0, so a test can tell a page count of 0 from one that is
    // absent.
    if (pages >= 0)
        body += R"(,"pages":)" + QByteArray::number(pages);
    return body + '}';
}

// The peer's answer to /auth/me. Its employee_id is e1, the same one that pageBody writes into the
// items.
const QByteArray kMe
    = R"({"user_id":"u1","employee_id":"e1","email":"e@x.iq","role":"employee","organization_name":"o"})";

} // namespace

// The employee's own bonuses and deductions: ranges, choices that reload or not, paging and the tiles.
class TestEmployeeRewardsDeductions final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test and cleanup after each test function,
    // or after each row where a _data slot supplies rows. A _data slot belongs to the test of the
    // same name without the suffix.
    void initTestCase();
    void cleanup();

    void rangesSentToTheServer();
    void choiceInForceSendsNothing();
    void stripCountsTheTotalAndSumsTheLoaded();
    void hasMoreRule_data();
    void hasMoreRule();
    void lateAnswerOfThePreviousSegmentIsDropped();
    void tiles_data();
    void tiles();
    void emptyAndFailedLoadsSaySo_data();
    void emptyAndFailedLoadsSaySo();
    void choicesAnimate();
    void screenshots_data();
    void screenshots();

private:
    EmployeeRewardsDeductionsPage *_open(testsupport::WayInFixture &app);
    [[nodiscard]] std::vector<QUrlQuery> _financeQueries(const char *path) const;
};

void TestEmployeeRewardsDeductions::initTestCase()
{
    // Recording has to be switched on here, since _financeQueries and the checks for no requests
    // read what the server recorded.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestEmployeeRewardsDeductions::cleanup()
{
    // Carries out the pending deleteLater calls now, so that widgets of the finished test are not
    // destroyed in the middle of the next one. The requests are cleared after that.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _server->clearRecordedRequests();
}

// Returns null when the route shows another kind of page or the bootstrapping takes longer than
// ten seconds, so callers check the result before using it.
EmployeeRewardsDeductionsPage *TestEmployeeRewardsDeductions::_open(testsupport::WayInFixture &app)
{
    // With no page on the navigator yet, an empty one goes underneath, and the tested page is
    // pushed on top of it.
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->push(u"/employee/bonuses-deductions"_s);
    auto *page = qobject_cast<EmployeeRewardsDeductionsPage *>(app.page());
    if (!page || !QTest::qWaitFor([page] { return !page->controller().state.peek().bootstrapping; }, 10'000))
        return nullptr;
    // State changes reach the widgets through rebuilds that may still be pending. Flushing them
    // lets the caller read texts that match the state.
    platform::View::flushPendingRebuilds();
    return page;
}

// Keeps the order of the recorded requests, so asked[1] is the second load of that path. The path
// is compared whole and without its query, and other methods than GET are left out.
std::vector<QUrlQuery> TestEmployeeRewardsDeductions::_financeQueries(const char *path) const
{
    std::vector<QUrlQuery> queries;
    for (const devserver::RecordedRequest &request : _server->recordedRequests())
        if (request.method == "GET" && request.path == path)
            queries.emplace_back(QString::fromStdString(request.query));
    return queries;
}

void TestEmployeeRewardsDeductions::rangesSentToTheServer()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    // Read after signInAs, because the id belongs to whoever is signed in at that moment.
    const QString own = testsupport::signedInEmployeeId();
    QVERIFY(_open(app));
    std::vector<QUrlQuery> asked = _financeQueries("/finance/bonus");
    // Opening sends exactly one bonus request, for the week: Sunday 10 to Saturday 16 May,
    // although today is the 13th. The range therefore reaches past today.
    QCOMPARE(asked.size(), std::size_t {1});
    QCOMPARE(asked[0].queryItemValue(u"employee_id"_s), own);
    QCOMPARE(asked[0].queryItemValue(u"created_from"_s), u"2026-05-10"_s);
    QCOMPARE(asked[0].queryItemValue(u"created_to"_s), u"2026-05-16"_s);
    QCOMPARE(asked[0].queryItemValue(u"limit"_s), u"25"_s);
    QCOMPARE(asked[0].queryItemValue(u"page"_s), u"1"_s);
    // The month also runs to its last day, so the second request asks for 1 to 31 May.
    tap(app.find<AnimatedChoiceButton>(u"rangeMonthTab"_s));
    QVERIFY(QTest::qWaitFor([this] { return _financeQueries("/finance/bonus").size() == 2; }, 5000));
    asked = _financeQueries("/finance/bonus");
    QCOMPARE(asked[1].queryItemValue(u"created_from"_s), u"2026-05-01"_s);
    QCOMPARE(asked[1].queryItemValue(u"created_to"_s), u"2026-05-31"_s);
    // The month chosen on the bonuses stays in force for the other list: the first deductions
    // request already ends on 31 May, not on 16 May.
    tap(app.find<AnimatedChoiceButton>(u"segmentDeductions"_s));
    QVERIFY(QTest::qWaitFor([this] { return _financeQueries("/finance/deductions").size() == 1; }, 5000));
    QCOMPARE(_financeQueries("/finance/deductions")[0].queryItemValue(u"created_to"_s), u"2026-05-31"_s);
}

void TestEmployeeRewardsDeductions::choiceInForceSendsNothing()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    EmployeeRewardsDeductionsPage *page = _open(app);
    QVERIFY(page);
    QVERIFY(QTest::qWaitFor([page] { return !page->controller().state.peek().reloading; }, 5000));
    // The opening loads of both lists end before the taps, so that a slow one is not taken for one they sent.
    QVERIFY(testsupport::settleAfter([] { return true; }));
    // From here on the record holds what the taps cause and nothing from the opening.
    _server->clearRecordedRequests();
    tap(app.find<AnimatedChoiceButton>(u"rangeWeekTab"_s));
    tap(app.find<AnimatedChoiceButton>(u"segmentBonuses"_s));
    // A request may leave some time after the tap, so the traffic is drained before the count of
    // zero is taken.
    QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
    QCOMPARE(_server->recordedRequests().size(), std::size_t {0});
    CalendarAnswer calendar;
    calendar.answer = QDate(2026, 4, 2);
    const testsupport::PromptSet before = testsupport::installPrompts(&calendar);
    // Picking the same day again does send a request, unlike a tap on the tab in force. The bonus
    // requests go from 1 to 2, and each reload ends before the next tap.
    for (int pick = 1; pick <= 2; ++pick) {
        tap(app.find<QToolButton>(u"calendarButton"_s));
        QVERIFY(QTest::qWaitFor(
            [this, pick] { return _financeQueries("/finance/bonus").size() == std::size_t(pick); }, 5000));
        QVERIFY(QTest::qWaitFor([page] { return !page->controller().state.peek().reloading; }, 5000));
    }
    testsupport::installPrompts(before);
    // These are the second pick's bounds: the calendar starts on the day already picked, 2 April,
    // and allows 1 January 2020 up to today, 13 May.
    QCOMPARE(calendar.offered, std::make_tuple(QDate(2026, 4, 2), QDate(2020, 1, 1), QDate(2026, 5, 13)));
    // A picked day is sent as a range of one day, with the same date at both ends.
    for (const QUrlQuery &query : _financeQueries("/finance/bonus")) {
        QCOMPARE(query.queryItemValue(u"created_from"_s), u"2026-04-02"_s);
        QCOMPARE(query.queryItemValue(u"created_to"_s), u"2026-04-02"_s);
    }
    QCOMPARE(textOf(app.page(), u"pickedDayLine"_s), u"عرض يوم: 2026/04/02"_s);
    QCOMPARE(app.find<QToolButton>(u"calendarButton"_s)->toolTip(), u"تغيير اليوم"_s);
    QVERIFY(!app.find<AnimatedChoiceButton>(u"rangeWeekTab"_s)->isSelected());
    // Back to this week: the picked day goes, and the week is asked for again.
    tap(app.find<AnimatedChoiceButton>(u"rangeWeekTab"_s));
    // The two picks left two requests on record, so the week's request is the third.
    QVERIFY(QTest::qWaitFor([this] { return _financeQueries("/finance/bonus").size() == 3; }, 5000));
    QVERIFY(!page->controller().state.peek().pickedDay);
    QVERIFY(!app.find<MyText>(u"pickedDayLine"_s));
}

void TestEmployeeRewardsDeductions::stripCountsTheTotalAndSumsTheLoaded()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.navigator->view()->resize(430, 800);
    app.api.signInAs(*_server, "employee");
    PayrollLedger ledger(*_server, testsupport::signedInEmployeeId().toStdString(), 1000000, "monthly");
    // i % 4 spreads the 60 bonuses over 10 to 13 May, all inside the current week, so the opening
    // range covers them without another tap.
    for (int i = 0; i < 60; ++i)
        ledger.bonus(1000, may(10 + i % 4, i % 2 ? "09:00" : "15:00"));
    EmployeeRewardsDeductionsPage *page = _open(app);
    QVERIFY(page);
    QVERIFY(QTest::qWaitFor([page] { return !page->controller().state.peek().reloading; }, 5000));
    platform::View::flushPendingRebuilds();
    // One page holds 25 items. The count comes from the server's total, 60, while the sum covers
    // the loaded items: 25 × 1,000 = 25,000.
    QCOMPARE(page->controller().state.peek().items.size(), qsizetype(25));
    QCOMPARE(textOf(app.page(), u"summaryCount"_s), u"السجلات: 60"_s);
    QCOMPARE(textOf(app.page(), u"summarySum"_s), u"مجموع المبالغ المعروضة: 25,000 د.ع"_s);
    auto *list = app.find<QScrollArea>(u"rewardsList"_s);
    QVERIFY(list);
    // The scroll bar has no range until the list is laid out. Setting the value before that would
    // leave it at 0 and would not reach the end.
    QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
    // Reaching the end of the list is what loads the next page; no button is pressed.
    list->verticalScrollBar()->setValue(list->verticalScrollBar()->maximum());
    QVERIFY(QTest::qWaitFor([page] { return page->controller().state.peek().items.size() == 50; }, 5000));
    QCOMPARE(page->controller().state.peek().page, qint64(2));
    // 50 of 60 are loaded, so a third page remains. The sum has grown to 50,000 while the count
    // still reads 60.
    QVERIFY(page->controller().state.peek().hasMore);
    platform::View::flushPendingRebuilds();
    QCOMPARE(textOf(app.page(), u"summaryCount"_s), u"السجلات: 60"_s);
    QCOMPARE(textOf(app.page(), u"summarySum"_s), u"مجموع المبالغ المعروضة: 50,000 د.ع"_s);
}

// Covers both ways to decide whether more follows. With a page count above 0, the current page is
// compared with it; otherwise a full page of 25 items means there may be more, and 24 means the
// end. A value of -1 makes pageBody leave the count out.
void TestEmployeeRewardsDeductions::hasMoreRule_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pages");
    QTest::addColumn<bool>("more");
    QTest::newRow("24 items without a page count end the paging") << 24 << -1 << false;
    QTest::newRow("25 items without a page count may have more") << 25 << -1 << true;
    QTest::newRow("a page count of 0 counts as none") << 25 << 0 << true;
    QTest::newRow("page 1 of 1 is the last") << 25 << 1 << false;
}

void TestEmployeeRewardsDeductions::hasMoreRule()
{
    QFETCH(int, count);
    QFETCH(int, pages);
    QFETCH(bool, more);
    ScriptedHttpPeer peer;
    peer.setResponder([count, pages](const ScriptedHttpPeer::Request &request) {
        if (request.target.startsWith("/auth/me"))
            return testsupport::jsonAnswer(200, kMe);
        // The second page brings 10 items and claims to be page 7, with the same page count as the
        // first.
        const bool second = request.target.contains("page=2");
        // The server names another page than the one asked for.
        return testsupport::jsonAnswer(200, second ? pageBody(10, 35, pages, 7) : pageBody(count, 35, pages));
    });
    testsupport::WayInFixture app(peer.baseUrl());
    // The session is written straight into the token storage, as the responder has no sign-in
    // answer of its own. It has to be there before the page opens.
    QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"e@x.iq"_s, u"employee"_s));
    EmployeeRewardsDeductionsPage *page = _open(app);
    QVERIFY(page);
    EmployeeRewardsDeductionsController &controller = page->controller();
    QVERIFY(QTest::qWaitFor([&controller] { return !controller.state.peek().reloading; }, 5000));
    QCOMPARE(controller.state.peek().hasMore, more);
    // The rows that expect no more pages are done here. Only the rows with a page count of -1 or 0
    // go on to load a second page.
    if (!more)
        return;
    QCoro::waitFor(controller.loadNextPage());
    // The state keeps the page that was asked for, 2, and not the 7 named in the answer.
    QCOMPARE(controller.state.peek().page, qint64(2));
    // The second page is appended to the first: 25 + 10 = 35. A replaced list would hold 10.
    QCOMPARE(controller.state.peek().items.size(), qsizetype(count + 10));
    QCOMPARE(controller.state.peek().total, qint64(35));
    // 10 items without a page count end it; with one, page 7 is not below it.
    QVERIFY(!controller.state.peek().hasMore || pages > 7);
}

void TestEmployeeRewardsDeductions::lateAnswerOfThePreviousSegmentIsDropped()
{
    ScriptedHttpPeer peer;
    peer.setResponder([](const ScriptedHttpPeer::Request &request) {
        if (request.target.startsWith("/auth/me"))
            return testsupport::jsonAnswer(200, kMe);
        if (request.target.startsWith("/finance/bonus")) {
            ScriptedHttpPeer::Answer slow = testsupport::jsonAnswer(200, pageBody(3, 3, 1));
            // The body trickles out in small pieces, which keeps the bonuses on their way while
            // the deductions are asked for and answered.
            slow.dribbleIntervalMs = 2;
            return slow;
        }
        // The ids become d100 and d101, so they differ from those of the bonuses. The items carry
        // no kind, so the kind checked at the end has to come from the list that was asked for.
        return testsupport::jsonAnswer(200, pageBody(2, 2, 1, 1).replace("\"m1", "\"d1"));
    });
    // The page is opened by hand here, because _open waits for the bootstrapping to end, and by
    // then the bonuses might already have arrived.
    testsupport::WayInFixture app(peer.baseUrl());
    QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"e@x.iq"_s, u"employee"_s));
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)app.navigator->push(u"/employee/bonuses-deductions"_s);
    auto *page = qobject_cast<EmployeeRewardsDeductionsPage *>(app.page());
    QVERIFY(page);
    EmployeeRewardsDeductionsController &controller = page->controller();
    // The bonuses are on their way when the deductions are chosen.
    QVERIFY(QTest::qWaitFor(
        [&peer] {
            // Waits until the peer has the bonus request in hand. If the segment changed earlier,
            // there might be no late answer to drop.
            return std::any_of(peer.requests().cbegin(), peer.requests().cend(),
                [](const ScriptedHttpPeer::Request &r) { return r.target.startsWith("/finance/bonus"); });
        },
        5000));
    controller.setSegment(1);
    QVERIFY(QTest::qWaitFor([&controller] { return !controller.state.peek().reloading; }, 5000));
    // Two items are the deductions; the bonuses would be three. The same check is repeated after
    // the slow answer has been read, and that second check shows it was dropped.
    QCOMPARE(controller.state.peek().items.size(), qsizetype(2));
    // The dribbled bonuses are out and read.
    QVERIFY(testsupport::settleAfter([&peer] { return peer.answeredAll(); }));
    QCOMPARE(controller.state.peek().segment, 1);
    QCOMPARE(controller.state.peek().items.size(), qsizetype(2));
    QCOMPARE(controller.state.peek().total, qint64(2));
    for (const FinanceMovement &movement : controller.state.peek().items)
        QCOMPARE(movement.kind, FinanceMovementKind::deduction);
}

// Each row gives a deduction's stored reason and the title its tile should show. The reason's
// bracketed task reference is cut off, and an empty reason falls back to the word for a deduction
// in the page's language.
void TestEmployeeRewardsDeductions::tiles_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("settled");
    QTest::addColumn<QString>("title");
    QTest::newRow("the reason before the task reference")
        << u"ar"_s << u"خصم تأخير مهمة (معرّف المهمة: 0123456789abcdef01234567)"_s << false << u"خصم تأخير مهمة"_s;
    QTest::newRow("an empty reason reads as the kind word") << u"ar"_s << u""_s << true << u"خصم"_s;
    QTest::newRow("the Kurdish kind word") << u"ckb"_s << u""_s << false << u"کەمکردنەوە"_s;
    QTest::newRow("a settled deduction shows its chip") << u"ar"_s << u"غياب"_s << true << u"غياب"_s;
}

void TestEmployeeRewardsDeductions::tiles()
{
    QFETCH(QString, language);
    QFETCH(QString, reason);
    QFETCH(bool, settled);
    QFETCH(QString, title);
    testsupport::WayInFixture app(_server->baseUrl(),
        language == u"ckb" ? QLocale(QLocale::CentralKurdish, QLocale::Iraq) : QLocale(QLocale::Arabic));
    app.api.signInAs(*_server, "employee");
    PayrollLedger ledger(*_server, testsupport::signedInEmployeeId().toStdString(), 1000000, "monthly");
    // The payout is made first because the deduction takes its id. An empty id leaves the
    // deduction unsettled, and no chip is expected.
    const std::string payout = settled ? ledger.payout(900000, may(12)) : std::string();
    ledger.deduction(2500, may(11), payout, reason.toStdString());
    EmployeeRewardsDeductionsPage *page = _open(app);
    QVERIFY(page);
    // The page opens on the bonuses, so the deduction does not show until segment 1 is chosen.
    page->controller().setSegment(1);
    QVERIFY(QTest::qWaitFor([page] { return page->controller().state.peek().items.size() == 1; }, 5000));
    platform::View::flushPendingRebuilds();
    QCOMPARE(textOf(app.page(), u"tileTitle"_s), title);
    QCOMPARE(app.find<QLabel>(u"tileAmount"_s)->text(), u"- 2,500 د.ع"_s);
    QCOMPARE(app.page()->findChildren<FinanceMovementSettlementChip *>().size(), settled ? 1 : 0);
}

// An empty retry text marks the rows whose load succeeds with no items. The 503 rows expect the
// server's text unchanged in both languages, while the button is translated.
void TestEmployeeRewardsDeductions::emptyAndFailedLoadsSaySo_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("segment");
    QTest::addColumn<bool>("month");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown"); // the empty text, or the failure's text
    QTest::addColumn<QString>("retry"); // the retry button, when the load failed
    const QLocale ar(QLocale::Arabic);
    const QLocale ckb(QLocale::CentralKurdish, QLocale::Iraq);
    QTest::newRow("no bonuses this week") << ar << 0 << false << 200 << u"لا توجد مكافآت في هذا الأسبوع"_s << QString();
    QTest::newRow("no deductions this month")
        << ar << 1 << true << 200 << u"لا توجد خصومات في هذا الشهر"_s << QString();
    QTest::newRow("no bonuses this week, Kurdish")
        << ckb << 0 << false << 200 << u"هیچ پاداشتێک نییە لەم هەفتەیەدا"_s << QString();
    QTest::newRow("no deductions this month, Kurdish")
        << ckb << 1 << true << 200 << u"هیچ کەمکردنەوەیەک نییە لەم مانگەدا"_s << QString();
    QTest::newRow("failed load: the server's text")
        << ar << 0 << false << 503 << u"الخدمة غير متاحة"_s << u"إعادة المحاولة"_s;
    QTest::newRow("failed load, Kurdish: the server's text unchanged")
        << ckb << 0 << false << 503 << u"الخدمة غير متاحة"_s << u"دووبارە هەوڵبدەرەوە"_s;
}

void TestEmployeeRewardsDeductions::emptyAndFailedLoadsSaySo()
{
    QFETCH(QLocale, locale);
    QFETCH(int, segment);
    QFETCH(bool, month);
    QFETCH(int, status);
    QFETCH(QString, shown);
    QFETCH(QString, retry);
    ScriptedHttpPeer peer;
    peer.setResponder([status](const ScriptedHttpPeer::Request &request) {
        if (request.target.startsWith("/auth/me"))
            return testsupport::jsonAnswer(200, kMe);
        // The detail starts with "Exception: ", but the expected text does not: the page has to
        // drop that prefix before it shows the message.
        return status == 200 ? testsupport::jsonAnswer(200, pageBody(0, 0, 1))
                             : testsupport::jsonAnswer(status, R"({"detail":"Exception: الخدمة غير متاحة"})");
    });
    testsupport::WayInFixture app(peer.baseUrl(), locale);
    QCoro::waitFor(TokenStorage::saveSession(u"a.b.c"_s, u"e@x.iq"_s, u"employee"_s));
    EmployeeRewardsDeductionsPage *page = _open(app);
    QVERIFY(page);
    EmployeeRewardsDeductionsController &controller = page->controller();
    // The page opens on this week's bonuses. The month and deductions rows change that first, and
    // the wait below covers the reload this causes.
    if (month)
        controller.setRangeMode(OwnFinanceRangeMode::month);
    controller.setSegment(segment);
    QVERIFY(QTest::qWaitFor([&controller] { return !controller.state.peek().reloading; }, 5000));
    platform::View::flushPendingRebuilds();
    auto *failure = app.page()->findChild<QWidget *>(u"rewardsLoadFailure"_s);
    // An empty list and a failed load exclude each other: either the empty text shows and there is
    // no failure view, or the failure view shows with its message and button.
    if (retry.isEmpty()) {
        QCOMPARE(textOf(app.page(), u"rewardsEmpty"_s), shown);
        QVERIFY(!failure);
    } else {
        QVERIFY(failure);
        QCOMPARE(failure->findChild<QLabel *>(u"errorText"_s)->text(), shown);
        QCOMPARE(failure->findChild<QPushButton *>(u"retryButton"_s)->text(), retry);
        // No count or sum that would read as an answer.
        QVERIFY(!app.find<MyText>(u"summaryCount"_s));
    }
}

void TestEmployeeRewardsDeductions::choicesAnimate()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    QVERIFY(_open(app));
    // Looks the button up afresh on each use, so the checks apply to the one on the page now, even
    // after a rebuild.
    const auto button = [&app](const QString &name) { return app.find<AnimatedChoiceButton>(name); };
    tap(button(u"segmentDeductions"_s));
    QVERIFY(button(u"segmentDeductions"_s)->isSelected());
    QCOMPARE(button(u"segmentDeductions"_s)->animation()->duration(), 200);
    // Read straight after the tap, while the 200 ms animation still has time to run.
    QCOMPARE(button(u"segmentDeductions"_s)->animation()->state(), QAbstractAnimation::Running);
    // Rebuilds while the first page loads go on with the same animation.
    QTRY_COMPARE(button(u"segmentDeductions"_s)->progress(), 1.0);
    QCOMPARE(button(u"segmentBonuses"_s)->progress(), 0.0);
    // Choosing a segment must leave the range tabs at rest; their own animation starts with the
    // tap below and takes 180 ms, not 200.
    QCOMPARE(button(u"rangeMonthTab"_s)->animation()->state(), QAbstractAnimation::Stopped);
    tap(button(u"rangeMonthTab"_s));
    QCOMPARE(button(u"rangeMonthTab"_s)->animation()->duration(), 180);
    QCOMPARE(button(u"rangeMonthTab"_s)->animation()->state(), QAbstractAnimation::Running);
    QTRY_COMPARE(button(u"rangeMonthTab"_s)->progress(), 1.0);
    QCOMPARE(button(u"rangeWeekTab"_s)->progress(), 0.0);
}

void TestEmployeeRewardsDeductions::screenshots_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("scenario");
    // Two languages times three scenarios give six rows, named for instance "ar day".
    for (const QString &language : {u"ar"_s, u"ckb"_s})
        for (const QString &scenario : {u"bonuses"_s, u"deductions"_s, u"day"_s})
            QTest::newRow(qPrintable(language + u' ' + scenario)) << language << scenario;
}

void TestEmployeeRewardsDeductions::screenshots()
{
    QFETCH(QString, language);
    QFETCH(QString, scenario);
    testsupport::DevServerFixture demo(true);
    testsupport::WayInFixture app(demo.baseUrl(),
        language == u"ckb" ? QLocale(QLocale::CentralKurdish, QLocale::Iraq) : QLocale(QLocale::Arabic));
    app.navigator->view()->resize(700, 1100);
    app.api.signInAs(demo, "employee");
    EmployeeRewardsDeductionsPage *page = _open(app);
    QVERIFY(page);
    EmployeeRewardsDeductionsController &controller = page->controller();
    // The bonuses scenario takes neither branch and keeps the choices the page opens with.
    if (scenario == u"deductions") {
        controller.setRangeMode(OwnFinanceRangeMode::month);
        controller.setSegment(1);
    } else if (scenario == u"day") {
        CalendarAnswer calendar;
        calendar.answer = QDate(2026, 5, 12);
        const testsupport::PromptSet before = testsupport::installPrompts(&calendar);
        // The pick is awaited to its end before the earlier prompts go back, because the page asks
        // the installed calendar while it runs.
        QCoro::waitFor(controller.pickCalendarDay());
        testsupport::installPrompts(before);
    }
    QVERIFY(QTest::qWaitFor([&controller] { return !controller.state.peek().reloading; }, 5000));
    // 260 ms outlast the 200 ms segment animation and the 180 ms range animation, so the buttons
    // are at rest in the picture.
    QTest::qWait(260);
    testsupport::saveScreenshot(app.navigator->view(), u"employee_rewards_%1_%2.png"_s.arg(scenario, language));
}

QTEST_MAIN(TestEmployeeRewardsDeductions)
#include "tst_employee_rewards_deductions.moc"
