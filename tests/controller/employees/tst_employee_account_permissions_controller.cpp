#include "bindings/employee_account_permissions_binding.h"
#include "controller/common_prompts.h"
#include "controller/employees/employee_account_permissions_controller.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/employees_api_service.h"

#include "platform/controller_registry.h"
#include "platform/manual_timers.h"
#include "platform/navigator.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;

using FillPermissions = std::function<void(EmployeeAccountPermissionsController &)>;
// Both types are columns of the data tables below, and addColumn and QFETCH can only carry types
// known to the meta-type system. The macro has to stay at global scope, outside the anonymous
// namespace.
Q_DECLARE_METATYPE(EmployeeAccountPermissions)
Q_DECLARE_METATYPE(FillPermissions)
using testsupport::awaitTask;

namespace {

// Records every dialog as "kind|title|message".
class RecordingPrompts final : public CommonPrompts
{
public:
    QStringList dialogs;
    // Finishes without suspending, so code that awaits a dialog carries on at once and a test
    // never has to dismiss anything.
    QCoro::Task<> showDialog(DialogKind kind, QString message, QString title) override
    {
        // The enum's numeric value indexes this list, so the order here must follow DialogKind. A
        // kind with a value above 3 would run past the end.
        static const QStringList kinds {u"info"_s, u"warning"_s, u"success"_s, u"danger"_s};
        dialogs << kinds.at(static_cast<int>(kind)) + u'|' + title + u'|' + message;
        co_return;
    }
};

// Smallest set the tables start from: identity only, everything else at its default. It carries no
// branch id, which applyLoaded() relies on when it expects no request for colleagues.
EmployeeAccountPermissions employeeSet()
{
    EmployeeAccountPermissions set;
    set.employeeId = u"e1"_s;
    set.userId = u"u1"_s;
    set.employeeNumber = u"E1"_s;
    return set;
}

} // namespace

class TestEmployeeAccountPermissionsController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadPicksTheAccount_data();
    void loadPicksTheAccount();
    void loadWithoutIdsWarnsAndCloses();
    void applyLoaded_data();
    void applyLoaded();
    void adminEmailCheck();
    void employeeAccountSendsNoEmailCheck();
    void payload_data();
    void payload();
    void saveChoosesTheService_data();
    void saveChoosesTheService();
    void failedSaveKeepsTheEntries();
    void typeSwitchAndDelegation();
    void latestColleagueLoadWins();

private:
    // Pushes the permissions route and returns its controller once loadFinished has arrived. The
    // pointer is borrowed from the registry and must not be kept past cleanup().
    EmployeeAccountPermissionsController *_open(const QVariantMap &argument);
    QString _employeeIdOf(const QString &number);
    QString _adminUserId(const QString &email);

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<platform::Navigator> _navigator;
    std::unique_ptr<RecordingPrompts> _prompts;
    // Prompts that were installed before init() swapped in the recorder; cleanup() puts them back.
    testsupport::PromptSet _previous;
    // Pending result of the pushed route. It is optional because the payload and loading tables
    // never push the page, and because a test may consume it by awaiting it.
    std::optional<QCoro::Task<QVariant>> _pushed;
};

void TestEmployeeAccountPermissionsController::initTestCase()
{ }

void TestEmployeeAccountPermissionsController::init()
{
    // Saves change accounts: every test starts from the seed.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    _env->signInAs(*_server, "org_admin");
    freshControllers();
    // The recorder is installed as a raw pointer, so it must outlive its installation. It goes in
    // before any page opens, so that a dialog raised during loading is caught too.
    _prompts = std::make_unique<RecordingPrompts>();
    _previous = testsupport::installPrompts(_prompts.get());
    _navigator = std::make_unique<platform::Navigator>();
    // The base route gives the permissions page something to return to, which is how tests tell a
    // closed page from an open one. Only the permissions route has a binding; both pages are plain
    // widgets because only the controller is under test.
    _navigator->setRoutes({platform::Route {u"/base"_s, [](const QVariant &) { return new QWidget; }, nullptr},
        platform::Route {u"/branch/employee-account-permissions"_s, [](const QVariant &) { return new QWidget; },
            std::make_shared<EmployeeAccountPermissionsBinding>()}});
    (void)_navigator->push(u"/base"_s);
}

// Takes things down from the user to the used: the pending route result first, then controllers
// and navigator, and the server last. Qt Test runs this after each data row as well, so nothing
// carries over between rows.
void TestEmployeeAccountPermissionsController::cleanup()
{
    _pushed.reset();
    // Must come before the recorder is destroyed, otherwise the installed prompts would point at a
    // dead object.
    testsupport::installPrompts(_previous);
    platform::ControllerRegistry::instance().clear();
    _navigator.reset();
    // Widgets scheduled with deleteLater() are destroyed here, while the environment and server
    // still exist, instead of at some later turn of the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _prompts.reset();
    _env.reset();
    _server.reset();
}

EmployeeAccountPermissionsController *TestEmployeeAccountPermissionsController::_open(const QVariantMap &argument)
{
    // The task is stored rather than awaited, because it completes with the route's result and
    // awaiting it here would block until the page closes.
    _pushed.emplace(_navigator->push(u"/branch/employee-account-permissions"_s, argument));
    auto *controller = platform::ControllerRegistry::instance().find<EmployeeAccountPermissionsController>();
    // The spy is attached after the push, so this works only while loadFinished is emitted from a
    // later turn of the event loop and not during the push itself.
    QSignalSpy finished(controller, &EmployeeAccountPermissionsController::loadFinished);
    // A timeout ends the whole test program. QVERIFY is no option here, as it expands to a bare
    // return and this function has to return a pointer.
    if (!finished.wait(10'000))
        qFatal("the permissions did not load");
    return controller;
}

// Finds the server's id for a seeded employee by number, so tests name people by stable numbers
// and never hard-code ids. An unknown number aborts the run.
QString TestEmployeeAccountPermissionsController::_employeeIdOf(const QString &number)
{
    for (const EmployeeListRow &row : awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt)).items) {
        if (row.employeeNumber == number)
            return row.id;
    }
    qFatal("no such employee");
}

// Counterpart of _employeeIdOf() for administrators, matching the email exactly, including case.
QString TestEmployeeAccountPermissionsController::_adminUserId(const QString &email)
{
    for (const BranchAdminUser &admin : awaitTask(BranchAdminsApiService().fetchBranchAdmins())) {
        if (admin.email == email)
            return admin.id;
    }
    qFatal("no such administrator");
}

void TestEmployeeAccountPermissionsController::loadPicksTheAccount_data()
{
    QTest::addColumn<bool>("withEmployee");
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<QString>("path");
    // With both ids present the employee wins: the employee path is requested and the account is
    // not treated as an administrator's.
    QTest::newRow("both ids: the employee's set") << true << true << u"employee"_s;
    QTest::newRow("employee id alone") << true << false << u"employee"_s;
    QTest::newRow("user id alone: the administrator's set") << false << true << u"branch_admin"_s;
}

void TestEmployeeAccountPermissionsController::loadPicksTheAccount()
{
    QFETCH(bool, withEmployee);
    QFETCH(bool, withUser);
    QFETCH(QString, path);
    QVariantMap argument;
    const QString employee = _employeeIdOf(u"1001"_s);
    const QString user = _adminUserId(u"karrada.admin@rafidain-demo.iq"_s);
    if (withEmployee)
        argument.insert(u"employee_id"_s, employee);
    if (withUser)
        argument.insert(u"branch_admin_user_id"_s, user);
    // The id lookups above also reached the server. Clearing here leaves only the requests made by
    // opening the page.
    _server->clearRecordedRequests();
    EmployeeAccountPermissionsController *c = _open(argument);
    QVERIFY(!c->isLoading.peek());
    QCOMPARE(c->isBranchAdminAccount.peek(), path == u"branch_admin");
    if (path == u"employee") {
        QVERIFY(_server->lastRequest("GET", "/employees/" + employee.toStdString() + "/account-permissions"));
        QCOMPARE(c->employeeNumberField.peek(), u"1001"_s);
    } else {
        QVERIFY(_server->lastRequest("GET", "/branch-admins/" + user.toStdString() + "/account-permissions"));
        QCOMPARE(c->emailField.peek(), u"karrada.admin@rafidain-demo.iq"_s);
    }
    QVERIFY(_prompts->dialogs.isEmpty());
}

void TestEmployeeAccountPermissionsController::loadWithoutIdsWarnsAndCloses()
{
    // loadFinished has to fire even when there is nothing to load, or _open() would abort. The
    // page then closes itself, which the return to the base route shows.
    EmployeeAccountPermissionsController *c = _open({});
    QCOMPARE(_prompts->dialogs, QStringList {u"danger|تنبيه|missing employee or user id"_s});
    QVERIFY(!c->isLoading.peek());
    QCOMPARE(_navigator->currentRoute(), u"/base"_s);
}

void TestEmployeeAccountPermissionsController::applyLoaded_data()
{
    QTest::addColumn<EmployeeAccountPermissions>("set");
    QTest::addColumn<QString>("salary");
    QTest::addColumn<QString>("checkIn");
    QTest::addColumn<QString>("checkOut");
    QTest::addColumn<bool>("delegation");
    QTest::addColumn<QTime>("arrival");

    EmployeeAccountPermissions none = employeeSet();
    QTest::newRow("salary missing, no rates, no delegation") << none << u""_s << u""_s << u""_s << false << QTime(9, 0);
    // Covers number formatting: 1500000 must appear as plain digits, 0.5 keeps its fraction and
    // 250.0 loses its empty one. One delegated id is enough to switch delegation on, and without
    // an own start time the effective 08:15 is used.
    EmployeeAccountPermissions big = employeeSet();
    big.salary = 1500000;
    big.checkInDeductionPerMinute = 0.5;
    big.checkOutDeductionPerMinute = 250.0;
    big.leaveManageEmployeeIds = {u"e2"_s};
    big.effectiveWorkStartTime = u"08:15"_s;
    QTest::newRow("whole salary without grouping, fractions kept, one delegated")
        << big << u"1500000"_s << u"0.5"_s << u"250"_s << true << QTime(8, 15);
    // A zero amount is shown as an empty field, just like a missing one. Both start times are set
    // here, and the employee's own 07:00 wins over the effective 08:15.
    EmployeeAccountPermissions zero = employeeSet();
    zero.salary = 0;
    zero.checkInDeductionPerMinute = 0;
    zero.workStartTime = u"07:00"_s;
    zero.effectiveWorkStartTime = u"08:15"_s;
    QTest::newRow("salary 0 and rate 0 empty, own time first")
        << zero << u""_s << u""_s << u""_s << false << QTime(7, 0);
}

void TestEmployeeAccountPermissionsController::applyLoaded()
{
    QFETCH(EmployeeAccountPermissions, set);
    QFETCH(QString, salary);
    QFETCH(QString, checkIn);
    QFETCH(QString, checkOut);
    QFETCH(bool, delegation);
    QFETCH(QTime, arrival);
    // Built without ids and never loaded, so the values checked below come from applyLoaded() or
    // from the controller's defaults.
    EmployeeAccountPermissionsController c(std::nullopt, std::nullopt);
    _server->clearRecordedRequests();
    c.applyLoaded(set);
    QCOMPARE(c.salaryField.peek(), salary);
    QCOMPARE(c.checkInDeductionField.peek(), checkIn);
    QCOMPARE(c.checkOutDeductionField.peek(), checkOut);
    QCOMPARE(c.leaveManageEnabled.peek(), delegation);
    QCOMPARE(c.leaveManageEmployeeIds.peek(), set.leaveManageEmployeeIds);
    QCOMPARE(c.arrival.peek(), arrival);
    // No row sets an end time, so this checks the 17:00 default each time, as 09:00 is the default
    // for arrival in the first row.
    QCOMPARE(c.departure.peek(), QTime(17, 0));
    // No branch id in the set: no colleagues are asked for.
    QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/employees"_s));
    QVERIFY(!_server->lastRequest("GET", "/employees"));
    QVERIFY(c.leaveManageCandidates.peek().isEmpty());
}

void TestEmployeeAccountPermissionsController::adminEmailCheck()
{
    // Created before the page opens, so the delay started by the loaded email already runs on
    // manual time.
    platform::ManualTimers timers;
    const QString user = _adminUserId(u"karrada.admin@rafidain-demo.iq"_s);
    EmployeeAccountPermissionsController *c = _open({{u"branch_admin_user_id"_s, user}});
    QSignalSpy checked(c, &EmployeeAccountPermissionsController::emailCheckFinished);
    // Loading filled the email field, and that alone schedules a check. The address belongs to
    // this very account, so it counts as available only because the request excludes the account's
    // own user id.
    timers.advance(EmployeeAccountPermissionsController::kEmailCheckDelay);
    QVERIFY(checked.wait(5000));
    QCOMPARE(c->emailAvailable.peek(), std::optional<bool>(true));
    const auto asked = _server->lastRequest("GET", "/branch-admins/check-email");
    QVERIFY(asked);
    QVERIFY(QString::fromStdString(asked->query).contains(u"exclude_user_id="_s + user));

    // The same text again: no second request.
    _server->clearRecordedRequests();
    // Only the surrounding spaces differ. The comparison with the last checked address is made on
    // trimmed text, so the delay passes without a request.
    c->emailField.set(u" karrada.admin@rafidain-demo.iq "_s);
    timers.advance(EmployeeAccountPermissionsController::kEmailCheckDelay);
    QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/branch-admins/check-email"_s));
    QVERIFY(!_server->lastRequest("GET", "/branch-admins/check-email"));

    // A taken address whose answer arrives after the field changed: dropped.
    c->emailField.set(u"manager@rafidain-demo.iq"_s);
    timers.advance(EmployeeAccountPermissionsController::kEmailCheckDelay);
    // The field changes while the check for the manager's address is under way. The new address's
    // own delay has not been advanced, so the next signal belongs to the old request: it is still
    // emitted, but its answer is not applied and the earlier true stands.
    c->emailField.set(u"someone.new@rafidain-demo.iq"_s);
    QVERIFY(checked.wait(5000));
    QCOMPARE(c->emailAvailable.peek(), std::optional<bool>(true));
    timers.advance(EmployeeAccountPermissionsController::kEmailCheckDelay);
    QVERIFY(checked.wait(5000));
    QCOMPARE(c->emailAvailable.peek(), std::optional<bool>(true));
    // Same address again, this time left in place until the answer arrives. The false here proves
    // that the address really is taken, and so that the true above was not simply the server's
    // reply.
    c->emailField.set(u"manager@rafidain-demo.iq"_s);
    timers.advance(EmployeeAccountPermissionsController::kEmailCheckDelay);
    QVERIFY(checked.wait(5000));
    QCOMPARE(c->emailAvailable.peek(), std::optional<bool>(false));
}

void TestEmployeeAccountPermissionsController::employeeAccountSendsNoEmailCheck()
{
    platform::ManualTimers timers;
    EmployeeAccountPermissionsController *c = _open({{u"employee_id"_s, _employeeIdOf(u"1001"_s)}});
    c->emailField.set(u"new@rafidain-demo.iq"_s);
    timers.advance(std::chrono::seconds(2));
    QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/branch-admins/check-email"_s));
    QVERIFY(!_server->lastRequest("GET", "/branch-admins/check-email"));
    // Empty means that availability was never asked, which is distinct from false for a taken
    // address.
    QCOMPARE(c->emailAvailable.peek(), std::nullopt);
}

void TestEmployeeAccountPermissionsController::payload_data()
{
    QTest::addColumn<FillPermissions>("fill");
    QTest::addColumn<QString>("body"); // "" when the save is refused
    QTest::addColumn<QString>("refusal");

    // Padded email and unsorted branches on purpose: the email is sent trimmed, while the branch
    // ids keep the order b2, b1 in which they were chosen.
    const auto admin = [](EmployeeAccountPermissionsController &c) {
        c.isBranchAdminAccount.set(true);
        c.emailField.set(u" a@b.iq "_s);
        c.selectedBranchIds.set({u"b2"_s, u"b1"_s});
    };
    // Values as a user might type them. " E7 " is trimmed, the commas in "1,250,000" are dropped
    // as grouping to give 1250000.0, and 16:05 checks that minutes are padded to two digits.
    const auto employee = [](EmployeeAccountPermissionsController &c) {
        c.employeeNumberField.set(u" E7 "_s);
        c.salaryField.set(u"1,250,000"_s);
        c.isMonthlySalary.set(false);
        c.arrival.set(QTime(8, 30));
        c.departure.set(QTime(16, 5));
        c.checkInDeductionField.set(u"0.5"_s);
        c.allowedLateMinutesField.set(u"10"_s);
    };
    using Fill = FillPermissions;
    QTest::newRow("administrator with both switches off: five keys")
        << Fill(admin)
        << uR"({"account_type":"branch_admin","email":"a@b.iq","branch_ids":["b2","b1"],"attendance_enabled":false,"tasks_enabled":false})"_s
        << u""_s;
    // Unlike the email, the password keeps its spaces. The row above leaves it blank and expects
    // no password key at all, so an untouched field does not send an empty password.
    QTest::newRow("administrator's typed password is sent as typed") << Fill([admin](
                                                                                 EmployeeAccountPermissionsController
                                                                                     &c) {
        admin(c);
        c.passwordField.set(u" pa ss "_s);
    }) << uR"({"account_type":"branch_admin","email":"a@b.iq","branch_ids":["b2","b1"],"attendance_enabled":false,"tasks_enabled":false,"password":" pa ss "})"_s
                                                                     << u""_s;
    // Emptied deductions and minutes go out as explicit nulls rather than being left out. Fixed
    // hours send both times and a null for the required hours.
    QTest::newRow("employee: emptied deduction and minutes are null")
        << Fill(employee)
        << uR"({"account_type":"employee","employee_number":"E7","leave_manage_employee_ids":[],"salary":1250000.0,"salary_type":"daily","flexible_work_hours_enabled":false,"work_start_time":"08:30","work_end_time":"16:05","flexible_required_work_hours":null,"full_day_absence_deduction_enabled":true,"check_in_deduction_per_minute":0.5,"check_out_deduction_per_minute":null,"allowed_late_minutes":10,"allowed_early_checkout_minutes":null})"_s
        << u""_s;
    // Here a comma is a decimal separator, so "7,5" becomes 7.5, whereas in the salary it groups
    // digits. With the salary field empty its key is absent, unlike the deductions, which become
    // null.
    QTest::newRow("flexible hours 7,5: 7.5 and both times null") << Fill([](EmployeeAccountPermissionsController &c) {
        c.employeeNumberField.set(u"E7"_s);
        c.flexibleWorkHours.set(true);
        c.flexibleRequiredHoursField.set(u"7,5"_s);
        c.leaveManageEnabled.set(true);
        c.leaveManageEmployeeIds.set({u"e9"_s});
    }) << uR"({"account_type":"employee","employee_number":"E7","leave_manage_employee_ids":["e9"],"salary_type":"monthly","flexible_work_hours_enabled":true,"work_start_time":null,"work_end_time":null,"flexible_required_work_hours":7.5,"full_day_absence_deduction_enabled":true,"check_in_deduction_per_minute":null,"check_out_deduction_per_minute":null,"allowed_late_minutes":null,"allowed_early_checkout_minutes":null})"_s
                                                                 << u""_s;
    // 30 lies above the upper limit of 24, and an empty field is refused as well because flexible
    // hours need a number. The lambda copies the text, since it runs in payload() long after this
    // loop variable is gone.
    for (const QString &hours : {u"30"_s, u""_s}) {
        QTest::addRow("flexible hours '%s' refused", qPrintable(hours)) << Fill(
            [hours](EmployeeAccountPermissionsController &c) {
                c.employeeNumberField.set(u"E7"_s);
                c.flexibleWorkHours.set(true);
                c.flexibleRequiredHoursField.set(hours);
            }) << u""_s << u"أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات"_s;
    }
    // A deduction does not accept a decimal comma, although the required hours do. The message
    // quotes the field's label so the user can find the entry.
    QTest::newRow("deduction 1,5 refused naming the field") << Fill([](EmployeeAccountPermissionsController &c) {
        c.employeeNumberField.set(u"E7"_s);
        c.checkOutDeductionField.set(u"1,5"_s);
    }) << u""_s << u"أدخل رقماً صالحاً في «خصم المغادرة بالدقيقة (انصراف)» أو اترك الحقل فارغاً"_s;
    // Minutes must be whole: "2.5" would pass as a deduction but is refused here.
    QTest::newRow("minutes with a fraction refused") << Fill([](EmployeeAccountPermissionsController &c) {
        c.employeeNumberField.set(u"E7"_s);
        c.allowedEarlyCheckoutMinutesField.set(u"2.5"_s);
    }) << u""_s << u"أدخل رقماً صالحاً في «الانصراف المبكر المسموح (دقيقة)» أو اترك الحقل فارغاً"_s;
    QTest::newRow("delegation on with nobody chosen refused") << Fill([](EmployeeAccountPermissionsController &c) {
        c.employeeNumberField.set(u"E7"_s);
        c.setLeaveManageEnabled(true);
    }) << u""_s << u"اختر موظفاً واحداً على الأقل أو أوقف التفويض."_s;
    QTest::newRow("administrator without a branch refused") << Fill([](EmployeeAccountPermissionsController &c) {
        c.isBranchAdminAccount.set(true);
        c.emailField.set(u"a@b.iq"_s);
    }) << u""_s << u"اختر فرع واحد على الأقل"_s;
}

void TestEmployeeAccountPermissionsController::payload()
{
    QFETCH(FillPermissions, fill);
    QFETCH(QString, body);
    QFETCH(QString, refusal);
    EmployeeAccountPermissionsController c(std::nullopt, std::nullopt);
    fill(c);
    // Filled by buildPayload(), which returns the refusal text, or an empty string when the form
    // is accepted. The content is not checked after a refusal.
    json::Json sent;
    QCOMPARE(c.buildPayload(sent), refusal);
    // Compared as text, so key order and number format count too: keys appear in the order they
    // were added, and a salary of 1250000 must be written as 1250000.0.
    if (!body.isEmpty())
        QCOMPARE(QString::fromStdString(sent.dump()), body);
}

void TestEmployeeAccountPermissionsController::saveChoosesTheService_data()
{
    QTest::addColumn<bool>("withEmployee");
    QTest::addColumn<bool>("withUser");
    QTest::addColumn<bool>("switchToEmployee");
    QTest::addColumn<QString>("service");
    QTest::newRow("employee id: the employee service") << true << false << false << u"employees"_s;
    QTest::newRow("both ids: the employee service") << true << true << false << u"employees"_s;
    // The service follows the id the page was opened with, not the account type chosen on the
    // form. Switching to employee changes what is sent, yet the request still goes to the
    // administrator's path.
    QTest::newRow("user id alone, switched to employee: the administrators service")
        << false << true << true << u"branch-admins"_s;
}

void TestEmployeeAccountPermissionsController::saveChoosesTheService()
{
    QFETCH(bool, withEmployee);
    QFETCH(bool, withUser);
    QFETCH(bool, switchToEmployee);
    QFETCH(QString, service);
    const QString user = _adminUserId(u"karrada.admin@rafidain-demo.iq"_s);
    QVariantMap argument;
    if (withEmployee)
        argument.insert(u"employee_id"_s, _employeeIdOf(u"1002"_s));
    if (withUser)
        argument.insert(u"branch_admin_user_id"_s, user);
    EmployeeAccountPermissionsController *c = _open(argument);
    if (switchToEmployee) {
        c->setAccountType(false);
        c->employeeNumberField.set(u"KARRADA1"_s);
    }
    // Only the chosen branch is evaluated, so the employee id is dereferenced only in rows that
    // opened the page with one.
    const std::string id = (service == u"employees" ? *c->loadedEmployeeId() : user).toStdString();
    _server->clearRecordedRequests();
    awaitTask(c->save());
    QVERIFY(_server->lastRequest("PATCH", "/" + service.toStdString() + "/" + id + "/account-permissions"));
    // A change of type ends the account's sessions: the info dialog says so.
    QCOMPARE(_prompts->dialogs,
        QStringList {switchToEmployee
                ? u"info|تم الحفظ|تم تغيير نوع الحساب أو بيانات الدخول. سيُطلب من المستخدم إعادة تسجيل الدخول."_s
                : u"success|تم الحفظ|تم تحديث الصلاحيات بنجاح."_s});
    // A successful save closes the page with true, the value handed to whoever pushed the route.
    // Awaiting moves the task out, so the optional is cleared afterwards to keep cleanup() from
    // handling a spent task.
    QCOMPARE(awaitTask(std::move(*_pushed)), QVariant(true));
    _pushed.reset();
}

void TestEmployeeAccountPermissionsController::failedSaveKeepsTheEntries()
{
    EmployeeAccountPermissionsController *c = _open({{u"employee_id"_s, _employeeIdOf(u"1002"_s)}});
    c->employeeNumberField.set(u"1003"_s); // another employee's number
    c->salaryField.set(u"990000"_s);
    awaitTask(c->save());
    // Exactly one dialog, and only its kind and title are checked. The entries stay as typed,
    // saving is switched off again and the page remains open, so the user can correct the number
    // and retry.
    QCOMPARE(_prompts->dialogs.size(), 1);
    QVERIFY(_prompts->dialogs.first().startsWith(u"warning|تنبيه|"_s));
    QCOMPARE(c->employeeNumberField.peek(), u"1003"_s);
    QCOMPARE(c->salaryField.peek(), u"990000"_s);
    QVERIFY(!c->isSaving.peek());
    QCOMPARE(_navigator->currentRoute(), u"/branch/employee-account-permissions"_s);
}

void TestEmployeeAccountPermissionsController::typeSwitchAndDelegation()
{
    EmployeeAccountPermissionsController *c = _open({{u"employee_id"_s, _employeeIdOf(u"1006"_s)}});
    // Colleagues are fetched separately from the account, and their signal arrives after
    // loadFinished, which is why a spy attached this late still catches it.
    QSignalSpy colleagues(c, &EmployeeAccountPermissionsController::leaveManageCandidatesFinished);
    QVERIFY(colleagues.wait(5000));
    QVERIFY(c->leaveManageEnabled.peek());
    QCOMPARE(c->leaveManageEmployeeIds.peek().size(), 2);
    QVERIFY(!c->leaveManageCandidates.peek().isEmpty());
    // Delegation is offered only to active colleagues, and never to the employee whose account is
    // being edited.
    for (const EmployeeListRow &row : c->leaveManageCandidates.peek())
        QVERIFY(row.isActive && row.id != *c->loadedEmployeeId());

    // Unticking never turns the delegation off; ticking turns it on.
    const QStringList chosen = c->leaveManageEmployeeIds.peek();
    for (const QString &id : chosen)
        c->toggleLeaveManageEmployee(id, false);
    // Delegation is now on with nobody chosen, the very state that buildPayload() refuses. The
    // user has to pick someone or switch it off.
    QVERIFY(c->leaveManageEnabled.peek());
    c->setLeaveManageEnabled(false);
    c->toggleLeaveManageEmployee(chosen.first(), true);
    QVERIFY(c->leaveManageEnabled.peek());

    // Switching to administrator drops both the delegation switch and the chosen ids, so they
    // cannot return unnoticed after switching back.
    c->setAccountType(true);
    QVERIFY(!c->leaveManageEnabled.peek());
    QVERIFY(c->leaveManageEmployeeIds.peek().isEmpty());
    c->attendanceEnabled.set(true);
    // Switching back to employee clears the attendance switch, which was set while the account was
    // an administrator's, and starts a new load of colleagues. The wait below lets that load
    // finish before the search uses the list.
    c->setAccountType(false);
    QVERIFY(!c->attendanceEnabled.peek());
    QVERIFY(colleagues.wait(5000));

    // The query keeps the text exactly as typed, spaces included, while the filter has to ignore
    // those spaces to find the name. The result must be a real subset: neither empty nor the whole
    // list.
    c->leaveManageSearchField.set(u"  الموسوي "_s);
    QCOMPARE(c->leaveManageQuery.peek(), u"  الموسوي "_s);
    const QList<EmployeeListRow> found = c->filteredLeaveManageCandidates();
    QVERIFY(!found.isEmpty() && found.size() < c->leaveManageCandidates.peek().size());
    for (const EmployeeListRow &row : found)
        QVERIFY(row.fullName.contains(u"الموسوي"_s));
    c->clearLeaveManageSearch();
    QCOMPARE(c->filteredLeaveManageCandidates().size(), c->leaveManageCandidates.peek().size());
}

void TestEmployeeAccountPermissionsController::latestColleagueLoadWins()
{
    EmployeeAccountPermissionsController *c = _open({{u"employee_id"_s, _employeeIdOf(u"1006"_s)}});
    QSignalSpy colleagues(c, &EmployeeAccountPermissionsController::leaveManageCandidatesFinished);
    QVERIFY(colleagues.wait(5000));
    // Size after a single undisturbed load, used below to show that the overlapping loads neither
    // add to the list nor shorten it.
    const qsizetype all = c->leaveManageCandidates.peek().size();
    // Two overlapping loads: only the one started last is applied.
    c->setAccountType(false);
    // The type is already employee, yet each call starts another load, and this one makes the
    // previous one stale before it can answer.
    c->setAccountType(false);
    // The spy already holds one signal from the first load. Reaching 2 rather than 3 means the
    // replaced load ends without emitting anything.
    QTRY_COMPARE_WITH_TIMEOUT(colleagues.size(), 2, 5000);
    // Gives a late answer from the replaced load time to arrive. The count is then compared again,
    // since reaching 2 once does not exclude a third signal.
    QVERIFY(testsupport::settleAfter([] { return true; }));
    QCOMPARE(colleagues.size(), 2);
    QCOMPARE(c->leaveManageCandidates.peek().size(), all);
    // The loading flag must end up off even though one of the loads was discarded.
    QVERIFY(!c->isLoadingLeaveManageCandidates.peek());
}

// With Qt Widgets in use this creates a QApplication, which the QWidget pages need. The moc output
// is included below because the test class, with its Q_OBJECT macro, is defined in a source file
// and not in a header.
QTEST_MAIN(TestEmployeeAccountPermissionsController)
#include "tst_employee_account_permissions_controller.moc"
