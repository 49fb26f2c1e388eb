/*
 * Exercises the map picker, the small map preview and the branch form, with location, geocoder and
 * API answered by local fakes. For each test init builds a new app fixture and fake services and
 * empties the request log; _openPicker then puts a picker over a blank page and waits for its map.
 * Tests about delays install ManualTimers before opening the page and move time with _advance,
 * while network replies are awaited in real time. Outcomes are read from controller values,
 * recorded requests and the snackbar queue. cleanup takes the objects down in a fixed order.
 */
#include "controller/branches/add_edit_branch_controller.h"
#include "controller/branches/branch_map_picker_controller.h"
#include "controller/map_address_lookup.h"
#include "controller/own_position_locator.h"
#include "core/api_config.h"
#include "core/token_storage.h"
#include "service_layer/location_cached_helper.h"
#include "utils/map_tiles.h"
#include "view/branches/add_edit_branch_page.h"
#include "view/branches/branch_map_picker_page.h"
#include "widget/branch_map_preview.h"
#include "widget/my_text.h"

#include "platform/detach.h"
#include "platform/manual_timers.h"
#include "platform/snackbar_queue.h"
#include "platform/tile_map_view.h"
#include "platform/web_mercator.h"

#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/fake_platform_services.h"
#include "support/scripted_http_peer.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace corvantile;
using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using testsupport::awaitTask;
using testsupport::FakeLocationService;

namespace {

const QLocale kArabic(QLocale::Arabic);
const QLocale kKurdish(QLocale::CentralKurdish, QLocale::Iraq);
const QString kRashid = u"شارع الرشيد، الرصافة، بغداد، العراق"_s;

// A locale other than Central Kurdish counts as Arabic here.
QString suffixOf(const QLocale &locale)
{
    return locale.language() == QLocale::CentralKurdish ? u"ckb"_s : u"ar"_s;
}

// Counts requests since the log was last cleared, whatever their method. The path must match
// exactly and excludes the query, so lookups for different points add up.
int countOf(const testsupport::DevServerFixture &server, const std::string &path)
{
    int count = 0;
    for (const auto &request : server.recordedRequests())
        count += request.path == path ? 1 : 0;
    return count;
}

} // namespace

class TestBranchMapPages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openedWithAPointLooksUpOnce_data();
    void openedWithAPointLooksUpOnce();
    void withoutAPointStartsAtTheDefaultCentreAndLocates();
    void twoTapsMakeOneLookupForTheSecondPoint();
    void confirmPairsTheAddressWithItsPoint();
    void failedLookupShowsTheCoordinates();
    void lateAnswerForAnOldPointIsDropped();
    void zoomWaitsForTheMapAndHoldsTheLimits();
    void storedFixIdlesTheButtonWhileLiveTriesGoOn();
    void permission_data();
    void permission();
    void errorWording_data();
    void errorWording();
    void closingMidLocateStoresAndShowsNothing();
    void previewMovesOnlyForANewPoint();
    void mapUsedHere();
    void formScreens_data();
    void formScreens();
    void saveEndClosesTheFormItself_data();
    void saveEndClosesTheFormItself();

private:
    // Returns null if the page does not open or its map is not ready within five seconds, so
    // callers verify the pointer first.
    BranchMapPickerPage *_openPicker(std::optional<double> lat, std::optional<double> lng, double radius = 100);
    // Needs _timers to be set; a test running on real time must not call it.
    void _advance(std::chrono::milliseconds by);

    std::unique_ptr<testsupport::WayInFixture> _app;
    std::unique_ptr<testsupport::FakePlatformServices> _services;
    // Null in tests that run on real time. Where it is used, it is created before the page so that
    // the page's delays follow it.
    std::unique_ptr<platform::ManualTimers> _timers;
};

void TestBranchMapPages::initTestCase()
{
    // Redirects the standard paths to test locations before anything resolves them. This matters
    // because one test below deletes the whole cache directory.
    QStandardPaths::setTestModeEnabled(true);
    // Request recording is switched on here; countOf, lastRequest and the tile test read that log.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

// Runs before each test and again before each data row.
void TestBranchMapPages::init()
{
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl());
    ApiConfig::setGeocoderBaseUrlForTesting(_server->baseUrl());
    _services = std::make_unique<testsupport::FakePlatformServices>();
    // By default the location service gives no answer, so a test that wants a position or an error
    // has to set one.
    _services->location->setReading(FakeLocationService::Silence {});
    // Comes last, so requests made while the fixture was being built are not counted.
    _server->clearRecordedRequests();
}

// The app is destroyed while the fake services still exist. Left to the class's destructor,
// reverse declaration order would destroy the services first. The geocoder URL is process-wide, so
// a test that pointed it at its own peer must not leave it that way.
void TestBranchMapPages::cleanup()
{
    _timers.reset();
    _app.reset();
    _services.reset();
    ApiConfig::setGeocoderBaseUrlForTesting({});
}

// The blank page underneath gives the picker something to return to when it confirms or is popped.
// Waiting for mapReady uses real time even when manual timers are installed.
BranchMapPickerPage *TestBranchMapPages::_openPicker(
    std::optional<double> lat, std::optional<double> lng, double radius)
{
    (void)_app->navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)_app->navigator->pushPage([=](const QVariant &) { return new BranchMapPickerPage(lat, lng, radius); });
    auto *page = qobject_cast<BranchMapPickerPage *>(_app->page());
    if (!page || !QTest::qWaitFor([page] { return page->controller().mapReady.peek(); }, 5000))
        return nullptr;
    return page;
}

void TestBranchMapPages::_advance(std::chrono::milliseconds by)
{
    // Fires the timers that fall due, then delivers the events they posted, so the caller sees the
    // effects on return.
    _timers->advance(by);
    QCoreApplication::processEvents();
}

void TestBranchMapPages::openedWithAPointLooksUpOnce_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("Arabic") << kArabic;
    QTest::newRow("Kurdish") << kKurdish;
}

void TestBranchMapPages::openedWithAPointLooksUpOnce()
{
    QFETCH(QLocale, locale);
    // Destroyed before the replacement is made: a plain assignment would construct the second
    // fixture while the first still existed.
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl(), locale);
    _timers = std::make_unique<platform::ManualTimers>();
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661, 102.5);
    QVERIFY(page);
    // The radius snaps to steps of 5 with halves going up: 102.5 / 5 is 20.5, taken as 21, which
    // gives 105.
    QCOMPARE(page->controller().radiusMeters.peek(), 105.0);
    QCOMPARE(page->map()->zoom(), 15.0);
    QCOMPARE(page->map()->rotation(), 0.0);
    // One millisecond short of the 600 ms that a lookup waits, so nothing may have been sent.
    _advance(599ms);
    QCOMPARE(countOf(*_server, "/reverse"), 0);
    // Completes the 600 ms. The request itself then travels over a real socket, hence the wait in
    // real time.
    _advance(1ms);
    MapAddressLookup &lookup = page->controller().addressLookup();
    QVERIFY(QTest::qWaitFor([&] { return lookup.address.peek() == kRashid; }, 5000));
    QCOMPARE(countOf(*_server, "/reverse"), 1);
    // A picker opened with a point keeps it and does not ask for the device's position.
    QVERIFY(_services->location->positionRequests().isEmpty());
    // Lets the tiles arrive before the screenshot; the flush then brings the labels up to date
    // with the controller's values.
    QVERIFY(QTest::qWaitFor([page] { return page->map()->fetchesInFlight() == 0; }, 5000));
    platform::View::flushPendingRebuilds();
    auto *line = page->findChild<MyText *>(u"mapAddressLine"_s);
    QVERIFY(line);
    QCOMPARE(line->text(), kRashid);
    QCOMPARE(page->findChild<MyText *>(u"mapRadiusText"_s)->text(), locale == kArabic ? u"105m"_s : u"105 مەتر"_s);
    testsupport::saveScreenshot(_app->navigator->view(), u"branch_map_picker_%1.png"_s.arg(suffixOf(locale)));
}

void TestBranchMapPages::withoutAPointStartsAtTheDefaultCentreAndLocates()
{
    _timers = std::make_unique<platform::ManualTimers>();
    _services->location->setPosition(33.3128, 44.4009);
    // A latitude without a longitude counts as no point, so 33.2 is ignored.
    BranchMapPickerPage *page = _openPicker(33.2, std::nullopt);
    QVERIFY(page);
    BranchMapPickerController &c = page->controller();
    QVERIFY(!c.openedWithPoint());
    // Nobody calls locate here: the picker starts it by itself when it has no point.
    QVERIFY(QTest::qWaitFor([&] { return !c.locator().isBusy(); }, 5000));
    QCOMPARE(c.point.peek(), (platform::LatLng {33.3128, 44.4009}));
    // The first try succeeds, so there is one request, and that try asks for low accuracy.
    QCOMPARE(_services->location->positionRequests().size(), 1);
    QCOMPARE(_services->location->positionRequests().first().accuracy, platform::LocationAccuracy::Low);
    QCOMPARE(_app->navigator->snackbars().current()->title, u"تم تحديد موقعك"_s);
    QCOMPARE(_app->navigator->snackbars().current()->background, std::optional<QColor>(QColor(0x38, 0x8E, 0x3C)));
    // The camera move runs on timers; after 120 ms it has reached the found position at zoom 16.
    _advance(120ms);
    QCOMPARE(page->map()->zoom(), 16.0);
    QCOMPARE(page->map()->centre().latitude, 33.3128);
    // A live position is also stored for later, where the stored-fix test picks it up as its
    // starting value.
    QCOMPARE(LocationCachedHelper::readCached()->lat, 33.3128);
}

void TestBranchMapPages::twoTapsMakeOneLookupForTheSecondPoint()
{
    _timers = std::make_unique<platform::ManualTimers>();
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    BranchMapPickerController &c = page->controller();
    // Replaces the opening point before its lookup has gone out.
    c.onMapTap({33.30, 44.35});
    _advance(300ms);
    // Restarts the 600 ms wait. Counted from the first tap, the checks below fall at 899 and 900
    // ms, so a timer left running from that tap would have fired at 600 and shown up in the count.
    c.onMapTap({33.3128, 44.4009});
    _advance(599ms);
    QCOMPARE(countOf(*_server, "/reverse"), 0);
    _advance(1ms);
    QVERIFY(QTest::qWaitFor([&] { return !c.addressLookup().address.peek().isEmpty(); }, 5000));
    QCOMPARE(countOf(*_server, "/reverse"), 1);
    // One request alone could still be for the wrong point, so the query is checked as well. Only
    // its beginning is compared, which leaves room for further parameters.
    QVERIFY(_server->lastRequest("GET", "/reverse")->query.starts_with("lat=33.3128&lon=44.4009"));
    QCOMPARE(c.addressLookup().address.peek(), u"ساحة التحرير، الباب الشرقي، بغداد، العراق"_s);
}

void TestBranchMapPages::confirmPairsTheAddressWithItsPoint()
{
    _timers = std::make_unique<platform::ManualTimers>();
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661, 100);
    QVERIFY(page);
    BranchMapPickerController &c = page->controller();
    // The opening point has not moved and no lookup has answered, so the address is empty and not
    // a pair of coordinates.
    QCOMPARE(c.confirmResult().value(u"address"_s).toString(), QString());
    _advance(600ms);
    QVERIFY(QTest::qWaitFor([&] { return c.addressLookup().address.peek() == kRashid; }, 5000));
    QCOMPARE(c.confirmResult().value(u"address"_s).toString(), kRashid);
    // Moves the point at once, while the new lookup still waits for time that this test does not
    // advance. Confirming now must not pair the old address with the new point.
    c.onMapTap({33.3, 44.4});
    const QVariantMap result = c.confirmResult();
    // Without an address of its own the point is written with five decimals, so 33.3 becomes
    // 33.30000.
    QCOMPARE(result.value(u"address"_s).toString(), u"33.30000, 44.40000"_s);
    QCOMPARE(result.value(u"latitude"_s).toDouble(), 33.3);
    QCOMPARE(result.value(u"radius"_s).typeId(), QMetaType::Double);
    QCOMPARE(result.value(u"radius"_s).toDouble(), 100.0);
    // The address line still shows the old point's address until the lookup.
    QCOMPARE(c.addressLookup().address.peek(), kRashid);

    QSignalSpy closed(_app->navigator.get(), &platform::Navigator::stackChanged);
    page->findChild<QPushButton *>(u"mapConfirmButton"_s)->click();
    // Confirming closes the picker and leaves the blank page.
    QCOMPARE(_app->navigator->pages().size(), 1);
}

void TestBranchMapPages::failedLookupShowsTheCoordinates()
{
    testsupport::ScriptedHttpPeer peer;
    testsupport::ScriptedHttpPeer::Answer failing;
    failing.status = 500;
    failing.body = "{}";
    peer.setAnswer(failing);
    // Overrides the URL set in init, and does so before the page opens so that its first lookup
    // already goes to the failing peer.
    ApiConfig::setGeocoderBaseUrlForTesting(peer.baseUrl());
    _timers = std::make_unique<platform::ManualTimers>();
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    _advance(600ms);
    MapAddressLookup &lookup = page->controller().addressLookup();
    QVERIFY(QTest::qWaitFor([&] { return !lookup.address.peek().isEmpty(); }, 5000));
    // A failed lookup fills the address line with the coordinates, and confirming hands over that
    // same text.
    QCOMPARE(lookup.address.peek(), u"33.31520, 44.36610"_s);
    QCOMPARE(page->controller().confirmResult().value(u"address"_s).toString(), u"33.31520, 44.36610"_s);
}

void TestBranchMapPages::lateAnswerForAnOldPointIsDropped()
{
    // The opening point's answer trickles in over about a second; the next point's comes at once.
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &request) {
        testsupport::ScriptedHttpPeer::Answer answer;
        // The two lookups are told apart by the latitude in the request target.
        const bool opening = request.target.contains("lat=33.3152");
        answer.body = opening ? QByteArray(R"({"display_name": "قديم"})") : QByteArray(R"({"display_name": "جديد"})");
        answer.dribbleIntervalMs = opening ? 30 : 0;
        return answer;
    });
    ApiConfig::setGeocoderBaseUrlForTesting(peer.baseUrl());
    _timers = std::make_unique<platform::ManualTimers>();
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    MapAddressLookup &lookup = page->controller().addressLookup();
    _advance(600ms); // the slow lookup for the opening point is under way
    // Makes sure the old lookup really is in flight; without this the second could start alone and
    // no overlap would be tested.
    QVERIFY(QTest::qWaitFor([&] { return lookup.isLoading.peek(); }, 2000));
    page->controller().onMapTap({33.3, 44.4});
    _advance(600ms);
    QVERIFY(QTest::qWaitFor([&] { return lookup.address.peek() == u"جديد"_s; }, 5000));
    // Both lookups were sent, so the old one was overtaken and not just held back.
    QCOMPARE(peer.requests().size(), 2);
    // The opening point's answer is out and the client has let go of it.
    QVERIFY(testsupport::settleAfter([&peer] { return peer.answeredAll() && peer.openConnections() == 0; }));
    // The same check as before the wait, but only now does it prove anything: the old answer has
    // had its chance to overwrite the new one.
    QCOMPARE(lookup.address.peek(), u"جديد"_s);
    // The dropped lookup must not leave the loading flag set.
    QVERIFY(!lookup.isLoading.peek());
}

void TestBranchMapPages::zoomWaitsForTheMapAndHoldsTheLimits()
{
    // Never pushed or shown, so it has no map. It is deleted by hand because no navigator owns it.
    auto *early = new BranchMapPickerPage(33.3152, 44.3661, 100);
    early->_zoom(+1); // no map yet: nothing happens
    delete early;
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    platform::TileMapView *map = page->map();
    page->_zoom(+1);
    QCOMPARE(map->zoom(), 16.0);
    // The camera is put exactly on the upper limit, so one more step would give 20. The lower
    // limit of 3 is tried in the same way.
    map->moveCamera(map->centre(), 19);
    page->_zoom(+1);
    QCOMPARE(map->zoom(), 19.0);
    map->moveCamera(map->centre(), 3);
    page->_zoom(-1);
    QCOMPARE(map->zoom(), 3.0);
}

void TestBranchMapPages::storedFixIdlesTheButtonWhileLiveTriesGoOn()
{
    _timers = std::make_unique<platform::ManualTimers>();
    // Stored before the page opens, while the live service stays silent as set in init. A position
    // that appears can therefore only be the stored one.
    awaitTask(LocationCachedHelper::saveCached(33.3036, 44.3475));
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    BranchMapPickerController &c = page->controller();
    // Started without waiting, because the test has to look at the controller while the run is
    // still going.
    platform::detach(page, c.locate());
    QVERIFY(QTest::qWaitFor([&] { return c.point.peek() == platform::LatLng {33.3036, 44.3475}; }, 3000));
    // Two separate states: isBusy covers the run with its live tries, while isLocating ends as
    // soon as the stored position is shown, which frees the button.
    QVERIFY(c.locator().isBusy());
    QVERIFY(!c.locator().isLocating.peek());
    platform::View::flushPendingRebuilds();
    QVERIFY(page->findChild<QAbstractButton *>(u"mapMyLocation"_s)->isEnabled());
    const auto asked = _services->location->positionRequests().size();
    awaitTask(c.locate()); // a second press does nothing meanwhile
    QCOMPARE(_services->location->positionRequests().size(), asked);
    // The three tries give up after 8, 12 and 18 seconds. Time moves in three steps because the
    // next try's limit starts only once the one before has ended.
    _advance(8000ms);
    _advance(12000ms);
    _advance(18000ms);
    QVERIFY(QTest::qWaitFor([&] { return !c.locator().isBusy(); }, 3000));
    QCOMPARE(_services->location->positionRequests().size(), 3);
    // A stored position does not hide the failure: once the live tries are used up, the error is
    // still reported.
    QCOMPARE(_app->navigator->snackbars().current()->title, u"خطأ في تحديد الموقع"_s);
}

// The first column is the permission before asking, the second what the request leads to. Enum
// values travel as int and are cast back in the test.
void TestBranchMapPages::permission_data()
{
    using Status = platform::AppPermissionStatus;
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("afterRequest");
    QTest::addColumn<bool>("serviceOn");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("settingsButton");
    QTest::newRow("permanently denied: settings snackbar")
        << int(Status::PermanentlyDenied) << int(Status::PermanentlyDenied) << true << u"إذن الموقع"_s
        << u"فعّل الموقع من إعدادات التطبيق ثم أعد المحاولة"_s << true;
    // Ends in the same state as the row above but has its own message, because here the refusal
    // follows the request.
    QTest::newRow("refused for good when asked: settings snackbar")
        << int(Status::Denied) << int(Status::PermanentlyDenied) << true << u"إذن الموقع"_s
        << u"تم رفض الإذن. يمكنك تفعيله من الإعدادات"_s << true;
    QTest::newRow("refused when asked") << int(Status::Denied) << int(Status::Denied) << true << u"تنبيه"_s
                                        << u"يلزم السماح بالموقع لتحديد موقعك الحالي"_s << false;
    // The permission is fine, so this row reaches the service check. It names the device setting
    // but has no button.
    QTest::newRow("service off") << int(Status::Granted) << int(Status::Granted) << false << u"خدمة الموقع معطلة"_s
                                 << u"يرجى تفعيل GPS من إعدادات الجهاز"_s << false;
}

void TestBranchMapPages::permission()
{
    QFETCH(int, status);
    QFETCH(int, afterRequest);
    QFETCH(bool, serviceOn);
    QFETCH(QString, title);
    QFETCH(QString, message);
    QFETCH(bool, settingsButton);
    FakeLocationService &location = *_services->location;
    location.setAppPermission(platform::AppPermission::Location, platform::AppPermissionStatus(status));
    location.setAppPermissionAfterRequest(
        platform::AppPermission::Location, platform::AppPermissionStatus(afterRequest));
    location.setServiceEnabled(serviceOn);
    // Asking the user to switch the service on changes nothing, so "off" stays off for the whole
    // run.
    location.setServiceAfterRequest(serviceOn);
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    awaitTask(page->controller().locate());
    const auto shown = _app->navigator->snackbars().current();
    QVERIFY(shown);
    QCOMPARE(shown->title, title);
    QCOMPARE(shown->message, message);
    QCOMPARE(shown->action.has_value(), settingsButton);
    // Each of these cases stops before a position is requested.
    QVERIFY(location.positionRequests().isEmpty());
    QVERIFY(!page->controller().locator().isBusy());
    if (settingsButton) {
        QCOMPARE(shown->action->label, u"الإعدادات"_s);
        auto *button = _app->navigator->view()->findChild<QPushButton *>(u"snackbarAction"_s);
        QVERIFY(button && button->isVisible());
        button->click();
        // Compares the whole list, so the button must open the settings address once and nothing
        // besides.
        QCOMPARE(_services->urlLauncher->opened(), QList<QUrl>({OwnPositionLocator::kLocationSettingsUrl}));
        QVERIFY(!_app->navigator->snackbars().isShowing());
    }
    // Trying again runs the whole flow again and says so again.
    const auto raised = [this] {
        // Counts the visible snackbar with the queued ones, since a new one may have to wait.
        // Without a button the first is still showing, so the count goes from 1 to 2; after the
        // button has dismissed it, from 0 to 1.
        return _app->navigator->snackbars().waitingCount() + (_app->navigator->snackbars().isShowing() ? 1 : 0);
    };
    const auto before = raised();
    awaitTask(page->controller().locate());
    QCOMPARE(raised(), before + 1);
}

// Each list holds the outcome of tries one to three, in order.
void TestBranchMapPages::errorWording_data()
{
    using Kind = platform::LocationError::Kind;
    QTest::addColumn<QList<int>>("tries");
    QTest::addColumn<QString>("message");
    const QString generic = u"تعذر تحديد الموقع. جرّب مكاناً مفتوحاً أو الضغط على الخريطة"_s;
    QTest::newRow("time-out of every try: try 3's own text")
        << QList<int> {int(Kind::Timeout), int(Kind::Timeout), int(Kind::Timeout)} << generic;
    QTest::newRow("permission refused by the source")
        << QList<int> {int(Kind::PermissionDenied), int(Kind::PermissionDenied), int(Kind::PermissionDenied)}
        << u"مشكلة في صلاحيات الموقع"_s;
    // Read together with the next row: the same two errors in the opposite order give the other
    // message, so the final try decides and not the most serious error.
    QTest::newRow("the last try decides")
        << QList<int> {int(Kind::PermissionDenied), int(Kind::PermissionDenied), int(Kind::Timeout)} << generic;
    QTest::newRow("refused in the last try after time-outs") << QList<int> {int(Kind::Timeout), int(Kind::Timeout),
        int(Kind::PermissionDenied)} << u"مشكلة في صلاحيات الموقع"_s;
    QTest::newRow("other failure") << QList<int> {int(Kind::Failed), int(Kind::Failed), int(Kind::Failed)} << generic;
}

void TestBranchMapPages::errorWording()
{
    QFETCH(QList<int>, tries);
    QFETCH(QString, message);
    QList<FakeLocationService::Reading> readings;
    for (const int kind : tries)
        readings.append(platform::LocationError::Kind(kind));
    // One reading is used up per request, so three are needed for a full run. Each fails at once,
    // which is why this test needs no manual timers.
    _services->location->queueReadings(readings);
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    awaitTask(page->controller().locate());
    QCOMPARE(_services->location->positionRequests().size(), 3);
    QCOMPARE(_app->navigator->snackbars().current()->title, u"خطأ في تحديد الموقع"_s);
    QCOMPARE(_app->navigator->snackbars().current()->message, message);
}

void TestBranchMapPages::closingMidLocateStoresAndShowsNothing()
{
    _timers = std::make_unique<platform::ManualTimers>();
    // Only the first try stays silent; the next would get the position set below. A run that went
    // on after closing would store that position and announce it, which the last two checks would
    // catch.
    _services->location->queueReadings({FakeLocationService::Silence {}});
    _services->location->setPosition(33.3128, 44.4009);
    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    // Started without the page as owner, so the run has to notice for itself that the page has
    // gone.
    platform::detach(nullptr, page->controller().locate());
    QVERIFY(_app->navigator->pop());
    // A popped page is deleted later, through a posted event. Delivering it here ensures that the
    // page is gone before the clock moves.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The time limit of the first try, the point where a surviving run would start its second.
    _advance(8000ms);
    // What follows checks that nothing happened, so outstanding work has to finish first.
    QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
    QVERIFY(!LocationCachedHelper::readCached());
    QVERIFY(!_app->navigator->snackbars().isShowing());
}

void TestBranchMapPages::previewMovesOnlyForANewPoint()
{
    BranchMapPreview preview(33.3152, 44.3661, 150);
    preview.resize(400, 200);
    preview.show();
    QVERIFY(QTest::qWaitFor([&] { return preview.map()->isReady(); }, 3000));
    // The preview's map accepts no gestures; the drag at the end tests the same rule with real
    // mouse events.
    QCOMPARE(preview.map()->gestures(), platform::TileMapView::Gestures());
    QSignalSpy moved(preview.map(), &platform::TileMapView::cameraChanged);
    // Same point with another radius: the circle may change, but the camera stays.
    preview.setGeofence(33.3152, 44.3661, 300);
    QCOMPARE(moved.count(), 0);
    preview.map()->moveCamera({33.3152, 44.3661}, 12); // as if something had moved it
    // A new latitude recentres the map and puts the zoom back to 16, undoing the 12 set just
    // before.
    preview.setGeofence(33.32, 44.3661, 300);
    QCOMPARE(preview.map()->zoom(), 16.0);
    QCOMPARE(preview.map()->centre().latitude, 33.32);
    const QPoint middle(200, 100);
    // A drag of 80 by 40 pixels from the middle of the map would shift the centre if panning were
    // on.
    QTest::mousePress(preview.map(), Qt::LeftButton, {}, middle);
    QTest::mouseMove(preview.map(), middle + QPoint(80, 40));
    QTest::mouseRelease(preview.map(), Qt::LeftButton, {}, middle + QPoint(80, 40));
    QCOMPARE(preview.map()->centre().latitude, 33.32);
}

void TestBranchMapPages::mapUsedHere()
{
    // At zoom 16 the world is 65536 tiles wide: (44.3661 + 180) / 360 * 65536 is about 40844.6, so
    // the column is 40844.
    const QPoint tile = platform::WebMercator::tileOf({33.3152, 44.3661}, 16);
    QCOMPARE(tile, QPoint(40844, 26329));
    // At this latitude and zoom one pixel covers about 1.996 m, so 100 m come to about 50.1
    // pixels.
    const double pixels = platform::WebMercator::pixelsForMetres(100, 33.3152, 16);
    QVERIFY2(std::abs(pixels - 50.097) < 0.01, qPrintable(QString::number(pixels)));

    // Tiles of earlier tests would come from the caches without a request.
    QDir(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)).removeRecursively();
    // Decoded tiles are kept in memory apart from the files on disk, so both have to be emptied.
    platform::TileMapView::dropDecodedTiles();

    BranchMapPickerPage *page = _openPicker(33.3152, 44.3661);
    QVERIFY(page);
    BranchMapPreview preview(33.3152, 44.3661, 150);
    preview.resize(400, 200);
    preview.show();
    QVERIFY(QTest::qWaitFor(
        [&] {
            // Picker and preview load tiles side by side from the same server. The user agent
            // tells them apart, and each flag stays set once its map has been seen.
            bool picker = false;
            bool card = false;
            for (const auto &request : _server->recordedRequests()) {
                if (!request.path.starts_with("/tiles/"))
                    continue;
                picker = picker || request.header("User-Agent") == mapTileUserAgent(kMapPickerAppId).toStdString();
                card = card || request.header("user-agent") == mapTileUserAgent(kMapPreviewAppId).toStdString();
            }
            return picker && card;
        },
        5000));
    QVERIFY(mapTileUserAgent(kMapPickerAppId).endsWith("(com.corvantile_desktop)"));
}

void TestBranchMapPages::formScreens_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<bool>("edit");
    QTest::newRow("create, Arabic") << kArabic << false;
    QTest::newRow("create, Kurdish") << kKurdish << false;
    QTest::newRow("edit, Arabic") << kArabic << true;
    QTest::newRow("edit, Kurdish") << kKurdish << true;
}

void TestBranchMapPages::formScreens()
{
    QFETCH(QLocale, locale);
    QFETCH(bool, edit);
    // The old fixture goes first, so that two never exist at once.
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(_server->baseUrl(), locale);
    // Known only to this test, not to the server: the form receives the record as the route's
    // argument. An empty argument opens the form for a new branch.
    BranchItem branch;
    branch.id = u"b1"_s;
    branch.name = u"الفرع الرئيسي - المنصور"_s;
    branch.address = u"بغداد، المنصور، شارع الأميرات"_s;
    branch.lat = 33.3152;
    branch.lng = 44.3661;
    branch.radiusMeters = 150;
    (void)_app->navigator->push(u"/branch/add-edit"_s, edit ? QVariant::fromValue(branch) : QVariant());
    auto *page = qobject_cast<AddEditBranchPage *>(_app->page());
    QVERIFY(page);
    const bool kurdish = locale == kKurdish;
    if (!edit) {
        QVERIFY(page->findChild<QWidget *>(u"selectLocationCard"_s));
        // Without coordinates there is nothing to preview, so the form offers the card for
        // choosing a location.
        QVERIFY(!page->preview());
        QCOMPARE(page->findChild<QPushButton *>(u"saveBranchButton"_s)->text(), kurdish ? u"زیادکردن"_s : u"اضافة"_s);
        testsupport::saveScreenshot(_app->navigator->view(), u"branch_form_create_%1.png"_s.arg(suffixOf(locale)));
        return;
    }
    QVERIFY(page->preview());
    QCOMPARE(page->findChild<QPushButton *>(u"saveBranchButton"_s)->text(), kurdish ? u"پاشەکەوتکردن"_s : u"حفظ"_s);
    auto *controller = platform::ControllerRegistry::instance().find<AddEditBranchController>();
    auto *slider = page->findChild<QSlider *>(u"radiusSlider"_s);
    // Attached before the slider moves, to show that a change of radius alone does not move the
    // camera.
    QSignalSpy moved(page->preview()->map(), &platform::TileMapView::cameraChanged);
    // One slider step is 5 m, so position 41 gives 41 * 5 = 205.
    slider->setValue(41); // 205 m
    QCOMPARE(controller->radiusMeters.peek(), 205.0);
    QCOMPARE(page->preview()->radiusMeters(), 205.0);
    QCOMPARE(moved.count(), 0);
    platform::View::flushPendingRebuilds();
    QCOMPARE(page->findChild<QLabel *>(u"radiusPill"_s)->text(), u"205m"_s);
    QVERIFY(QTest::qWaitFor([page] { return page->preview()->map()->fetchesInFlight() == 0; }, 5000));
    // The tiles have arrived; this short wait lets them be painted before the screenshot.
    QTest::qWait(100);
    testsupport::saveScreenshot(_app->navigator->view(), u"branch_form_edit_%1.png"_s.arg(suffixOf(locale)));
}

// The column names the button tried while the save is running. An empty value means that another
// page is pushed over the form.
void TestBranchMapPages::saveEndClosesTheFormItself_data()
{
    QTest::addColumn<QString>("duringSave");
    QTest::newRow("the summary's edit button stays shut") << u"editLocationButton"_s;
    QTest::newRow("the map's locate button stays shut") << u"previewMyLocationButton"_s;
    QTest::newRow("a page opened over the form closes with it") << QString();
}

// A slow create: whatever is tried while it runs, its end leaves the page under the form, confirms once and
// has sent one request.
void TestBranchMapPages::saveEndClosesTheFormItself()
{
    QFETCH(QString, duringSave);
    testsupport::ScriptedHttpPeer peer;
    peer.setResponder([](const testsupport::ScriptedHttpPeer::Request &) {
        testsupport::ScriptedHttpPeer::Answer answer;
        answer.body = R"({"id":"b9","name":"فرع الكرادة","latitude":33.3152,"longitude":44.3661,"radius_meters":100})";
        // Keeps the save running long enough for the attempts below to fall inside it.
        answer.delayMs = 300;
        return answer;
    });
    _app.reset();
    _app = std::make_unique<testsupport::WayInFixture>(peer.baseUrl());
    awaitTask(TokenStorage::saveSession(u"a.b.c"_s, u"manager@example.com"_s, u"org_admin"_s));
    (void)_app->navigator->pushPage([](const QVariant &) { return new QWidget; });
    (void)_app->navigator->push(u"/branch/add-edit"_s);
    auto *controller = platform::ControllerRegistry::instance().find<AddEditBranchController>();
    // Fills the form through its controller, so no picker has to be opened to get a valid
    // location.
    controller->nameField.set(u"فرع الكرادة"_s);
    controller->latitude.set(33.3152);
    controller->longitude.set(44.3661);
    QTest::mouseClick(_app->find<QPushButton>(u"saveBranchButton"_s), Qt::LeftButton);
    // Only POST requests count, so reads sent to the same peer do not disturb the result.
    const auto posts = [&peer] {
        return std::count_if(peer.requests().cbegin(), peer.requests().cend(),
            [](const testsupport::ScriptedHttpPeer::Request &request) { return request.method == "POST"; });
    };
    // From here the create has reached the peer and its answer is still held back.
    QTRY_COMPARE(posts(), 1);
    if (duringSave.isEmpty()) {
        (void)_app->navigator->pushPage([](const QVariant &) { return new QWidget; });
    } else {
        auto *opener = _app->find<QAbstractButton>(duringSave);
        QVERIFY(opener && !opener->isEnabled());
        QTest::mouseClick(opener, Qt::LeftButton);
        // Goes past the disabled button and calls the controller directly, which must refuse to
        // open the picker while saving.
        awaitTask(controller->openBranchMapPicker());
        // The blank page has an empty route name, so this list means that nothing was opened over
        // the form.
        QCOMPARE(_app->navigator->pageRoutes(), QStringList({QString(), u"/branch/add-edit"_s}));
    }
    // Only the blank page may remain. In the row with an extra page on top, closing just the
    // topmost one would leave the form behind.
    QTRY_COMPARE(_app->navigator->pageRoutes(), QStringList {QString()});
    const auto shown = _app->navigator->snackbars().current();
    QVERIFY(shown);
    QCOMPARE(shown->message, u"تمت إضافة الفرع"_s);
    // Counted again after the end, so a second create sent by the attempts during the save would
    // show.
    QCOMPARE(posts(), 1);
}

QTEST_MAIN(TestBranchMapPages)
#include "tst_branch_map_pages.moc"
