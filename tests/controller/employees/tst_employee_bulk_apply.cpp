/*
 * Checks how values from one employee's edit form are previewed, checked and sent to other
 * employees, from the form fields to the server's answer. Tests open the form through the
 * navigator, write its fields, then drive either EmployeeBulkApplyController or the dialog state
 * built on the same form controller. What went out is read from the server's recorded requests,
 * and what the user would be told is read from the recording prompts. init() must have signed in,
 * installed prompts and routes and loaded the roster before a form can be opened, and cleanup()
 * takes these down in a fixed order.
 */
#include "bindings/add_employee_binding.h"
#include "controller/branch/branch_home_controller.h"
#include "controller/common_prompts.h"
#include "controller/employees/add_employee_controller.h"
#include "controller/employees/employee_bulk_apply_controller.h"
#include "controller/employees/employee_bulk_apply_dialog_state.h"
#include "core/token_storage.h"
#include "model/employees/employee_update_request.h"
#include "rules/work_time_hhmm.h"
#include "service_layer/branches_api_service.h"
#include "service_layer/employees_api_service.h"

#include "platform/controller_registry.h"
#include "platform/navigator.h"

#include "support/api_test_environment.h"
#include "support/await_task.h"
#include "support/compare_json.h"
#include "support/dev_server_fixture.h"
#include "support/installed_prompts.h"
#include "support/stand_in_test.h"

#include <nlohmann/json.hpp>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using Json = nlohmann::ordered_json;

namespace {

// Notes each dialog and finishes at once, so code that awaits showDialog() goes on without anyone
// closing a window. The list keeps the order of the calls, which the refusal test compares.
class RecordingPrompts final : public CommonPrompts
{
public:
    QStringList dialogs; // "kind|title|message"
    QCoro::Task<> showDialog(DialogKind kind, QString message, QString title) override
    {
        // The kind's integer value is used as the index, so this list has to follow the order of
        // DialogKind. A kind with the value 2 is recorded as "success|title|message".
        static const QStringList kinds {u"info"_s, u"warning"_s, u"success"_s, u"danger"_s};
        dialogs << kinds.at(static_cast<int>(kind)) + u'|' + title + u'|' + message;
        co_return;
    }
};

// The general refusal text shared by several fields. Rows whose field has a more exact hint, such
// as an unreadable first work day, expect that hint instead.
const QString kValid = u"أدخل قيمة صالحة قبل التطبيق"_s;

// The form values a row sets, by short name.
void fill(AddEmployeeController *c, const QVariantMap &values)
{
    // The tables hold pointers to observables inside the form controller, so set() below changes
    // the live form. Switches have a table of their own because they are set through toBool() and
    // not toString().
    const QHash<QString, platform::Observable<QString> *> texts {{u"salary"_s, &c->salaryField},
        {u"firstPayment"_s, &c->firstPaymentField}, {u"firstWorkDay"_s, &c->firstWorkDayField},
        {u"dailyQuota"_s, &c->dailyLeaveQuotaField}, {u"timedQuota"_s, &c->timedLeaveQuotaField},
        {u"checkIn"_s, &c->checkInDeductionField}, {u"checkOut"_s, &c->checkOutDeductionField},
        {u"late"_s, &c->allowedLateMinutesField}, {u"early"_s, &c->allowedEarlyCheckoutMinutesField},
        {u"hours"_s, &c->flexibleHoursField}, {u"ifpDeduction"_s, &c->autoIfpDeductionField},
        {u"ifpDuration"_s, &c->autoIfpDurationField}};
    const QHash<QString, platform::Observable<bool> *> flags {{u"monthly"_s, &c->isMonthlySalary},
        {u"fullDay"_s, &c->fullDayAbsenceDeduction}, {u"flexible"_s, &c->flexibleWorkHours},
        {u"ifp"_s, &c->autoIfpEnabled}, {u"delegate"_s, &c->isDelegate}, {u"ownTimes"_s, &c->hasOwnWorkTimes}};
    // QVariantMap iterates in key order, not in the order a row was written: "end" is set before
    // "flexible", and "flexible" before "start". A row can't count on its first listed value being
    // set first.
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        if (texts.contains(it.key()))
            texts.value(it.key())->set(it.value().toString());
        else if (flags.contains(it.key()))
            flags.value(it.key())->set(it.value().toBool());
        else if (it.key() == u"start"_s)
            c->workStart.set(QTime::fromString(it.value().toString(), u"HH:mm"_s));
        else if (it.key() == u"end"_s)
            c->workEnd.set(QTime::fromString(it.value().toString(), u"HH:mm"_s));
        else if (it.key() == u"ifpTime"_s)
            c->autoIfpTime.set(QTime::fromString(it.value().toString(), u"HH:mm"_s));
        else if (it.key() == u"days"_s) {
            // Starting from seven false entries makes every day that isn't named a day off, and an
            // empty string gives no working day at all. "0,1,2,3" switches on indexes 0 to 3; an
            // index must stay within 0 to 6.
            QList<bool> rows(7, false);
            for (const QString &row : it.value().toString().split(u',', Qt::SkipEmptyParts))
                rows[row.toInt()] = true;
            c->weekdayToggles.set(rows);
        } else if (it.key() == u"orgTimes"_s) {
            // Copies the organisation's default times into the form, so the form shows the same
            // times as the organisation. A default that gives no time becomes an invalid QTime.
            c->workStart.set(timeOfDayFromHhmm(c->orgDefaultWorkStart()).value_or(QTime()));
            c->workEnd.set(timeOfDayFromHhmm(c->orgDefaultWorkEnd()).value_or(QTime()));
        } else
            qFatal("unknown form value");
    }
}

} // namespace

// The server is started once for the class, while the environment, prompts, navigator and roster
// are rebuilt for each test function and each data row.
class TestEmployeeBulkApply final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void eachFieldPreviewsChecksAndSends_data();
    void eachFieldPreviewsChecksAndSends();
    void targetsAndExclusion_data();
    void targetsAndExclusion();
    void choiceListPutsTheEditedEmployeeFirstAndTicksTheRest();
    void searchMatchesNameNumberOrJobTitle_data();
    void searchMatchesNameNumberOrJobTitle();
    void submitShowsTheServersCountAndAsksToClose();
    void submitRefusesWithoutAValueOrAnEmployee();
    void loadFailureStillAllowsApplyingToAll();
    void applyingToAllLeavesASuspendedEmployeeUntouched();

private:
    // The returned pointer comes from the controller registry, so it is good only until cleanup()
    // clears that registry.
    AddEmployeeController *_openEdit(const QString &number);
    QString _employeeIdOf(const QString &number);
    [[nodiscard]] Json _sent() const;

    std::unique_ptr<testsupport::ApiTestEnvironment> _env;
    std::unique_ptr<platform::Navigator> _navigator;
    std::unique_ptr<RecordingPrompts> _prompts;
    // Whatever installPrompts() handed back in init(), kept so that cleanup() can install it
    // again.
    testsupport::PromptSet _previous;
    std::optional<QCoro::Task<QVariant>> _pushed;
    // The employees as listed at the start of the test. Changes a test makes on the server later
    // don't show up here.
    QList<EmployeeListRow> _roster;
};

void TestEmployeeBulkApply::initTestCase()
{
    // Recording is chosen when the server starts. _sent() and the check that nothing was posted
    // both read the recorded requests, so they depend on this option.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestEmployeeBulkApply::init()
{
    _env = std::make_unique<testsupport::ApiTestEnvironment>(_server->baseUrl());
    _env->signInAs(*_server, "org_admin");
    freshControllers();
    _prompts = std::make_unique<RecordingPrompts>();
    _previous = testsupport::installPrompts(_prompts.get());
    _navigator = std::make_unique<platform::Navigator>();
    _navigator->setRoutes({platform::Route {u"/base"_s, [](const QVariant &) { return new QWidget; }, nullptr},
        platform::Route {u"/branch/add-employee"_s, [](const QVariant &) { return new QWidget; },
            std::make_shared<AddEmployeeBinding>()}});
    (void)_navigator->push(u"/base"_s);
    // Fetched with the session signed in above. Tests name employees by number, and this list
    // turns a number into the id the API wants.
    _roster = awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt)).items;
    // Comes last, so that requests from the set-up or from an earlier test can't be taken for ones
    // the test itself caused.
    _server->clearRecordedRequests();
}

void TestEmployeeBulkApply::cleanup()
{
    // The pending push goes before the navigator that started it, and the earlier prompts are
    // installed again before the recorder is destroyed, so no installed pointer is left to a dead
    // object.
    _pushed.reset();
    testsupport::installPrompts(_previous);
    platform::ControllerRegistry::instance().clear();
    _navigator.reset();
    // Deletes the objects queued with deleteLater() now, while the recorder and the environment
    // still exist, and not in the event loop of a later test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _prompts.reset();
    _env.reset();
}

QString TestEmployeeBulkApply::_employeeIdOf(const QString &number)
{
    // An unknown number ends the whole run at qFatal() and doesn't give an empty id that would
    // make some later check fail for the wrong reason. That is also why no return follows the
    // loop.
    for (const EmployeeListRow &row : std::as_const(_roster)) {
        if (row.employeeNumber == number)
            return row.id;
    }
    qFatal("no such employee");
}

AddEmployeeController *TestEmployeeBulkApply::_openEdit(const QString &number)
{
    // The task is kept in a member so that it outlives this function; as a local it would be
    // destroyed on return while the form is still in use.
    _pushed.emplace(
        _navigator->push(u"/branch/add-employee"_s, QVariantMap {{u"employee_id"_s, _employeeIdOf(number)}}));
    // The controller is already registered when push() returns, so the spy can be attached before
    // the event loop runs again and the start-up signal isn't missed.
    auto *controller = platform::ControllerRegistry::instance().find<AddEmployeeController>();
    QSignalSpy finished(controller, &AddEmployeeController::bootstrapFinished);
    if (!finished.wait(10'000))
        qFatal("the form did not start");
    return controller;
}

Json TestEmployeeBulkApply::_sent() const
{
    // This is the body of the latest such request, so after two submits it shows the second one.
    return _server->lastRequestJson("POST", "/employees/bulk-apply-fields");
}

void TestEmployeeBulkApply::eachFieldPreviewsChecksAndSends_data()
{
    QTest::addColumn<EmployeeBulkApplyField>("field");
    QTest::addColumn<QVariantMap>("values");
    // The text shown for the field, or "*" to skip the comparison where the row doesn't fix the
    // whole text.
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("refusal"); // "" when accepted
    // Left empty on refused rows, because the test returns before it reads this column.
    QTest::addColumn<QString>("updates"); // JSON, when accepted
    using F = EmployeeBulkApplyField;
    // The text is a local date while the request carries UTC. Midnight on 10 March at three hours
    // ahead of UTC is 21:00 on 9 March, hence the earlier day in the expected JSON.
    QTest::newRow("first work day read as the organisation's midnight")
        << F::firstWorkDay << QVariantMap {{u"firstWorkDay"_s, u"2025/03/10"_s}} << u"2025/03/10"_s << u""_s
        << uR"({"first_work_day":"2025-03-09T21:00:00.000Z"})"_s;
    // A blank counts as empty: the preview is a dash and the field is sent as an explicit null, so
    // it is cleared and not left out.
    QTest::newRow("emptied first work day goes out as null")
        << F::firstWorkDay << QVariantMap {{u"firstWorkDay"_s, u" "_s}} << u"—"_s << u""_s
        << uR"({"first_work_day":null})"_s;
    // Day-first order isn't accepted. The preview still echoes the typed text, so previewing and
    // checking are separate steps.
    QTest::newRow("unreadable first work day refused with its hint")
        << F::firstWorkDay << QVariantMap {{u"firstWorkDay"_s, u"10-03-2025"_s}} << u"10-03-2025"_s
        << u"يحدد بداية دورة التقرير المالي (شهر من هذا التاريخ)"_s << u""_s;
    // The date itself is readable here; the refusal comes from the salary not being monthly.
    QTest::newRow("first payout needs a monthly salary")
        << F::firstSalaryPayout << QVariantMap {{u"monthly"_s, false}, {u"firstPayment"_s, u"2025/03/10"_s}}
        << u"2025/03/10"_s << kValid << u""_s;
    // With a monthly salary the missing date gets its own hint, not the general text of the row
    // above.
    QTest::newRow("first payout unreadable")
        << F::firstSalaryPayout << QVariantMap {{u"monthly"_s, true}, {u"firstPayment"_s, u""_s}} << u"—"_s
        << u"يرجى اختيار تاريخ أول صرف للراتب الشهري"_s << u""_s;
    // The same shift to UTC crosses a month here: midnight on 1 April goes out as 21:00 on 31
    // March.
    QTest::newRow("first payout sent") << F::firstSalaryPayout
                                       << QVariantMap {{u"monthly"_s, true}, {u"firstPayment"_s, u"2025/04/01"_s}}
                                       << u"2025/04/01"_s << u""_s
                                       << uR"({"first_salary_payout_at":"2025-03-31T21:00:00.000Z"})"_s;
    // The grouping comma is dropped before the number is read, so "25,000" becomes 25000.0. The
    // salary type travels with the amount, because an amount means nothing without it.
    QTest::newRow("daily salary with grouping")
        << F::salary << QVariantMap {{u"monthly"_s, false}, {u"salary"_s, u"25,000"_s}} << u"25,000 (يومي)"_s << u""_s
        << uR"({"salary":25000.0,"salary_type":"daily"})"_s;
    // With no amount the preview shows only the salary type. Unlike the dates and quotas, an empty
    // salary isn't sent as null.
    QTest::newRow("emptied salary refused")
        << F::salary << QVariantMap {{u"monthly"_s, true}, {u"salary"_s, u" "_s}} << u"شهري"_s << kValid << u""_s;
    QTest::newRow("daily leave quota") << F::dailyLeaveQuota << QVariantMap {{u"dailyQuota"_s, u"2"_s}} << u"2"_s
                                       << u""_s << uR"({"monthly_paid_daily_leave_quota":2})"_s;
    QTest::newRow("emptied timed leave quota goes out as null")
        << F::timedLeaveQuota << QVariantMap {{u"timedQuota"_s, u""_s}} << u"—"_s << u""_s
        << uR"({"monthly_paid_timed_leave_quota":null})"_s;
    QTest::newRow("fractional leave quota refused")
        << F::timedLeaveQuota << QVariantMap {{u"timedQuota"_s, u"1.5"_s}} << u"1.5"_s << kValid << u""_s;
    // The older single rate is sent as null beside the new one, so a target employee doesn't keep
    // both.
    QTest::newRow("check-in rate keeps its fraction and clears the old rate")
        << F::checkInDeduction << QVariantMap {{u"checkIn"_s, u"2.5"_s}} << u"2.5"_s << u""_s
        << uR"({"check_in_deduction_per_minute":2.5,"deduction_per_minute":null})"_s;
    // Zero and empty differ: zero is refused, while an empty field, in the next row, is accepted
    // and clears the rate.
    QTest::newRow("check-out rate of zero refused")
        << F::checkOutDeduction << QVariantMap {{u"checkOut"_s, u"0"_s}} << u"0"_s << kValid << u""_s;
    QTest::newRow("emptied check-out rate goes out as null")
        << F::checkOutDeduction << QVariantMap {{u"checkOut"_s, u""_s}} << u"—"_s << u""_s
        << uR"({"check_out_deduction_per_minute":null,"deduction_per_minute":null})"_s;
    // The preview uses the 12-hour clock with a narrow no-break space (U+202F) before the day-half
    // letter, so an ordinary space in the expected text would fail.
    QTest::newRow("own work times") << F::workTimes
                                    << QVariantMap {{u"start"_s, u"07:30"_s}, {u"end"_s, u"15:00"_s},
                                           {u"flexible"_s, false}}
                                    << u"7:30\u202Fص — 3:00\u202Fم"_s << u""_s
                                    << uR"({"work_start_time":"07:30","work_end_time":"15:00"})"_s;
    // Times equal to the organisation's defaults are sent as nulls and not copied as fixed times.
    // The preview depends on those defaults, so it isn't compared.
    QTest::newRow("organisation's work times go out as two nulls")
        << F::workTimes << QVariantMap {{u"orgTimes"_s, true}, {u"flexible"_s, false}} << u"*"_s << u""_s
        << uR"({"work_start_time":null,"work_end_time":null})"_s;
    QTest::newRow("delegate without own times refused")
        << F::workTimes << QVariantMap {{u"delegate"_s, true}, {u"ownTimes"_s, false}} << u"—"_s << kValid << u""_s;
    // The form counts days from Sunday at index 0, the request from Monday as 1 to Sunday as 7.
    // Indexes 0,1,2,3 therefore become 7,1,2,3 and are sent in ascending order as 1,2,3,7.
    QTest::newRow("working weekdays Sunday to Wednesday")
        << F::workingWeekdays << QVariantMap {{u"days"_s, u"0,1,2,3"_s}} << u"الأحد، الإثنين، الثلاثاء، الأربعاء"_s
        << u""_s << uR"({"working_weekdays":[1,2,3,7]})"_s;
    QTest::newRow("no working weekday refused")
        << F::workingWeekdays << QVariantMap {{u"days"_s, u""_s}} << u"—"_s << kValid << u""_s;
    QTest::newRow("allowed late minutes") << F::allowedLateMinutes << QVariantMap {{u"late"_s, u"10"_s}} << u"10"_s
                                          << u""_s << uR"({"allowed_late_minutes":10})"_s;
    QTest::newRow("allowed early minutes of letters refused")
        << F::allowedEarlyCheckoutMinutes << QVariantMap {{u"early"_s, u"ten"_s}} << u"ten"_s << kValid << u""_s;
    QTest::newRow("full-day absence deduction off")
        << F::fullDayAbsenceDeduction << QVariantMap {{u"fullDay"_s, false}} << u"غير مفعّل"_s << u""_s
        << uR"({"full_day_absence_deduction_enabled":false})"_s;
    // The 8 left in the hours field is ignored once the switch is off: the request clears the
    // hours with null.
    QTest::newRow("flexible hours off clears the hours")
        << F::flexibleWorkHours << QVariantMap {{u"flexible"_s, false}, {u"hours"_s, u"8"_s}} << u"غير مفعّل"_s << u""_s
        << uR"({"flexible_work_hours_enabled":false,"flexible_required_work_hours":null})"_s;
    // The allowed range is 0.5 to 24, so 25 is just past it. The preview shows the value all the
    // same.
    QTest::newRow("flexible hours of 25 refused")
        << F::flexibleWorkHours << QVariantMap {{u"flexible"_s, true}, {u"hours"_s, u"25"_s}} << u"مفعّل (25)"_s
        << u"أدخل عدد ساعات الدوام (من 0.5 إلى 24) عند تفعيل مرونة الساعات"_s << u""_s;
    QTest::newRow("flexible hours on")
        << F::flexibleWorkHours << QVariantMap {{u"flexible"_s, true}, {u"hours"_s, u"7.5"_s}} << u"مفعّل (7.5)"_s
        << u""_s << uR"({"flexible_work_hours_enabled":true,"flexible_required_work_hours":7.5})"_s;
    // The row sets no weekdays, yet the request carries 1,2,3,4,7, which is Sunday to Thursday.
    // The deduction loses its comma, as the salary does.
    QTest::newRow("automatic fingerprint on")
        << F::autoInstantFingerprint
        << QVariantMap {{u"ifp"_s, true}, {u"ifpTime"_s, u"09:15"_s}, {u"ifpDuration"_s, u"10"_s},
               {u"ifpDeduction"_s, u"5,000"_s}}
        << u"مفعّل · 9:15\u202Fص"_s << u""_s
        << uR"({"auto_instant_fingerprint_enabled":true,"auto_instant_fingerprint_time":"09:15","auto_instant_fingerprint_weekdays":[1,2,3,4,7],"auto_instant_fingerprint_duration_minutes":10,"auto_instant_fingerprint_fixed_deduction":5000.0})"_s;
    // The row sets no time, so the preview would depend on what the form already held and isn't
    // compared.
    QTest::newRow("automatic fingerprint with a bad deduction refused")
        << F::autoInstantFingerprint << QVariantMap {{u"ifp"_s, true}, {u"ifpDeduction"_s, u"-3"_s}} << u"*"_s << kValid
        << u""_s;
    // Switching off sends null for the time, weekdays, duration and deduction too, so no old
    // setting stays behind with the target.
    QTest::newRow("automatic fingerprint off")
        << F::autoInstantFingerprint << QVariantMap {{u"ifp"_s, false}} << u"غير مفعّل"_s << u""_s
        << uR"({"auto_instant_fingerprint_enabled":false,"auto_instant_fingerprint_time":null,"auto_instant_fingerprint_weekdays":null,"auto_instant_fingerprint_duration_minutes":null,"auto_instant_fingerprint_fixed_deduction":null})"_s;
}

void TestEmployeeBulkApply::eachFieldPreviewsChecksAndSends()
{
    QFETCH(EmployeeBulkApplyField, field);
    QFETCH(QVariantMap, values);
    QFETCH(QString, preview);
    QFETCH(QString, refusal);
    QFETCH(QString, updates);
    AddEmployeeController *c = _openEdit(u"1001"_s);
    fill(c, values);
    // Built after fill(), so the preview, the check and the request all work on the values the row
    // put into the form.
    const EmployeeBulkApplyController bulk(c);
    if (preview != u"*"_s)
        QCOMPARE(bulk.fieldPreview(field), preview);
    // An accepted value gives no refusal, which value_or() turns into the empty string that the
    // table uses.
    QCOMPARE(bulk.refusal(field).value_or(QString()), refusal);
    if (!refusal.isEmpty())
        return;
    // Sent to one hand-picked employee, with the last argument saying that the edited one isn't
    // among them, so the server should report exactly 1.
    const qint64 count = awaitTask(bulk.applyToOthers(false, QStringList {_employeeIdOf(u"1002"_s)}, field, false));
    QCOMPARE(count, 1);
    // Only "updates" is compared here; the targets in the same body are the subject of the next
    // test.
    COMPARE_JSON(_sent().at("updates"), Json::parse(updates.toStdString()));
}

void TestEmployeeBulkApply::targetsAndExclusion_data()
{
    QTest::addColumn<bool>("all");
    QTest::addColumn<bool>("pickEdited");
    QTest::addColumn<bool>("excludes");
    QTest::newRow("all employees exclude the edited one") << true << false << true;
    QTest::newRow("a hand-picked set without him excludes him") << false << false << true;
    QTest::newRow("a hand-picked set with him sends no exclusion") << false << true << false;
}

void TestEmployeeBulkApply::targetsAndExclusion()
{
    QFETCH(bool, all);
    QFETCH(bool, pickEdited);
    QFETCH(bool, excludes);
    AddEmployeeController *c = _openEdit(u"1001"_s);
    const QString edited = _employeeIdOf(u"1001"_s);
    QStringList ids {_employeeIdOf(u"1002"_s)};
    if (pickEdited)
        ids << edited;
    // The id list is passed only when picking by hand. The last argument tells whether the edited
    // employee is among the picked ones, which decides whether an exclusion is sent.
    const qint64 count = awaitTask(EmployeeBulkApplyController(c).applyToOthers(
        all, all ? std::nullopt : std::optional(ids), EmployeeBulkApplyField::fullDayAbsenceDeduction, pickEdited));
    const Json body = _sent();
    QCOMPARE(body.at("apply_to_all").get<bool>(), all);
    QCOMPARE(body.contains("employee_ids"), !all);
    QCOMPARE(body.contains("exclude_employee_id"), excludes);
    if (excludes)
        QCOMPARE(QString::fromStdString(body.at("exclude_employee_id").get<std::string>()), edited);
    // A picked set must be counted in full: 1 without the edited employee, 2 with him. For all
    // employees the number depends on the server's data, so it isn't compared here.
    if (!all)
        QCOMPARE(count, ids.size());
    QCOMPARE(QString::fromStdString(body.at("branch_id").get<std::string>()), c->branchId().value_or(QString()));
}

void TestEmployeeBulkApply::choiceListPutsTheEditedEmployeeFirstAndTicksTheRest()
{
    AddEmployeeController *c = _openEdit(u"1005"_s);
    EmployeeBulkApplyDialogState state(c, EmployeeBulkApplyField::salary);
    // Applying to everybody is the starting choice, before the list has been loaded.
    QVERIFY(state.applyToAll.peek());
    awaitTask(state.load());
    const QList<EmployeeListRow> &rows = state.employees.peek();
    // Enough rows for the checks on order and ticks below to mean something.
    QVERIFY(rows.size() > 10);
    QCOMPARE(rows.first().id, _employeeIdOf(u"1005"_s));
    // Row 0 is the edited employee and sits outside the name order, so names are compared only
    // from the pair of rows 1 and 2 onwards. The other rows must all be active and ticked.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        QVERIFY(rows.at(i).isActive);
        if (i > 1)
            QVERIFY2(rows.at(i - 1).fullName <= rows.at(i).fullName, qPrintable(rows.at(i).fullName));
        QVERIFY(state.isSelected(rows.at(i).id));
    }
    QVERIFY(!state.isSelected(rows.first().id));
    // With the edited employee unticked and the rest ticked one by one above, the size also shows
    // that no id is held twice or belongs to nobody in the list.
    QCOMPARE(state.selectedIds.peek().size(), rows.size() - 1);
    // Ticks survive whatever the search shows; unticking and reticking keeps one entry.
    state.setSelected(rows.at(1).id, false);
    state.setSelected(rows.at(1).id, true);
    state.setSelected(rows.at(1).id, true);
    QCOMPARE(state.selectedIds.peek().count(rows.at(1).id), 1);
}

void TestEmployeeBulkApply::searchMatchesNameNumberOrJobTitle_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("matches");
    // The query is trimmed first, so blanks alone count as no search.
    QTest::newRow("empty matches everybody") << u"  "_s << true;
    QTest::newRow("part of the name") << u"هد"_s << true;
    // Lower-case "p-10" is found inside "EMP-1001", so the number is searched anywhere in the text
    // and without regard to case.
    QTest::newRow("part of the number") << u"p-10"_s << true;
    QTest::newRow("job title without case") << u"  DEVELOPER "_s << true;
    QTest::newRow("nothing in common") << u"xyz"_s << false;
}

void TestEmployeeBulkApply::searchMatchesNameNumberOrJobTitle()
{
    QFETCH(QString, query);
    QFETCH(bool, matches);
    EmployeeListRow row;
    row.fullName = u"هدى علي"_s;
    row.employeeNumber = u"EMP-1001"_s;
    row.jobTitle = u"Senior Developer"_s;
    // matches() is static, so one row built by hand is enough, with no form or server data behind
    // it.
    QCOMPARE(EmployeeBulkApplyDialogState::matches(row, query), matches);
}

void TestEmployeeBulkApply::submitShowsTheServersCountAndAsksToClose()
{
    AddEmployeeController *c = _openEdit(u"1001"_s);
    EmployeeBulkApplyDialogState state(c, EmployeeBulkApplyField::allowedLateMinutes);
    awaitTask(state.load());
    // Set after the dialog state was built and loaded: submit() takes the form's value at that
    // moment, not a copy from the start.
    c->allowedLateMinutesField.set(u"5"_s);
    state.applyToAll.set(false);
    // load() has ticked everybody but the edited employee, so the selection is emptied before
    // exactly three are ticked.
    state.selectedIds.set({});
    for (const QString &number : {u"1002"_s, u"1003"_s, u"1004"_s})
        state.setSelected(_employeeIdOf(number), true);
    QSignalSpy closing(&state, &EmployeeBulkApplyDialogState::closeRequested);
    QSignalSpy submitting(&state.submitting, &platform::ObservableBase::changed);
    awaitTask(state.submit());
    QCOMPARE(closing.count(), 1);
    // One change and not two: submitting isn't switched back by the time a successful submit()
    // ends, when the dialog has been asked to close.
    QCOMPARE(submitting.count(), 1);
    QCOMPARE(_prompts->dialogs, QStringList {u"success|تطبيق التعديل|تم تحديث 3 موظف"_s});
    QCOMPARE(_sent().at("employee_ids").size(), 3U);
}

void TestEmployeeBulkApply::submitRefusesWithoutAValueOrAnEmployee()
{
    AddEmployeeController *c = _openEdit(u"1001"_s);
    EmployeeBulkApplyDialogState state(c, EmployeeBulkApplyField::salary);
    awaitTask(state.load());
    c->salaryField.set(u""_s);
    // First refusal: everybody is still the target, but the salary is empty.
    awaitTask(state.submit());
    c->salaryField.set(u"1,000"_s);
    state.applyToAll.set(false);
    state.selectedIds.set({});
    // Second refusal: the salary is now valid, but picking by hand with no ticks leaves nobody to
    // apply it to.
    awaitTask(state.submit());
    QCOMPARE(
        _prompts->dialogs, (QStringList {u"warning|تنبيه|"_s + kValid, u"warning|تنبيه|اختر موظفاً واحداً على الأقل"_s}));
    // Both refusals happen before any request. The recordings were cleared in init(), so a request
    // from another test can't hide here.
    QVERIFY(!_server->lastRequest("POST", "/employees/bulk-apply-fields"));
}

void TestEmployeeBulkApply::loadFailureStillAllowsApplyingToAll()
{
    AddEmployeeController *c = _openEdit(u"1001"_s);
    EmployeeBulkApplyDialogState state(c, EmployeeBulkApplyField::fullDayAbsenceDeduction);
    // Signed out while the list loads: it fails; signed in again, applying to everybody still goes through.
    awaitTask(TokenStorage::clear());
    awaitTask(state.load());
    QVERIFY(state.loadError.peek().has_value());
    // The text is meant for display, so the technical prefix must not be part of it.
    QVERIFY(!state.loadError.peek()->startsWith(u"Exception: "_s));
    QVERIFY(!state.loading.peek());
    QVERIFY(state.employees.peek().isEmpty());
    _env->signInAs(*_server, "org_admin");
    awaitTask(state.submit());
    // Exactly one dialog, from the submit: the failed load reported itself through loadError
    // alone.
    QCOMPARE(_prompts->dialogs.size(), 1);
    QVERIFY2(_prompts->dialogs.first().startsWith(u"success|"_s), qPrintable(_prompts->dialogs.first()));
    QVERIFY(_sent().at("apply_to_all").get<bool>());
}

void TestEmployeeBulkApply::applyingToAllLeavesASuspendedEmployeeUntouched()
{
    AddEmployeeController *c = _openEdit(u"1001"_s);
    const QString suspended = _employeeIdOf(u"1003"_s);
    // Only isActive is set on the request, and the same object is used again at the end to undo
    // the suspension.
    EmployeeUpdateRequest suspend;
    suspend.isActive = false;
    const QString branch = c->branchId().value_or(QString());
    (void)awaitTask(EmployeesApiService().updateEmployee(branch, suspended, suspend));
    c->allowedLateMinutesField.set(u"17"_s);
    const qint64 count = awaitTask(EmployeeBulkApplyController(c).applyToOthers(
        true, std::nullopt, EmployeeBulkApplyField::allowedLateMinutes, false));
    // lastRequestJson() returns the body that was sent, so this holds the request and not the
    // server's reply.
    const Json answer = _server->lastRequestJson("POST", "/employees/bulk-apply-fields");
    QVERIFY(answer.contains("updates"));
    const EmployeeDetail untouched = awaitTask(EmployeesApiService().fetchEmployee(suspended));
    // Compared as optionals, so an employee with no allowance set passes as well; only the applied
    // 17 would fail.
    QVERIFY(untouched.allowedLateMinutes != std::optional<qint64>(17));
    const EmployeeDetail other = awaitTask(EmployeesApiService().fetchEmployee(_employeeIdOf(u"1002"_s)));
    QCOMPARE(other.allowedLateMinutes, std::optional<qint64>(17));
    // The roster dates from before the suspension and still shows that employee as active, so he
    // is left out by id. The edited employee is left out too, as is anyone inactive or in another
    // branch.
    const qsizetype active = std::count_if(_roster.cbegin(), _roster.cend(), [&](const EmployeeListRow &row) {
        return row.branchId == branch && row.isActive && row.id != suspended && row.id != _employeeIdOf(u"1001"_s);
    });
    QCOMPARE(count, active);
    // The suspension was stored on the server, so it has to be undone there as well.
    suspend.isActive = true;
    (void)awaitTask(EmployeesApiService().updateEmployee(branch, suspended, suspend));
}

// The routes build QWidget pages, which need the application object that this macro creates before
// the tests run.
QTEST_MAIN(TestEmployeeBulkApply)
#include "tst_employee_bulk_apply.moc"
