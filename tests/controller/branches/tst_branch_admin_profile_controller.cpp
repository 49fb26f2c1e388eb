/*
 * Checks the branch administrator's profile page and the attendance month of the proxy employee,
 * both against a local development server. init starts a new server for each test and signs in,
 * which admin() needs to fetch an account by its email. A test builds the profile controller from
 * such a record and awaits load, which brings in the server's attendance profile. The proxy
 * employee id and work start found there are what the attendance controller is built from.
 * DialogPrompts keeps dialogs in a list, so a test can tell a silent result from a reported one.
 */
#include "controller/branches/branch_admin_attendance_controller.h"
#include "controller/branches/branch_admin_profile_controller.h"
#include "controller/common_prompts.h"
#include "service_layer/branch_admins_api_service.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"

#include "database.h"

#include <QTest>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

class DialogPrompts final : public CommonPrompts
{
public:
    QList<std::pair<DialogKind, QString>> dialogs;
    QCoro::Task<> showDialog(DialogKind kind, QString message, QString) override
    {
        dialogs.append({kind, message});
        co_return;
    }
};

} // namespace

class TestBranchAdminProfileController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void init()
    {
        // A fresh stand-in each time: the tests switch attendance and create proxy employees.
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        freshControllers();
        _prompts = std::make_unique<DialogPrompts>();
        _previous = testsupport::installPrompts(_prompts.get());
        (void)_env->signInAs(*_server, "org_admin");
    }

    void cleanup()
    {
        testsupport::installPrompts(_previous);
        clearControllers();
        _env.reset();
        _server.reset();
    }

    // The server does not know this id, so load fails and the record has to fill the page. The
    // flags are taken over, a blank start becomes 09:00 and the end loses its spaces, but the
    // proxy id p-1 is dropped.
    void failedProfileLoadFallsBackToTheRecordWithoutProxy()
    {
        BranchAdminUser record;
        record.id = u"no-such-admin"_s;
        record.email = u"x@rafidain-demo.iq"_s;
        record.attendanceEnabled = true;
        record.attendanceFaceRegistered = true;
        record.proxyEmployeeId = u"p-1"_s;
        record.effectiveWorkStartTime = u"  "_s;
        record.effectiveWorkEndTime = u" 16:00 "_s;
        BranchAdminProfileController controller(record);
        awaitTask(controller.load());
        QVERIFY(!controller.isLoading.peek());
        QVERIFY(controller.attendanceEnabled.peek());
        QVERIFY(controller.faceRegistered.peek());
        QVERIFY(!controller.proxyEmployeeId.peek());
        QCOMPARE(controller.workStart.peek(), u"09:00"_s);
        QCOMPARE(controller.workEnd.peek(), u"16:00"_s);
        QVERIFY(_prompts->dialogs.isEmpty());
        // The page marks the record's values as not current until a load answers.
        QVERIFY(controller.loadError.peek());
        // The same controller gets an account that exists, to show that a later successful load
        // clears the error.
        controller.admin.set(admin(u"karrada.deputy@rafidain-demo.iq"_s));
        awaitTask(controller.load());
        QVERIFY(!controller.loadError.peek());
    }

    void overlappingLoadsKeepTheOneStartedLast()
    {
        // The environment goes before the server it was built on is replaced; the new one needs
        // the new base URL and a sign-in of its own.
        _env.reset();
        startStandIn(true, [](devserver::ServerOptions &options) {
            // The delay applies to the path of slow-admin alone, so the deputy's answer can
            // overtake it within the 1500 ms.
            options.delayedPath = "/branch-admins/slow-admin/attendance-profile";
            options.delayedPathMs = 1500;
        });
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        (void)_env->signInAs(*_server, "org_admin");
        const BranchAdminUser deputy = admin(u"karrada.deputy@rafidain-demo.iq"_s);
        BranchAdminUser slow;
        slow.id = u"slow-admin"_s;
        slow.email = u"slow@rafidain-demo.iq"_s;
        BranchAdminProfileController controller(slow);
        // The first load's answer (a failure that would fall back to the record) arrives after the second's.
        QCoro::Task<> first = controller.load();
        // A QCoro task starts running when it is created, so the first load is already under way
        // for slow-admin when the account is exchanged.
        controller.admin.set(deputy);
        awaitTask(controller.load());
        QVERIFY(controller.proxyEmployeeId.peek());
        // The late answer must be thrown away: a fallback to the slow record would drop the proxy
        // id just loaded.
        awaitTask(std::move(first));
        QVERIFY(controller.proxyEmployeeId.peek());
        QVERIFY(controller.attendanceEnabled.peek());
        QVERIFY(!controller.isLoading.peek());
    }

    void switchingAttendanceSetsTheTabs()
    {
        BranchAdminProfileController controller(admin(u"karrada.deputy@rafidain-demo.iq"_s));
        awaitTask(controller.load());
        // Attendance accounts for the third tab, so switching it off leaves 2.
        QCOMPARE(controller.tabCount(), 3);
        QVERIFY(controller.proxyEmployeeId.peek());
        awaitTask(controller.toggleAttendance(false));
        QCOMPARE(controller.tabCount(), 2);
        QVERIFY(!controller.isBusy.peek());
        // The whole body is compared, so an extra field such as a work time would fail here.
        QVERIFY(_server->lastRequestJson("PATCH", pathOf(controller)) == nlohmann::ordered_json({{"enabled", false}}));
    }

    void repairWithAttendanceOffDoesNothing()
    {
        BranchAdminProfileController controller(admin(u"n.aldulaimi@rafidain-demo.iq"_s));
        awaitTask(controller.load());
        QVERIFY(!controller.attendanceEnabled.peek());
        // Clearing after load leaves only what the repair itself sends, which must be nothing.
        _server->clearRecordedRequests();
        awaitTask(controller.repairProxyEmployee());
        QVERIFY(_server->recordedRequests().empty());
        QVERIFY(_prompts->dialogs.isEmpty());
    }

    // This demo account has attendance on but no proxy employee. After the repair the controller
    // must hold the new id without the test calling load again, and exactly one success dialog may
    // appear.
    void repairSetsUpTheMissingProxy()
    {
        BranchAdminProfileController controller(admin(u"no.proxy@rafidain-demo.iq"_s));
        awaitTask(controller.load());
        QVERIFY(controller.attendanceEnabled.peek());
        QVERIFY(!controller.proxyEmployeeId.peek());
        awaitTask(controller.repairProxyEmployee());
        QVERIFY(controller.proxyEmployeeId.peek());
        QCOMPARE(_prompts->dialogs.size(), 1);
        QCOMPARE(_prompts->dialogs.first().first, CommonPrompts::DialogKind::success);
        QCOMPARE(_prompts->dialogs.first().second, u"تمت تهيئة سجل مدير الفرع بنجاح."_s);
        QVERIFY(!controller.isBusy.peek());
    }

    void repairedIdOfSpacesWarns()
    {
        const BranchAdminUser account = admin(u"no.proxy@rafidain-demo.iq"_s);
        devserver::Database db(_server->dbPath().toStdString());
        const auto user = db.queryOne("SELECT org_id FROM users WHERE id = ?", {account.id.toStdString()}).value();
        const auto branch = db.queryOne("SELECT id FROM branches WHERE org_id = ? LIMIT 1", {user["org_id"]}).value();
        // Gives the account a proxy employee whose id is three spaces, so the repair ends without
        // a usable id. The controller must treat blank as missing, keep proxyEmployeeId empty and
        // warn instead of reporting success.
        db.execute(
            "INSERT INTO employees (id, org_id, branch_id, user_id, full_name, is_branch_admin_proxy, created_at) "
            "VALUES ('   ', ?, ?, ?, 'x', 1, '2026-01-01T00:00:00Z')",
            {user["org_id"], branch["id"], account.id.toStdString()});
        BranchAdminProfileController controller(account);
        awaitTask(controller.load());
        awaitTask(controller.repairProxyEmployee());
        QVERIFY(!controller.proxyEmployeeId.peek());
        QCOMPARE(_prompts->dialogs.size(), 1);
        QCOMPARE(_prompts->dialogs.first().first, CommonPrompts::DialogKind::warning);
        QCOMPARE(_prompts->dialogs.first().second, u"تعذّرت التهيئة حالياً، جرّب مرة أخرى."_s);
    }

    void displayNameFallsBackToTheEmail()
    {
        BranchAdminUser account;
        account.email = u"s.unnamed@rafidain-demo.iq"_s;
        account.fullName = u"  "_s;
        QCOMPARE(BranchAdminProfileController::displayName(account), account.email);
        account.fullName = u" علي "_s;
        QCOMPARE(BranchAdminProfileController::displayName(account), u"علي"_s);
    }

    void attendanceMonthOfTheProxy()
    {
        BranchAdminProfileController profile(admin(u"karrada.deputy@rafidain-demo.iq"_s));
        awaitTask(profile.load());
        // The optional id is dereferenced unchecked, so the profile has to be loaded first and the
        // account must have a proxy, as the deputy does.
        BranchAdminAttendanceController attendance(*profile.proxyEmployeeId.peek(), profile.workStart.peek());
        _server->clearRecordedRequests();
        awaitTask(attendance.load());
        QVERIFY(!attendance.isLoading.peek());
        QVERIFY(!attendance.errorText.peek());
        QVERIFY(attendance.stats.peek());
        // The seeded month holds one leave day, an absence and a late arrival on working days.
        QCOMPARE(attendance.stats.peek()->leaveDays, 1);
        QVERIFY(attendance.stats.peek()->absentDays >= 1);
        QVERIFY(attendance.stats.peek()->lateDays >= 1);
        QStringList paths;
        for (const auto &request : _server->recordedRequests())
            paths.append(QString::fromStdString(request.path));
        const QString id = *profile.proxyEmployeeId.peek();
        // Only the presence of these four paths is checked, not their order or how often they were
        // asked for.
        for (const QString &wanted : {u"/attendance"_s, u"/employees/"_s + id, u"/organizations/work-times"_s,
                 u"/employees/"_s + id + u"/leave-dates"_s})
            QVERIFY2(paths.contains(wanted), qPrintable(paths.join(u", "_s)));
    }

    // A failed load leaves stats empty rather than filled with zeros, so an error can be told from
    // a month without attendance.
    void attendanceOfAMissingEmployeeFails()
    {
        BranchAdminAttendanceController attendance(u"missing-employee"_s, u"09:00"_s);
        awaitTask(attendance.load());
        QVERIFY(!attendance.isLoading.peek());
        QVERIFY(attendance.errorText.peek());
        QVERIFY(!attendance.stats.peek());
    }

    void rate_data()
    {
        QTest::addColumn<qint64>("present");
        QTest::addColumn<qint64>("workDays");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("text");
        // 7 of 9 is 77.8 percent and rounds to 78; 1 of 8 is 12.5 and goes up to 13. The
        // left-to-right mark before the numbers keeps them in the order present / workDays inside
        // the right-to-left text.
        QTest::newRow("7 of 9") << qint64(7) << qint64(9) << 78 << u"حضور أو إجازة \u200E7 / 9"_s;
        QTest::newRow("a half rounds up") << qint64(1) << qint64(8) << 13 << u"حضور أو إجازة \u200E1 / 8"_s;
        // With 0 work days there is nothing to divide by: the rate is 0 and a sentence takes the
        // place of 0 / 0.
        QTest::newRow("no work days") << qint64(0) << qint64(0) << 0 << u"لا أيام عمل في الفترة المعتمدة"_s;
    }
    void rate()
    {
        QFETCH(qint64, present);
        QFETCH(qint64, workDays);
        QFETCH(int, percent);
        QFETCH(QString, text);
        QCOMPARE(BranchAdminAttendanceController::ratePercent(present, workDays), percent);
        QCOMPARE(BranchAdminAttendanceController::rateText(present, workDays), text);
    }

private:
    // Fetches the list on each call, so its request lands in the record too; clear the record
    // afterwards where requests are counted. The match is exact and case-sensitive, and an unknown
    // email aborts the whole test program, as qFatal does not return.
    BranchAdminUser admin(const QString &email)
    {
        for (const BranchAdminUser &candidate : awaitTask(BranchAdminsApiService().fetchBranchAdmins()))
            if (candidate.email == email)
                return candidate;
        qFatal("no demo administrator %s", qPrintable(email));
    }

    static std::string pathOf(const BranchAdminProfileController &controller)
    {
        return "/branch-admins/" + controller.admin.peek().id.toStdString() + "/attendance-profile";
    }

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<DialogPrompts> _prompts;
    testsupport::PromptSet _previous;
};

QTEST_MAIN(TestBranchAdminProfileController)
#include "tst_branch_admin_profile_controller.moc"
