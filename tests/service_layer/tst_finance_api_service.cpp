/*
 * Drives FinanceApiService against a locally started development server and compares what the
 * service returns after creating, settling, cancelling and deleting salary movements. The suite
 * setup starts the server and directs the API base URL to it, and teardown undoes this. Each test
 * begins with _useEmployee, which signs in as an employee to learn the id and then leaves the
 * manager signed in, so the rights in force depend on the latest sign-in and not on the shared
 * service object. The tests don't take movement ids from the create calls but find them again by
 * amount. The report tests compare figures from before and after their own changes instead of
 * fixed totals.
 */
#include "core/api_config.h"
#include "core/api_exception.h"
#include "core/organization_timezone.h"
#include "platform/key_value_store.h"
#include "service_layer/finance_api_service.h"
#include "support/api_failure.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"

#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::failureOf;

namespace {

const QString kManager = u"manager@rafidain-demo.iq"_s;
const QString kManagerPassword = u"Manager#2026"_s;

// The result points into the list passed in, so the list must outlive it. Callers therefore keep
// the fetched list in a named local instead of passing the awaited result directly. It is null
// when no id matches, and callers check that before dereferencing.
const FinanceMovement *findById(const QList<FinanceMovement> &list, const QString &id)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const FinanceMovement &m) { return m.id == id; });
    return it == list.end() ? nullptr : &*it;
}

// Gives midnight on the first of a month, on the organization's clock, as a UTC instant: 0 is the
// current month, -1 the one before. Months are added to the first day, so no day is ever clamped:
// on 31 March, -1 gives 1 February, and in December, 1 gives 1 January of the next year.
QDateTime monthStartUtc(int monthsFromNow)
{
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const QDate first = QDate(today.year, today.month, 1).addMonths(monthsFromNow);
    return OrganizationTimezone::wallToUtc(CivilDate::fromQDate(first), QTime(0, 0));
}

// Sends one request for the employee in use; it is expected to fail.
using FailingCall = std::function<void(const FinanceApiService &, const QString &employeeId)>;

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace. It lets a
// FailingCall be stored as a test data column and fetched again.
Q_DECLARE_METATYPE(FailingCall)

class TestFinanceApiService final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Qt Test finds private slots by itself: this one runs once before the first test,
    // cleanupTestCase once after the last.
    void initTestCase();
    void cleanupTestCase();

    void movementsAreCreatedListedAndDeleted();
    void payoutSettlesAndCancellingReopens();
    void payoutEditKeepsOrClearsTheNote();
    void employeeSeesOwnMovementsOnly();
    void monthlyReportFollowsTheMonthRule();
    void employeeDailyReportSplitsTheMonth();
    // Qt Test pairs this slot with the test by the _data suffix, so the two must be renamed
    // together.
    void failuresCarryTheServerMessage_data();
    void failuresCarryTheServerMessage();

private:
    void _asManager() { testsupport::signInToDemo(u"email"_s, kManager, kManagerPassword); }
    // Each test works on its own demo employee, so that one test's movements never reach another's figures.
    void _useEmployee(const QString &number);
    // The password is built from the number, for example Staff#1002 for employee 1002, so
    // _employeeNumber must be set before this is called.
    void _asEmployee()
    {
        testsupport::signInToDemo(u"employee_number"_s, _employeeNumber, u"Staff#"_s + _employeeNumber);
    }
    // Returns an empty string when no movement has the amount, which the tests also use to prove a
    // deletion.
    QString _movementId(bool bonus, double amount);

    // Holds the key-value store's file and is removed together with the test object.
    QTemporaryDir _dir;
    QString _employeeNumber;
    QString _employeeId;
    FinanceApiService _finance;
};

void TestFinanceApiService::initTestCase()
{
    platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
    startStandIn(true, [](devserver::ServerOptions &options) { options.keepAliveTimeoutSeconds = 1; });
    // The address comes from the running server, so this has to follow startStandIn.
    ApiConfig::setBaseUrlForTesting(_server->baseUrl());
}

// The order matters: the id is read from the employee's own session, so that sign-in comes first,
// and the manager's comes last because the tests go on to create movements and payouts with the
// manager's rights.
void TestFinanceApiService::_useEmployee(const QString &number)
{
    _employeeNumber = number;
    _asEmployee();
    _employeeId = testsupport::signedInEmployeeId();
    QVERIFY(!_employeeId.isEmpty());
    _asManager();
}

// The server is destroyed last, after its connections are closed and the base URL no longer names
// it.
void TestFinanceApiService::cleanupTestCase()
{
    testsupport::closeConnectionsOnceSettled();
    ApiConfig::setBaseUrlForTesting({});
    _server.reset();
}

// The amount serves as the key, and the first match wins, so a test must give its movements of one
// kind different amounts. Exact comparison of doubles works here because values such as 250.5 and
// 40 have an exact binary form.
QString TestFinanceApiService::_movementId(bool bonus, double amount)
{
    const QList<FinanceMovement> all = bonus ? awaitTask(_finance.fetchAllBonusesForEmployee(_employeeId))
                                             : awaitTask(_finance.getAllSalaryDeductionsByPaging(_employeeId));
    const auto it = std::find_if(all.begin(), all.end(), [&](const FinanceMovement &m) { return m.amount == amount; });
    return it == all.end() ? QString() : it->id;
}

void TestFinanceApiService::movementsAreCreatedListedAndDeleted()
{
    _useEmployee(u"1002"_s);
    // A reason of blanks comes back as no reason at all, while the padded one below comes back
    // trimmed. The two deductions differ by 1 so that _movementId can tell them apart.
    awaitTask(_finance.createBonus(_employeeId, u"   "_s, 250.5));
    awaitTask(_finance.createDeduction(_employeeId, u"  تأخير  "_s, 40));
    awaitTask(_finance.createDeduction(_employeeId, u"غياب"_s, 41));

    const QList<FinanceMovement> bonuses = awaitTask(_finance.fetchAllBonusesForEmployee(_employeeId));
    const FinanceMovement *bonus = findById(bonuses, _movementId(true, 250.5));
    QVERIFY(bonus);
    QCOMPARE(bonus->kind, FinanceMovementKind::bonus);
    QCOMPARE(bonus->employeeId, _employeeId);
    QVERIFY(!bonus->reason.has_value());
    QVERIFY(!bonus->appliedInSalaryPayout());
    // Allows two minutes either way between the creation time in the reply and the clock here.
    QVERIFY(qAbs(bonus->createdAt.secsTo(OrganizationTimezone::orgNowUtc())) < 120);

    // Page 0 is asked for, and the reply reports page 1.
    const SalaryDeductionsPage page = awaitTask(_finance.getSalaryDeductionsPage(_employeeId, 500, 0));
    QCOMPARE(page.page, 1);
    const FinanceMovement *deduction = findById(page.items, _movementId(false, 40));
    QVERIFY(deduction);
    QCOMPARE(deduction->kind, FinanceMovementKind::deduction);
    QCOMPARE(deduction->reason, std::optional(u"تأخير"_s));
    QCOMPARE(deduction->formattedAmountSigned(), u"- 40 د.ع"_s);

    // Blanks around an id are ignored, which the empty lookup on the next line confirms.
    awaitTask(_finance.deleteBonus(u"  "_s + bonus->id + u" "_s));
    QVERIFY(_movementId(true, 250.5).isEmpty());
    // Of three entries one is blank, so the expected count is 2. Both ids are looked up while
    // building the argument list, before the deletion runs.
    const qint64 deleted
        = awaitTask(_finance.bulkDeleteDeductions({_movementId(false, 40), u"  "_s, u" "_s + _movementId(false, 41)}));
    QCOMPARE(deleted, 2);
    QVERIFY(_movementId(false, 40).isEmpty());
    QVERIFY(_movementId(false, 41).isEmpty());
}

void TestFinanceApiService::payoutSettlesAndCancellingReopens()
{
    _useEmployee(u"1003"_s);
    awaitTask(_finance.createBonus(_employeeId, u"هدف"_s, 50));
    awaitTask(_finance.createDeduction(_employeeId, u"تأخير"_s, 20));
    const QString bonusId = _movementId(true, 50);
    const QString deductionId = _movementId(false, 20);

    // The period ends one second before the next month, so for April it runs to 30 April 23:59:59
    // on the organization's clock. The amount is recorded as given: the bonus of 50 and the
    // deduction of 20 are linked to the payout but don't turn 500 into 530.
    const FinancePayoutRecord payout = awaitTask(_finance.createPayout(
        _employeeId, 500, monthStartUtc(0), monthStartUtc(1).addSecs(-1), u"  راتب  "_s, {bonusId}, {deductionId}));
    QVERIFY(!payout.id.isEmpty());
    QCOMPARE(payout.amountPaid, 500.0);
    QCOMPARE(payout.note, std::optional(u"راتب"_s));
    QCOMPARE(payout.periodStart, std::optional(monthStartUtc(0)));
    QVERIFY(!payout.isCancelled());

    const auto bonuses = awaitTask(_finance.fetchAllBonusesForEmployee(_employeeId));
    const FinanceMovement *bonus = findById(bonuses, bonusId);
    const auto deductions = awaitTask(_finance.getAllSalaryDeductionsByPaging(_employeeId));
    const FinanceMovement *deduction = findById(deductions, deductionId);
    QVERIFY(bonus && deduction);
    QCOMPARE(bonus->salaryPayoutId, std::optional(payout.id));
    QCOMPARE(deduction->salaryPayoutId, std::optional(payout.id));

    const QList<FinancePayoutRecord> payouts = awaitTask(_finance.fetchAllPayoutsForEmployee(_employeeId));
    QVERIFY(std::any_of(payouts.begin(), payouts.end(), [&](const auto &p) { return p.id == payout.id; }));

    // A movement settled once cannot be settled by a second payout.
    // 409, naming the movement.
    QCOMPARE(failureOf(_finance.createPayout(_employeeId, 10, monthStartUtc(0), monthStartUtc(1), {}, {bonusId}, {})),
        u"الحركة %1 غير موجودة لهذا الموظف أو سُوِّيت من قبل"_s.arg(bonusId));

    const FinancePayoutRecord cancelled = awaitTask(_finance.cancelPayout(u" "_s + payout.id, u"خطأ في المبلغ"_s));
    QVERIFY(cancelled.isCancelled());
    QCOMPARE(cancelled.cancelReason, std::optional(u"خطأ في المبلغ"_s));
    // The lists fetched earlier are snapshots and still show the bonus as settled, so it has to be
    // fetched again.
    const auto afterCancel = awaitTask(_finance.fetchAllBonusesForEmployee(_employeeId));
    const FinanceMovement *reopened = findById(afterCancel, bonusId);
    QVERIFY(reopened && !reopened->appliedInSalaryPayout());
}

void TestFinanceApiService::payoutEditKeepsOrClearsTheNote()
{
    _useEmployee(u"1004"_s);
    const FinancePayoutRecord payout
        = awaitTask(_finance.createPayout(_employeeId, 300, monthStartUtc(0), monthStartUtc(1), u"أولى"_s, {}, {}));
    // An absent note or period leaves the stored value alone; only the amount changes here.
    const FinancePayoutRecord kept = awaitTask(_finance.updatePayout(payout.id, 350, std::nullopt, {}, {}));
    QCOMPARE(kept.amountPaid, 350.0);
    QCOMPARE(kept.note, std::optional(u"أولى"_s));
    QCOMPARE(kept.periodStart, payout.periodStart);
    // A note that is present but blank clears the stored one, unlike the absent note above, and
    // the given dates replace the period.
    const FinancePayoutRecord moved
        = awaitTask(_finance.updatePayout(payout.id, 350, u"   "_s, monthStartUtc(-1), monthStartUtc(0)));
    QVERIFY(!moved.note.has_value());
    QCOMPARE(moved.periodStart, std::optional(monthStartUtc(-1)));
}

void TestFinanceApiService::employeeSeesOwnMovementsOnly()
{
    _useEmployee(u"1008"_s);
    awaitTask(_finance.createBonus(_employeeId, u"هدف"_s, 77));
    // From here the calls run with the employee's rights. The bonus made by the manager must still
    // be visible to its owner.
    _asEmployee();
    QVERIFY(!_movementId(true, 77).isEmpty());
    // Without an employee id the deductions log is limited to the employee's own.
    const SalaryDeductionsPage own = awaitTask(_finance.getSalaryDeductionsPage(std::nullopt, 100, 1));
    for (const FinanceMovement &m : own.items)
        QCOMPARE(m.employeeId, _employeeId);
    // 403 for each; the stand-in's own table pins the status.
    QCOMPARE(failureOf(_finance.createBonus(_employeeId, u"x"_s, 1000)), u"ليست لديك صلاحية لهذا الإجراء"_s);
    QCOMPARE(
        failureOf(_finance.fetchMonthlyFinancialReport(std::nullopt, 1, 2025)), u"ليست لديك صلاحية لهذا الإجراء"_s);
}

void TestFinanceApiService::monthlyReportFollowsTheMonthRule()
{
    _useEmployee(u"1006"_s);
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // Fetches a fresh report on every call. The blank id names no employee, so the row is picked
    // out by _employeeId here. It is returned as a copy because the report ends with the lambda,
    // and is empty when the employee has no row.
    const auto rowOf = [&] {
        const MonthlyFinancialReport report
            = awaitTask(_finance.fetchMonthlyFinancialReport(u"  "_s, today.month, today.year));
        // A failing QCOMPARE does a plain return, which wouldn't compile in a lambda that returns
        // a value, hence the inner void lambda.
        [&] {
            QCOMPARE(report.year, today.year);
            QCOMPARE(report.month, today.month);
        }();
        const auto row = std::find_if(report.rows.begin(), report.rows.end(),
            [&](const EmployeeMonthlyReportRow &r) { return r.employeeId == _employeeId; });
        return row == report.rows.end() ? std::optional<EmployeeMonthlyReportRow>() : std::optional(*row);
    };
    // Taken before any change, so that the checks below measure only what this test adds.
    const std::optional<EmployeeMonthlyReportRow> before = rowOf();
    QVERIFY(before);

    awaitTask(_finance.createBonus(_employeeId, u"هدف"_s, 50));
    awaitTask(_finance.createDeduction(_employeeId, u"تأخير"_s, 20));
    const QString deductionId = _movementId(false, 20);
    // This month's payout settles the deduction; last month's salary paid today belongs to last month.
    awaitTask(_finance.createPayout(_employeeId, 500, monthStartUtc(0), monthStartUtc(1), {}, {}, {deductionId}));
    awaitTask(_finance.createPayout(_employeeId, 900, monthStartUtc(-1), monthStartUtc(0), {}, {}, {}));
    // This payout is cancelled straight away, so its 5000 must not appear in the month's paid
    // figure.
    const FinancePayoutRecord cancelled
        = awaitTask(_finance.createPayout(_employeeId, 5000, monthStartUtc(0), monthStartUtc(1), {}, {}, {}));
    awaitTask(_finance.cancelPayout(cancelled.id, std::nullopt));

    const std::optional<EmployeeMonthlyReportRow> after = rowOf();
    QVERIFY(after);
    QCOMPARE(after->salaryType, u"monthly"_s);
    QCOMPARE(after->baseSalary, before->baseSalary);
    // Settling makes no difference to these two figures: the bonus is still open and the deduction
    // is settled, yet both count in full.
    QCOMPARE(after->bonuses - before->bonuses, 50.0);
    QCOMPARE(after->deductions - before->deductions, 20.0);
    // Of the 500, 900 and 5000 paid out above, only the 500 counts: the 900 covers last month and
    // the 5000 was cancelled.
    QCOMPARE(after->paidInMonth - before->paidInMonth, 500.0);
    // The rule's remaining, negative when overpaid.
    QCOMPARE(after->netRemaining, after->baseSalary + after->bonuses - after->deductions - after->paidInMonth);
    QCOMPARE(after->periodStart, QDate(today.year, today.month, 1).toString(Qt::ISODate));
}

void TestFinanceApiService::employeeDailyReportSplitsTheMonth()
{
    _useEmployee(u"1009"_s);
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // Finds today's row by its ISO date text and returns a copy, or nothing when the report has no
    // such day. The date is read once, so the requests and the lookup agree on it.
    const auto todayOf = [&](const EmployeeDailyFinancialReport &report) {
        const auto day = std::find_if(report.days.begin(), report.days.end(),
            [&](const DailyFinancialReportRow &d) { return d.date == today.toIsoDate(); });
        return day == report.days.end() ? std::optional<DailyFinancialReportRow>() : std::optional(*day);
    };
    const EmployeeDailyFinancialReport before
        = awaitTask(_finance.fetchEmployeeDailyFinancialReport(_employeeId, today.month, today.year));
    awaitTask(_finance.createBonus(_employeeId, u"هدف"_s, 60));
    const EmployeeDailyFinancialReport report
        = awaitTask(_finance.fetchEmployeeDailyFinancialReport(_employeeId, today.month, today.year));
    QCOMPARE(report.employeeId, _employeeId);
    // There is one row for every calendar day of the month, days still to come included, so 30 in
    // April.
    QCOMPARE(report.days.size(), QDate(today.year, today.month, 1).daysInMonth());
    QVERIFY(todayOf(before) && todayOf(report));
    QCOMPARE(todayOf(report)->bonuses - todayOf(before)->bonuses, 60.0);
    QCOMPARE(report.summary.bonuses - before.summary.bonuses, 60.0);
    QVERIFY(todayOf(report)->notes.value_or(QString()).contains(u"هدف"_s));
    // The daily base amounts must add up to the month's base salary within 0.01. Plain rounding of
    // daily shares would not pass: 1000 over 30 days at 33.33 gives 999.90, which is off by 0.10.
    double base = 0;
    for (const DailyFinancialReportRow &d : report.days) {
        QVERIFY(
            d.attendanceStatus == u"complete" || d.attendanceStatus == u"partial" || d.attendanceStatus == u"absent");
        base += d.baseAmount;
    }
    QVERIFY(qAbs(base - report.summary.baseSalary) < 0.01);
}

// Each row pairs a call with the message it must fail with. The calls are awaited inside the
// lambdas so that the failure is thrown while the test runs them. The explicit FailingCall wrapper
// is needed because a bare lambda has its own type, which would not match the column's.
void TestFinanceApiService::failuresCarryTheServerMessage_data()
{
    QTest::addColumn<FailingCall>("call");
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown employee") << FailingCall([](const FinanceApiService &finance, const QString &) {
        awaitTask(finance.fetchBonusesPage(u"no-such-employee"_s, 10, 1));
    }) << u"الموظف غير موجود"_s;
    // Uses the real employee's id, so that the amount is the only thing wrong with the request.
    QTest::newRow("amount of 0 is refused") << FailingCall([](const FinanceApiService &finance, const QString &id) {
        awaitTask(finance.createDeduction(id, {}, 0));
    }) << u"المبلغ يجب أن يكون أكبر من صفر"_s;
    QTest::newRow("unknown payout") << FailingCall([](const FinanceApiService &finance, const QString &) {
        awaitTask(finance.cancelPayout(u"no such payout"_s, {}));
    }) << u"الصرف غير موجود"_s;
    QTest::newRow("blank payout id never leaves") << FailingCall([](const FinanceApiService &finance, const QString &) {
        awaitTask(finance.updatePayout(u"   "_s, 10, {}, {}, {}));
    }) << u"معرّف الصرف غير صالح"_s;
}

// Runs once per data row, so the sign-ins in _useEmployee are repeated for each.
void TestFinanceApiService::failuresCarryTheServerMessage()
{
    QFETCH(FailingCall, call);
    QFETCH(QString, message);
    _useEmployee(u"1001"_s);

    try {
        call(_finance, _employeeId);
        QFAIL("the operation should have failed");
    } catch (const ApiException &failure) {
        QCOMPARE(failure.message(), message);
    }
}

// Supplies main for this test program. The generated .moc is included after it because the
// Q_OBJECT class is declared in a source file, not a header.
QTEST_MAIN(TestFinanceApiService)
#include "tst_finance_api_service.moc"
