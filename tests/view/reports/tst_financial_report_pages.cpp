#include "controller/reports/employee_financial_report_detail_controller.h"
#include "controller/reports/financial_report_controller.h"
#include "core/corvantile_api_client.h"
#include "core/money_format.h"
#include "model/payroll/finance_movement.h"
#include "model/payroll/finance_payout_record.h"
#include "rules/month_salary_rule.h"
#include "service_layer/finance_api_service.h"
#include "utils/app_fonts.h"
#include "view/branch/statistics_report_factory.h"
#include "view/payroll/employee_financial_profile_page.h"
#include "view/reports/employee_financial_report_detail_page.h"
#include "view/reports/financial_report_page.h"
#include "widget/month_picker_dialog.h"
#include "widget/my_text.h"
#include "widget/row_chooser.h"

#include "platform/detach.h"
#include "platform/snackbar_queue.h"

#include "../payroll/payroll_ledger.h"
#include "support/await_task.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_platform_services.h"
#include "support/settled_replies.h"
#include "support/stand_in_test.h"
#include "support/test_clock.h"
#include "support/text_ink.h"
#include "support/way_in_fixture.h"
#include "support/workbook_reading.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QIcon>
#include <QJsonArray>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace corvantile;
using namespace Qt::StringLiterals;
using testsupport::awaitTask;
using testsupport::orgWall;
using testsupport::PayrollLedger;

namespace {

// Gives a day of May 2026 in the organisation's wall time, at the time of day orgWall uses when
// none is passed.
std::string may(int day)
{
    return orgWall(QDate(2026, 5, day));
}

// Midnight on the first of a month of 2026. The payouts below pass it to say which salary month
// they belong to, apart from the moment they were paid.
std::string monthStart(int month)
{
    return orgWall(QDate(2026, month, 1), "00:00");
}

// Gives false for a null page as well as for a load that outlasts 20 seconds, so a failed cast can
// be passed in directly. The template serves both report pages, since each has a controller with a
// loading flag.
template <typename Page> bool waitLoaded(Page *page)
{
    return page && QTest::qWaitFor([page] { return !page->controller().loading.peek(); }, 20'000);
}

// Returns the page only once it has loaded; null stands for a wrong page on top or a load that did
// not end, so one QVERIFY covers both. Passing no year and month leaves the choice of month to the
// page.
FinancialReportPage *openMonthly(testsupport::WayInFixture &app, std::optional<int> year, std::optional<int> month)
{
    (void)app.navigator->pushPage(
        [year, month](const QVariant &) -> QWidget * { return new FinancialReportPage(false, year, month, {}); });
    auto *page = qobject_cast<FinancialReportPage *>(app.page());
    return waitLoaded(page) ? page : nullptr;
}

// Works like openMonthly for one employee. The name and job title are fixed texts whatever the id,
// so tests must not expect the server's name for that employee from the subject.
EmployeeFinancialReportDetailPage *openDetail(
    testsupport::WayInFixture &app, const std::string &id, int year, int month)
{
    const EmployeeFinancialReportSubject subject {QString::fromStdString(id), u"سارا أحمد"_s, u"محاسبة"_s, year, month};
    (void)app.navigator->pushPage(
        [subject](const QVariant &) -> QWidget * { return new EmployeeFinancialReportDetailPage(subject); });
    auto *page = qobject_cast<EmployeeFinancialReportDetailPage *>(app.page());
    return waitLoaded(page) ? page : nullptr;
}

// Adds the locale column and its two rows; the test function then fetches "locale" and runs once
// per language.
void addLanguageRows()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("arabic") << QLocale(QLocale::Arabic);
    QTest::newRow("kurdish") << QLocale(QLocale::CentralKurdish);
}

// Gives the query string of the latest GET to this path, or an empty string if there was none. It
// depends on the server recording its requests, which initTestCase switches on for the shared one.
std::string askedQuery(const testsupport::DevServerFixture &server, const std::string &path)
{
    const auto request = server.lastRequest("GET", path);
    return request ? request->query : std::string();
}

} // namespace

// The monthly financial report and one employee's financial detail against the stand-in.
class TestFinancialReportPages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void widths_data();
    void widths();
    void totalsAddUpOnTheClient();
    void monthStepsAcrossTheYear();
    void pickerOffersFiveYearsAndKeepsAnOutsideYear();
    void askedMonthIsTheOrganisationsWhateverTheMachineZone();
    void summaryRowMatchesTheClientsRule();
    void anOverpaidMonthReadsWithItsMinus();
    void anEarlierMonthsAnswerNeverReplacesTheShownMonth();
    void aFailedRefreshKeepsTheShownMonthAndAnotherMonthWaitsForItsOwn();
    void exportHandsOffAndReportsFailure();
    void savedWorkbookReadsBackAsTheShownReport();
    void embeddedReportRunsItsBackAction();
    void profileOpensThisMonthsDetail();
    void monthArrowsAndRowChevronsAreNamedIcons_data();
    void monthArrowsAndRowChevronsAreNamedIcons();
    void narrowReportTextReadsInTheLanguagesFace_data();
    void narrowReportTextReadsInTheLanguagesFace();
    void screenshots_data();
    void screenshots();

private:
    // Shared by the tests of this class, so its save requests add up. An answer queued with
    // answerNextSave should be used up within the test that queued it.
    testsupport::FakePlatformServices _services;
};

void TestFinancialReportPages::initTestCase()
{
    // Without recording, askedQuery would have nothing to look up and the query checks would fail.
    startStandIn(true, [](devserver::ServerOptions &options) { options.recordRequests = true; });
}

// Qt Test runs this after a test function even when a check in it has failed and returned early. A
// reset at the end of a test body would be skipped then, and the moved clock would reach the next
// test.
void TestFinancialReportPages::cleanup()
{
    testsupport::TestClock::reset();
    clearControllers();
}

// The rows sit on both sides of each switch. The sheet gives way to the dialog at 720, the detail
// turns wide at 915 and the monthly table appears at 979. From 720 on the detail takes 94 percent
// of the window: 914 gives 859.16 and 915 gives 860.1. At 1300 that would be 1222, so the cap of
// 1180 applies.
void TestFinancialReportPages::widths_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<bool>("monthlyTable");
    QTest::addColumn<bool>("sheetChooser");
    QTest::addColumn<double>("detailContent");
    QTest::addColumn<bool>("detailWide");
    QTest::newRow("719: cards, bottom sheet") << 719.0 << false << true << 719.0 << false;
    QTest::newRow("720: cards, dialog") << 720.0 << false << false << 676.8 << false;
    QTest::newRow("914: detail still narrow") << 914.0 << false << false << 859.16 << false;
    QTest::newRow("915: detail wide") << 915.0 << false << false << 860.1 << true;
    QTest::newRow("978: monthly cards") << 978.0 << false << false << 919.32 << true;
    QTest::newRow("979: monthly table") << 979.0 << true << false << 920.26 << true;
    QTest::newRow("1300: detail at its cap") << 1300.0 << true << false << 1180.0 << true;
}

void TestFinancialReportPages::widths()
{
    QFETCH(double, window);
    // QTEST compares with the named column of the current data row, so the expected values need no
    // QFETCH.
    QTEST(FinancialReportPage::showsTableFor(window), "monthlyTable");
    QTEST(FinancialReportPage::chooserIsSheetFor(window), "sheetChooser");
    QTEST(EmployeeFinancialReportDetailPage::contentMaxWidthFor(window), "detailContent");
    QTEST(EmployeeFinancialReportDetailPage::isWideFor(window), "detailWide");
}

// Adds two hand-made rows without page or server. Salaries come to 1,800,000 and deductions to
// 25,000 + 100,000 = 125,000.
void TestFinancialReportPages::totalsAddUpOnTheClient()
{
    EmployeeMonthlyReportRow first;
    first.baseSalary = 1'000'000;
    first.bonuses = 50'000;
    first.deductions = 25'000;
    first.netRemaining = 12'000;
    // No bonuses are set on this row, so the expected sum of 50,000 also requires an unset amount
    // to count as zero.
    EmployeeMonthlyReportRow second;
    second.baseSalary = 800'000;
    second.deductions = 100'000;
    second.netRemaining = -30'000;
    const FinancialReportController::Totals sum = FinancialReportController::totals({first, second});
    QCOMPARE(formatMoney(sum.salary), u"1,800,000 د.ع"_s);
    QCOMPARE(formatMoney(sum.bonuses), u"50,000 د.ع"_s);
    QCOMPARE(formatMoney(sum.deductions), u"125,000 د.ع"_s);
    // The net due is worked out from the sums: 1,800,000 + 50,000 - 125,000 = 1,725,000. The
    // remaining amount is 12,000 - 30,000 = -18,000, so it needs the formatter that keeps the
    // sign.
    QCOMPARE(formatMoney(sum.netDue), u"1,725,000 د.ع"_s);
    // The remaining chip adds what the server sent, not the net due.
    QCOMPARE(formatMoneyKeepingMinus(sum.remaining), u"- 18,000 د.ع"_s);
}

void TestFinancialReportPages::monthStepsAcrossTheYear()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialReportPage *page = openMonthly(app, 2025, 1);
    QVERIFY(page);
    FinancialReportController &controller = page->controller();
    awaitTask(controller.shiftMonth(-1));
    QCOMPARE(std::pair(controller.year.peek(), controller.month.peek()), std::pair(2024, 12));
    // The fields could be right while the request still carried the old month, so the query that
    // reached the server is checked as well.
    QCOMPARE(askedQuery(*_server, "/finance/reports/monthly-summary"), "year=2024&month=12");
    // Sets the fields straight to December 2025 to reach the other year edge without a load for
    // each month between.
    controller.year.set(2025);
    controller.month.set(12);
    awaitTask(controller.shiftMonth(+1));
    QCOMPARE(std::pair(controller.year.peek(), controller.month.peek()), std::pair(2026, 1));
    QCOMPARE(askedQuery(*_server, "/finance/reports/monthly-summary"), "year=2026&month=1");
}

// Opens the report in 2031, a year the picker does not list, and changes just the month. The year
// must survive both in the controller and in the request that follows.
void TestFinancialReportPages::pickerOffersFiveYearsAndKeepsAnOutsideYear()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialReportPage *page = openMonthly(app, 2031, 2);
    QVERIFY(page);
    FinancialReportController &controller = page->controller();
    // Connected before pickMonth starts, so an overlay that opens at once is still counted.
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    // The task needs the confirm click below, so it is detached; waiting for it here would keep
    // the click from happening.
    platform::detach(page, controller.pickMonth());
    QVERIFY(opened.wait(5000) || opened.size() == 1);
    auto *dialog = qobject_cast<MonthPickerDialog *>(app.navigator->topOverlayContent());
    QVERIFY(dialog);
    auto *years = dialog->findChild<QComboBox *>(u"yearList"_s);
    QStringList offered;
    for (int index = 0; index < years->count(); ++index)
        offered.append(years->itemText(index));
    // The list holds five years around 2026 and is not stretched to take in the report's 2031.
    QCOMPARE(offered, (QStringList {u"2024"_s, u"2025"_s, u"2026"_s, u"2027"_s, u"2028"_s}));
    auto *months = dialog->findChild<QComboBox *>(u"monthList"_s);
    // Index 4 is May. A selection made in code does not emit activated, so the test emits it as a
    // user's choice would.
    months->setCurrentIndex(4);
    Q_EMIT months->activated(4);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"confirmButton"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return controller.month.peek() == 5; }, 5000));
    QCOMPARE(controller.year.peek(), 2031);
    QVERIFY(waitLoaded(page));
    // Reading the query is meaningful only after the load has ended, which is why the wait comes
    // first.
    QCOMPARE(askedQuery(*_server, "/finance/reports/monthly-summary"), "year=2031&month=5");
}

void TestFinancialReportPages::askedMonthIsTheOrganisationsWhateverTheMachineZone()
{
    // 22:30 UTC on 28 February is 01:30 on 1 March in Baghdad, and still February on this machine (São Paulo).
    testsupport::TestClock::set(QDateTime(QDate(2026, 2, 28), QTime(22, 30), Qt::UTC));
    // Guards the test's own premise. In a zone an hour and a half or more ahead of UTC the machine
    // would be in March too, and the result below would prove nothing about which zone was used.
    QCOMPARE(QDateTime(QDate(2026, 2, 28), QTime(22, 30), Qt::UTC).toLocalTime().date().month(), 2);
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    // No month is passed, so the page has to derive it from the moved clock.
    FinancialReportPage *page = openMonthly(app, std::nullopt, std::nullopt);
    QVERIFY(page);
    QCOMPARE(std::pair(page->controller().year.peek(), page->controller().month.peek()), std::pair(2026, 3));
    QCOMPARE(askedQuery(*_server, "/finance/reports/monthly-summary"), "year=2026&month=3");
}

// Builds one employee's payroll on the server, then holds the server's summary row against the
// client's own rule computed from the same movements. If either side changes how it counts, the
// two drift apart here.
void TestFinancialReportPages::summaryRowMatchesTheClientsRule()
{
    PayrollLedger ledger(*_server, 1'000'000, "monthly");
    ledger.bonus(50'000, may(3));
    ledger.deduction(20'000, may(4));
    // The second argument is when the money was paid and the third is the salary month it was paid
    // for. The payouts below set the two apart on purpose.
    ledger.payout(400'000, may(5), monthStart(5));
    ledger.payout(300'000, may(2), monthStart(4)); // last month's, paid in May
    ledger.payout(100'000, orgWall(QDate(2026, 4, 20)), monthStart(4));
    ledger.payout(900'000, orgWall(QDate(2026, 4, 21)), monthStart(4), true); // cancelled
    ledger.payout(250'000, orgWall(QDate(2026, 3, 20)), monthStart(3));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialReportPage *page = openMonthly(app, 2026, 5);
    QVERIFY(page);
    // A copy of the list, so the iterator found below stays valid even if the controller replaces
    // its report.
    const QList<EmployeeMonthlyReportRow> rows = page->controller().report.peek()->rows;
    const auto found = std::find_if(rows.begin(), rows.end(),
        [&](const EmployeeMonthlyReportRow &row) { return row.employeeId == QString::fromStdString(ledger.id); });
    // Must come before the comparisons, which dereference the iterator.
    QVERIFY(found != rows.end());

    const QString id = QString::fromStdString(ledger.id);
    const FinanceApiService finance;
    // The three lists are fetched whole, including April's and March's payouts and the cancelled
    // one. Picking what belongs to May is left to the rule.
    const QList<FinanceMovement> bonuses = awaitTask(finance.fetchAllBonusesForEmployee(id));
    const QList<FinanceMovement> deductions = awaitTask(finance.getAllSalaryDeductionsByPaging(id));
    const QList<FinancePayoutRecord> payouts = awaitTask(finance.fetchAllPayoutsForEmployee(id));
    const MonthSalaryFigures rule = computeMonthSalary(SalaryMonth(2026, 5), 1'000'000, bonuses, deductions, payouts);
    QCOMPARE(found->baseSalary, rule.base);
    QCOMPARE(found->bonuses, rule.bonuses);
    QCOMPARE(found->deductions, rule.deductions);
    QCOMPARE(found->paidInMonth, rule.paid);
    QCOMPARE(found->netRemaining, rule.remaining());
    // April's payouts of 300,000 and 100,000 make 400,000. The first counts although it was paid
    // in May; the cancelled 900,000 and March's 250,000 stay out.
    QCOMPARE(found->previousPayout, 400'000.0);
    // The period runs over the calendar month with both end days included, written as year, month
    // and day.
    QCOMPARE(found->periodStart, u"2026-05-01"_s);
    QCOMPARE(found->periodEnd, u"2026-05-31"_s);
    // Takes the employee off the shared server, so that later tests do not find this ledger in
    // their lists.
    ledger.remove();
}

// Pays more than is due: 1,000,000 + 50,000 - 20,000 = 1,030,000 against 1,100,000 paid leaves
// -70,000. The page must show that minus and not a bare 70,000 or a zero.
void TestFinancialReportPages::anOverpaidMonthReadsWithItsMinus()
{
    PayrollLedger ledger(*_server, 1'000'000, "monthly");
    ledger.bonus(50'000, may(3));
    ledger.deduction(20'000, may(4));
    ledger.payout(1'100'000, may(5), monthStart(5));
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(1200, 900);
    EmployeeFinancialReportDetailPage *page = openDetail(app, ledger.id, 2026, 5);
    QVERIFY(page);
    QVERIFY(!page->controller().error.peek());
    // Views rebuild later, after a change has been noted. Flushing makes the widget tree match the
    // loaded report before children are looked up.
    platform::View::flushPendingRebuilds();
    // Reads the amount on one numbered summary line. A missing row or label gives the text
    // "(missing)", so the comparison fails readably instead of crashing on a null pointer.
    const auto valueOf = [page](int line) {
        const QWidget *row = page->findChild<QWidget *>(u"summaryLine%1"_s.arg(line));
        const QLabel *value = row ? row->findChild<QLabel *>(u"lineValue"_s) : nullptr;
        return value ? value->text() : u"(missing)"_s;
    };
    QCOMPARE(valueOf(4), u"1,030,000 د.ع"_s);
    QCOMPARE(valueOf(6), u"1,100,000 د.ع"_s);
    QCOMPARE(valueOf(7), u"- 70,000 د.ع"_s);
    auto *table = page->findChild<QTableView *>(u"reportTable"_s);
    QVERIFY(table);
    // The table has a row for each day of May, including the days without a movement.
    QCOMPARE(table->model()->rowCount(), 31);
    QCOMPARE(table->layoutDirection(), Qt::RightToLeft);
    ledger.remove();
}

// Starts a load for March and goes back to April before March has to be answered. Whatever order
// the answers come in, the page must end with April's report.
void TestFinancialReportPages::anEarlierMonthsAnswerNeverReplacesTheShownMonth()
{
    testsupport::DevServerFixture slow(true, [](devserver::ServerOptions &options) {
        options.recordRequests = true;
        // The delay leaves the first request open while the second step is taken.
        options.answerDelayMs = 40;
    });
    testsupport::WayInFixture app(slow.baseUrl());
    app.api.signInAs(slow, "org_admin");
    FinancialReportPage *page = openMonthly(app, 2026, 4);
    QVERIFY(page);
    FinancialReportController &controller = page->controller();
    // Not awaited, so the next step begins while this one may still be loading.
    platform::detach(page, controller.shiftMonth(-1));
    awaitTask(controller.shiftMonth(+1));
    // Waits until the server has written an answer for every recorded request and the client has
    // settled. Checking sooner could pass simply because March's answer had not arrived yet.
    QVERIFY(
        testsupport::settleAfter([&slow] { return slow.delayedAnswersWritten() == slow.recordedRequests().size(); }));
    QCOMPARE(controller.month.peek(), 4);
    // The chosen month and the month inside the report are separate values; a late answer would
    // leave the first right and the second wrong.
    QCOMPARE(controller.report.peek()->month, 4);
    QVERIFY(!controller.loading.peek());
}

// The month asked again while the server is gone stays shown under the not-current bar; another month shows the
// failure view (not the figures of the month before) until its retry answers.
void TestFinancialReportPages::aFailedRefreshKeepsTheShownMonthAndAnotherMonthWaitsForItsOwn()
{
    // This test stops its server, so it cannot use the one the other tests share.
    testsupport::DevServerFixture server;
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    FinancialReportPage *page = openMonthly(app, 2026, 5);
    QVERIFY(page);
    FinancialReportController &controller = page->controller();
    // Flushes pending rebuilds before the search. isVisibleTo asks about visibility relative to
    // the page, so the answer does not depend on the window being on screen.
    const auto shows = [page](const QString &name) {
        platform::View::flushPendingRebuilds();
        const QWidget *found = page->findChild<QWidget *>(name);
        return found && found->isVisibleTo(page);
    };
    QVERIFY(!shows(u"notCurrentBar"_s));
    // Drops kept-alive connections, so the next load has to connect anew and meets the stopped
    // server.
    CorvantileApiClient::closeIdleConnections();
    server.stop();
    // Asks for the month already shown. Its figures are still right for that month, so they stay,
    // marked as not current.
    awaitTask(controller.load());
    QTRY_VERIFY(shows(u"notCurrentBar"_s));
    QVERIFY(!shows(u"reportLoadFailure"_s));
    QCOMPARE(controller.report.peek()->month, 5);

    // April has no figures yet, and May's under April's name would mislead, so the failure view
    // takes over.
    awaitTask(controller.shiftMonth(-1));
    QTRY_VERIFY(shows(u"reportLoadFailure"_s));
    QVERIFY(!shows(u"notCurrentBar"_s));
    // The app keeps the base address it was given at the start, so the retry depends on the server
    // coming back at that address.
    server.restart();
    // The retry button is searched inside the failure view, so a button of the same name elsewhere
    // on the page cannot be clicked by mistake.
    page->findChild<QWidget *>(u"reportLoadFailure"_s)->findChild<QPushButton *>(u"retryButton"_s)->click();
    // Shown alone is not enough, as a stale report is shown too; the load must be both shown and
    // current.
    QTRY_VERIFY_WITH_TIMEOUT(controller.reportLoad.peek().isShown() && !controller.reportLoad.peek().isStale(), 10'000);
    QCOMPARE(controller.report.peek()->month, 4);
    QVERIFY(!shows(u"reportLoadFailure"_s));
    QVERIFY(!shows(u"notCurrentBar"_s));
}

// Covers a cancelled save, a save that cannot be written and a detail export that really lands on
// disk.
void TestFinancialReportPages::exportHandsOffAndReportsFailure()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialReportPage *page = openMonthly(app, 2026, 5);
    QVERIFY(page);
    // The save dialog is expected to open below, so the report must have rows to export; the first
    // row is also used later.
    QVERIFY(page->controller().hasRows());
    const qsizetype before = _services.fileDialogs->saveRequests().size();
    // No answer queued: the save dialog is cancelled, which is no failure.
    awaitTask(page->controller().exportSummary(FinancialReportController::FileKind::excel));
    QCOMPARE(_services.fileDialogs->saveRequests().size(), before + 1);
    QCOMPARE(_services.fileDialogs->saveRequests().last().suggestedName, u"financial_summary_2026_5.xlsx"_s);
    QCOMPARE(app.navigator->snackbars().current()->message, u"تم تجهيز الملف"_s);
    QVERIFY(app.navigator->snackbars().current()->title.isEmpty());
    // Clears the success message so that the next check reads the message of the next export.
    app.navigator->snackbars().clear();
    // The folder does not exist, so writing the file fails after the dialog has given its answer.
    _services.fileDialogs->answerNextSave(u"/nonexistent-folder/x.pdf"_s);
    awaitTask(page->controller().exportSummary(FinancialReportController::FileKind::pdf));
    QCOMPARE(app.navigator->snackbars().current()->message, u"فشل التصدير"_s);
    QVERIFY(!page->controller().exporting.peek());

    const QString written = QDir(testsupport::artifactsDir()).filePath(u"financial_detail_export.pdf"_s);
    // Removes a file left by an earlier run; otherwise it could satisfy the checks at the end
    // although nothing was written.
    QFile::remove(written);
    // The queued path waits for the next save request, which is the detail export; opening the
    // detail page asks for none.
    _services.fileDialogs->answerNextSave(written);
    const QString someone = page->controller().report.peek()->rows.first().employeeId;
    EmployeeFinancialReportDetailPage *detail = openDetail(app, someone.toStdString(), 2026, 5);
    QVERIFY(detail);
    app.navigator->snackbars().clear();
    awaitTask(detail->controller().exportDetail(EmployeeFinancialReportDetailController::FileKind::pdf));
    QCOMPARE(app.navigator->snackbars().current()->message, u"تم تجهيز الملف"_s);
    QFile file(written);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file type is judged by its opening bytes, which a PDF starts with, and not by the name.
    QVERIFY(file.read(5).startsWith("%PDF"));
}

// Exports to a real path, reads the workbook back and compares it cell by cell with the rows on
// the page, so it tests what a spreadsheet program would find.
void TestFinancialReportPages::savedWorkbookReadsBackAsTheShownReport()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    FinancialReportPage *page = openMonthly(app, 2026, 5);
    QVERIFY(page);
    const QString saved = QDir(testsupport::artifactsDir()).filePath(u"financial_summary_saved.xlsx"_s);
    QFile::remove(saved);
    _services.fileDialogs->answerNextSave(saved);
    awaitTask(page->controller().exportSummary(FinancialReportController::FileKind::excel));
    QCOMPARE(app.navigator->snackbars().current()->message, u"تم تجهيز الملف"_s);

    const QJsonArray sheets = testsupport::readWorkbook(saved).value(u"sheets"_s).toArray();
    QCOMPARE(sheets.size(), 1);
    const QJsonObject sheet = sheets.first().toObject();
    QVERIFY(sheet.value(u"rightToLeft"_s).toBool());
    // A2 as the first cell that scrolls means that the header row above it stays in place.
    QCOMPARE(sheet.value(u"frozen"_s).toString(), u"A2"_s);
    const QList<EmployeeMonthlyReportRow> &shown = page->controller().report.peek()->rows;
    QVERIFY(!shown.isEmpty());
    const QJsonArray rows = sheet.value(u"rows"_s).toArray();
    // One row more than the report, for the header.
    QCOMPARE(rows.size(), shown.size() + 1);
    // Widths are keyed by column number from 1 while cells are indexed from 0, so key "1" and
    // cells.at(0) both mean the name column.
    const QJsonObject widths = sheet.value(u"widths"_s).toObject();
    QCOMPARE(widths.size(), rows.first().toArray().size());
    for (qsizetype index = 0; index < shown.size(); ++index) {
        // Row 0 of the sheet is the header, so employee 0 is found in row 1.
        const QJsonArray cells = rows.at(index + 1).toArray();
        QCOMPARE(cells.at(0).toObject().value(u"value"_s).toString(), shown.at(index).name);
        const QJsonObject salary = cells.at(2).toObject();
        // Type n marks a numeric cell. Salaries must be stored as numbers with a thousands format,
        // since text such as 1,000,000 could not be summed in the sheet.
        QCOMPARE(salary.value(u"type"_s).toString(), u"n"_s);
        QCOMPARE(salary.value(u"format"_s).toString(), u"#,##0"_s);
        // The sheet holds whole amounts, so the expected salary is rounded to the nearest integer
        // first.
        QCOMPARE(salary.value(u"value"_s).toDouble(), double(std::llround(shown.at(index).baseSalary)));
        // The name column is as wide as the longest name, not the default width of about eight digits.
        QVERIFY(widths.value(u"1"_s).toDouble() >= double(shown.at(index).name.size()));
    }
}

// Builds the report the way the statistics view does, with a back action of the host's own. The
// back button must run that action and leave the navigator alone.
void TestFinancialReportPages::embeddedReportRunsItsBackAction()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    bool backed = false;
    (void)app.navigator->pushPage([&backed](const QVariant &) -> QWidget * {
        // The 3 reappears in the object name stats-fin-3, and 2026 and 2 set the month to open.
        // The callback captures a local by reference, so it must not run after this test has
        // returned.
        return StatisticsReportFactory::create(
            StatisticsReportFactory::Kind::financial, 3, 2026, 2, [&backed] { backed = true; });
    });
    auto *page = qobject_cast<FinancialReportPage *>(app.page());
    QVERIFY(page);
    QCOMPARE(page->objectName(), u"stats-fin-3"_s);
    QVERIFY(page->isEmbedded());
    QVERIFY(waitLoaded(page));
    QCOMPARE(std::pair(page->controller().year.peek(), page->controller().month.peek()), std::pair(2026, 2));
    platform::View::flushPendingRebuilds();
    auto *back = page->findChild<QAbstractButton *>(u"backButton"_s);
    QVERIFY(back);
    back->click();
    QVERIFY(backed);
    // The page is still on top: when embedded it does not pop itself.
    QCOMPARE(app.page(), page);
}

// Opens the detail from the employee's profile and checks what is handed over: the employee, the
// job title and the current month, which is May 2026 for these tests.
void TestFinancialReportPages::profileOpensThisMonthsDetail()
{
    PayrollLedger ledger(*_server, 1'000'000, "monthly");
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    const EmployeeFinancialProfileRequest request {QString::fromStdString(ledger.id), u"سارا أحمد"_s, u"محاسبة"_s, {}};
    (void)app.navigator->pushPage(
        [request](const QVariant &) -> QWidget * { return new EmployeeFinancialProfilePage(request); });
    auto *profile = qobject_cast<EmployeeFinancialProfilePage *>(app.page());
    QVERIFY(profile);
    profile->openMonthlyReport();
    auto *detail = qobject_cast<EmployeeFinancialReportDetailPage *>(app.page());
    QVERIFY(detail);
    QCOMPARE(detail->subject().employeeId, QString::fromStdString(ledger.id));
    QCOMPARE(detail->subject().role, u"محاسبة"_s);
    QCOMPARE(std::pair(detail->subject().year, detail->subject().month), std::pair(2026, 5));
    QVERIFY(waitLoaded(detail));
    // The salary equals the ledger's, so the detail was loaded for the employee passed on and not
    // merely labelled with that id.
    QCOMPARE(detail->controller().report.peek()->summary.baseSalary, 1'000'000.0);
    ledger.remove();
}

// The names are listed as previous, then next, the order in which the test visits the buttons.
void TestFinancialReportPages::monthArrowsAndRowChevronsAreNamedIcons_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("arabic") << QLocale(QLocale::Arabic) << QStringList {u"الشهر السابق"_s, u"الشهر التالي"_s};
    QTest::newRow("kurdish") << QLocale(QLocale::CentralKurdish) << QStringList {u"مانگی پێشوو"_s, u"مانگی دواتر"_s};
}

// Arrows and chevrons are drawn icons with names, not angle marks typed as text.
void TestFinancialReportPages::monthArrowsAndRowChevronsAreNamedIcons()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, names);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    // The table appears from a window width of 979 on; at 1200 there are table rows whose chevrons
    // can be checked.
    app.navigator->view()->resize(1200, 900);
    FinancialReportPage *page = openMonthly(app, 2026, 5);
    QVERIFY(page);
    platform::View::flushPendingRebuilds();
    QTRY_VERIFY(page->findChild<QTableView *>(u"reportTable"_s));
    QStringList shownNames;
    for (const QString &name : {u"previousMonthButton"_s, u"nextMonthButton"_s}) {
        auto *arrow = page->findChild<QAbstractButton *>(name);
        QVERIFY2(arrow, qPrintable(name));
        // The button has an icon and no text, so its accessible name is all a screen reader can
        // announce. The tooltip must say the same.
        QVERIFY(arrow->text().isEmpty());
        QVERIFY(!arrow->icon().isNull());
        QCOMPARE(arrow->toolTip(), arrow->accessibleName());
        shownNames.append(arrow->accessibleName());
    }
    QCOMPARE(shownNames, names);
    const QAbstractItemModel *rows = page->findChild<QTableView *>(u"reportTable"_s)->model();
    QVERIFY(rows->rowCount() > 0);
    // The chevron sits in the last column of the model. It must come through the decoration role
    // as an icon, with the display role left empty.
    const QModelIndex chevron = rows->index(0, rows->columnCount() - 1);
    QVERIFY(chevron.data(Qt::DisplayRole).toString().isEmpty());
    QVERIFY(!chevron.data(Qt::DecorationRole).value<QIcon>().isNull());
}

void TestFinancialReportPages::narrowReportTextReadsInTheLanguagesFace_data()
{
    addLanguageRows();
}

// At 700 the page uses cards and a bottom sheet. The test checks font family and smallest pixel
// size there, and that the chooser's choices start from the right.
void TestFinancialReportPages::narrowReportTextReadsInTheLanguagesFace()
{
    QFETCH(QLocale, locale);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(700, 900);
    FinancialReportPage *page = openMonthly(app, 2026, 5);
    QVERIFY(page);
    platform::View::flushPendingRebuilds();
    // False for a missing label as well. pixelSize is -1 for a font sized in points, so the labels
    // have to be sized in pixels to pass.
    const auto readsWell = [&locale](const QLabel *label, int smallest) {
        return label && label->font().family() == appFontFamily(locale) && label->font().pixelSize() >= smallest;
    };
    QTRY_VERIFY(page->findChild<QLabel *>(u"monthBarText"_s));
    QVERIFY(readsWell(page->findChild<QLabel *>(u"monthBarText"_s), 15));
    const QList<QFrame *> chips = page->findChildren<QFrame *>(u"totalChip"_s);
    QVERIFY(!chips.isEmpty());
    // In a chip the amount must be at least 17 pixels high, while the caption beside it may go
    // down to 12.
    for (const QFrame *chip : chips) {
        const QLabel *value = chip->findChild<QLabel *>(u"chipValue"_s);
        QVERIFY(readsWell(value, 17));
        for (const QLabel *label : chip->findChildren<QLabel *>())
            if (label != value)
                QVERIFY(readsWell(label, 12));
    }

    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    // True asks for the bottom sheet, the form chooserIsSheetFor gives below 720.
    platform::detach(page, page->controller().showExportChooser(true));
    // The overlay may already be open, and wait would then run out without seeing a signal, so the
    // count is checked first.
    QVERIFY(!opened.isEmpty() || opened.wait(5000));
    auto *chooser = qobject_cast<RowChooser *>(app.navigator->topOverlayContent());
    QVERIFY(chooser);
    QVERIFY(readsWell(chooser->findChild<QLabel *>(u"chooserTitle"_s), 17));
    const QList<QLabel *> rowTexts = chooser->findChild<QWidget *>(u"chooserRow0"_s)->findChildren<QLabel *>();
    QVERIFY(!rowTexts.isEmpty());
    QVERIFY(readsWell(rowTexts.first(), 15));
    // Each choice ("PDF — …") reads from the right as the title does, in the title's face.
    for (int row = 0; row < 2; ++row) {
        auto *text = chooser->findChild<QWidget *>(u"chooserRow%1"_s.arg(row))->findChild<QLabel *>();
        // Without a width there would be no picture, and the comparison below would have nothing
        // to tell left from right.
        QVERIFY(text && text->width() > 0);
        QCOMPARE(text->font().family(), chooser->findChild<QLabel *>(u"chooserTitle"_s)->font().family());
        // Grabs the label with its text and again without it; whatever differs is the ink of the
        // text. A label can be laid out right to left and still draw its text at the left, so the
        // pixels decide.
        const QImage shown = text->grab().toImage();
        const QString kept = text->text();
        text->setText(QString());
        const QImage empty = text->grab().toImage();
        // Puts the text back, as the label is still part of the open chooser.
        text->setText(kept);
        QCOMPARE(testsupport::differenceSide(shown, empty), Qt::AlignRight);
    }
    app.navigator->closeOverlay(chooser);
}

// Each list has seven texts: the title, the note and the five captions of the totals, in the order
// the test collects them.
void TestFinancialReportPages::screenshots_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QStringList>("texts"); // title, note, then the labels of the totals
    QTest::newRow("arabic") << QLocale(QLocale::Arabic)
                            << QStringList {u"التقرير المالي"_s, u"دورة الراتب حسب تاريخ أول يوم مباشرة لكل موظف"_s,
                                   u"الراتب"_s, u"المكافآت"_s, u"الخصومات"_s, u"الصافي المستحق"_s, u"المتبقي"_s};
    QTest::newRow("kurdish") << QLocale(QLocale::CentralKurdish)
                             << QStringList {u"ڕاپۆرتی دارایی"_s,
                                    u"سووڕی موچە بەپێی یەکەم ڕۆژی دەستپێکردنی هەر فەرمانبەرێک"_s, u"موچە"_s,
                                    u"پاداشت"_s, u"لێبڕین"_s, u"پوختەی پێویست"_s, u"ماوە"_s};
}

void TestFinancialReportPages::screenshots()
{
    QFETCH(QLocale, locale);
    QFETCH(QStringList, texts);
    const QString language = locale.language() == QLocale::Arabic ? u"ar"_s : u"ckb"_s;
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    // One width for the table with the dialog and one for the cards with the sheet, both in the
    // same app.
    for (const int width : {1200, 700}) {
        app.navigator->view()->resize(width, 900);
        FinancialReportPage *page = openMonthly(app, 2026, 5);
        QVERIFY(page);
        platform::View::flushPendingRebuilds();
        // Table and cards exclude each other: the table at 1200, the cards at 700.
        QCOMPARE(page->findChild<QTableView *>(u"reportTable"_s) != nullptr, width == 1200);
        QCOMPARE(page->findChildren<QWidget *>(u"reportCard"_s).isEmpty(), width == 1200);
        testsupport::saveScreenshot(app.navigator->view(), u"financial_report_%1_%2.png"_s.arg(language).arg(width));
        QStringList shown {page->findChild<MyText *>(u"appBarTitle"_s)->text(),
            page->findChild<QLabel *>(u"salaryCycleNote"_s)->text()};
        for (const QFrame *chip : page->findChildren<QFrame *>(u"totalChip"_s))
            shown.append(chip->findChildren<QLabel *>().value(0)->text());
        QCOMPARE(shown, texts);

        QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
        // Takes the form from the same width rule that widths() checks: a dialog at 1200, a sheet
        // at 700.
        platform::detach(page, page->controller().showExportChooser(FinancialReportPage::chooserIsSheetFor(width)));
        QVERIFY(!opened.isEmpty() || opened.wait(5000));
        auto *chooser = qobject_cast<RowChooser *>(app.navigator->topOverlayContent());
        QVERIFY(chooser);
        // The dialog has a cancel button and the sheet has none.
        QCOMPARE(chooser->findChild<QAbstractButton *>(u"cancelButton"_s) != nullptr, width >= 720);
        testsupport::saveScreenshot(
            app.navigator->view(), u"financial_export_chooser_%1_%2.png"_s.arg(language).arg(width));
        // Closed before the detail is pushed, so the chooser does not cover the next picture; the
        // short wait lets the closing run through the event loop.
        app.navigator->closeOverlay(chooser);
        QTest::qWait(50);

        const QString someone = page->controller().report.peek()->rows.first().employeeId;
        // The detail stays on the navigator's stack, and the next round pushes a fresh monthly
        // page on top of it.
        EmployeeFinancialReportDetailPage *detail = openDetail(app, someone.toStdString(), 2026, 5);
        QVERIFY(detail);
        testsupport::saveScreenshot(app.navigator->view(), u"financial_detail_%1_%2.png"_s.arg(language).arg(width));
    }
}

// Supplies main for this test program, which is therefore built apart from the attendance tests
// with their own main.
QTEST_MAIN(TestFinancialReportPages)

#include "tst_financial_report_pages.moc"
