#include "controller/reports/attendance_monthly_report_controller.h"
#include "service_layer/attendance_report_export.h"
#include "service_layer/employees_api_service.h"
#include "view/reports/attendance_monthly_report_page.h"
#include "view/reports/employee_attendance_report_detail_page.h"
#include "view/reports/employee_financial_report_detail_page.h"
#include "widget/month_picker_dialog.h"
#include "widget/my_text.h"

#include "platform/detach.h"
#include "platform/progress_ring.h"
#include "platform/snackbar_queue.h"

#include "support/app_session.h"
#include "support/await_task.h"
#include "support/dev_server_fixture.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_platform_services.h"
#include "support/stand_in_test.h"
#include "support/way_in_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

using namespace corvantile;
using testsupport::awaitTask;

namespace {

// Waits until the page's load has ended.
bool waitLoaded(AttendanceMonthlyReportPage *page)
{
    // Polls the loading flag for up to 20 seconds while the event loop runs, and gives false when
    // the time is up. The page is dereferenced at once, so the caller must pass a non-null one.
    return QTest::qWaitFor([page] { return !page->controller().loading.peek(); }, 20'000);
}

// Pushes the page and returns whatever is then on top, cast to the report type; the result is null
// when another page is there. It does not wait for the load, so callers go on to waitLoaded before
// reading rows.
AttendanceMonthlyReportPage *openMonthly(testsupport::WayInFixture &app, int year, int month)
{
    (void)app.navigator->pushPage([year, month](const QVariant &) -> QWidget * {
        return new AttendanceMonthlyReportPage(true, year, month, {});
    });
    auto *page = qobject_cast<AttendanceMonthlyReportPage *>(app.page());
    return page;
}

// Collects the texts of the labels with this object name at any depth below root, in the order
// findChildren yields them. An absent name gives an empty list, which the callers' size checks
// then catch.
QStringList labelsOf(const QWidget *root, const QString &name)
{
    QStringList texts;
    for (const QLabel *label : root->findChildren<QLabel *>(name))
        texts.append(label->text());
    return texts;
}

} // namespace

class TestAttendanceReportPages final : public testsupport::StandInTest
{
    Q_OBJECT

private slots:
    void initTestCase();

    void contentWidths_data();
    void contentWidths();
    void monthlyReportListsActiveEmployeesByRate_data();
    void monthlyReportListsActiveEmployeesByRate();
    void futureMonthCountsNothing();
    void monthStepsAcrossTheYearAndThePickerKeepsAnOutsideYear();
    void leaveDatesComeInBatchesOfTwelve();
    void exportHandsTheFileToTheSaveDialog();
    void detailPageShowsTheMonthAndReadsTheRecordForTheWorkEnd_data();
    void detailPageShowsTheMonthAndReadsTheRecordForTheWorkEnd();

private:
    // Lives as long as the test object, so the fake save dialog's request list grows from test to
    // test. Compare its size with one noted beforehand, not with a fixed number.
    testsupport::FakePlatformServices _services;
};

void TestAttendanceReportPages::initTestCase()
{
    startStandIn();
}

// Below 720 the content takes the whole window. From 720 on the monthly page takes 92 percent and
// the detail 94 percent: 720 gives 662.4 and 676.8. Caps of 1140 and 1180 then apply, since 1300
// would otherwise give 1196 and 1222.
void TestAttendanceReportPages::contentWidths_data()
{
    QTest::addColumn<double>("window");
    QTest::addColumn<double>("monthly");
    QTest::addColumn<double>("detail");
    QTest::newRow("narrow window is the content") << 700.0 << 700.0 << 700.0;
    QTest::newRow("at 720 the fraction applies") << 720.0 << 662.4 << 676.8;
    QTest::newRow("900: monthly cards, detail cards") << 900.0 << 828.0 << 846.0;
    QTest::newRow("920: detail table") << 920.0 << 846.4 << 864.8;
    QTest::newRow("1000: monthly table") << 1000.0 << 920.0 << 940.0;
    QTest::newRow("wide windows stop at the cap") << 1300.0 << 1140.0 << 1180.0;
}

void TestAttendanceReportPages::contentWidths()
{
    QFETCH(double, window);
    QFETCH(double, monthly);
    QFETCH(double, detail);
    // QCOMPARE compares doubles with a relative tolerance, so products such as 720 times 0.92 need
    // not match the literal to the last bit.
    QCOMPARE(AttendanceMonthlyReportPage::contentMaxWidthFor(window), monthly);
    // The detail column is checked through the financial detail page's function, so changing that
    // page's widths also changes what this test sees.
    QCOMPARE(EmployeeFinancialReportDetailPage::contentMaxWidthFor(window), detail);
}

void TestAttendanceReportPages::monthlyReportListsActiveEmployeesByRate_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("chipLabels");
    QTest::addColumn<QStringList>("columns"); // the table's headers, the last one blank
    const QString arabicTitle = u"تقرير الحضور الشهري"_s;
    const QString kurdishTitle = u"ڕاپۆرتی مانگانەی ئامادەبوون"_s;
    const QStringList arabicChips {u"متوسط الحضور"_s, u"أيام الحضور"_s, u"متأخر"_s, u"غائب"_s};
    const QStringList kurdishChips {u"تێکڕای ئامادەبوون"_s, u"ڕۆژی ئامادەبوون"_s, u"دواکەوتوو"_s, u"غیاب"_s};
    const QStringList arabicColumns {
        u"الموظف"_s, u"نسبة الحضور"_s, u"أيام الحضور"_s, u"في الوقت"_s, u"متأخر"_s, u"غائب"_s, u"إجازة"_s, QString()};
    const QStringList kurdishColumns {u"فەرمانبەر"_s, u"ڕێژەی ئامادەبوون"_s, u"ڕۆژی ئامادەبوون"_s, u"لە کاتی خۆیدا"_s,
        u"دواکەوتوو"_s, u"غیاب"_s, u"مۆڵەت"_s, QString()};
    QTest::newRow("arabic, 1000: table") << QLocale(QLocale::Arabic) << 1000 << true << arabicTitle << arabicChips
                                         << arabicColumns;
    // A card layout has no table to take headers from, so the expected column list is empty.
    QTest::newRow("arabic, 900: cards") << QLocale(QLocale::Arabic) << 900 << false << arabicTitle << arabicChips
                                        << QStringList();
    QTest::newRow("kurdish, 1000: table")
        << QLocale(QLocale::CentralKurdish) << 1000 << true << kurdishTitle << kurdishChips << kurdishColumns;
    QTest::newRow("kurdish, 700: cards") << QLocale(QLocale::CentralKurdish) << 700 << false << kurdishTitle
                                         << kurdishChips << QStringList();
}

// Checks one language and width per data row: the rows against the employee list, the chips and
// headers against the translated texts, and then the click through to the detail page.
void TestAttendanceReportPages::monthlyReportListsActiveEmployeesByRate()
{
    QFETCH(QLocale, locale);
    QFETCH(int, width);
    QFETCH(bool, table);
    QFETCH(QString, title);
    QFETCH(QStringList, chipLabels);
    QFETCH(QStringList, columns);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(width, 800);
    AttendanceMonthlyReportPage *page = openMonthly(app, 2026, 4);
    QVERIFY(page);
    QVERIFY(waitLoaded(page));
    QVERIFY(!page->controller().error.peek());
    const QList<AttendanceMonthlyReportRow> rows = page->controller().rows.peek();
    // The expected employees come from the employee service and not from the page's controller, so
    // a mistake in the report's own filtering cannot hide itself.
    const EmployeesListResult all = awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt));
    QStringList activeIds;
    for (const EmployeeListRow &employee : all.items)
        if (employee.isActive)
            activeIds.append(employee.id);
    QStringList shownIds;
    for (const AttendanceMonthlyReportRow &row : rows)
        shownIds.append(row.employeeId);
    // Compared as sets because the report is ordered by rate while the employee list has an order
    // of its own. The order is checked separately below.
    QCOMPARE(QSet<QString>(shownIds.begin(), shownIds.end()), QSet<QString>(activeIds.begin(), activeIds.end()));
    // The comparison is strict, so rows with equal rates may stand in either order; a rate higher
    // than the one before it fails.
    QVERIFY(std::is_sorted(
        rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.ratePercent > b.ratePercent; }));
    // Without this check, a report of nothing but zeros would pass the sort test.
    QVERIFY(std::any_of(rows.begin(), rows.end(), [](const auto &row) { return row.workDays > 0; }));

    QWidget *shown = app.page();
    const QStringList chips = labelsOf(shown, u"chipValue"_s);
    QCOMPARE(chips.size(), 4);
    // The first chip must show the average over the same rows, written by the formatter the export
    // uses, so screen and file agree on the text.
    QCOMPARE(chips.first(), AttendanceReportExport::rateText(AttendanceMonthlyReportController::averageRate(rows)));
    QCOMPARE(shown->findChild<MyText *>(u"appBarTitle"_s)->text(), title);
    QStringList shownChipLabels;
    // The first label inside a chip is its caption; the number is found separately under the name
    // chipValue.
    for (const QWidget *chip : shown->findChildren<QWidget *>(u"totalChip"_s))
        shownChipLabels.append(chip->findChildren<QLabel *>().value(0)->text());
    QCOMPARE(shownChipLabels, chipLabels);
    QCOMPARE(shown->findChild<QTableWidget *>(u"reportTable"_s) != nullptr, table);
    QStringList headers;
    // In the card layout the table is not found, headers stays empty and matches the empty
    // expected list.
    if (auto *grid = shown->findChild<QTableWidget *>(u"reportTable"_s)) {
        for (int column = 0; column < grid->columnCount(); ++column)
            headers.append(grid->horizontalHeaderItem(column)->text());
    }
    QCOMPARE(headers, columns);
    // The two layouts exclude each other: zero cards beside a table, otherwise one card per row.
    QCOMPARE(shown->findChildren<QAbstractButton *>(u"reportCard"_s).size(), table ? 0 : rows.size());
    auto *exportButton = shown->findChild<QAbstractButton *>(u"exportButton"_s);
    QVERIFY(exportButton && exportButton->isEnabled());
    // Three characters of the locale name are enough to keep the languages' pictures apart, and
    // the width separates the layouts, so the data rows do not overwrite one another.
    testsupport::saveScreenshot(
        app.navigator->view(), u"attendance_monthly_%1_%2.png"_s.arg(locale.name().left(3)).arg(width));

    // A row opens the employee's detail report.
    if (table) {
        auto *grid = shown->findChild<QTableWidget *>(u"reportTable"_s);
        // visualItemRect gives viewport coordinates, so the click has to go to the viewport; sent
        // to the table itself it would be off by the header's size.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualItemRect(grid->item(0, 0)).center());
    } else {
        QAbstractButton *card = shown->findChildren<QAbstractButton *>(u"reportCard"_s).first();
        QTest::mouseClick(card, Qt::LeftButton, {}, card->rect().center());
    }
    // The navigator now has the detail page on top if the click worked. A null cast here means
    // that the row did not open it.
    auto *detail = qobject_cast<EmployeeAttendanceReportDetailPage *>(app.page());
    QVERIFY(detail);
    QCOMPARE(detail->controller().subject().employeeId, rows.first().employeeId);
    QVERIFY(QTest::qWaitFor([detail] { return !detail->controller().loading.peek(); }, 20'000));
    // Recomputes the rate from the detail's present and work days and expects the monthly row's
    // figure. This ties the two pages together: a day counted on one and not on the other shows up
    // here.
    QCOMPARE(AttendanceReportExport::ratePercent(
                 detail->controller().stats.peek()->presentDays, detail->controller().stats.peek()->workDays),
        rows.first().ratePercent);
    testsupport::saveScreenshot(
        app.navigator->view(), u"attendance_detail_%1_%2.png"_s.arg(locale.name().left(3)).arg(width));
}

// In a month that has not begun, employees are still listed, but with no work days and no
// absences. Days still to come must not count as missed.
void TestAttendanceReportPages::futureMonthCountsNothing()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    AttendanceMonthlyReportPage *page = openMonthly(app, 2026, 7);
    QVERIFY(waitLoaded(page));
    const QList<AttendanceMonthlyReportRow> rows = page->controller().rows.peek();
    // An empty list would let the loop below pass without checking a single row.
    QVERIFY(!rows.isEmpty());
    for (const AttendanceMonthlyReportRow &row : rows) {
        QCOMPARE(row.workDays, 0);
        QCOMPARE(row.absentDays, 0);
        // With zero work days the rate has to be a plain 0.0; a zero divided by zero would give a
        // NaN, which fails this comparison.
        QCOMPARE(row.ratePercent, 0.0);
    }
}

// Steps from January 2025 back to December 2024 and forward to February 2025, then moves far ahead
// to see how the month picker treats a year outside its list.
void TestAttendanceReportPages::monthStepsAcrossTheYearAndThePickerKeepsAnOutsideYear()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    AttendanceMonthlyReportPage *page = openMonthly(app, 2025, 1);
    QVERIFY(waitLoaded(page));
    AttendanceMonthlyReportController &controller = page->controller();
    awaitTask(controller.shiftMonth(-1));
    QCOMPARE(std::pair(controller.year.peek(), controller.month.peek()), std::pair(2024, 12));
    awaitTask(controller.shiftMonth(+1));
    awaitTask(controller.shiftMonth(+1));
    QCOMPARE(std::pair(controller.year.peek(), controller.month.peek()), std::pair(2025, 2));
    // Writes the two fields directly instead of calling shiftMonth 72 times. Six times twelve
    // steps keep the month at February and take 2025 to 2031.
    for (int step = 0; step < 12 * 6; ++step) {
        int y = controller.year.peek();
        int m = controller.month.peek();
        controller.year.set(m == 12 ? y + 1 : y);
        controller.month.set(m == 12 ? 1 : m + 1);
    }
    QCOMPARE(controller.year.peek(), 2031);

    // The spy must exist before pickMonth starts, because the overlay may open before that call
    // returns.
    QSignalSpy opened(app.navigator.get(), &platform::Navigator::overlayOpened);
    // Detached and not awaited: the task needs the confirm click further down, which could not
    // happen while this line was waiting.
    platform::detach(page, controller.pickMonth());
    // wait sees only signals that arrive after it is called, so the size check covers an overlay
    // that is already open.
    QVERIFY(opened.wait(5000) || opened.size() == 1);
    auto *dialog = qobject_cast<MonthPickerDialog *>(app.navigator->topOverlayContent());
    QVERIFY(dialog);
    auto *years = dialog->findChild<QComboBox *>(u"yearList"_s);
    QStringList offered;
    for (int index = 0; index < years->count(); ++index)
        offered.append(years->itemText(index));
    QCOMPARE(offered, (QStringList {u"2024"_s, u"2025"_s, u"2026"_s, u"2027"_s, u"2028"_s}));
    // 2031 is not among the five offered years, so nothing is selected. Preselecting a neighbour
    // would silently change the year on confirm.
    QCOMPARE(years->currentIndex(), -1);
    auto *months = dialog->findChild<QComboBox *>(u"monthList"_s);
    // Index 4 is May, counted from zero. setCurrentIndex does not emit activated, which Qt
    // reserves for a user's choice, so the signal is emitted by hand.
    months->setCurrentIndex(4);
    Q_EMIT months->activated(4);
    QTest::mouseClick(dialog->findChild<QAbstractButton *>(u"confirmButton"_s), Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return controller.month.peek() == 5; }, 5000));
    // Only the month was chosen, so confirming keeps the year the controller already had.
    QCOMPARE(controller.year.peek(), 2031);
    QVERIFY(waitLoaded(page));
}

// Checks that the page asks for leave dates in groups of twelve, starting a group only when the
// one before it has been answered. The proof rests on the arrival and answer order that the server
// records.
void TestAttendanceReportPages::leaveDatesComeInBatchesOfTwelve()
{
    testsupport::DevServerFixture server(true, [](devserver::ServerOptions &options) {
        options.recordRequests = true;
        // The delay keeps requests open long enough to overlap; with instant answers an unlimited
        // burst could look like orderly batches.
        options.answerDelayMs = 30;
    });
    testsupport::addBranchWithStaff(server, 30, "B");
    testsupport::WayInFixture app(server.baseUrl());
    app.api.signInAs(server, "org_admin");
    const EmployeesListResult all = awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt));
    qsizetype active = std::count_if(all.items.begin(), all.items.end(), [](const auto &e) { return e.isActive; });
    // Drops the sign-in and employee-list requests made so far, so the record holds just what
    // opening the page causes.
    server.clearRecordedRequests();
    AttendanceMonthlyReportPage *page = openMonthly(app, 2026, 4);
    QVERIFY(waitLoaded(page));
    std::vector<devserver::RecordedRequest> leaves;
    for (const devserver::RecordedRequest &request : server.recordedRequests())
        if (request.path.ends_with("/leave-dates") && request.path.starts_with("/employees/"))
            leaves.push_back(request);
    // One leave-dates request per active employee: inactive ones are not asked for and nobody is
    // asked for twice in the count.
    QCOMPARE(qsizetype(leaves.size()), active);
    // With twelve or fewer requests there would be a single batch and nothing to prove.
    QVERIFY(active > 12);
    for (std::size_t k = 0; k < leaves.size(); ++k) {
        // Every request of the earlier batches had been answered when this one arrived.
        std::size_t answeredLeaves = 0;
        // An ordinal of zero marks a request that has no answer yet. Otherwise it counts as
        // answered if its ordinal is within the number of answers given before request k arrived.
        for (const devserver::RecordedRequest &other : leaves)
            if (other.answerOrdinal > 0 && other.answerOrdinal <= leaves[k].answeredBeforeArrival)
                ++answeredLeaves;
        // Integer division finds the start of the batch: k = 11 requires 0 answers, k = 13
        // requires 12 and k = 25 requires 24. A sliding window of twelve would fail here at k =
        // 13, where it may have just 2 answers.
        QVERIFY2(answeredLeaves >= (k / 12) * 12, qPrintable(u"request %1"_s.arg(k)));
        // Counts earlier arrivals still open when request k came in. Fewer than twelve means that,
        // with k itself, no more than twelve are open together.
        std::size_t inFlight = 0;
        for (std::size_t j = 0; j < k; ++j)
            if (leaves[j].answerOrdinal == 0 || leaves[j].answerOrdinal > leaves[k].answeredBeforeArrival)
                ++inFlight;
        QVERIFY(inFlight < 12);
    }
}

// Runs the export three ways: with no answer queued for the save dialog, with a path that cannot
// be written, and during a load.
void TestAttendanceReportPages::exportHandsTheFileToTheSaveDialog()
{
    testsupport::WayInFixture app(_server->baseUrl());
    app.api.signInAs(*_server, "org_admin");
    AttendanceMonthlyReportPage *page = openMonthly(app, 2026, 4);
    QVERIFY(waitLoaded(page));
    AttendanceMonthlyReportController &controller = page->controller();
    const qsizetype before = _services.fileDialogs->saveRequests().size();
    QSignalSpy busy(&controller.exporting, &platform::ObservableBase::changed);
    // While the file is written the bar shows a ring that fills, not one that turns.
    std::optional<double> ringShare;
    // Looks at the bar at the moment exporting turns true. The pending rebuild is flushed first,
    // since otherwise the ring would not be in the widget tree yet.
    const auto watching = connect(&controller.exporting, &platform::ObservableBase::changed, page, [&] {
        if (!controller.exporting.peek())
            return;
        platform::View::flushPendingRebuilds();
        if (const auto *ring = page->findChild<platform::ProgressRing *>(u"exportBusy"_s))
            ringShare = ring->progress();
    });
    awaitTask(controller.exportSummary(AttendanceMonthlyReportController::FileKind::excel));
    disconnect(watching);
    // An empty optional would mean that no ring was found or that it had no share to show; 0.0
    // means a ring that fills and stands at its start.
    QCOMPARE(ringShare, std::optional<double>(0.0));
    // Exactly two changes: exporting goes on and then off again.
    QCOMPARE(busy.size(), 2);
    QCOMPARE(_services.fileDialogs->saveRequests().size(), before + 1);
    QCOMPARE(_services.fileDialogs->saveRequests().last().suggestedName, u"attendance_summary_2026_4.xlsx"_s);
    QCOMPARE(app.navigator->snackbars().current()->message, u"تم تجهيز الملف"_s);
    QVERIFY(app.navigator->snackbars().current()->title.isEmpty());

    // A save that cannot store is a failure.
    app.navigator->snackbars().clear();
    _services.fileDialogs->answerNextSave(u"/nonexistent-folder/x.pdf"_s);
    awaitTask(controller.exportSummary(AttendanceMonthlyReportController::FileKind::pdf));
    QCOMPARE(app.navigator->snackbars().current()->message, u"فشل التصدير"_s);
    // The flag must drop after a failure too, or the page would stay busy.
    QVERIFY(!controller.exporting.peek());

    // While a load runs, the rows may belong to another month: no export.
    platform::detach(page, controller.shiftMonth(-1));
    // The flag is already up when detach returns, so the export below is certain to meet a running
    // load.
    QVERIFY(controller.loading.peek());
    const qsizetype during = _services.fileDialogs->saveRequests().size();
    awaitTask(controller.exportSummary(AttendanceMonthlyReportController::FileKind::pdf));
    // The refused export must not even open the save dialog.
    QCOMPARE(_services.fileDialogs->saveRequests().size(), during);
    QVERIFY(waitLoaded(page));
}

void TestAttendanceReportPages::detailPageShowsTheMonthAndReadsTheRecordForTheWorkEnd_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("width");
    QTest::newRow("arabic 1300 table") << QLocale(QLocale::Arabic) << 1300;
    QTest::newRow("kurdish 700 cards") << QLocale(QLocale::CentralKurdish) << 700;
}

// Opens the detail with a subject that has a work start but no work end filled in. The page must
// keep the given start and take the end from the employee's record.
void TestAttendanceReportPages::detailPageShowsTheMonthAndReadsTheRecordForTheWorkEnd()
{
    QFETCH(QLocale, locale);
    QFETCH(int, width);
    testsupport::WayInFixture app(_server->baseUrl(), locale);
    app.api.signInAs(*_server, "org_admin");
    app.navigator->view()->resize(width, 800);
    const EmployeesListResult all = awaitTask(EmployeesApiService().fetchAllEmployees(std::nullopt));
    const EmployeeListRow employee = all.items.first();
    EmployeeAttendanceReportSubject subject;
    subject.employeeId = employee.id;
    subject.displayName = employee.fullName;
    subject.jobTitle = employee.jobTitle;
    subject.year = 2026;
    subject.month = 4;
    subject.createdAt = employee.createdAt;
    subject.profileImageUrl = u"/uploads/none.png"_s;
    subject.workStart = u"08:30"_s;
    (void)app.navigator->pushPage(
        [subject](const QVariant &) -> QWidget * { return new EmployeeAttendanceReportDetailPage(subject); });
    auto *page = qobject_cast<EmployeeAttendanceReportDetailPage *>(app.page());
    QVERIFY(QTest::qWaitFor([page] { return !page->controller().loading.peek(); }, 20'000));
    QCOMPARE(page->controller().workEnd(), employee.effectiveWorkEndTime);
    QCOMPARE(page->controller().workStart(), u"08:30"_s);
    QWidget *shown = app.page();
    // Of the two data rows, 1300 expects the daily table and 700 expects none.
    QCOMPARE(shown->findChild<QTableWidget *>(u"dailyTable"_s) != nullptr, width >= 915);
    QVERIFY(shown->findChild<QLabel *>(u"ratePill"_s));
    testsupport::saveScreenshot(
        app.navigator->view(), u"attendance_detail_page_%1_%2.png"_s.arg(locale.name().left(3)).arg(width));
}

// Expands to main. The class with Q_OBJECT is defined in this source file, so its generated moc
// code has to be included after it.
QTEST_MAIN(TestAttendanceReportPages)
#include "tst_attendance_report_pages.moc"
