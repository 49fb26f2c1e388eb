#include "controller/branch/employee_home_controller.h"
#include "controller/fingerprint/instant_fingerprint_pending_refresh.h"
#include "controller/settings/locale_controller.h"
#include "core/civil_date.h"

#include "platform/controller_registry.h"
#include "platform/manual_timers.h"

#include "support/api_test_environment.h"
#include "support/dev_server_fixture.h"
#include "support/fake_platform_services.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;

class TestEmployeeHomeController final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        _server = std::make_unique<testsupport::DevServerFixture>(
            true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    void init()
    {
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        _fakes = std::make_unique<testsupport::FakePlatformServices>();
        auto &registry = platform::ControllerRegistry::instance();
        registry.clear();
        registry.put(std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
        _env->signInAs(*_server, "employee");
    }

    void cleanup()
    {
        platform::ControllerRegistry::instance().clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        _fakes.reset();
        _env.reset();
    }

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
        const QDateTime from(QDate(2026, 5, 13), QTime(5, 0), QTimeZone::utc());
        QCOMPARE(EmployeeHomeController::formatWorkedDuration(from, from.addSecs(minutes * 60)), text);
    }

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
        QCOMPARE(home->navIndex.peek(), tab);
        QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
        QVERIFY(refreshed.wait(10'000));
    }

    void dashboardLoadsTheOwnRecordAndStartsThePresenceTimer()
    {
        const platform::ManualTimers timers;
        auto *home = platform::ControllerRegistry::instance().put(std::make_unique<EmployeeHomeController>());
        QSignalSpy refreshed(home, &EmployeeHomeController::dashboardRefreshed);
        QVERIFY(refreshed.wait(10'000));
        QVERIFY(home->employeeId && !home->employeeId->isEmpty());
        QVERIFY(home->employeeName.peek() != u"—"_s);
        QVERIFY(home->profileLoaded.peek() && home->tasksLoaded.peek() && home->notificationsLoaded.peek());
        QVERIFY(home->attendanceCardReady.peek());
        QVERIFY(home->isPresenceTimerActive());
        QCOMPARE(home->isCheckoutTickerActive(), !home->nextIsCheckIn.peek());
        // Today's records are asked for the home's work date.
        const auto request = _server->lastRequest("GET", "/attendance");
        QVERIFY(request);
        QVERIFY(request->query.find("work_date_from=" + home->homeWorkDate().toIsoDate().toStdString())
            != std::string::npos);
        auto *hook = platform::ControllerRegistry::instance().find<InstantFingerprintPendingRefresh>();
        QVERIFY(hook);
    }

    void routeClosedDuringARefreshLeavesNoTimerAndNoLateAnswer()
    {
        const platform::ManualTimers timers;
        auto &registry = platform::ControllerRegistry::instance();
        QPointer<EmployeeHomeController> home = registry.put(std::make_unique<EmployeeHomeController>());
        QVERIFY(!home->attendanceCardReady.peek());
        registry.remove<EmployeeHomeController>();
        QTest::qWait(500);
        // The answers arrive after the controller went (a sanitizer build catches one that reaches it).
        QVERIFY(!home);
        QCOMPARE(timers.pendingCount(), 0);
    }

private:
    std::unique_ptr<testsupport::DevServerFixture> _server;
    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
};

QTEST_MAIN(TestEmployeeHomeController)
#include "tst_employee_home_controller.moc"
