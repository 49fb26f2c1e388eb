#include "controller/payroll/salary_summary_log_controller.h"
#include "core/money_format.h"
#include "model/account/me_profile.h"
#include "service_layer/auth_api_service.h"
#include "view/payroll/finance_movement_card.h"
#include "view/payroll/payout_cancel_dialog.h"
#include "view/payroll/payout_edit_dialog.h"
#include "view/payroll/salary_summary_log_page.h"
#include "widget/deduction_card.h"
#include "widget/granular_date_picker_dialog.h"
#include "widget/my_text.h"

#include "platform/snackbar_queue.h"

#include "crypto.h"
#include "database.h"
#include "dev_server.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/text_ink.h"
#include "support/text_symbols.h"
#include "support/way_in_fixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;

namespace {

// A null widget is reported as a failure here instead of being dereferenced. By default QVERIFY
// returns only from the function it stands in, so the calling test carries on after a failed tap.
void tap(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

// An empty string means that no message is showing, which lets callers poll this until the first
// snackbar appears.
QString snackMessage(const testsupport::WayInFixture &app)
{
    const auto current = app.navigator->snackbars().current();
    return current ? current->message : QString();
}

// Looks the label up again on every call, so it can be polled while the page changes. A null page
// or an absent label gives "(missing)", which makes a comparison fail with a readable value
// instead of crashing. Since that text is not empty, an emptiness check alone does not prove that
// the label exists.
QString textOf(const QWidget *page, const QString &name)
{
    const auto *text = page ? page->findChild<MyText *>(name) : nullptr;
    return text ? text->text() : u"(missing)"_s;
}

// An org-wall instant of May 2026 (the pinned month) or another month, as the server stores it.
std::string wall(const char *date, const char *time = "10:00")
{
    // The org clock runs three hours ahead of UTC, so the wall time is moved back and written with
    // a Z. The default 10:00 on 2026-05-13 becomes 2026-05-13T07:00:00.000Z, the same day, while
    // 00:00 on 2026-03-01 becomes 2026-02-28T21:00:00.000Z, in the previous month.
    return QDateTime::fromString(QString::fromLatin1(date) + u'T' + QString::fromLatin1(time), Qt::ISODate)
        .addSecs(-3 * 3600)
        .toString(u"yyyy-MM-ddTHH:mm:ss.zzzZ"_s)
        .toStdString();
}

// Rows of one fresh employee in the stand-in's database.
class Ledger
{
public:
    // Opens its own connection to the server's database file, so rows reach the page without
    // passing through the API. Rows have to be written before the page loads its data, or the page
    // has to reload to show them.
    Ledger(const testsupport::DevServerFixture &server, double salary, const char *type)
        : _db(server.dbPath().toStdString())
    {
        // value() throws when the stand-in has no employee, where * would read an empty optional.
        const auto any = _db.queryOne("SELECT org_id, branch_id FROM employees WHERE is_branch_admin_proxy = 0");
        // The new employee joins the org and branch of an employee who is already stored, so no
        // org or branch has to be created.
        _org = any.value()["org_id"].get<std::string>();
        _branch = any.value()["branch_id"].get<std::string>();
        // A new id for each ledger keeps the tests apart: payouts and movements left by an earlier
        // test on the same server belong to another employee and cannot enter this one's sums.
        id = devserver::crypto::newId();
        _db.execute("INSERT INTO employees (id, org_id, branch_id, full_name, salary, salary_type, created_at) "
                    "VALUES (?, ?, ?, 'موظف اختبار', ?, ?, ?)",
            {id, _org, _branch, salary, type, wall("2025-01-01")});
    }
    // Returns the new payout's id, which tests use in request paths, in widget names and to link a
    // movement to it. The created argument is a finished UTC instant from wall(), whereas
    // periodStart is a plain wall date that is converted here at 00:00. Without periodStart the
    // payout names no month of its own.
    std::string payout(double amount, const std::string &created, const char *periodStart = nullptr,
        bool cancelled = false, const char *note = nullptr)
    {
        // A cancelled payout takes its creation instant as the cancellation instant and always
        // gets a reason; otherwise both columns stay NULL. The note is NULL unless given.
        const std::string payoutId = devserver::crypto::newId();
        _db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, period_start, note, "
                    "cancelled_at, cancel_reason, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {payoutId, _org, id, amount,
                periodStart ? devserver::SqlParam(wall(periodStart, "00:00")) : devserver::SqlParam(nullptr),
                note ? devserver::SqlParam(note) : devserver::SqlParam(nullptr),
                cancelled ? devserver::SqlParam(created) : devserver::SqlParam(nullptr),
                cancelled ? devserver::SqlParam("خطأ في المبلغ") : devserver::SqlParam(nullptr), created});
        return payoutId;
    }
    // Adds a bonus or a deduction, depending on the table. The table name is joined into the SQL
    // because a placeholder can bind only values, so it must be a literal from the test. An empty
    // payoutId stores NULL, meaning that the movement is not tied to a payout.
    void movement(const char *table, double amount, const std::string &created, const std::string &payoutId = {})
    {
        _db.execute(std::string("INSERT INTO ") + table
                + " (id, org_id, employee_id, amount, reason, salary_payout_id, created_at) VALUES (?, ?, ?, ?, ?, ?, "
                  "?)",
            {devserver::crypto::newId(), _org, id, amount, "سبب",
                payoutId.empty() ? devserver::SqlParam(nullptr) : devserver::SqlParam(payoutId), created});
    }
    // Complete days of May 2026: a check-in and a check-out each.
    void completeDays(int count)
    {
        // Days run from 1 May, so count must not exceed 31: a later day makes an invalid QDate,
        // whose text is empty. Both records of a day carry the same 10:00 instant, so what
        // completes the day is the pair of types and not the hours between them.
        for (int day = 1; day <= count; ++day) {
            const std::string date = QDate(2026, 5, day).toString(Qt::ISODate).toStdString();
            for (const char *type : {"check_in", "check_out"})
                _db.execute("INSERT INTO attendance (id, org_id, branch_id, employee_id, attendance_type, timestamp, "
                            "work_date, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
                    {devserver::crypto::newId(), _org, _branch, id, type, wall(date.c_str()), date,
                        wall(date.c_str())});
        }
    }

    std::string id;

private:
    devserver::Database _db;
    std::string _org;
    std::string _branch;
};

// Name and role travel in the request and are not read from the employee's row, so a test can have
// the header show a name that the database does not hold.
SalarySummaryLogRequest requestFor(const std::string &employeeId, SalarySummaryTab tab = SalarySummaryTab::salaries,
    const QString &name = u"موظف"_s, const QString &role = u"محاسب"_s)
{
    return SalarySummaryLogRequest {QString::fromStdString(employeeId), name, role, tab, std::nullopt};
}

} // namespace

// The salary log against the stand-in: the month summary, the payout rows, the corrections and both tabs.
class TestSalarySummaryLog final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Qt Test pairs a slot with its rows by name: the _data slot runs first, then the test once
    // for each row. The two have to be renamed together.
    void monthSummary_data();
    void monthSummary();
    void failedPayoutsNeverReadAsPaidNothing();
    void editSendsTheDialogsEntries();
    void refusedAmountsSendNothing_data();
    void refusedAmountsSendNothing();
    void cancelWithAndWithoutReason_data();
    void cancelWithAndWithoutReason();
    void employeesSeeNoMenus();
    void movementsTabMergesBothKindsNewestFirst();
    void sampleModeSendsNothing();
    void headerDrawsTheWholeName_data();
    void headerDrawsTheWholeName();
    void screenshots_data();
    void screenshots();

private:
    // Returns null when the page on top is of another type or its finance data does not settle in
    // time, so callers check the result before using it.
    SalarySummaryLogPage *_open(testsupport::WayInFixture &app, SalarySummaryLogRequest request);
    static bool _waitFinance(SalarySummaryLogController &c);
};

void TestSalarySummaryLog::initTestCase()
{
    // Request recording has to be on for lastRequest and recordedRequests, on which the edit,
    // cancel, movements and sample tests rely.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestSalarySummaryLog::cleanup()
{
    // Deferred deletions normally wait for an event loop, so they are carried out here. Objects of
    // the finished test are then gone before the next one starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The server outlives the single test. Without this, a request left by one test could satisfy
    // the next test's wait for the same route.
    _server->clearRecordedRequests();
}

bool TestSalarySummaryLog::_waitFinance(SalarySummaryLogController &c)
{
    // Settled means that loading is over and there is a result of either kind, payouts or a
    // warning. A refused request therefore ends the wait as well, and the caller has to look at
    // which one came. The limit is ten seconds.
    return QTest::qWaitFor(
        [&c] {
            const SalaryLogFinance &f = c.finance.peek();
            return !f.loading && (f.payouts || f.warning);
        },
        10'000);
}

SalarySummaryLogPage *TestSalarySummaryLog::_open(testsupport::WayInFixture &app, SalarySummaryLogRequest request)
{
    (void)SalarySummaryLogPage::open(*app.navigator, std::move(request));
    auto *page = qobject_cast<SalarySummaryLogPage *>(app.page());
    // Sample mode is left out of the wait, since such a page sends no finance request whose answer
    // could settle it.
    if (page && !page->controller().isSampleMode() && !_waitFinance(page->controller()))
        return nullptr;
    // State changes reach the widgets through queued rebuilds. Running them now means that callers
    // can look up labels and buttons at once.
    platform::View::flushPendingRebuilds();
    return page;
}

void TestSalarySummaryLog::monthSummary_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("remaining");
    // The pinned day is 13 May 2026; the chip is "اليوم" unless the scenario picks another.
    QTest::newRow("a settled bonus still counts")
        << u"settledBonus"_s << u"اجمالي الراتب: 1,000,000 د.ع"_s << u"0 د.ع"_s << u"1,050,000 د.ع"_s;
    // The payout belongs to the month in its period_start and not to the month it was made in:
    // March shows 1,000,000 - 400,000 = 600,000 remaining, and April shows nothing paid.
    QTest::newRow("a payout for March made in April counts in March")
        << u"marchPayoutInApril"_s << u"اجمالي الراتب: 1,000,000 د.ع"_s << u"400,000 د.ع"_s << u"600,000 د.ع"_s;
    // The bonus of 2 May and the deduction of 9 May both lie outside the chosen day yet count:
    // 1,000,000 + 30,000 - 20,000 = 1,010,000.
    QTest::newRow("the chip today still sums the whole month")
        << u"todayChip"_s << u"اجمالي الراتب: 1,000,000 د.ع"_s << u"0 د.ع"_s << u"1,010,000 د.ع"_s;
    // For a daily wage the total comes from attendance: 20,000 x 15 = 300,000.
    QTest::newRow("a daily wage of 20,000 with 15 complete days")
        << u"dailyWage"_s << u"اجمالي الراتب: 300,000 د.ع"_s << u"0 د.ع"_s << u"300,000 د.ع"_s;
    // The cancelled 500,000 is dated on the pinned day itself, so only its cancellation can keep
    // it out of the paid sum.
    QTest::newRow("a cancelled payout never counts")
        << u"cancelled"_s << u"اجمالي الراتب: 1,000,000 د.ع"_s << u"0 د.ع"_s << u"1,000,000 د.ع"_s;
    // 1,000,000 - 1,200,000 gives -200,000. The minus has to survive formatting, or the
    // overpayment would read as money still owed.
    QTest::newRow("more paid than due keeps its minus")
        << u"overpaid"_s << u"اجمالي الراتب: 1,000,000 د.ع"_s << u"1,200,000 د.ع"_s << u"- 200,000 د.ع"_s;
    // Here the card takes its total and paid figures from the payout, 700,000 each. The remaining
    // figure belongs to April, the month the payout is for: 1,000,000 - 100,000 deduction -
    // 700,000 = 200,000.
    QTest::newRow("the primary payout shows its dues month's remaining")
        << u"primary"_s << u"اجمالي الراتب: 700,000 د.ع"_s << u"700,000 د.ع"_s << u"200,000 د.ع"_s;
}

// Writes the rows of one scenario, opens the page and compares the three summary labels with the
// row's texts. The scenario with a calendar pick checks the controller's figures for two months
// instead and returns early.
void TestSalarySummaryLog::monthSummary()
{
    QFETCH(QString, scenario);
    const bool daily = scenario == u"dailyWage";
    Ledger ledger(*_server, daily ? 20000 : 1000000, daily ? "daily" : "monthly");
    std::optional<SalaryLogCalendarFilter> pick;
    int chip = SalaryLogPeriod::todayChip;
    if (scenario == u"settledBonus") {
        // The bonus falls in May but is linked to a payout made in April. The link must not remove
        // it from May's dues, 1,000,000 + 50,000, and April's 900,000 must not show as paid in
        // May.
        const std::string old = ledger.payout(900000, wall("2026-04-28"));
        ledger.movement("finance_bonuses", 50000, wall("2026-05-03"), old);
    } else if (scenario == u"marchPayoutInApril") {
        ledger.payout(400000, wall("2026-04-03"), "2026-03-01");
        pick = SalaryLogCalendarFilter {2026, 4, std::nullopt};
    } else if (scenario == u"todayChip") {
        ledger.movement("finance_bonuses", 30000, wall("2026-05-02"));
        ledger.movement("finance_deductions", 20000, wall("2026-05-09"));
    } else if (scenario == u"dailyWage") {
        ledger.completeDays(15);
    } else if (scenario == u"cancelled") {
        ledger.payout(500000, wall("2026-05-13"), nullptr, true);
    } else if (scenario == u"overpaid") {
        ledger.payout(1200000, wall("2026-05-01"), "2026-05-01");
    } else if (scenario == u"primary") {
        ledger.payout(700000, wall("2026-05-13", "09:00"), "2026-04-01");
        ledger.movement("finance_deductions", 100000, wall("2026-04-15"));
        chip = SalaryLogPeriod::allChip;
    }
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    SalarySummaryLogPage *page = _open(app, requestFor(ledger.id));
    QVERIFY(page);
    SalarySummaryLogController &c = page->controller();
    if (pick) {
        // April holds no payout of its own: the card is April's summary, with March's payout counted in March.
        c.applyCalendarPick(pick);
        // Each pick needs its own wait, because the figures checked next are those of the newly
        // chosen month.
        QVERIFY(_waitFinance(c));
        QVERIFY(!c.summary().primary);
        QCOMPARE(*c.summary().paid, 0.0);
        c.applyCalendarPick(SalaryLogCalendarFilter {2026, 3, std::nullopt});
        QVERIFY(_waitFinance(c));
        QVERIFY(c.summary().primary);
        // The month summary itself, without the primary payout's own figures.
        QCOMPARE(formatMoney(*c.summary().paid), u"400,000 د.ع"_s);
        QCOMPARE(formatMoneyKeepingMinus(*c.summary().remaining), u"600,000 د.ع"_s);
        return;
    }
    // Only the primary scenario asks for a chip other than the one the page opened with. The
    // others skip the switch and the wait for a reload.
    if (chip != c.period.peek().chip()) {
        c.chooseChip(chip);
        QVERIFY(_waitFinance(c));
    }
    platform::View::flushPendingRebuilds();
    QTEST(textOf(page, u"summaryTotal"_s), "total");
    QTEST(textOf(page, u"summaryPaid"_s), "paid");
    QTEST(textOf(page, u"summaryRemaining"_s), "remaining");
    // A warning would mean that the figures rest on incomplete data, so matching texts alone are
    // not enough.
    QVERIFY(!page->findChild<MyText *>(u"financeWarning"_s));
    QCOMPARE(testsupport::textsWithIconSymbols(page), QStringList());
    if (scenario == u"cancelled")
        QCOMPARE(page->findChild<MyText *>(u"payoutTitle"_s)->text(), u"صرف راتب — ملغاة"_s);
}

// When payouts cannot be loaded, the paid and remaining figures must show a dash. A zero would
// claim that nothing was paid and invite a second payout. The total still appears, as it does not
// depend on payouts.
void TestSalarySummaryLog::failedPayoutsNeverReadAsPaidNothing()
{
    // This test runs a server of its own that leaves out the payouts route, so the shared server
    // keeps answering it for the other tests. The ledger has to write to this server's database
    // too.
    testsupport::DevServerFixture refusing(
        true, [](devserver::ServerOptions &options) { options.omittedRoutes = {"GET /finance/payouts"}; });
    Ledger ledger(refusing, 1000000, "monthly");
    testsupport::WayInFixture app(refusing.baseUrl());
    app.api.signInAs(refusing, "org_admin");
    SalarySummaryLogPage *page = _open(app, requestFor(ledger.id));
    QVERIFY(page);
    QVERIFY(!textOf(page, u"financeWarning"_s).isEmpty());
    // The lookup proves that the label is there; the check before it proves that it has text.
    QVERIFY(page->findChild<MyText *>(u"financeWarning"_s));
    QCOMPARE(textOf(page, u"summaryPaid"_s), u"—"_s);
    QCOMPARE(textOf(page, u"summaryRemaining"_s), u"—"_s);
    QCOMPARE(textOf(page, u"summaryTotal"_s), u"اجمالي الراتب: 1,000,000 د.ع"_s);
    // The hint that there is no payout would be a false statement here, since it is unknown
    // whether one exists.
    QVERIFY(!page->findChild<MyText *>(u"noPayoutHint"_s));
}

void TestSalarySummaryLog::editSendsTheDialogsEntries()
{
    Ledger ledger(*_server, 1000000, "monthly");
    // Paid in May for January, with a fraction and a note, so that the dialog's prefilled month,
    // decimals and note can each be told apart from defaults.
    const std::string payoutId = ledger.payout(250000.5, wall("2026-05-13", "08:00"), "2026-01-01", false, "سلفة");
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    SalarySummaryLogPage *page = _open(app, requestFor(ledger.id));
    QVERIFY(page);
    page->controller().chooseChip(SalaryLogPeriod::allChip);
    QVERIFY(_waitFinance(page->controller()));
    // The spy has to exist before editPayout is called, or an overlay opened within that call
    // would go unrecorded.
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    page->editPayout(*page->controller().summary().primary);
    // The overlay may open within the call or later from the event loop. The count is checked
    // first because wait() looks only for a further signal and would time out if the only one had
    // already come.
    QVERIFY(opened.count() == 1 || opened.wait(2000));
    auto *dialog = qobject_cast<PayoutEditDialog *>(opened.first().first().value<QWidget *>());
    QVERIFY(dialog);
    auto *amount = dialog->findChild<QLineEdit *>(u"payoutAmountField"_s);
    // The field starts with plain digits and two decimals, without grouping commas, although
    // commas are accepted when typed, as the 1,500,000 below shows.
    QCOMPARE(amount->text(), u"250000.50"_s);
    QCOMPARE(dialog->findChild<QLabel *>(u"payoutMonthLabel"_s)->text(), u"يناير 2026"_s);
    // Rebuilds still pending from opening the dialog are run before the count is taken, so a
    // higher count afterwards could only come from the month button.
    platform::View::flushPendingRebuilds();
    const int builds = page->buildCount();
    // Stepping back from January has to cross into the previous year. The page must not rebuild
    // for it, because the draft month concerns only the dialog until it is saved.
    tap(dialog->findChild<QToolButton *>(u"previousMonthButton"_s));
    QCOMPARE(dialog->findChild<QLabel *>(u"payoutMonthLabel"_s)->text(), u"ديسمبر 2025"_s);
    platform::View::flushPendingRebuilds();
    QCOMPARE(page->buildCount(), builds);
    amount->setText(u"1,500,000"_s);
    dialog->findChild<QPlainTextEdit *>(u"payoutNoteField"_s)->setPlainText(u"   "_s);
    tap(dialog->findChild<QPushButton *>(u"payoutEditSave"_s));
    const std::string path = "/finance/payouts/" + payoutId;
    QVERIFY(QTest::qWaitFor([&] { return _server->lastRequest("PATCH", path).has_value(); }, 5000));
    const auto body = _server->lastRequestJson("PATCH", path);
    QCOMPARE(body["amount_paid"].get<double>(), 1500000.0);
    // A note of blanks is sent as an explicit null, not left out, because null is what clears the
    // stored note.
    QVERIFY(body.contains("note") && body["note"].is_null());
    // The period covers December 2025 on the org's clock: 1 December 00:00 is 30 November 21:00
    // UTC, and 31 December 23:59 is 20:59 UTC.
    QCOMPARE(QString::fromStdString(body["period_start"].get<std::string>()), u"2025-11-30T21:00:00.000Z"_s);
    QCOMPARE(QString::fromStdString(body["period_end"].get<std::string>()), u"2025-12-31T20:59:00.000Z"_s);
    QVERIFY(QTest::qWaitFor([&] { return snackMessage(app) == u"تم حفظ التعديل"_s; }, 5000));
    // Then the finance reload.
    _server->clearRecordedRequests();
    QVERIFY(QTest::qWaitFor([&] { return _server->lastRequest("GET", "/finance/payouts").has_value(); }, 5000));
    QVERIFY(_waitFinance(page->controller()));
    // Reads the row from the database itself, which shows that the null note was stored and not
    // merely sent.
    const auto stored = devserver::Database(_server->dbPath().toStdString())
                            .queryOne("SELECT note, amount_paid FROM salary_payouts WHERE id = ?", {payoutId});
    QVERIFY((*stored)["note"].is_null());
}

void TestSalarySummaryLog::refusedAmountsSendNothing_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("sent");
    QTest::newRow("zero is accepted") << u"0"_s << true;
    QTest::newRow("negative") << u"-5"_s << false;
    QTest::newRow("empty") << u""_s << false;
    QTest::newRow("letters") << u"abc"_s << false;
}

// Calls the controller directly, without the dialog, so the check of the amount is tested where
// the request is made. Zero is a valid amount; negative, empty and non-numeric texts are refused
// with a message.
void TestSalarySummaryLog::refusedAmountsSendNothing()
{
    QFETCH(QString, amount);
    QFETCH(bool, sent);
    Ledger ledger(*_server, 1000000, "monthly");
    const std::string payoutId = ledger.payout(300000, wall("2026-05-13", "08:00"));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    SalarySummaryLogPage *page = _open(app, requestFor(ledger.id));
    QVERIFY(page);
    SalarySummaryLogController &c = page->controller();
    // Starts from the input the payout itself would give and changes the amount alone, so a
    // refusal can only be due to the amount.
    PayoutEditInput input = SalarySummaryLogController::editInputFor(*c.summary().primary);
    input.amountText = amount;
    (void)c.submitPayoutEdit(*c.summary().primary, input);
    const std::string path = "/finance/payouts/" + payoutId;
    if (sent) {
        QVERIFY(QTest::qWaitFor([&] { return !snackMessage(app).isEmpty(); }, 5000));
        QCOMPARE(snackMessage(app), u"تم حفظ التعديل"_s);
        QCOMPARE(_server->lastRequestJson("PATCH", path)["amount_paid"].get<double>(), 0.0);
        return;
    }
    // A request that must not exist can be ruled out only after pending traffic has drained;
    // checking at once could miss one still on its way.
    QVERIFY(testsupport::drainLeavesNothingInFlight("PATCH", u"/finance/payouts/"_s));
    QCOMPARE(snackMessage(app), u"أدخل مبلغاً صالحاً"_s);
    QVERIFY(!_server->lastRequest("PATCH", path));
}

void TestSalarySummaryLog::cancelWithAndWithoutReason_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sentReason");
    QTest::newRow("a reason, trimmed") << u"  صرف مكرر "_s << u"صرف مكرر"_s;
    // The null string stands for a body without a reason key, which is how the test tells the two
    // cases apart.
    QTest::newRow("blank: no reason") << u"   "_s << QString();
}

void TestSalarySummaryLog::cancelWithAndWithoutReason()
{
    QFETCH(QString, typed);
    QFETCH(QString, sentReason);
    Ledger ledger(*_server, 1000000, "monthly");
    const std::string payoutId = ledger.payout(300000, wall("2026-05-13", "08:00"));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    SalarySummaryLogPage *page = _open(app, requestFor(ledger.id));
    QVERIFY(page);
    auto *menuButton = page->findChild<QToolButton *>(u"payoutMenu_"_s + QString::fromStdString(payoutId));
    QVERIFY(menuButton && menuButton->menu());
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    // The actions are addressed by position: the second one opens the cancel dialog. Reordering
    // the menu means changing this index.
    menuButton->menu()->actions().at(1)->trigger();
    QVERIFY(opened.count() == 1 || opened.wait(2000));
    auto *dialog = qobject_cast<PayoutCancelDialog *>(opened.first().first().value<QWidget *>());
    QVERIFY(dialog);
    dialog->findChild<QPlainTextEdit *>(u"payoutCancelReason"_s)->setPlainText(typed);
    tap(dialog->findChild<QPushButton *>(u"payoutCancelConfirm"_s));
    const std::string path = "/finance/payouts/" + payoutId + "/cancel";
    QVERIFY(QTest::qWaitFor([&] { return _server->lastRequest("POST", path).has_value(); }, 5000));
    const auto body = _server->lastRequestJson("POST", path);
    if (sentReason.isEmpty())
        QVERIFY(!body.contains("reason"));
    else
        QCOMPARE(QString::fromStdString(body["reason"].get<std::string>()), sentReason);
    // The finance reload shows the payout cancelled, and the card falls back to the month summary.
    QVERIFY(QTest::qWaitFor(
        [&] {
            // The title changes only when the page rebuilds, so each poll runs the pending
            // rebuilds before it reads the label.
            platform::View::flushPendingRebuilds();
            return textOf(page, u"payoutTitle"_s) == u"صرف راتب — ملغاة"_s;
        },
        5000));
    // The 300,000 was this employee's only payout, so cancelling it brings the paid sum back to
    // zero.
    QCOMPARE(textOf(page, u"summaryPaid"_s), u"0 د.ع"_s);
    QCOMPARE(snackMessage(app), u"تم إلغاء تسجيل الصرف"_s);
}

void TestSalarySummaryLog::employeesSeeNoMenus()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "employee");
    const MeProfile me = testsupport::awaitTask(AuthApiService().fetchMe());
    // The payout has to belong to the signed-in employee, so the test uses the account's own
    // employee id and not a fresh one from Ledger. An account without an employee ends the test at
    // the next check.
    const std::string ownId = me.employeeId.value_or(QString()).toStdString();
    QVERIFY(!ownId.empty());
    devserver::Database db(_server->dbPath().toStdString());
    db.execute("INSERT INTO salary_payouts (id, org_id, employee_id, amount_paid, created_at) SELECT ?, org_id, id, "
               "5000, ? FROM employees WHERE id = ?",
        {devserver::crypto::newId(), wall("2026-05-13", "07:00"), ownId});
    SalarySummaryLogPage *page = _open(app, requestFor(ownId));
    QVERIFY(page);
    page->controller().chooseChip(SalaryLogPeriod::allChip);
    QVERIFY(_waitFinance(page->controller()));
    platform::View::flushPendingRebuilds();
    QVERIFY(!page->controller().finance.peek().mayManage);
    // Without any row there would be no place for a menu, and the search below would pass without
    // proving anything.
    QVERIFY(!page->controller().summary().rows.isEmpty());
    const QList<QToolButton *> buttons = page->findChildren<QToolButton *>();
    for (const QToolButton *button : buttons)
        QVERIFY2(!button->objectName().startsWith(u"payoutMenu_"), qPrintable(button->objectName()));
}

void TestSalarySummaryLog::movementsTabMergesBothKindsNewestFirst()
{
    Ledger ledger(*_server, 1000000, "monthly");
    // The kinds alternate by date: bonus, deduction, bonus. Listing one kind after the other would
    // give 3000, 1000, 2000 or 2000, 3000, 1000; only a true merge by date gives 3000, 2000, 1000.
    ledger.movement("finance_bonuses", 1000, wall("2026-05-10"));
    ledger.movement("finance_deductions", 2000, wall("2026-05-12"));
    ledger.movement("finance_bonuses", 3000, wall("2026-05-13", "08:00"));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    SalarySummaryLogPage *page = _open(app, requestFor(ledger.id, SalarySummaryTab::deductions));
    QVERIFY(page);
    SalarySummaryLogController &c = page->controller();
    c.chooseChip(SalaryLogPeriod::lastSevenDaysChip);
    QVERIFY(QTest::qWaitFor([&] { return !c.movements.peek().loading && c.movements.peek().total == 3; }, 5000));
    platform::View::flushPendingRebuilds();
    QList<double> amounts;
    for (const FinanceMovementCard *card : page->findChildren<FinanceMovementCard *>())
        amounts.append(card->movement().amount);
    QCOMPARE(amounts, (QList<double> {3000, 2000, 1000}));
    QCOMPARE(textOf(page, u"movementsTotal"_s), u"إجمالي السجلات: 3"_s);
    const auto query = _server->lastRequest("GET", "/finance/deductions")->query;
    // Seven days include the pinned day: 7 May to 13 May.
    QVERIFY2(query.find("created_from=2026-05-07") != std::string::npos, query.c_str());
    c.chooseChip(SalaryLogPeriod::allChip);
    QVERIFY(QTest::qWaitFor([&] { return !c.movements.peek().loading; }, 5000));
    // The chip for all periods leaves the lower bound out of the query instead of sending an early
    // date.
    QVERIFY(_server->lastRequest("GET", "/finance/bonus")->query.find("created_from") == std::string::npos);
}

void TestSalarySummaryLog::sampleModeSendsNothing()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // The session's own start-up requests are not the page's.
    const testsupport::RunningBefore sessionStart;
    _server->clearRecordedRequests();
    // An employee id of blanks alone puts the page in sample mode, just as an empty one does.
    SalarySummaryLogPage *page = _open(app, requestFor("   ", SalarySummaryTab::salaries, u"مثال"_s, u"—"_s));
    QVERIFY(page);
    QCOMPARE(page->findChildren<QFrame *>(QRegularExpression(u"^salaryPlaceholder_"_s)).size(), 3);
    QVERIFY(!page->findChild<QToolButton *>(u"salaryLogCalendarButton"_s));
    QVERIFY(!page->findChild<MyText *>(u"salaryLogPeriodLine"_s));
    // Changing the period and the tab would normally load data, so both are tapped to show that
    // sample mode stays silent then too.
    tap(page->findChild<QPushButton *>(u"periodChip_3"_s));
    tap(page->findChild<QPushButton *>(u"deductionsTab"_s));
    platform::View::flushPendingRebuilds();
    QCOMPARE(page->findChildren<DeductionCard *>().size(), 4);
    QVERIFY(!page->findChild<MyText *>(u"movementsTotal"_s));
    QVERIFY(testsupport::drainLeavesNothingInFlight({}, u"/"_s, &sessionStart));
    // The session may still ask for its own profile; any other path would have come from the page.
    for (const devserver::RecordedRequest &request : _server->recordedRequests())
        QVERIFY2(request.path == "/auth/me", request.path.c_str());
}

void TestSalarySummaryLog::headerDrawsTheWholeName_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<bool>("movements");
    QTest::newRow("Arabic, salaries") << QLocale(QLocale::Arabic) << QSize(1280, 720) << false;
    QTest::newRow("Arabic, 900 by 700, bonuses and deductions") << QLocale(QLocale::Arabic) << QSize(900, 700) << true;
    QTest::newRow("Kurdish, salaries") << QLocale(QLocale::CentralKurdish) << QSize(1280, 720) << false;
    QTest::newRow("Kurdish, 900 by 700, bonuses and deductions")
        << QLocale(QLocale::CentralKurdish) << QSize(900, 700) << true;
}

// At the end of a word ي differs from the dotless ى only in its two dots: a header that cut them off would draw
// both alike.
void TestSalarySummaryLog::headerDrawsTheWholeName()
{
    QFETCH(QLocale, locale);
    QFETCH(QSize, window);
    QFETCH(bool, movements);
    const SalarySummaryTab tab = movements ? SalarySummaryTab::deductions : SalarySummaryTab::salaries;
    devserver::Database db(_server->dbPath().toStdString());
    // Any employee will do, because the name under test comes from the request.
    const auto employee = db.queryOne("SELECT id FROM employees LIMIT 1");
    QVERIFY(employee);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    // The size is set before the page opens, so the header is laid out for that window from the
    // start.
    app.navigator->view()->resize(window);
    app.api.signInAs(*_server, "org_admin");
    const QString stored = u"محمد علي الساعدي"_s;
    QList<QImage> names;
    QFont font;
    QString withoutDots = stored;
    // U+0649 is the dotless letter. The two names differ in this last character alone, so their
    // images can differ only where the dots are drawn.
    withoutDots.back() = QChar(0x0649);
    for (const QString &name : {stored, withoutDots}) {
        SalarySummaryLogPage *page
            = _open(app, requestFor((*employee)["id"].get<std::string>(), tab, name, u"محاسب"_s));
        QVERIFY(page);
        auto *shown = page->findChild<MyText *>(u"salaryLogName"_s);
        QVERIFY(shown);
        QCOMPARE(shown->text(), name);
        names.append(shown->grab().toImage());
        font = shown->font();
    }
    const QRect dots = testsupport::differenceBoundsWhenWhole(font, stored, withoutDots);
    const QRect shown = testsupport::differenceBounds(names.first(), names.last());
    // If the font drew both letters alike, the comparison would prove nothing, so the reference
    // difference must not be empty.
    QVERIFY(!dots.isEmpty());
    // One pixel of tolerance is allowed for rendering: with dots 3 pixels high when drawn whole, 2
    // in the header passes and 1 fails.
    QVERIFY2(!shown.isEmpty() && shown.height() + 1 >= dots.height(),
        qPrintable(u"dots %1 high drawn whole, %2 in the header"_s.arg(dots.height()).arg(shown.height())));
}

void TestSalarySummaryLog::screenshots_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic) << u"ar"_s;
    QTest::newRow("Kurdish") << QLocale(QLocale::CentralKurdish) << u"ckb"_s;
}

// Saves images of the salaries tab, the edit dialog, the period picker, the deductions tab and the
// sample page in one walk. Nothing compares the images; the checks only make sure that each state
// was reached before it is saved.
void TestSalarySummaryLog::screenshots()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, suffix);
    devserver::Database db(_server->dbPath().toStdString());
    // The demo employee with months of payouts, one of them cancelled.
    const auto history = db.queryOne("SELECT e.id, e.full_name, e.job_title FROM employees e JOIN salary_payouts p "
                                     "ON p.employee_id = e.id WHERE p.cancel_reason IS NOT NULL LIMIT 1");
    QVERIFY(history);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    SalarySummaryLogPage *page = _open(app,
        requestFor((*history)["id"].get<std::string>(), SalarySummaryTab::salaries,
            QString::fromStdString((*history)["full_name"].get<std::string>()),
            QString::fromStdString((*history)["job_title"].get<std::string>())));
    QVERIFY(page);
    page->controller().chooseChip(SalaryLogPeriod::allChip);
    QVERIFY(_waitFinance(page->controller()));
    testsupport::saveScreenshot(app.navigator->view(), u"salary_log_salaries_"_s + suffix + u".png"_s);
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    page->editPayout(*page->controller().summary().primary);
    QVERIFY(opened.count() == 1 || opened.wait(2000));
    testsupport::saveScreenshot(app.navigator->view(), u"salary_log_edit_"_s + suffix + u".png"_s);
    // The edit dialog is closed first so that it does not lie over the page when the picker is
    // saved. The spy keeps its earlier entry, which is why the picker is awaited as the second
    // signal and read with last().
    app.navigator->closeOverlay(opened.last().first().value<QWidget *>());
    page->openPeriodPicker();
    QVERIFY(opened.count() == 2 || opened.wait(2000));
    auto *picker = qobject_cast<GranularDatePickerDialog *>(opened.last().first().value<QWidget *>());
    QVERIFY(picker);
    tap(picker->findChild<QPushButton *>(u"monthChip_3"_s));
    testsupport::saveScreenshot(app.navigator->view(), u"salary_log_picker_"_s + suffix + u".png"_s);
    tap(picker->findChild<QPushButton *>(u"confirmButton"_s));
    // The picker's choice reaches the controller as a calendar period. Waiting for it makes sure
    // that the deductions image shows the picked month.
    QVERIFY(QTest::qWaitFor([&] { return page->controller().period.peek().calendar().has_value(); }, 2000));
    page->controller().selectTab(SalarySummaryTab::deductions);
    QVERIFY(QTest::qWaitFor([&] { return !page->controller().movements.peek().loading; }, 5000));
    testsupport::saveScreenshot(app.navigator->view(), u"salary_log_deductions_"_s + suffix + u".png"_s);
    (void)SalarySummaryLogPage::open(*app.navigator, requestFor("", SalarySummaryTab::salaries, u"مثال"_s, u"—"_s));
    testsupport::saveScreenshot(app.navigator->view(), u"salary_log_sample_"_s + suffix + u".png"_s);
}

QTEST_MAIN(TestSalarySummaryLog)
#include "tst_salary_summary_log.moc"
