/*
 * Drives the add, edit and copy employee form through its controller against a test server, then
 * checks the dialogs shown, the requests sent and the data stored. init() builds a fresh
 * environment, scripted prompts and a navigator for each test; _open() pushes the form route and
 * returns its controller once loading has ended. Tests set the controller's fields, await its
 * tasks and compare what the server recorded. The server is started once for the class, so saved
 * employees carry numbers of their own. A form that has closed is recognised by the navigator
 * being back on "/base".
 */
#include "bindings/add_employee_binding.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/common_prompts.h"
#include "controller/employees/add_employee_controller.h"
#include "rules/employee_form_values.h"
#include "rules/work_time_hhmm.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"
#include "service_layer/finance_api_service.h"

#include "platform/controller_registry.h"
#include "platform/manual_timers.h"
#include "platform/navigator.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/fake_platform_services.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_images.h"
#include "support/text_language.h"

#include <nlohmann/json.hpp>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

// Records every dialog and answers the pickers as the test says.
class ScriptedPrompts final : public CommonPrompts
{
public:
    // One entry per dialog, in the order shown. An empty title leaves two bars together, as in
    // "warning||message", so a comparison of the whole list also proves that no further dialog
    // appeared.
    QStringList dialogs; // "warning|title|message"
    // What the next pickers return. An empty optional plays the user who dismisses the picker
    // without choosing.
    std::optional<QDate> day;
    std::optional<QTime> time;
    // The arguments each picker was opened with, so a test can check the initial value and the
    // range and not just the result.
    QStringList asked;
    QCoro::Task<> showDialog(DialogKind kind, QString message, QString title) override
    {
        // Indexed by the enum's numeric value, so the names must stay in the order of DialogKind's
        // enumerators; a new kind needs an entry here or at() asserts.
        static const QStringList kinds {u"info"_s, u"warning"_s, u"success"_s, u"danger"_s};
        dialogs << kinds.at(static_cast<int>(kind)) + u'|' + title + u'|' + message;
        // Finishes at once, as if the user had closed the dialog, so a save that awaits a dialog
        // runs on without any input.
        co_return;
    }
    QCoro::Task<std::optional<QDate>> pickDate(QDate initial, QDate first, QDate last) override
    {
        asked << u"date %1 %2 %3"_s.arg(
            initial.toString(Qt::ISODate), first.toString(Qt::ISODate), last.toString(Qt::ISODate));
        co_return day;
    }
    QCoro::Task<std::optional<QTime>> pickTime(QTime initial) override
    {
        asked << u"time "_s + initial.toString(u"HH:mm"_s);
        co_return time;
    }
};

using Json = nlohmann::ordered_json;

// Lists the top-level keys of a request body. The tests need it to prove a key absent: operator[]
// on a const Json requires the key to exist, so it cannot be used to ask whether one was sent.
QStringList keysOf(const Json &body)
{
    QStringList keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys << QString::fromStdString(it.key());
    return keys;
}

} // namespace

// Qt Test runs the private slots: initTestCase() once, then init() and cleanup() around each test
// and, where a _data slot supplies rows, around each row. A row therefore starts with a new form
// and new fakes, but with the same server.
class TestAddEmployeeController final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void modeFromTheArguments_data();
    void modeFromTheArguments();
    void editLoadFillsOwnTermsAndDocuments();
    void failedLoadShowsTheErrorAndCloses();
    void addModeTakesTheOrganisationDefaults();
    void createChecksInOrder_data();
    void createChecksInOrder();
    void createSendsTheFormAndUploadsInOrder();
    void failingDocumentUploadWarnsAndTheSaveCompletes();
    void failedStepWarnsWithItsPrefixAndTheSaveGoesOn_data();
    void failedStepWarnsWithItsPrefixAndTheSaveGoesOn();
    void addAnotherClearsTheForm();
    void copyIsFiledUnderTheCurrentBranch();
    void editSendsNullsDeletesBeforeUploadingAndClosesWithTheReread();
    void editKeepsFractionalRatesAndEmptiedQuotas();
    void numberTypedAndClearedWithinTheDelaySendsNothing();
    void editNumberCheckExcludesTheEmployee();
    void lateAnswerForAnEarlierNumberIsDropped();
    void datePickerKeepsTheInitialDateInsideTheRange();
    void documentSlots();
    void weekdayNamesFollowTheInterfaceLanguage_data();
    void weekdayNamesFollowTheInterfaceLanguage();
    void aNewEmployeeCountsFromHisFirstWorkingDay_data();
    void aNewEmployeeCountsFromHisFirstWorkingDay();

private:
    // Opens the form and waits for its first load. The registry owns the controller, so the
    // pointer is good only until cleanup() clears the registry or the page gives it up.
    AddEmployeeController *_open(const QVariantMap &argument = {});
    void _registerBranchHome(int branchIndex = 0);
    QString _employeeIdOf(const QString &number);
    QString _image(const QString &name);
    void _fillValidCreate(AddEmployeeController *c, const QString &number);

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<testsupport::FakePlatformServices> _fakes;
    std::unique_ptr<platform::Navigator> _navigator;
    // Installed by raw pointer, so it must outlive its time as the active prompts; cleanup() puts
    // _previous back before releasing it.
    std::unique_ptr<ScriptedPrompts> _prompts;
    testsupport::PromptSet _previous;
    // The pending result of the pushed form route. Awaiting it yields what the form closed with:
    // an invalid QVariant after a create, the reread EmployeeDetail after an edit.
    std::optional<QCoro::Task<QVariant>> _pushed;
    // Fetched anew in init(). The tests rely on its order: index 0 is the "main" branch of the
    // data rows and index 1 the "second".
    QList<BranchItem> _branches;
    // Holds the image files the tests upload; the directory lives as long as the test object, so
    // returned paths stay valid through a whole test.
    QTemporaryDir _files;
};

void TestAddEmployeeController::initTestCase()
{
    // Recording has to be switched on here, because lastRequest() and recordedRequests() are what
    // the tests use to see the bodies and the order of the calls.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestAddEmployeeController::init()
{
    // The order matters: the session must be signed in before the branches are fetched below, and
    // the prompts must be installed before any form is opened.
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    _env->signInAs(*_server, "org_admin");
    freshControllers();
    _fakes = std::make_unique<testsupport::FakePlatformServices>();
    _prompts = std::make_unique<ScriptedPrompts>();
    _previous = testsupport::installPrompts(_prompts.get());
    _navigator = std::make_unique<platform::Navigator>();
    // Both routes show a blank QWidget, since only the controller is under test. The binding on
    // the second route is what puts AddEmployeeController into the registry, where _open() finds
    // it.
    _navigator->setRoutes({platform::Route {u"/base"_s, [](const QVariant &) { return new QWidget; }, nullptr},
        platform::Route {u"/branch/add-employee"_s, [](const QVariant &) { return new QWidget; },
            std::make_shared<AddEmployeeBinding>()}});
    (void)_navigator->push(u"/base"_s);
    // Fetched before the record is cleared, so that a test does not find these calls among its
    // own.
    _branches = awaitTask(BranchesApiService().fetchAllBranches()).items;
    _server->clearRecordedRequests();
}

void TestAddEmployeeController::cleanup()
{
    // Teardown runs from the users to what they use: the pending route first, then the prompts'
    // registration, the controllers and the navigator, and only then the fakes and the API
    // environment they may call.
    _pushed.reset();
    testsupport::installPrompts(_previous);
    platform::ControllerRegistry::instance().clear();
    _navigator.reset();
    // No event loop runs between tests, so objects released with deleteLater() would linger.
    // Delivering the deferred deletes here destroys them while the fakes and the environment still
    // exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _prompts.reset();
    _fakes.reset();
    _env.reset();
}

AddEmployeeController *TestAddEmployeeController::_open(const QVariantMap &argument)
{
    // An empty map is passed as an invalid QVariant, which is how the route looks when it is
    // pushed with no argument at all. The task is kept so that a test can await the form's result
    // later.
    _pushed.emplace(_navigator->push(u"/branch/add-employee"_s, argument.isEmpty() ? QVariant() : argument));
    auto *controller = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    // The spy sees only signals emitted after it is made, so it has to be connected straight after
    // the push, with no event processing in between; otherwise the wait would run its full ten
    // seconds and abort.
    QSignalSpy finished(controller, &AddEmployeeController::bootstrapFinished);
    if (!finished.wait(10'000))
        qFatal("the form did not start");
    return controller;
}

void TestAddEmployeeController::_registerBranchHome(int branchIndex)
{
    // Stands for the open branch workspace, from which a create takes its branch. Tests that save
    // a new employee call this first; without it the save stops with the "no branch" warning.
    platform::ControllerRegistry::instance().put(std::make_unique<BranchHomeController>(_branches.at(branchIndex)));
}

QString TestAddEmployeeController::_employeeIdOf(const QString &number)
{
    // Looks the id up by employee number, because ids come from the server. This sends a request
    // that is recorded too, so call it before clearRecordedRequests() when a test compares the
    // order of calls.
    for (const EmployeeListRow &row : awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt)).items) {
        if (row.employeeNumber == number)
            return row.id;
    }
    // qFatal() does not return, so no value is needed after it; an unknown number ends the whole
    // run and not just one test.
    qFatal("no such employee");
}

QString TestAddEmployeeController::_image(const QString &name)
{
    // Writes a real PNG, which the server accepts, unlike the plain-text files with a .png name
    // that other tests use to provoke a refusal. Using the same name again overwrites the earlier
    // file.
    const QString path = _files.filePath(name);
    QFile file(path);
    const std::string bytes = testsupport::encodedImage("PNG");
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.data(), static_cast<qint64>(bytes.size())) <= 0)
        qFatal("cannot write the test image");
    return path;
}

void TestAddEmployeeController::_fillValidCreate(AddEmployeeController *c, const QString &number)
{
    // A set of values that passes each check of a create, so a test can spoil one field and know
    // the refusal comes from it. The spaces around the name and the commas in the salary are
    // deliberate: the request must carry the trimmed name and 1500000.0. The phone stays blank,
    // which is allowed, while the first payment date is required for a monthly salary.
    c->fullNameField.set(u"  كريم ناصر "_s);
    c->jobTitleField.set(u"مبرمج"_s);
    c->employeeNumberField.set(number);
    c->passwordField.set(u"secret1"_s);
    c->salaryField.set(u"1,500,000"_s);
    c->firstPaymentField.set(u"2025/03/10"_s);
}

void TestAddEmployeeController::modeFromTheArguments_data()
{
    QTest::addColumn<QVariantMap>("argument");
    QTest::addColumn<bool>("editing");
    QTest::addColumn<bool>("copying");
    // The roles are turned into ids in the test body, as the ids are known only once init() has
    // fetched the branches.
    QTest::addColumn<QString>("branch"); // "main", "second" or "" (none)

    QTest::newRow("no argument: add without a branch") << QVariantMap() << false << false << u""_s;
    QTest::newRow("employee id of spaces: add")
        << QVariantMap {{u"employee_id"_s, u"   "_s}} << false << false << u""_s;
    QTest::newRow("both ids: edit, the template ignored")
        << QVariantMap {{u"employee_id"_s, u"1001"_s}, {u"copy_from_employee_id"_s, u"1008"_s}} << true << false
        << u"main"_s;
    QTest::newRow("copy with a branch keeps the route's") << QVariantMap {{u"copy_from_employee_id"_s, u"1008"_s},
        {u"branch_id"_s, u"main"_s}} << false << true << u"main"_s;
    QTest::newRow("copy without a branch takes the template's")
        << QVariantMap {{u"copy_from_employee_id"_s, u"1008"_s}} << false << true << u"second"_s;
    QTest::newRow("edit naming another branch takes the employee's")
        << QVariantMap {{u"employee_id"_s, u"1008"_s}, {u"branch_id"_s, u"main"_s}} << true << false << u"second"_s;
}

void TestAddEmployeeController::modeFromTheArguments()
{
    QFETCH(QVariantMap, argument);
    QFETCH(bool, editing);
    QFETCH(bool, copying);
    QFETCH(QString, branch);
    const QString mainId = _branches.at(0).id;
    const QString secondId = _branches.at(1).id;
    // The rows name employees by number and branches by role; the route takes ids.
    for (const QString &key : {u"employee_id"_s, u"copy_from_employee_id"_s}) {
        // The id is wrapped in spaces so that each row also checks the trimming. An argument made
        // of spaces alone is left as it is, since it must count as no id and open the form in add
        // mode.
        if (argument.contains(key) && !argument.value(key).toString().trimmed().isEmpty())
            argument[key] = u" "_s + _employeeIdOf(argument.value(key).toString()) + u" "_s;
    }
    if (argument.contains(u"branch_id"_s))
        argument[u"branch_id"_s] = mainId;
    AddEmployeeController *c = _open(argument);
    QCOMPARE(c->isEditing(), editing);
    QCOMPARE(c->isCopyFromEmployee(), copying);
    // An empty role means that the form has no branch at all, which is an empty optional and not
    // an empty string.
    const std::optional<QString> expected
        = branch.isEmpty() ? std::nullopt : std::optional(branch == u"main"_s ? mainId : secondId);
    QCOMPARE(c->branchId(), expected);
    QVERIFY(!c->isLoading.peek());
    // A copy takes over the template's terms, such as the job title, but leaves blank what
    // identifies a person: the name and the employee number.
    if (copying) {
        QVERIFY(c->fullNameField.peek().isEmpty());
        QVERIFY(c->employeeNumberField.peek().isEmpty());
        QVERIFY(!c->jobTitleField.peek().isEmpty());
    }
}

void TestAddEmployeeController::editLoadFillsOwnTermsAndDocuments()
{
    AddEmployeeController *c = _open({{u"employee_id"_s, _employeeIdOf(u"1010"_s)}});
    QCOMPARE(c->fullNameField.peek(), u"رقية محمود البياتي"_s);
    QVERIFY(c->hasOwnWorkTimes.peek());
    QCOMPARE(c->workStart.peek(), QTime(8, 0));
    QCOMPARE(c->workEnd.peek(), QTime(15, 0));
    // Saturday, Sunday, Monday to Wednesday.
    QCOMPARE(c->weekdayToggles.peek(), (QList<bool> {true, true, true, true, false, false, true}));
    QCOMPARE(c->checkInDeductionField.peek(), u"0.5"_s);
    QCOMPARE(c->checkOutDeductionField.peek(), u"250"_s);
    QVERIFY(c->autoIfpEnabled.peek());
    QCOMPARE(c->autoIfpTime.peek(), QTime(11, 30));
    // The toggles start at Sunday, so this is Sunday, Tuesday and Thursday. It differs from the
    // working days above, which shows that the two sets are loaded separately.
    QCOMPARE(c->autoIfpWeekdayToggles.peek(), (QList<bool> {true, false, true, false, true, false, false}));
    QCOMPARE(c->autoIfpDurationField.peek(), u"10"_s);
    // Amounts are shown with thousands separators, so 2500 becomes "2,500", while the 250 above
    // needs none and 0.5 keeps its fraction.
    QCOMPARE(c->autoIfpDeductionField.peek(), u"2,500"_s);
    QCOMPARE(c->idDocuments.peek().size(), 2);
    // Documents that came with the employee are stored ones, not files waiting for upload; a save
    // must not send them again.
    QVERIFY(!c->idDocuments.peek().first().isLocal());
    QCOMPARE(c->pageTitle(), u"تعديل بيانات الموظف"_s);

    // A delegate with own times shows the schedule.
    AddEmployeeController *delegate = _open({{u"employee_id"_s, _employeeIdOf(u"1011"_s)}});
    QVERIFY(delegate->isDelegate.peek());
    QVERIFY(delegate->hasOwnWorkTimes.peek());
    QVERIFY(delegate->showWorkScheduleFields());
    QCOMPARE(delegate->workStart.peek(), QTime(7, 30));
}

void TestAddEmployeeController::failedLoadShowsTheErrorAndCloses()
{
    AddEmployeeController *c = _open({{u"employee_id"_s, u"no-such-employee"_s}});
    QVERIFY(!c->isLoading.peek());
    QCOMPARE(_prompts->dialogs.size(), 1);
    QVERIFY2(_prompts->dialogs.first().startsWith(u"danger|خطأ|"_s), qPrintable(_prompts->dialogs.first()));
    // The text of the caught error is shown to the user, so a technical prefix must not reach the
    // dialog.
    QVERIFY(!_prompts->dialogs.first().contains(u"Exception: "_s));
    // The form closes through the event loop after the dialog, so the route is polled instead of
    // being compared once.
    QTRY_COMPARE(_navigator->currentRoute(), u"/base"_s);
}

void TestAddEmployeeController::addModeTakesTheOrganisationDefaults()
{
    AddEmployeeController *c = _open();
    QVERIFY(c->orgWorkTimesLoaded());
    QCOMPARE(hhmmFromTimeOfDay(c->workStart.peek()), c->orgDefaultWorkStart().value());
    // Compared as sets, with the toggles first converted from rows to weekday numbers, because the
    // form and the organisation hold the days in different shapes.
    QVERIFY(sameWeekdaySets(weekdaysFromRowEnabled(c->weekdayToggles), c->orgWorkingWeekdays().value()));
    QCOMPARE(c->pageTitle(), u"اضافة موظف"_s);
}

void TestAddEmployeeController::createChecksInOrder_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");
    // Kept as an int so that -1 can mark a refusal that is not tied to a form field.
    QTest::addColumn<int>("refused"); // the EmployeeFormField the refusal names, -1 for none
    using F = EmployeeFormField;
    const auto named = [](F field) { return static_cast<int>(field); };

    QTest::newRow("short name") << u"name"_s << u" ك "_s << u"يرجى إدخال اسم الموظف"_s << named(F::fullName);
    QTest::newRow("ten-digit phone") << u"phone"_s << u"0770123456"_s << u"رقم الهاتف يجب أن يكون 11 رقم ويبدأ بـ 07"_s
                                     << named(F::phone);
    QTest::newRow("phone beginning with 08")
        << u"phone"_s << u"08701234567"_s << u"رقم الهاتف يجب أن يكون 11 رقم ويبدأ بـ 07"_s << named(F::phone);
    QTest::newRow("short job title") << u"job"_s << u"م"_s << u"يرجى إدخال المسمى الوظيفي"_s << named(F::jobTitle);
    QTest::newRow("blank number") << u"number"_s << u"  "_s << u"يرجى إدخال معرف الموظف"_s << named(F::employeeNumber);
    QTest::newRow("five-letter password")
        << u"password"_s << u"abcde"_s << u"كلمة المرور يجب أن لا تقل عن 6 أحرف"_s << named(F::password);
    // The three automatic fingerprint rows share one message, so only the refused field tells them
    // apart. Here the value column is unused, because the test switches the days off itself.
    QTest::newRow("automatic fingerprint without days")
        << u"ifpDays"_s << u""_s << u"فعّل الوقت ويوماً واحداً على الأقل عند تفعيل البصمة التلقائية"_s
        << named(F::autoInstantFingerprintWeekdays);
    QTest::newRow("automatic fingerprint of 121 minutes")
        << u"ifpDuration"_s << u"121"_s << u"فعّل الوقت ويوماً واحداً على الأقل عند تفعيل البصمة التلقائية"_s
        << named(F::autoInstantFingerprintDuration);
    QTest::newRow("automatic fingerprint deduction in letters")
        << u"ifpDeduction"_s << u"abc"_s << u"فعّل الوقت ويوماً واحداً على الأقل عند تفعيل البصمة التلقائية"_s
        << named(F::autoInstantFingerprintDeduction);
    // Just below the lower limit of 0.5 that the message names.
    QTest::newRow("flexible hours of 0.4")
        << u"flexible"_s << u"0.4"_s << u"أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات"_s
        << named(F::flexibleHours);
    // The fault lies outside the form, so the warning is shown but no field is named.
    QTest::newRow("no branch workspace") << u"noBranch"_s << u""_s << u"لم يتم تحديد الفرع"_s << -1;
    // Dates are typed with slashes, as in 2024/02/03; the same day written with dashes is refused
    // rather than converted.
    QTest::newRow("first work day with dashes")
        << u"firstWorkDay"_s << u"2024-02-03"_s << u"يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)"_s
        << named(F::firstWorkDay);
    QTest::newRow("monthly salary without a payout date")
        << u"firstPayment"_s << u""_s << u"يرجى اختيار تاريخ أول صرف للراتب الشهري"_s << named(F::firstSalaryPayout);
}

void TestAddEmployeeController::createChecksInOrder()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    QFETCH(int, refused);
    // This one row leaves the workspace out, which is the condition it tests; the other rows need
    // it so that the save gets past the branch check.
    if (field != u"noBranch"_s)
        _registerBranchHome();
    AddEmployeeController *c = _open();
    _fillValidCreate(c, u"7001"_s);
    if (field == u"name"_s)
        c->fullNameField.set(value);
    else if (field == u"phone"_s)
        c->phoneField.set(value);
    else if (field == u"job"_s)
        c->jobTitleField.set(value);
    else if (field == u"number"_s)
        c->employeeNumberField.set(value);
    else if (field == u"password"_s)
        c->passwordField.set(value);
    else if (field.startsWith(u"ifp"_s)) {
        // The remaining fingerprint settings keep their defaults, so the one value changed below
        // is the sole reason for the refusal.
        c->autoIfpEnabled.set(true);
        if (field == u"ifpDays"_s)
            c->autoIfpWeekdayToggles.set(QList<bool>(7, false));
        else if (field == u"ifpDuration"_s)
            c->autoIfpDurationField.set(value);
        else
            c->autoIfpDeductionField.set(value);
    } else if (field == u"flexible"_s) {
        c->flexibleWorkHours.set(true);
        c->flexibleHoursField.set(value);
    } else if (field == u"firstWorkDay"_s)
        c->firstWorkDayField.set(value);
    else if (field == u"firstPayment"_s)
        c->firstPaymentField.set(value);
    // Loading the form sent requests too; after this the record holds only what save() causes.
    _server->clearRecordedRequests();
    QSignalSpy named(c, &AddEmployeeController::fieldRefused);
    awaitTask(c->save(false));
    // The whole list is compared: a save stops at its first refusal, shows one warning and sends
    // no employee. The saving flag must drop again, or the form could not be submitted a second
    // time.
    QCOMPARE(_prompts->dialogs, QStringList {u"warning||"_s + message});
    QCOMPARE(named.size(), refused < 0 ? 0 : 1);
    if (refused >= 0)
        QCOMPARE(named.first().first().value<EmployeeFormField>(), static_cast<EmployeeFormField>(refused));
    QVERIFY(!_server->lastRequest("POST", "/employees"));
    QVERIFY(!c->isSaving.peek());
}

void TestAddEmployeeController::createSendsTheFormAndUploadsInOrder()
{
    _registerBranchHome(1);
    // A copy from the main branch is filed under the workspace's branch, not the route's.
    AddEmployeeController *c = _open();
    _fillValidCreate(c, u"7101"_s);
    // The outer spaces are trimmed but the inner ones are kept in the request. The length check
    // must ignore them: 0770 123 4567 has 4 + 3 + 4 = 11 digits.
    c->phoneField.set(u" 0770 123 4567 "_s);
    // These values are accepted by the form yet left out of the request: a daily leave quota of
    // 1.5, a check-in deduction of 0 and late minutes in letters. The check-out deduction of 0.25
    // is sent, which shows that fractions are fine for rates.
    c->dailyLeaveQuotaField.set(u"1.5"_s);
    c->checkInDeductionField.set(u"0"_s);
    c->checkOutDeductionField.set(u"0.25"_s);
    c->allowedLateMinutesField.set(u"abc"_s);
    c->flexibleWorkHours.set(true);
    // In this field a comma is a decimal mark, so "7,5" is sent as 7.5, whereas the commas in the
    // salary only group thousands.
    c->flexibleHoursField.set(u"7,5"_s);
    c->toggleWeekday(5, !c->weekdayToggles.peek().at(5)); // Friday changed: the days go out
    json::Json days = json::Json::array();
    for (const int day : weekdaysFromRowEnabled(c->weekdayToggles))
        days.push_back(day);
    c->pickedProfileImagePath.set(_image(u"photo.png"_s));
    _fakes->fileDialogs->answerNextMultiPick({_image(u"doc1.png"_s), _image(u"doc2.png"_s)});
    awaitTask(c->pickIdDocuments());
    QCOMPARE(c->idDocuments.peek().size(), 2);
    // Cleared after the images have been picked, so that the POSTs compared below begin with the
    // one that creates the employee.
    _server->clearRecordedRequests();

    awaitTask(c->save(false));
    QCOMPARE(_prompts->dialogs, QStringList {u"success|تم|تم حفظ بيانات الموظف"_s});
    const Json body = _server->lastRequestJson("POST", "/employees");
    COMPARE_JSON(body["branch_id"], Json(_branches.at(1).id.toStdString()));
    COMPARE_JSON(body["full_name"], Json("كريم ناصر"));
    COMPARE_JSON(body["salary"], Json(1500000.0));
    COMPARE_JSON(body["phone"], Json("0770 123 4567"));
    COMPARE_JSON(body["flexible_required_work_hours"], Json(7.5));
    COMPARE_JSON(body["check_out_deduction_per_minute"], Json(0.25));
    COMPARE_JSON(body["working_weekdays"], days);
    // The date goes out as midnight of 10 March at UTC+3, which in UTC is 21:00 on 9 March. The
    // day in the request is therefore one earlier than the day typed.
    COMPARE_JSON(body["first_salary_payout_at"], Json("2025-03-09T21:00:00.000Z"));
    const QStringList keys = keysOf(body);
    // Optional settings are omitted rather than sent as null on a create. The working hours are
    // among them because the form still holds the defaults, while the changed Friday makes the
    // weekdays go out.
    for (const QString &absent :
        {u"work_start_time"_s, u"monthly_paid_daily_leave_quota"_s, u"check_in_deduction_per_minute"_s,
            u"allowed_late_minutes"_s, u"first_work_day"_s, u"auto_instant_fingerprint_time"_s})
        QVERIFY2(!keys.contains(absent), qPrintable(absent));

    // section('/', 3) keeps what follows the id: "/employees" gives an empty string and
    // "/employees/<id>/id-documents" gives "id-documents". The employee must be created first,
    // since the uploads need the new id, then the photo and the two documents follow.
    QStringList order;
    for (const auto &request : _server->recordedRequests())
        if (request.method == "POST")
            order << QString::fromStdString(request.path).section(u'/', 3);
    QCOMPARE(order, (QStringList {u""_s, u"profile-image"_s, u"id-documents"_s, u"id-documents"_s}));
    QTRY_COMPARE(_navigator->currentRoute(), u"/base"_s);
    // Awaiting consumes the task, so it can be done once per _open(). A create closes without a
    // result.
    QVERIFY(!awaitTask(std::move(*_pushed)).isValid());
}

void TestAddEmployeeController::failingDocumentUploadWarnsAndTheSaveCompletes()
{
    _registerBranchHome();
    AddEmployeeController *c = _open();
    _fillValidCreate(c, u"7201"_s);
    // The name ends in .png but the content is text, so the file passes the picker and is refused
    // only when it is uploaded.
    const QString notAnImage = _files.filePath(u"notes.png"_s);
    QFile file(notAnImage);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("plain text") > 0);
    file.close();
    // The bad file comes first on purpose: the good one after it must still be uploaded, which
    // leaves one stored document and a warning followed by the usual success dialog.
    _fakes->fileDialogs->answerNextMultiPick({notAnImage, _image(u"good.png"_s)});
    awaitTask(c->pickIdDocuments());
    awaitTask(c->save(false));
    QCOMPARE(_prompts->dialogs.size(), 2);
    QVERIFY2(_prompts->dialogs.at(0).startsWith(u"warning||تم حفظ الموظف لكن فشل رفع أحد المستمسكات: "_s),
        qPrintable(_prompts->dialogs.at(0)));
    QCOMPARE(_prompts->dialogs.at(1), u"success|تم|تم حفظ بيانات الموظف"_s);
    const QString id = _employeeIdOf(u"7201"_s);
    QCOMPARE(awaitTask(EmployeesApiService().fetchEmployee(id)).idDocumentUrls.size(), 1);
}

void TestAddEmployeeController::failedStepWarnsWithItsPrefixAndTheSaveGoesOn_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("badPhoto");
    QTest::addColumn<QString>("prefix");
    QTest::newRow("create with a photo the server refuses") << false << true << u"تم حفظ الموظف لكن فشل رفع الصورة: "_s;
    QTest::newRow("edit with a photo the server refuses") << true << true << u"تم حفظ البيانات لكن فشل رفع الصورة: "_s;
    QTest::newRow("edit with a document the server refuses")
        << true << false << u"تم حفظ البيانات لكن فشل رفع مستمسك: "_s;
}

void TestAddEmployeeController::failedStepWarnsWithItsPrefixAndTheSaveGoesOn()
{
    QFETCH(bool, edit);
    QFETCH(bool, badPhoto);
    QFETCH(QString, prefix);
    const QString notAnImage = _files.filePath(u"plain.png"_s);
    QFile file(notAnImage);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("plain text") > 0);
    file.close();
    _registerBranchHome();
    const QString id = edit ? _employeeIdOf(u"1004"_s) : QString();
    AddEmployeeController *c = edit ? _open({{u"employee_id"_s, id}}) : _open();
    if (!edit)
        _fillValidCreate(c, u"7251"_s);
    // The state before the save is noted because an edited employee may already have documents and
    // a photo; the checks below compare against it instead of against fixed numbers.
    const qsizetype storedDocuments = c->idDocuments.peek().size();
    const QString photoBefore = c->profileImageUrl.peek().value_or(QString());
    c->pickedProfileImagePath.set(badPhoto ? notAnImage : _image(u"face.png"_s));
    // Exactly one file is bad in each row. With a bad photo both documents are good and two are
    // added; with a bad document the photo is good and only the second document is added.
    _fakes->fileDialogs->answerNextMultiPick({badPhoto ? _image(u"doc.png"_s) : notAnImage, _image(u"doc2.png"_s)});
    awaitTask(c->pickIdDocuments());

    awaitTask(c->save(false));
    QVERIFY2(!_prompts->dialogs.isEmpty() && _prompts->dialogs.first().startsWith(u"warning||"_s + prefix),
        qPrintable(_prompts->dialogs.join(u'\n')));
    // The steps after the failed one still ran: the documents the server took are stored.
    const QString saved = edit ? id : _employeeIdOf(u"7251"_s);
    const EmployeeDetail stored = awaitTask(EmployeesApiService().fetchEmployee(saved));
    QCOMPARE(stored.idDocumentUrls.size(), storedDocuments + (badPhoto ? 2 : 1));
    // The photo address stays as it was only when the photo was refused; in the other row it must
    // have changed.
    QCOMPARE(stored.profileImageUrl.value_or(QString()) == photoBefore, badPhoto);
    QTRY_COMPARE(_navigator->currentRoute(), u"/base"_s);
    // A create ends with a success dialog after the warning, which makes two. An edit closes
    // without one, so the warning stands alone.
    QCOMPARE(_prompts->dialogs.size(), edit ? 1 : 2);
}

void TestAddEmployeeController::addAnotherClearsTheForm()
{
    _registerBranchHome();
    AddEmployeeController *c = _open();
    _fillValidCreate(c, u"7301"_s);
    // Changed from the defaults so that the reset after the save can be seen; a field that never
    // moved would prove nothing.
    c->autoIfpEnabled.set(true);
    c->workStart.set(QTime(7, 0));
    awaitTask(c->save(true));
    QCOMPARE(_prompts->dialogs, QStringList {u"success|تم|تم الحفظ — يمكنك إضافة موظف آخر"_s});
    QCOMPARE(_navigator->currentRoute(), u"/branch/add-employee"_s);
    QVERIFY(c->fullNameField.peek().isEmpty());
    QVERIFY(c->employeeNumberField.peek().isEmpty());
    // The earlier answer about the number must go together with the number, or the empty form
    // would still show a verdict for the employee just saved.
    QVERIFY(!c->employeeNumberAvailable.peek().has_value());
    QVERIFY(!c->autoIfpEnabled.peek());
    // The defaults of a fresh form: Sunday to Thursday on, Friday and Saturday off, and the
    // duration back at "5". The start of work returns from 07:00 to the organisation's time.
    QCOMPARE(c->autoIfpWeekdayToggles.peek(), (QList<bool> {true, true, true, true, true, false, false}));
    QCOMPARE(c->autoIfpDurationField.peek(), u"5"_s);
    QCOMPARE(hhmmFromTimeOfDay(c->workStart.peek()), c->orgDefaultWorkStart().value());
}

void TestAddEmployeeController::copyIsFiledUnderTheCurrentBranch()
{
    _registerBranchHome(0);
    // The route names the second branch while the open workspace is the first. The request must
    // carry the first, so for a create the workspace decides.
    AddEmployeeController *c
        = _open({{u"copy_from_employee_id"_s, _employeeIdOf(u"1010"_s)}, {u"branch_id"_s, _branches.at(1).id}});
    QCOMPARE(c->pageTitle(), u"إضافة موظف (من نسخة)"_s);
    // Documents and the first working day belong to the template's own employment, so they are not
    // taken over.
    QVERIFY(c->idDocuments.peek().isEmpty());
    QVERIFY(c->firstWorkDayField.peek().isEmpty());
    _fillValidCreate(c, u"7401"_s);
    awaitTask(c->save(false));
    const Json body = _server->lastRequestJson("POST", "/employees");
    COMPARE_JSON(body["branch_id"], Json(_branches.at(0).id.toStdString()));
    // The template's own terms travel with the copy.
    COMPARE_JSON(body["work_start_time"], Json("08:00"));
    // Requests number the days from Monday = 1 to Sunday = 7, but the toggles start at Sunday.
    // Employee 1010 has rows 0, 1, 2, 3 and 6 on, which become 7, 1, 2, 3 and 6, sent in ascending
    // order.
    COMPARE_JSON(body["working_weekdays"], Json::array({1, 2, 3, 6, 7}));
    COMPARE_JSON(body["check_in_deduction_per_minute"], Json(0.5));
}

void TestAddEmployeeController::editSendsNullsDeletesBeforeUploadingAndClosesWithTheReread()
{
    const QString id = _employeeIdOf(u"1010"_s);
    AddEmployeeController *c = _open({{u"employee_id"_s, id}});
    const QString removed = c->idDocuments.peek().first().storedUrl.value();
    c->removeIdDocAt(0);
    // Only one document is left after the first removal, so index 7 is out of range and must be
    // ignored without adding anything to the removed list.
    c->removeIdDocAt(7);
    QCOMPARE(c->removedIdDocumentUrls.peek(), QStringList {removed});
    _fakes->fileDialogs->answerNextMultiPick({_image(u"new.png"_s)});
    awaitTask(c->pickIdDocuments());
    // On an edit an emptied field is sent as null so that the server erases the stored value.
    // Leaving the key out, as a create does, would keep the old one.
    c->phoneField.set(u""_s);
    c->firstWorkDayField.set(u""_s);
    c->firstPaymentField.set(u"2025/03/10"_s);
    _server->clearRecordedRequests();
    awaitTask(c->save(true)); // add-another does nothing in edit mode
    QVERIFY(!_server->lastRequest("PATCH", "/employees/" + id.toStdString()));

    awaitTask(c->save(false));
    QVERIFY2(_prompts->dialogs.isEmpty(), qPrintable(_prompts->dialogs.join(u'\n')));
    const Json body = _server->lastRequestJson("PATCH", "/employees/" + id.toStdString());
    COMPARE_JSON(body["phone"], Json(nullptr));
    COMPARE_JSON(body["first_work_day"], Json(nullptr));
    COMPARE_JSON(body["work_start_time"], Json("08:00"));
    // The password was not typed, so it is left out altogether; a null or empty value would be a
    // change to it.
    QVERIFY(!keysOf(body).contains(u"password"_s));
    QStringList order;
    for (const auto &request : _server->recordedRequests())
        order << QString::fromStdString(request.method + " " + request.path).section(u'/', 3);
    // The sequence is the PATCH, the DELETE of the removed document, the POST of the new one and a
    // final read of the employee. The first and the last have nothing after the id, hence the
    // empty strings.
    QCOMPARE(order, (QStringList {u""_s, u"id-documents"_s, u"id-documents"_s, u""_s}));
    QCOMPARE(QString::fromStdString(_server->recordedRequests().at(1).method), u"DELETE"_s);
    QTRY_COMPARE(_navigator->currentRoute(), u"/base"_s);
    const EmployeeDetail result = awaitTask(std::move(*_pushed)).value<EmployeeDetail>();
    QCOMPARE(result.id, id);
    // Two documents at the start, less the removed one, plus the new one. This holds because the
    // result is read after the uploads and not taken from the PATCH.
    QCOMPARE(result.idDocumentUrls.size(), 2);
    QVERIFY(!result.idDocumentUrls.contains(removed));
    QVERIFY(!result.phone.has_value());
}

void TestAddEmployeeController::editKeepsFractionalRatesAndEmptiedQuotas()
{
    const QString id = _employeeIdOf(u"1010"_s);
    AddEmployeeController *c = _open({{u"employee_id"_s, id}});
    c->dailyLeaveQuotaField.set(u""_s);
    c->allowedLateMinutesField.set(u""_s);
    c->firstPaymentField.set(u"2025/03/10"_s);
    awaitTask(c->save(false));
    QTRY_COMPARE(_navigator->currentRoute(), u"/base"_s);
    const Json body = _server->lastRequestJson("PATCH", "/employees/" + id.toStdString());
    // The rate was not touched in this test, so it checks that 0.5 survives being loaded into a
    // text field and parsed again without rounding.
    COMPARE_JSON(body["check_in_deduction_per_minute"], Json(0.5));
    COMPARE_JSON(body["monthly_paid_daily_leave_quota"], Json(nullptr));

    // Opened a second time to see that the nulls were stored: the emptied fields come back blank
    // and not as "0".
    AddEmployeeController *again = _open({{u"employee_id"_s, id}});
    QCOMPARE(again->checkInDeductionField.peek(), u"0.5"_s);
    QCOMPARE(again->dailyLeaveQuotaField.peek(), u""_s);
    QCOMPARE(again->allowedLateMinutesField.peek(), u""_s);
}

void TestAddEmployeeController::numberTypedAndClearedWithinTheDelaySendsNothing()
{
    AddEmployeeController *c = _open();
    // Taken over only after _open(), so that the form loads on real timers; from here the delay
    // passes only when the test advances it.
    platform::ManualTimers timers;
    _server->clearRecordedRequests();
    c->employeeNumberField.set(u"1001"_s);
    // One millisecond short of the 450 after which the check is sent. Clearing the field now must
    // cancel it, and the further second shows that nothing was left waiting.
    timers.advance(std::chrono::milliseconds(449));
    c->employeeNumberField.set(u""_s);
    timers.advance(std::chrono::milliseconds(1000));
    // Without this wait the next line could pass merely because a request was still on its way to
    // the server.
    QVERIFY(testsupport::drainLeavesNothingInFlight("GET", u"/employees/check-employee-number"_s));
    QVERIFY(!_server->lastRequest("GET", "/employees/check-employee-number"));
    QVERIFY(c->employeeNumberMessage.peek().isEmpty());

    c->employeeNumberField.set(u"1001"_s);
    timers.advance(std::chrono::milliseconds(450));
    QTRY_COMPARE(c->employeeNumberAvailable.peek(), std::optional<bool>(false));
    QCOMPARE(c->employeeNumberMessage.peek(), u"غير متاح (مستخدم مسبقاً)"_s);
    // The workspace and the other fields are made valid so that the taken number is the only thing
    // left to stop the save.
    _registerBranchHome();
    _fillValidCreate(c, u"1001"_s);
    awaitTask(c->save(false));
    QCOMPARE(_prompts->dialogs, QStringList {u"warning||معرف الموظف غير متاح (مستخدم مسبقاً)"_s});
}

void TestAddEmployeeController::editNumberCheckExcludesTheEmployee()
{
    const QString id = _employeeIdOf(u"1001"_s);
    // The loaded number starts the check on its own.
    AddEmployeeController *c = _open({{u"employee_id"_s, id}});
    // The same number counts as taken in an add form. Here it is free because the request names
    // the employee to leave out, which the query check below confirms.
    QTRY_COMPARE(c->employeeNumberAvailable.peek(), std::optional<bool>(true));
    QCOMPARE(c->employeeNumberMessage.peek(), u"متاح"_s);
    const auto request = _server->lastRequest("GET", "/employees/check-employee-number");
    QVERIFY(request);
    QVERIFY(QString::fromStdString(request->query).contains(u"exclude_employee_id="_s + id));
}

void TestAddEmployeeController::lateAnswerForAnEarlierNumberIsDropped()
{
    AddEmployeeController *c = _open();
    platform::ManualTimers timers;
    c->employeeNumberField.set(u"1001"_s);
    timers.advance(AddEmployeeController::kEmployeeNumberCheckDelay);
    // Confirms that the request for 1001 is under way before the number changes; otherwise the
    // test would not reach the case it is about.
    QVERIFY(c->isCheckingEmployeeNumber.peek());
    // Typed on before the taken number's answer arrives.
    c->employeeNumberField.set(u"1001-9"_s);
    // The answer for 1001 is "taken". If it were applied, the form would call 1001-9 unavailable,
    // so both the verdict and the message must stay empty until the second check, which the manual
    // timers hold back until they are advanced.
    QTRY_VERIFY(!c->isCheckingEmployeeNumber.peek());
    QVERIFY(!c->employeeNumberAvailable.peek().has_value());
    QVERIFY(c->employeeNumberMessage.peek().isEmpty());
    timers.advance(AddEmployeeController::kEmployeeNumberCheckDelay);
    QTRY_COMPARE(c->employeeNumberAvailable.peek(), std::optional<bool>(true));
}

void TestAddEmployeeController::datePickerKeepsTheInitialDateInsideTheRange()
{
    AddEmployeeController *c = _open();
    // Later than the last day the picker allows. The picker must open on 2040-01-01, the end of
    // the range, because an initial date outside the range does not fit it.
    c->firstWorkDayField.set(u"2045/06/01"_s);
    _prompts->day = QDate(2030, 2, 3);
    awaitTask(c->pickFirstWorkDay());
    QCOMPARE(_prompts->asked, QStringList {u"date 2040-01-01 2020-01-01 2040-01-01"_s});
    QCOMPARE(c->firstWorkDayField.peek(), u"2030/02/03"_s);
    _prompts->time = QTime(6, 45);
    awaitTask(c->pickArrival());
    QCOMPARE(c->workStart.peek(), QTime(6, 45));
    // Now the date picker acts as dismissed, and the field it would have filled has to stay as it
    // was.
    _prompts->day.reset();
    awaitTask(c->pickFirstPayment());
    QVERIFY(c->firstPaymentField.peek().isEmpty());
}

void TestAddEmployeeController::documentSlots()
{
    AddEmployeeController *c = _open();
    // The addresses are trimmed and blank ones dropped, so three entries become two slots, each
    // with a stored address and no local file.
    c->replaceIdDocumentsFromServer({u" a"_s, u""_s, u"b"_s});
    QCOMPARE(c->idDocuments.peek(), (QList<EmployeeIdDocSlot> {{std::nullopt, u"a"_s}, {std::nullopt, u"b"_s}}));
    // A failing file dialog produces a warning but must leave the slots already in the list
    // untouched.
    _fakes->fileDialogs->failNextPick(u""_s);
    awaitTask(c->pickIdDocuments());
    QCOMPARE(_prompts->dialogs, QStringList {u"warning||تعذر اختيار الملفات"_s});
    QCOMPARE(c->idDocuments.peek().size(), 2);
    // Removing a stored document also remembers its address, since the server has to be told to
    // delete it on the next save.
    c->removeIdDocAt(1);
    QCOMPARE(c->removedIdDocumentUrls.peek(), QStringList {u"b"_s});
}

void TestAddEmployeeController::weekdayNamesFollowTheInterfaceLanguage_data()
{
    QTest::addColumn<bool>("kurdish");
    QTest::addColumn<QStringList>("names"); // rows 0 (Sunday) to 6 (Saturday)
    QTest::newRow("Arabic") << false
                            << QStringList {u"الأحد"_s, u"الإثنين"_s, u"الثلاثاء"_s, u"الأربعاء"_s, u"الخميس"_s,
                                   u"الجمعة"_s, u"السبت"_s};
    QTest::newRow("Kurdish") << true
                             << QStringList {u"یەکشەممە"_s, u"دووشەممە"_s, u"سێشەممە"_s, u"چوارشەممە"_s, u"پێنجشەممە"_s,
                                    u"هەینی"_s, u"شەممە"_s};
}

void TestAddEmployeeController::weekdayNamesFollowTheInterfaceLanguage()
{
    QFETCH(bool, kurdish);
    QFETCH(QStringList, names);
    // Has to stay alive until the labels have been read, so it is a named local and not a
    // temporary.
    const testsupport::TextLanguageScope language(kurdish);
    QStringList shown;
    for (int row = 0; row < 7; ++row)
        shown.append(AddEmployeeController::weekdayShortLabel(row));
    QCOMPARE(shown, names);
    // Rows outside 0 to 6 give a dash instead of reading past the names.
    QCOMPARE(AddEmployeeController::weekdayShortLabel(-1), u"—"_s);
    QCOMPARE(AddEmployeeController::weekdayShortLabel(7), u"—"_s);
}

void TestAddEmployeeController::aNewEmployeeCountsFromHisFirstWorkingDay_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("firstWorkDay");
    QTest::addColumn<int>("month");
    QTest::addColumn<bool>("listed");

    // Each row creates an employee of its own, so the numbers must differ: the server keeps
    // running between rows and a repeated number would be refused.
    QTest::newRow("not in the month before his first working day") << u"7481"_s << u"2026/12/01"_s << 11 << false;
    QTest::newRow("not in any earlier month") << u"7482"_s << u"2026/12/01"_s << 10 << false;
    QTest::newRow("in the month of his first working day") << u"7483"_s << u"2026/12/01"_s << 12 << true;
    // The cut-off goes by month and not by day: starting on 30 November is enough to be listed for
    // November.
    QTest::newRow("a first working day on the month's last day counts that month")
        << u"7484"_s << u"2026/11/30"_s << 11 << true;
}

// Created through the form, read back in the branch's monthly financial report of the stand-in.
void TestAddEmployeeController::aNewEmployeeCountsFromHisFirstWorkingDay()
{
    QFETCH(QString, number);
    QFETCH(QString, firstWorkDay);
    QFETCH(int, month);
    QFETCH(bool, listed);
    _registerBranchHome();
    AddEmployeeController *c = _open();
    // The first payment date set here, 2025/03/10, lies before the first working day; the form
    // accepts this, so the report depends only on the latter.
    _fillValidCreate(c, number);
    c->salaryField.set(u"900,000"_s);
    c->firstWorkDayField.set(firstWorkDay);
    awaitTask(c->save(false));
    const QString id = _employeeIdOf(number);
    const MonthlyFinancialReport report
        = awaitTask(FinanceApiService().fetchMonthlyFinancialReport(_branches.at(0).id, month, 2026));
    const auto row = std::find_if(report.rows.cbegin(), report.rows.cend(),
        [&id](const EmployeeMonthlyReportRow &r) { return r.employeeId == id; });
    // This has to come before the row is read: when it fails the test returns, so the end iterator
    // is never dereferenced.
    QCOMPARE(row != report.rows.cend(), listed);
    if (listed) {
        // The salary is not divided by the days worked. Even the employee who starts on 30
        // November shows the full 900000 for that month.
        QCOMPARE(row->baseSalary, 900000.0);
        QCOMPARE(row->netRemaining, 900000.0);
    }
    const EmployeeDailyFinancialReport daily
        = awaitTask(FinanceApiService().fetchEmployeeDailyFinancialReport(id, month, 2026));
    // Unlike the branch report, which omits the employee, the employee's own report exists for an
    // earlier month as well, with a base salary of 0.
    QCOMPARE(daily.summary.baseSalary, listed ? 900000.0 : 0.0);
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated .moc has to be included
// after it for the slots to be found.
QTEST_MAIN(TestAddEmployeeController)
#include "tst_add_employee_controller.moc"
