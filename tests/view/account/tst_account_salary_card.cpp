#include "controller/account/account_salary_card_controller.h"
#include "controller/settings/locale_controller.h"
#include "core/api_config.h"
#include "core/organization_timezone.h"
#include "database.h"
#include "platform/controller_registry.h"
#include "platform/key_value_store.h"
#include "service_layer/finance_api_service.h"
#include "support/await_task.h"
#include "support/demo_session.h"
#include "support/dev_server_fixture.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_env.h"
#include "view/account/account_salary_card.h"

#include <QApplication>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;

namespace {

const QString kManager = u"manager@rafidain-demo.iq"_s;
const QString kManagerPassword = u"Manager#2026"_s;

// Gives midnight on the first of a month, in the organization's time zone, as a UTC instant: 0 is
// the current month, -1 the previous one, 1 the next. Counting from day 1 lets addMonths cross a
// year end without clipping, so in December an argument of 1 gives 1 January. Two neighbouring
// values make the start and end of a payout period.
QDateTime monthStartUtc(int monthsFromNow)
{
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const QDate first = QDate(today.year, today.month, 1).addMonths(monthsFromNow);
    return OrganizationTimezone::wallToUtc(CivilDate::fromQDate(first), QTime(0, 0));
}

// Fills just the three fields these tests vary. An empty optional stands for a profile without a
// salary or without a salary type, which is different from a salary of 0.
MeProfile profileOf(const QString &employeeId, std::optional<double> salary, std::optional<QString> salaryType)
{
    MeProfile profile;
    profile.employeeId = employeeId;
    profile.salary = salary;
    profile.salaryType = std::move(salaryType);
    return profile;
}

} // namespace

class TestAccountSalaryCard final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    // Qt Test calls these four by name: the first two once around the whole run, init and cleanup
    // around each test function. The server therefore outlives a single test, while the
    // controllers do not.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void dueFollowsTheMonthRule();
    void dailyWageCountsCompleteDays();
    void baseLineFollowsTheProfileAndTapRunsTheAction();
    void missingEmployeeIdUsesTheFallbackOrSaysSo();
    void failedPayoutsFetchShowsNoFigure();

private:
    void _asManager() { testsupport::signInToDemo(u"email"_s, kManager, kManagerPassword); }
    // A demo employee with no bonus, deduction or payout counted in the current month; signs in as the manager.
    QString _cleanEmployee(QString *number);
    // The password is built from the employee number, so the number alone is enough to switch to
    // that person.
    void _signInAs(const QString &number)
    {
        testsupport::signInToDemo(u"employee_number"_s, number, u"Staff#"_s + number);
    }
    // Builds the card, shows it and waits for the computation to end.
    std::unique_ptr<AccountSalaryCard> _shownCard(
        const MeProfile &profile, std::function<void()> onTap = {}, std::function<QString()> fallback = {});
    // A missing label gives a text such as "<no dueSalaryValue>" instead of a null access, so the
    // failed comparison names the label that was not found.
    static QString _text(const QWidget &card, const char *name);

    QTemporaryDir _dir;
    // Employee numbers already handed out. Records a test creates stay in the shared database, so
    // a second test on the same person would start from the first one's amounts.
    QStringList _used;
};

void TestAccountSalaryCard::initTestCase()
{
    // The key-value store lives in a temporary directory, which keeps the run away from stored
    // settings of the machine.
    platform::KeyValueStore::openDefault(_dir.filePath(u"box.json"_s));
    startStandIn(true, [](devserver::ServerOptions &options) { options.keepAliveTimeoutSeconds = 1; });
    ApiConfig::setBaseUrlForTesting(_server->baseUrl());
}

void TestAccountSalaryCard::cleanupTestCase()
{
    // Connections are closed while the server still exists; resetting it first would pull it away
    // from under replies that are still open.
    testsupport::closeConnectionsOnceSettled();
    ApiConfig::setBaseUrlForTesting({});
    _server.reset();
}

void TestAccountSalaryCard::init()
{
    // Starts each test with an empty registry and a new LocaleController, which the language test
    // later reaches through LocaleController::find().
    platform::ControllerRegistry::instance().clear();
    platform::ControllerRegistry::instance().put(
        std::make_unique<LocaleController>(), platform::ControllerRegistry::Lifetime::Permanent);
}

void TestAccountSalaryCard::cleanup()
{
    platform::ControllerRegistry::instance().clear();
}

// Walks the demo numbers 1001 to 1012 and returns the id of the first unused person whose month
// has no bonus, deduction or payout. It writes the number only on success; when nobody fits, it
// returns an empty id, which callers must check. On success the manager is still signed in, so
// callers can create finance records straight away.
QString TestAccountSalaryCard::_cleanEmployee(QString *number)
{
    _asManager();
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    const FinanceApiService finance;
    for (int n = 1001; n <= 1012; ++n) {
        const QString candidate = QString::number(n);
        if (_used.contains(candidate))
            continue;
        // The id is learned by signing in as the candidate; the report is then fetched after
        // switching back to the manager.
        _signInAs(candidate);
        const QString id = testsupport::signedInEmployeeId();
        _asManager();
        auto report = awaitTask(finance.fetchEmployeeDailyFinancialReport(id, today.month, today.year));
        if (report.summary.bonuses != 0 || report.summary.deductions != 0 || report.summary.paidInMonth != 0) {
            // The demo gives some employees money of this month; the test wants a month without any.
            devserver::Database db(_server->dbPath().toStdString());
            // Table names cannot be bound as SQL parameters, so they come from this fixed list,
            // while the id is bound. The delete has no month condition and removes the person's
            // rows of other months too.
            for (const char *table : {"finance_bonuses", "finance_deductions", "salary_payouts"})
                db.execute(std::string("DELETE FROM ") + table + " WHERE employee_id = ?", {id.toStdString()});
            // The first report was taken before the delete, so the figures are fetched again
            // before the candidate is judged.
            report = awaitTask(finance.fetchEmployeeDailyFinancialReport(id, today.month, today.year));
        }
        if (report.summary.bonuses == 0 && report.summary.deductions == 0 && report.summary.paidInMonth == 0) {
            _used.append(candidate);
            *number = candidate;
            return id;
        }
    }
    return {};
}

std::unique_ptr<AccountSalaryCard> TestAccountSalaryCard::_shownCard(
    const MeProfile &profile, std::function<void()> onTap, std::function<QString()> fallback)
{
    auto controller = std::make_unique<AccountSalaryCardController>();
    controller->setFallbackEmployeeId(std::move(fallback));
    auto card = std::make_unique<AccountSalaryCard>(profile, controller.get(), std::move(onTap));
    card->resize(420, 160);
    card->show();
    platform::View::flushPendingRebuilds();
    // The spy is attached before loadDue starts, so a signal sent during the load is counted.
    QSignalSpy finished(controller.get(), &AccountSalaryCardController::finished);
    awaitTask(controller->loadDue(profile));
    // QCOMPARE returns without a value when it fails, which does not compile in a function that
    // returns a card. The lambda gives it a void function to leave; after a failure _shownCard
    // itself carries on.
    [&] { QCOMPARE(finished.size(), 1); }();
    // The card goes first: the controller it shows must outlive it.
    controller.release()->setParent(card.get());
    platform::View::flushPendingRebuilds();
    return card;
}

QString TestAccountSalaryCard::_text(const QWidget &card, const char *name)
{
    const auto *label = card.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : u"<no %1>"_s.arg(QString::fromLatin1(name));
}

void TestAccountSalaryCard::dueFollowsTheMonthRule()
{
    QString number;
    const QString employeeId = _cleanEmployee(&number);
    QVERIFY2(!employeeId.isEmpty(), "no demo employee without movements this month");
    const FinanceApiService finance;
    // These calls run as the manager, whom _cleanEmployee left signed in.
    awaitTask(finance.createBonus(employeeId, u"هدف"_s, 50));
    awaitTask(finance.createDeduction(employeeId, u"تأخير"_s, 20));
    const QList<FinanceMovement> deductions = awaitTask(finance.getAllSalaryDeductionsByPaging(employeeId));
    QString deductionId;
    // The deduction's id is found by its amount of 20, because the payout below needs that id to
    // settle it.
    for (const FinanceMovement &m : deductions) {
        if (m.amount == 20)
            deductionId = m.id;
    }
    // This month's payout settles the deduction, which still counts; last month's salary paid today does not count;
    // a cancelled payout pays nothing.
    awaitTask(finance.createPayout(employeeId, 500, monthStartUtc(0), monthStartUtc(1), {}, {}, {deductionId}));
    awaitTask(finance.createPayout(employeeId, 900, monthStartUtc(-1), monthStartUtc(0), {}, {}, {}));
    const FinancePayoutRecord cancelled
        = awaitTask(finance.createPayout(employeeId, 5000, monthStartUtc(0), monthStartUtc(1), {}, {}, {}));
    awaitTask(finance.cancelPayout(cancelled.id, std::nullopt));

    // From here the card's requests are made as the employee whose salary it shows.
    _signInAs(number);
    AccountSalaryCardController controller;
    const MeProfile profile = profileOf(employeeId, 900, u"monthly"_s);
    auto card = std::make_unique<AccountSalaryCard>(profile, &controller, std::function<void()>());
    card->setLayoutDirection(Qt::RightToLeft);
    card->resize(420, 160);
    card->show();
    platform::View::flushPendingRebuilds();
    // Before loadDue has run, the card shows a placeholder instead of an amount. This test builds
    // its card by hand because _shownCard returns only after the load.
    QCOMPARE(_text(*card, "dueSalaryValue"), u"..."_s);
    QSignalSpy finished(&controller, &AccountSalaryCardController::finished);
    awaitTask(controller.loadDue(profile));
    QCOMPARE(finished.size(), 1);
    platform::View::flushPendingRebuilds();
    QCOMPARE(_text(*card, "baseSalaryValue"), u"900"_s);
    // 900 salary + 50 bonus - 20 deduction - 500 paid = 430. Dropping the settled deduction would
    // give 450, and counting last month's 900 or the cancelled 5000 would push the result down to
    // 0.
    QCOMPARE(_text(*card, "dueSalaryValue"), u"430"_s);
    QVERIFY(!card->findChild<QLabel *>(u"salaryCardError"_s));
    QApplication::processEvents();
    card->grab().save(testsupport::artifactsDir() + u"/account_salary_card.png"_s);

    // More paid than earned shows 0, not a negative figure.
    _asManager();
    // Payouts of this month now add up to 1500 against 930 earned, so the plain sum would be -570.
    awaitTask(finance.createPayout(employeeId, 1000, monthStartUtc(0), monthStartUtc(1), {}, {}, {}));
    _signInAs(number);
    const auto overpaid = _shownCard(profileOf(employeeId, 900, u"monthly"_s));
    QCOMPARE(_text(*overpaid, "dueSalaryValue"), u"0"_s);
}

void TestAccountSalaryCard::dailyWageCountsCompleteDays()
{
    QString number;
    const QString employeeId = _cleanEmployee(&number);
    QVERIFY(!employeeId.isEmpty());
    const CivilDate today = OrganizationTimezone::orgTodayDateOnly();
    // The stand-in's own day-by-day report tells the complete days independently of the client.
    const auto report
        = awaitTask(FinanceApiService().fetchEmployeeDailyFinancialReport(employeeId, today.month, today.year));
    qint64 complete = 0;
    for (const DailyFinancialReportRow &day : report.days)
        complete += day.attendanceStatus == u"complete" ? 1 : 0;

    _signInAs(number);
    // The padding and the capital letter are deliberate: the type must still be read as a daily
    // wage. Under the monthly rule this person would be due 25, whatever the attendance.
    const auto card = _shownCard(profileOf(employeeId, 25, u"  Daily "_s));
    QCOMPARE(_text(*card, "baseSalaryValue"), u"25"_s);
    // Ten complete days give 250. Even 31 days give 775, which stays below the first thousands
    // separator, so the plain number can be compared with the card's text.
    QCOMPARE(_text(*card, "dueSalaryValue"), QString::number(25 * complete));
}

void TestAccountSalaryCard::baseLineFollowsTheProfileAndTapRunsTheAction()
{
    QString number;
    const QString employeeId = _cleanEmployee(&number);
    QVERIFY(!employeeId.isEmpty());
    _signInAs(number);
    int taps = 0;
    // The half rounds up to 1,234,568. With no salary type the full salary is due, as for a
    // monthly one, and the empty month adds or takes nothing.
    const auto card = _shownCard(profileOf(employeeId, 1234567.5, {}), [&] { ++taps; });
    QCOMPARE(_text(*card, "baseSalaryValue"), u"1,234,568"_s);
    QCOMPARE(_text(*card, "dueSalaryValue"), u"1,234,568"_s);

    // A newer profile changes the base line only; the due amount stays the one worked out first.
    card->setProfile(profileOf(employeeId, std::nullopt, {}));
    platform::View::flushPendingRebuilds();
    QCOMPARE(_text(*card, "baseSalaryValue"), u"—"_s);
    QCOMPARE(_text(*card, "dueSalaryValue"), u"1,234,568"_s);

    // The texts follow the interface language; the figures stay.
    awaitTask(LocaleController::find().setLocale(LocaleController::kurdish()));
    platform::View::flushPendingRebuilds();
    QCOMPARE(_text(*card, "salaryCardTitle"), u"کورتەی مووچە (لە تۆمار)"_s);
    QCOMPARE(_text(*card, "dueSalaryValue"), u"1,234,568"_s);

    // The mouse and the Return key must run the same action, once each.
    QTest::mouseClick(card.get(), Qt::LeftButton);
    QCOMPARE(taps, 1);
    QTest::keyClick(card.get(), Qt::Key_Return);
    QCOMPARE(taps, 2);
    // Later tests compare Arabic error texts, so the language is set back.
    awaitTask(LocaleController::find().setLocale(LocaleController::arabic()));
}

void TestAccountSalaryCard::missingEmployeeIdUsesTheFallbackOrSaysSo()
{
    QString number;
    const QString employeeId = _cleanEmployee(&number);
    QVERIFY(!employeeId.isEmpty());
    _signInAs(number);
    // An id of blanks counts as missing, so the fallback is asked. Its answer carries a leading
    // space, and the amount must still be found.
    const auto fromHome = _shownCard(profileOf(u"  "_s, 700, {}), {}, [&] { return u" "_s + employeeId; });
    QCOMPARE(_text(*fromHome, "dueSalaryValue"), u"700"_s);

    // With neither an id nor a fallback there is nobody to ask about, so the card shows a dash and
    // a message instead of the 700 from the profile.
    const auto none = _shownCard(profileOf({}, 700, {}));
    QCOMPARE(_text(*none, "dueSalaryValue"), u"—"_s);
    QCOMPARE(_text(*none, "salaryCardError"), u"لم يُعثر على ملف الموظف لحسابك."_s);
}

void TestAccountSalaryCard::failedPayoutsFetchShowsNoFigure()
{
    // A stand-in of its own, which loses its payouts table: every payouts request then fails on the server.
    testsupport::DevServerFixture broken(
        true, [](devserver::ServerOptions &options) { options.keepAliveTimeoutSeconds = 1; });
    ApiConfig::setBaseUrlForTesting(broken.baseUrl());
    // Runs on every way out, including a failed check. Locals are destroyed in reverse order, so
    // the card goes first, then this guard closes the connections and restores the shared address,
    // and the broken server goes last.
    const auto backToShared = qScopeGuard([this] {
        testsupport::closeConnectionsOnceSettled();
        ApiConfig::setBaseUrlForTesting(_server->baseUrl());
    });
    // Number 1001 needs no entry in _used, because this server has a database of its own.
    _signInAs(u"1001"_s);
    const QString employeeId = testsupport::signedInEmployeeId();
    QVERIFY(!employeeId.isEmpty());
    {
        devserver::Database db(broken.dbPath().toStdString());
        db.script("DROP TABLE salary_payouts;");
    }
    const auto card = _shownCard(profileOf(employeeId, 900, u"monthly"_s));
    // The base salary comes from the profile and survives the failure. The due amount must not
    // fall back to 900, which would look as if nothing had been paid yet.
    QCOMPARE(_text(*card, "baseSalaryValue"), u"900"_s);
    QCOMPARE(_text(*card, "dueSalaryValue"), u"—"_s);
    QCOMPARE(_text(*card, "salaryCardError"), u"خطأ داخلي في الخادم"_s);
}

QTEST_MAIN(TestAccountSalaryCard)
#include "tst_account_salary_card.moc"
