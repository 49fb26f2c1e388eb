/*
 * Opens the visit stop picker in a test app, works its search field, map, slider and buttons, and
 * checks what the controller holds and which requests reached the geocoder. Two clocks are at
 * play: the program's timers move when a test calls _advance, while answers from the local servers
 * come in real time and are awaited with qWaitFor. A typical test therefore types or taps,
 * advances past the 350 ms pause, waits for the answer, flushes the pending rebuild and only then
 * looks at the widgets. The app, the geocoder address, the request log and the timers start afresh
 * for each test.
 */
#include "controller/map_address_lookup.h"
#include "controller/tasks/task_visit_location_picker_controller.h"
#include "core/api_config.h"
#include "view/tasks/task_visit_location_picker_page.h"
#include "view/tasks/tasks_view_prompts.h"
#include "widget/my_text.h"

#include "platform/detach.h"
#include "platform/manual_timers.h"
#include "platform/tile_map_view.h"

#include "support/dev_server_fixture.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <QToolButton>

#include <cmath>

using namespace corvantile;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

const QLocale kArabic(QLocale::Arabic);
const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);

// Counts the logged requests since the last clearRecordedRequests. The log keeps the query apart
// from the path, so "/search" matches whatever text was searched for.
int countOf(const testsupport::DevServerFixture &server, const std::string &path)
{
    int count = 0;
    for (const auto &request : server.recordedRequests())
        count += request.path == path ? 1 : 0;
    return count;
}

// Reads the rows from the widgets, not from the controller, so pending rebuilds must be flushed
// first or the list is the one from before the answer.
QStringList resultTexts(QWidget *page)
{
    QStringList texts;
    for (const MyText *text : page->findChildren<MyText *>(u"visitPickerResultText"_s))
        texts << text->text();
    return texts;
}

} // namespace

// The visit stop picker against the stand-in's geocoder, on the program's manual timers.
class TestTaskVisitLocationPicker final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fastTypingSendsOneSearch();
    void blankSearchSendsNothingAndClosesTheResults();
    void rowsWithoutNumbersAreSkippedAndNamelessShowADash();
    void namelessResultLooksUpItsAddress();
    void confirmRadius_data();
    void confirmRadius();
    void zoomWaitsForTheMapAndHoldsTheLimits();
    void goingBackGivesNoStop();
    void lateAnswersDoNotLand();
    void screens_data();
    void screens();

private:
    TaskVisitLocationPickerPage *_open();
    void _advance(std::chrono::milliseconds by);
    void _type(TaskVisitLocationPickerPage *page, const QString &text);

    // Holds the navigator that the pages live in. The screens test replaces it to get another
    // language.
    std::unique_ptr<testsupport::WayInFixture> _app;
    // Stands in for real time in the pauses before a search or an address lookup; without _advance
    // those requests are not sent.
    std::unique_ptr<platform::ManualTimers> _timers;
};

void TestTaskVisitLocationPicker::initTestCase()
{
    // Comes before anything that reads or writes stored data, so that the run uses Qt's test
    // locations and leaves the user's own files alone.
    QStandardPaths::setTestModeEnabled(true);
    // Without recording, countOf would find nothing and the checks for zero requests would pass
    // for the wrong reason.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestTaskVisitLocationPicker::init()
{
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl());
    // Set again before each test, because some tests point the geocoder at a scripted peer that is
    // gone once they end.
    ApiConfig::setGeocoderBaseUrlForTesting(_server->baseUrl());
    _server->clearRecordedRequests();
    _timers = std::make_unique<platform::ManualTimers>();
}

// Takes things down in the reverse order of init: the timers first, then the app.
void TestTaskVisitLocationPicker::cleanup()
{
    _timers.reset();
    _app.reset();
    ApiConfig::setGeocoderBaseUrlForTesting({});
}

// Puts a blank page on the navigator and the picker over it, so that closing the picker has a page
// to return to. Gives null when the picker is not on top or its map is not ready within 5 seconds,
// which is why callers check the result before using it. A test that needs its own geocoder must
// set the address before calling this.
TaskVisitLocationPickerPage *TestTaskVisitLocationPicker::_open()
{
    (void)_app->navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)_app->navigator->pushPage([](const QVariant &) { return new TaskVisitLocationPickerPage; });
    auto *page = qobject_cast<TaskVisitLocationPickerPage *>(_app->page());
    if (!page || !QTest::qWaitFor([page] { return page->controller().mapReady.peek(); }, 5000))
        return nullptr;
    return page;
}

void TestTaskVisitLocationPicker::_advance(std::chrono::milliseconds by)
{
    // Fires the timers that fall due; the events they queue are then handled at once, so a check
    // right after the call sees their effect. Answers from the network still have to be waited
    // for.
    _timers->advance(by);
    QCoreApplication::processEvents();
}

void TestTaskVisitLocationPicker::_type(TaskVisitLocationPickerPage *page, const QString &text)
{
    auto *field = page->findChild<QLineEdit *>(u"visitPickerSearchField"_s);
    QVERIFY(field);
    // Replaces the whole text in one change, so a test that wants to add letters passes the old
    // text along with the new ones.
    field->setText(text);
}

void TestTaskVisitLocationPicker::fastTypingSendsOneSearch()
{
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    // The field goes through "ba", "bagh" and "baghdad" with 200 ms after each. No gap reaches 350
    // ms, so each change starts the pause over, although 600 ms pass in all.
    for (const QString &piece : {u"ba"_s, u"gh"_s, u"dad"_s}) {
        _type(page, page->controller().searchText.peek() + piece);
        _advance(200ms);
    }
    // The 200 ms from the last turn of the loop count too: 200 + 149 = 349 ms since the last
    // change, one short of the limit, and the next 1 ms completes it.
    _advance(149ms);
    QCOMPARE(countOf(*_server, "/search"), 0);
    _advance(1ms);
    TaskVisitLocationPickerController &c = page->controller();
    QVERIFY(QTest::qWaitFor([&] { return !c.results.peek().isEmpty(); }, 5000));
    // Also rules out an earlier request that was still on its way when the count of 0 was taken.
    QCOMPARE(countOf(*_server, "/search"), 1);
    const auto request = _server->lastRequest("GET", "/search");
    QVERIFY(request);
    // Compares the query as a whole, so a changed parameter, order or limit shows up here.
    QCOMPARE(
        QString::fromStdString(request->query), u"q=baghdad&format=json&addressdetails=1&limit=8&accept-language=ar"_s);
    QCOMPARE(QString::fromStdString(request->header("User-Agent")), u"CorvantileApp/1.0"_s);
    // The geocoder is not the app's own API, so the session must not be sent along.
    QVERIFY(request->header("Authorization").empty());
    // As many rows as the limit=8 in the query asks for.
    QCOMPARE(c.results.peek().size(), 8);
    // The results reach the controller before the page redraws itself; the flush builds the rows
    // that the next checks look for.
    platform::View::flushPendingRebuilds();
    QCOMPARE(resultTexts(page).first(), u"شارع الرشيد، الرصافة، بغداد، العراق"_s);
    QVERIFY(page->findChild<QWidget *>(u"visitPickerResults"_s)->maximumHeight() <= 260);
}

void TestTaskVisitLocationPicker::blankSearchSendsNothingAndClosesTheResults()
{
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    TaskVisitLocationPickerController &c = page->controller();
    // A real search comes first, so that there is an open list for the blank text to close.
    _type(page, u"الحلة"_s);
    _advance(350ms);
    QVERIFY(QTest::qWaitFor([&] { return !c.results.peek().isEmpty(); }, 5000));
    _server->clearRecordedRequests();
    _type(page, u"   "_s);
    _advance(350ms);
    // Waits for any search still under way to end; otherwise one sent by mistake could be missed
    // by the count below.
    QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/search"_s));
    QCOMPARE(countOf(*_server, "/search"), 0);
    QVERIFY(c.results.peek().isEmpty());
    QVERIFY(!c.searching.peek());
    platform::View::flushPendingRebuilds();
    // The list has to leave the widget tree, not just be empty.
    QVERIFY(!page->findChild<QWidget *>(u"visitPickerResults"_s));
}

void TestTaskVisitLocationPicker::rowsWithoutNumbersAreSkippedAndNamelessShowADash()
{
    testsupport::ScriptedHttpPeer peer;
    testsupport::ScriptedHttpPeer::Answer answer;
    // Four rows, two of them usable. "abc" is no number, and the last entry is no object, so both
    // are dropped. Coordinates count as text ("33.1") or as a JSON number (33.2), and a missing
    // name does not cost a row its place.
    answer.body = R"([{"lat": "abc", "lon": "44.1", "display_name": "x"}, {"lat": "33.1", "lon": "44.2"},
        {"lat": 33.2, "lon": "44.3", "display_name": " موقع "}, "not a map"])";
    peer.setAnswer(answer);
    ApiConfig::setGeocoderBaseUrlForTesting(peer.baseUrl());
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    _type(page, u"x"_s);
    _advance(350ms);
    TaskVisitLocationPickerController &c = page->controller();
    QVERIFY(QTest::qWaitFor([&] { return !c.results.peek().isEmpty(); }, 5000));
    QCOMPARE(c.results.peek().size(), 2);
    // The first row kept is the second one sent, which shows that the bad row before it was
    // skipped and not turned into a zero.
    QCOMPARE(c.results.peek().at(0).latitude, 33.1);
    QVERIFY(!c.results.peek().at(0).displayName);
    platform::View::flushPendingRebuilds();
    // The nameless row shows a dash, and the other name loses the spaces around it.
    QCOMPARE(resultTexts(page), (QStringList {u"—"_s, u"موقع"_s}));
}

void TestTaskVisitLocationPicker::namelessResultLooksUpItsAddress()
{
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    TaskVisitLocationPickerController &c = page->controller();
    _type(page, u"riverside"_s);
    _advance(350ms);
    QVERIFY(QTest::qWaitFor([&] { return c.results.peek().size() == 1; }, 5000));
    QVERIFY(!c.results.peek().first().displayName);
    platform::View::flushPendingRebuilds();
    // The row's button exists only after the flush above. Choosing it empties the results, moves
    // the map to zoom 16 and, having no name to offer, leaves the typed text in the field.
    page->findChild<QPushButton *>(u"visitPickerResult"_s)->click();
    QVERIFY(c.results.peek().isEmpty());
    QCOMPARE(page->map()->zoom(), 16.0);
    QCOMPARE(c.searchText.peek(), u"riverside"_s);
    // The address lookup has the same 350 ms pause as the search: nothing at 349 ms, one request
    // at 350 ms.
    _advance(349ms);
    QCOMPARE(countOf(*_server, "/reverse"), 0);
    _advance(1ms);
    QVERIFY(QTest::qWaitFor([&] { return !c.addressLookup().address.peek().isEmpty(); }, 5000));
    QCOMPARE(countOf(*_server, "/reverse"), 1);
    QCOMPARE(c.addressLookup().address.peek(), u"مركز الحلة، بابل، العراق"_s);
}

void TestTaskVisitLocationPicker::confirmRadius_data()
{
    QTest::addColumn<int>("sliderSteps");
    QTest::addColumn<double>("radius");
    // A step of -1 means the slider is not touched. The radius is ten times the step, so 60 gives
    // 600 and 5 gives 50, and the default of 150 corresponds to step 15.
    QTest::newRow("untouched slider") << -1 << 150.0;
    QTest::newRow("right end") << 60 << 600.0;
    QTest::newRow("left end") << 5 << 50.0;
}

void TestTaskVisitLocationPicker::confirmRadius()
{
    QFETCH(int, sliderSteps);
    QFETCH(double, radius);
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    auto *confirm = page->findChild<QPushButton *>(u"visitPickerConfirm"_s);
    // With no point chosen there is nothing to confirm.
    QVERIFY(!confirm->isEnabled());
    auto *slider = page->findChild<QSlider *>(u"visitPickerRadiusSlider"_s);
    QCOMPARE(slider->minimum() * 10, 50);
    QCOMPARE(slider->maximum() * 10, 600);
    // Moved before the tap, so the test also shows that choosing a point keeps the radius already
    // set.
    if (sliderSteps >= 0)
        slider->setValue(sliderSteps);
    page->controller().onMapTap({33.30, 44.40});
    platform::View::flushPendingRebuilds();
    // Looked up again because the rebuild may have replaced the button found earlier.
    confirm = page->findChild<QPushButton *>(u"visitPickerConfirm"_s);
    QVERIFY(confirm->isEnabled());
    const std::optional<QVariantMap> result = page->controller().confirmResult();
    QVERIFY(result);
    QCOMPARE(result->value(u"radius"_s).typeId(), QMetaType::Double);
    QCOMPARE(result->value(u"radius"_s).toDouble(), radius);
    QCOMPARE(result->value(u"latitude"_s).toDouble(), 33.30);
    // The timers have not moved since the tap, so no address was looked up; confirming works
    // without one.
    QCOMPARE(result->value(u"address"_s).toString(), QString());
    confirm->click();
    // The picker has closed itself and the blank page from _open is left.
    QCOMPARE(_app->navigator->pages().size(), 1);
}

void TestTaskVisitLocationPicker::zoomWaitsForTheMapAndHoldsTheLimits()
{
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    platform::TileMapView *map = page->map();
    QCOMPARE(map->zoom(), 15.0);
    QVERIFY(std::abs(map->centre().latitude - 33.3152) < 1e-6);
    QVERIFY(std::abs(map->centre().longitude - 44.3661) < 1e-6);
    page->controller().mapReady.set(false); // as before the map reported ready
    page->findChild<QToolButton *>(u"visitPickerZoomIn"_s)->click();
    QCOMPARE(map->zoom(), 15.0);
    // The click made while the map was not ready is dropped, not kept for later: after this call
    // one click takes the zoom from 15 to 16, where a replayed one would make it 17.
    page->controller().onMapReady();
    page->findChild<QToolButton *>(u"visitPickerZoomIn"_s)->click();
    QCOMPARE(map->zoom(), 16.0);
    // Moves the camera directly to the upper limit, then to the lower one below, so that one click
    // is enough to show that the button does not go past it.
    map->moveCamera(map->centre(), 19);
    page->findChild<QToolButton *>(u"visitPickerZoomIn"_s)->click();
    QCOMPARE(map->zoom(), 19.0);
    map->moveCamera(map->centre(), 3);
    page->findChild<QToolButton *>(u"visitPickerZoomOut"_s)->click();
    QCOMPARE(map->zoom(), 3.0);
}

void TestTaskVisitLocationPicker::goingBackGivesNoStop()
{
    (void)_app->navigator->pushPage([](const QVariant &) { return new QWidget; });
    // Two levels of emptiness: the optional stays empty until the prompt returns, and an invalid
    // QVariant inside it means that no stop was picked.
    std::optional<QVariant> answer;
    // Takes the target as a parameter and not as a capture, because a coroutine keeps its
    // parameters in its own frame while captures stay in the lambda object.
    auto ask = [](std::optional<QVariant> &out) -> QCoro::Task<> {
        out = co_await TasksViewPrompts::instance().pickVisitStop();
    };
    platform::detach(nullptr, ask(answer));
    auto *page = qobject_cast<TaskVisitLocationPickerPage *>(_app->page());
    QVERIFY(page);
    // A point is chosen first, so the test shows that going back discards it.
    page->controller().onMapTap({33.3, 44.4});
    page->findChild<QToolButton *>(u"visitPickerBack"_s)->click();
    QVERIFY(QTest::qWaitFor([&] { return answer.has_value(); }, 2000));
    QVERIFY(!answer->isValid());
}

void TestTaskVisitLocationPicker::lateAnswersDoNotLand()
{
    // The first point's address and the first search trickle in; everything after answers at once.
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
        testsupport::ScriptedHttpPeer::Answer answer;
        // The closing "&" matters: "lat=33.3&" does not match the second point at 33.31, nor does
        // "q=old&" match the later search for "old town".
        const bool slow = request.target.contains("lat=33.3&") || request.target.contains("q=old&");
        if (request.target.startsWith("/search"))
            answer.body = slow ? R"([{"lat": "1", "lon": "1", "display_name": "قديم"}])"
                               : R"([{"lat": "2", "lon": "2", "display_name": "جديد"}])";
        else
            answer.body = slow ? R"({"display_name": "قديم"})" : R"({"display_name": "جديد"})";
        answer.dribbleIntervalMs = slow ? 30 : 0;
        return answer;
    });
    ApiConfig::setGeocoderBaseUrlForTesting(peer.baseUrl());
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    TaskVisitLocationPickerController &c = page->controller();
    MapAddressLookup &lookup = c.addressLookup();

    c.onMapTap({33.3, 44.4});
    _advance(350ms);
    // Makes sure the first lookup has begun before the second tap overtakes it.
    QVERIFY(QTest::qWaitFor([&] { return lookup.isLoading.peek(); }, 2000));
    c.onMapTap({33.31, 44.41});
    // The old address goes at once on a new tap, before the next lookup has even started.
    QCOMPARE(lookup.address.peek(), QString());
    _advance(350ms);
    QVERIFY(QTest::qWaitFor([&] { return lookup.address.peek() == u"جديد"_s; }, 5000));

    _type(page, u"old"_s);
    _advance(350ms);
    QVERIFY(QTest::qWaitFor([&] { return c.searching.peek(); }, 2000));
    _type(page, u"old town"_s); // the field no longer holds what was asked
    // Both slow answers are out and the client has let go of them.
    QVERIFY(testsupport::settleAfter([&peer] { return peer.answeredAll() && peer.openConnections() == 0; }));
    // The timers stand still during the wait, so the search for "old town" has not gone out yet.
    // Any result here could only come from the slow answer to "old".
    QCOMPARE(lookup.address.peek(), u"جديد"_s);
    QVERIFY(c.results.peek().isEmpty());
    _advance(350ms);
    QVERIFY(QTest::qWaitFor([&] { return !c.results.peek().isEmpty(); }, 5000));
    QCOMPARE(c.results.peek().first().displayName, std::optional(u"جديد"_s));
}

void TestTaskVisitLocationPicker::screens_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Arabic") << kArabic;
    QTest::newRow("Kurdish") << kKurdish;
}

void TestTaskVisitLocationPicker::screens()
{
    QFETCH(QLocale, locale);
    // Dropped before the new one is built; assigning directly would have both fixtures alive at
    // the same time.
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl(), locale);
    TaskVisitLocationPickerPage *page = _open();
    QVERIFY(page);
    TaskVisitLocationPickerController &c = page->controller();
    c.onMapTap({33.3140, 44.3620}); // below the results, in view
    _advance(350ms);
    QVERIFY(QTest::qWaitFor([&] { return !c.addressLookup().address.peek().isEmpty(); }, 5000));
    _type(page, u"الحلة"_s);
    _advance(350ms);
    QVERIFY(QTest::qWaitFor([&] { return !c.results.peek().isEmpty(); }, 5000));
    // Waits for the map's tiles, so that the picture does not show a half-loaded map.
    QVERIFY(QTest::qWaitFor([page] { return page->map()->fetchesInFlight() == 0; }, 5000));
    testsupport::saveScreenshot(
        _app->navigator->view(), u"task_visit_picker_%1.png"_s.arg(locale == kArabic ? u"ar"_s : u"ckb"_s));
}

QTEST_MAIN(TestTaskVisitLocationPicker)
#include "tst_task_visit_location_picker.moc"
