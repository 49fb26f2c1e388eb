#include "controller/payroll/new_salary_payout_controller.h"
#include "view/payroll/new_salary_payout_page.h"
#include "widget/my_text.h"

#include "platform/clock.h"
#include "platform/detach.h"
#include "platform/snackbar_queue.h"

#include "payroll_ledger.h"
#include "support/machine_zones.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>
#include <QToolButton>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::orgWall;
using testsupport::PayrollLedger;

namespace {

// April 2026: the payout month the page opens on at the pinned moment (13 May 2026).
std::string april(int day, const char *time = "10:00")
{
    return orgWall(QDate(2026, 4, day), time);
}

QString textOf(const QWidget *page, const QString &name)
{
    // Takes a null page as well, and answers "(missing)" for a text that is not there, so that it
    // cannot be mistaken for one that is there but empty.
    const auto *text = page ? page->findChild<MyText *>(name) : nullptr;
    return text ? text->text() : u"(missing)"_s;
}

QString snackMessage(const testsupport::WayInFixture &app)
{
    // Empty when no snack bar is up, so it can be polled while waiting for a message.
    const auto current = app.navigator->snackbars().current();
    return current ? current->message : QString();
}

void tap(QWidget *widget)
{
    // A failed QVERIFY() returns from this helper only: the test is marked as failed, but the
    // calling function goes on.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

bool settled(const NewSalaryPayoutController &c)
{
    const NewSalaryPayoutState &s = c.state.peek();
    // Being idle is not enough, since a page that has not begun to load is idle too. One of the
    // three outcomes must be there: an error for the page, an error for the month, or figures.
    return !s.loading && !s.submitting && (s.error || s.monthError || s.figures);
}

QStringList idsOf(const nlohmann::ordered_json &body, const char *key)
{
    // A missing key and an empty list both come out empty, so tests that care about the difference
    // also ask body.contains(). The order of the ids is kept and counts in comparisons.
    QStringList ids;
    if (body.contains(key))
        for (const auto &id : body[key])
            ids.append(QString::fromStdString(id.get<std::string>()));
    return ids;
}

QStringList qids(std::initializer_list<std::string> ids)
{
    QStringList out;
    for (const std::string &id : ids)
        out.append(QString::fromStdString(id));
    return out;
}

} // namespace

// The new salary payout page against the stand-in: the month's figures, the month and its period, and the
// submission with its checks.
class TestNewSalaryPayout final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void figuresAndSettledIds_data();
    void figuresAndSettledIds();
    void dailyMonthWithoutAttendanceFetchesNothingNew();
    void monthAndPeriodOnTheOrganisationClock();
    void aNewEmployeeOpensOnAMonthHeWorked_data();
    void aNewEmployeeOpensOnAMonthHeWorked();
    void refusedAmountsSendNothing_data();
    void refusedAmountsSendNothing();
    void amountFieldLetsThroughDigitsAndPoints();
    void blankNoteIsNotSent();
    void movementAddedAfterLoadingStopsTheSubmission();
    void failedMonthReloadLeavesConfirmDisabled();
    void routeOpensThePageAndBlankIdAsksForNothing();
    void screenshots_data();
    void screenshots();

private:
    using Result = std::shared_ptr<std::optional<QVariant>>;
    // `closed` receives the page's result when it closes and has no value while it is open. It is
    // shared because the coroutine waiting for the page may outlive the test function.
    NewSalaryPayoutPage *_open(testsupport::WayInFixture &app, const std::string &id, Result closed = nullptr);
};

void TestNewSalaryPayout::initTestCase()
{
    // Recording is switched on for the whole run; without it the checks of what was sent, or not
    // sent, would have nothing to read.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

void TestNewSalaryPayout::cleanup()
{
    // Puts the clock back to the pinned moment for the next test. The recorder is emptied last, so
    // that it also drops whatever was recorded while the old pages were deleted.
    testsupport::TestClock::reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    _server->clearRecordedRequests();
}

NewSalaryPayoutPage *TestNewSalaryPayout::_open(testsupport::WayInFixture &app, const std::string &id, Result closed)
{
    // A page under it, so that the payout page can close.
    if (!app.navigator->currentPage())
        (void)app.navigator->pushPage([](const QVariant &) { return new QWidget; });
    QCoro::Task<QVariant> task = NewSalaryPayoutPage::open(*app.navigator, QString::fromStdString(id), u"سارا"_s);
    // The coroutine below writes its result in any case, so it gets a place for it even when the
    // caller does not care.
    if (!closed)
        closed = std::make_shared<std::optional<QVariant>>();
    // Task and result are passed as parameters, which are kept in the coroutine's frame. Captures
    // would live in the lambda object, which is gone while the coroutine still waits.
    platform::detach(app.navigator.get(), [](QCoro::Task<QVariant> opened, Result into) -> QCoro::Task<> {
        *into = co_await std::move(opened);
    }(std::move(task), closed));
    auto *page = qobject_cast<NewSalaryPayoutPage *>(app.page());
    // The page is expected on the navigator as soon as open() has been called; only its loading is
    // waited for. Null covers both a wrong page and a timeout.
    if (!page || !QTest::qWaitFor([page] { return settled(page->controller()); }, 10'000))
        return nullptr;
    platform::View::flushPendingRebuilds();
    return page;
}

void TestNewSalaryPayout::figuresAndSettledIds_data()
{
    // `switchOn` says whether deductions are applied. `amount` is the plain text of the field and
    // also what must be posted; `suggested` is the same sum as the page displays it, which can be
    // negative.
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("switchOn");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("suggested");
    // 1,000,000 + 25,000 − 50,000 = 975,000.
    QTest::newRow("deductions and bonuses of the month") << u"month"_s << true << u"975000"_s << u"975,000 د.ع"_s;
    // 1,000,000 + 25,000 = 1,025,000. The deduction stays open, so its id must not be sent as
    // settled.
    QTest::newRow("the switch off keeps the deductions") << u"month"_s << false << u"1025000"_s << u"1,025,000 د.ع"_s;
    // The earlier payout of 975,000 already covers salary, deduction and first bonus: 1,000,000 −
    // 50,000 + 25,000 − 975,000 = 0. Only the later bonus of 15,000 is left.
    QTest::newRow("a bonus after a payout that settled the month")
        << u"afterPayout"_s << true << u"15000"_s << u"15,000 د.ع"_s;
    // 100,000 + 10,000 − 150,000 = −40,000. The suggestion shows the minus, but the amount to pay
    // stops at 0.
    QTest::newRow("deductions above base and bonuses") << u"overDeducted"_s << true << u"0"_s << u"- 40,000 د.ع"_s;
    QTest::newRow("a daily wage of 20,000 with 21 complete days")
        << u"daily"_s << true << u"420000"_s << u"420,000 د.ع"_s;
    // 530,000 + 30,000 − 560,000 = 0. The open bonus of 5,000 belongs to May and must neither be
    // added nor settled with April.
    QTest::newRow("settled and next month's bonuses are not sent")
        << u"settledAndNext"_s << true << u"0"_s << u"0 د.ع"_s;
}

void TestNewSalaryPayout::figuresAndSettledIds()
{
    QFETCH(QString, scenario);
    QFETCH(bool, switchOn);
    QFETCH(QString, amount);
    const bool daily = scenario == u"daily";
    const double salary = scenario == u"overDeducted" ? 100000 : scenario == u"settledAndNext" ? 530000 : 1000000;
    PayrollLedger ledger(*_server, daily ? 20000 : salary, daily ? "daily" : "monthly");
    // Filled with the ids that the payout is expected to settle. Movements settled earlier or
    // belonging to another month are written without being noted here.
    QStringList bonuses;
    QStringList deductions;
    bool paidRow = false;
    if (scenario == u"month") {
        deductions = qids({ledger.deduction(50000, april(10))});
        bonuses = qids({ledger.bonus(25000, april(12))});
    } else if (scenario == u"afterPayout") {
        // The payout is written first because the movements it has settled carry its id.
        const std::string earlier = ledger.payout(975000, april(28), april(1, "00:00"));
        ledger.deduction(50000, april(10), earlier);
        ledger.bonus(25000, april(12), earlier);
        bonuses = qids({ledger.bonus(15000, april(29))});
        paidRow = true;
    } else if (scenario == u"overDeducted") {
        deductions = qids({ledger.deduction(150000, april(3))});
        bonuses = qids({ledger.bonus(10000, april(4))});
    } else if (scenario == u"daily") {
        ledger.completeDays(2026, 4, 21);
    } else if (scenario == u"settledAndNext") {
        const std::string earlier = ledger.payout(560000, april(30), april(1, "00:00"));
        ledger.bonus(30000, april(15), earlier);
        // Dated 2 May, so it is open but outside the month on the page.
        ledger.bonus(5000, orgWall(QDate(2026, 5, 2)));
        paidRow = true;
    }
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    const auto closed = std::make_shared<std::optional<QVariant>>();
    NewSalaryPayoutPage *page = _open(app, ledger.id, closed);
    QVERIFY(page);
    QCOMPARE(textOf(page, u"payoutMonthLabel"_s), u"أبريل 2026"_s);
    // The switch starts on, so only the "off" row taps it.
    if (!switchOn)
        tap(app.find<QAbstractButton>(u"applyDeductionsSwitch"_s));
    platform::View::flushPendingRebuilds();
    QCOMPARE(app.find<QLineEdit>(u"payoutAmountField"_s)->text(), amount);
    QTEST(textOf(app.page(), u"suggestedNet"_s), "suggested");
    // The line for what has already been paid is there only when the month has an earlier payout.
    QCOMPARE(app.page()->findChild<MyText *>(u"payoutPaid"_s) != nullptr, paidRow);
    if (daily)
        QCOMPARE(textOf(app.page(), u"payoutDailyLine"_s), u"21 يوم × 20,000 د.ع"_s);

    tap(app.find<QPushButton>(u"confirmPayoutButton"_s));
    // The page closes only after the server has answered, so from here on the request is recorded
    // and can be read without another wait.
    QVERIFY(QTest::qWaitFor([&closed] { return closed->has_value(); }, 10'000));
    // The first star is for the shared pointer, the second for the optional. The value true tells
    // the opener that a payout was made.
    QCOMPARE(**closed, QVariant(true));
    const auto body = _server->lastRequestJson("POST", "/finance/payouts");
    // Formatted without exponent or decimals, so that the number 975000.0 compares equal to the
    // field's text.
    QCOMPARE(QString::number(body["amount_paid"].get<double>(), 'f', 0), amount);
    QCOMPARE(idsOf(body, "settled_bonus_ids"), bonuses);
    QCOMPARE(idsOf(body, "settled_deduction_ids"), switchOn ? deductions : QStringList());
    // With nothing to settle the key is left out altogether, not sent as an empty list; idsOf()
    // alone could not tell the two apart.
    QCOMPARE(body.contains("settled_deduction_ids"), switchOn && !deductions.isEmpty());
    QCOMPARE(body.contains("settled_bonus_ids"), !bonuses.isEmpty());
    // The message belongs to the navigator and so is still there after the page has closed.
    QCOMPARE(snackMessage(app), u"تم تسجيل الصرف بنجاح"_s);
}

void TestNewSalaryPayout::dailyMonthWithoutAttendanceFetchesNothingNew()
{
    PayrollLedger ledger(*_server, 20000, "daily");
    ledger.completeDays(2026, 4, 21);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    NewSalaryPayoutPage *page = _open(app, ledger.id);
    QVERIFY(page);
    QCOMPARE(textOf(page, u"payoutBase"_s), u"420,000 د.ع"_s);
    // Drops the requests of the first load, so that the checks below see only what the change of
    // month asked for.
    _server->clearRecordedRequests();
    tap(app.find<QToolButton>(u"previousMonthButton"_s));
    // qWaitFor() tests its condition before it waits. This works only because the tap marks the
    // page as loading at once; otherwise April's figures would pass as settled.
    QVERIFY(QTest::qWaitFor([page] { return settled(page->controller()); }, 10'000));
    QCOMPARE(textOf(app.page(), u"payoutMonthLabel"_s), u"مارس 2026"_s);
    QCOMPARE(textOf(app.page(), u"payoutBase"_s), u"0 د.ع"_s);
    QCOMPARE(app.find<QLineEdit>(u"payoutAmountField"_s)->text(), u"0"_s);
    QVERIFY(_server->lastRequest("GET", "/finance/bonus").has_value());
    // The attendance fetched on opening must also serve March, where it holds no days and gives a
    // base of 0. Bonuses, in contrast, are asked for again with the month.
    QVERIFY(!_server->lastRequest("GET", "/attendance").has_value());
}

void TestNewSalaryPayout::monthAndPeriodOnTheOrganisationClock()
{
    // `start` and `end` are the expected bounds in UTC, three hours behind the organisation's
    // clock. December 2025 starts at 21:00 on 30 November, and ends at 20:59 on 31 December, which
    // is 23:59 there.
    struct Case
    {
        QDateTime now;
        QString label;
        QString start;
        QString end;
    };
    const std::vector<Case> cases {
        {QDateTime(QDate(2026, 1, 5), QTime(7, 0), Qt::UTC), u"ديسمبر 2025"_s, u"2025-11-30T21:00:00.000Z"_s,
            u"2025-12-31T20:59:00.000Z"_s},
        // 00:30 on 1 March in Baghdad: March has begun there, so February is offered.
        {QDateTime(QDate(2026, 2, 28), QTime(21, 30), Qt::UTC), u"فبراير 2026"_s, u"2026-01-31T21:00:00.000Z"_s,
            u"2026-02-28T20:59:00.000Z"_s},
    };
    // The same results are expected in each machine zone, which shows that month and period come
    // from the organisation's clock and not from the computer's.
    for (const QByteArray &zone : testsupport::ruleMachineZones()) {
        testsupport::useMachineZone(zone);
        for (const Case &c : cases) {
            // Set before the page opens, as the page picks its month then.
            platform::Clock::setFixed(c.now);
            PayrollLedger ledger(*_server, 600000, "monthly");
            testsupport::WayInFixture app(_server->baseUrl());
            app.api.signInAs(*_server, "org_admin");
            NewSalaryPayoutPage *page = _open(app, ledger.id);
            QVERIFY(page);
            QCOMPARE(textOf(page, u"payoutMonthLabel"_s), c.label);
            QCOMPARE(textOf(page, u"payoutPeriodTitle"_s), u"فترة الراتب: "_s + c.label);
            tap(app.find<QPushButton>(u"confirmPayoutButton"_s));
            // The recorded body is no object until the payout has arrived. A failure prints the
            // zone, which the loop would otherwise hide.
            QVERIFY2(
                QTest::qWaitFor([&] { return _server->lastRequestJson("POST", "/finance/payouts").is_object(); }, 5000),
                zone.constData());
            const auto body = _server->lastRequestJson("POST", "/finance/payouts");
            QCOMPARE(QString::fromStdString(body["period_start"].get<std::string>()), c.start);
            QCOMPARE(QString::fromStdString(body["period_end"].get<std::string>()), c.end);
            // The answer reaches the page before it closes, so that no payout is left on its way.
            QVERIFY(testsupport::settleAfter([] { return true; }, u"/finance/payouts"_s));
            // Otherwise the next case's wait would be met at once by this case's payout, and its
            // period would be compared with the wrong month.
            _server->clearRecordedRequests();
        }
        // 22:00 UTC on 31 March is 1 April in Baghdad.
        testsupport::TestClock::reset();
        PayrollLedger ledger(*_server, 600000, "monthly");
        ledger.bonus(7000, "2026-03-31T22:00:00.000Z");
        // 23:59 on 31 March in Baghdad, the last minute of March. The pair lies either side of the
        // month's edge there, while both are 31 March in UTC.
        ledger.bonus(9000, "2026-03-31T20:59:00.000Z");
        testsupport::WayInFixture app(_server->baseUrl());
        app.api.signInAs(*_server, "org_admin");
        NewSalaryPayoutPage *page = _open(app, ledger.id);
        QVERIFY(page);
        // April takes in only the 7,000, and the step back to March below must show only the
        // 9,000. A sum of 16,000 would mean that the UTC date was used.
        QCOMPARE(textOf(page, u"payoutBonuses"_s), u"+ 7,000 د.ع"_s);
        tap(app.find<QToolButton>(u"previousMonthButton"_s));
        QVERIFY(QTest::qWaitFor([page] { return settled(page->controller()); }, 10'000));
        QCOMPARE(textOf(app.page(), u"payoutBonuses"_s), u"+ 9,000 د.ع"_s);
    }
    // The zone stays set after the test, so the ones that follow get a fixed zone and not
    // whichever the loop ended on.
    testsupport::useMachineZone("America/Sao_Paulo");
}

// On 28 December: the month before, unless he started this month (2026-11-30T21:00:00Z is Baghdad's 1 December).
void TestNewSalaryPayout::aNewEmployeeOpensOnAMonthHeWorked_data()
{
    QTest::addColumn<QString>("firstWorkDay");
    QTest::addColumn<int>("month");
    QTest::newRow("started on the 1st of this month: this month") << u"2026-11-30T21:00:00.000Z"_s << 12;
    // One second before Baghdad's midnight is still 30 November there, so November counts as a
    // month worked.
    QTest::newRow("started a second earlier: the month before") << u"2026-11-30T20:59:59.000Z"_s << 11;
}

void TestNewSalaryPayout::aNewEmployeeOpensOnAMonthHeWorked()
{
    QFETCH(QString, firstWorkDay);
    QFETCH(int, month);
    testsupport::TestClock::set(QDateTime(QDate(2026, 12, 28), QTime(7, 0), QTimeZone::utc()));
    PayrollLedger ledger(*_server, 900000, "monthly");
    // Written directly into the server's database before the page opens, since the choice of month
    // depends on it.
    devserver::Database(_server->dbPath().toStdString())
        .execute("UPDATE employees SET first_work_day = ? WHERE id = ?", {firstWorkDay.toStdString(), ledger.id});
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    NewSalaryPayoutPage *page = _open(app, ledger.id);
    QVERIFY(page);
    QCOMPARE(page->controller().state.peek().month, month);
    QCOMPARE(page->controller().state.peek().year, 2026);
    // The full monthly salary is offered for the month he started in as well.
    QCOMPARE(textOf(page, u"payoutBase"_s), u"900,000 د.ع"_s);
    // The month before his first working day carries no salary.
    if (month == 12) {
        tap(app.find<QToolButton>(u"previousMonthButton"_s));
        QVERIFY(QTest::qWaitFor([page] { return settled(page->controller()); }, 10'000));
        QCOMPARE(textOf(app.page(), u"payoutBase"_s), u"0 د.ع"_s);
    }
}

void TestNewSalaryPayout::refusedAmountsSendNothing_data()
{
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("two points") << u"1.2.3"_s << false;
    QTest::newRow("negative") << u"-5"_s << false;
    // Zero has to pass, so that open bonuses or deductions can be settled without money changing
    // hands.
    QTest::newRow("zero is accepted") << u"0"_s << true;
}

void TestNewSalaryPayout::refusedAmountsSendNothing()
{
    QFETCH(QString, amount);
    QFETCH(bool, accepted);
    PayrollLedger ledger(*_server, 600000, "monthly");
    const std::string bonus = ledger.bonus(20000, april(6));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    NewSalaryPayoutPage *page = _open(app, ledger.id);
    QVERIFY(page);
    // Goes past the field, whose input filter would drop the minus sign, and so reaches the
    // controller's own check.
    page->controller().setAmountText(amount);
    tap(app.find<QPushButton>(u"confirmPayoutButton"_s));
    if (!accepted) {
        QCOMPARE(snackMessage(app), u"أدخل مبلغاً صالحاً للصرف"_s);
        QCOMPARE(app.navigator->snackbars().current()->duration, std::chrono::milliseconds(4000));
        // A request may still be on its way after the tap. Only once nothing is in flight does a
        // missing payout prove that none was sent.
        QVERIFY(testsupport::drainLeavesNothingInFlight("POST", u"/finance/payouts"_s));
        QVERIFY(!_server->lastRequest("POST", "/finance/payouts").has_value());
        return;
    }
    QVERIFY(QTest::qWaitFor([&] { return snackMessage(app) == u"تم تسجيل الصرف بنجاح"_s; }, 5000));
    const auto body = _server->lastRequestJson("POST", "/finance/payouts");
    QCOMPARE(body["amount_paid"].get<double>(), 0.0);
    // A payout of 0 still settles the open bonus of 20,000.
    QCOMPARE(idsOf(body, "settled_bonus_ids"), qids({bonus}));
}

void TestNewSalaryPayout::amountFieldLetsThroughDigitsAndPoints()
{
    PayrollLedger ledger(*_server, 600000, "monthly");
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    QVERIFY(_open(app, ledger.id));
    auto *field = app.find<QLineEdit>(u"payoutAmountField"_s);
    // The field opens with the suggested 600000, which would otherwise stay in front of the typed
    // characters.
    field->clear();
    // Typed key by key, so that each character meets the filter: the letter, comma, minus and
    // blank are dropped, and 1, 2, 5, the point and 7 remain. The comma does not become a decimal
    // point.
    QTest::keyClicks(field, u"12a,5-.7 "_s);
    QCOMPARE(field->text(), u"125.7"_s);
}

void TestNewSalaryPayout::blankNoteIsNotSent()
{
    PayrollLedger ledger(*_server, 600000, "monthly");
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    QVERIFY(_open(app, ledger.id));
    app.find<QPlainTextEdit>(u"payoutNoteField"_s)->setPlainText(u"   "_s);
    tap(app.find<QPushButton>(u"confirmPayoutButton"_s));
    QVERIFY(QTest::qWaitFor([&] { return _server->lastRequestJson("POST", "/finance/payouts").is_object(); }, 5000));
    const auto body = _server->lastRequestJson("POST", "/finance/payouts");
    // A note of blanks only leaves the key out, instead of sending blanks or an empty text.
    QVERIFY(!body.contains("note"));
    QCOMPARE(body["amount_paid"].get<double>(), 600000.0);
    // The wait above ended when the request arrived, not when it was answered. Settling here keeps
    // the answer from reaching a page that is being torn down.
    QVERIFY(testsupport::settleAfter([] { return true; }, u"/finance/payouts"_s));
}

void TestNewSalaryPayout::movementAddedAfterLoadingStopsTheSubmission()
{
    PayrollLedger ledger(*_server, 600000, "monthly");
    ledger.deduction(50000, april(8));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    NewSalaryPayoutPage *page = _open(app, ledger.id);
    QVERIFY(page);
    QCOMPARE(app.find<QLineEdit>(u"payoutAmountField"_s)->text(), u"550000"_s);
    // Written after the page has loaded, so the page still offers 600,000 − 50,000 = 550,000 when
    // the payout is confirmed.
    ledger.deduction(30000, april(9));
    tap(app.find<QPushButton>(u"confirmPayoutButton"_s));
    QVERIFY(QTest::qWaitFor(
        [&] { return snackMessage(app) == u"تغيّرت المكافآت أو الخصومات لهذا الشهر، راجع المبلغ ثم أكّد الصرف مجدداً"_s; },
        5000));
    // The message may come up before the month has been loaded again, so the figures are waited
    // for separately.
    QVERIFY(QTest::qWaitFor([page] { return settled(page->controller()); }, 5000));
    platform::View::flushPendingRebuilds();
    // Confirming has to compare the movements anew before it posts; otherwise 550,000 would go out
    // with the second deduction unseen.
    QVERIFY(!_server->lastRequest("POST", "/finance/payouts").has_value());
    QCOMPARE(textOf(app.page(), u"payoutDeductions"_s), u"- 80,000 د.ع"_s);
    // 600,000 − 80,000 = 520,000 replaces the old amount, and the button is usable again so that
    // the user can confirm the new sum.
    QCOMPARE(app.find<QLineEdit>(u"payoutAmountField"_s)->text(), u"520000"_s);
    QVERIFY(app.find<QPushButton>(u"confirmPayoutButton"_s)->isEnabled());
}

void TestNewSalaryPayout::failedMonthReloadLeavesConfirmDisabled()
{
    PayrollLedger ledger(*_server, 600000, "monthly");
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    NewSalaryPayoutPage *page = _open(app, ledger.id);
    QVERIFY(page);
    QVERIFY(app.find<QPushButton>(u"confirmPayoutButton"_s)->isEnabled());
    // With the person gone from the server, the next load of a month fails while the page is still
    // open.
    ledger.remove();
    tap(app.find<QToolButton>(u"nextMonthButton"_s));
    platform::View::flushPendingRebuilds();
    // Disabled while the month loads, and after it failed.
    QVERIFY(!app.find<QPushButton>(u"confirmPayoutButton"_s)->isEnabled());
    QVERIFY(QTest::qWaitFor([page] { return settled(page->controller()); }, 5000));
    platform::View::flushPendingRebuilds();
    // The label moves on to May even though its figures failed, so the error and the retry button
    // refer to the month that was asked for.
    QCOMPARE(textOf(app.page(), u"payoutMonthLabel"_s), u"مايو 2026"_s);
    QVERIFY(!textOf(app.page(), u"payoutMonthError"_s).isEmpty());
    QVERIFY(app.find<QPushButton>(u"payoutMonthErrorRetry"_s));
    QCOMPARE(textOf(app.page(), u"payoutBase"_s), u"—"_s);
    // April's 600000 must not stay in the field, where it could be paid out for May.
    QCOMPARE(app.find<QLineEdit>(u"payoutAmountField"_s)->text(), QString());
    QVERIFY(!app.find<QPushButton>(u"confirmPayoutButton"_s)->isEnabled());
    // The button is disabled, so this click has to come to nothing; the drain then makes sure that
    // no payout is under way.
    tap(app.find<QPushButton>(u"confirmPayoutButton"_s));
    QVERIFY(testsupport::drainLeavesNothingInFlight("POST", u"/finance/payouts"_s));
    QVERIFY(!_server->lastRequest("POST", "/finance/payouts").has_value());
}

void TestNewSalaryPayout::routeOpensThePageAndBlankIdAsksForNothing()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // Cleared after signing in, so that the empty record at the end speaks for the page alone.
    _server->clearRecordedRequests();
    (void)app.navigator->push(u"/branch/new-salary-payout"_s, QVariantMap {{u"employee_id"_s, u"   "_s}});
    auto *page = qobject_cast<NewSalaryPayoutPage *>(app.page());
    QVERIFY(page);
    // The page settles on its error without having loaded. An id of blanks counts as no id, and so
    // nothing is asked of the server.
    QVERIFY(QTest::qWaitFor([page] { return settled(page->controller()); }, 2000));
    platform::View::flushPendingRebuilds();
    QCOMPARE(textOf(app.page(), u"payoutError"_s), u"لم يُحدَّد الموظف."_s);
    QCOMPARE(textOf(app.page(), u"appBarTitle"_s), u"صرف راتب جديد"_s);
    QVERIFY(_server->recordedRequests().empty());
}

void TestNewSalaryPayout::screenshots_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("suffix");
    QTest::newRow("Arabic") << QLocale(QLocale::Arabic) << u"ar"_s;
    QTest::newRow("Kurdish") << QLocale(QLocale::CentralKurdish) << u"ckb"_s;
}

void TestNewSalaryPayout::screenshots()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, suffix);
    PayrollLedger monthly(*_server, 1000000, "monthly");
    // A part payment that has settled the deduction but not the later bonus, so that the picture
    // also shows the line for what has already been paid.
    const std::string earlier = monthly.payout(400000, april(20), april(1, "00:00"));
    monthly.deduction(50000, april(10), earlier);
    monthly.bonus(25000, april(12));
    PayrollLedger daily(*_server, 20000, "daily");
    daily.completeDays(2026, 4, 21);
    daily.deduction(10000, april(22));
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    QVERIFY(_open(app, monthly.id));
    testsupport::saveScreenshot(app.navigator->view(), u"new_payout_monthly_"_s + suffix + u".png"_s);
    // Opened over the first payout page, which stays below it; app.page() is then the new one, and
    // the picture shows the daily wage.
    QVERIFY(_open(app, daily.id));
    // With the switch off, the picture shows how a month looks when its 10,000 deduction is left
    // open.
    tap(app.find<QAbstractButton>(u"applyDeductionsSwitch"_s));
    testsupport::saveScreenshot(app.navigator->view(), u"new_payout_daily_"_s + suffix + u".png"_s);
}

QTEST_MAIN(TestNewSalaryPayout)
#include "tst_new_salary_payout.moc"
