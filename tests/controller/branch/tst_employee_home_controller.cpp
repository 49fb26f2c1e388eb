#include "controller/attendance/attendance_prompts.h"
#include "controller/attendance/employee_my_attendance_controller.h"
#include "controller/attendance/own_employee_state.h"
#include "controller/branch/employee_home_controller.h"
#include "controller/payroll/own_employee_record.h"
#include "core/civil_date.h"
#include "service_layer/attendance_gps.h"
#include "service_layer/location_cached_helper.h"

#include "platform/controller_registry.h"
#include "platform/manual_timers.h"
#include "platform/navigator.h"
#include "platform/snackbar_queue.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/dev_server_http.h"
#include "support/fake_platform_services.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/test_images.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <algorithm>
#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// Opens no page: keeps what the face capture page was asked to do.
class RecordingPrompts final : public AttendancePrompts
{
public:
    // Holds each request as it was handed over, in call order, so a test can look at its fields
    // and later call its submit itself.
    QList<AttendanceFaceCaptureRequest> faceCaptures;
    // Finishes at once and calls neither submit nor onDone, so nothing is posted until the test
    // does it. That separates what submitAttendance does from what follows once a photo is there.
    QCoro::Task<> openAttendanceFaceCapture(AttendanceFaceCaptureRequest request) override
    {
        faceCaptures.append(std::move(request));
        co_return;
    }
};

// The organisation's date of the pinned morning, shifted by whole days.
QString orgDay(int offset)
{
    // Baghdad keeps UTC+3 all year.
    return testsupport::workingMorning().toUTC().addSecs(3 * 3600).date().addDays(offset).toString(Qt::ISODate);
}

// Far outside any of the demo's branches.
constexpr double kFarLatitude = 36.19;
constexpr double kFarLongitude = 44.01;

} // namespace

class TestEmployeeHomeController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Recording has to be on for lastRequest and recordedRequests, from which the tests below
        // count and inspect the calls.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    // The order matters: the clock and the position cache go back first so nothing of an earlier
    // test is read, and the environment on the server's address has to stand before the sign-in,
    // which needs it and fills _employeeId.
    void init()
    {
        testsupport::TestClock::reset();
        // A fix left by an earlier test could otherwise decide the presence in the next one: a
        // stored position inside the branch is enough to be let in without a reading.
        resetAttendanceGpsCacheForTesting();
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        freshControllers();
        // A staff member of the main branch with a registered face.
        signInAsStaff(u"1002"_s);
    }

    void cleanup()
    {
        // The setting lives on the server, which outlasts the test, so it is switched back while
        // _employeeId still names the changed employee.
        if (_cardHidden)
            setMobileAttendanceCard(true);
        // Controllers go before the fakes and the environment they were created over, so none is
        // left working with a service that is gone.
        clearControllers();
        _fakes.reset();
        _env.reset();
        testsupport::TestClock::reset();
    }

    // Minutes get no leading zero (488 minutes give 8:8), the hours stay even when they are 0 (42
    // minutes give 0:42), and an end before the start gives the dash.
    void workedDuration_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("8 h 8 min") << 8 * 60 + 8 << u"8:8 س"_s;
        QTest::newRow("3 h 30 min") << 3 * 60 + 30 << u"3:30 س"_s;
        QTest::newRow("minutes only") << 42 << u"0:42 س"_s;
        QTest::newRow("negative") << -5 << u"—"_s;
    }

    void workedDuration()
    {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        // Both ends derive from one UTC instant, so they lie exactly minutes * 60 seconds apart
        // whatever the zone of the machine.
        const QDateTime from(QDate(2026, 5, 13), QTime(5, 0), QTimeZone::utc());
        QCOMPARE(EmployeeHomeController::formatWorkedDuration(from, from.addSecs(minutes * 60)), text);
    }

    // A part that is zero is left out: 4500 s give hours and minutes, 7200 s only the hours, 540 s
    // only the minutes. 30 s gets the wording for less than a minute, and a time already passed
    // gives 0.
    void remainingTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("hours and minutes") << 75 * 60 << u"1س 15د"_s;
        QTest::newRow("whole hours") << 2 * 3600 << u"2س"_s;
        QTest::newRow("under a minute") << 30 << u"أقل من دقيقة"_s;
        QTest::newRow("minutes") << 9 * 60 << u"9د"_s;
        QTest::newRow("negative") << -1 << u"0"_s;
    }

    void remainingTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(EmployeeHomeController::formatRemain(std::chrono::seconds(seconds)), text);
    }

    // Only a number in range under the key tab chooses a tab. The text "2", the number 5 and a
    // bare 2 outside a map fall back to tab 0.
    void tabArgument_data()
    {
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<int>("tab");
        QTest::newRow("account tab") << QVariant(QVariantMap {{u"tab"_s, 2}}) << 2;
        QTest::newRow("out of range") << QVariant(QVariantMap {{u"tab"_s, 5}}) << 0;
        QTest::newRow("text is not a number") << QVariant(QVariantMap {{u"tab"_s, u"2"_s}}) << 0;
        QTest::newRow("no map") << QVariant(2) << 0;
    }

    void tabArgument()
    {
        QFETCH(QVariant, argument);
        QFETCH(int, tab);
        auto *home = platform::ControllerRegistry::instance().put(std::make_unique<EmployeeHomeController>(argument));
        // Read before the wait, because the tab follows from the argument at construction and
        // needs no answer from the server.
        QCOMPARE(home->navIndex.peek(), tab);
        // Creating the controller is enough to start its load; waiting for the refresh keeps those
        // requests from running on into cleanup.
        QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
        QVERIFY(refreshed.wait(10'000));
    }

    void dashboardLoadsTheOwnRecordAndStartsThePresenceTimer()
    {
        // Stands before the home is created, so the timers the home starts are held here instead
        // of running in real time. This test does not advance them and only sees whether they were
        // started.
        const platform::ManualTimers timers;
        auto *home = platform::ControllerRegistry::instance().put(std::make_unique<EmployeeHomeController>());
        QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
        QVERIFY(refreshed.wait(10'000));
        QVERIFY(home->employeeId && !home->employeeId->isEmpty());
        QVERIFY(home->employeeName.peek() != u"—"_s);
        QVERIFY(home->profileLoaded.peek() && home->tasksLoaded.peek() && home->notificationsLoaded.peek());
        QVERIFY(home->attendanceCardReady.peek());
        QVERIFY(home->isPresenceTimerActive());
        // No records are seeded here, so the check does not assume an empty day: the checkout
        // ticker runs exactly when the next step is a check-out.
        QCOMPARE(home->isCheckoutTickerActive(), !home->nextIsCheckIn.peek());
        // Today's records are asked for the home's work date.
        const auto request = _server->lastRequest("GET", "/attendance");
        QVERIFY(request);
        QVERIFY(request->query.find("work_date_from=" + home->homeWorkDate().toIsoDate().toStdString())
            != std::string::npos);
    }

    void routeClosedDuringARefreshLeavesNoTimerAndNoLateAnswer()
    {
        const platform::ManualTimers timers;
        auto &registry = platform::ControllerRegistry::instance();
        // The registry owns the home. The QPointer turns null when the object is destroyed, which
        // is how the test sees later that remove really deleted it.
        QPointer<EmployeeHomeController> home = registry.put(std::make_unique<EmployeeHomeController>());
        // Shows that the first load is still under way; with the card ready already, the removal
        // below would not fall into a refresh.
        QVERIFY(!home->attendanceCardReady.peek());
        registry.remove<EmployeeHomeController>();
        // The answers arrive after the controller went (a sanitizer build catches one that reaches it).
        QVERIFY(testsupport::settleAfter([] { return true; }));
        QVERIFY(!home);
        QCOMPARE(timers.pendingCount(), 0);
    }

    // The pinned clock stands at 10:00 in the organisation's zone, which gives the expected
    // durations: in at 07:52 and not yet out counts 2 h 8 min up to now, and 06:30 to 09:45 counts
    // 3 h 15 min. Without a check-in of today there is nothing to count from, so the dash is
    // shown.
    void todaysRecords_data()
    {
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QStringList>("punches");
        QTest::addColumn<EmployeeTodayAttendanceUi>("state");
        QTest::addColumn<bool>("checkInNext");
        QTest::addColumn<QString>("worked");
        QTest::newRow("none") << u"1002"_s << QStringList() << EmployeeTodayAttendanceUi::awaitingCheckIn << true
                              << u"—"_s;
        QTest::newRow("check-in only counts from it")
            << u"1002"_s << QStringList {u"check_in 07:52"_s} << EmployeeTodayAttendanceUi::awaitingCheckOut << false
            << u"2:8 س"_s;
        QTest::newRow("check-in and check-out") << u"1002"_s << QStringList {u"check_in 06:30"_s, u"check_out 09:45"_s}
                                                << EmployeeTodayAttendanceUi::completedToday << true << u"3:15 س"_s;
        // A check-out with no check-in still closes the day, and the next step is a check-in.
        QTest::newRow("check-out alone") << u"1002"_s << QStringList {u"check_out 09:45"_s}
                                         << EmployeeTodayAttendanceUi::completedToday << true << u"—"_s;
        QTest::newRow("yesterday's records are not today's")
            << u"1002"_s << QStringList {u"-1 check_in 08:00"_s, u"-1 check_out 16:00"_s}
            << EmployeeTodayAttendanceUi::awaitingCheckIn << true << u"—"_s;
        QTest::newRow("yesterday's open check-in is not today's")
            << u"1002"_s << QStringList {u"-1 check_in 08:00"_s} << EmployeeTodayAttendanceUi::awaitingCheckIn << true
            << u"—"_s;
        // A delegate checks in once a day and never out.
        QTest::newRow("delegate's check-in") << u"1003"_s << QStringList {u"check_in 07:52"_s}
                                             << EmployeeTodayAttendanceUi::delegateOnDuty << true << u"—"_s;
    }

    void todaysRecords()
    {
        QFETCH(QString, staff);
        QFETCH(QStringList, punches);
        QFETCH(EmployeeTodayAttendanceUi, state);
        QFETCH(bool, checkInNext);
        QFETCH(QString, worked);
        // Replaces init's sign-in and has to come before the seeding, because seedOwnRecords
        // writes for whoever _employeeId names.
        signInAsStaff(staff);
        seedOwnRecords(punches);
        const platform::ManualTimers timers;
        EmployeeHomeController *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->todayAttendanceUi.peek(), state);
        QCOMPARE(home->nextIsCheckIn.peek(), checkInNext);
        QCOMPARE(home->workedDurationLabel.peek(), worked);
        // Yesterday's entries begin with "-1" and so do not match, while the delegate's check-in
        // does: checkInAt is set for him although his duration label stays a dash.
        const bool checkedInToday = std::any_of(
            punches.cbegin(), punches.cend(), [](const QString &punch) { return punch.startsWith(u"check_in"_s); });
        QCOMPARE(home->checkInAt.has_value(), checkedInToday);
        // The ticker depends on a check-out coming next, not on a check-in being there; a delegate
        // who has checked in has none running.
        QCOMPARE(home->isCheckoutTickerActive(), !checkInNext);
    }

    // The rows fix which obstacle is reported when several hold. A missing face registration wins
    // over the position, and a completed day is refused even at the branch centre, while
    // workSitePresence still tells where the employee is.
    void refusedAttendance_data()
    {
        QTest::addColumn<QString>("staff");
        QTest::addColumn<QStringList>("punches");
        QTest::addColumn<QString>("where");
        QTest::addColumn<EmployeeWorkSitePresence>("presence");
        QTest::addColumn<QString>("reason");
        QTest::newRow("outside, check-in")
            << u"1002"_s << QStringList() << u"far"_s << EmployeeWorkSitePresence::outside
            << u"يرجى الدخول ضمن نطاق العمل لتسجيل الحضور."_s;
        QTest::newRow("outside, check-out")
            << u"1002"_s << QStringList {u"check_in 08:00"_s} << u"far"_s << EmployeeWorkSitePresence::outside
            << u"يجب أن تكون داخل نطاق العمل لتسجيل الانصراف."_s;
        // The word "none" leaves the fake location untouched, so there is no position to judge.
        // That is noGps, with a reason of its own, and not outside.
        QTest::newRow("no position") << u"1002"_s << QStringList() << u"none"_s << EmployeeWorkSitePresence::noGps
                                     << u"فعّل الموقع واسمح بالوصول إليه للتحقق من أنك داخل نطاق العمل."_s;
        QTest::newRow("day completed, even inside")
            << u"1002"_s << QStringList {u"check_in 08:00"_s, u"check_out 09:30"_s} << u"branch"_s
            << EmployeeWorkSitePresence::inside << u"أكملت تسجيل الحضور والانصراف لهذا اليوم."_s;
        // The face is asked for before the position.
        QTest::newRow("no registered face, even outside")
            << u"1001"_s << QStringList() << u"far"_s << EmployeeWorkSitePresence::outside
            << u"يجب تسجيل بصمة الوجه قبل تسجيل الحضور أو الانصراف."_s;
        QTest::newRow("no registered face, even inside")
            << u"1001"_s << QStringList() << u"branch"_s << EmployeeWorkSitePresence::inside
            << u"يجب تسجيل بصمة الوجه قبل تسجيل الحضور أو الانصراف."_s;
    }

    void refusedAttendance()
    {
        QFETCH(QString, staff);
        QFETCH(QStringList, punches);
        QFETCH(QString, where);
        QFETCH(EmployeeWorkSitePresence, presence);
        QFETCH(QString, reason);
        signInAsStaff(staff);
        seedOwnRecords(punches);
        if (where == u"far"_s)
            _fakes->location->setPosition(kFarLatitude, kFarLongitude);
        else if (where == u"branch"_s)
            _fakes->location->setPosition(ownBranchCentre().first, ownBranchCentre().second);
        RecordingPrompts prompts;
        const testsupport::PromptSet before = testsupport::installPrompts(&prompts);
        // Has to exist before the submit, since the refusal is read from its snackbar queue.
        const platform::Navigator navigator;
        const platform::ManualTimers timers;
        EmployeeHomeController *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->workSitePresence.peek(), presence);
        // Opening the home has already sent requests. They are dropped so that the count below
        // concerns the submit alone.
        _server->clearRecordedRequests();
        testsupport::awaitTask(home->submitAttendance());
        // Put back before the checks that follow: a failed QVERIFY or QCOMPARE returns at once,
        // and prompts is a local that ends with the function.
        testsupport::installPrompts(before);
        QVERIFY(navigator.snackbars().isShowing());
        QCOMPARE(navigator.snackbars().current()->message, reason);
        // A refusal has to stop before the face page as well as before the post, and the attempt
        // must not stay marked as running.
        QVERIFY(prompts.faceCaptures.isEmpty());
        QCOMPARE(requestCount("POST", "/attendance"), 0);
        QVERIFY(!home->submittingAttendance.peek());
    }

    // The day's records alone decide the type: an empty day gives check_in, an open check-in from
    // 08:00 gives check_out.
    void insideTheBranchOpensTheFacePage_data()
    {
        QTest::addColumn<QStringList>("punches");
        QTest::addColumn<QString>("type");
        QTest::newRow("check-in") << QStringList() << u"check_in"_s;
        QTest::newRow("check-out") << QStringList {u"check_in 08:00"_s} << u"check_out"_s;
    }

    void insideTheBranchOpensTheFacePage()
    {
        QFETCH(QStringList, punches);
        QFETCH(QString, type);
        seedOwnRecords(punches);
        // The centre is read from the server rather than written here, so the test holds wherever
        // the demo data puts the branch.
        const auto [latitude, longitude] = ownBranchCentre();
        _fakes->location->setPosition(latitude, longitude);
        RecordingPrompts prompts;
        const testsupport::PromptSet before = testsupport::installPrompts(&prompts);
        const platform::Navigator navigator;
        const platform::ManualTimers timers;
        EmployeeHomeController *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->workSitePresence.peek(), EmployeeWorkSitePresence::inside);
        testsupport::awaitTask(home->submitAttendance());
        testsupport::installPrompts(before);
        QCOMPARE(prompts.faceCaptures.size(), 1);
        const AttendanceFaceCaptureRequest &request = prompts.faceCaptures.first();
        QCOMPARE(request.attendanceType, type);
        QCOMPARE(request.employeeId, _employeeId);
        QCOMPARE(request.employeeName, home->employeeName.peek());
        // The request has to carry the position on which the presence was decided, since submit
        // gets nothing but the photo as its argument.
        QCOMPARE(request.latitude, std::optional<double>(latitude));
        QCOMPARE(request.longitude, std::optional<double>(longitude));
        QVERIFY(request.onDone);
        QVERIFY(!navigator.snackbars().isShowing());
        QVERIFY(!home->submittingAttendance.peek());

        // The page only hands the photo over: the request posts the record with the position of the check.
        _server->clearRecordedRequests();
        const QByteArray photo = QByteArray::fromStdString(testsupport::encodedImage("JPEG")).toBase64();
        testsupport::awaitTask(request.submit(QString::fromLatin1(photo)));
        const std::vector<devserver::RecordedRequest> posts = _server->recordedRequests();
        // Exactly one request in all: submit may neither post twice nor read anything back by
        // itself.
        QCOMPARE(posts.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(posts.front().path), u"/attendance"_s);
        const QJsonObject body = QJsonDocument::fromJson(QByteArray::fromStdString(posts.front().body)).object();
        QCOMPARE(body.value(u"attendance_type"_s).toString(), type);
        QCOMPARE(body.value(u"latitude"_s).toDouble(), latitude);
        QCOMPARE(body.value(u"longitude"_s).toDouble(), longitude);
        // Only the presence of a picture is checked, not its bytes, so encoding it anew before the
        // upload would not fail here.
        QVERIFY(!body.value(u"image_base64"_s).toString().isEmpty());
    }

    // The stored fix of a minute ago may let the employee in at once; it never keeps him out.
    void aStoredFixNeverKeepsTheEmployeeOut_data()
    {
        // Each row puts the stored fix and the live position on opposite sides of the boundary, so
        // the outcome tells which was used: far then branch passes only with a new reading, branch
        // then far only without one.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("reading");
        QTest::addColumn<bool>("readsAfresh");
        QTest::newRow("stored outside, read inside: the check-in goes on") << u"far"_s << u"branch"_s << true;
        QTest::newRow("stored inside: the check-in goes on without a reading") << u"branch"_s << u"far"_s << false;
    }

    void aStoredFixNeverKeepsTheEmployeeOut()
    {
        QFETCH(QString, stored);
        QFETCH(QString, reading);
        QFETCH(bool, readsAfresh);
        seedOwnRecords({});
        const auto [latitude, longitude] = ownBranchCentre();
        // Any word other than "far" means the branch centre.
        const auto at = [&](const QString &where) {
            return where == u"far"_s ? std::pair(kFarLatitude, kFarLongitude) : std::pair(latitude, longitude);
        };
        // Saved while the clock stands at the pinned morning. The clock then moves on by 60 s,
        // which makes the fix a minute old when the home reads it.
        testsupport::awaitTask(LocationCachedHelper::saveCached(at(stored).first, at(stored).second));
        testsupport::TestClock::set(testsupport::workingMorning().addSecs(60));
        _fakes->location->setPosition(at(reading).first, at(reading).second);
        RecordingPrompts prompts;
        const testsupport::PromptSet before = testsupport::installPrompts(&prompts);
        const platform::Navigator navigator;
        const platform::ManualTimers timers;
        EmployeeHomeController *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->workSitePresence.peek(), EmployeeWorkSitePresence::inside);
        testsupport::awaitTask(home->submitAttendance());
        testsupport::installPrompts(before);
        // The coordinates below cannot tell the two paths apart, because both rows end with the
        // branch centre, once from the reading and once from the stored fix. Whether a position
        // was requested does.
        QCOMPARE(_fakes->location->positionRequests().isEmpty(), !readsAfresh);
        QCOMPARE(prompts.faceCaptures.size(), 1);
        QCOMPARE(prompts.faceCaptures.first().latitude, std::optional<double>(latitude));
        QCOMPARE(prompts.faceCaptures.first().longitude, std::optional<double>(longitude));
        QVERIFY(!navigator.snackbars().isShowing());
    }

    void checkoutCountdownFollowsTheClock()
    {
        seedOwnRecords({u"check_in 08:55"_s});
        // Gives a time of the pinned day at a fixed offset of 10800 s, so the result does not
        // depend on the zone of the machine.
        const auto at = [](int hour, int minute, int second) {
            return QDateTime(
                QDate::fromString(orgDay(0), Qt::ISODate), QTime(hour, minute, second), QTimeZone(3 * 3600));
        };
        // The stand-in files the records under that day; the client's clock stands still between the ticks.
        testsupport::TestClock::set(at(15, 45, 0));
        // Clock and timers start at the same instant; otherwise the labels would be worked out
        // from one time and the ticks counted from another.
        platform::ManualTimers timers(at(15, 45, 0));
        EmployeeHomeController *home = openHome();
        QVERIFY(home);
        // The countdown rests on this end of work: from 15:45 to 17:00 is 1 h 15 min left, and
        // from 08:55 to 15:45 is 6 h 50 min worked.
        QCOMPARE(home->workEndTime.peek(), u"17:00"_s);
        QVERIFY(home->isCheckoutTickerActive());
        QCOMPARE(home->workedDurationLabel.peek(), u"6:50 س"_s);
        QCOMPARE(home->checkoutRemainingLabel.peek(), u"1س 15د"_s);
        QVERIFY(!home->checkoutDue.peek());

        // 74 min 30 s lead to 16:59:30 and the next 29 s to 16:59:59, so the short wording has to
        // hold with 30 s left and with 1 s left.
        timers.advance(std::chrono::minutes(74) + std::chrono::seconds(30));
        QCOMPARE(home->checkoutRemainingLabel.peek(), u"أقل من دقيقة"_s);
        QVERIFY(!home->checkoutDue.peek());
        timers.advance(std::chrono::seconds(29));
        QCOMPARE(home->checkoutRemainingLabel.peek(), u"أقل من دقيقة"_s);

        // With one second left, one more tick reaches the end of work. The label empties and
        // checkoutDue takes over, but the ticker goes on.
        timers.advance(EmployeeHomeController::kCheckoutTickInterval);
        QVERIFY(home->checkoutDue.peek());
        QCOMPARE(home->checkoutRemainingLabel.peek(), QString());
        QVERIFY(home->isCheckoutTickerActive());

        // Removing the home has to take its timers along, including the ticker that was still
        // active a moment ago.
        platform::ControllerRegistry::instance().remove<EmployeeHomeController>();
        QCOMPARE(timers.pendingCount(), 0);
    }

    // A home opened while attendance went by terminal shows the card again once the manager switches back to the app.
    void theCardComesBackWhenAttendanceGoesBackToTheApp()
    {
        seedOwnRecords({});
        // Switched off before the home is created, so its first load already finds the card
        // hidden.
        setMobileAttendanceCard(false);
        platform::ManualTimers timers;
        QPointer<EmployeeHomeController> home = openHome();
        QVERIFY(home);
        QVERIFY(!home->showMobileAttendanceCard.peek());
        setMobileAttendanceCard(true);
        // Nobody tells the home of the change. It learns of it from the refresh that runs at this
        // interval, and the answer arrives later, hence the repeated check.
        timers.advance(EmployeeHomeController::kTerminalRefreshInterval);
        QTRY_VERIFY(home->showMobileAttendanceCard.peek());
        // Lets the remaining answers of that refresh arrive before the home and the timers go.
        QVERIFY(testsupport::settleAfter([] { return true; }));
        platform::ControllerRegistry::instance().remove<EmployeeHomeController>();
    }

    // A record a terminal made while the home is open shows on it once the own attendance page has been opened.
    void aRecordTheOwnAttendancePageReadsReachesTheHome()
    {
        seedOwnRecords({});
        const platform::ManualTimers timers;
        EmployeeHomeController *home = openHome();
        QVERIFY(home);
        QCOMPARE(home->todayAttendanceUi.peek(), EmployeeTodayAttendanceUi::awaitingCheckIn);
        // The home is open and its timers are not advanced, so it does not pick this record up by
        // itself; the change seen below has to come from the page's load.
        seedOwnRecords({u"check_in 07:52"_s});
        EmployeeMyAttendanceController page;
        testsupport::awaitTask(page.syncTerminalThenLoad());
        QCOMPARE(home->todayAttendanceUi.peek(), EmployeeTodayAttendanceUi::awaitingCheckOut);
        QVERIFY(!home->nextIsCheckIn.peek());
        QVERIFY(!page.loading.peek());
    }

    // The home's own record serves the employee's other screens while it is open, and no longer once it closed.
    void theOwnRecordGoesWithTheHome()
    {
        // Only the role is set, so the profile names no employee and findOwnEmployeeId has to look
        // elsewhere: it finds the open home's id, and nothing once the home is removed.
        MeProfile noRecord;
        noRecord.role = u"manager"_s;
        const platform::ManualTimers timers;
        QVERIFY(openHome());
        QCOMPARE(testsupport::awaitTask(findOwnEmployeeId(noRecord)), std::optional<QString>(_employeeId));
        platform::ControllerRegistry::instance().remove<EmployeeHomeController>();
        QCOMPARE(testsupport::awaitTask(findOwnEmployeeId(noRecord)), std::optional<QString>());
        // A change told once the home closed reaches nothing of it.
        testsupport::awaitTask(OwnEmployeeState::send(OwnEmployeeChange::attendance));
    }

    void terminalRefreshAndFingerprintPollStopWithTheRoute()
    {
        seedOwnRecords({});
        setMobileAttendanceCard(false);
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signInAs("org_admin");
        // The batch needs the employee's branch id, so his record is read first. It names this one
        // person, which gives the home a pending request to find when it opens.
        const testsupport::HttpReply employee = http.get("/employees/" + _employeeId.toStdString(), token);
        const testsupport::HttpReply batch = http.post("/instant-fingerprint",
            {{"branch_id", employee.json["branch_id"]}, {"duration_minutes", 30},
                {"employee_ids", {_employeeId.toStdString()}}, {"target_all", false}},
            token);
        QVERIFY2(batch.status == 200 || batch.status == 201, batch.body.c_str());

        platform::ManualTimers timers;
        QPointer<EmployeeHomeController> home = openHome();
        QVERIFY(home);
        QVERIFY(!home->showMobileAttendanceCard.peek());
        QVERIFY(home->isTerminalRefreshTimerActive());
        // The pending request may be answered after dashboardRefreshed, so the poll is waited for;
        // once it runs, the request itself must be there.
        QTRY_VERIFY(home->isInstantFingerprintPollActive());
        QVERIFY(home->pendingInstantFingerprint.peek());

        _server->clearRecordedRequests();
        // One interval gives one read of the records and no fingerprint call, which shows that the
        // two timers run apart.
        timers.advance(EmployeeHomeController::kTerminalRefreshInterval);
        QTRY_COMPARE(requestCount("GET", "/attendance"), 1);
        QCOMPARE(requestCount("GET", "/instant-fingerprint/my/pending"), 0);
        // Goes the rest of the way to the first poll. One read is counted already, so a total of 5
        // means that the poll interval spans five refresh intervals; changing either constant can
        // change this number.
        timers.advance(
            EmployeeHomeController::kInstantFingerprintPollInterval - EmployeeHomeController::kTerminalRefreshInterval);
        QTRY_COMPARE(requestCount("GET", "/instant-fingerprint/my/pending"), 1);
        QTRY_COMPARE(requestCount("GET", "/attendance"), 5);
        // The answers to what was sent come back first: only what is sent after the route closes counts below.
        QVERIFY(testsupport::settleAfter([] { return true; }));

        platform::ControllerRegistry::instance().remove<EmployeeHomeController>();
        QTRY_VERIFY(!home);
        QCOMPARE(timers.pendingCount(), 0);
        _server->clearRecordedRequests();
        // Gives a timer that outlived the home the chance to fire and send; the drain then lets
        // such a request finish before the count is taken.
        timers.advance(EmployeeHomeController::kPresenceInterval);
        QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s));
        QCOMPARE(_server->recordedRequests().size(), std::size_t(0));
    }

private:
    // The employee's records of today and yesterday replaced through the manager's hand-made records; each entry
    // is "type HH:mm", or "-1 type HH:mm" for yesterday.
    void seedOwnRecords(const QStringList &punches)
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signInAs("org_admin");
        const std::string employee = _employeeId.toStdString();
        // Four deletes clear both types on both days, and 404 only means that there was nothing to
        // remove. Without them the records of an earlier test would count too.
        for (const int offset : {0, -1}) {
            for (const char *type : {"check_in", "check_out"}) {
                const testsupport::HttpReply removed = http.del("/attendance/manager-manual?employee_id=" + employee
                        + "&attendance_type=" + type + "&work_date=" + orgDay(offset).toStdString(),
                    token);
                QVERIFY2(removed.status == 204 || removed.status == 404, removed.body.c_str());
            }
        }
        for (const QString &punch : punches) {
            QStringList parts = punch.split(u' ');
            // "-1 check_in 08:00" splits into three parts; the first becomes the offset -1 and is
            // taken out. "check_in 07:52" has two parts and keeps offset 0, so parts[0] and
            // parts[1] are type and time in both forms.
            const int offset = parts.size() == 3 ? parts.takeFirst().toInt() : 0;
            const testsupport::HttpReply created = http.post("/attendance/manager-manual",
                {{"employee_id", employee}, {"attendance_type", parts[0].toStdString()},
                    {"time_hhmm", parts[1].toStdString()}, {"work_date", orgDay(offset).toStdString()}},
                token);
            QVERIFY2(created.status == 201, created.body.c_str());
        }
    }

    // seedOwnRecords, setMobileAttendanceCard and ownBranchCentre act on _employeeId, so a test
    // that changes the employee has to come through here before it calls them.
    void signInAsStaff(const QString &employeeNumber)
    {
        testsupport::signInToDemo(u"employee_number"_s, employeeNumber, u"Staff#"_s + employeeNumber);
        _employeeId = testsupport::signedInEmployeeId();
    }

    void setMobileAttendanceCard(bool shown)
    {
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signInAs("org_admin");
        const std::string path = "/employees/" + _employeeId.toStdString();
        const testsupport::HttpReply employee = http.get(path, token);
        // branch_id is sent back just as it was read, so the employee stays in his branch while
        // the card setting changes.
        const testsupport::HttpReply patched = http.patch(
            path, {{"branch_id", employee.json["branch_id"]}, {"show_mobile_attendance_card", shown}}, token);
        QVERIFY2(patched.status == 200, patched.body.c_str());
        // Reached only after an accepted patch, since QVERIFY2 returns on failure. cleanup goes by
        // this flag to decide whether the card has to be shown again.
        _cardHidden = !shown;
    }

    // The branch centre of the signed-in employee.
    std::pair<double, double> ownBranchCentre() const
    {
        // The employee's record gives the branch id and the branch gives the coordinates. Both are
        // read with the manager's token, apart from the employee's session in the app.
        const testsupport::DevServerHttp http(*_server);
        const std::string token = http.signInAs("org_admin");
        const testsupport::HttpReply employee = http.get("/employees/" + _employeeId.toStdString(), token);
        const testsupport::HttpReply branch
            = http.get("/branches/" + employee.json["branch_id"].get<std::string>(), token);
        return {branch.json["latitude"].get<double>(), branch.json["longitude"].get<double>()};
    }

    // The registry owns the returned home. Null means that no refresh came within 10 seconds; it
    // is left to the caller to fail on it, because QVERIFY works only in a function that returns
    // void.
    EmployeeHomeController *openHome()
    {
        auto *home = platform::ControllerRegistry::instance().put(std::make_unique<EmployeeHomeController>());
        QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
        if (!refreshed.wait(10'000))
            return nullptr;
        return home;
    }

    // The path has to match whole and is kept apart from the query, so "/attendance" counts reads
    // with any query but not "/attendance/manager-manual".
    int requestCount(const std::string &method, const std::string &path) const
    {
        const auto requests = _server->recordedRequests();
        return int(std::count_if(requests.cbegin(), requests.cend(), [&](const devserver::RecordedRequest &request) {
            return request.method == method && request.path == path;
        }));
    }

    QString _employeeId;
    bool _cardHidden = false;
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
};

QTEST_MAIN(TestEmployeeHomeController)
#include "tst_employee_home_controller.moc"
