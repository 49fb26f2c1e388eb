/*
 * Checks the list of branch administrators and the form that adds or edits one, with both
 * controllers talking to a local development server shared by the whole class. _list and _form
 * take the controllers from the registry and wait for their first loads, so a test starts from
 * settled data. Saving, deleting and suspending have to follow one order: request, reload of the
 * list, dialog. RecordingPrompts shows this by noting how many loads had ended when a dialog
 * appeared. Accounts and work times stay on the server between tests, so new accounts get emails
 * of their own and tests set the organisation times they rely on.
 */
#include "controller/branches/add_branch_admin_controller.h"
#include "controller/branches/branch_admins_controller.h"
#include "controller/common_prompts.h"
#include "service_layer/branch_admins_api_service.h"
#include "service_layer/organization_api_service.h"

#include "platform/controller_registry.h"
#include "platform/detach.h"
#include "platform/manual_timers.h"
#include "platform/navigator.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/fake_platform_services.h"
#include "support/installed_prompts.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

// Answers confirmations as told and records every dialog, with how many loads had finished when it showed.
class RecordingPrompts final : public CommonPrompts
{
public:
    // false answers like a click outside the dialog, so a test has to opt in before something is
    // changed or deleted.
    bool confirm = false;
    std::optional<QDate> date;
    std::optional<QTime> time;
    QStringList dialogs;
    // Filled together with dialogs, so the same index belongs to the same dialog. A value of 1
    // means that one reload had ended before it was shown, 0 that the dialog came first.
    QList<int> loadsAtDialog;
    int confirmations = 0;
    // Tests replace this with a function that reads a counter on their own stack, so it must not
    // be called once the test has returned; init makes a new object with the default.
    std::function<int()> loads = [] { return 0; };
    QCoro::Task<> showDialog(DialogKind, QString message, QString) override
    {
        dialogs.append(message);
        loadsAtDialog.append(loads());
        co_return;
    }
    QCoro::Task<bool> confirmInDialog(QString, QString, QString, DialogKind) override
    {
        ++confirmations;
        co_return confirm;
    }
    QCoro::Task<std::optional<QDate>> pickDate(QDate, QDate, QDate) override { co_return date; }
    QCoro::Task<std::optional<QTime>> pickTime(QTime) override { co_return time; }
};

BranchItem branchWith(const QString &id, const QString &name)
{
    BranchItem branch;
    branch.id = id;
    branch.name = name;
    return branch;
}

} // namespace

class TestBranchAdminsControllers final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
    }

    void init()
    {
        _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
        freshControllers();
        _navigator = std::make_unique<platform::Navigator>();
        _prompts = std::make_unique<RecordingPrompts>();
        _previous = testsupport::installPrompts(_prompts.get());
        (void)_env->signInAs(*_server, "org_admin");
        _server->clearRecordedRequests();
    }

    void cleanup()
    {
        testsupport::installPrompts(_previous);
        // The controllers are cleared while the navigator and the environment still exist, so that
        // they do not outlive them.
        clearControllers();
        _navigator.reset();
        _env.reset();
    }

    void branchNamesByIds_data()
    {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("names");
        // The branch is stored with a space before b1 and asked for with spaces on both sides, so
        // both have to be trimmed for a match.
        QTest::newRow("spaced ids find their branch") << QStringList {u" b1 "_s} << QStringList {u"الرئيسي"_s};
        QTest::newRow("unknown ids are left out") << QStringList {u"x"_s, u"b2"_s} << QStringList {u"الكرخ"_s};
        QTest::newRow("blank ids add nothing") << QStringList {u" "_s, u""_s} << QStringList();
        // The result follows the ids one by one and does not remove repeats.
        QTest::newRow("a repeated id repeats its name")
            << QStringList {u"b1"_s, u"b1"_s} << QStringList {u"الرئيسي"_s, u"الرئيسي"_s};
        QTest::newRow("no ids") << QStringList() << QStringList();
    }
    void branchNamesByIds()
    {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, names);
        BranchAdminsController controller;
        controller.branches.set({branchWith(u" b1"_s, u"الرئيسي"_s), branchWith(u"b2"_s, u"الكرخ"_s)});
        QCOMPARE(controller.branchNamesByIds(ids), names);
        BranchAdminUser admin;
        admin.branchIds = ids;
        QCOMPARE(controller.cardBranchNames(admin), names);
        // Names sent with the account win over names looked up by id, so the ids of the row no
        // longer matter.
        admin.branchNames = {u"من الخادم"_s};
        QCOMPARE(controller.cardBranchNames(admin), QStringList {u"من الخادم"_s});
    }

    void loadsBranchesAndAdministrators()
    {
        BranchAdminsController *list = _list();
        QVERIFY(!list->isLoading.peek());
        QVERIFY(!list->errorText.peek());
        QVERIFY(!list->branches.peek().isEmpty());
        const QList<BranchAdminUser> &admins = list->admins.peek();
        // The demo data hold a suspended account and one without a name, and the list must keep
        // both.
        QVERIFY(std::any_of(admins.begin(), admins.end(), [](const BranchAdminUser &a) { return !a.isActive; }));
        QVERIFY(std::any_of(admins.begin(), admins.end(),
            [](const BranchAdminUser &a) { return !a.fullName || a.fullName->isEmpty(); }));
    }

    void olderOverlappingLoadDoesNotWin()
    {
        BranchAdminsController *list = _list();
        QSignalSpy finished(list, &BranchAdminsController::loadFinished);
        // This load is left running on its own and is overtaken by the one awaited on the next
        // line.
        platform::detach(list, list->loadAll());
        awaitTask(list->loadAll());
        // Lets outstanding replies arrive first, so a late end of the older load would be counted
        // too.
        QVERIFY(testsupport::settleAfter([] { return true; }));
        // Only the load started last reported its end.
        QCOMPARE(finished.count(), 1);
        QVERIFY(!list->isLoading.peek());
    }

    void toggle_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<bool>("closeMeanwhile");
        QTest::newRow("a click outside sends nothing") << false << false;
        QTest::newRow("confirmed: exactly the flag, reload, then the dialog") << true << false;
        // This row leaves the account suspended, while the test expects it active at the start, so
        // it has to stay the last one.
        QTest::newRow("page closed meanwhile: no dialog") << true << true;
    }
    void toggle()
    {
        QFETCH(bool, confirm);
        QFETCH(bool, closeMeanwhile);
        BranchAdminsController *list = _list();
        // Looked up before the counter is connected, because the lookup reloads the list and would
        // be counted. It is a copy, so it stays valid when the list controller is removed.
        const BranchAdminUser admin = _adminWithEmail(list, u"a.alrubaie@rafidain-demo.iq"_s);
        QVERIFY(admin.isActive);
        int loads = 0;
        connect(list, &BranchAdminsController::loadFinished, this, [&loads] { ++loads; });
        _prompts->loads = [&loads] { return loads; };
        _prompts->confirm = confirm;
        _server->clearRecordedRequests();
        // Removes the controller when the reload ends, just before the dialog would show. Slots
        // run in the order of their connection, so the counter above is called first.
        if (closeMeanwhile)
            connect(list, &BranchAdminsController::loadFinished, this,
                [] { platform::ControllerRegistry::instance().remove<BranchAdminsController>(); });
        awaitTask(list->confirmToggleActive(admin));
        const std::string path = "/branch-admins/" + admin.id.toStdString();
        if (!confirm) {
            QVERIFY(!_server->lastRequest("PATCH", path));
            QVERIFY(_prompts->dialogs.isEmpty());
            return;
        }
        // Comparing the text of the body proves that no other field of the account is sent along.
        QCOMPARE(QString::fromStdString(_server->lastRequestJson("PATCH", path).dump()), u"{\"is_active\":false}"_s);
        if (closeMeanwhile) {
            QVERIFY(_prompts->dialogs.isEmpty());
        } else {
            QCOMPARE(_prompts->dialogs, QStringList {u"تم تعليق الحساب"_s});
            QCOMPARE(_prompts->loadsAtDialog, QList<int> {1});
            // Back as it was for the other rows.
            BranchAdminPatchRequest back;
            back.isActive = true;
            (void)awaitTask(BranchAdminsApiService().patchBranchAdmin(admin.id, back));
        }
    }

    void deleteReloadsBeforeTheDialog()
    {
        BranchAdminsController *list = _list();
        BranchAdminCreateRequest request;
        request.email = u"gone@rafidain-demo.iq"_s;
        request.password = u"secret1"_s;
        request.branchIds = {list->branches.peek().first().id};
        request.salary = 1000;
        request.fullName = u"مؤقت"_s;
        // Created through the service and not through the form, so the list has not loaded this
        // account; confirmDelete works from the record it is given.
        const BranchAdminUser created = awaitTask(BranchAdminsApiService().createBranchAdmin(request));
        int loads = 0;
        connect(list, &BranchAdminsController::loadFinished, this, [&loads] { ++loads; });
        _prompts->loads = [&loads] { return loads; };
        _prompts->confirm = true;
        awaitTask(list->confirmDelete(created));
        QCOMPARE(_prompts->dialogs, QStringList {u"تم حذف مدير الفرع"_s});
        QCOMPARE(_prompts->loadsAtDialog, QList<int> {1});
        const QList<BranchAdminUser> &admins = list->admins.peek();
        QVERIFY(std::none_of(admins.begin(), admins.end(), [&](const auto &a) { return a.id == created.id; }));
    }

    void onlyOrganisationManagersList()
    {
        (void)_env->signInAs(*_server, "branch_admin");
        // The list controller is made after the second sign-in, so its first load already runs as
        // a branch administrator and is refused.
        BranchAdminsController *list = _list();
        QVERIFY(list->errorText.peek());
        QVERIFY(list->admins.peek().isEmpty());
    }

    void editFill_data()
    {
        QTest::addColumn<double>("salary");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("monthly");
        QTest::newRow("salary 0 leaves it empty") << 0.0 << u"monthly"_s << u""_s << true;
        QTest::newRow("1500.4 shows as 1500") << 1500.4 << u"monthly"_s << u"1500"_s << true;
        QTest::newRow("daily turns monthly off") << 20000.0 << u"daily"_s << u"20000"_s << false;
    }
    void editFill()
    {
        QFETCH(double, salary);
        QFETCH(QString, type);
        QFETCH(QString, shown);
        QFETCH(bool, monthly);
        BranchAdminUser admin = _adminWithEmail(_list(), u"a.alrubaie@rafidain-demo.iq"_s);
        // These changes are made to the copy alone. The form also loads the attendance profile
        // from the server, which knows nothing of 07:30, so that time must not come through as the
        // arrival.
        admin.salary = salary;
        admin.salaryType = type;
        admin.workStartTime = u"07:30"_s;
        AddBranchAdminController *form = _form(QVariant::fromValue(admin));
        QCOMPARE(form->salary.peek(), shown);
        QCOMPARE(form->isMonthly.peek(), monthly);
        QCOMPARE(form->name.peek(), admin.fullName.value_or(QString()));
        QCOMPARE(form->selectedBranchIds.peek(), admin.branchIds);
        // The attendance profile wins over the record: the demo administrator has attendance and no own times.
        QVERIFY(form->attendanceEnabled.peek());
        QVERIFY(form->arrival.peek() != QTime(7, 30));
        QCOMPARE(form->pageTitle(), u"تعديل مدير فرع"_s);
    }

    void workTimesPrecedence_data()
    {
        QTest::addColumn<QString>("own");
        QTest::addColumn<QString>("effective");
        QTest::addColumn<QTime>("arrival");
        QTest::newRow("own start first") << u"08:30"_s << u"09:00"_s << QTime(8, 30);
        QTest::newRow("then the effective start") << u""_s << u"10:15"_s << QTime(10, 15);
        // x is not a time and the effective start is empty, so both are passed over and the
        // organisation's 08:00 remains.
        QTest::newRow("then the organisation default") << u"x"_s << u""_s << QTime(8, 0);
    }
    void workTimesPrecedence()
    {
        QFETCH(QString, own);
        QFETCH(QString, effective);
        QFETCH(QTime, arrival);
        _setOrganisationTimes(u"08:00"_s, u"16:00"_s);
        AddBranchAdminController *form = _form({});
        QCOMPARE(form->orgDefaultStart(), std::optional(u"08:00"_s));
        // 06:00 is in none of the sources, so a start that was not applied would show up as 06:00.
        form->arrival.set(QTime(6, 0));
        form->applyWorkTimesFromStrings(own, std::nullopt, effective, std::nullopt);
        QCOMPARE(form->arrival.peek(), arrival);
    }

    void createModeTakesOrganisationTimesAndFirstBranch()
    {
        BranchAdminsController *list = _list();
        // The times are set before the form is built, since it takes them over while it starts.
        _setOrganisationTimes(u"08:00"_s, u"16:00"_s);
        AddBranchAdminController *form = _form({});
        QCOMPARE(form->arrival.peek(), QTime(8, 0));
        QCOMPARE(form->departure.peek(), QTime(16, 0));
        QCOMPARE(form->selectedBranchIds.peek(), QStringList {list->branches.peek().first().id});
        QCOMPARE(form->pageTitle(), u"إضافة مدير فرع"_s);
    }

    // The picker's own message is a text on the heap: shown whole, with the form as it was.
    void failedImagePickSaysWhyAndKeepsTheImage_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("shown");
        const QString reason = u"الملف غير قابل للقراءة: %1"_s.arg(u"/tmp/صورة.png"_s);
        QTest::newRow("the picker's message") << reason << reason;
        QTest::newRow("no message") << QString() << u"تعذر اختيار الصورة"_s;
    }
    void failedImagePickSaysWhyAndKeepsTheImage()
    {
        QFETCH(QString, failure);
        QFETCH(QString, shown);
        testsupport::FakePlatformServices services;
        AddBranchAdminController *form = _form({});
        // An image chosen earlier gives the failed pick something to lose.
        form->pickedImagePath.set(u"/tmp/earlier.png"_s);
        services.fileDialogs->failNextPick(failure);
        awaitTask(form->pickImage());
        QCOMPARE(_prompts->dialogs, QStringList {shown});
        QCOMPARE(form->pickedImagePath.peek(), u"/tmp/earlier.png"_s);
    }

    void emailCheck()
    {
        // Takes the place of real timers before the form is created, so the delay of the email
        // check moves only with advance.
        platform::ManualTimers timers;
        AddBranchAdminController *form = _form({});
        _server->clearRecordedRequests();
        // Each change restarts the delay. The five steps take 500 ms together, more than the 450
        // ms that suffice below, yet no check is sent, because only 100 ms have passed since the
        // last change.
        for (const QString &typed : {u" A"_s, u" A.Al"_s, u" A.ALRUBAIE@"_s, u" A.ALRUBAIE@rafidain-demo"_s,
                 u" A.ALRUBAIE@rafidain-demo.iq "_s}) {
            form->email.set(typed);
            timers.advance(std::chrono::milliseconds(100));
        }
        QCOMPARE(_checks(), 0);
        // 100 + 350 makes 450 ms since the last change, so the check goes out and its answer is
        // still pending.
        timers.advance(std::chrono::milliseconds(350));
        QVERIFY(form->checkingEmail.peek());
        // Save while checking does nothing.
        awaitTask(form->submit());
        QVERIFY(!_server->lastRequest("POST", "/branch-admins"));
        QSignalSpy checked(form, &AddBranchAdminController::emailCheckFinished);
        QVERIFY(checked.wait(5000));
        QCOMPARE(_checks(), 1);
        // The address is trimmed and put in lower case before it is sent, so the existing account
        // is found despite the capitals typed.
        QCOMPARE(form->lastQueriedEmail(), u"a.alrubaie@rafidain-demo.iq"_s);
        QCOMPARE(form->emailAvailable.peek(), std::optional(false));
        QCOMPARE(form->validateEmail(form->email.peek()), std::optional(u"البريد مستخدم مسبقاً"_s));
        // A changed address drops the earlier answer at once. Without an at sign no check follows
        // even after 1000 ms, nor for an empty field, so the count stays at 1.
        form->email.set(u"no-at-sign"_s);
        QVERIFY(!form->emailAvailable.peek());
        timers.advance(std::chrono::milliseconds(1000));
        form->email.set(QString());
        QVERIFY(!form->emailAvailable.peek() && !form->checkingEmail.peek());
        QCOMPARE(_checks(), 1);
    }

    void editModeOwnEmailIsAvailable()
    {
        platform::ManualTimers timers;
        const BranchAdminUser admin = _adminWithEmail(_list(), u"a.alrubaie@rafidain-demo.iq"_s);
        AddBranchAdminController *form = _form(QVariant::fromValue(admin));
        QSignalSpy checked(form, &AddBranchAdminController::emailCheckFinished);
        timers.advance(std::chrono::milliseconds(450));
        QVERIFY(checked.wait(5000));
        QCOMPARE(form->emailAvailable.peek(), std::optional(true));
        const auto request = _server->lastRequest("GET", "/branch-admins/check-email");
        // The account's own id goes along so that the server leaves it out of the search;
        // otherwise the unchanged email would be reported as taken.
        QVERIFY(request && request->query.find("exclude_user_id=" + admin.id.toStdString()) != std::string::npos);
    }

    void validators_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message");
        QTest::newRow("salary 0") << false << u"0"_s << u"secret1"_s << u"أدخل مقدار راتب صحيح"_s;
        QTest::newRow("salary -5") << false << u"-5"_s << u"secret1"_s << u"أدخل مقدار راتب صحيح"_s;
        QTest::newRow("salary in letters") << false << u"ألف"_s << u"secret1"_s << u"أدخل مقدار راتب صحيح"_s;
        QTest::newRow("salary missing") << false << u" "_s << u"secret1"_s << u"مقدار الراتب مطلوب"_s;
        QTest::newRow("spaced salary passes") << false << u" 1500 "_s << u"secret1"_s << u""_s;
        // Six spaces have the required length but are no password for a new account. When editing,
        // a blank field means that the old password stays.
        QTest::newRow("create: spaces only refused")
            << false << u"1500"_s << u"      "_s << u"كلمة المرور يجب أن تكون 6 أحرف على الأقل"_s;
        QTest::newRow("edit: blank keeps the password") << true << u"1500"_s << u"   "_s << u""_s;
        QTest::newRow("edit: one character refused")
            << true << u"1500"_s << u"x"_s << u"كلمة المرور يجب أن تكون 6 أحرف على الأقل"_s;
        // The word is exactly at the lower limit of 6 letters.
        QTest::newRow("six Arabic letters pass") << true << u"1500"_s << u"كلمةسر"_s << u""_s;
    }
    void validators()
    {
        QFETCH(bool, editing);
        QFETCH(QString, salary);
        QFETCH(QString, password);
        QFETCH(QString, message);
        BranchAdminUser admin;
        admin.id = u"u1"_s;
        // Built directly and not through _form, so no load is awaited; the validators work on the
        // field values set here.
        AddBranchAdminController form(editing ? QVariant::fromValue(admin) : QVariant());
        // The other checked fields get valid values, so a message can only come from the salary or
        // the password.
        form.name.set(u"علي"_s);
        form.email.set(u"a@b.iq"_s);
        form.salary.set(salary);
        form.password.set(password);
        form.firstPaymentText.set(u"2025/03/01"_s);
        QCOMPARE(form.firstValidationMessage().value_or(QString()), message);
    }

    void nameFirstThenSalary()
    {
        AddBranchAdminController form({});
        form.email.set(u"a@b.iq"_s);
        form.password.set(u"secret1"_s);
        form.firstPaymentText.set(u"2025/03/01"_s);
        QCOMPARE(form.firstValidationMessage(), std::optional(u"الاسم مطلوب"_s));
        form.name.set(u"علي"_s);
        QCOMPARE(form.firstValidationMessage(), std::optional(u"مقدار الراتب مطلوب"_s));
        // A daily wage needs no first payment date, so the empty field is accepted once monthly is
        // off.
        form.setMonthly(false);
        form.firstPaymentText.set(QString());
        form.salary.set(u"10"_s);
        QVERIFY(!form.firstValidationMessage());
    }

    void save_data()
    {
        QTest::addColumn<bool>("attendance");
        QTest::addColumn<bool>("monthly");
        QTest::newRow("create without attendance: one request") << false << true;
        QTest::newRow("create with attendance: two, times in HH:mm") << true << true;
        QTest::newRow("daily wage sends no first payout") << false << false;
    }
    void save()
    {
        QFETCH(bool, attendance);
        QFETCH(bool, monthly);
        // The server keeps the accounts of earlier rows, so each row needs an email of its own:
        // new.1, new.2 and new.3.
        static int row = 0;
        const QString tag = QString::number(++row);
        BranchAdminsController *list = _list();
        AddBranchAdminController *form = _form({});
        form->name.set(u"مدير جديد"_s);
        form->email.set(u"new.%1@rafidain-demo.iq"_s.arg(tag));
        form->password.set(u"secret1"_s);
        form->salary.set(u" 1500 "_s);
        // In the daily row the date picked below still fills the field, so it is the form that has
        // to leave it out of the request.
        form->setMonthly(monthly);
        _prompts->date = QDate(2025, 3, 1);
        awaitTask(form->pickFirstPayment());
        // The field shows the date with slashes; the monthly request carries the same day as
        // midnight, without a zone suffix.
        QCOMPARE(form->firstPaymentText.peek(), u"2025/03/01"_s);
        form->setAttendanceEnabled(attendance);
        // A one-digit hour and minute show the padding: the profile has to read 07:05.
        form->arrival.set(QTime(7, 5));
        int loads = 0;
        // Connected after _list and _form have finished loading, so only the reload that follows
        // the save is counted.
        connect(list, &BranchAdminsController::loadFinished, this, [&loads] { ++loads; });
        _prompts->loads = [&loads] { return loads; };
        _server->clearRecordedRequests();
        awaitTask(form->onSavePressed());
        const Json body = _server->lastRequestJson("POST", "/branch-admins");
        QCOMPARE(body["salary"].get<double>(), 1500.0);
        if (monthly)
            QCOMPARE(QString::fromStdString(body["first_salary_payout_at"].get<std::string>()),
                u"2025-03-01T00:00:00.000"_s);
        else
            QVERIFY(!body.contains("first_salary_payout_at"));
        // Attendance is not part of the create request: its path needs the id of the new account,
        // so it follows as a PATCH of its own.
        int attendanceRequests = 0;
        for (const auto &request : _server->recordedRequests())
            if (request.method == "PATCH" && request.path.ends_with("/attendance-profile"))
                ++attendanceRequests;
        QCOMPARE(attendanceRequests, attendance ? 1 : 0);
        QCOMPARE(_prompts->dialogs, QStringList {u"تم إضافة مدير الفرع"_s});
        QCOMPARE(_prompts->loadsAtDialog, QList<int> {1});
        if (attendance) {
            // After the save the form holds the account the server created, whose id is used to
            // read the profile back.
            const BranchAdminUser saved = *form->editedAdmin.peek();
            const auto profile = awaitTask(BranchAdminsApiService().fetchAttendanceProfile(saved.id));
            QVERIFY(profile.enabled);
            QCOMPARE(profile.effectiveWorkStartTime, u"07:05"_s);
        }
    }

    void editAttendance_data()
    {
        QTest::addColumn<bool>("before");
        QTest::addColumn<bool>("now");
        QTest::addColumn<QString>("sent"); // "" none
        QTest::newRow("off to off: no attendance request") << false << false << u""_s;
        // Switching off sends the flag alone, although the form still holds 08:00 and 16:00.
        QTest::newRow("on to off: enabled false, no times") << true << false << u"{\"enabled\":false}"_s;
        // Attendance that stays on is sent again, because the times may have changed even when the
        // flag has not.
        QTest::newRow("on: times in HH:mm")
            << true << true << u"{\"enabled\":true,\"work_start_time\":\"08:00\",\"work_end_time\":\"16:00\"}"_s;
    }
    void editAttendance()
    {
        QFETCH(bool, before);
        QFETCH(bool, now);
        QFETCH(QString, sent);
        BranchAdminsController *list = _list();
        BranchAdminCreateRequest request;
        static int row = 0;
        request.email = u"edit.%1@rafidain-demo.iq"_s.arg(++row);
        request.password = u"secret1"_s;
        request.branchIds = {list->branches.peek().first().id};
        request.salary = 1000;
        request.fullName = u"مدير"_s;
        request.firstSalaryPayoutAt = u"2025-03-01T00:00:00.000Z"_s;
        BranchAdminUser admin = awaitTask(BranchAdminsApiService().createBranchAdmin(request));
        if (before)
            (void)awaitTask(BranchAdminsApiService().setAttendanceEnabled(true, admin.id));
        // Read again from the server, so the form gets the attendance flag and the text of the
        // payout date as they are now stored.
        admin = _adminWithEmail(list, admin.email);
        AddBranchAdminController *form = _form(QVariant::fromValue(admin));
        QCOMPARE(form->attendanceEnabled.peek(), before);
        QCOMPARE(form->firstPaymentText.peek(), u"2025/03/01"_s);
        form->setAttendanceEnabled(now);
        form->arrival.set(QTime(8, 0));
        form->departure.set(QTime(16, 0));
        _server->clearRecordedRequests();
        awaitTask(form->onSavePressed());
        const std::string path = "/branch-admins/" + admin.id.toStdString();
        const Json patch = _server->lastRequestJson("PATCH", path);
        // The untouched date goes back as the server sent it.
        QCOMPARE(
            QString::fromStdString(patch["first_salary_payout_at"].get<std::string>()), *admin.firstSalaryPayoutAtText);
        // The password field was left empty, so the key must be missing for the old password to
        // stay.
        QVERIFY(!patch.contains("password"));
        const auto attendance = _server->lastRequest("PATCH", path + "/attendance-profile");
        // No request at all is turned into an empty string, which is how the off to off row states
        // it.
        QCOMPARE(attendance ? QString::fromStdString(attendance->body) : QString(), sent);
        QCOMPARE(_prompts->dialogs, QStringList {u"تم حفظ التعديل"_s});
    }

private:
    // The service call takes the end before the start, the reverse of this helper. The times stay
    // on the shared server after the test.
    static void _setOrganisationTimes(const QString &start, const QString &end)
    {
        (void)awaitTask(OrganizationApiService().updateWorkTimes({}, end, start, {}));
    }

    // Makes the controller on the first call of a test and returns the same one afterwards; the
    // registry owns it. It waits only if a load is running at the time of the call.
    BranchAdminsController *_list()
    {
        auto &registry = platform::ControllerRegistry::instance();
        if (!registry.isRegistered<BranchAdminsController>())
            registry.lazyPut<BranchAdminsController>();
        auto *list = registry.find<BranchAdminsController>();
        if (list->isLoading.peek()) {
            QSignalSpy finished(list, &BranchAdminsController::loadFinished);
            // QVERIFY returns without a value, which a function returning a pointer cannot do, so
            // it sits in a lambda. A timeout marks the test as failed, but the pointer is returned
            // all the same.
            [&] { QVERIFY(finished.wait(10'000)); }();
        }
        return list;
    }

    // The list is loaded first, because a new form takes its first branch from it. An earlier form
    // is removed, so each call starts afresh and pointers from a previous call must not be used;
    // the registry owns the result.
    AddBranchAdminController *_form(const QVariant &admin)
    {
        (void)_list();
        auto &registry = platform::ControllerRegistry::instance();
        registry.remove<AddBranchAdminController>();
        // Carries out pending deferred deletions now, so an object waiting for one does not
        // overlap with the new form.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto *form = registry.put(std::make_unique<AddBranchAdminController>(admin));
        // The spy is attached after construction, so this relies on bootstrapFinished coming from
        // the event loop and not from the constructor.
        QSignalSpy done(form, &AddBranchAdminController::bootstrapFinished);
        [&] { QVERIFY(done.wait(10'000)); }();
        return form;
    }

    // Reloads the list and so emits loadFinished; call it before a counter is connected. The
    // result is a copy that later reloads do not change, and an unknown email ends the whole test
    // program.
    BranchAdminUser _adminWithEmail(BranchAdminsController *list, const QString &email)
    {
        awaitTask(list->loadAll());
        for (const BranchAdminUser &admin : list->admins.peek())
            if (admin.email == email)
                return admin;
        qFatal("no such administrator");
    }

    // Counts the checks since the record was last cleared, whatever address they asked about.
    int _checks() const
    {
        int count = 0;
        for (const auto &request : _server->recordedRequests())
            if (request.path == "/branch-admins/check-email")
                ++count;
        return count;
    }

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<platform::Navigator> _navigator;
    std::unique_ptr<RecordingPrompts> _prompts;
    testsupport::PromptSet _previous;
};

QTEST_MAIN(TestBranchAdminsControllers)
#include "tst_branch_admins_controllers.moc"
