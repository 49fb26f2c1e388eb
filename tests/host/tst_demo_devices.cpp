#include "demo_devices.h"
#include "register_native_services.h"

#include "controller/branch/employee_home_controller.h"
#include "service_layer/attendance_gps.h"
#include "view/view_prompts.h"
#include "widget/face_camera_capture_flow.h"

#include "platform/camera_session.h"
#include "platform/controller_registry.h"
#include "platform/demo_camera_service.h"
#include "platform/location_service.h"
#include "platform/manual_timers.h"
#include "platform/plugin_registry.h"
#include "platform/snackbar_queue.h"
#include "platform/view.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/fake_platform_services.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "widget/window_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <nlohmann/json.hpp>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;

// Lets an optional place be a column of a test table and be read back with QFETCH. The macro has
// to stand outside any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::optional<demo_devices::Place>)

namespace {

// The organisation's date of the pinned morning (Baghdad keeps UTC+3 all year).
QString orgToday()
{
    // Three hours are added to the UTC instant before the date is taken, so 22:30 UTC already
    // belongs to the next day (01:30). The year-month-day text matches the server's work_date,
    // which is compared as a string.
    return testsupport::workingMorning().toUTC().addSecs(3 * 3600).date().toString(Qt::ISODate);
}

// The demo's position and camera, set up as scripts/run sets them.
void useDemoDevices(const char *place)
{
    // Environment variables belong to the whole process, so cleanup() unsets both; otherwise the
    // next test would inherit the place.
    qputenv(demo_devices::positionVariable, place);
    qputenv(demo_devices::cameraVariable, "1");
    std::vector<NativeServiceRegistration> chosen;
    // Picks the two device plugins out of the host's own list, so their real registration code
    // runs while the other plugins are left alone.
    for (NativeServiceRegistration &registration : nativeServiceRegistrations()) {
        if (registration.pluginName == u"LocationPlugin"_s || registration.pluginName == u"CameraPlugin"_s)
            chosen.push_back(std::move(registration));
    }
    // The returned names prove that both registrations went through. A failed comparison returns
    // from this helper alone, not from the test that called it.
    QCOMPARE(registerNativeServices(platform::PluginRegistry::instance(), chosen),
        QStringList({u"LocationPlugin"_s, u"CameraPlugin"_s}));
}

} // namespace

class TestDemoDevices final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recording is needed by lastRequest(), through which the attendance tests see what was
        // posted or that nothing was.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    void init()
    {
        // The clock and the GPS cache outlive a single test. A position cached while the demo
        // stood inside the branch must not answer for the test that stands outside.
        testsupport::TestClock::reset();
        resetAttendanceGpsCacheForTesting();
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        _window = std::make_unique<testsupport::WindowFixture>();
        freshControllers();
        // A staff member of the main branch with a registered face.
        testsupport::signInToDemo(u"employee_number"_s, u"1002"_s, u"Staff#1002"_s);
        // Read after the sign-in, which decides whose id it is, and before clearTodaysRecords(),
        // which builds its requests from it.
        _employeeId = testsupport::signedInEmployeeId();
        clearTodaysRecords();
    }

    void cleanup()
    {
        qunsetenv(demo_devices::positionVariable);
        qunsetenv(demo_devices::cameraVariable);
        // The window goes before the controllers, and the controllers before the fakes and the
        // environment, so that nothing still on screen outlives what it was built on.
        _window.reset();
        clearControllers();
        _fakes.reset();
        _env.reset();
        testsupport::TestClock::reset();
    }

    void placeComesFromTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<std::optional<demo_devices::Place>>("place");
        QTest::newRow("inside the branch") << QByteArray("inside") << std::optional(demo_devices::Place::insideBranch);
        QTest::newRow("outside the branch")
            << QByteArray("outside") << std::optional(demo_devices::Place::outsideBranch);
        // An empty value stands for a variable that is not set; the test removes it instead of
        // setting it to an empty text. An unknown word has the same outcome, no place at all.
        QTest::newRow("unset keeps the real source") << QByteArray() << std::optional<demo_devices::Place>();
        QTest::newRow("unknown keeps the real source")
            << QByteArray("elsewhere") << std::optional<demo_devices::Place>();
    }

    void placeComesFromTheEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(std::optional<demo_devices::Place>, place);
        if (value.isEmpty())
            qunsetenv(demo_devices::positionVariable);
        else
            qputenv(demo_devices::positionVariable, value);
        QCOMPARE(demo_devices::placeFromEnvironment(), place);
    }

    void positionLogsWalkAroundTheirPlace_data()
    {
        QTest::addColumn<demo_devices::Place>("place");
        QTest::addColumn<bool>("inside");
        QTest::newRow("inside log") << demo_devices::Place::insideBranch << true;
        QTest::newRow("outside log") << demo_devices::Place::outsideBranch << false;
    }

    void positionLogsWalkAroundTheirPlace()
    {
        QFETCH(demo_devices::Place, place);
        QFETCH(bool, inside);
        const auto service = demo_devices::locationService(place);
        QVERIFY(service->isServiceEnabled());
        const auto [branchLatitude, branchLongitude] = mainBranchCentre();
        QSet<QString> seen;
        // Takes more readings than the log is expected to hold, so that its repetition shows
        // within one run.
        for (int reading = 0; reading < 25; ++reading) {
            const platform::PositionFix fix = testsupport::awaitTask(
                service->currentPosition({platform::LocationAccuracy::High, std::chrono::milliseconds(3000)}));
            const double metres = distanceMetres(branchLatitude, branchLongitude, *fix.latitude, *fix.longitude);
            // One line serves both rows by comparing two truth values: 40 m gives true for the
            // inside row, and 400 m gives false for the outside row. The message carries the
            // distance that failed.
            QVERIFY2((metres < 150) == inside, qPrintable(QString::number(metres)));
            // Six decimals of a degree are about 0.1 m of latitude, so readings closer than that
            // count as one place.
            seen.insert(QString::number(*fix.latitude, 'f', 6) + QString::number(*fix.longitude, 'f', 6));
        }
        // Successive readings move along the log and wrap around at its end.
        QVERIFY(seen.size() > 10);
        // Together with the line above, 11 to 24 different places pass: more than ten shows that
        // the position moves, fewer than 25 that at least one reading came round again.
        QVERIFY(seen.size() < 25);
    }

    void cameraShowsTheDrawnFaceAndTakesIt()
    {
        const auto camera = demo_devices::cameraService();
        const auto device = platform::CameraService::preferredCamera(camera->cameras());
        QVERIFY(device);
        QCOMPARE(device->lens, platform::CameraLens::Front);
        std::unique_ptr<platform::CameraSession> session
            = testsupport::awaitTask(camera->open(*device, platform::CameraResolution::High));
        QSignalSpy frames(session.get(), &platform::CameraSession::previewFrame);
        // Waiting for a second frame shows that the preview keeps running and does not stop after
        // a single picture.
        QTRY_VERIFY(frames.size() >= 2);
        const QImage still = testsupport::awaitTask(session->captureStill());
        // The two pixels compared below rely on this size: 640,330 lies near the middle of the
        // picture, 40,40 in its top left corner.
        QCOMPARE(still.size(), QSize(1280, 720));
        // Drawn, not blank: the face differs from the wall behind it.
        QVERIFY(still.pixel(640, 330) != still.pixel(40, 40));
    }

    void checkInAndOutThroughTheDemoDevices()
    {
        useDemoDevices("inside");
        // The prompts are shared by the process. The present set is kept here and put back at the
        // end, since installViewPrompts() replaces it with the real ones.
        const testsupport::PromptSet before = testsupport::installedPrompts();
        installViewPrompts();
        const platform::ManualTimers timers;
        const auto [branchLatitude, branchLongitude] = mainBranchCentre();
        // Both passes call submitAttendance() the same way and never name the type. The second
        // runs with the first one's check-in already stored and expects a check_out to be posted,
        // so the order matters.
        for (const QString &type : {u"check_in"_s, u"check_out"_s}) {
            // Without this the second pass could find the first pass's post and read the wrong
            // body.
            _server->clearRecordedRequests();
            EmployeeHomeController *home = openHome();
            QVERIFY(home);
            QCOMPARE(home->workSitePresence.peek(), EmployeeWorkSitePresence::inside);
            // The task is watched and not awaited, because it ends after the capture flow has been
            // clicked through, which the lines below still have to do.
            const auto submitted = testsupport::watch(home->submitAttendance());
            FaceCameraCaptureFlow *flow = nullptr;
            QTRY_VERIFY((flow = _window->navigator->view()->findChild<FaceCameraCaptureFlow *>()));
            QTRY_COMPARE(flow->phase.peek(), FaceCapturePhase::ready);
            click(flow, u"faceCaptureButton"_s);
            // Capture, encoding and the server's answer all fall into this wait, so it gets ten
            // seconds in place of Qt Test's usual five.
            QTRY_COMPARE_WITH_TIMEOUT(flow->phase.peek(), FaceCapturePhase::succeeded, 10'000);

            const auto posted = _server->lastRequest("POST", "/attendance");
            QVERIFY(posted);
            const auto body = nlohmann::json::parse(posted->body);
            QCOMPARE(QString::fromStdString(body["attendance_type"].get<std::string>()), type);
            // Undoes the base64 text and decodes it strictly as JPEG; a body in another format
            // gives a null image and fails the next check.
            const QImage photo = QImage::fromData(
                QByteArray::fromBase64(QByteArray::fromStdString(body["image_base64"].get<std::string>())), "JPEG");
            QVERIFY(!photo.isNull());
            // The request shows what the app sent, the stored record what the server made of it:
            // its own date and a position within 150 m of the branch.
            const nlohmann::json stored = storedRecord(type);
            QVERIFY2(stored.is_object(), qPrintable(type));
            QCOMPARE(QString::fromStdString(stored["work_date"].get<std::string>()), orgToday());
            QVERIFY(distanceMetres(branchLatitude, branchLongitude, stored["latitude"].get<double>(),
                        stored["longitude"].get<double>())
                < 150);
            click(flow, u"faceOkButton"_s);
            QTRY_VERIFY(submitted->done);
        }
        testsupport::installPrompts(before);
    }

    void outsideLogIsRefused()
    {
        useDemoDevices("outside");
        const platform::ManualTimers timers;
        // After this, any attendance post found at the end can come only from this test.
        _server->clearRecordedRequests();
        EmployeeHomeController *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->workSitePresence.peek(), EmployeeWorkSitePresence::outside);
        // A refusal opens no camera flow to click through, so the task can be awaited directly,
        // unlike in the check-in test.
        testsupport::awaitTask(home->submitAttendance());
        QVERIFY(_window->navigator->snackbars().isShowing());
        QCOMPARE(_window->navigator->snackbars().current()->message, u"يرجى الدخول ضمن نطاق العمل لتسجيل الحضور."_s);
        QVERIFY(!_server->lastRequest("POST", "/attendance"));
    }

private:
    static void click(QWidget *root, const QString &name)
    {
        // Handling events can ask for a rebuild, and a rebuild can post new events, so the two
        // alternate for a few rounds. The button is looked up afterwards, as a rebuild may have
        // replaced it.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
            platform::View::flushPendingRebuilds();
        }
        auto *button = root->findChild<QPushButton *>(name);
        QVERIFY2(button, qPrintable(name));
        // A click on a disabled button does nothing; checking first names the button here instead
        // of letting a later wait run out.
        QVERIFY2(button->isEnabled(), qPrintable(name));
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Great-circle distance by the haversine formula, from degrees to metres. With equal
    // longitudes, 0.001 degrees of latitude gives about 111 m, which counts as inside the 150 m
    // used by the tests, and 0.002 gives about 222 m, which does not.
    static double distanceMetres(double lat1, double lon1, double lat2, double lon2)
    {
        constexpr double kEarthRadius = 6'371'000.0;
        const double toRadians = M_PI / 180.0;
        const double dLat = (lat2 - lat1) * toRadians;
        const double dLon = (lon2 - lon1) * toRadians;
        const double a = std::sin(dLat / 2) * std::sin(dLat / 2)
            + std::cos(lat1 * toRadians) * std::cos(lat2 * toRadians) * std::sin(dLon / 2) * std::sin(dLon / 2);
        return 2 * kEarthRadius * std::asin(std::sqrt(a));
    }

    // Asks the server for the employee, then for the branch that record names, so the centre
    // follows the server's data and is not written down here. It uses an administrator's token of
    // its own, apart from the app's session.
    std::pair<double, double> mainBranchCentre() const
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signInAs("org_admin");
        const testsupport::HttpReply employee = http.get("/employees/" + _employeeId.toStdString(), token);
        const testsupport::HttpReply branch
            = http.get("/branches/" + employee.json["branch_id"].get<std::string>(), token);
        return {branch.json["latitude"].get<double>(), branch.json["longitude"].get<double>()};
    }

    void clearTodaysRecords()
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signInAs("org_admin");
        for (const char *type : {"check_in", "check_out"}) {
            const testsupport::HttpReply removed = http.del("/attendance/manager-manual?employee_id="
                    + _employeeId.toStdString() + "&attendance_type=" + type + "&work_date=" + orgToday().toStdString(),
                token);
            // 204 means a record was removed and 404 that there was none; both leave the day
            // empty, which is what init() needs.
            QVERIFY2(removed.status == 204 || removed.status == 404, removed.body.c_str());
        }
    }

    // Today's record of the type as the stand-in keeps it, or null.
    nlohmann::json storedRecord(const QString &type) const
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signInAs("org_admin");
        const testsupport::HttpReply list = http.get("/attendance?employee_id=" + _employeeId.toStdString()
                + "&work_date_from=" + orgToday().toStdString() + "&work_date_to=" + orgToday().toStdString(),
            token);
        // Accepts a list wrapped in "items" as well as a bare array. The reference points into the
        // reply, which has to live until the loop is done.
        const nlohmann::json &items = list.json.contains("items") ? list.json["items"] : list.json;
        for (const nlohmann::json &record : items) {
            if (record["attendance_type"] == type.toStdString() && record["work_date"] == orgToday().toStdString())
                return record;
        }
        // Becomes a JSON null, so callers test is_object() before they read a field.
        return nullptr;
    }

    EmployeeHomeController *openHome()
    {
        // The registry takes ownership; the pointer returned to the tests is borrowed and must not
        // be deleted.
        auto *home = platform::ControllerRegistry::instance().putFresh(std::make_unique<EmployeeHomeController>());
        // The spy is attached before the event loop runs again, so a refresh that ends later is
        // not missed. Without one in ten seconds the result is null, which callers check.
        QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
        if (!refreshed.wait(10'000))
            return nullptr;
        return home;
    }

    QString _employeeId;
    // Declared in the order in which init() builds them, so default destruction would also take
    // the window first and the environment last.
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<testsupport::WindowFixture> _window;
};

QTEST_MAIN(TestDemoDevices)
#include "tst_demo_devices.moc"
